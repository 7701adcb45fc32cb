#include "platform/image_io/png_chunk.h"

#include <libdeflate.h>

namespace qsc {

namespace {

void PutBigEndian32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

void AppendBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
    out.resize(out.size() + 4);
    PutBigEndian32(out.data() + out.size() - 4, value);
}

size_t StartPngChunk(std::vector<uint8_t>& out, const char (&type)[5]) {
    const size_t start = out.size();
    AppendBigEndian32(out, 0);  // the length, written when the data is known
    out.insert(out.end(), type, type + 4);
    return start;
}

void FinishPngChunk(std::vector<uint8_t>& out, size_t start) {
    const size_t dataBytes = out.size() - start - kPngChunkHeadBytes;
    out.resize(out.size() + kPngChunkTailBytes);
    SealPngChunk(out.data() + start, dataBytes);
}

void SealPngChunk(uint8_t* chunk, size_t dataBytes) {
    PutBigEndian32(chunk, static_cast<uint32_t>(dataBytes));
    // The CRC covers the type and the data, not the length.
    PutBigEndian32(chunk + kPngChunkHeadBytes + dataBytes, libdeflate_crc32(0, chunk + 4, dataBytes + 4));
}

}  // namespace qsc
