#pragma once
// A picture's pixels as indices into a palette of at most 256 colours, for a
// file format that holds no more (GIF). A picture of at most 256 colours
// (every 8-bit palette bitmap, and most captures of windows and dialogs)
// keeps every colour exactly; one of more gets 256 colours chosen by median
// cut over its colours, and Floyd-Steinberg dithering spreads each pixel's
// error to its neighbours, so that gradients and photos keep their colours
// on average instead of breaking into bands.
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace qsc {

class IndexedRows {
public:
    // The bitmap (32-bit, or 8-bit with its palette) must outlive this.
    IndexedRows(const Bitmap& bitmap, const Palette& palette);

    // The colours the indices point into: 1 to 256 of them.
    const Palette& Colours() const { return colours_; }
    // True when every pixel keeps its colour exactly.
    bool Exact() const { return exact_; }
    // Writes row y's indices (bitmap.width bytes). Rows are asked for from the
    // top, each once: dithering carries each row's error into the next.
    void Row(int32_t y, uint8_t* indices);

private:
    // The colours of a picture of at most 256, and where each lies in them.
    struct ColourTable {
        static constexpr uint32_t kSlots = 1024;  // at most a quarter full
        uint32_t keys[kSlots] = {};               // colour | kUsed, 0 for a free slot
        uint8_t indices[kSlots] = {};
        static constexpr uint32_t kUsed = 0x01000000u;
        // The slot of the colour, or the free slot where it would go.
        uint32_t SlotOf(uint32_t colour) const;
    };

    bool CollectExactColours();
    void ChooseColours();
    void DitherRow(int32_t y, uint8_t* indices);
    uint8_t Nearest(int red, int green, int blue);

    const Bitmap& bitmap_;
    Palette colours_;
    bool exact_ = true;
    ColourTable table_;
    // Dithering: the error carried into this row and the next (in sixteenths,
    // three channels per pixel, one pixel of margin at each end), and the
    // nearest colour of each cell of 64 x 64 x 64 colours, once looked up
    // (-1 until then).
    std::vector<int32_t> errorHere_;
    std::vector<int32_t> errorBelow_;
    std::vector<int16_t> nearest_;
};

}  // namespace qsc
