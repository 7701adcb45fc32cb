#pragma once
// The framing of a PNG file's chunks: a big-endian length, four letters of
// type, the data, and a CRC-32 of type and data.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qsc {

// Bytes a chunk takes around its data: length and type before, CRC after.
constexpr size_t kPngChunkHeadBytes = 8;
constexpr size_t kPngChunkTailBytes = 4;

// Appends a 32-bit value, most significant byte first (PNG's byte order).
void AppendBigEndian32(std::vector<uint8_t>& out, uint32_t value);

// Starts a chunk of the given type at the end of `out`: the data is appended
// after this call, and FinishPngChunk(out, start) then writes its length and
// appends its CRC. Returns `start`, where the chunk begins.
size_t StartPngChunk(std::vector<uint8_t>& out, const char (&type)[5]);
void FinishPngChunk(std::vector<uint8_t>& out, size_t start);

// The same in memory the caller holds: `chunk` has room for a whole chunk of
// `dataBytes` bytes of data, its type and data in place; writes the length
// before them and the CRC after them.
void SealPngChunk(uint8_t* chunk, size_t dataBytes);

}  // namespace qsc
