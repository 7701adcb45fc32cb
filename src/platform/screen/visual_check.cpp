/*
 * Looks up the root window's visual and judges it by class and depth; a visual that fails is
 * described in words for a message.
 */
#include "platform/screen/visual_check.h"

#include "platform/screen/x11_display.h"

namespace qsc {

namespace {

const char* ClassName(uint8_t visualClass) {
    switch (visualClass) {
        case XCB_VISUAL_CLASS_STATIC_GRAY: return "StaticGray";
        case XCB_VISUAL_CLASS_GRAY_SCALE: return "GrayScale";
        case XCB_VISUAL_CLASS_STATIC_COLOR: return "StaticColor";
        case XCB_VISUAL_CLASS_PSEUDO_COLOR: return "PseudoColor";
        case XCB_VISUAL_CLASS_TRUE_COLOR: return "TrueColor";
        case XCB_VISUAL_CLASS_DIRECT_COLOR: return "DirectColor";
        default: return "unknown";
    }
}

}  // namespace

std::string UndrawableVisual(const xcb_screen_t& screen) {
    const uint8_t depth = screen.root_depth;
    const xcb_visualtype_t* visual = FindVisual(screen, screen.root_visual);
    // Answered first, because the class is read through this pointer below.
    if (visual == nullptr) return "a root window without a visual";
    const bool trueColour =
        visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR || visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
    // Both conditions must hold: 24-bit TrueColor passes, while an 8-bit TrueColor screen is
    // reported as "8-bit TrueColor".
    if (trueColour && depth >= 15) return {};
    return std::to_string(depth) + "-bit " + ClassName(visual->_class);
}

}  // namespace qsc
