#pragma once
// Which kind of picture file a name asks for: the same rule for the main
// window's Save and the command line's -o.
#include <QString>

namespace qsc {

enum class PictureFileFormat { Bitmap, Png, Jpeg };

// By the name's extension, in any case: ".png" PNG, ".jpg" and ".jpeg" JPEG;
// any other extension, or none, a Windows bitmap.
PictureFileFormat FormatForName(const QString& path);

// The quality JPEG files are written with (0-100): small files without
// visible blocks in screenshots of text.
constexpr int kJpegQuality = 90;

}  // namespace qsc
