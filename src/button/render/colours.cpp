/*
 * Does the painters' colour arithmetic channel by channel: the mixing functions make their inputs
 * plain, compute red, green and blue separately and pack them again, keeping no state.
 */
#include "button/render/colours.h"

#include <algorithm>

#include "platform/rounding.h"

namespace qsc {
namespace {

// Takes 64 bits so that a sum with an extreme amount is clamped before it is narrowed to int.
int Clamp255(int64_t channel) { return static_cast<int>(std::clamp<int64_t>(channel, 0, 255)); }

}  // namespace

Color TranslateColor(Color ole) { return TranslateOleColor(ole); }

Color BlendColors(Color a, Color b) {
    a = PlainColor(a);
    b = PlainColor(b);
    auto mean = [](int x, int y) { return RoundHalfEven((x + y) / 2.0); };
    return Rgb(mean(RedOf(a), RedOf(b)), mean(GreenOf(a), GreenOf(b)), mean(BlueOf(a), BlueOf(b)));
}

Color LightenColor(Color color, int amount) {
    color = PlainColor(color);
    // C++ integer division truncates towards zero, as the rule wants.
    auto lighten = [amount](int channel) {
        // Amount 51 on channel 100 gives 51 + 100 * 204 / 255 = 131.
        return Clamp255(int64_t{amount} + (int64_t{channel} * (255 - int64_t{amount})) / 255);
    };
    return Rgb(lighten(RedOf(color)), lighten(GreenOf(color)), lighten(BlueOf(color)));
}

Color ShiftColor(Color color, int amount) {
    color = PlainColor(color);
    auto shift = [amount](int channel) { return Clamp255(int64_t{channel} + amount); };
    return Rgb(shift(RedOf(color)), shift(GreenOf(color)), shift(BlueOf(color)));
}

}  // namespace qsc
