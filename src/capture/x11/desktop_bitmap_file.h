#pragma once
// Saves what a window shows straight into a bitmap or PNG file, or onto a
// device, a strip of rows at a time: the whole-process capture, which never
// holds a whole screen of pixels.
#include <QIODevice>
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

// What writing the strips onto a device gave.
struct StripsWritten {
    bool written = false;    // the whole file went onto the device
    QString captureProblem;  // when not: why, if the screen gave no pixels (the device is not to blame)
};
// The same files written in order onto an open device that need not seek or
// be replaced (standard output, the clipboard's contents): the bytes are the
// file's, never a whole screen of them held.
StripsWritten WriteWindowAreaBitmap(WindowPixelSource& window, int32_t width, int32_t height, QIODevice& device);
StripsWritten WriteWindowAreaPng(WindowPixelSource& window, int32_t width, int32_t height, QIODevice& device);

// The whole primary screen, in device pixels, into a bitmap or a PNG file.
QString SaveDesktopBitmapFile(const QString& path, WhenNameTaken whenTaken = WhenNameTaken::Replace);
QString SaveDesktopPngFile(const QString& path, WhenNameTaken whenTaken = WhenNameTaken::Replace);

}  // namespace qsc
