#pragma once
// Saves what a window shows straight into a bitmap or PNG file, a strip of
// rows at a time: the whole-process capture, which never holds a whole
// screen of pixels.
#include <QString>

#include <cstdint>

#include "capture/window_pixel_source.h"
#include "platform/image_io/atomic_write.h"

namespace qsc {

// Copies width x height pixels of the window from its top-left corner into a
// bitmap file at `path`, grabbing one strip of rows after another from the
// bottom up and writing each where the file keeps it. The colours and the
// palette rule are GrabWindowArea's; the file is the one Save writes for such
// a picture, replaced atomically (or written under the first free numbered
// name, see atomic_write.h). Empty on success, else what failed.
QString SaveWindowAreaBitmapFile(WindowPixelSource& window, int32_t width, int32_t height, const QString& path,
                                 WhenNameTaken whenTaken = WhenNameTaken::Replace);
// The same into a PNG file (png_encoder.h), the strips grabbed from the top
// down: RGB, or on a palette screen the palette's indices with the palette.
QString SaveWindowAreaPngFile(WindowPixelSource& window, int32_t width, int32_t height, const QString& path,
                              WhenNameTaken whenTaken = WhenNameTaken::Replace);

// The whole primary screen, in device pixels, into a bitmap or a PNG file.
QString SaveDesktopBitmapFile(const QString& path, WhenNameTaken whenTaken = WhenNameTaken::Replace);
QString SaveDesktopPngFile(const QString& path, WhenNameTaken whenTaken = WhenNameTaken::Replace);

}  // namespace qsc
