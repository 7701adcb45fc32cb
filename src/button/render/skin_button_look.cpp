// The control's side of the look: the style-10 face, the icon, the caption
// and the window shape, each fed from the SkinButton's properties and state.
#include "button/render/caption.h"
#include "button/render/icon.h"
#include "button/render/regions.h"
#include "button/render/style10.h"
#include "button/skin_button.h"
#include "platform/raster/text.h"
#include "platform/theme.h"
#include "platform/window_region.h"

namespace qsc {

void PaintStyle10(SkinButton& button) {
    const SkinButtonState& state = button.State();
    PaintStyle10Image(button.DrawingSurface(), ChooseStyle10Image(state.PaintState, state.HasFocus));
}

void PlaceIcon(SkinButton& button) {
    const SkinButtonProperties& props = button.Props();
    if (!props.Icon || props.Icon->Handle() == 0) return;
    IconPaint paint;
    paint.icon = *props.Icon;
    paint.iconAlign = props.IconAlign;
    paint.size = props.IconSize;
    paint.margin = button.State().Margin;
    paint.paintState = button.State().PaintState;
    paint.style = props.Style;
    paint.enabled = props.Enabled;
    paint.useMaskColor = props.UseMaskColor;
    paint.maskColor = props.MaskColor;
    PaintIcon(button.DrawingSurface(), paint);
}

void LayoutCaption(SkinButton& button) {
    SkinButtonState& state = button.State();
    const CaptionLayout layout = ComputeCaptionLayout(
        button.Font(), button.Props().Caption, button.ScaleWidth(), button.ScaleHeight(),
        button.Props().CaptionAlign, button.RightToLeft(), state.Margin, state.CaptionFormat);
    state.CaptionRect = layout.rect;
    state.CaptionFormat = layout.format;
}

void DrawCaption(SkinButton& button) {
    const SkinButtonProperties& props = button.Props();
    const SkinButtonState& state = button.State();
    Surface& surface = button.DrawingSurface();
    const Color kept = surface.ForeColor();
    surface.SetForeColor(
        CaptionColour(props.UseCustomColors, state.PaintState, props.FontColor, props.FontHighlightColor));
    DrawText(surface, button.Font(), props.Caption, state.CaptionRect, state.CaptionFormat);
    surface.SetForeColor(kept);
}

void ApplyShapeRegion(SkinButton& button) {
    const Region region =
        ShapeRegionForStyle(button.Props().Style, button.ScaleWidth(), button.ScaleHeight());
    SetWindowRgn(&button, &region);
}

void ApplyThemeRegion(SkinButton& button, const ThemeData& theme, int partId, int stateId) {
    const Rect& c = button.State().ControlRect;
    const std::optional<Region> region =
        GetThemeBackgroundRegion(theme, partId, stateId, Rect{c.left - 1, c.top - 1, c.right + 1, c.bottom + 1});
    SetWindowRgn(&button, region ? &*region : nullptr);
}

}  // namespace qsc
