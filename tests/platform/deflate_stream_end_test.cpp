// Finding where a deflate stream ends: for streams libdeflate writes of every
// kind of content (stored, fixed and dynamic blocks, one block or many), the
// final block's start and the end must be where zlib's inflate finds them;
// streams turned into pieces must join into one stream that inflates to the
// pieces' bytes in order; what is no complete stream is refused.
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/image_io/deflate_stream_end.h"

namespace qsc {
namespace {

using Bytes = std::vector<uint8_t>;

enum class Content { Noise, Zeros, Words, Smooth };

// Bytes of a kind: noise does not compress (stored blocks), zeros compress to
// nearly nothing (long matches), words repeat with variations (matches and
// literals), smooth bytes differ little from their neighbours (literals of
// a skewed code, as in a filtered photo).
Bytes Make(Content content, size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    static const char* const kWords[] = {"screen ", "capture ", "window ", "the ", "of ", "pixels ", "a ", "\n"};
    uint8_t level = 128;
    for (size_t i = 0; i < count;) {
        switch (content) {
        case Content::Noise:
            bytes[i++] = static_cast<uint8_t>(random());
            break;
        case Content::Zeros:
            bytes[i++] = 0;
            break;
        case Content::Words:
            for (const char* c = kWords[random() % 8]; *c != 0 && i < count; ++c) bytes[i++] = static_cast<uint8_t>(*c);
            break;
        case Content::Smooth:
            level = static_cast<uint8_t>(level + static_cast<int>(random() % 7) - 3);
            bytes[i++] = level;
            break;
        }
    }
    return bytes;
}

Bytes Compress(const Bytes& bytes, int level) {
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    Bytes stream(libdeflate_deflate_compress_bound(compressor.get(), bytes.size()) + kDeflateJoinSlack);
    stream.resize(libdeflate_deflate_compress(compressor.get(), bytes.data(), bytes.size(), stream.data(),
                                              stream.size() - kDeflateJoinSlack));
    return stream;
}

// zlib's inflate, stopping at each block's end: the end of the block marked
// final is the stream's, and the boundary before it the final block's start.
DeflateStreamEnd ZlibEnd(const Bytes& stream, size_t decompressed) {
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
    Bytes out(decompressed + 1);
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    DeflateStreamEnd end;
    size_t boundary = 0;
    for (;;) {
        const int result = inflate(&z, Z_BLOCK);
        EXPECT_TRUE(result == Z_OK || result == Z_STREAM_END) << result;
        const size_t bit = (stream.size() - z.avail_in) * 8 - (z.data_type & 7);
        if ((z.data_type & 128) != 0) {
            if ((z.data_type & 64) != 0) {
                end.finalBlockBit = boundary;
                end.endBit = bit;
            } else {
                boundary = bit;
            }
        }
        if (result != Z_OK) break;
    }
    inflateEnd(&z);
    return end;
}

Bytes Inflate(const Bytes& zlibStream, size_t decompressed) {
    Bytes out(decompressed + 1);
    uLongf length = out.size();
    EXPECT_EQ(uncompress(out.data(), &length, zlibStream.data(), zlibStream.size()), Z_OK);
    out.resize(length);
    return out;
}

struct StreamCase {
    Content content;
    size_t bytes;
    int level;
};

std::string Name(const testing::TestParamInfo<StreamCase>& info) {
    static const char* const kContents[] = {"noise", "zeros", "words", "smooth"};
    return std::string(kContents[static_cast<int>(info.param.content)]) + "_" + std::to_string(info.param.bytes) +
           "_level" + std::to_string(info.param.level);
}

class StreamEnd : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamEnd, IsWhereInflateFindsIt) {
    const StreamCase& c = GetParam();
    // Several streams of the kind, so that ends falling on every bit of a
    // byte are met.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const Bytes bytes = Make(c.content, c.bytes, seed);
        const Bytes stream = Compress(bytes, c.level);
        ASSERT_FALSE(stream.empty());
        const DeflateStreamEnd expected = ZlibEnd(stream, bytes.size());
        const std::optional<DeflateStreamEnd> found = FindDeflateStreamEnd(stream.data(), stream.size());
        ASSERT_TRUE(found.has_value()) << "seed " << seed;
        EXPECT_EQ(found->finalBlockBit, expected.finalBlockBit) << "seed " << seed;
        EXPECT_EQ(found->endBit, expected.endBit) << "seed " << seed;
    }
}

TEST_P(StreamEnd, PiecesJoinIntoOneStream) {
    const StreamCase& c = GetParam();
    Bytes zlibStream = {0x78, 0x01};
    Bytes all;
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        const Bytes bytes = Make(c.content, c.bytes, seed);
        Bytes piece = Compress(bytes, c.level);
        const size_t compressed = piece.size();
        piece.resize(compressed + kDeflateJoinSlack);
        const std::optional<size_t> joined = EndWithoutFinalBlock(piece.data(), compressed);
        ASSERT_TRUE(joined.has_value()) << "seed " << seed;
        EXPECT_LE(*joined, compressed + kDeflateJoinSlack);
        zlibStream.insert(zlibStream.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(*joined));
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    // The stream's end: an empty final block and the checksum.
    const uint32_t adler = static_cast<uint32_t>(adler32(1, all.data(), static_cast<uInt>(all.size())));
    zlibStream.insert(zlibStream.end(), {0x03, 0x00, static_cast<uint8_t>(adler >> 24), static_cast<uint8_t>(adler >> 16),
                                         static_cast<uint8_t>(adler >> 8), static_cast<uint8_t>(adler)});
    EXPECT_EQ(Inflate(zlibStream, all.size()), all);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StreamEnd,
    testing::Values(StreamCase{Content::Noise, 1, 1}, StreamCase{Content::Words, 40, 6},
                    StreamCase{Content::Noise, 5000, 1}, StreamCase{Content::Noise, 200000, 6},
                    StreamCase{Content::Zeros, 100, 1}, StreamCase{Content::Zeros, 1 << 20, 4},
                    StreamCase{Content::Words, 5000, 1}, StreamCase{Content::Words, 32768, 1},
                    StreamCase{Content::Words, 300000, 4}, StreamCase{Content::Words, 1 << 20, 6},
                    StreamCase{Content::Words, 100000, 12}, StreamCase{Content::Smooth, 32768, 1},
                    StreamCase{Content::Smooth, 65536, 1}, StreamCase{Content::Smooth, 1 << 20, 1},
                    StreamCase{Content::Smooth, 300000, 6}),
    Name);

TEST(StreamEndRefused, WhatIsNoCompleteStream) {
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"a final block of the reserved type", {0x07, 0x00}},
        {"a stored block whose length's complement is wrong", {0x01, 0x05, 0x00, 0x00, 0x00, 1, 2, 3, 4, 5}},
        {"a stored block longer than the bytes", {0x01, 0x0A, 0x00, 0xF5, 0xFF, 1, 2, 3}},
        {"blocks of which none is final", {0x00, 0x00, 0x00, 0xFF, 0xFF}},
        // 19 code length codes, each 1 bit long.
        {"a dynamic block with more codes of a length than fit", {0x05, 0xE0, 0x93, 0x24, 0x49, 0x92, 0x24, 0x49, 0x92, 0x00}},
    };
    for (const auto& c : cases) {
        Bytes bytes = c.bytes;
        EXPECT_FALSE(FindDeflateStreamEnd(bytes.data(), bytes.size()).has_value()) << c.what;
        const Bytes before = bytes;
        bytes.resize(bytes.size() + kDeflateJoinSlack);
        EXPECT_FALSE(EndWithoutFinalBlock(bytes.data(), before.size()).has_value()) << c.what;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), bytes.begin())) << c.what << ": left as it was";
    }
}

TEST(StreamEndRefused, AStreamOfManyBlocksCutShort) {
    const Bytes bytes = Make(Content::Smooth, 1 << 20, 3);
    const Bytes stream = Compress(bytes, 1);
    ASSERT_EQ(stream[0] & 1, 0) << "more than one block";
    for (const size_t kept : {stream.size() / 2, stream.size() - 40})
        EXPECT_FALSE(FindDeflateStreamEnd(stream.data(), kept).has_value()) << kept << " of " << stream.size();
}

}  // namespace
}  // namespace qsc
