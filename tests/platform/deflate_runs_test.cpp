// Deflate blocks of literals and runs: what they code must inflate to the
// bytes, in pieces that join into one stream, for every kind of bytes (noise
// that is stored, long runs, short ones, none) and sizes around the limits
// of a run, a block and a stored block; the measured size is the written
// one; and the coding is as small as zlib's run-length strategy makes it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "platform/image_io/deflate_runs.h"

namespace qsc {
namespace {

using Bytes = std::vector<uint8_t>;

enum class Content { Noise, Zeros, ShortRuns, FewValues };

Bytes Make(Content content, size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (size_t i = 0; i < count;) {
        const auto value = static_cast<uint8_t>(random());
        switch (content) {
        case Content::Noise:
            bytes[i++] = value;
            break;
        case Content::Zeros:
            bytes[i++] = 0;
            break;
        case Content::ShortRuns:
            // Runs of 1 to 9 bytes, as a filtered photo has them.
            for (size_t n = 1 + random() % 9; n > 0 && i < count; --n) bytes[i++] = value % 16;
            break;
        case Content::FewValues:
            bytes[i++] = static_cast<uint8_t>(value % 5 == 0 ? value : 0x80 + value % 3);
            break;
        }
    }
    return bytes;
}

// The pieces in a zlib stream: its header, the pieces, an empty final block
// and the checksum.
Bytes ZlibStream(const std::vector<Bytes>& pieces, const Bytes& all) {
    Bytes stream = {0x78, 0x01};
    for (const Bytes& piece : pieces) stream.insert(stream.end(), piece.begin(), piece.end());
    const auto adler = static_cast<uint32_t>(adler32(1, all.data(), static_cast<uInt>(all.size())));
    stream.insert(stream.end(), {0x03, 0x00, static_cast<uint8_t>(adler >> 24), static_cast<uint8_t>(adler >> 16),
                                 static_cast<uint8_t>(adler >> 8), static_cast<uint8_t>(adler)});
    return stream;
}

Bytes Inflate(const Bytes& stream, size_t size) {
    Bytes out(size + 1);
    uLongf length = out.size();
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    out.resize(length);
    return out;
}

// What zlib's run-length strategy makes of the bytes at its fastest level.
size_t ZlibRunsSize(const Bytes& bytes) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE), Z_OK);
    Bytes out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 16);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_SYNC_FLUSH), Z_OK);
    const size_t size = out.size() - z.avail_out;
    deflateEnd(&z);
    return size;
}

struct RunsCase {
    Content content;
    size_t bytes;
};

std::string RunsName(const testing::TestParamInfo<RunsCase>& info) {
    static const char* const kContents[] = {"noise", "zeros", "short_runs", "few_values"};
    return std::string(kContents[static_cast<int>(info.param.content)]) + "_" + std::to_string(info.param.bytes);
}

class Runs : public testing::TestWithParam<RunsCase> {};

TEST_P(Runs, InflateToTheBytesInPiecesThatJoin) {
    const RunsCase& c = GetParam();
    DeflateRuns runs;
    std::vector<Bytes> pieces;
    Bytes all;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const Bytes bytes = Make(c.content, c.bytes, seed);
        Bytes piece(DeflateRuns::Bound(bytes.size()));
        const size_t written = runs.Compress(bytes.data(), bytes.size(), piece.data());
        ASSERT_LE(written, piece.size());
        EXPECT_EQ(runs.Measure(bytes.data(), bytes.size()), written) << "seed " << seed;
        piece.resize(written);
        pieces.push_back(piece);
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    EXPECT_EQ(Inflate(ZlibStream(pieces, all), all.size()), all);
}

TEST_P(Runs, AreAsSmallAsZlibsRunLengthCoding) {
    const RunsCase& c = GetParam();
    const Bytes bytes = Make(c.content, c.bytes, 7);
    Bytes piece(DeflateRuns::Bound(bytes.size()));
    const size_t written = DeflateRuns().Compress(bytes.data(), bytes.size(), piece.data());
    // zlib's sync flush ends the same way (an empty stored block). Its codes
    // are made otherwise (a few bytes either way), and for a handful of
    // symbols it takes deflate's fixed codes, whose block has no header of
    // codes (up to 16 bytes less).
    EXPECT_LE(written, ZlibRunsSize(bytes) + ZlibRunsSize(bytes) / 100 + 16);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, Runs,
    testing::Values(RunsCase{Content::Noise, 1}, RunsCase{Content::Zeros, 2}, RunsCase{Content::Zeros, 3},
                    RunsCase{Content::Zeros, 259}, RunsCase{Content::Zeros, 1 << 20}, RunsCase{Content::Noise, 100},
                    RunsCase{Content::Noise, 70000}, RunsCase{Content::Noise, 300000},
                    RunsCase{Content::ShortRuns, 1000}, RunsCase{Content::ShortRuns, 16385},
                    RunsCase{Content::ShortRuns, 500000}, RunsCase{Content::FewValues, 40000},
                    RunsCase{Content::FewValues, 200000}),
    RunsName);

}  // namespace
}  // namespace qsc
