#pragma once
// CD1, the main window's one file dialog, shared by the open and save
// commands: it keeps its settings and the last chosen file name between uses.
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <optional>

namespace qsc {

// The filter of both dialogs: description|pattern pairs, the descriptions
// in the user's language.
QString PictureFilter();
// The open dialog's filter: the same entries, then PNG files and every kind
// of picture the loader opens.
QString OpenPictureFilter();
// The save dialog's: the same entries, and PNG, the format a name ending in
// ".png" is saved in.
QString SavePictureFilter();
// The open dialog's initial folder; the dialog keeps its own folder when this
// one does not exist.
inline const QString kOpenInitialFolder = QStringLiteral("c:\\aaaaaa");

// Turns "description|pattern|..." into Qt name filters, one per pair, each
// shown as its description (with the pattern in brackets added only when the
// description does not already end with it).
QStringList NameFiltersOf(const QString& filter);

class CommonDialog {
public:
    explicit CommonDialog(QWidget* parent);

    // Set up for opening (filter, entry 2, initial folder, the last name) or
    // for saving (filter, entry 2, the last name, a question before an
    // existing file is replaced).
    void PrepareOpen();
    void PrepareSave();
    // Shows the dialog as prepared; the chosen path, or nothing when the user
    // cancelled. A chosen path becomes the name the next use starts with.
    std::optional<QString> Run();

    const QString& FileName() const { return fileName_; }
    QFileDialog& Dialog() { return dialog_; }

private:
    void PrepareCommon(const QString& filter);
    void CloseCompletionLists();

    QFileDialog dialog_;
    QString fileName_;
};

}  // namespace qsc
