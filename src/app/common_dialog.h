#pragma once
// CD1, the main window's one file dialog, shared by the open and save
// commands: it keeps its settings and the last chosen file name between uses.
// Saving, a typed name without an extension gets the one of the chosen
// filter entry's format; the first Save of a run starts in the user's
// Pictures folder with a dated name.
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/picture_format.h"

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

// The format a name without an extension is saved in when the filter entry
// (as NameFiltersOf shows it) is chosen: its pattern's format ("*.gif" GIF,
// "*.jpg" JPEG ...); PNG for an entry of several patterns ("All Pictures")
// or none.
PictureFileFormat FormatOfFilterEntry(const QString& entry);

// The name the first Save of a run starts with: the command line's dated
// name (capture-YYYY-MM-DD-HHMMSS.png) in the user's Pictures folder, made
// when missing; numbered -2, -3 ... when a file has the name already.
QString FirstSaveName();

// Qt's own file dialog, which, saving, gives a typed name without an
// extension the one of the chosen entry's format just before it takes the
// name: its question before replacing a file is then about the file that is
// written, and the name the dialog returns is that file's.
class PictureFileDialog : public QFileDialog {
public:
    explicit PictureFileDialog(QWidget* parent) : QFileDialog(parent) {}

protected:
    void accept() override;
};

// Turns "description|pattern|..." into Qt name filters, one per pair, each
// shown as its description (with the pattern in brackets added only when the
// description does not already end with it).
QStringList NameFiltersOf(const QString& filter);

class CommonDialog {
public:
    explicit CommonDialog(QWidget* parent);

    // Set up for opening (filter, entry 2, initial folder, the last name) or
    // for saving (filter, entry 2, a question before an existing file is
    // replaced, and the last name; FirstSaveName until a Save has chosen one).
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

    PictureFileDialog dialog_;
    QString fileName_;
    bool saveChosen_ = false;  // a Save has chosen a name in this run
};

}  // namespace qsc
