#include "platform/image_io/gif_frame_data.h"

#include <algorithm>
#include <array>

namespace qsc {

namespace {

constexpr int kMostCodeBits = 12;
constexpr uint32_t kTableSize = 1u << kMostCodeBits;

// The lengths of the strings of GIF's LZW code table, as a decoder builds it:
// after the first code that follows a clear code, each code adds the string
// of the code before it and one pixel more; a code not yet in the table (or
// past it) names that new string itself.
class StringLengths {
public:
    explicit StringLengths(uint32_t minimumBits) : clear_(1u << minimumBits), minimumBits_(minimumBits) {
        lengths_.fill(1);
        Clear();
    }

    bool IsClear(uint32_t code) const { return code == clear_; }
    bool IsEnd(uint32_t code) const { return code == clear_ + 1; }
    int Bits() const { return bits_; }

    void Clear() {
        next_ = clear_ + 2;
        bits_ = static_cast<int>(minimumBits_) + 1;
        previous_ = 0;
    }

    // The pixels the code draws.
    uint32_t Draw(uint32_t code) {
        if (previous_ == 0) {  // the first code after a clear code draws one pixel and adds none
            previous_ = 1;
            return 1;
        }
        const uint32_t length = code < next_ ? lengths_[code] : previous_ + 1;
        if (next_ < kTableSize) {
            lengths_[next_++] = previous_ + 1;
            if (next_ == (1u << bits_) && bits_ < kMostCodeBits) ++bits_;
        }
        previous_ = length;
        return length;
    }

private:
    std::array<uint32_t, kTableSize> lengths_;
    uint32_t clear_, minimumBits_;
    uint32_t next_ = 0;
    int bits_ = 0;
    uint32_t previous_ = 0;  // the length of the previous code's string; 0 right after a clear code
};

// Walks the sub-blocks from `at` to their terminator.
GifFrameData WholeChain(const FileBytes& bytes, qint64 at) {
    while (bytes.Has(at, 1)) {
        const uint32_t length = bytes.U8(at);
        at += 1 + length;
        if (length == 0) return {at, true};
    }
    return {};
}

}  // namespace

int64_t GifPixelsShown(QRect frame, QSize screen, bool interlaced) {
    const int64_t width = frame.width(), height = frame.height();
    // The frame's columns and rows (from its top) that lie on the screen.
    const int64_t columns = std::clamp<int64_t>(int64_t{screen.width()} - frame.left(), 0, width);
    const int64_t rows = std::clamp<int64_t>(int64_t{screen.height()} - frame.top(), 0, height);
    if (columns == 0 || rows == 0) return 0;
    if (!interlaced) return (rows - 1) * width + columns;
    // The passes draw rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3 ...
    constexpr int64_t kPasses[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    int64_t before = 0, last = 0;  // rows drawn by the passes before; the place of the last row shown
    for (const auto& [first, step] : kPasses) {
        if (rows > first) last = before + (rows - 1 - first) / step;
        if (height > first) before += (height - 1 - first) / step + 1;
    }
    return last * width + columns;
}

GifFrameData ReadGifFrameData(const FileBytes& bytes, qint64 at, int64_t pixels) {
    if (!bytes.Has(at, 1)) return {};
    const uint32_t minimumBits = bytes.U8(at++);
    // Decoders refuse other sizes; what they make of the data is theirs.
    if (minimumBits < 1 || minimumBits >= kMostCodeBits) return WholeChain(bytes, at);
    StringLengths table(minimumBits);
    int64_t drawn = 0;
    bool complete = false;
    uint32_t bits = 0;
    int count = 0;
    while (bytes.Has(at, 1)) {
        const uint32_t length = bytes.U8(at);
        if (length == 0) return {at + 1, true};
        if (!bytes.Has(at + 1, length)) return {};
        at += 1 + length;
        if (complete) return {at, false};  // one sub-block more than the frame needs
        for (qint64 byte = at - length; byte < at && !complete; ++byte) {
            bits |= bytes.U8(byte) << count;
            for (count += 8; count >= table.Bits() && !complete; ) {
                const uint32_t code = bits & ((1u << table.Bits()) - 1);
                bits >>= table.Bits();
                count -= table.Bits();
                if (table.IsClear(code))
                    table.Clear();
                else if (table.IsEnd(code))
                    complete = true;
                else
                    complete = (drawn += table.Draw(code)) >= pixels;
            }
        }
    }
    return {};
}

}  // namespace qsc
