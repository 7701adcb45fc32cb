#pragma once
// Faces of the simple styles: 0 classic 3-D, 1 soft raised, 2 flat (raised on
// hover), 3 etched, 4 highlight-tinted. Each paints the whole control in its
// PaintState on the control's surface.
namespace qsc {

class SkinButton;

void PaintStyle0(SkinButton& button);
void PaintStyle1(SkinButton& button);
void PaintStyle2(SkinButton& button);
void PaintStyle3(SkinButton& button);
void PaintStyle4(SkinButton& button);

}  // namespace qsc
