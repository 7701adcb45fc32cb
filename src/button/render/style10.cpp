/*
 * Paints the pill face from one of three pictures. The state and focus choose the picture, then
 * its corner blocks are placed at fixed size while the centre and edge lines stretch to fit the
 * surface.
 */
#include "button/render/style10.h"

#include "button/render/primitives.h"
#include "button/skin_button_properties.h"

namespace qsc {
namespace {

void PaintBlock(Surface& face, std::span<const Style10Pixel> block, int32_t originX, int32_t originY) {
    face.SetPixelsAt(originX, originY, block);
}

}  // namespace

const Style10Image& ChooseStyle10Image(int32_t paintState, bool hasFocus) {
    if (paintState == paint_state::Pressed) return Style10PressedImage();
    if (paintState == paint_state::Hot || hasFocus) return Style10HotImage();
    return Style10NormalImage();
}

void PaintStyle10Image(Surface& face, const Style10Image& image) {
    const int32_t w = face.Width();
    const int32_t h = face.Height();
    FillBox(face, 18, 11, w - 34, h - 19, image.centre);
    PaintBlock(face, image.topLeft, 0, 0);
    PaintBlock(face, image.bottomLeft, 0, h);
    // The origin lies one past the last column, so an offset of -1 lands on column w - 1.
    PaintBlock(face, image.topRight, w, 0);
    PaintBlock(face, image.bottomRight, w, h);
    // The edge profiles: one colour per column or row, each a line as DrawLine draws it.
    face.DrawColumnLines(0, 11, h - 10, image.left);
    face.DrawColumnLines(w - 17, 11, h - 10, image.right);
    // Rows go after columns: both paint column 17 at rows 11 and h - 11, and the row colours must
    // win there.
    face.DrawRowLines(17, w - 17, 0, image.top);
    face.DrawRowLines(17, w - 17, h - 11, image.bottom);
}

void PaintStyle10(Surface& s, const ButtonLook& look) {
    PaintStyle10Image(s, ChooseStyle10Image(look.paintState, look.hasFocus));
}

}  // namespace qsc
