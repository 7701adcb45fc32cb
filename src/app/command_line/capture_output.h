#pragma once
// Where and how the command line writes its picture: a file in the format
// its name asks for (picture_format.h) through an atomic replace, or a
// bitmap on standard output.
#include <QDateTime>
#include <QDir>
#include <QString>

#include "app/picture_format.h"
#include "capture/picture.h"
#include "capture/x11/desktop_bitmap_file.h"
#include "platform/image_io/atomic_write.h"

namespace qsc {

// "capture-YYYY-MM-DD-hhmmss.png" in the folder. Written with
// WhenNameTaken::Number, so that it never replaces a file: when the name is
// taken (by an earlier capture, or one running at the same time), the
// picture takes "-2", "-3" ... before the extension, claimed in one step.
QString DatedCaptureName(const QDateTime& when, const QDir& folder);

// Writes the picture to the path ("-": the bitmap to standard output). A file
// is written completely or not at all; an existing one is replaced only by a
// complete new one. Empty on success, otherwise one line saying what failed.
// JPEG needs Qt Gui's encoder (capture_output_encoded.cpp).
QString WriteCapture(const Picture& picture, const QString& path, WhenNameTaken whenTaken);

// WriteCapture for everything but JPEG, with the program's own encoders and
// without Qt Gui: PNG for a name ending in .png, GIF for .gif, else a bitmap.
QString WriteCaptureWithoutQtGui(const Picture& picture, const QString& path, WhenNameTaken whenTaken);

// True when the path asks for a format only Qt Gui's encoders write (JPEG).
bool NeedsQtEncoder(const QString& path);

// True when the whole screen goes there strip by strip, never held whole: a
// bitmap or a PNG file, or standard output (a bitmap). An empty path stands
// for the dated name, a PNG.
bool SavesScreenInStrips(const QString& path);
// The whole screen, strip by strip, into the file in the format its name
// asks for (bitmap or PNG), or as a bitmap onto standard output ("-"); with
// the pointer drawn into each strip it crosses when asked. Empty on success,
// else what failed. A screen that goes in the middle leaves a file as it
// was; on standard output, where nothing can be taken back, the bytes
// written so far stay, and the message says nothing was captured.
QString SaveScreenInStrips(const QString& path, WhenNameTaken whenTaken, bool pointer);
// The whole screen as a PNG, strip by strip, onto the device (the
// clipboard's contents), with the pointer drawn in when asked.
StripsWritten WriteScreenPngInStrips(QIODevice& device, bool pointer);

// True for "-", the name of standard output.
bool IsStandardOutput(const QString& path);

// Empty when the path can be written as far as can be told before the
// picture exists (its folder exists and lets this user create files; it is
// not a folder, a pipe or a device; an existing file may be replaced; it
// passes no link that is not followed; standard output always can);
// otherwise one line saying why not. Checked before the delay and the
// interactive selection, so that nobody waits or drags out an area that
// cannot be saved.
QString CheckCaptureTarget(const QString& path, WhenNameTaken whenTaken);

}  // namespace qsc
