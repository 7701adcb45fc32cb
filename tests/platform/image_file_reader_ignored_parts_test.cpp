// What the program does not show changes no pixel it shows: PNG text,
// profiles and other chunks of metadata, JPEG comments, camera data and
// colour profiles, data after a picture's last pixel, and a GIF's frames
// after the first, whatever they hold. Each file opens with the pixels of
// the same file without those parts, as Qt's decoders give them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <array>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/image_io/image_file_reader.h"
#include "support/picture_bytes.h"

namespace qsc {
namespace {

using test::AppendLittleEndian16;
using test::BigEndian32;
using test::Deflated;
using test::GifLzw;
using test::PngChunk;

// Each channel follows its own rule, so a shifted, swapped or repeated row or column shows up as a
// wrong colour. qRgb keeps the low eight bits of each value: at width 40 the red of column 39 is
// 273 and wraps to 17, while at 37 x 23 red and green stay below 256.
QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    return image;
}

// The buffer writes straight into `bytes`, so the array holds the encoded file once the writer is
// done. `progressive` matters to the JPEG writer; the PNG callers leave it off.
QByteArray Saved(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// --- PNG -------------------------------------------------------------------

const QImage kPngPicture = Pattern(37, 23);

// Qt's own encoding of the picture. The hand-built PNG files below need not match it byte for
// byte, since the test compares decoded pixels.
QByteArray PlainPng() { return Saved(kPngPicture, "PNG"); }

// The 13-byte body is width, height, then bit depth 8, colour type 2 (RGB), compression 0 and
// filter method 0, and last the interlace flag. It has to agree with Rows, which writes three
// bytes per pixel.
QByteArray PngHeader(bool interlaced) {
    return PngChunk("IHDR", BigEndian32(kPngPicture.width()) + BigEndian32(kPngPicture.height()) +
                                QByteArray("\x08\x02\x00\x00", 4) + QByteArray(1, interlaced ? '\x01' : '\x00'));
}

// The picture's rows of `x0, x0 + dx ...` by `y0, y0 + dy ...`, each RGB row
// with its filter byte (none); empty when no pixel lies there.
QByteArray Rows(int x0, int y0, int dx, int dy) {
    QByteArray rows;
    // A pass without columns must add nothing at all; without this return the loop below would
    // still write a filter byte for each of its rows. A `y0` past the last row needs no such
    // check, as the loop then never runs.
    if (x0 >= kPngPicture.width()) return rows;
    for (int y = y0; y < kPngPicture.height(); y += dy) {
        // One filter byte opens each row, so the whole 37 x 23 picture takes 23 * (1 + 37 * 3) =
        // 2576 bytes.
        rows.append('\0');
        for (int x = x0; x < kPngPicture.width(); x += dx) {
            const QRgb pixel = kPngPicture.pixel(x, y);
            rows.append(static_cast<char>(qRed(pixel))).append(static_cast<char>(qGreen(pixel))).append(static_cast<char>(qBlue(pixel)));
        }
    }
    return rows;
}

const QByteArray kSignature("\x89PNG\r\n\x1A\n", 8);

// The arguments are finished chunks, or nothing. The header has to come first and IEND last, so
// extra chunks can go only on either side of the image data.
QByteArray PngOf(const QByteArray& header, const QByteArray& beforePixels, const QByteArray& pixels,
                 const QByteArray& afterPixels) {
    return kSignature + header + beforePixels + pixels + afterPixels + PngChunk("IEND", {});
}

QByteArray PngImageData(const QByteArray& stream) { return PngChunk("IDAT", stream); }

// The same pixels in the seven passes of an interlaced file.
QByteArray InterlacedPng() {
    // Each entry is x0, y0, dx, dy, in the order Rows takes them. The second pass, {4, 0, 8, 8},
    // picks columns 4, 12, 20, 28 and 36 of rows 0, 8 and 16: three rows of 1 + 5 * 3 bytes, 48 in
    // all.
    constexpr std::array<std::array<int, 4>, 7> kPasses = {
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    // The passes are joined before they are compressed, because a PNG's image data is one zlib
    // stream however many passes it holds.
    QByteArray passes;
    for (const auto& pass : kPasses) passes += Rows(pass[0], pass[1], pass[2], pass[3]);
    return PngOf(PngHeader(true), {}, PngImageData(Deflated(passes)), {});
}

// The explicit lengths keep the zero bytes inside the literals, which separate keyword,
// compression method, language and text. The two compressed texts unpack to 100000 and 5000 bytes,
// far more than they take up in the file.
QByteArray Texts() {
    return PngChunk("tEXt", QByteArray("Title\0a picture", 15)) +
           PngChunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated(QByteArray(100000, 'c'))) +
           PngChunk("iTXt", QByteArray("Author\0\x01\0en\0\0", 13) + Deflated(QByteArray(5000, 'i')));
}

QByteArray PlainPixels() { return PngImageData(Deflated(Rows(0, 0, 1, 1))); }

// The image data cut into pieces of seven bytes, an empty chunk after each.
QByteArray PixelsInManyChunks() {
    // Compressed once and then cut: decoders join the image data chunks into one stream, so pieces
    // compressed one by one would not form a valid picture. The last piece may be shorter than
    // seven bytes, as `mid` stops at the end.
    const QByteArray stream = Deflated(Rows(0, 0, 1, 1));
    QByteArray chunks;
    for (qsizetype at = 0; at < stream.size(); at += 7) chunks += PngImageData(stream.mid(at, 7)) + PngImageData({});
    return chunks;
}

// --- JPEG ------------------------------------------------------------------

const QImage kJpegPicture = Pattern(40, 30);

// JPEG loses detail, so the expected pixels come from decoding this file and not from kJpegPicture
// itself.
QByteArray PlainJpeg() { return Saved(kJpegPicture, "JPEG"); }
QByteArray PlainProgressiveJpeg() { return Saved(kJpegPicture, "JPEG", true); }

// The length field counts itself but not the marker, high byte first: the nine bytes of "a
// comment" give 11, stored as 00 0B. Two bytes hold it, so a body can have at most 65533 bytes.
QByteArray Segment(uint8_t marker, const QByteArray& body) {
    const qsizetype length = body.size() + 2;
    return QByteArray("\xFF", 1) + static_cast<char>(marker) + static_cast<char>(length >> 8) +
           static_cast<char>(length & 0xFF) + body;
}

QByteArray Comment(const char* text) { return Segment(0xFE, QByteArray(text)); }

// The file with `bytes` inserted before the first of `marker` after its start.
QByteArray InsertedBefore(QByteArray file, const char* marker, const QByteArray& bytes) {
    // The search starts at 2 to pass the start-of-image marker. `file` must contain the marker. It
    // is taken by value, so the caller's bytes stay as they were.
    return file.insert(file.indexOf(QByteArray(marker, 2), 2), bytes);
}

QByteArray InsertedBeforeTheEnd(QByteArray file, const QByteArray& bytes) {
    // Searching from the back finds the end marker itself, so the bytes land right after the last
    // scan's compressed data.
    return file.insert(file.lastIndexOf("\xFF\xD9"), bytes);
}

// A comment before every scan but the first.
QByteArray CommentsBetweenScans(QByteArray file) {
    // The search begins behind the first scan's marker and ends when indexOf gives -1. The
    // inserted comment is 21 bytes long (marker 2, length 2, text 17), which moves the scan marker
    // just found to `at` + 21. The step must go past that point, or the same marker would be found
    // again without end; 40 does.
    for (qsizetype at = file.indexOf("\xFF\xDA") + 2; (at = file.indexOf("\xFF\xDA", at)) > 0; at += 40)
        file.insert(at, Comment("between the scans"));
    return file;
}

// --- GIF -------------------------------------------------------------------

// A screen (5 x 4 unless said) with a 4-colour table.
QByteArray GifScreen(int width = 5, int height = 4) {
    QByteArray data("GIF89a");
    AppendLittleEndian16(data, width);
    AppendLittleEndian16(data, height);
    // 0x81 announces a global colour table of 2^(1 + 1) = 4 entries, 3 is the background index and
    // 0 leaves the aspect ratio unsaid. The colours are red, blue, green and white.
    data.append("\x81\x03\x00", 3).append("\xFF\x00\x00\x00\x00\xFF\x00\xA0\x00\xFF\xFF\xFF", 12);
    return data;
}

// Indices run row by row and take the values 0 to 2, so index 3, the background, never occurs
// inside a frame. Row 1 of a 5-wide frame reads 2, 0, 1, 2, 0.
std::vector<int> FramePixels(int width, int height) {
    std::vector<int> indices;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) indices.push_back((x + 2 * y) % 3);
    return indices;
}

// `indices` are in the order the file stores them. With `interlaced` set, a decoder spreads those
// rows over four passes, so the stored order is not the shown one. There may be more indices than
// width * height.
QByteArray GifFrame(int left, int top, int width, int height, const std::vector<int>& indices, bool interlaced = false) {
    QByteArray frame(1, '\x2C');
    for (int value : {left, top, width, height}) AppendLittleEndian16(frame, value);
    return frame.append(interlaced ? '\x40' : '\0') + GifLzw(indices);
}

QByteArray GifFrame(int left, int top, int width, int height) {
    return GifFrame(left, top, width, height, FramePixels(width, height));
}

QByteArray PlainGif() { return GifScreen() + GifFrame(0, 0, 5, 4) + QByteArray(1, '\x3B'); }

// A 40 x 300 frame on a 40 x 100 screen: what it draws after its hundredth
// row is never shown, and its data goes on for dozens of sub-blocks after.
QByteArray TallFrame(bool interlaced) {
    // Interlaced, the 14th stored row is already row 104, below the screen, yet the next pass
    // starts again at row 4. A reader that stopped at the first row past the bottom would lose
    // most of the picture.
    return GifScreen(40, 100) + GifFrame(0, 0, 40, 300, FramePixels(40, 300), interlaced) + QByteArray(1, '\x3B');
}

// The plain GIF with `more` after its first frame, in place of the trailer.
QByteArray GifThen(const QByteArray& more) { return GifScreen() + GifFrame(0, 0, 5, 4) + more; }

// --- the cases -------------------------------------------------------------

struct IgnoredCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its suite.
    const char* name;
    // Functions and not bytes, so a file is built when its test runs. Where both give the same
    // file, the case compares the reader with Qt's decoder on that file.
    std::function<QByteArray()> plain;
    std::function<QByteArray()> withMore;
};

// GoogleTest finds this by the argument's type; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const IgnoredCase& c, std::ostream* out) { *out << c.name; }

class IgnoredParts : public testing::TestWithParam<IgnoredCase> {};

// Expects 32-bit pixels with row 0 at the top. The top byte is dropped so that just the colour is
// compared, and memcpy reads the pixel whatever its alignment.
uint32_t PixelAt(const Bitmap& bitmap, int x, int y) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine + x * 4, 4);
    return pixel & 0xFFFFFF;
}

TEST_P(IgnoredParts, LeaveThePixelsAsTheyAre) {
    const QImage expected = QImage::fromData(GetParam().plain()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    const DecodedImage result = ReadImageBytes(GetParam().withMore());
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // The sizes must match before the loops run, since these take their bounds from `expected`
    // while reading from the result's bits.
    ASSERT_EQ(QSize(result.bitmap.width, result.bitmap.height), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(PixelAt(result.bitmap, x, y), expected.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

// The first case reads the plain file on both sides: if it fails too, the fault lies in plain
// decoding and not in the ignored parts.
INSTANTIATE_TEST_SUITE_P(
    Png, IgnoredParts,
    testing::Values(
        IgnoredCase{"nothing_more", PlainPng, PlainPng},
        IgnoredCase{"texts_before_and_after_the_pixels", PlainPng,
                    [] { return PngOf(PngHeader(false), Texts(), PlainPixels(), Texts()); }},
        IgnoredCase{"profile_exif_and_chunks_of_other_programs", PlainPng,
                    [] {
                        // The bodies are filler that no profile or camera data parser could use. A
                        // lower-case first letter in a chunk's type marks it as one a decoder may
                        // skip, which holds for each of these four.
                        return PngOf(PngHeader(false),
                                     PngChunk("iCCP", QByteArray("icc\0\0", 5) + Deflated(QByteArray(3000, 'p'))) +
                                         PngChunk("eXIf", QByteArray(500, 'e')) + PngChunk("prVt", QByteArray(70000, 'v')),
                                     PlainPixels(), PngChunk("zzZz", {}));
                    }},
        IgnoredCase{"zeros_after_the_last_row", PlainPng,
                    [] {
                        // The stream unpacks to 2576 bytes of picture and 65536 zeros, enough to
                        // pass for 585 more rows if the reader did not stop at the height in the
                        // header.
                        return PngOf(PngHeader(false), {}, PngImageData(Deflated(Rows(0, 0, 1, 1) + QByteArray(1 << 16, '\0'))),
                                     {});
                    }},
        IgnoredCase{"image_data_in_many_chunks", PlainPng, [] { return PngOf(PngHeader(false), {}, PixelsInManyChunks(), {}); }},
        IgnoredCase{"interlaced", PlainPng, InterlacedPng}),
    [](const testing::TestParamInfo<IgnoredCase>& info) { return std::string(info.param.name); });

// The insertions leave the tables and the compressed data untouched, so the pixels must match
// exactly even though JPEG is lossy.
INSTANTIATE_TEST_SUITE_P(
    Jpeg, IgnoredParts,
    testing::Values(
        IgnoredCase{"comment_camera_data_and_profile", PlainJpeg,
                    [] {
                        // Both segments open with the genuine identifier, the profile also with
                        // its "part 1 of 1" numbers, and go on with filler, so a reader that
                        // recognises them still finds nothing usable inside.
                        return InsertedBefore(PlainJpeg(), "\xFF\xDB",
                                              Comment("a comment") + Segment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(3000, 'x')) +
                                                  Segment(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(3000, 'p')));
                    }},
        IgnoredCase{"a_second_jfif_segment", PlainJpeg,
                    [] { return InsertedBefore(PlainJpeg(), "\xFF\xDB", Segment(0xE0, QByteArray("JFIF\0\x01\x02\x00\x00\x01\x00\x01\x00\x00", 14))); }},
        IgnoredCase{"stray_bytes_around_a_comment", PlainJpeg,
                    [] {
                        // None of the stray bytes is 0xFF, so a decoder looking for the next
                        // marker passes over them to the comment, and then to the table.
                        return InsertedBefore(PlainJpeg(), "\xFF\xDB",
                                              QByteArray("\x13\x37", 2) + Comment("between stray bytes") + QByteArray("\x00\x42", 2));
                    }},
        IgnoredCase{"comment_after_zeros_after_the_scan", PlainJpeg,
                    [] { return InsertedBeforeTheEnd(PlainJpeg(), QByteArray(100, '\0') + Comment("at the end")); }},
        IgnoredCase{"comments_between_progressive_scans", PlainProgressiveJpeg,
                    [] { return CommentsBetweenScans(PlainProgressiveJpeg()); }}),
    [](const testing::TestParamInfo<IgnoredCase>& info) { return std::string(info.param.name); });

// The second frame at (3, 2) is 4 x 3 and so reaches to 7 x 5 on a 5 x 4 screen. Cut to 14 bytes,
// it keeps its 10-byte descriptor and four bytes of pixel data.
INSTANTIATE_TEST_SUITE_P(
    Gif, IgnoredParts,
    testing::Values(
        IgnoredCase{"second_frame_past_the_screen", PlainGif,
                    [] { return GifThen(GifFrame(3, 2, 4, 3) + QByteArray(1, '\x3B')); }},
        IgnoredCase{"second_frame_far_outside", PlainGif,
                    [] { return GifThen(GifFrame(60000, 60000, 2, 2) + QByteArray(1, '\x3B')); }},
        IgnoredCase{"second_frame_cut_short", PlainGif, [] { return GifThen(GifFrame(3, 2, 4, 3).left(14)); }},
        IgnoredCase{"not_a_block_after_the_first_frame", PlainGif, [] { return GifThen("\x99 not a GIF block"); }},
        IgnoredCase{"codes_after_the_last_pixel", PlainGif,
                    [] {
                        std::vector<int> indices = FramePixels(5, 4);
                        // The first 20 indices fill the 5 x 4 frame; the 3000 added ones are valid
                        // codes with no pixel left to go to.
                        indices.resize(indices.size() + 3000, 2);
                        return GifScreen() + GifFrame(0, 0, 5, 4, indices) + QByteArray(1, '\x3B');
                    }},
        IgnoredCase{"frame_past_the_bottom", [] { return TallFrame(false); }, [] { return TallFrame(false); }},
        IgnoredCase{"interlaced_frame_past_the_bottom", [] { return TallFrame(true); }, [] { return TallFrame(true); }},
        IgnoredCase{"extensions_before_the_frame", PlainGif,
                    [] {
                        // A comment of one 5-byte sub-block, then an application extension with an
                        // 11-byte name and a 3-byte sub-block; a zero byte closes each. The
                        // lengths 9 and 19 keep those zeros, at which a plain C string would end.
                        return GifScreen() + QByteArray("\x21\xFE\x05hello\x00", 9) +
                               QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19) + GifFrame(0, 0, 5, 4) +
                               QByteArray(1, '\x3B');
                    }}),
    [](const testing::TestParamInfo<IgnoredCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qsc
