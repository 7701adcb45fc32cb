// What the decoders' warnings say about a picture: only missing or corrupt
// picture data makes a file damaged; stray bytes between the picture's parts,
// unknown versions and odd colour profiles do not.
#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "platform/image_io/decoder_warnings.h"

namespace qsc {
namespace {

struct WarningCase {
    const char* message;
    DecoderWarning meaning;
};

class WarningMeaning : public testing::TestWithParam<WarningCase> {};

TEST_P(WarningMeaning, IsReadFromTheMessage) {
    EXPECT_EQ(ClassifyDecoderWarning(QString::fromUtf8(GetParam().message)), GetParam().meaning);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, WarningMeaning,
    testing::Values(
        // The data ends before the picture does.
        WarningCase{"Premature end of JPEG file", DecoderWarning::DataMissing},
        WarningCase{"Corrupt JPEG data: premature end of data segment", DecoderWarning::DataMissing},
        // The data is there but cannot be decoded; the decoder fills in.
        WarningCase{"Corrupt JPEG data: bad Huffman code", DecoderWarning::DataCorrupt},
        WarningCase{"Corrupt JPEG data: bad arithmetic code", DecoderWarning::DataCorrupt},
        WarningCase{"Corrupt JPEG data: found marker 0xd9 instead of RST3", DecoderWarning::DataCorrupt},
        // Nothing of the picture is lost.
        WarningCase{"Corrupt JPEG data: 3 extraneous bytes before marker 0xdb", DecoderWarning::Harmless},
        WarningCase{"Corrupt JPEG data: 120 extraneous bytes before marker 0xd9", DecoderWarning::Harmless},
        WarningCase{"Corrupt JPEG data: bad ICC marker", DecoderWarning::Harmless},
        WarningCase{"Warning: unknown JFIF revision number 2.01", DecoderWarning::Harmless},
        WarningCase{"Invalid SOS parameters for sequential JPEG", DecoderWarning::Harmless},
        WarningCase{"libpng warning: IDAT: Too much image data", DecoderWarning::Harmless},
        WarningCase{"libpng warning: iCCP: known incorrect sRGB profile", DecoderWarning::Harmless}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::to_string(info.index); });

Q_LOGGING_CATEGORY(jpegDecoder, "qt.gui.imageio.jpeg")
Q_LOGGING_CATEGORY(otherPart, "qt.widgets")

TEST(DecoderWarnings, KeepTheWorstMeaningOfTheDecodersWarningsOnly) {
    DecoderWarnings warnings;
    EXPECT_EQ(warnings.Worst(), DecoderWarning::Harmless);
    qCWarning(jpegDecoder, "Corrupt JPEG data: 3 extraneous bytes before marker 0xdb");
    EXPECT_EQ(warnings.Worst(), DecoderWarning::Harmless);
    // The same words from elsewhere in the program are not the decoder's.
    qCWarning(otherPart, "Premature end of JPEG file");
    EXPECT_EQ(warnings.Worst(), DecoderWarning::Harmless);
    qCWarning(jpegDecoder, "Corrupt JPEG data: bad Huffman code");
    EXPECT_EQ(warnings.Worst(), DecoderWarning::DataCorrupt);
    qCWarning(jpegDecoder, "Premature end of JPEG file");
    EXPECT_EQ(warnings.Worst(), DecoderWarning::DataMissing);
    qCWarning(jpegDecoder, "Corrupt JPEG data: bad Huffman code");
    EXPECT_EQ(warnings.Worst(), DecoderWarning::DataMissing);
}

TEST(DecoderWarnings, KeepTheBytesTheDecoderSkippedInOrder) {
    DecoderWarnings warnings;
    qCWarning(jpegDecoder, "Corrupt JPEG data: 3 extraneous bytes before marker 0xdb");
    qCWarning(otherPart, "Corrupt JPEG data: 9 extraneous bytes before marker 0xc4");
    qCWarning(jpegDecoder, "Corrupt JPEG data: 754 extraneous bytes before marker 0xd9");
    ASSERT_EQ(warnings.Skipped().size(), 2u);
    EXPECT_EQ(warnings.Skipped()[0].count, 3);
    EXPECT_EQ(warnings.Skipped()[0].marker, 0xDBu);
    EXPECT_EQ(warnings.Skipped()[1].count, 754);
    EXPECT_EQ(warnings.Skipped()[1].marker, 0xD9u);
}

TEST(SkippedBytes, AreReadOnlyFromTheExtraneousBytesWarning) {
    for (const char* message : {"Corrupt JPEG data: bad Huffman code", "Premature end of JPEG file",
                                "Corrupt JPEG data: found marker 0xd9 instead of RST3"})
        EXPECT_FALSE(SkippedBytesIn(QString::fromUtf8(message))) << message;
}

// Decoders may run on several threads at once: each listener hears only the
// warnings of its own thread, and the program's other messages still reach
// the handler that was there before.
TEST(DecoderWarnings, EachThreadHearsItsOwnDecoder) {
    static std::atomic<int> passedOn{0};
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {
        ++passedOn;
    });
    std::promise<void> otherListening, mainWarned;
    std::shared_future<void> warned = mainWarned.get_future().share();
    DecoderWarning otherBeforeItsOwn = DecoderWarning::DataMissing;
    DecoderWarning otherAfterItsOwn = DecoderWarning::Harmless;
    std::thread other([&] {
        DecoderWarnings warnings;
        otherListening.set_value();
        warned.wait();
        otherBeforeItsOwn = warnings.Worst();
        qCWarning(jpegDecoder, "Premature end of JPEG file");
        otherAfterItsOwn = warnings.Worst();
    });
    otherListening.get_future().wait();
    {
        DecoderWarnings warnings;
        qCWarning(jpegDecoder, "Corrupt JPEG data: bad Huffman code");
        qCWarning(otherPart, "not a decoder's message");
        mainWarned.set_value();
        other.join();
        EXPECT_EQ(warnings.Worst(), DecoderWarning::DataCorrupt);  // the other thread's warning is not ours
    }
    EXPECT_EQ(otherBeforeItsOwn, DecoderWarning::Harmless);
    EXPECT_EQ(otherAfterItsOwn, DecoderWarning::DataMissing);
    EXPECT_EQ(passedOn.load(), 1);  // only the message that was no decoder's
    qInstallMessageHandler(before);
}

}  // namespace
}  // namespace qsc
