#include "platform/image_io/median_cut.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qsc {

namespace {

// The pixels of one cell of 32 x 32 x 32 colours: how many, and the sums of
// their channels, so that a box's colour is the true mean of its pixels.
struct Cell {
    uint64_t count = 0;
    std::array<uint64_t, 3> sums{};  // red, green, blue
    // The mean of its pixels in one channel.
    double Mean(int channel) const { return static_cast<double>(sums[channel]) / static_cast<double>(count); }
};

// A run of cells [begin, end) and how far its pixels spread.
struct Box {
    size_t begin = 0;
    size_t end = 0;
    int axis = 0;        // the channel its pixels spread over most
    double spread = 0;   // the sum of squared distances from the mean along it
};

void Measure(Box& box, const std::vector<Cell>& cells) {
    uint64_t count = 0;
    std::array<double, 3> sum{}, squares{};
    for (size_t i = box.begin; i < box.end; ++i) {
        const Cell& cell = cells[i];
        count += cell.count;
        for (int c = 0; c < 3; ++c) {
            const double mean = cell.Mean(c);
            sum[c] += mean * static_cast<double>(cell.count);
            squares[c] += mean * mean * static_cast<double>(cell.count);
        }
    }
    box.spread = 0;
    box.axis = 0;
    if (box.end - box.begin < 2) return;  // one cell cannot be split
    for (int c = 0; c < 3; ++c) {
        const double spread = squares[c] - sum[c] * sum[c] / static_cast<double>(count);
        if (spread > box.spread) {
            box.spread = spread;
            box.axis = c;
        }
    }
}

// Splits the box at the median of its axis; the second half goes to `rest`.
void Split(Box& box, Box& rest, std::vector<Cell>& cells) {
    const int axis = box.axis;
    const auto first = cells.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = cells.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [axis](const Cell& a, const Cell& b) { return a.Mean(axis) < b.Mean(axis); });
    uint64_t total = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += cells[i].count;
    uint64_t below = 0;
    size_t middle = box.begin;
    while (middle < box.end - 1 && (below + cells[middle].count) * 2 <= total) below += cells[middle++].count;
    // Both halves keep at least one cell.
    middle = std::clamp(middle, box.begin + 1, box.end - 1);
    rest = Box{middle, box.end};
    box.end = middle;
}

PaletteEntry MeanColour(const Box& box, const std::vector<Cell>& cells) {
    uint64_t count = 0;
    std::array<uint64_t, 3> sums{};
    for (size_t i = box.begin; i < box.end; ++i) {
        count += cells[i].count;
        for (int c = 0; c < 3; ++c) sums[c] += cells[i].sums[c];
    }
    const auto mean = [count](uint64_t sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
    return PaletteEntry{mean(sums[0]), mean(sums[1]), mean(sums[2]), 0};
}

}  // namespace

Palette MedianCutColours(const Bitmap& bitmap, size_t count) {
    std::vector<Cell> all(32 * 32 * 32);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
        for (int32_t x = 0; x < bitmap.width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
            const uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
            Cell& cell = all[(red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3)];
            ++cell.count;
            cell.sums[0] += red;
            cell.sums[1] += green;
            cell.sums[2] += blue;
        }
    }
    std::vector<Cell> cells;
    for (const Cell& cell : all)
        if (cell.count > 0) cells.push_back(cell);
    if (cells.empty() || count == 0) return {};

    std::vector<Box> boxes{Box{0, cells.size()}};
    Measure(boxes[0], cells);
    while (boxes.size() < count) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(),
                                             [](const Box& a, const Box& b) { return a.spread < b.spread; });
        if (widest->spread <= 0) break;  // every box is one cell, or one colour
        Box rest;
        Split(*widest, rest, cells);
        Measure(*widest, cells);
        Measure(rest, cells);
        boxes.push_back(rest);
    }
    Palette colours;
    colours.reserve(boxes.size());
    for (const Box& box : boxes) colours.push_back(MeanColour(box, cells));
    return colours;
}

}  // namespace qsc
