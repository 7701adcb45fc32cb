// How much of a GIF frame its decoder is shown: the frame's pixels up to the
// last one that lands on the screen, in the order its data draws them, and
// its data up to one sub-block past where that pixel is drawn.
#include <gtest/gtest.h>

#include <QBuffer>

#include <ostream>
#include <string>
#include <vector>

#include "platform/image_io/file_bytes.h"
#include "platform/image_io/gif_frame_data.h"
#include "support/picture_bytes.h"

namespace qsc {
namespace {

struct ShownCase {
    const char* name;
    QRect frame;
    QSize screen;
    bool interlaced;
    int64_t shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class PixelsShown : public testing::TestWithParam<ShownCase> {};

TEST_P(PixelsShown, EndWithTheLastPixelOnTheScreen) {
    EXPECT_EQ(GifPixelsShown(GetParam().frame, GetParam().screen, GetParam().interlaced), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PixelsShown,
    testing::Values(
        ShownCase{"within_the_screen", QRect(0, 0, 5, 4), QSize(5, 4), false, 20},
        // Rows 0 and 1 of 3, columns 0 and 1 of 4: the second pixel of the second row.
        ShownCase{"past_right_and_bottom", QRect(3, 2, 4, 3), QSize(5, 4), false, 4 + 2},
        ShownCase{"larger_than_the_screen", QRect(0, 0, 6, 5), QSize(3, 2), false, 6 + 3},
        ShownCase{"far_outside", QRect(60000, 60000, 2, 2), QSize(3, 2), false, 0},
        ShownCase{"below_the_screen", QRect(0, 9, 2, 2), QSize(3, 2), false, 0},
        ShownCase{"wide_on_a_narrow_screen", QRect(0, 0, 65535, 3), QSize(1, 3), false, 2 * 65535 + 1},
        // Interlaced, 8 rows: 0 | 4 | 2 6 | 1 3 5 7, drawn in that order.
        ShownCase{"interlaced_within_the_screen", QRect(0, 0, 2, 8), QSize(2, 8), true, 16},
        ShownCase{"interlaced_five_rows_shown", QRect(0, 0, 2, 8), QSize(2, 5), true, 5 * 2 + 2},  // row 3, sixth
        ShownCase{"interlaced_one_row_shown", QRect(0, 0, 2, 8), QSize(1, 1), true, 1},
        ShownCase{"interlaced_three_rows_shown", QRect(0, 0, 2, 8), QSize(2, 3), true, 4 * 2 + 2}),  // row 1, fifth
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// The frame's data: the LZW minimum code size and the sub-blocks.
struct DataCase {
    const char* name;
    QByteArray data;
    int64_t pixels;
    int64_t end;  // relative to the data's start; -1 when it is cut short
    bool terminated;
};

void PrintTo(const DataCase& c, std::ostream* out) { *out << c.name; }

class FrameData : public testing::TestWithParam<DataCase> {};

TEST_P(FrameData, EndsOneSubBlockAfterTheLastPixelShown) {
    QByteArray data = GetParam().data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const FileBytes bytes(buffer);
    const GifFrameData found = ReadGifFrameData(bytes, 0, GetParam().pixels);
    EXPECT_EQ(found.end, GetParam().end);
    if (found.end >= 0) EXPECT_EQ(found.terminated, GetParam().terminated);
}

// 20 pixels of the test's LZW writer (clear, two codes, clear ...) in 30
// bytes, then `extraBlocks` sub-blocks of 255 codes more.
QByteArray Blocks(int extraBlocks) {
    QByteArray data = test::GifLzw(std::vector<int>(20, 1));
    data.chop(1);  // the terminator
    for (int i = 0; i < extraBlocks; ++i) data += QByteArray(1, '\xFF') + QByteArray(255, '\x49');
    return data + QByteArray(1, '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Data, FrameData,
    testing::Values(
        // Clear 4, then 1 1 clear 1 1 ... end 5, in 3-bit codes.
        DataCase{"ends_with_its_terminator", Blocks(0), 20, Blocks(0).size(), true},
        DataCase{"one_more_sub_block_shown", Blocks(3), 20, Blocks(0).size() - 1 + 256, false},
        DataCase{"no_pixel_shown", Blocks(3), 0, Blocks(0).size() - 1 + 256, false},
        DataCase{"cut_short", Blocks(3).left(100), 20, -1, false},
        DataCase{"code_size_no_decoder_reads", QByteArray("\x0D\x02\x00\x00\x00", 5), 20, 5, true}),
    [](const testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qsc
