#pragma once
// The button's icon: where it goes (alignment, margin, pressed offset, the
// drop shadow of style 4) and the three ways of drawing it: the surface's own
// picture drawing, MaskedBlit (key colour, silhouette or grey) and the grey
// icon of PaintIconGrayscale. Icons are Pictures of type 3 (colour image plus
// transparency mask); plain bitmaps are Pictures of type 1.
#include <cstdint>
#include <optional>

#include "capture/picture.h"
#include "platform/bitmap.h"
#include "platform/raster/color.h"
#include "platform/raster/surface.h"

namespace qsc {

struct IconPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const IconPoint&) const = default;
};

// The icon's top-left by IconAlign (0 centre, 1 left, 2 right, 3 top,
// 4 bottom, anything else the origin) on a surface of sw x sh pixels.
IconPoint IconPosition(int32_t iconAlign, float sw, float sh, int32_t size, int32_t margin);

// Everything one paint of the icon reads from the control.
struct IconPaint {
    Picture icon;
    int32_t iconAlign = 1;
    int32_t size = 16;
    int32_t margin = 3;
    int32_t paintState = 1;
    int32_t style = 0;
    bool enabled = true;
    bool useMaskColor = false;
    Color maskColor = 0;
};

// Places and draws the icon: pressed sinks it by (1, 1); hot in style 4 adds
// a grey drop shadow and lifts the icon by (2, 2); then the final drawing
// (masked, plain, or grey when disabled). An empty icon draws nothing.
void PaintIcon(Surface& face, const IconPaint& paint);

// The surface's picture drawing: the picture stretched to width x height at
// (x, y); an icon shows the surface through its transparency mask.
void PaintPicture(Surface& dc, const Picture& picture, int32_t x, int32_t y, int32_t width,
                  int32_t height);

// Copies the picture to (x, y), width x height (a negative size: the
// picture's own), pixel by pixel: picture pixels equal to the key colour
// leave the surface as it was; the others become the silhouette colour if one
// is given, else grey (0.3 red, 0.59 green, 0.11 blue) if grey, else the
// picture's own colour. An icon is first drawn over maskColor.
void MaskedBlit(Surface& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                const Picture& picture, std::optional<Color> key, Color maskColor,
                std::optional<Color> silhouette, bool grey);

// Draws a grey copy of the icon (0.33 red, 0.59 green, 0.11 blue; sixteen
// grey levels kept) stretched to Dest_Width x Dest_Height. False, drawing
// nothing, without a surface, for an empty picture, for anything but an
// icon, and for an icon without a colour image.
bool PaintIconGrayscale(Surface* Dest_hDC, const Picture& hIcon, int32_t Dest_X, int32_t Dest_Y,
                        int32_t Dest_Height, int32_t Dest_Width);

// The steps of PaintIconGrayscale.
struct IconBitmaps {
    Bitmap mask;
    Bitmap colour;
};
// Copies of an icon's mask and colour image (32 bits per pixel); nothing for
// a picture that is not an icon.
std::optional<IconBitmaps> GetIconBitmaps(const Picture& icon);
// Turns every pixel grey in place; false for an empty bitmap.
bool GreyBitmap(Bitmap& bitmap);
// An icon of the two images; an empty picture when they are empty or their
// sizes differ.
Picture MakeIcon(Bitmap mask, Bitmap colour);

// One pixel of a 32- or 8-bit bitmap as a colour (black outside it).
Color BitmapPixel(const Bitmap& bitmap, const Palette& palette, int32_t x, int32_t y);

}  // namespace qsc
