#pragma once
// The control's side of the look (skin_button_look.cpp): the ButtonLook of a
// SkinButton's properties and state, and the layout steps that write back
// into the control (the caption's rectangle, the window's shape).
#include "button/render/button_look.h"

namespace qsc {

class SkinButton;

// Everything the next paint of the control reads. For style 6 it opens the
// desktop theme of the control's window.
ButtonLook LookOf(const SkinButton& button);

// The layout step: CaptionRect and CaptionFormat of the control.
void LayoutCaption(SkinButton& button);

// Gives the control's window the region of its current style.
void ApplyShapeRegion(SkinButton& button);

}  // namespace qsc
