#pragma once
// Which kind of picture file a name asks for: the same rule for the main
// window's Save and the command line's -o. A file is never named for one
// format and filled with another: a name whose extension names no format
// written here is refused, with the line UnwrittenFormatText gives.
#include <QString>

#include <optional>

namespace qsc {

enum class PictureFileFormat { Bitmap, Png, Jpeg, Gif };

// By the extension of the name's last part, in any case: ".png" PNG, ".jpg"
// and ".jpeg" JPEG, ".gif" GIF, ".bmp" a Windows bitmap. A name without an
// extension is a bitmap too (the command line's -o; the main window's file
// dialog gives such a name the extension of its chosen entry first). Nothing
// for any other extension (".tif", and the empty one of "shot."). The
// extension is what follows the last dot of the last part, whatever stands
// before it (".png" is a PNG).
std::optional<PictureFileFormat> FormatForName(const QString& path);

// True when the name's last part has an extension, an empty one included.
bool HasExtension(const QString& path);

// The extension a name without one is given for the format: "png", "jpg",
// "gif" or "bmp".
QString ExtensionOf(PictureFileFormat format);

// One line for a name whose extension names no format written here: the
// name as given, its extension and the extensions there are.
QString UnwrittenFormatText(const QString& name);

// The quality JPEG files are written with (0-100): small files without
// visible blocks in screenshots of text.
constexpr int kJpegQuality = 90;

}  // namespace qsc
