// The playing time of WAVE files: the program's own shutter sound, chunks in
// another order or with extra chunks between, and files that are no WAVE.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "platform/sound/wave_duration.h"

namespace qsc {
namespace {

// Lowest byte first, as RIFF stores numbers: 8000 is 0x1F40 and gives 40 1F 00 00. Building from a
// list of four chars keeps the zero bytes.
std::string Le32(uint32_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
                       static_cast<char>(v >> 24 & 0xFF)};
}
// The size field leaves out the pad byte that brings odd contents to an even length: "abc" is
// stored with size 3 but takes four bytes, so a reader that steps by the size alone misses the
// next chunk.
std::string Chunk(const std::string& name, const std::string& contents) {
    return name + Le32(static_cast<uint32_t>(contents.size())) + contents + std::string(contents.size() % 2, '\0');
}
// A "fmt " chunk of PCM with the given byte rate.
std::string Format(uint32_t byteRate) {
    // The explicit length 4 keeps the zero bytes, at which a plain literal would end.
    return Chunk("fmt ", std::string("\x01\x00\x01\x00", 4) + Le32(byteRate / 2) + Le32(byteRate) +
                             std::string("\x02\x00\x10\x00", 4));
}
std::string Riff(const std::string& chunks) { return "RIFF" + Le32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks; }

TEST(WaveDuration, TheShutterSoundPlaysAQuarterSecond) {
    EXPECT_EQ(WaveDuration(QSC_SOURCE_DIR "/resources/camera.wav"), std::chrono::milliseconds(250));
}

// The duration is the data size over the byte rate: 4000 / 8000 gives 500 ms. With the data first,
// its size has to be kept until the rate is known; a rate of zero gives no duration.
TEST(WaveDuration, ReadsTheHeaderWhateverTheChunkOrder) {
    QTemporaryDir folder;
    const struct {
        const char* name;
        std::string contents;
        std::optional<std::chrono::milliseconds> duration;
    } cases[] = {
        {"plain", Riff(Format(8000) + Chunk("data", std::string(4000, 'x'))), std::chrono::milliseconds(500)},
        {"list_between", Riff(Chunk("LIST", "abc") + Format(1000) + Chunk("data", std::string(3000, 'x'))),
         std::chrono::milliseconds(3000)},
        {"data_first", Riff(Chunk("data", std::string(100, 'x')) + Format(1000)), std::chrono::milliseconds(100)},
        {"no_data", Riff(Format(1000)), std::nullopt},
        {"zero_rate", Riff(Format(0) + Chunk("data", "xy")), std::nullopt},
        {"not_riff", "RIFX" + Le32(4) + "WAVE", std::nullopt},
        {"truncated", "RIFF", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string path = folder.filePath(c.name).toStdString();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(path, std::ios::binary) << c.contents;
        EXPECT_EQ(WaveDuration(path), c.duration) << c.name;
    }
    EXPECT_EQ(WaveDuration(folder.filePath("missing.wav").toStdString()), std::nullopt);
}

}  // namespace
}  // namespace qsc
