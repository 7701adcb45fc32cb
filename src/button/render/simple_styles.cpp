#include "button/render/simple_styles.h"

#include "button/render/button_look.h"
#include "button/render/colours.h"
#include "button/render/primitives.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {

using namespace paint_state;

// Face at rest and disabled, Accent while hot or pressed; the surface is
// repainted in it.
Color FillSurfaceForState(Surface& s, const ButtonLook& look) {
    const int32_t state = look.paintState;
    const Color fill = (state == Hot || state == Pressed) ? AccentColor(look) : FaceColor(look);
    s.SetBackColor(fill);
    return fill;
}

void DrawEdgeOverControl(Surface& s, uint32_t edge) {
    DrawEdgeBox(s, 0, 0, static_cast<float>(s.Width()), static_cast<float>(s.Height()), edge,
                BF_RECT);
}

// A 1-pixel ring over the outermost pixels.
void DrawOuterRing(Surface& s, Color color) {
    DrawBox(s, 0, 0, s.Width() - 1, s.Height() - 1, color);
}

}  // namespace

void PaintStyle0(Surface& s, const ButtonLook& look) {
    FillSurfaceForState(s, look);
    DrawEdgeOverControl(s, look.paintState == Pressed ? EDGE_SUNKEN : EDGE_RAISED);
    // A focused control shows the ring only with ShowFocus; an unfocused one
    // while the container treats it as its default button.
    if ((look.hasFocus && look.showFocus) || (!look.hasFocus && look.displayAsDefault)) {
        DrawOuterRing(s, 0x000000);
    }
}

void PaintStyle1(Surface& s, const ButtonLook& look) {
    const Color fill = FillSurfaceForState(s, look);
    switch (look.paintState) {
        case Pressed: DrawEdgeOverControl(s, BDR_SUNKENOUTER); break;
        case Disabled: DrawOuterRing(s, fill); break;
        default: DrawEdgeOverControl(s, BDR_RAISEDINNER); break;
    }
}

void PaintStyle2(Surface& s, const ButtonLook& look) {
    const Color fill = FillSurfaceForState(s, look);
    switch (look.paintState) {
        case Hot: DrawEdgeOverControl(s, BDR_RAISEDINNER); break;
        case Pressed: DrawEdgeOverControl(s, BDR_SUNKENOUTER); break;
        default: DrawOuterRing(s, fill); break;
    }
}

void PaintStyle3(Surface& s, const ButtonLook& look) {
    const Color face = FaceColor(look);
    s.SetBackColor(face);

    Color fill = face;
    switch (look.paintState) {
        case Hot:
            fill = look.useCustomColors
                       ? BlendColors(look.highlightColor, look.backColor)
                       : BlendColors(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
            break;
        case Pressed:
            fill = look.useCustomColors ? look.highlightColor : GetSysColor(COLOR_BTNSHADOW);
            break;
        default: break;
    }
    const Rect& control = look.controlRect;
    FillRectangle(s, control, fill);
    // The frame's colours are always the system's; only the fill is custom.
    DrawEtchedFrame(s, control.left, control.top, control.Width() - 1,
                    control.Height() - 1, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_WINDOW),
                    fill);
}

void PaintStyle4(Surface& s, const ButtonLook& look) {
    const int32_t state = look.paintState;
    const int32_t width = s.Width();
    const int32_t height = s.Height();
    if (state != Hot && state != Pressed) {
        FillBox(s, 0, 0, width, height, LightenColor(FaceColor(look), 32));
        return;
    }
    // A pale tint of the highlight colour inside a ring of the full colour.
    const Color highlight = look.useCustomColors ? look.highlightColor : GetSysColor(COLOR_HIGHLIGHT);
    const int amount = state == Hot ? 176 : 128;
    FillBox(s, 0, 0, width - 1, height - 1, LightenColor(highlight, amount));
    DrawBox(s, 0, 0, width - 1, height - 1, highlight);
}

}  // namespace qsc
