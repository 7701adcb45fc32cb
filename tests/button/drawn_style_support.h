#pragma once
// Shared set-up of the pixel tests of the drawn styles: a control painted in
// a given look at a given size, and pixel tables whose coordinates may count
// from the right or bottom edge or name the middle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "button/skin_button.h"
#include "button_test_support.h"

namespace qsc::testing {

// What decides a paint besides the size.
struct Look {
    int32_t style = 0;
    int32_t state = paint_state::Normal;
    bool custom = false;
    Color back = 0;
    Color highlight = 0;
    bool focus = false;
    bool showFocus = false;
    bool asDefault = false;
};

// Coordinates: 0 or more as they are, a negative value counts from the far
// edge (-1 is the last column or row), kMid is the middle (w / 2, h / 2).
inline constexpr int kMid = 100000;

inline int Coordinate(int value, int size) {
    if (value == kMid) return size / 2;
    return value < 0 ? size + value : value;
}

struct Px {
    int x;
    int y;
    Color colour;
};

// The surface after one Refresh of a shown control without caption in the
// look; the surface is cleared to `cleared` first (what a previous paint left).
inline Surface PaintLook(const Look& look, int w, int h, Color cleared = 0x00FFFFFF) {
    SkinButton button;
    button.setObjectName(QStringLiteral("SkinButton1"));
    button.InitProperties();
    button.SetCaption(QString());
    button.ResizeControl(w, h);
    button.State().IsShown = true;
    button.SetUseCustomColors(look.custom);
    button.SetBackColor(look.back);
    button.SetHighlightColor(look.highlight);
    button.SetShowFocus(look.showFocus);
    button.SetStyle(look.style);
    button.State().HasFocus = look.focus;
    button.Ambient().DisplayAsDefault = look.asDefault;
    if (look.state == paint_state::Disabled) {
        button.MutableProps().Enabled = false;
    } else {
        button.State().PaintState = look.state;
    }
    button.DrawingSurface().SetBackColor(cleared);
    button.Refresh();
    EXPECT_EQ(button.State().PaintState, look.state);
    return button.DrawingSurface();
}

inline void ExpectPixels(const Surface& s, const std::vector<Px>& pixels) {
    for (const Px& p : pixels) {
        const int x = Coordinate(p.x, s.Width());
        const int y = Coordinate(p.y, s.Height());
        EXPECT_EQ(s.GetPixel(x, y), p.colour)
            << "pixel (" << x << ", " << y << ") of " << s.Width() << " x " << s.Height();
    }
}

// Line i of a gradient from first to last in `steps` steps, worked out here
// on its own: per channel first + i * (last - first) / steps with the step in
// single precision, rounded to nearest with halves to even.
inline Color GradientLine(Color first, Color last, int steps, int i) {
    auto channel = [&](int shift) {
        const int a = static_cast<int>((first >> shift) & 0xFF);
        const int b = static_cast<int>((last >> shift) & 0xFF);
        const float step = static_cast<float>(static_cast<double>(b - a) / steps);
        return static_cast<Color>(std::nearbyint(a + static_cast<double>(i) * step));
    };
    return channel(0) | (channel(8) << 8) | (channel(16) << 16);
}

// The two sizes every drawn style is checked at: the program's own button
// and an odd size.
struct Size {
    int w;
    int h;
};
inline constexpr Size kSizes[] = {{81, 25}, {37, 20}};

}  // namespace qsc::testing
