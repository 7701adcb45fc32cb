#pragma once
// Opens a GIF, JPEG, PNG or BMP file as 32-bit pixels, refusing files that are
// missing, damaged, cut short, without pixels, or that would need more memory
// than one picture may take.
#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/bitmap.h"

namespace qsc {

// Limits that keep a hostile or damaged file from making the program
// allocate gigabytes. Opening a picture takes at most kMaxOpenBytes (its
// 32-bit pixels plus what the decoder holds meanwhile) and a small constant,
// whatever else the file holds (metadata is passed over, not read): 64 Mi
// pixels (e.g. 8192 x 8192), fewer for a JPEG that comes in several scans,
// whose decoder keeps the whole frame's coefficients; 32767 per side.
constexpr int64_t kMaxOpenBytes = int64_t{256} << 20;
constexpr int64_t kMaxOpenPixels = kMaxOpenBytes / 4;
constexpr int32_t kMaxOpenSide = 32767;
constexpr qint64 kMaxOpenFileBytes = qint64{400} << 20;

struct DecodedImage {
    Bitmap bitmap;  // 32 bits per pixel; empty when error is set
    QString error;  // empty on success, else a sentence saying what is wrong
};

// Reads the file in small pieces; it is never held whole in memory. The
// contents decide the kind of picture, not the name. Only a regular file is
// opened: a named pipe or a device is refused without waiting on it.
DecodedImage ReadImageFile(const QString& path);
// The same for a file already opened for reading (see regular_file.h).
DecodedImage ReadOpenedImageFile(QFile& file);
// The same for a file's bytes already in memory.
DecodedImage ReadImageBytes(const QByteArray& data);

}  // namespace qsc
