#include "app/common_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "app/command_line/capture_output.h"
#include "app/command_line/pictures_folder.h"
#include "platform/image_io/atomic_write.h"
#include "platform/image_io/native_file_name.h"

namespace qsc {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("qsc::CommonDialog", text); }
}  // namespace

QString PictureFilter() {
    return Tr(QT_TRANSLATE_NOOP("qsc::CommonDialog", "GIF Files (*.gif)")) + QStringLiteral("|*.gif|") +
           Tr(QT_TRANSLATE_NOOP("qsc::CommonDialog", "JPEG Files(*.jpg)")) + QStringLiteral("|*.jpg|") +
           Tr(QT_TRANSLATE_NOOP("qsc::CommonDialog", "Bitmap Files (*.bmp)")) + QStringLiteral("|*.bmp");
}

QString OpenPictureFilter() {
    return PictureFilter() + QLatin1Char('|') + Tr(QT_TRANSLATE_NOOP("qsc::CommonDialog", "PNG Files(*.png)")) +
           QStringLiteral("|*.png|") + Tr(QT_TRANSLATE_NOOP("qsc::CommonDialog", "All Pictures")) +
           QStringLiteral("|*.gif *.jpg *.jpeg *.bmp *.png");
}

QString SavePictureFilter() {
    return PictureFilter() + QLatin1Char('|') + Tr(QT_TRANSLATE_NOOP("qsc::CommonDialog", "PNG Files(*.png)")) +
           QStringLiteral("|*.png");
}

PictureFileFormat FormatOfFilterEntry(const QString& entry) {
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    const QStringList patterns =
        open >= 0 && close > open ? entry.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                  : QStringList();
    if (patterns.size() != 1) return PictureFileFormat::Png;
    return FormatForName(patterns.first()).value_or(PictureFileFormat::Png);
}

QString FirstSaveName() {
    const QDir folder = PicturesFolder();
    const QByteArray dated =
        NativeFileName(QFileInfo(DatedCaptureName(QDateTime::currentDateTime(), folder)).fileName());
    // A capture of the command line may have taken the name this second.
    constexpr int kMostNumbers = 100;
    for (int number = 1; number < kMostNumbers; ++number) {
        const QString name = folder.filePath(FileNameFromNative(NumberedName(dated, number)));
        if (!QFileInfo::exists(name)) return name;
    }
    return folder.filePath(FileNameFromNative(dated));  // the dialog asks before replacing it
}

void PictureFileDialog::accept() {
    // Qt adds the default suffix to a typed name that has no dot in it.
    if (acceptMode() == AcceptSave) setDefaultSuffix(ExtensionOf(FormatOfFilterEntry(selectedNameFilter())));
    QFileDialog::accept();
}

QStringList NameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        filters << (description.endsWith(bracketed) ? description : description + QLatin1Char(' ') + bracketed);
    }
    return filters;
}

CommonDialog::CommonDialog(QWidget* parent) : dialog_(parent) {
    dialog_.setObjectName(QStringLiteral("CD1"));
    // Qt's own dialog: the same on every desktop, and typed into by the
    // end-to-end tests.
    dialog_.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog_.setDirectory(QDir::homePath());
    // The file-name completion list is a popup of its own: left open when
    // Return accepts a typed name, it would stay on the screen after the
    // dialog and take the user's next click. It closes with the dialog.
    QObject::connect(&dialog_, &QDialog::finished, &dialog_, [this] { CloseCompletionLists(); });
}

void CommonDialog::CloseCompletionLists() {
    for (QCompleter* completer : dialog_.findChildren<QCompleter*>()) {
        if (QAbstractItemView* list = completer->popup(); list != nullptr && list->isVisible()) list->hide();
    }
}

void CommonDialog::PrepareCommon(const QString& filter) {
    const QStringList filters = NameFiltersOf(filter);
    dialog_.setNameFilters(filters);
    if (filters.size() >= 2) dialog_.selectNameFilter(filters[1]);
    dialog_.setDefaultSuffix(QString());
    // The name chosen last in either dialog, folder included.
    if (!fileName_.isEmpty()) dialog_.selectFile(fileName_);
}

void CommonDialog::PrepareOpen() {
    dialog_.setAcceptMode(QFileDialog::AcceptOpen);
    dialog_.setFileMode(QFileDialog::ExistingFile);
    dialog_.setWindowTitle(QCoreApplication::translate("qsc::CommonDialog", "Open"));
    if (QDir(kOpenInitialFolder).exists()) dialog_.setDirectory(kOpenInitialFolder);
    PrepareCommon(OpenPictureFilter());
}

void CommonDialog::PrepareSave() {
    dialog_.setAcceptMode(QFileDialog::AcceptSave);
    dialog_.setFileMode(QFileDialog::AnyFile);
    dialog_.setWindowTitle(QCoreApplication::translate("qsc::CommonDialog", "Save As"));
    // The dialog remembers the last name used, often a picture that was just
    // opened: replacing an existing file asks first (Qt's own question).
    dialog_.setOption(QFileDialog::DontConfirmOverwrite, false);
    PrepareCommon(SavePictureFilter());
    if (!saveChosen_) dialog_.selectFile(FirstSaveName());
}

std::optional<QString> CommonDialog::Run() {
    if (dialog_.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog_.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    fileName_ = chosen.first();
    if (dialog_.acceptMode() == QFileDialog::AcceptSave) saveChosen_ = true;
    return fileName_;
}

}  // namespace qsc
