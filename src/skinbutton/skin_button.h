#pragma once
// SkinButton, the self-drawn button control with eleven paint styles, for
// any Qt Widgets program: #include <skinbutton/skin_button.h> and link
// SkinButton::SkinButton (find_package(SkinButton)). docs/skinbutton.md is
// the guide.
#include "button/skin_button.h"
