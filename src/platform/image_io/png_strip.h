#pragma once
// One strip of a PNG file's rows, compressed on its own: each row filtered
// with the cheaper of two cheap filters and deflated, as a piece of the file's
// one zlib stream that can be joined to the pieces before and after it. The
// strips of a picture are compressed side by side, on every core.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qsc {

// The rows of a strip, packed as the file stores them before filtering: R, G,
// B (3 bytes a pixel) or palette indices (1 byte a pixel).
struct PngStrip {
    std::vector<uint8_t> rows;   // at least rowBytes * rowCount bytes
    std::vector<uint8_t> above;  // the row above the strip's first; empty at the picture's top
    size_t rowBytes = 0;
    size_t rowCount = 0;
    int bytesPerPixel = 3;
    bool opensStream = false;  // the picture's first strip: the zlib header goes first
};

// Compresses strips into IDAT chunks, each holding a strip's compressed rows
// and ending on a byte boundary with a non-final block, so that the next
// strip's data can follow; the stream's end (a final block and the checksum)
// is the caller's. Keeps its memory from one strip to the next, so that a
// picture's strips are not slowed by fresh memory's first touch.
class PngStripCompressor {
public:
    PngStripCompressor();
    ~PngStripCompressor();
    PngStripCompressor(const PngStripCompressor&) = delete;
    PngStripCompressor& operator=(const PngStripCompressor&) = delete;

    // False when the compressor fails (out of memory).
    bool Compress(const PngStrip& strip);
    // The chunk of the last Compress, whole.
    const uint8_t* Chunk() const { return chunk_.data(); }
    size_t ChunkBytes() const { return chunkBytes_; }
    // Adler-32 of the strip's filtered rows, and how many bytes it covers.
    uint32_t Adler() const { return adler_; }
    size_t FilteredBytes() const { return filteredBytes_; }

private:
    bool Deflate(const uint8_t* bytes, size_t count, int flush);
    void Reserve(size_t more);

    z_stream stream_{};
    bool ready_ = false;
    std::vector<uint8_t> chunk_;  // grows, never shrinks; chunkBytes_ of it are the chunk
    size_t chunkBytes_ = 0;
    std::vector<uint8_t> filtered_;  // one row as the file stores it
    std::vector<uint8_t> spare_;     // the other filter's try
    uint32_t adler_ = 1;
    size_t filteredBytes_ = 0;
};

// The zlib header that opens the stream (deflate, 32 KiB window, fastest
// level), and the final block that closes it before the checksum.
constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};
constexpr uint8_t kEmptyFinalBlock[2] = {0x03, 0x00};

}  // namespace qsc
