// The outline of a file is walked in constant memory, however many parts the
// file has: a JPEG of a hundred thousand segments, each with the same stray
// bytes before it, keeps what the decoder may skip once.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/image_io/file_structure.h"

namespace qsc {
namespace {

TEST(JpegOutline, KeepsEachDifferentSkipOnce) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&out, "JPEG"));
    // The file's first Huffman table again and again, two stray bytes before each.
    const qsizetype table = jpeg.indexOf("\xFF\xC4");
    const qsizetype length = (static_cast<uint8_t>(jpeg[table + 2]) << 8) | static_cast<uint8_t>(jpeg[table + 3]);
    jpeg.insert(table, (QByteArray("\x13\x37", 2) + jpeg.mid(table, length + 2)).repeated(100000));
    QBuffer in(&jpeg);
    in.open(QIODevice::ReadOnly);
    const FileOutline outline = ReadFileOutline(in, ImageKind::Jpeg);
    ASSERT_TRUE(outline.damage.isEmpty()) << outline.damage.toStdString();
    EXPECT_EQ(outline.strayBytes.size(), 1u);
    EXPECT_TRUE(IsHarmlessJpegSkip(outline, 2, 0xC4));
    EXPECT_FALSE(IsHarmlessJpegSkip(outline, 3, 0xC4));
}

}  // namespace
}  // namespace qsc
