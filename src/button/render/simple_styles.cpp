#include "button/render/simple_styles.h"

#include "button/render/colours.h"
#include "button/render/primitives.h"
#include "button/render/refresh.h"
#include "button/skin_button.h"
#include "platform/rounding.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {

using namespace paint_state;

int32_t InnerWidth(const SkinButton& button) { return RoundHalfEven(button.ScaleWidth()); }
int32_t InnerHeight(const SkinButton& button) { return RoundHalfEven(button.ScaleHeight()); }

// Face at rest and disabled, Accent while hot or pressed; the surface is
// repainted in it.
Color FillSurfaceForState(SkinButton& button) {
    const int32_t state = button.State().PaintState;
    const Color fill = (state == Hot || state == Pressed) ? AccentColor(button) : FaceColor(button);
    button.DrawingSurface().SetBackColor(fill);
    return fill;
}

void DrawEdgeOverControl(SkinButton& button, uint32_t edge) {
    DrawEdgeBox(button.DrawingSurface(), 0, 0, button.ScaleWidth(), button.ScaleHeight(), edge,
                BF_RECT);
}

// A 1-pixel ring over the outermost pixels.
void DrawOuterRing(SkinButton& button, Color color) {
    DrawBox(button.DrawingSurface(), 0, 0, InnerWidth(button) - 1, InnerHeight(button) - 1, color);
}

}  // namespace

void PaintStyle0(SkinButton& button) {
    FillSurfaceForState(button);
    DrawEdgeOverControl(button, button.State().PaintState == Pressed ? EDGE_SUNKEN : EDGE_RAISED);
    // A focused control shows the ring only with ShowFocus; an unfocused one
    // while the container treats it as its default button.
    const bool hasFocus = button.State().HasFocus;
    if ((hasFocus && button.Props().ShowFocus) ||
        (!hasFocus && button.Ambient().DisplayAsDefault)) {
        DrawOuterRing(button, 0x000000);
    }
}

void PaintStyle1(SkinButton& button) {
    const Color fill = FillSurfaceForState(button);
    switch (button.State().PaintState) {
        case Pressed: DrawEdgeOverControl(button, BDR_SUNKENOUTER); break;
        case Disabled: DrawOuterRing(button, fill); break;
        default: DrawEdgeOverControl(button, BDR_RAISEDINNER); break;
    }
}

void PaintStyle2(SkinButton& button) {
    const Color fill = FillSurfaceForState(button);
    switch (button.State().PaintState) {
        case Hot: DrawEdgeOverControl(button, BDR_RAISEDINNER); break;
        case Pressed: DrawEdgeOverControl(button, BDR_SUNKENOUTER); break;
        default: DrawOuterRing(button, fill); break;
    }
}

void PaintStyle3(SkinButton& button) {
    const SkinButtonProperties& props = button.Props();
    const Color face = FaceColor(button);
    button.DrawingSurface().SetBackColor(face);

    Color fill = face;
    switch (button.State().PaintState) {
        case Hot:
            fill = props.UseCustomColors
                       ? BlendColors(props.HighlightColor, props.BackColor)
                       : BlendColors(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
            break;
        case Pressed:
            fill = props.UseCustomColors ? props.HighlightColor : GetSysColor(COLOR_BTNSHADOW);
            break;
        default: break;
    }
    const Rect& control = button.State().ControlRect;
    FillRectangle(button.DrawingSurface(), control, fill);
    // The frame's colours are always the system's; only the fill is custom.
    DrawEtchedFrame(button.DrawingSurface(), control.left, control.top, control.Width() - 1,
                    control.Height() - 1, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_WINDOW),
                    fill);
}

void PaintStyle4(SkinButton& button) {
    const int32_t state = button.State().PaintState;
    const int32_t width = InnerWidth(button);
    const int32_t height = InnerHeight(button);
    Surface& surface = button.DrawingSurface();
    if (state != Hot && state != Pressed) {
        FillBox(surface, 0, 0, width, height, LightenColor(FaceColor(button), 32));
        return;
    }
    // A pale tint of the highlight colour inside a ring of the full colour.
    const Color highlight = button.Props().UseCustomColors ? button.Props().HighlightColor
                                                           : GetSysColor(COLOR_HIGHLIGHT);
    const int amount = state == Hot ? 176 : 128;
    FillBox(surface, 0, 0, width - 1, height - 1, LightenColor(highlight, amount));
    DrawBox(surface, 0, 0, width - 1, height - 1, highlight);
}

}  // namespace qsc
