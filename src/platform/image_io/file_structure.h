#pragma once
// Reads the outline of a GIF, JPEG, BMP or PNG file before it is decoded: the size
// it announces, the memory its decoder will need besides the picture, and
// whether the file is complete. Qt's decoders accept files that were cut
// short and fill the missing part in, so a damaged picture would otherwise be
// shown as if it were whole.
#include <QIODevice>
#include <QSize>
#include <QString>

#include <cstdint>

namespace qsc {

enum class ImageKind { Bmp, Gif, Jpeg, Png, Unknown };

// The kind of picture by its first bytes, whatever the file's name.
ImageKind SniffImageKind(QIODevice& device);

struct FileOutline {
    QSize announced;           // largest size the headers announce; invalid when unknown
    int64_t decoderBytes = 0;  // memory the decoder holds besides the picture's pixels
    QString damage;            // empty when the file is complete
};

// Walks the file's headers and blocks (through a small window: the file is
// never held whole). Every size read from the file is checked before use.
FileOutline ReadFileOutline(QIODevice& device, ImageKind kind);

}  // namespace qsc
