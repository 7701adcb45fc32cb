#include "platform/image_io/deflate_stream_end.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace qsc {

namespace {
static_assert(std::endian::native == std::endian::little, "the bit reader loads the stream's bytes as one word");

constexpr int kMaxCodeBits = 15;
constexpr size_t kLiteralLengthSymbols = 288;  // 286 and 287 take part in the fixed code only
constexpr size_t kDistanceSymbols = 32;        // 30 and 31 likewise
constexpr size_t kEndOfBlock = 256;

// What a symbol of a code is to the walk.
enum class Kind : uint8_t {
    Invalid,  // no code, or a symbol a stream must not use
    Plain,    // a literal byte, a distance, or a code length
    Length,   // a match's length: a distance follows
    End,      // the block's end
    Link,     // the entry leads to a subtable of longer codes
};

struct Entry {
    uint8_t bits = 0;  // the code's bits and, for lengths and distances, the extra bits after it
    Kind kind = Kind::Invalid;
    uint16_t value = 0;  // the symbol, or a Link's subtable start
};

constexpr std::array<uint8_t, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint8_t, 30> kDistanceExtraBits = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The order in which a dynamic block lists the code lengths' own code.
constexpr std::array<uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

enum class Alphabet { LiteralLength, Distance, CodeLength };

uint32_t Reversed(uint32_t code, int bits) {
    uint32_t reversed = 0;
    for (int i = 0; i < bits; ++i) reversed |= ((code >> i) & 1u) << (bits - 1 - i);
    return reversed;
}

// The first code of each length in a canonical Huffman code; false for
// lengths that no prefix code has (more codes of a length than fit). An
// incomplete code is taken.
bool FirstCodes(const uint8_t* lengths, size_t count, std::array<uint32_t, kMaxCodeBits + 1>& first) {
    std::array<int, kMaxCodeBits + 1> perLength{};
    for (size_t s = 0; s < count; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;
    int left = 1;
    uint32_t code = 0;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
        left = (left << 1) - perLength[bits];
        if (left < 0) return false;
        code = (code + static_cast<uint32_t>(perLength[bits - 1])) << 1;
        first[bits] = code;
    }
    return true;
}

// A symbol's code as the stream holds it, its first bit lowest.
uint32_t StreamOrderCode(const uint8_t* lengths, size_t count, size_t symbol) {
    std::array<uint32_t, kMaxCodeBits + 1> first{};
    FirstCodes(lengths, count, first);
    uint32_t code = first[lengths[symbol]];
    for (size_t s = 0; s < symbol; ++s) code += lengths[s] == lengths[symbol] ? 1 : 0;
    return Reversed(code, lengths[symbol]);
}

Entry EntryFor(Alphabet alphabet, size_t symbol, int codeBits) {
    Entry entry{static_cast<uint8_t>(codeBits), Kind::Plain, static_cast<uint16_t>(symbol)};
    if (alphabet == Alphabet::LiteralLength) {
        if (symbol == kEndOfBlock) {
            entry.kind = Kind::End;
        } else if (symbol > kEndOfBlock) {
            const size_t length = symbol - kEndOfBlock - 1;
            if (length >= kLengthExtraBits.size()) return Entry{};
            entry.kind = Kind::Length;
            entry.bits = static_cast<uint8_t>(entry.bits + kLengthExtraBits[length]);
        }
    } else if (alphabet == Alphabet::Distance) {
        if (symbol >= kDistanceExtraBits.size()) return Entry{};
        entry.bits = static_cast<uint8_t>(entry.bits + kDistanceExtraBits[symbol]);
    }
    return entry;
}

// A canonical Huffman code's decoding table, looked up with the stream's
// next bits. Deflate stores a code from its first bit on, so an entry's index
// is its code reversed: a primary table for codes of up to kPrimaryBits bits,
// and for each primary index that begins longer codes a subtable indexed by
// the bits after it.
template <int kPrimaryBits>
class DecodeTable {
public:
    // False for lengths that no prefix code has; an incomplete code's
    // missing codes are Invalid.
    bool Build(const uint8_t* lengths, size_t count, Alphabet alphabet) {
        std::array<uint32_t, kMaxCodeBits + 1> next{};
        if (!FirstCodes(lengths, count, next)) return false;
        int longest = 0;
        for (size_t s = 0; s < count; ++s) longest = std::max<int>(longest, lengths[s]);

        subBits_ = longest > kPrimaryBits ? longest - kPrimaryBits : 0;
        entries_.assign(size_t{1} << kPrimaryBits, Entry{});
        for (size_t s = 0; s < count; ++s) {
            const int bits = lengths[s];
            if (bits == 0) continue;
            const uint32_t code = Reversed(next[bits]++, bits);
            const Entry entry = EntryFor(alphabet, s, bits);
            if (bits <= kPrimaryBits) {
                for (uint32_t i = code; i < (1u << kPrimaryBits); i += 1u << bits) entries_[i] = entry;
                continue;
            }
            Entry& link = entries_[code & kPrimaryMask];
            if (link.kind != Kind::Link) {
                link = Entry{0, Kind::Link, static_cast<uint16_t>(entries_.size())};
                entries_.resize(entries_.size() + (size_t{1} << subBits_));
            }
            const size_t start = entries_[code & kPrimaryMask].value;
            for (uint32_t i = code >> kPrimaryBits; i < (1u << subBits_); i += 1u << (bits - kPrimaryBits))
                entries_[start + i] = entry;
        }
        return true;
    }

    Entry Lookup(uint64_t bits) const {
        const Entry entry = entries_[bits & kPrimaryMask];
        if (entry.kind != Kind::Link) return entry;
        return entries_[entry.value + ((bits >> kPrimaryBits) & ((1u << subBits_) - 1))];
    }

private:
    static constexpr uint32_t kPrimaryMask = (1u << kPrimaryBits) - 1;

    std::vector<Entry> entries_;  // the primary table, then the subtables
    int subBits_ = 0;
};

using LiteralLengthTable = DecodeTable<11>;
using DistanceTable = DecodeTable<10>;
using CodeLengthTable = DecodeTable<7>;

// The stream's bits, first bit first, through a 64-bit buffer. Past the
// stream's end it reads zeros and counts them, so that a walk that runs off
// the end is noticed rather than read outside the bytes.
class BitReader {
public:
    BitReader(const uint8_t* bytes, size_t count) : begin_(bytes), next_(bytes), end_(bytes + count) {}

    // At least 56 bits in the buffer.
    void Refill() {
        if (end_ - next_ >= 8) {
            uint64_t word = 0;
            std::memcpy(&word, next_, 8);
            // Of the bytes loaded, those that fit whole count; the bits of
            // the next one that landed above them are that byte's own, and
            // the next load puts the same bits there again.
            buffer_ |= word << available_;
            const unsigned whole = (63 - available_) >> 3;
            next_ += whole;
            available_ += whole * 8;
            return;
        }
        while (available_ <= 56) {
            uint64_t byte = 0;
            if (next_ < end_) {
                byte = *next_++;
            } else {
                ++pastEnd_;
            }
            buffer_ |= byte << available_;
            available_ += 8;
        }
    }
    uint64_t Peek() const { return buffer_; }
    unsigned Available() const { return available_; }
    void Skip(unsigned bits) {
        buffer_ >>= bits;
        available_ -= bits;
    }
    // Ran past the stream's end: a walk whose buffer holds a whole word of
    // the zeros after the end has read beyond it.
    bool PastEnd() const { return pastEnd_ >= 8; }
    size_t Position() const { return (static_cast<size_t>(next_ - begin_) + pastEnd_) * 8 - available_; }
    // To the next byte boundary (stored blocks start on one).
    void AlignToByte() { Skip(available_ & 7u); }
    // Goes on reading from the given byte of the stream.
    bool MoveTo(size_t byte) {
        if (byte > static_cast<size_t>(end_ - begin_)) return false;
        next_ = begin_ + byte;
        buffer_ = 0;
        available_ = 0;
        pastEnd_ = 0;
        return true;
    }

private:
    const uint8_t* begin_;
    const uint8_t* next_;
    const uint8_t* end_;
    uint64_t buffer_ = 0;
    unsigned available_ = 0;
    size_t pastEnd_ = 0;
};

// The walk through a stream's blocks, with the tables of the block it reads.
class StreamWalk {
public:
    StreamWalk(const uint8_t* bytes, size_t count) : stream_(bytes), bytes_(count), bits_(bytes, count) {}

    std::optional<DeflateStreamEnd> Run() {
        for (bool first = true;; first = false) {
            bits_.Refill();
            const size_t blockBit = bits_.Position();
            const uint64_t header = bits_.Peek();
            bits_.Skip(3);
            const bool final = (header & 1) != 0;
            bool read = false;
            switch ((header >> 1) & 3) {
            case 0:
                read = SkipStored();
                break;
            case 1:
                read = SkipCoded(FixedLiteralLengths(), FixedDistances());
                break;
            case 2:
                if (!ReadCodeLengths()) return std::nullopt;
                if (first && final) {
                    if (const std::optional<size_t> end = EndByEndCode()) return DeflateStreamEnd{blockBit, *end};
                }
                read = BuildTables() && SkipCoded(literalLengths_, distances_);
                break;
            default:
                return std::nullopt;
            }
            if (!read || bits_.PastEnd()) return std::nullopt;
            if (final) return DeflateStreamEnd{blockBit, bits_.Position()};
        }
    }

private:
    bool SkipStored() {
        bits_.AlignToByte();
        bits_.Refill();
        const auto length = static_cast<uint32_t>(bits_.Peek() & 0xFFFF);
        const auto complement = static_cast<uint32_t>((bits_.Peek() >> 16) & 0xFFFF);
        if (length != (~complement & 0xFFFF)) return false;
        bits_.Skip(32);
        return bits_.MoveTo(bits_.Position() / 8 + length);
    }

    // A stream of one dynamic block ends with the block's end code, followed
    // by zero bits up to the end of its last byte. Where only one position in
    // that byte fits, that is the end, found without reading the symbols
    // before it (a compressor's block of a few ten thousand symbols). Nullopt
    // when the end code fits more than one position: the symbols then tell.
    std::optional<size_t> EndByEndCode() const {
        if (bytes_ < 8) return std::nullopt;
        uint64_t tail = 0;  // the last 64 bits: bit k is the stream's bit (total - 64 + k)
        std::memcpy(&tail, stream_ + bytes_ - 8, 8);
        const size_t total = bytes_ * 8;
        const uint64_t codeMask = (uint64_t{1} << endCodeBits_) - 1;
        std::optional<size_t> found;
        for (unsigned shift = 57; shift <= 64; ++shift) {
            const size_t end = total - 64 + shift;
            if (end < bits_.Position() + endCodeBits_) continue;
            if (shift < 64 && (tail >> shift) != 0) continue;
            if (((tail >> (shift - endCodeBits_)) & codeMask) != endCode_) continue;
            if (found) return std::nullopt;
            found = end;
        }
        return found;
    }

    // The symbols of a Huffman-coded block, up to its end code.
    bool SkipCoded(const LiteralLengthTable& literalLengths, const DistanceTable& distances) {
        // On a copy of the reader, which the compiler keeps in registers.
        BitReader bits = bits_;
        bool ended = false;
        for (;;) {
            // A length with its extra bits takes at most 20 bits, its
            // distance at most 28.
            if (bits.Available() < 48) {
                bits.Refill();
                if (bits.PastEnd()) break;
            }
            const Entry symbol = literalLengths.Lookup(bits.Peek());
            bits.Skip(symbol.bits);
            if (symbol.kind == Kind::Plain) continue;
            if (symbol.kind == Kind::Length) {
                const Entry distance = distances.Lookup(bits.Peek());
                if (distance.kind != Kind::Plain) break;
                bits.Skip(distance.bits);
                continue;
            }
            ended = symbol.kind == Kind::End;
            break;
        }
        bits_ = bits;
        return ended;
    }

    // A dynamic block's codes: the code lengths' code, then the lengths of
    // the literal/length and the distance codes, coded with it. The tables
    // for the block's symbols are built apart (BuildTables), only where the
    // end code alone does not tell where the block ends.
    bool ReadCodeLengths() {
        bits_.Refill();
        const uint64_t counts = bits_.Peek();
        const size_t literalLengthCount = (counts & 31) + 257;
        const size_t distanceCount = ((counts >> 5) & 31) + 1;
        const size_t codeLengthCount = ((counts >> 10) & 15) + 4;
        bits_.Skip(14);
        if (literalLengthCount > 286 || distanceCount > 30) return false;

        std::array<uint8_t, kCodeLengthOrder.size()> codeLengthBits{};
        for (size_t i = 0; i < codeLengthCount; ++i) {
            if (bits_.Available() < 3) bits_.Refill();
            codeLengthBits[kCodeLengthOrder[i]] = static_cast<uint8_t>(bits_.Peek() & 7);
            bits_.Skip(3);
        }
        if (!codeLengths_.Build(codeLengthBits.data(), codeLengthBits.size(), Alphabet::CodeLength)) return false;

        std::array<uint8_t, 286 + 30> lengths{};
        const size_t total = literalLengthCount + distanceCount;
        for (size_t n = 0; n < total;) {
            // A code length's code takes at most 7 bits, its repeat count 7.
            if (bits_.Available() < 14) {
                bits_.Refill();
                if (bits_.PastEnd()) return false;
            }
            const Entry entry = codeLengths_.Lookup(bits_.Peek());
            if (entry.kind != Kind::Plain) return false;
            bits_.Skip(entry.bits);
            const uint16_t symbol = entry.value;
            if (symbol < 16) {
                lengths[n++] = static_cast<uint8_t>(symbol);
                continue;
            }
            uint8_t repeated = 0;
            size_t times = 0;
            if (symbol == 16) {
                if (n == 0) return false;
                repeated = lengths[n - 1];
                times = 3 + (bits_.Peek() & 3);
                bits_.Skip(2);
            } else if (symbol == 17) {
                times = 3 + (bits_.Peek() & 7);
                bits_.Skip(3);
            } else {
                times = 11 + (bits_.Peek() & 127);
                bits_.Skip(7);
            }
            if (n + times > total) return false;
            std::memset(lengths.data() + n, repeated, times);
            n += times;
        }
        if (lengths[kEndOfBlock] == 0) return false;
        // The end code of a code no prefix code has would be meaningless.
        std::array<uint32_t, kMaxCodeBits + 1> first{};
        if (!FirstCodes(lengths.data(), literalLengthCount, first)) return false;
        endCodeBits_ = lengths[kEndOfBlock];
        endCode_ = StreamOrderCode(lengths.data(), literalLengthCount, kEndOfBlock);
        lengths_ = lengths;
        literalLengthCount_ = literalLengthCount;
        distanceCount_ = distanceCount;
        return true;
    }

    bool BuildTables() {
        return literalLengths_.Build(lengths_.data(), literalLengthCount_, Alphabet::LiteralLength) &&
               distances_.Build(lengths_.data() + literalLengthCount_, distanceCount_, Alphabet::Distance);
    }

    static const LiteralLengthTable& FixedLiteralLengths() {
        static const LiteralLengthTable table = [] {
            std::array<uint8_t, kLiteralLengthSymbols> lengths{};
            for (size_t s = 0; s < lengths.size(); ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            LiteralLengthTable built;
            built.Build(lengths.data(), lengths.size(), Alphabet::LiteralLength);
            return built;
        }();
        return table;
    }

    static const DistanceTable& FixedDistances() {
        static const DistanceTable table = [] {
            std::array<uint8_t, kDistanceSymbols> lengths{};
            lengths.fill(5);
            DistanceTable built;
            built.Build(lengths.data(), lengths.size(), Alphabet::Distance);
            return built;
        }();
        return table;
    }

    const uint8_t* stream_;
    size_t bytes_;
    BitReader bits_;
    // The dynamic block's code lengths, and its end code, its bits in the
    // order the stream holds them.
    std::array<uint8_t, 286 + 30> lengths_{};
    size_t literalLengthCount_ = 0;
    size_t distanceCount_ = 0;
    uint64_t endCode_ = 0;
    unsigned endCodeBits_ = 0;
    CodeLengthTable codeLengths_;
    LiteralLengthTable literalLengths_;
    DistanceTable distances_;
};

}  // namespace

std::optional<DeflateStreamEnd> FindDeflateStreamEnd(const uint8_t* stream, size_t bytes) {
    const std::optional<DeflateStreamEnd> end = StreamWalk(stream, bytes).Run();
    if (!end || end->endBit > bytes * 8) return std::nullopt;
    return end;
}

std::optional<size_t> EndWithoutFinalBlock(uint8_t* stream, size_t bytes) {
    const std::optional<DeflateStreamEnd> end = FindDeflateStreamEnd(stream, bytes);
    if (!end) return std::nullopt;
    stream[end->finalBlockBit / 8] &= static_cast<uint8_t>(~(1u << (end->finalBlockBit % 8)));
    // The empty stored block: three zero header bits (not final, stored),
    // zeros up to the byte boundary, a length of 0 and its complement.
    const size_t endByte = end->endBit / 8;
    const size_t afterHeader = (end->endBit + 3 + 7) / 8;
    if (end->endBit % 8 != 0) stream[endByte] &= static_cast<uint8_t>((1u << (end->endBit % 8)) - 1);
    for (size_t i = endByte + (end->endBit % 8 != 0 ? 1 : 0); i < afterHeader; ++i) stream[i] = 0;
    const uint8_t emptyStored[4] = {0x00, 0x00, 0xFF, 0xFF};
    std::memcpy(stream + afterHeader, emptyStored, sizeof emptyStored);
    return afterHeader + sizeof emptyStored;
}

}  // namespace qsc
