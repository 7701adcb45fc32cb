/*
 * Paints the About panel at fixed pixel positions: four lines of text, then the close button
 * through PaintAboutCloseButton, which can also repaint the button alone in either look. The
 * button is built in layers, each covering part of the one before: gradient, outline, corners,
 * label. The panel's foreground colour is the state both functions share.
 */
#include "button/render/about_panel.h"

#include "button/render/colours.h"
#include "button/render/gradients.h"
#include "button/render/primitives.h"
#include "platform/raster/text.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {

constexpr uint32_t kSingleLineCentredVertically = DT_SINGLELINE | DT_VCENTER;       // 0x24
constexpr uint32_t kSingleLineCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;  // 0x25
constexpr Color kCloseLabelColour = 0x00FF0000;  // blue

QFont Sized(const QFont& panelFont, double points, bool bold = false, bool underline = false) {
    // Only the family is taken from the panel's font; its own size, weight and underline have no
    // effect here.
    QFont font(panelFont.family());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace

void PaintAboutPanel(Surface& panel, const QFont& panelFont, const QString& version) {
    // Stays set after the return, as the close button puts back the colour it found.
    panel.SetForeColor(GetSysColor(COLOR_BTNTEXT));
    DrawText(panel, Sized(panelFont, 18), QStringLiteral("SkinButton"), kAboutTitleRect,
             kSingleLineCentredVertically);
    DrawText(panel, Sized(panelFont, 10), QStringLiteral("Version ") + version, kAboutVersionRect,
             kSingleLineCentredVertically);
    DrawText(panel, Sized(panelFont, 10, true), QString::fromUtf8(kAboutCredit), kAboutCreditRect,
             kSingleLineCentredVertically);
    DrawText(panel, Sized(panelFont, 10), QStringLiteral("ss"), kAboutFourthRect, kSingleLineCentredVertically);
    PaintAboutCloseButton(panel, panelFont, CloseButtonLook::Raised);
}

void PaintAboutCloseButton(Surface& panel, const QFont& panelFont, CloseButtonLook look) {
    const Color face = GetSysColor(COLOR_BTNFACE);
    const Color light = ShiftColor(face, 15);
    const Color dark = ShiftColor(face, -15);
    const bool raised = look == CloseButtonLook::Raised;
    // 1. The face: 27 rows from row 80 to row 106.
    GradientRowsOn(panel, raised ? light : dark, raised ? dark : light, 290, 80, 360, 26);
    // 2. The outline, end points excluded.
    const Color shadow = GetSysColor(COLOR_BTNSHADOW);
    DrawLineOn(panel, 292, 80, 358, 80, shadow);
    DrawLineOn(panel, 292, 80, 290, 82, shadow);
    DrawLineOn(panel, 358, 80, 360, 82, shadow);
    DrawLineOn(panel, 290, 82, 290, 104, shadow);
    DrawLineOn(panel, 360, 82, 360, 106, shadow);
    DrawLineOn(panel, 290, 104, 292, 106, shadow);
    // Covers (360,104), (359,105) and (358,106); the last closes the gap left by the bottom line,
    // which stops at 357.
    DrawLineOn(panel, 360, 104, 357, 107, shadow);
    DrawLineOn(panel, 292, 106, 358, 106, shadow);
    // 3. The corners in the face colour.
    constexpr int kCorners[12][2] = {{290, 80},  {291, 80},  {290, 81},  {360, 80},  {359, 80},  {360, 81},
                                     {290, 106}, {291, 106}, {290, 105}, {360, 106}, {359, 106}, {360, 105}};
    // Must follow the gradient and the outline: the right line runs down to row 105, and its pixel
    // at (360,105) is overwritten here.
    for (const auto& corner : kCorners) panel.SetPixel(corner[0], corner[1], face);
    // 4. The label.
    const Color kept = panel.ForeColor();
    panel.SetForeColor(kCloseLabelColour);
    DrawText(panel, Sized(panelFont, 8, false, true), QStringLiteral("Close"), kAboutCloseRect, kSingleLineCentred);
    panel.SetForeColor(kept);
}

}  // namespace qsc
