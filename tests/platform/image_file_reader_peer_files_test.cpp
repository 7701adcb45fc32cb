// Files that other programs write and every viewer shows open here, with the
// colours viewers show: top-down bitmaps, 16-bit bitmaps with their fields
// scaled to 0-255 exactly, JPEGs with stray bytes before a marker, GIFs whose
// frame reaches past the logical screen, and PNG files.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/image_io/image_file_reader.h"
#include "support/picture_bytes.h"

namespace qsc {
namespace {

// Pictures as rows of 0xRRGGBB, top row first.
using Rows = std::vector<std::vector<uint32_t>>;

// Gives the bitmap the same form as the expected pictures. It reads four bytes per pixel, steps
// between rows by `bytesPerLine`, since a row may be longer than its pixels, and drops the top
// byte, which is no part of the colour.
Rows RowsOf(const Bitmap& bitmap) {
    Rows rows(static_cast<size_t>(bitmap.height), std::vector<uint32_t>(static_cast<size_t>(bitmap.width)));
    for (int32_t y = 0; y < bitmap.height; ++y)
        for (int32_t x = 0; x < bitmap.width; ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine + x * 4, 4);
            rows[y][x] = pixel & 0xFFFFFF;
        }
    return rows;
}

// The tests compare these texts and not the rows, so a failure prints both pictures as grids of
// hex colours, one line per row.
std::string Text(const Rows& rows) {
    std::string text;
    // Exactly a space, six digits and the closing zero. Pixels must therefore stay within
    // 0xFFFFFF, which RowsOf sees to by masking.
    char hex[8];
    for (const auto& row : rows) {
        for (uint32_t pixel : row) {
            std::snprintf(hex, sizeof hex, " %06X", pixel);
            text += hex;
        }
        text += '\n';
    }
    return text;
}

// Low byte first, as BMP and GIF store their numbers; bits above the sixteenth are dropped.
void Append16(QByteArray& data, uint32_t value) {
    data.append(static_cast<char>(value & 0xFF)).append(static_cast<char>((value >> 8) & 0xFF));
}

// The low half goes first, so 40 becomes 28 00 00 00.
void Append32(QByteArray& data, uint32_t value) {
    Append16(data, value & 0xFFFF);
    Append16(data, value >> 16);
}

// --- bitmaps ---------------------------------------------------------------

struct BmpLayout {
    // The cases fill this struct by position, so reordering the fields would change what they mean
    // without the compiler always noticing.
    int32_t width;
    int32_t height;  // negative: rows stored top row first
    uint16_t bitCount;
    // 0 stores plain pixels; 3 says that masks tell where each colour's bits lie, and then the
    // masks must be given in one of the two lists below.
    uint32_t compression;
    // The cases use 40, 108 for a version 4 header and 124 for version 5.
    uint32_t headerSize = 40;
    std::vector<uint32_t> headerMasks = {};  // red, green, blue (, alpha) inside a larger header
    std::vector<uint32_t> masksAfter = {};   // masks after a 40-byte header
    std::vector<uint32_t> palette = {};      // 0xRRGGBB
};

// A bitmap file; `rows` in file order, each padded here to 4 bytes.
QByteArray Bmp(const BmpLayout& layout, const std::vector<QByteArray>& rows) {
    QByteArray pixels;
    // The outer % 4 turns a padding of 4 into 0 for rows that already fit: 3 bytes get 1 more, 6
    // get 2, 8 get none. `row` is a copy, so the caller's rows stay unpadded.
    for (QByteArray row : rows) pixels += row.append(QByteArray((4 - row.size() % 4) % 4, '\0'));
    QByteArray info;
    // The fields up to the important-colours count make up the 40 bytes that each header version
    // starts with, so their order and widths are fixed by the format.
    Append32(info, layout.headerSize);
    Append32(info, static_cast<uint32_t>(layout.width));
    // The cast keeps the bit pattern of a negative height: -2 is stored as 0xFFFFFFFE, which a
    // reader takes back as -2, rows from the top.
    Append32(info, static_cast<uint32_t>(layout.height));
    Append16(info, 1);
    Append16(info, layout.bitCount);
    Append32(info, layout.compression);
    Append32(info, static_cast<uint32_t>(pixels.size()));
    Append32(info, 2835);
    Append32(info, 2835);
    Append32(info, static_cast<uint32_t>(layout.palette.size()));
    Append32(info, 0);
    for (uint32_t mask : layout.headerMasks) Append32(info, mask);
    // In the larger headers the colour space follows four masks, at byte 56. A layout with such a
    // header must therefore list four masks, with 0 for a missing alpha, or this value would land
    // in a mask's place. A 40-byte header fails the test and gets none.
    if (layout.headerSize > 40 + 4 * layout.headerMasks.size()) Append32(info, 0x73524742);  // sRGB
    // Fills the rest of a larger header with zeros: 64 bytes for version 5, after 40 bytes of
    // fields, 16 of masks and 4 of colour space. For a 40-byte header nothing is added.
    info.append(QByteArray(static_cast<qsizetype>(layout.headerSize) - info.size(), '\0'));
    // These lie outside the size the header states, and the masks come before the palette.
    for (uint32_t mask : layout.masksAfter) Append32(info, mask);
    for (uint32_t colour : layout.palette) Append32(info, colour);
    QByteArray file("BM");
    // The file header takes 14 bytes and the pixels start right after masks and palette: with
    // three masks at 14 + 40 + 12 = 66, with a palette of four at 14 + 40 + 16 = 70.
    const uint32_t offset = 14 + static_cast<uint32_t>(info.size());
    Append32(file, offset + static_cast<uint32_t>(pixels.size()));
    Append32(file, 0);
    Append32(file, offset);
    return file + info + pixels;
}

QByteArray Words16(std::initializer_list<uint32_t> words) {
    QByteArray row;
    for (uint32_t word : words) Append16(row, word);
    return row;
}

// --- GIF -------------------------------------------------------------------

constexpr uint32_t kGifColours[4] = {0xFF0000, 0x0000FF, 0x00A000, 0xFFFFFF};

// A GIF with a 4-colour table (background colour 3, white) and one frame of
// the given place and size whose pixels are (x + 2y) % 3.
QByteArray Gif(uint16_t screenWidth, uint16_t screenHeight, uint16_t left, uint16_t top, uint16_t width,
               uint16_t height) {
    QByteArray data("GIF89a");
    Append16(data, screenWidth);
    Append16(data, screenHeight);
    // The top bit of 0x81 announces a global colour table and its low bits give 2^(1 + 1) = 4
    // entries, matching kGifColours.
    data.append('\x81').append('\x03').append('\0');
    for (uint32_t colour : kGifColours)
        data.append(static_cast<char>(colour >> 16)).append(static_cast<char>(colour >> 8)).append(static_cast<char>(colour));
    data.append('\x2C');
    for (uint16_t value : {left, top, width, height}) Append16(data, value);
    // No local colour table and no interlacing, so the indices below are stored in the order they
    // are shown and refer to the global table.
    data.append('\0');
    std::vector<int> indices;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) indices.push_back((x + 2 * y) % 3);
    return data + test::GifLzw(indices) + QByteArray(1, '\x3B');
}

// What a viewer shows of Gif(): the frame's pixels where it lies on the
// screen, the background elsewhere.
Rows GifShown(int width, int height, int left, int top) {
    // The screen starts out as background, and the frame is then drawn from its corner to the
    // right and bottom edges. That holds just for frames that reach those edges, as the function
    // is not told the frame's size. A corner on or past the edge draws nothing, which is how the
    // case far outside gets a plain white screen.
    Rows rows(static_cast<size_t>(height), std::vector<uint32_t>(static_cast<size_t>(width), kGifColours[3]));
    // Colours count from the frame's corner, not the screen's: with the frame at (3, 2), pixel (4,
    // 3) has index (1 + 2 * 1) % 3 = 0, red.
    for (int y = top; y < height; ++y)
        for (int x = left; x < width; ++x) rows[y][x] = kGifColours[((x - left) + 2 * (y - top)) % 3];
    return rows;
}

// --- PNG -------------------------------------------------------------------

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// 3 x 2 pixels at 16 bits per channel, values off the multiples of 257 so
// that rounding to 8 bits shows; the last pixel half transparent.
QImage SixteenBitImage() {
    QImage image(3, 2, QImage::Format_RGBA64);
    image.setPixelColor(0, 0, QColor::fromRgba64(65535, 0, 128));       // 128 / 257 = 0.498: 0
    // Tells rounding from keeping the high byte: that would give 0 for 129 and 255 for 65400,
    // where dividing by 257 and rounding gives 1 and 254.
    image.setPixelColor(1, 0, QColor::fromRgba64(129, 32896, 65400));   // 0.502: 1, 128, 254.47: 254
    image.setPixelColor(2, 0, QColor::fromRgba64(257 * 10, 51600, 0));  // 10, 200.78: 201, 0
    image.setPixelColor(0, 1, QColor::fromRgba64(0, 0, 0));
    image.setPixelColor(1, 1, QColor::fromRgba64(65535, 65535, 65535));
    // Over white, green and blue come out as 255 - 96 = 159, or 0x9F, while red stays 255; hence
    // 0xFF9F9F in the expected picture.
    image.setPixelColor(2, 1, QColor::fromRgba64(65535, 0, 0, 24576));  // alpha 95.6: 96 of 255
    return image;
}

QImage IndexedImage() {
    QImage image(3, 2, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0), qRgb(0, 255, 7)});
    const uint8_t indices[2][3] = {{0, 1, 2}, {2, 2, 1}};
    // Copied row by row because QImage pads each row to a multiple of four bytes: three pixels
    // take up four, and one copy of all six would shift the second row.
    for (int y = 0; y < 2; ++y) std::memcpy(image.scanLine(y), indices[y], 3);
    return image;
}

QImage GreyAlphaImage() {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(90, 90, 90, 255));
    // Black under full transparency: a reader that dropped the alpha would show black here, where
    // white is expected.
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    return image;
}

// --- the cases -------------------------------------------------------------

struct PeerCase {
    const char* name;
    // Called by the test itself, so a file is built when its case runs.
    std::function<QByteArray()> contents;
    Rows shown;
};

class PeerFile : public testing::TestWithParam<PeerCase> {};

TEST_P(PeerFile, OpensAsViewersShowIt) {
    const DecodedImage result = ReadImageBytes(GetParam().contents());
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // RowsOf takes four bytes for each pixel, so the comparison after this means something only at
    // 32 bits.
    EXPECT_EQ(result.bitmap.bitsPerPixel, 32);
    EXPECT_EQ(Text(RowsOf(result.bitmap)), Text(GetParam().shown));
}

// Five bits for each colour, with the top bit unused or, in the version 4 case, holding alpha.
// 0x4210 has 16 in each field: 16 * 255 / 31 = 131.6, shown as 132 or 0x84.
constexpr uint32_t k555[] = {0x7C00, 0x03E0, 0x001F};
// Green has six bits here, so equal greys need different field values. 0x8410 holds 16, 32, 16:
// red and blue give 132, but 32 * 255 / 63 = 129.5 rounds to 130, hence 0x848284.
constexpr uint32_t k565[] = {0xF800, 0x07E0, 0x001F};

// With a negative height the rows are given in the order they are shown. One-bit pixels start at
// the highest bit, so 0xA0 reads 1, 0, 1: white, black, white. 24-bit pixels are stored blue
// first, so 03 02 01 shows as 0x010203.
INSTANTIATE_TEST_SUITE_P(
    TopDownBitmaps, PeerFile,
    testing::Values(
        PeerCase{"palette_8bit",
                 [] {
                     return Bmp({3, -2, 8, 0, 40, {}, {}, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}},
                                {QByteArray("\x00\x01\x02", 3), QByteArray("\x03\x03\x00", 3)});
                 },
                 {{0xFF0000, 0x00FF00, 0x0000FF}, {0x123456, 0x123456, 0xFF0000}}},
        PeerCase{"palette_1bit",
                 [] { return Bmp({3, -2, 1, 0, 40, {}, {}, {0x000000, 0xFFFFFF}}, {QByteArray("\xA0", 1), QByteArray("\x40", 1)}); },
                 {{0xFFFFFF, 0x000000, 0xFFFFFF}, {0x000000, 0xFFFFFF, 0x000000}}},
        PeerCase{"rgb_24bit",
                 [] { return Bmp({2, -2, 24, 0}, {QByteArray("\x03\x02\x01\x06\x05\x04", 6), QByteArray("\x09\x08\x07\x0C\x0B\x0A", 6)}); },
                 {{0x010203, 0x040506}, {0x070809, 0x0A0B0C}}}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.name); });

// Every 5-bit field f shows as f * 255 / 31 and every 6-bit field as
// f * 255 / 63, rounded: full fields are 255, not 248 or 252.
INSTANTIATE_TEST_SUITE_P(
    SixteenBitBitmaps, PeerFile,
    testing::Values(
        PeerCase{"rgb555_without_masks",
                 [] { return Bmp({4, 1, 16, 0}, {Words16({0x7FFF, 0x7C00, 0x0421, 0x4210})}); },
                 {{0xFFFFFF, 0xFF0000, 0x080808, 0x848484}}},
        PeerCase{"rgb555_with_masks",
                 [] { return Bmp({4, 1, 16, 3, 40, {}, {k555[0], k555[1], k555[2]}}, {Words16({0x7FFF, 0x03E0, 0x001F, 0x3DEF})}); },
                 {{0xFFFFFF, 0x00FF00, 0x0000FF, 0x7B7B7B}}},
        PeerCase{"rgb565_with_masks",
                 [] { return Bmp({4, 1, 16, 3, 40, {}, {k565[0], k565[1], k565[2]}}, {Words16({0xFFFF, 0x07E0, 0x0841, 0x8410})}); },
                 {{0xFFFFFF, 0x00FF00, 0x080808, 0x848284}}},
        PeerCase{"rgb565_masks_in_version_5_header",
                 [] { return Bmp({2, 2, 16, 3, 124, {k565[0], k565[1], k565[2], 0}}, {Words16({0x001F, 0x0000}), Words16({0xFFFF, 0xF800})}); },
                 {{0xFFFFFF, 0xFF0000}, {0x0000FF, 0x000000}}},
        PeerCase{"rgb565_top_down",
                 [] { return Bmp({2, -2, 16, 3, 40, {}, {k565[0], k565[1], k565[2]}}, {Words16({0xFFFF, 0xF800}), Words16({0x001F, 0x0000})}); },
                 {{0xFFFFFF, 0xFF0000}, {0x0000FF, 0x000000}}},
        // A 1-bit alpha field: 1 is opaque; 0 is transparent, shown over white.
        PeerCase{"argb1555_version_4_header",
                 [] { return Bmp({2, 1, 16, 3, 108, {k555[0], k555[1], k555[2], 0x8000}}, {Words16({0xFC00, 0x7C00})}); },
                 {{0xFF0000, 0xFFFFFF}}},
        // Masks of 4 bits: f * 255 / 15, e.g. 7 -> 119.
        PeerCase{"rgb444_with_masks",
                 [] { return Bmp({2, 1, 16, 3, 40, {}, {0x0F00, 0x00F0, 0x000F}}, {Words16({0x0FFF, 0x0701})}); },
                 {{0xFFFFFF, 0x770011}}}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.name); });

// The frame is shown where it lies on the logical screen and cut at its
// edges; a screen side of 0 takes the frame's extent.
INSTANTIATE_TEST_SUITE_P(
    GifFrames, PeerFile,
    testing::Values(PeerCase{"past_right_and_bottom", [] { return Gif(5, 4, 3, 2, 4, 3); }, GifShown(5, 4, 3, 2)},
                    PeerCase{"larger_than_screen", [] { return Gif(3, 2, 0, 0, 6, 5); }, GifShown(3, 2, 0, 0)},
                    PeerCase{"far_outside", [] { return Gif(3, 2, 60000, 60000, 2, 2); }, GifShown(3, 2, 3, 2)},
                    PeerCase{"screen_without_size", [] { return Gif(0, 0, 0, 0, 3, 2); }, GifShown(3, 2, 0, 0)}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.name); });

// In the first case the four bytes of each pixel lie in memory as blue, green, red and filler,
// which makes 01 02 03 FF the colour 0x030201. QImage does not copy that literal; it can rely on
// it because string literals last as long as the program.
INSTANTIATE_TEST_SUITE_P(
    PngFiles, PeerFile,
    testing::Values(
        PeerCase{"rgb_8bit",
                 [] { return Png(QImage(reinterpret_cast<const uchar*>("\x01\x02\x03\xFF\x04\x05\x06\xFF"), 2, 1, QImage::Format_RGB32)); },
                 {{0x030201, 0x060504}}},
        PeerCase{"palette", [] { return Png(IndexedImage()); }, {{0x0A141E, 0xC86400, 0x00FF07}, {0x00FF07, 0x00FF07, 0xC86400}}},
        PeerCase{"transparent_over_white", [] { return Png(GreyAlphaImage()); }, {{0x5A5A5A, 0xFFFFFF}}},
        PeerCase{"sixteen_bits_per_channel", [] { return Png(SixteenBitImage()); },
                 {{0xFF0000, 0x0180FE, 0x0AC900}, {0x000000, 0xFFFFFF, 0xFF9F9F}}},
        PeerCase{"grey_16bit", [] {
                     QImage image(3, 1, QImage::Format_Grayscale16);
                     // The last two values lie on either side of 100.5 * 257 = 25828.5, so a
                     // reader that cut off the fraction after dividing would show both as 100.
                     const uint16_t values[] = {65535, 25800, 25860};  // 255, 100.39, 100.62
                     std::memcpy(image.scanLine(0), values, sizeof values);
                     return Png(image);
                 },
                 {{0xFFFFFF, 0x646464, 0x656565}}}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.name); });

// --- JPEG with stray bytes -------------------------------------------------

QByteArray Jpeg() {
    // Red reaches 230 and green 225, so no channel wraps and the picture is a smooth gradient.
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) image.setPixel(x, y, qRgb(x * 10, y * 15, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saved this way the file is baseline, not progressive; the case that looks for the frame
    // marker FF C0 depends on that.
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

struct StrayCase {
    const char* name;
    const char* marker;  // the stray bytes go right before the first of these
};

class StrayBytes : public testing::TestWithParam<StrayCase> {};

TEST_P(StrayBytes, BeforeAMarkerLeaveThePictureAsItIs) {
    const QByteArray whole = Jpeg();
    QByteArray stray = whole;
    // The search skips the start-of-image marker. The check below stops the test if the marker is
    // absent, as indexOf then gives -1 and there would be no place to insert at.
    const qsizetype at = stray.indexOf(QByteArray(GetParam().marker, 2), 2);
    ASSERT_GT(at, 0);
    // The length is needed because the first byte is zero. None of the three is 0xFF, so they
    // cannot be taken for the start of a marker.
    stray.insert(at, QByteArray("\x00\x13\x37", 3));
    // The same reader opens the untouched file, so the test shows that stray bytes change nothing;
    // it does not show that the colours themselves are right.
    const DecodedImage expected = ReadImageBytes(whole);
    ASSERT_TRUE(expected.error.isEmpty()) << expected.error.toStdString();
    const DecodedImage result = ReadImageBytes(stray);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(Text(RowsOf(result.bitmap)), Text(RowsOf(expected.bitmap)));
}

// The first four cases put the bytes among the header segments, the last one right behind the
// scan's compressed data. Inside that data a zero byte follows each 0xFF that belongs to a code,
// so the search for FF D9 does not stop there.
INSTANTIATE_TEST_SUITE_P(Markers, StrayBytes,
                         testing::Values(StrayCase{"before_quantisation_tables", "\xFF\xDB"},
                                         StrayCase{"before_the_frame", "\xFF\xC0"},
                                         StrayCase{"before_huffman_tables", "\xFF\xC4"},
                                         StrayCase{"before_the_scan", "\xFF\xDA"},
                                         StrayCase{"before_the_end", "\xFF\xD9"}),
                         [](const testing::TestParamInfo<StrayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qsc
