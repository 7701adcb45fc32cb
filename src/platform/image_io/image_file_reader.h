#pragma once
// Opens a GIF, JPEG or BMP file as 32-bit pixels, refusing files that are
// missing, damaged, cut short or that announce a picture too large to hold.
#include <QString>

#include "platform/bitmap.h"

namespace qsc {

// Limits that keep a hostile or damaged header from making the program
// allocate gigabytes: 64 Mi pixels (256 MiB as 32-bit pixels), 32767 per side.
constexpr int64_t kMaxOpenPixels = int64_t{1} << 26;
constexpr int32_t kMaxOpenSide = 32767;
constexpr qint64 kMaxOpenFileBytes = qint64{400} << 20;

struct DecodedImage {
    Bitmap bitmap;  // 32 bits per pixel; empty when error is set
    QString error;  // empty on success, else a sentence saying what is wrong
};

DecodedImage ReadImageFile(const QString& path);

}  // namespace qsc
