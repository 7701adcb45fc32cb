/*
 * Maps each pixel to a palette index in one of three ways, settled in the constructor: 8-bit
 * pixels are copied as they are, a 32-bit picture of at most 256 colours is looked up in a hash
 * table, and one of more is dithered against chosen colours. The constructor scans a 32-bit
 * picture for its colours before the first row is asked for, so Row only reads the table.
 * Dithering instead changes state with every row, which ties its result to the order of the calls.
 */
#include "platform/image_io/indexed_rows.h"

#include <algorithm>
#include <cstring>

#include "platform/image_io/median_cut.h"

namespace qsc {

namespace {

constexpr size_t kMostColours = 256;

uint32_t PixelAt(const uint8_t* row, int32_t x) {
    uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
    return pixel & 0x00FFFFFFu;  // the top byte is padding
}

const uint8_t* RowOf(const Bitmap& bitmap, int32_t y) {
    return bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
}

uint8_t Clamp(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// Open addressing: a taken slot sends the search to the next one, from 1023 back to 0. It ends
// because at most 256 of the 1024 slots are filled. The kUsed bit keeps black, whose colour is 0,
// apart from a free slot. Colour 1 starts at slot 632.
uint32_t IndexedRows::ColourTable::SlotOf(uint32_t colour) const {
    uint32_t slot = (colour * 2654435761u) >> 22;  // the top 10 bits: one of 1024 slots
    while (keys[slot] != 0 && keys[slot] != (colour | kUsed)) slot = (slot + 1) % kSlots;
    return slot;
}

IndexedRows::IndexedRows(const Bitmap& bitmap, const Palette& palette) : bitmap_(bitmap) {
    if (bitmap.bitsPerPixel == 8) {
        // The indices are the pixels; entries the palette lacks are black.
        colours_ = palette;
        // With 256 entries, any byte a pixel can hold is a valid index.
        colours_.resize(kMostColours);
        return;
    }
    if (CollectExactColours()) return;
    exact_ = false;
    ChooseColours();
}

bool IndexedRows::CollectExactColours() {
    uint32_t last = 0;
    bool any = false;
    for (int32_t y = 0; y < bitmap_.height; ++y) {
        const uint8_t* row = RowOf(bitmap_, y);
        for (int32_t x = 0; x < bitmap_.width; ++x) {
            const uint32_t colour = PixelAt(row, x);
            // Captures are runs of one colour: most pixels are their left neighbour's.
            if (any && colour == last) continue;
            any = true;
            last = colour;
            const uint32_t slot = table_.SlotOf(colour);
            if (table_.keys[slot] != 0) continue;
            // The 257th distinct colour ends the scan. The check also keeps the index stored below
            // within 0 to 255.
            if (colours_.size() == kMostColours) return false;
            table_.keys[slot] = colour | ColourTable::kUsed;
            table_.indices[slot] = static_cast<uint8_t>(colours_.size());
            colours_.push_back(PaletteEntry{static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                                            static_cast<uint8_t>(colour), 0});
        }
    }
    // A picture without pixels still gets one colour, so the palette is never empty.
    if (colours_.empty()) colours_.push_back(PaletteEntry{});
    return true;
}

void IndexedRows::ChooseColours() {
    // Replaces the 256 colours the abandoned exact scan left behind.
    colours_ = MedianCutColours(bitmap_, kMostColours);
    const size_t width = static_cast<size_t>(bitmap_.width);
    errorHere_.assign((width + 2) * 3, 0);
    errorBelow_.assign((width + 2) * 3, 0);
    nearest_.assign(size_t{1} << 18, -1);
}

// Takes channels from 0 to 255 and drops the low two bits of each to find the cell. Red 200, green
// 100, blue 50 fall in cell (50, 25, 12), whose centre is 202, 102, 50. Measuring from the centre
// makes the answer the same whichever colour of the cell asks first; on a tie the earlier entry
// wins.
uint8_t IndexedRows::Nearest(int red, int green, int blue) {
    const size_t cell = static_cast<size_t>(red >> 2) << 12 | static_cast<size_t>(green >> 2) << 6 |
                        static_cast<size_t>(blue >> 2);
    if (nearest_[cell] >= 0) return static_cast<uint8_t>(nearest_[cell]);
    // The colour nearest the cell's centre, by the sum of squared differences.
    const int r = (red & ~3) + 2, g = (green & ~3) + 2, b = (blue & ~3) + 2;
    int best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < colours_.size(); ++i) {
        const int dr = colours_[i].red - r, dg = colours_[i].green - g, db = colours_[i].blue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    nearest_[cell] = static_cast<int16_t>(best);
    return static_cast<uint8_t>(best);
}

void IndexedRows::DitherRow(int32_t y, uint8_t* indices) {
    const uint8_t* row = RowOf(bitmap_, y);
    const int32_t width = bitmap_.width;
    // After the swap that ended the previous row, this buffer holds errors already spent.
    std::fill(errorBelow_.begin(), errorBelow_.end(), 0);
    // Every other row runs from right to left, so that the error does not
    // always drift the same way (the diagonal streaks of one-way dithering).
    const bool leftToRight = y % 2 == 0;
    const int step = leftToRight ? 1 : -1;
    for (int32_t i = 0; i < width; ++i) {
        const int32_t x = leftToRight ? i : width - 1 - i;
        const uint32_t pixel = PixelAt(row, x);
        const size_t at = static_cast<size_t>(x + 1) * 3;  // one pixel of margin on the left
        // The carried error is in sixteenths, so 70 adds 4. Clamping keeps the sum a valid channel
        // for Nearest, and since the new error is measured from the clamped value, it cannot pile
        // up beyond 255.
        const int wanted[3] = {Clamp(static_cast<int>(pixel >> 16 & 0xFF) + errorHere_[at] / 16),
                               Clamp(static_cast<int>(pixel >> 8 & 0xFF) + errorHere_[at + 1] / 16),
                               Clamp(static_cast<int>(pixel & 0xFF) + errorHere_[at + 2] / 16)};
        const uint8_t index = Nearest(wanted[0], wanted[1], wanted[2]);
        indices[x] = index;
        const PaletteEntry& got = colours_[index];
        const int error[3] = {wanted[0] - got.red, wanted[1] - got.green, wanted[2] - got.blue};
        // Floyd-Steinberg: 7/16 ahead, 3/16 below behind, 5/16 below, 1/16 below ahead.
        const size_t ahead = static_cast<size_t>(x + 1 + step) * 3;
        const size_t behind = static_cast<size_t>(x + 1 - step) * 3;
        // The four shares add up to 16 sixteenths: an error of 10 leaves 70, 30, 50 and 10, which
        // is 160. At the row's ends the shares that fall outside land in the margin pixels and are
        // not read back.
        for (int c = 0; c < 3; ++c) {
            errorHere_[ahead + c] += error[c] * 7;
            errorBelow_[behind + c] += error[c] * 3;
            errorBelow_[at + c] += error[c] * 5;
            errorBelow_[ahead + c] += error[c];
        }
    }
    // What was gathered for the row below becomes the error the next call starts from.
    std::swap(errorHere_, errorBelow_);
}

void IndexedRows::Row(int32_t y, uint8_t* indices) {
    if (bitmap_.width <= 0) return;
    const uint8_t* row = RowOf(bitmap_, y);
    if (bitmap_.bitsPerPixel == 8) {
        std::memcpy(indices, row, static_cast<size_t>(bitmap_.width));
        return;
    }
    if (!exact_) {
        DitherRow(y, indices);
        return;
    }
    // Reading pixel 0 needs a width above zero, hence the return at the top. Each lookup finds its
    // colour, because the exact scan entered every one.
    uint32_t last = PixelAt(row, 0);
    uint8_t lastIndex = table_.indices[table_.SlotOf(last)];
    for (int32_t x = 0; x < bitmap_.width; ++x) {
        const uint32_t colour = PixelAt(row, x);
        if (colour != last) {
            last = colour;
            lastIndex = table_.indices[table_.SlotOf(colour)];
        }
        indices[x] = lastIndex;
    }
}

}  // namespace qsc
