/*
 * Stands in for a display: a test sets the device fields, hands the object to the grabber, then
 * reads back what the overrides noted. CopyArea logs each request as it came, before allocating.
 * The palette flag and size are independent, so they can be made to disagree.
 */
#pragma once
// A WindowPixelSource that records what it was asked and hands out bitmaps
// of a recognisable fill, for tests of the grabber without a display.
#include <cstdint>
#include <vector>

#include "capture/window_pixel_source.h"

namespace qsc::test {

class FakePixelSource : public WindowPixelSource {
public:
    struct Call {
        bool clientOnly;
        int32_t left, top, width, height;
        bool paletteIndices;
        bool operator==(const Call&) const = default;
    };

    bool paletteDevice = false;
    int paletteSize = 0;
    double dpiX = 96;
    double dpiY = 96;
    std::vector<Call> calls;
    int paletteReads = 0;
    // Just an address for comparing, not ownership; it dangles once the last holder of those
    // pixels is gone.
    const uint8_t* lastPixels = nullptr;  // where the last bitmap's pixels lie

    Bitmap CopyArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                    bool paletteIndices) override {
        calls.push_back(Call{clientOnly, left, top, width, height, paletteIndices});
        Bitmap bitmap = Bitmap::Allocate(width, height, paletteIndices ? 8 : 32);
        // The value wraps at 256: byte 36 holds 253 and byte 37 holds 4.
        for (size_t i = 0; i < bitmap.bits.size(); ++i) bitmap.bits[i] = static_cast<uint8_t>(i * 7 + 1);
        lastPixels = bitmap.bits.data();
        return bitmap;
    }
    bool IsPaletteDevice() const override { return paletteDevice; }
    int PaletteSize() const override { return paletteSize; }
    Palette SystemPalette() const override {
        // The interface makes this method const, so counting needs the cast; the object itself
        // must not be declared const.
        ++const_cast<FakePixelSource*>(this)->paletteReads;
        Palette palette(static_cast<size_t>(paletteSize));
        for (size_t i = 0; i < palette.size(); ++i) {
            palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 0};
        }
        return palette;
    }
    double DpiX() const override { return dpiX; }
    double DpiY() const override { return dpiY; }
};

}  // namespace qsc::test
