#include "button/render/gradients.h"

#include <algorithm>

#include "button/render/colours.h"
#include "platform/rounding.h"

namespace qsc {
namespace {

// The colours of a gradient's lines: line i = first + i * step per channel,
// the steps held in single precision.
class GradientSteps {
public:
    GradientSteps(Color first, Color last, int32_t steps)
        : first_(PlainColor(first)),
          dr_(Step(RedOf(first_), RedOf(PlainColor(last)), steps)),
          dg_(Step(GreenOf(first_), GreenOf(PlainColor(last)), steps)),
          db_(Step(BlueOf(first_), BlueOf(PlainColor(last)), steps)) {}

    Color At(int64_t i) const {
        const double at = static_cast<double>(i);
        return Rgb(RoundHalfEven(RedOf(first_) + at * dr_),
                   RoundHalfEven(GreenOf(first_) + at * dg_),
                   RoundHalfEven(BlueOf(first_) + at * db_));
    }

private:
    // A one-line gradient (steps = 0) has no step: its line is the first colour.
    static float Step(int first, int last, int32_t steps) {
        return steps == 0 ? 0.0f : static_cast<float>(static_cast<double>(last - first) / steps);
    }

    Color first_;
    float dr_, dg_, db_;
};

// Calls line(i, colour) for the lines 0 ... steps whose position start + i
// lies in [0, limit); the others could not touch the surface.
template <typename Line>
void ForEachVisibleLine(Color first, Color last, int64_t steps, int64_t start, int64_t limit,
                        Line line) {
    if (steps < 0 || steps > INT32_MAX) return;
    const GradientSteps gradient(first, last, static_cast<int32_t>(steps));
    const int64_t begin = std::max<int64_t>(0, -start);
    const int64_t end = std::min<int64_t>(steps, limit - 1 - start);
    for (int64_t i = begin; i <= end; ++i)
        line(static_cast<int32_t>(start + i), gradient.At(i));
}

}  // namespace

void GradientRowsOn(Surface& dc, Color first, Color last, int32_t x1, int32_t y, int32_t x2,
                    int32_t steps) {
    ForEachVisibleLine(first, last, steps, y, dc.Height(),
                       [&](int32_t row, Color colour) { dc.DrawLine(x1, row, x2, row, colour); });
}

void GradientColumns(Surface& face, Color first, Color last, int32_t x1, int32_t y1, int32_t x2,
                     int32_t y2) {
    ForEachVisibleLine(first, last, int64_t{x2} - x1, x1, face.Width(),
                       [&](int32_t column, Color colour) {
                           face.DrawLine(column, y1, column, y2, colour);
                       });
}

}  // namespace qsc
