#pragma once
// Deflate blocks of literals and runs: each byte coded by itself, or a run
// of bytes equal to the one before it coded as a match at distance 1, with
// Huffman codes made for each block. What a filtered photo is made of: its
// bytes repeat in runs far more than in longer patterns, and the search for
// those is what costs a general compressor most of its time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qsc {

class DeflateRuns {
public:
    // The most bytes Compress writes for `count` bytes.
    static size_t Bound(size_t count);

    // Writes `count` bytes as blocks of a deflate stream, none of them final,
    // each a dynamic block or, where that would be larger, a stored one; the
    // last followed by an empty stored block, so that the piece ends on a
    // byte boundary and another can follow it. Returns the bytes written.
    size_t Compress(const uint8_t* bytes, size_t count, uint8_t* out);

    // How many bytes Compress would write, without writing them.
    size_t Measure(const uint8_t* bytes, size_t count);

private:
    size_t Run(const uint8_t* bytes, size_t count, uint8_t* out);

    std::vector<uint16_t> tokens_;  // a block's symbols: a byte, or 256 + a run's length
};

}  // namespace qsc
