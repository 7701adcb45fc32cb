#include "app/picture_drag.h"

#include <QDateTime>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "app/command_line/capture_output.h"
#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/png_encoder.h"

namespace qsc {

namespace {
// The drag's picture beside the pointer: at most this many pixels a side.
constexpr int kDragPictureSide = 128;

// XDG_RUNTIME_DIR belongs to this user alone and is emptied at logout; the
// temporary folder, shared by every user, where there is none.
QString FolderBase() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(runtime);
    if (!runtime.isEmpty() && info.isDir() && info.isWritable() && info.isAbsolute()) return runtime;
    return QDir::tempPath();
}
}  // namespace

PictureDrag::PictureDrag() = default;
PictureDrag::~PictureDrag() = default;

QString PictureDrag::FolderPath() const { return folder_ ? folder_->path() : QString(); }

QTemporaryDir* PictureDrag::Folder(QString* error) {
    if (folder_ == nullptr) {
        // A new folder of a name no one can foresee, made by mkdtemp with
        // permissions 0700: another user can neither read the pictures nor
        // put a file in the way of one.
        auto folder = std::make_unique<QTemporaryDir>(FolderBase() + QStringLiteral("/quenvaris-screen-capture-XXXXXX"));
        if (!folder->isValid()) {
            *error = folder->errorString();
            return nullptr;
        }
        folder_ = std::move(folder);
    }
    return folder_.get();
}

std::unique_ptr<QMimeData> PictureDrag::MakeData(const QImage& picture, QString* error) {
    QTemporaryDir* folder = Folder(error);
    if (folder == nullptr) return nullptr;
    const QByteArray png = EncodePng(BitmapFromImage(picture), {});
    if (png.isEmpty()) {
        *error = QStringLiteral("the picture could not be encoded as PNG");
        return nullptr;
    }
    // A new file for every drag, named like a dated capture: a program that
    // got an earlier one keeps it unchanged.
    const QByteArray dated =
        QFileInfo(DatedCaptureName(QDateTime::currentDateTime(), QDir(folder->path()))).fileName().toUtf8();
    QString path;
    for (int number = 1;; ++number) {
        path = folder->filePath(QString::fromUtf8(NumberedName(dated, number)));
        if (!QFileInfo::exists(path)) break;
    }
    *error = WriteFileAtomically(path, png);
    if (!error->isEmpty()) return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), png);
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

void PictureDrag::Start(QWidget* source, const QImage& picture) {
    QString error;
    std::unique_ptr<QMimeData> data = MakeData(picture, &error);
    if (data == nullptr) {
        // Said where the program's start was: a drag has no window to say it in.
        qWarning("The picture cannot be dragged: %s", qPrintable(error));
        return;
    }
    auto* drag = new QDrag(source);  // Qt deletes it when the drag ends
    drag->setMimeData(data.release());
    const bool large = picture.width() > kDragPictureSide || picture.height() > kDragPictureSide;
    drag->setPixmap(QPixmap::fromImage(
        large ? picture.scaled(kDragPictureSide, kDragPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
              : picture));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace qsc
