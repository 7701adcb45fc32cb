#pragma once
// Packs rows of 32-bit pixels (B, G, R, X in memory) into the 24-bit rows of
// a bitmap file (B, G, R): the step that costs most of writing a screen.
#include <cstdint>

namespace qsc {

// Writes width * 3 bytes to row and nothing past them.
void PackBgrRow(const uint8_t* source, uint8_t* row, int32_t width);
// The same in plain C++, for processors without a byte shuffle (PackBgrRow
// uses it there).
void PackBgrRowPortable(const uint8_t* source, uint8_t* row, int32_t width);

}  // namespace qsc
