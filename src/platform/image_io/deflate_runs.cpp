#include "platform/image_io/deflate_runs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace qsc {

namespace {

static_assert(std::endian::native == std::endian::little, "the bit writer stores its buffer as one word");

// A block holds at most this many symbols, as zlib's fastest levels make
// them: short enough for its codes to follow the picture as it changes.
constexpr size_t kBlockSymbols = 16384;
constexpr size_t kEndOfBlock = 256;
constexpr size_t kLiteralLengthSymbols = 286;
constexpr int kMaxCodeBits = 15;
constexpr int kMaxCodeLengthBits = 7;
constexpr size_t kShortestRun = 3;
constexpr size_t kLongestRun = 258;
constexpr size_t kStoredMostBytes = 65535;

constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// For each run length, the index of its length code.
const std::array<uint8_t, kLongestRun + 1>& LengthCodes() {
    static const std::array<uint8_t, kLongestRun + 1> codes = [] {
        std::array<uint8_t, kLongestRun + 1> table{};
        for (size_t length = kShortestRun; length <= kLongestRun; ++length) {
            uint8_t code = 0;
            while (code + 1u < kLengthBase.size() && kLengthBase[code + 1] <= length) ++code;
            table[length] = length == kLongestRun ? static_cast<uint8_t>(kLengthBase.size() - 1) : code;
        }
        // 258 has a code of its own; 227 + 31 would say it too, at 5 bits more.
        return table;
    }();
    return codes;
}

// Bits appended first bit first, as deflate stores them.
class BitWriter {
public:
    explicit BitWriter(uint8_t* out) : begin_(out), next_(out) {}
    // At most 32 bits at a time.
    void Put(uint32_t bits, unsigned count) {
        buffer_ |= static_cast<uint64_t>(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const auto word = static_cast<uint32_t>(buffer_);
            std::memcpy(next_, &word, 4);
            next_ += 4;
            buffer_ >>= 32;
            filled_ -= 32;
        }
    }
    // Zeros up to the next byte boundary, and every bit out.
    void Align() {
        Put(0, (8 - filled_ % 8) % 8);
        while (filled_ > 0) {
            *next_++ = static_cast<uint8_t>(buffer_);
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    void Bytes(const uint8_t* bytes, size_t count) {
        std::memcpy(next_, bytes, count);
        next_ += count;
    }
    size_t BitsWritten() const { return static_cast<size_t>(next_ - begin_) * 8 + filled_; }
    size_t BytesWritten() const { return static_cast<size_t>(next_ - begin_); }

private:
    uint8_t* begin_;
    uint8_t* next_;
    uint64_t buffer_ = 0;
    unsigned filled_ = 0;
};

// Huffman code lengths of at most maxBits for the frequencies (0 for the
// symbols that do not occur): a Huffman code, its longest codes shortened as
// JPEG does (two codes of the longest length give way to one a length
// shorter, and a shorter code splits in two) until none is longer than the
// limit, the shortest codes then going to the most frequent symbols.
void CodeLengths(const uint32_t* frequencies, size_t count, int maxBits, uint8_t* lengths) {
    std::fill(lengths, lengths + count, 0);
    std::array<uint16_t, kLiteralLengthSymbols> symbols{};
    size_t used = 0;
    for (size_t s = 0; s < count; ++s) {
        if (frequencies[s] != 0) symbols[used++] = static_cast<uint16_t>(s);
    }
    if (used == 0) return;
    if (used == 1) {
        lengths[symbols[0]] = 1;
        return;
    }
    std::sort(symbols.begin(), symbols.begin() + static_cast<std::ptrdiff_t>(used),
              [&](uint16_t a, uint16_t b) { return frequencies[a] < frequencies[b]; });

    // The tree, by the two-queue method: leaves in order of frequency, the
    // joined nodes in the order they are made (which is also by weight).
    std::array<uint64_t, 2 * kLiteralLengthSymbols> weight{};
    std::array<uint16_t, 2 * kLiteralLengthSymbols> parent{};
    for (size_t i = 0; i < used; ++i) weight[i] = frequencies[symbols[i]];
    size_t leaf = 0;
    size_t joined = used;
    size_t made = used;
    const auto take = [&]() -> size_t {
        if (leaf < used && (joined == made || weight[leaf] <= weight[joined])) return leaf++;
        return joined++;
    };
    while (made < 2 * used - 1) {
        const size_t a = take();
        const size_t b = take();
        weight[made] = weight[a] + weight[b];
        parent[a] = parent[b] = static_cast<uint16_t>(made);
        ++made;
    }
    // Depths from the root down: a node's parent is made after it.
    std::array<uint8_t, 2 * kLiteralLengthSymbols> depth{};
    std::array<int, 64> perLength{};
    for (size_t node = made - 1; node-- > 0;) {
        depth[node] = static_cast<uint8_t>(std::min(depth[parent[node]] + 1, 63));
        if (node < used) ++perLength[depth[node]];
    }
    for (int bits = 63; bits > maxBits; --bits) {
        while (perLength[bits] > 0) {
            int shorter = bits - 2;
            while (perLength[shorter] == 0) --shorter;
            perLength[bits] -= 2;
            perLength[bits - 1] += 1;
            perLength[shorter + 1] += 2;
            perLength[shorter] -= 1;
        }
    }
    // The least frequent symbols (first in `symbols`) get the longest codes.
    size_t next = 0;
    for (int bits = maxBits; bits >= 1; --bits) {
        for (int n = 0; n < perLength[bits]; ++n) lengths[symbols[next++]] = static_cast<uint8_t>(bits);
    }
}

// Canonical codes for the lengths, reversed into the order deflate stores them.
void CodesOf(const uint8_t* lengths, size_t count, uint16_t* codes) {
    std::array<int, kMaxCodeBits + 1> perLength{};
    for (size_t s = 0; s < count; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;
    std::array<uint32_t, kMaxCodeBits + 1> next{};
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) next[bits] = (next[bits - 1] + perLength[bits - 1]) << 1;
    for (size_t s = 0; s < count; ++s) {
        const int bits = lengths[s];
        if (bits == 0) continue;
        const uint32_t code = next[bits]++;
        uint32_t reversed = 0;
        for (int i = 0; i < bits; ++i) reversed |= ((code >> i) & 1u) << (bits - 1 - i);
        codes[s] = static_cast<uint16_t>(reversed);
    }
}

// One symbol of the code lengths' own alphabet: a length, or a repeat (16
// the last length, 17 and 18 zeros) with its count in extra bits.
struct LengthSymbol {
    uint8_t symbol;
    uint8_t extra;
};
constexpr std::array<uint8_t, 19> kLengthSymbolExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                            0, 0, 0, 0, 0, 0, 2, 3, 7};

size_t RunLengthCoded(const uint8_t* lengths, size_t count, LengthSymbol* out) {
    size_t n = 0;
    for (size_t i = 0; i < count;) {
        const uint8_t value = lengths[i];
        size_t run = 1;
        while (i + run < count && lengths[i + run] == value) ++run;
        i += run;
        if (value == 0) {
            while (run >= 11) {
                const size_t times = std::min<size_t>(run, 138);
                out[n++] = {18, static_cast<uint8_t>(times - 11)};
                run -= times;
            }
            if (run >= 3) {
                out[n++] = {17, static_cast<uint8_t>(run - 3)};
                run = 0;
            }
        } else {
            out[n++] = {value, 0};
            --run;
            while (run >= 3) {
                const size_t times = std::min<size_t>(run, 6);
                out[n++] = {16, static_cast<uint8_t>(times - 3)};
                run -= times;
            }
        }
        while (run-- > 0) out[n++] = {value, 0};
    }
    return n;
}

// A block's codes: what they cost and how to write them.
struct BlockCodes {
    std::array<uint8_t, kLiteralLengthSymbols> lengths{};
    std::array<uint16_t, kLiteralLengthSymbols> codes{};
    size_t literalLengthCount = 257;
    std::array<LengthSymbol, kLiteralLengthSymbols + 2> header{};
    size_t headerCount = 0;
    std::array<uint8_t, 19> headerLengths{};
    std::array<uint16_t, 19> headerCodes{};
    size_t headerLengthCount = 4;
    size_t bits = 0;  // the whole block's, from its first header bit to its end code's last
};

// Two distance codes of one bit each: distance 1 is code 0. (One code would
// do; two make the code complete, which every decoder takes.)
constexpr size_t kDistanceCodes = 2;

void MakeCodes(const std::array<uint32_t, kLiteralLengthSymbols>& frequencies, size_t runExtraBits, size_t runs,
               BlockCodes& block) {
    CodeLengths(frequencies.data(), kLiteralLengthSymbols, kMaxCodeBits, block.lengths.data());
    CodesOf(block.lengths.data(), kLiteralLengthSymbols, block.codes.data());
    block.literalLengthCount = kLiteralLengthSymbols;
    while (block.literalLengthCount > 257 && block.lengths[block.literalLengthCount - 1] == 0)
        --block.literalLengthCount;

    std::array<uint8_t, kLiteralLengthSymbols + kDistanceCodes> all{};
    std::copy_n(block.lengths.begin(), block.literalLengthCount, all.begin());
    all[block.literalLengthCount] = 1;
    all[block.literalLengthCount + 1] = 1;
    block.headerCount = RunLengthCoded(all.data(), block.literalLengthCount + kDistanceCodes, block.header.data());
    std::array<uint32_t, 19> headerFrequencies{};
    for (size_t i = 0; i < block.headerCount; ++i) ++headerFrequencies[block.header[i].symbol];
    // Decoders take no incomplete code for the code lengths: where a single
    // symbol would be used, a second one gets a code too.
    if (std::count_if(headerFrequencies.begin(), headerFrequencies.end(), [](uint32_t f) { return f != 0; }) < 2)
        ++headerFrequencies[headerFrequencies[0] == 0 ? 0 : 1];
    CodeLengths(headerFrequencies.data(), headerFrequencies.size(), kMaxCodeLengthBits, block.headerLengths.data());
    CodesOf(block.headerLengths.data(), block.headerLengths.size(), block.headerCodes.data());
    block.headerLengthCount = kCodeLengthOrder.size();
    while (block.headerLengthCount > 4 && block.headerLengths[kCodeLengthOrder[block.headerLengthCount - 1]] == 0)
        --block.headerLengthCount;

    size_t bits = 3 + 5 + 5 + 4 + 3 * block.headerLengthCount;
    for (size_t i = 0; i < block.header.size() && i < block.headerCount; ++i)
        bits += block.headerLengths[block.header[i].symbol] + kLengthSymbolExtraBits[block.header[i].symbol];
    for (size_t s = 0; s < kLiteralLengthSymbols; ++s) bits += static_cast<size_t>(frequencies[s]) * block.lengths[s];
    block.bits = bits + runExtraBits + runs;  // each run's extra bits and its distance's one bit
}

void WriteHeader(const BlockCodes& block, BitWriter& bits) {
    bits.Put(0b100, 3);  // not final; dynamic codes (type 2, stored low bit first)
    bits.Put(static_cast<uint32_t>(block.literalLengthCount - 257), 5);
    bits.Put(static_cast<uint32_t>(kDistanceCodes - 1), 5);
    bits.Put(static_cast<uint32_t>(block.headerLengthCount - 4), 4);
    for (size_t i = 0; i < block.headerLengthCount; ++i) bits.Put(block.headerLengths[kCodeLengthOrder[i]], 3);
    for (size_t i = 0; i < block.headerCount; ++i) {
        const LengthSymbol& item = block.header[i];
        bits.Put(block.headerCodes[item.symbol], block.headerLengths[item.symbol]);
        bits.Put(item.extra, kLengthSymbolExtraBits[item.symbol]);
    }
}

void WriteStored(const uint8_t* bytes, size_t count, BitWriter& bits) {
    do {
        const size_t length = std::min(count, kStoredMostBytes);
        bits.Put(0, 3);  // not final; stored
        bits.Align();
        bits.Put(static_cast<uint32_t>(length) | static_cast<uint32_t>(~length & 0xFFFF) << 16, 32);
        bits.Bytes(bytes, length);
        bytes += length;
        count -= length;
    } while (count > 0);
}

size_t StoredBits(size_t startBit, size_t count) {
    size_t bit = startBit;
    do {
        const size_t length = std::min(count, kStoredMostBytes);
        bit = (bit + 3 + 7) / 8 * 8 + 32 + 8 * length;
        count -= length;
    } while (count > 0);
    return bit - startBit;
}

// How many of the first `most` bytes equal the first, 8 at a time.
size_t RunAt(const uint8_t* bytes, size_t most) {
    const uint64_t pattern = bytes[0] * 0x0101010101010101ull;
    size_t run = 1;
    for (; run + 8 <= most; run += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + run, 8);
        if (word != pattern) return run + static_cast<size_t>(std::countr_zero(word ^ pattern)) / 8;
    }
    while (run < most && bytes[run] == bytes[0]) ++run;
    return run;
}

}  // namespace

size_t DeflateRuns::Bound(size_t count) {
    // No block is larger than stored: the bytes, a head of 5 bytes (with the
    // bits left over from the block before) for each stored block, and the
    // closing empty block.
    return count + 6 * (count / kBlockSymbols + count / kStoredMostBytes + 2) + 16;
}

size_t DeflateRuns::Measure(const uint8_t* bytes, size_t count) { return Run(bytes, count, nullptr); }

size_t DeflateRuns::Compress(const uint8_t* bytes, size_t count, uint8_t* out) { return Run(bytes, count, out); }

size_t DeflateRuns::Run(const uint8_t* bytes, size_t count, uint8_t* out) {
    const std::array<uint8_t, kLongestRun + 1>& lengthCodes = LengthCodes();
    tokens_.resize(kBlockSymbols);
    BitWriter bits(out);  // unused when only measuring
    size_t measured = 0;  // bits, when only measuring
    BlockCodes block;
    for (size_t start = 0; start < count;) {
        // The block's symbols, and how often each occurs.
        std::array<uint32_t, kLiteralLengthSymbols> frequencies{};
        size_t runExtraBits = 0;
        size_t runs = 0;
        size_t symbols = 0;
        size_t at = start;
        while (at < count && symbols < kBlockSymbols) {
            size_t run = 0;
            if (at > 0 && bytes[at] == bytes[at - 1]) run = RunAt(bytes + at, std::min(kLongestRun, count - at));
            if (run >= kShortestRun) {
                const uint8_t code = lengthCodes[run];
                ++frequencies[257 + code];
                runExtraBits += kLengthExtraBits[code];
                ++runs;
                tokens_[symbols++] = static_cast<uint16_t>(256 + run);
                at += run;
            } else {
                ++frequencies[bytes[at]];
                tokens_[symbols++] = bytes[at];
                ++at;
            }
        }
        frequencies[kEndOfBlock] = 1;
        MakeCodes(frequencies, runExtraBits, runs, block);

        const size_t position = out != nullptr ? bits.BitsWritten() : measured;
        const size_t stored = StoredBits(position, at - start);
        if (out == nullptr) {
            measured += std::min(stored, block.bits);
        } else if (stored <= block.bits) {
            WriteStored(bytes + start, at - start, bits);
        } else {
            WriteHeader(block, bits);
            for (size_t i = 0; i < symbols; ++i) {
                const uint16_t token = tokens_[i];
                if (token < 256) {
                    bits.Put(block.codes[token], block.lengths[token]);
                    continue;
                }
                const size_t run = token - 256u;
                const uint8_t code = lengthCodes[run];
                const size_t symbol = 257 + code;
                // The length's code and extra bits, then distance code 0 (one zero bit).
                bits.Put(block.codes[symbol] | static_cast<uint32_t>(run - kLengthBase[code]) << block.lengths[symbol],
                         block.lengths[symbol] + kLengthExtraBits[code] + 1u);
            }
            bits.Put(block.codes[kEndOfBlock], block.lengths[kEndOfBlock]);
        }
        start = at;
    }
    // The empty stored block that ends the piece on a byte boundary.
    if (out == nullptr) return ((measured + 3 + 7) / 8 * 8 + 32) / 8;
    bits.Put(0, 3);
    bits.Align();
    bits.Put(0xFFFF0000u, 32);
    bits.Align();
    return bits.BytesWritten();
}

}  // namespace qsc
