#pragma once
// PictureDrag: the preview's picture dragged out into another program. The
// drag offers the picture as `image/png` and as a `text/uri-list` naming a
// PNG file of it; the files are written (atomically) into a folder that only
// this user may enter, made on the first drag under XDG_RUNTIME_DIR (or the
// temporary folder) and removed with everything in it when this goes, at
// the program's end: a drop target may read a file long after the drop.
#include <QImage>
#include <QString>

#include <memory>

class QMimeData;
class QTemporaryDir;
class QWidget;

namespace qsc {

class PictureDrag {
public:
    PictureDrag();
    ~PictureDrag();
    PictureDrag(const PictureDrag&) = delete;
    PictureDrag& operator=(const PictureDrag&) = delete;

    // The data of a drag of `picture`: its PNG and the URL of a new PNG file
    // of it. Null when the folder or the file could not be written (*error
    // says why).
    std::unique_ptr<QMimeData> MakeData(const QImage& picture, QString* error);
    // Drags `picture` out of `source` as a copy, until the drop or Escape.
    void Start(QWidget* source, const QImage& picture);
    // The private folder of the files (empty before the first drag).
    QString FolderPath() const;

private:
    // The folder, made when first asked for; null when it cannot be made.
    QTemporaryDir* Folder(QString* error);

    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace qsc
