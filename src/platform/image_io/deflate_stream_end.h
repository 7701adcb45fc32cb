#pragma once
// Where a complete raw deflate stream ends, bit by bit, and where its final
// block begins: what it takes to continue such a stream with more blocks.
// A compressor that writes whole streams only (it cannot flush) makes pieces
// of one larger stream this way: the final block's mark is cleared and an
// empty stored block brings the piece to a byte boundary, as a flush does.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace qsc {

struct DeflateStreamEnd {
    size_t finalBlockBit = 0;  // the final block's first header bit (its "last block" mark)
    size_t endBit = 0;         // the first bit after the final block's end code
};

// Reads the stream's blocks, the Huffman-coded ones symbol by symbol without
// producing their output, up to the end of the first block marked final.
// Nullopt when the bytes are no deflate stream or it does not end within them.
std::optional<DeflateStreamEnd> FindDeflateStreamEnd(const uint8_t* stream, size_t bytes);

// Bytes that EndWithoutFinalBlock may add to a stream.
constexpr size_t kDeflateJoinSlack = 5;

// Turns the complete stream in stream[0, bytes) into the beginning of a
// longer one: its final block becomes an ordinary block and an empty stored
// block follows, ending on a byte boundary, so that the next piece's blocks
// can follow it directly. `stream` must have room for kDeflateJoinSlack more
// bytes. Returns the new length, or nullopt (the bytes unchanged) when they
// are no complete deflate stream.
std::optional<size_t> EndWithoutFinalBlock(uint8_t* stream, size_t bytes);

}  // namespace qsc
