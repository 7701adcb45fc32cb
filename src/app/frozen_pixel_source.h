#pragma once
// The area overlay's own image as a pixel source for GrabWindowArea: the
// frozen desktop over the overlay's background, never the live screen and
// never the rubber band.
#include <QSize>

#include "capture/picture.h"
#include "capture/window_pixel_source.h"
#include "platform/raster/color.h"

namespace qsc {

class FrozenPixelSource final : public WindowPixelSource {
public:
    // picture is drawn unscaled from the window's top-left corner; the rest
    // of a window of windowSize shows background.
    FrozenPixelSource(Picture picture, QSize windowSize, Color background, double dpiX, double dpiY);

    Bitmap CopyArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                    bool paletteIndices) override;
    // A frozen palette picture makes the overlay a 256-colour palette device.
    bool IsPaletteDevice() const override { return picture_.HasPalette(); }
    int PaletteSize() const override { return static_cast<int>(picture_.GetPalette().size()); }
    Palette SystemPalette() const override { return picture_.GetPalette(); }
    double DpiX() const override { return dpiX_; }
    double DpiY() const override { return dpiY_; }

private:
    Picture picture_;
    QSize windowSize_;
    Color background_;
    double dpiX_;
    double dpiY_;
};

}  // namespace qsc
