#include "button/render/gradients.h"

#include <algorithm>
#include <array>
#include <span>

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

    // The colours of lines begin, begin + 1, ... into `colours`.
    void Fill(int64_t begin, std::span<Color> colours) const {
        std::array<int32_t, kBatch> red, green, blue;
        const size_t n = std::min(colours.size(), kBatch);
        RoundHalfEvenSeries(RedOf(first_), dr_, begin, std::span(red.data(), n));
        // A grey gradient has three equal channels: round them once.
        const bool grey = GreenOf(first_) == RedOf(first_) && dg_ == dr_;
        if (!grey) RoundHalfEvenSeries(GreenOf(first_), dg_, begin, std::span(green.data(), n));
        const bool blueAsRed = BlueOf(first_) == RedOf(first_) && db_ == dr_;
        if (!blueAsRed) RoundHalfEvenSeries(BlueOf(first_), db_, begin, std::span(blue.data(), n));
        for (size_t j = 0; j < n; ++j)
            colours[j] = Rgb(red[j], grey ? red[j] : green[j], blueAsRed ? red[j] : blue[j]);
    }

    static constexpr size_t kBatch = 64;

private:
    // A one-line gradient (steps = 0) has no step: its line is the first colour.
    static float Step(int first, int last, int32_t steps) {
        return steps == 0 ? 0.0f : static_cast<float>(static_cast<double>(last - first) / steps);
    }

    Color first_;
    float dr_, dg_, db_;
};

// Calls lines(position, colours) for the lines 0 ... steps whose position
// start + i lies in [0, limit) (the others could not touch the surface), a
// batch of consecutive lines at a time.
template <typename Lines>
void ForEachVisibleLine(Color first, Color last, int64_t steps, int64_t start, int64_t limit,
                        Lines lines) {
    if (steps < 0 || steps > INT32_MAX) return;
    const GradientSteps gradient(first, last, static_cast<int32_t>(steps));
    const int64_t begin = std::max<int64_t>(0, -start);
    const int64_t end = std::min<int64_t>(steps, limit - 1 - start);
    std::array<Color, GradientSteps::kBatch> batch;
    for (int64_t i = begin; i <= end;) {
        const size_t count = static_cast<size_t>(std::min<int64_t>(batch.size(), end - i + 1));
        gradient.Fill(i, std::span(batch.data(), count));
        lines(static_cast<int32_t>(start + i), std::span<const Color>(batch.data(), count));
        i += static_cast<int64_t>(count);
    }
}

}  // namespace

void GradientRowsOn(Surface& dc, Color first, Color last, int32_t x1, int32_t y, int32_t x2,
                    int32_t steps) {
    ForEachVisibleLine(first, last, steps, y, dc.Height(), [&](int32_t row, std::span<const Color> colours) {
        dc.DrawRowLines(x1, x2, row, colours);
    });
}

void GradientColumns(Surface& face, Color first, Color last, int32_t x1, int32_t y1, int32_t x2,
                     int32_t y2) {
    ForEachVisibleLine(first, last, int64_t{x2} - x1, x1, face.Width(),
                       [&](int32_t column, std::span<const Color> colours) {
                           face.DrawColumnLines(column, y1, y2, colours);
                       });
}

}  // namespace qsc
