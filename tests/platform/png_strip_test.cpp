// How a PNG strip's content picks its compression: text, windows and flat
// colour take the thorough search for repeats on unfiltered rows; text beside
// a photo in the same rows the Up filter and the fastest search; photos and
// gradients, tried both ways, that or runs, whichever is smaller (a texture
// repeats, a photo's grain does not); palette indices always stay unfiltered.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <string>

#include "platform/image_io/png_strip.h"

namespace qsc {
namespace {

constexpr size_t kWidth = 640;
constexpr size_t kRows = 48;

// Pixel (x, y) of a screen of text: light glyphs of 8 x 16 pixels from a small
// set, on a dark background, lines apart.
uint32_t TextPixel(size_t x, size_t y) {
    static const std::vector<uint16_t> glyphs = [] {
        std::mt19937 random(5);
        std::vector<uint16_t> rows(16 * 12);
        for (uint16_t& row : rows) row = static_cast<uint16_t>(random() & 0x7E & random());
        return rows;
    }();
    const size_t cell = (x / 8) * 7 + (y / 16) * 3;
    const bool ink = (glyphs[(cell % 12) * 16 + y % 16] >> (x % 8)) & 1;
    return ink && cell % 5 != 0 ? 0xE0E0E0 : 0x202428;
}

// A photo: colours that drift from pixel to pixel, with a little noise.
uint32_t PhotoPixel(size_t x, size_t y) {
    const auto noise = static_cast<uint32_t>((x * 2654435761u) ^ (y * 40503u)) >> 7;
    return static_cast<uint32_t>((x * 3 + y * 5 + noise % 9) & 0xFF) * 0x010203;
}

PngStrip StripOf(int bytesPerPixel, const std::function<uint32_t(size_t, size_t)>& pixel) {
    PngStrip strip;
    strip.bytesPerPixel = bytesPerPixel;
    strip.rowBytes = kWidth * static_cast<size_t>(bytesPerPixel);
    strip.rowCount = kRows;
    strip.rows.resize((strip.rowBytes + 1) * kRows);
    for (size_t y = 0; y < kRows; ++y) {
        uint8_t* row = strip.rows.data() + y * (strip.rowBytes + 1) + 1;
        for (size_t x = 0; x < kWidth; ++x) {
            const uint32_t colour = pixel(x, y);
            if (bytesPerPixel == 1) {
                row[x] = static_cast<uint8_t>(colour);
                continue;
            }
            row[3 * x] = static_cast<uint8_t>(colour >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(colour >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(colour);
        }
    }
    return strip;
}

struct KindCase {
    const char* name;
    int bytesPerPixel;
    std::function<uint32_t(size_t, size_t)> pixel;
    PngStripKind kind;
};

class StripKind : public testing::TestWithParam<KindCase> {};

TEST_P(StripKind, FollowsTheContent) {
    const KindCase& c = GetParam();
    EXPECT_EQ(ChooseStripKind(StripOf(c.bytesPerPixel, c.pixel)), c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, StripKind,
    testing::Values(
        KindCase{"text", 3, TextPixel, PngStripKind::Flat},
        KindCase{"flat_colour", 3, [](size_t, size_t) { return 0x336699u; }, PngStripKind::Flat},
        KindCase{"photo", 3, PhotoPixel, PngStripKind::Photo},
        KindCase{"gradient", 3, [](size_t x, size_t) { return static_cast<uint32_t>(x) * 0x000101u; },
                 PngStripKind::Photo},
        KindCase{"text_beside_a_photo", 3,
                 [](size_t x, size_t y) { return x < kWidth / 2 ? TextPixel(x, y) : PhotoPixel(x, y); },
                 PngStripKind::Detailed},
        KindCase{"text_with_a_small_picture", 3,
                 [](size_t x, size_t y) { return x < kWidth / 16 ? PhotoPixel(x, y) : TextPixel(x, y); },
                 PngStripKind::Flat},
        KindCase{"palette_noise", 1, PhotoPixel, PngStripKind::Flat},
        KindCase{"palette_text", 1, TextPixel, PngStripKind::Flat}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// A texture that repeats every 37 pixels: Up leaves it as it is, and only a
// search for repeats finds it again.
uint32_t TexturePixel(size_t x, size_t y) {
    return static_cast<uint32_t>(((x % 37) * 2654435761u) ^ ((y % 5) * 40503u)) & 0xFFFFFF;
}

// A photo's grain: a smooth gradient under noise that nowhere repeats, as a
// camera's sensor leaves it. After Sub or Up the bytes are small and without
// a pattern, and a search for repeats finds only chance ones, which cost
// more than they save.
uint32_t GrainPixel(size_t x, size_t y) {
    uint32_t colour = 0;
    for (uint32_t channel = 0; channel < 3; ++channel) {
        uint32_t hash = static_cast<uint32_t>(x * 73856093u) ^ static_cast<uint32_t>(y * 19349663u) ^ (channel * 83492791u);
        hash = (hash ^ (hash >> 13)) * 0x5bd1e995u;
        colour |= static_cast<uint32_t>((x + y) / 4 + 40 + (hash >> 24) % 13) << (8 * channel);
    }
    return colour;
}

TEST(StripCompressor, CodesEachStripAsItsContentAsks) {
    // One compressor for strips of every kind, as a picture's strips come.
    PngStripCompressor compressor;
    const struct {
        const char* name;
        uint32_t (*pixel)(size_t, size_t);
        PngStripCoding coding;
    } cases[] = {{"text", TextPixel, PngStripCoding::Repeats},
                 {"texture", TexturePixel, PngStripCoding::FastRepeats},
                 {"text_beside_a_photo", [](size_t x, size_t y) { return x < kWidth / 2 ? TextPixel(x, y) : GrainPixel(x, y); },
                  PngStripCoding::FastRepeats},
                 {"grain", GrainPixel, PngStripCoding::Runs},
                 {"text", TextPixel, PngStripCoding::Repeats}};
    for (const auto& c : cases) {
        PngStrip strip = StripOf(3, c.pixel);
        ASSERT_TRUE(compressor.Compress(strip)) << c.name;
        EXPECT_EQ(compressor.Coding(), c.coding) << c.name;
        EXPECT_EQ(compressor.FilteredBytes(), (kWidth * 3 + 1) * kRows) << c.name;
    }
}

}  // namespace
}  // namespace qsc
