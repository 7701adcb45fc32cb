// Hostile files stay within the loader's bounds in every part of the file,
// not only in their pixels: text chunks and comments that decompress or pile
// up into gigabytes, and pixel data that goes on long after the picture is
// complete. Each file is written here, streamed into a private folder, and
// opened in a child process under a limit of its address space and of its CPU
// time; the child's peak memory is compared with that of opening a small
// sound file of the same kind the same way.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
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

// What opening a file cost the child that opened it.
struct Outcome {
    bool exited = false;       // false: a signal ended it (SIGXCPU, SIGABRT of a failed allocation ...)
    int signal = 0;
    int64_t peakKiB = 0;       // the child's peak resident memory
    double cpuSeconds = 0;
    std::string result;        // "opens W x H" or "refused: ..."
};

int64_t VirtualKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Opens `path` with the loader in a forked child that may map 1 GiB more than
// this process and use `cpuSeconds` of CPU time.
Outcome OpenInChild(const QString& path, int cpuSeconds) {
    const rlim_t addressSpace = static_cast<rlim_t>(VirtualKiB() + (1 << 20)) * 1024;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const rlimit memory{addressSpace, addressSpace};
        const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds + 1)};
        const rlimit noCore{0, 0};  // a child ended for its CPU time leaves no core file behind
        setrlimit(RLIMIT_AS, &memory);
        setrlimit(RLIMIT_CPU, &cpu);
        setrlimit(RLIMIT_CORE, &noCore);
        const DecodedImage opened = ReadImageFile(path);
        const std::string said = opened.error.isEmpty() ? "opens " + std::to_string(opened.bitmap.width) + " x " +
                                                              std::to_string(opened.bitmap.height)
                                                        : "refused: " + opened.error.toStdString();
        [[maybe_unused]] const ssize_t written = write(pipeEnds[1], said.data(), said.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    Outcome outcome;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.result.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return outcome;
    outcome.exited = WIFEXITED(status);
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.peakKiB = usage.ru_maxrss;
    outcome.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return outcome;
}

// --- writing the files -----------------------------------------------------

using Writer = std::function<void(QFile&)>;

constexpr int kSide = 16;  // every hostile picture is 16 x 16 pixels

// The rows of a 16 x 16 RGB picture, each with its filter byte.
QByteArray PngRows() {
    QByteArray rows;
    for (int y = 0; y < kSide; ++y) {
        rows.append('\0');
        for (int x = 0; x < kSide * 3; ++x) rows.append(static_cast<char>(x * 5 + y * 9));
    }
    return rows;
}

QByteArray PngStart() {
    const QByteArray header = BigEndian32(kSide) + BigEndian32(kSide) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header);
}

QByteArray PngPixels() { return PngChunk("IDAT", Deflated(PngRows())); }
QByteArray PngEnd() { return PngChunk("IEND", {}); }

// A text chunk whose text inflates to `textBytes` letters; `international`
// makes it an iTXt chunk, else zTXt.
QByteArray CompressedText(qsizetype textBytes, bool international) {
    const QByteArray text = Deflated(QByteArray(textBytes, 'a'));
    if (international) return PngChunk("iTXt", QByteArray("Comment\0\x01\0\0\0", 12) + text);
    return PngChunk("zTXt", QByteArray("Comment\0\0", 9) + text);
}

enum class TextPlace { BeforePixels, AfterPixels };

Writer PngWithText(int chunks, bool international, TextPlace place) {
    return [=](QFile& file) {
        const QByteArray text = CompressedText(7900000, international);
        file.write(PngStart());
        if (place == TextPlace::AfterPixels) file.write(PngPixels());
        for (int i = 0; i < chunks; ++i) file.write(text);
        if (place == TextPlace::BeforePixels) file.write(PngPixels());
        file.write(PngEnd());
    };
}

// `megabytes` MiB of plain tEXt chunks of 1 MiB each after the pixels.
Writer PngWithPlainText(int megabytes) {
    return [=](QFile& file) {
        const QByteArray text = PngChunk("tEXt", QByteArray("Comment\0", 8) + QByteArray((1 << 20) - 8, 'a'));
        file.write(PngStart() + PngPixels());
        for (int i = 0; i < megabytes; ++i) file.write(text);
        file.write(PngEnd());
    };
}

// The picture's zlib stream carries `gibibytes` GiB of zeros after its rows:
// a block of 64 MiB of zeros, compressed once after zeros (so that it
// decodes to zeros wherever it is repeated), ends on a byte (a sync flush)
// and is written again and again; the checksum of the whole is put together
// from its parts.
Writer PngWithZerosAfterTheRows(int gibibytes) {
    return [=](QFile& file) {
        z_stream stream{};
        deflateInit(&stream, 9);
        QByteArray out;
        const auto deflateSome = [&stream, &out](const QByteArray& in, int flush) {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
            stream.avail_in = static_cast<uInt>(in.size());
            char buffer[1 << 16];
            do {
                stream.next_out = reinterpret_cast<Bytef*>(buffer);
                stream.avail_out = sizeof buffer;
                deflate(&stream, flush);
                out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
            } while (stream.avail_out == 0);
        };
        const QByteArray rows = PngRows() + QByteArray(1 << 20, '\0');
        deflateSome(rows, Z_SYNC_FLUSH);
        const QByteArray start = out;
        out.clear();
        deflateSome(QByteArray(64 << 20, '\0'), Z_SYNC_FLUSH);
        const QByteArray zeros = out;
        out.clear();
        deflateSome({}, Z_FINISH);
        deflateEnd(&stream);
        const int repeats = gibibytes * 16;
        const z_off64_t zeroBytes = z_off64_t{repeats} * (64 << 20);
        const uLong rowsSum = adler32(adler32(0L, nullptr, 0), reinterpret_cast<const Bytef*>(rows.constData()),
                                      static_cast<uInt>(rows.size()));
        const uLong zerosSum = ((static_cast<uLong>(zeroBytes % 65521)) << 16) | 1;
        const QByteArray end = out.chopped(4) + BigEndian32(static_cast<uint32_t>(adler32_combine64(rowsSum, zerosSum, zeroBytes)));
        file.write(PngStart());
        file.write(PngChunk("IDAT", start));
        for (int i = 0; i < repeats; ++i) file.write(PngChunk("IDAT", zeros));
        file.write(PngChunk("IDAT", end));
        file.write(PngEnd());
    };
}

QByteArray SmallJpeg() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

struct JpegSegments {
    uint8_t marker;
    QByteArray body;
    int count;
};

// A JPEG with the given runs of segments right after its start.
Writer JpegWith(std::vector<JpegSegments> runs) {
    return [=](QFile& file) {
        const QByteArray jpeg = SmallJpeg();
        file.write(jpeg.left(2));
        for (const JpegSegments& run : runs) {
            const qsizetype length = run.body.size() + 2;
            const QByteArray segment = QByteArray("\xFF", 1) + static_cast<char>(run.marker) +
                                       static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + run.body;
            const int perWrite = std::max(1, 65536 / static_cast<int>(segment.size()));
            const QByteArray many = segment.repeated(perWrite);
            for (int written = 0; written < run.count; written += perWrite)
                file.write(run.count - written >= perWrite ? many : segment.repeated(run.count - written));
        }
        file.write(jpeg.mid(2));
    };
}

// A GIF whose frame's LZW data, once the code table holds a string of 4000
// pixels, names that string again and again: `megabytes` MiB of data that
// draw a billion pixels, on a screen of 16 x 16 unless said.
Writer GifWithLongCodes(int megabytes, QSize screen = QSize(kSide, kSide), QSize frame = QSize(kSide, kSide)) {
    return [=](QFile& file) {
        QByteArray data;
        uint32_t bits = 0;
        int count = 0;
        const auto put = [&](uint32_t code, int width) {
            bits |= code << count;
            for (count += width; count >= 8; count -= 8, bits >>= 8) data.append(static_cast<char>(bits & 0xFF));
        };
        // 2-bit colours: clear 4, end 5, new codes from 6. Each new code is
        // the last string and its first pixel again, one pixel longer.
        put(4, 3);
        put(0, 3);
        int width = 3;
        for (uint32_t code = 6, entries = 6; code < 4096; ++code) {
            put(code, width);
            if (++entries == (1u << width) && width < 12) ++width;
        }
        while (count != 0) put(4095, 12);
        data.append(QByteArray((megabytes << 20) / 3 * 3, '\xFF'));  // code 4095, two to three bytes
        put(5, 12);
        if (count > 0) data.append(static_cast<char>(bits));
        QByteArray gif("GIF89a");
        AppendLittleEndian16(gif, screen.width());
        AppendLittleEndian16(gif, screen.height());
        gif.append("\x81\x00\x00", 3).append(QByteArray(12, '\x7F'));
        gif.append('\x2C');
        for (int value : {0, 0, frame.width(), frame.height()}) AppendLittleEndian16(gif, value);
        gif.append('\0').append('\x02');
        file.write(gif);
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            file.write(QByteArray(1, static_cast<char>(block.size())) + block);
        }
        file.write(QByteArray("\x00\x3B", 2));
    };
}

// A 16 x 16 GIF of one colour.
QByteArray SmallGif() {
    QByteArray gif("GIF89a");
    AppendLittleEndian16(gif, kSide);
    AppendLittleEndian16(gif, kSide);
    gif.append("\x81\x00\x00", 3).append(QByteArray(12, '\x7F'));
    gif.append('\x2C');
    for (int value : {0, 0, kSide, kSide}) AppendLittleEndian16(gif, value);
    return gif.append('\0') + GifLzw(std::vector<int>(kSide * kSide, 1)) + QByteArray(1, '\x3B');
}

// --- the cases -------------------------------------------------------------

struct BoundCase {
    const char* name;
    const char* kind;  // the small sound file's kind: "png", "jpg" or "gif"
    Writer write;
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

void WriteFile(const QString& path, const Writer& write) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    write(file);
}

Writer Sound(const std::string& kind) {
    if (kind == "png") return [](QFile& file) { file.write(PngStart() + PngPixels() + PngEnd()); };
    if (kind == "jpg") return [](QFile& file) { file.write(SmallJpeg()); };
    return [](QFile& file) { file.write(SmallGif()); };
}

class HostileFile : public testing::TestWithParam<BoundCase> {};

// A few MiB at most beyond what the small file of its kind takes, and no
// more than a second of CPU (what the largest file may take is a few seconds).
constexpr int64_t kMostExtraKiB = 64 * 1024;
constexpr int kCpuSeconds = 1;

TEST_P(HostileFile, OpensWithinTheBoundsOrIsRefused) {
    QTemporaryDir dir;
    const std::string kind = GetParam().kind;
    const QString sound = dir.filePath(QString::fromStdString("sound." + kind));
    const QString hostile = dir.filePath(QString::fromStdString(std::string(GetParam().name) + "." + kind));
    WriteFile(sound, Sound(kind));
    WriteFile(hostile, GetParam().write);
    // Loads the decoders here once, so that neither child pays for it.
    ASSERT_TRUE(ReadImageFile(sound).error.isEmpty());

    const Outcome small = OpenInChild(sound, kCpuSeconds);
    ASSERT_TRUE(small.exited) << "signal " << small.signal;
    ASSERT_EQ(small.result, "opens 16 x 16");
    const Outcome outcome = OpenInChild(hostile, kCpuSeconds);
    const std::string figures = "peak " + std::to_string(outcome.peakKiB >> 10) + " MiB (the small file " +
                                std::to_string(small.peakKiB >> 10) + " MiB), " + std::to_string(outcome.cpuSeconds) +
                                " s of CPU, size " + std::to_string(QFile(hostile).size() >> 10) + " KiB";
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal << " (" << strsignal(outcome.signal) << "); "
                                << figures;
    EXPECT_LE(outcome.peakKiB - small.peakKiB, kMostExtraKiB) << figures;
    EXPECT_TRUE(outcome.result == "opens 16 x 16" || outcome.result.rfind("refused: ", 0) == 0) << outcome.result;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    testing::Values(
        // 770 KB: 100 chunks that inflate to 7.9 MB of text each.
        BoundCase{"png_compressed_text", "png", PngWithText(100, false, TextPlace::BeforePixels)},
        BoundCase{"png_international_text", "png", PngWithText(100, true, TextPlace::BeforePixels)},
        BoundCase{"png_compressed_text_after_the_pixels", "png", PngWithText(100, false, TextPlace::AfterPixels)},
        // 7.7 MB: 1000 of them, 7.9 GB of text.
        BoundCase{"png_thousand_compressed_texts", "png", PngWithText(1000, false, TextPlace::BeforePixels)},
        BoundCase{"png_30_mib_of_plain_text", "png", PngWithPlainText(30)},
        // 8 MB: 8 GiB of zeros after the rows.
        BoundCase{"png_zeros_after_the_rows", "png", PngWithZerosAfterTheRows(8)},
        // 30 MiB of comments, 64 KiB each; 1 MiB of empty ones (200 000).
        BoundCase{"jpeg_30_mib_of_comments", "jpg", JpegWith({{0xFE, QByteArray(65533, 'c'), 480}})},
        BoundCase{"jpeg_short_comments", "jpg", JpegWith({{0xFE, QByteArray(1, 'c'), 200000}})},
        // 20 MiB of camera data and 20 MiB of colour profile.
        BoundCase{"jpeg_exif_and_profile", "jpg",
                  JpegWith({{0xE1, QByteArray("Exif\0\0", 6) + QByteArray(65527, 'e'), 320},
                            {0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(65519, 'i'), 320}})},
        // 8 MB of LZW data after the frame's 256 pixels.
        BoundCase{"gif_codes_after_the_frame", "gif", GifWithLongCodes(8)},
        // 1 MB that draw 65535-pixel rows on a screen 1 pixel wide.
        BoundCase{"gif_frame_far_wider_than_the_screen", "gif", GifWithLongCodes(1, QSize(1, 32767), QSize(65535, 32767))}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qsc
