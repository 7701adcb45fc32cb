// File names held without loss: any bytes come back as they went in, UTF-8
// reads as the text it is, and bytes that are not UTF-8 stay apart from text
// that merely looks like them.
#include <gtest/gtest.h>

#include "platform/image_io/native_file_name.h"

namespace qsc {
namespace {

TEST(NativeFileName, EveryNameComesBackByteForByte) {
    const QByteArray cases[] = {
        "shot.bmp",
        "caf\xc3\xa9.bmp",          // UTF-8
        "caf\xe9.bmp",              // Latin-1
        "\xff\xfe\x80.bmp",         // never UTF-8
        "\xe2\x82",                 // a sequence cut short at the end
        "\xc0\xaf",                 // an overlong '/'
        "\xed\xa0\x80",             // an encoded surrogate
        "\xf4\x90\x80\x80",         // past U+10FFFF
        "\xf0\x9f\x93\xb7 \xe9.png",  // a character beyond 16 bits next to a stray byte
        "\xed\xb2\x80",             // U+DC80 encoded: not UTF-8 either
    };
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(NativeFileName(FileNameFromNative(bytes)), bytes) << bytes.toHex().constData();
}

TEST(NativeFileName, Utf8IsReadAsTextAndOtherBytesAreNot) {
    EXPECT_EQ(FileNameFromNative("caf\xc3\xa9.bmp"), QStringLiteral("caf\u00e9.bmp"));
    EXPECT_EQ(FileNameFromNative("\xf0\x9f\x93\xb7"), QString::fromUtf8("\xf0\x9f\x93\xb7"));
    // The Latin-1 byte is not the text "é", nor the replacement character.
    const QString latin1 = FileNameFromNative("caf\xe9.bmp");
    EXPECT_NE(latin1, QStringLiteral("caf\u00e9.bmp"));
    EXPECT_FALSE(latin1.contains(QChar(0xFFFD)));
    EXPECT_EQ(NativeFileName(QStringLiteral("caf\u00e9.bmp")), QByteArray("caf\xc3\xa9.bmp"));
}

}  // namespace
}  // namespace qsc
