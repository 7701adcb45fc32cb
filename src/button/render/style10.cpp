#include "button/render/style10.h"

#include "button/render/primitives.h"
#include "button/skin_button_properties.h"

namespace qsc {
namespace {

void PaintBlock(Surface& face, std::span<const Style10Pixel> block, int32_t originX, int32_t originY) {
    for (const Style10Pixel& p : block) face.SetPixel(originX + p.dx, originY + p.dy, p.colour);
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
    PaintBlock(face, image.topRight, w, 0);
    PaintBlock(face, image.bottomRight, w, h);
    for (int32_t i = 0; i < static_cast<int32_t>(image.left.size()); ++i) {
        DrawLine(face, i, 11, i, h - 10, image.left[static_cast<size_t>(i)]);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(image.right.size()); ++i) {
        DrawLine(face, w - 17 + i, 11, w - 17 + i, h - 10, image.right[static_cast<size_t>(i)]);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(image.top.size()); ++i) {
        DrawLine(face, 17, i, w - 17, i, image.top[static_cast<size_t>(i)]);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(image.bottom.size()); ++i) {
        DrawLine(face, 17, h - 11 + i, w - 17, h - 11 + i, image.bottom[static_cast<size_t>(i)]);
    }
}

}  // namespace qsc
