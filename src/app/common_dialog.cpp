#include "app/common_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>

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
}

std::optional<QString> CommonDialog::Run() {
    if (dialog_.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog_.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    fileName_ = chosen.first();
    return fileName_;
}

}  // namespace qsc
