#pragma once
// Walks the chunks of a PNG file (a big-endian length, four letters of type,
// the data, a CRC-32) from the first one after the signature, through a
// FileBytes window: the file is never held whole, and a chunk's data is
// never read to find the next one.
#include <QtGlobal>

#include <cstdint>

#include "platform/image_io/file_bytes.h"

namespace qsc {

// A chunk type's four letters as one big-endian number.
constexpr uint32_t PngChunkType(const char (&letters)[5]) {
    return (uint32_t{static_cast<uint8_t>(letters[0])} << 24) | (uint32_t{static_cast<uint8_t>(letters[1])} << 16) |
           (uint32_t{static_cast<uint8_t>(letters[2])} << 8) | uint32_t{static_cast<uint8_t>(letters[3])};
}

// A chunk whose type starts with a capital letter is critical: a decoder
// that does not know it cannot show the picture. The others are ancillary.
constexpr bool IsCriticalPngChunk(uint32_t type) { return (type & 0x20000000u) == 0; }

struct PngChunkPlace {
    qint64 at = 0;      // where its length field starts
    qint64 length = 0;  // bytes of data
    uint32_t type = 0;
    qint64 End() const { return at + 12 + length; }  // after its CRC
};

class PngChunks {
public:
    explicit PngChunks(const FileBytes& bytes) : bytes_(&bytes) {}

    // The next chunk; false when the file ends before the whole of it.
    bool Next(PngChunkPlace& chunk);

private:
    const FileBytes* bytes_;
    qint64 at_ = 8;  // after the signature
};

}  // namespace qsc
