/*
 * Walks a PNG's chunks in file order and packs the ones worth decoding into a fixed buffer that
 * each call of Next refills. NextChunk picks the current item, and CopyWhole or JoinImageData then
 * moves its bytes. The item and its remaining range outlive a call, so one that does not fit
 * carries on at the start of the next piece.
 */
#include "platform/image_io/png_feed.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace qsc {

namespace {

constexpr size_t kPieceBytes = 64 * 1024;
constexpr qint64 kChunkFrameBytes = 12;  // length, type and CRC around the data
constexpr uint32_t kTransparency = PngChunkType("tRNS");
constexpr uint32_t kImageData = PngChunkType("IDAT");
constexpr uint32_t kEnd = PngChunkType("IEND");
const uint8_t kImageDataType[4] = {'I', 'D', 'A', 'T'};

void PutBigEndian32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Passing the previous result as `crc` extends it over further bytes, so a CRC can be built up
// across pieces.
uint32_t Crc(uint32_t crc, const uint8_t* bytes, qint64 count) {
    return static_cast<uint32_t>(crc32(crc, bytes, static_cast<uInt>(count)));
}

}  // namespace

PngFeed::PngFeed(QIODevice& device) : bytes_(device), chunks_(bytes_), piece_(kPieceBytes) {}

bool PngFeed::Next() {
    size_ = 0;
    while (size_ < piece_.size()) {
        if (item_ == Item::None && !NextChunk()) break;
        const bool more = item_ == Item::Whole ? CopyWhole() : JoinImageData();
        // Tested before `more`, because the copying methods return false both for a full piece and
        // for a problem.
        if (problem_ != Problem::None) return false;
        if (!more) break;  // the piece is full
    }
    return size_ > 0;
}

bool PngFeed::NextChunk() {
    if (!started_) {  // the signature first
        started_ = true;
        item_ = Item::Whole;
        from_ = 0;
        to_ = 8;
        return true;
    }
    item_ = Item::None;
    PngChunkPlace chunk;
    while (!ended_ && chunks_.Next(chunk)) {
        // Shown: the critical chunks (one libpng does not know makes it refuse
        // the file, as it should) but empty image data, and the first
        // transparency chunk (libpng would only warn about each further one).
        if (chunk.type == kTransparency ? std::exchange(sawTransparency_, true) : !IsCriticalPngChunk(chunk.type))
            continue;
        if (chunk.type == kImageData && chunk.length == 0) continue;
        ended_ = chunk.type == kEnd;
        if (chunk.type == kImageData) {
            item_ = Item::ImageData;
            // Skips the chunk's length and type. The CRC covers the type as well as the data, so
            // `check_` starts with the type's four bytes.
            from_ = chunk.at + 8;
            to_ = from_ + chunk.length;
            check_ = Crc(0, kImageDataType, 4);
        } else {
            item_ = Item::Whole;
            from_ = chunk.at;
            to_ = chunk.End();
        }
        return true;
    }
    return false;
}

bool PngFeed::CopyWhole() {
    const qint64 count = std::min<qint64>(to_ - from_, static_cast<qint64>(piece_.size() - size_));
    if (!Read(from_, piece_.data() + size_, count)) return false;
    from_ += count;
    size_ += static_cast<size_t>(count);
    if (from_ == to_) item_ = Item::None;
    return size_ < piece_.size();
}

bool PngFeed::JoinImageData() {
    // With the signature and a 25-byte IHDR already in the piece, 65536 - 33 - 12 leaves room for
    // 65491 bytes of data.
    const qint64 room = static_cast<qint64>(piece_.size() - size_) - kChunkFrameBytes;
    // The item stays current, so the next piece begins with it.
    if (room <= 0) return false;
    uint8_t* const chunk = piece_.data() + size_;
    uint8_t* const data = chunk + 8;
    qint64 joined = 0;
    while (item_ == Item::ImageData && joined < room) {
        const qint64 count = std::min(room - joined, to_ - from_);
        if (!Read(from_, data + joined, count)) return false;
        check_ = Crc(check_, data + joined, count);
        from_ += count;
        joined += count;
        // Room ran out inside the file's chunk: `from_` and `check_` keep its position and running
        // CRC for the next piece.
        if (from_ < to_) break;
        uint8_t stored[4];
        if (!Read(to_, stored, 4)) return false;
        if (check_ != ((uint32_t{stored[0]} << 24) | (uint32_t{stored[1]} << 16) | (uint32_t{stored[2]} << 8) | stored[3])) {
            problem_ = Problem::WrongCheck;
            return false;
        }
        // Must follow the comparison, since it overwrites `to_` and `check_`.
        NextChunk();  // image data again, or what comes after it
    }
    // The head is written last, into the 8 bytes left free for it, because the joined length is
    // known only now.
    PutBigEndian32(chunk, static_cast<uint32_t>(joined));
    std::copy(kImageDataType, kImageDataType + 4, chunk + 4);
    PutBigEndian32(data + joined, Crc(Crc(0, kImageDataType, 4), data, joined));
    size_ += static_cast<size_t>(joined + kChunkFrameBytes);
    return size_ < piece_.size();
}

bool PngFeed::Read(qint64 at, uint8_t* into, qint64 count) {
    if (bytes_.Copy(at, reinterpret_cast<char*>(into), count)) return true;
    problem_ = Problem::Unreadable;
    return false;
}

}  // namespace qsc
