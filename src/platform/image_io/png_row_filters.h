#pragma once
// PNG's row filters, as the strips of a file use them: rows in the file's
// layout (a byte for the filter type, then the row's bytes), filtered in
// place from the bottom row up, so that each row above is still unfiltered
// when the row below it is filtered.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qsc {

enum class PngRowFilter {
    None,
    Up,     // each byte less the same byte of the row above
    SubOrUp,  // per row, Sub (less the pixel on the left) or Up, whichever
              // leaves smaller differences (the sum of their sizes)
};

// Filters `rowCount` rows of `rowBytes` bytes each, `rowBytes + 1` apart
// starting at `rows`; `above` is the unfiltered row above the first, or null
// at the picture's top (where Up is None, and SubOrUp takes Sub). `spare`
// is scratch room the filters keep from one call to the next.
void FilterPngRows(uint8_t* rows, size_t rowCount, size_t rowBytes, size_t bytesPerPixel, const uint8_t* above,
                   PngRowFilter filter, std::vector<uint8_t>& spare);

}  // namespace qsc
