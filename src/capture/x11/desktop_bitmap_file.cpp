#include "capture/x11/desktop_bitmap_file.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

#include "capture/grab_failure.h"
#include "capture/x11/window_pixels.h"
#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bmp_encoder.h"
#include "platform/image_io/png_encoder.h"
#include "platform/screen/screen_measures.h"
#include "platform/screen/screen_windows.h"

namespace qsc {

namespace {

constexpr int kPaletteEntries = 256;

// A file format's writer that asks for its rows band by band (WriteBmp, WritePng).
using BandWriter = bool (*)(QIODevice& device, int32_t width, int32_t height, int bitsPerPixel,
                            const Palette& palette, const PixelBandReader& readBand, const NextPixelBand& nextBand);

QString NoScreenText() { return QCoreApplication::translate("qsc::Capture", "There is no screen to capture."); }

// Writes the window's strips onto the device in the order the format keeps
// them; `unread` tells a strip that came without pixels (a failed grab)
// from a write the device refused.
bool WriteStrips(WindowPixelSource& window, int32_t width, int32_t height, QIODevice& device, BandWriter write,
                 bool& unread) {
    const bool palettePath = window.IsPaletteDevice() && window.PaletteSize() == kPaletteEntries;
    const Palette palette = palettePath ? window.SystemPalette() : Palette();
    return write(
        device, width, height, palettePath ? 8 : 32, palette,
        [&](int32_t top, int32_t count) -> std::optional<PixelBand> {
            // Each strip lets go of the previous one's memory (a
            // shared-memory segment the display hands out again).
            auto strip = std::make_shared<Bitmap>(window.CopyArea(false, 0, top, width, count, palettePath));
            if (strip->width != width || strip->height != count) {
                unread = true;
                return std::nullopt;
            }
            return PixelBand{strip->bits.data(), strip->bytesPerLine, strip};
        },
        // The screen reads the next strip while this one is written.
        [&](int32_t top, int32_t count) { window.PrepareArea(false, 0, top, width, count, palettePath); });
}

QString SaveWindowAreaFile(WindowPixelSource& window, int32_t width, int32_t height, const QString& path,
                           WhenNameTaken whenTaken, BandWriter write) {
    if (width <= 0 || height <= 0) return NoScreenText();
    bool unread = false;
    const QString error = WriteFileAtomically(
        path, [&](QIODevice& file) { return WriteStrips(window, width, height, file, write, unread); }, whenTaken);
    // The file was left as it was; what failed was the grab, not the write.
    return unread ? GrabFailureText() : error;
}

StripsWritten WriteWindowAreaOnDevice(WindowPixelSource& window, int32_t width, int32_t height, QIODevice& device,
                                      BandWriter write) {
    if (width <= 0 || height <= 0) return StripsWritten{false, NoScreenText()};
    bool unread = false;
    const bool written = WriteStrips(window, width, height, device, write, unread);
    return StripsWritten{written, unread ? GrabFailureText() : QString()};
}

QString SaveDesktopFile(const QString& path, WhenNameTaken whenTaken, BandWriter write) {
    const WindowId desktop = GetDesktopWindow();
    if (desktop == 0)
        return QCoreApplication::translate("qsc::Capture", "There is no X display to capture (is DISPLAY set?).");
    // The server may have gone while the capture waited (--delay).
    if (DisplayConnectionLost()) return GrabFailureText();
    const PrimaryScreen screen = ReadPrimaryScreen();
    const std::unique_ptr<WindowPixelSource> pixels = OpenWindowPixels(desktop);
    return SaveWindowAreaFile(*pixels, screen.width, screen.height, path, whenTaken, write);
}

}  // namespace

QString SaveWindowAreaBitmapFile(WindowPixelSource& window, int32_t width, int32_t height, const QString& path,
                                 WhenNameTaken whenTaken) {
    return SaveWindowAreaFile(window, width, height, path, whenTaken, WriteBmp);
}

QString SaveWindowAreaPngFile(WindowPixelSource& window, int32_t width, int32_t height, const QString& path,
                              WhenNameTaken whenTaken) {
    return SaveWindowAreaFile(window, width, height, path, whenTaken, WritePng);
}

StripsWritten WriteWindowAreaBitmap(WindowPixelSource& window, int32_t width, int32_t height, QIODevice& device) {
    return WriteWindowAreaOnDevice(window, width, height, device, WriteBmp);
}

StripsWritten WriteWindowAreaPng(WindowPixelSource& window, int32_t width, int32_t height, QIODevice& device) {
    return WriteWindowAreaOnDevice(window, width, height, device, WritePng);
}

QString SaveDesktopBitmapFile(const QString& path, WhenNameTaken whenTaken) {
    return SaveDesktopFile(path, whenTaken, WriteBmp);
}

QString SaveDesktopPngFile(const QString& path, WhenNameTaken whenTaken) {
    return SaveDesktopFile(path, whenTaken, WritePng);
}

}  // namespace qsc
