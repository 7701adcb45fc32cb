#pragma once
// Where and how the command line writes its picture: a file in the format
// its name asks for (picture_format.h) through an atomic replace, or a
// bitmap on standard output.
#include <QDateTime>
#include <QDir>
#include <QString>

#include "app/picture_format.h"
#include "capture/picture.h"

namespace qsc {

// "capture-YYYY-MM-DD-hhmmss.bmp" in the folder, with "-2", "-3" ... before
// the extension when a file of that name already exists.
QString DatedCaptureName(const QDateTime& when, const QDir& folder);

// Writes the picture to the path ("-": the bitmap to standard output). A file
// is written completely or not at all; an existing one is replaced only by a
// complete new one. Empty on success, otherwise one line saying what failed.
// PNG and JPEG need Qt Gui's encoders (capture_output_encoded.cpp).
QString WriteCapture(const Picture& picture, const QString& path);

// WriteCapture for a bitmap file or standard output, whatever the name ends in.
QString WriteBitmapCapture(const Picture& picture, const QString& path);

// True for "-", the name of standard output.
bool IsStandardOutput(const QString& path);

// Empty when the path can be the target of a new file (its folder exists and
// it is not a folder itself; standard output always can); otherwise one line
// saying why not. Checked before capturing, so that nobody waits or drags
// out an area that cannot be saved.
QString CheckCaptureTarget(const QString& path);

}  // namespace qsc
