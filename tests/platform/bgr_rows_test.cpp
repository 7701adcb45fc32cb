// Packing 32-bit pixels into 24-bit rows: both the shuffled and the portable
// path give exactly B, G, R of every pixel for a bitmap file, R, G, B for a
// PNG file, for every count of pixels left over after their groups, and write
// nothing past the row.
#include <gtest/gtest.h>

#include <vector>

#include "platform/image_io/bgr_rows.h"

namespace qsc {
namespace {

using PackFunction = void (*)(const uint8_t*, uint8_t*, int32_t);

struct Path {
    const char* name;
    PackFunction pack;
    int order[3];  // which byte of the 32-bit pixel (B, G, R, X) each packed byte is
};

const Path kPaths[] = {{"bitmap, dispatched", PackBgrRow, {0, 1, 2}},
                       {"bitmap, portable", PackBgrRowPortable, {0, 1, 2}},
                       {"PNG, dispatched", PackRgbRow, {2, 1, 0}},
                       {"PNG, portable", PackRgbRowPortable, {2, 1, 0}}};

TEST(BgrRows, EveryPixelKeepsItsThreeColoursInOrderAndNothingPastTheRowChanges) {
    constexpr uint8_t kUntouched = 0xA5;
    constexpr int kGuard = 32;
    for (const Path& path : kPaths) {
        // 0 to 19 cover every remainder of the groups of 4 and 8; 3840 is a 4K row.
        std::vector<int32_t> widths;
        for (int32_t w = 0; w < 20; ++w) widths.push_back(w);
        widths.push_back(3840);
        for (const int32_t width : widths) {
            SCOPED_TRACE(testing::Message() << path.name << ", width " << width);
            std::vector<uint8_t> source(static_cast<size_t>(width) * 4);
            for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i * 7 + 3);
            std::vector<uint8_t> row(static_cast<size_t>(width) * 3 + kGuard, kUntouched);
            path.pack(source.data(), row.data(), width);
            for (int32_t x = 0; x < width; ++x) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(row[x * 3 + c], source[x * 4 + path.order[c]]) << "pixel " << x << ", byte " << c;
            }
            for (size_t i = static_cast<size_t>(width) * 3; i < row.size(); ++i)
                ASSERT_EQ(row[i], kUntouched) << "byte " << i << " past the row was written";
        }
    }
}

}  // namespace
}  // namespace qsc
