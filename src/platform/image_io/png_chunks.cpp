/*
 * Steps from chunk to chunk by their length fields, staying put at an incomplete one.
 */
#include "platform/image_io/png_chunks.h"

namespace qsc {

namespace {

uint32_t Be32(const FileBytes& bytes, qint64 at) { return (bytes.Be16(at) << 16) | bytes.Be16(at + 2); }

}  // namespace

bool PngChunks::Next(PngChunkPlace& chunk) {
    if (!bytes_->Has(at_, 12)) return false;
    chunk.at = at_;
    chunk.length = Be32(*bytes_, at_);
    chunk.type = Be32(*bytes_, at_ + 4);
    // Adds the CRC's 4 bytes; the sum is 64-bit, so 0xFFFFFFFF + 4 cannot wrap.
    if (!bytes_->Has(at_ + 8, chunk.length + 4)) return false;
    at_ = chunk.End();
    return true;
}

}  // namespace qsc
