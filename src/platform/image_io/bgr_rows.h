#pragma once
// Packs rows of 32-bit pixels (B, G, R, X in memory) into rows of 24-bit
// pixels: B, G, R for a bitmap file, R, G, B for a PNG file. The step that
// costs most of writing a screen, after compression.
#include <cstdint>

namespace qsc {

// Writes width * 3 bytes to row and nothing past them.
void PackBgrRow(const uint8_t* source, uint8_t* row, int32_t width);
// The same in plain C++, for processors without a byte shuffle (PackBgrRow
// uses it there).
void PackBgrRowPortable(const uint8_t* source, uint8_t* row, int32_t width);

// The same with red first: width * 3 bytes, nothing past them.
void PackRgbRow(const uint8_t* source, uint8_t* row, int32_t width);
void PackRgbRowPortable(const uint8_t* source, uint8_t* row, int32_t width);

}  // namespace qsc
