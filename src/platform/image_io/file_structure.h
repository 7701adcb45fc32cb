#pragma once
// Reads the outline of a GIF, JPEG or BMP file before it is decoded: the size
// it announces and whether the file is complete. Qt's decoders accept files
// that were cut short and fill the missing part in, so a damaged picture
// would otherwise be shown as if it were whole.
#include <QByteArray>
#include <QSize>
#include <QString>

namespace qsc {

enum class ImageKind { Bmp, Gif, Jpeg, Unknown };

// The kind of picture by its first bytes, whatever the file's name.
ImageKind SniffImageKind(const QByteArray& data);

struct FileOutline {
    QSize announced;  // largest size the headers announce; invalid when unknown
    QString damage;   // empty when the file is complete
};

FileOutline ReadFileOutline(const QByteArray& data, ImageKind kind);

}  // namespace qsc
