#include "platform/image_io/png_encoder.h"

#include <QBuffer>
#include <QThreadPool>

#include <sched.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "platform/image_io/bgr_rows.h"
#include "platform/image_io/png_chunk.h"
#include "platform/image_io/png_strip.h"

namespace qsc {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kColourTypePalette = 3;
// At most this many bytes of packed rows make a strip, and at least this
// many, where the picture has them (each strip has its setup costs).
constexpr size_t kBandBytes = size_t{512} << 10;
constexpr size_t kLeastBandBytes = size_t{64} << 10;
// Each core gets at least this many strips, so that none waits long for the
// last one: a core that finishes early takes the next.
constexpr int32_t kStripsPerCore = 2;
// PNG keeps sizes below 2^31, and so does a row of 3 bytes a pixel here
// (one row may make a strip, and a strip one chunk).
constexpr int32_t kWidest = 0x7FFFFFFF / 4;

// Signature, header and (for palette pictures) the palette.
std::vector<uint8_t> FileHead(int32_t width, int32_t height, bool indexed, const Palette& palette) {
    std::vector<uint8_t> head(std::begin(kSignature), std::end(kSignature));
    const size_t header = StartPngChunk(head, "IHDR");
    AppendBigEndian32(head, static_cast<uint32_t>(width));
    AppendBigEndian32(head, static_cast<uint32_t>(height));
    // 8 bits a sample; deflate; adaptive filtering; not interlaced.
    head.insert(head.end(), {8, indexed ? kColourTypePalette : kColourTypeRgb, 0, 0, 0});
    FinishPngChunk(head, header);
    if (indexed) {
        // All 256 entries, so that every index a pixel can hold has its
        // colour (entries the palette lacks are black, as in a bitmap file).
        const size_t colours = StartPngChunk(head, "PLTE");
        for (size_t i = 0; i < 256; ++i) {
            const PaletteEntry entry = i < palette.size() ? palette[i] : PaletteEntry{};
            head.insert(head.end(), {entry.red, entry.green, entry.blue});
        }
        FinishPngChunk(head, colours);
    }
    return head;
}

// The stream's end after the last strip, and the file's.
std::vector<uint8_t> FileTail(uint32_t adler) {
    std::vector<uint8_t> tail;
    const size_t data = StartPngChunk(tail, "IDAT");
    tail.insert(tail.end(), std::begin(kEmptyFinalBlock), std::end(kEmptyFinalBlock));
    AppendBigEndian32(tail, adler);
    FinishPngChunk(tail, data);
    FinishPngChunk(tail, StartPngChunk(tail, "IEND"));
    return tail;
}

bool Write(QIODevice& device, const std::vector<uint8_t>& bytes) {
    const auto length = static_cast<qint64>(bytes.size());
    return device.write(reinterpret_cast<const char*>(bytes.data()), length) == length;
}

// The cores this process may run on (those of its affinity mask, as
// `taskset` sets it), at least one.
size_t UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<size_t>(CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

// The rows of each strip: a share of the picture that gives every core
// kStripsPerCore strips, within the sizes above.
int32_t StripRows(int32_t width, int32_t height, int bitsPerPixel, size_t cores) {
    const size_t rowBytes = static_cast<size_t>(std::max(width, 1)) * (bitsPerPixel == 8 ? 1 : 3);
    const auto strips = static_cast<int64_t>(cores) * kStripsPerCore;
    const int64_t share = (static_cast<int64_t>(height) + strips - 1) / strips;
    const int64_t least = static_cast<int64_t>(std::max<size_t>(1, kLeastBandBytes / rowBytes));
    return static_cast<int32_t>(std::min<int64_t>(PngBandRows(width, bitsPerPixel), std::max(share, least)));
}

// A strip on its way into the file: its rows, and the compressor that works
// on them on a thread of its own. Kept for the next strip once written.
struct StripJob {
    PngStrip strip;
    PngStripCompressor compressor;
    std::future<bool> compressed;
};

// The strips being compressed, written to the file in the picture's order
// as they are done; the checksums of their rows joined into the stream's one.
class StripQueue {
public:
    // Compresses on up to `threads` threads at once.
    StripQueue(QIODevice& device, size_t threads) : device_(device) {
        pool_.setMaxThreadCount(static_cast<int>(threads));
    }
    StripQueue(const StripQueue&) = delete;
    StripQueue& operator=(const StripQueue&) = delete;
    // Leaving early waits for the strips still being compressed: the pool
    // goes first (the last member) and waits for its threads' work, before
    // the strips and compressors they work on.
    ~StripQueue() = default;

    // A job to pack the next strip into: one written earlier, or a new one.
    std::unique_ptr<StripJob> FreeJob() {
        if (spare_.empty()) return std::make_unique<StripJob>();
        std::unique_ptr<StripJob> job = std::move(spare_.back());
        spare_.pop_back();
        return job;
    }
    // Compresses on the next of the pool's threads to be free.
    void Add(std::unique_ptr<StripJob> job) {
        StripJob* work = job.get();
        auto result = std::make_shared<std::promise<bool>>();
        job->compressed = result->get_future();
        pool_.start([work, result] {
            try {
                result->set_value(work->compressor.Compress(work->strip));
            } catch (...) {
                result->set_exception(std::current_exception());
            }
        });
        pending_.push_back(std::move(job));
    }
    // Writes the oldest strip, waiting for it when it is not done yet.
    bool WriteOldest() {
        std::unique_ptr<StripJob> job = std::move(pending_.front());
        pending_.pop_front();
        if (!job->compressed.get()) return false;
        const PngStripCompressor& done = job->compressor;
        adler_ = static_cast<uint32_t>(
            adler32_combine(adler_, done.Adler(), static_cast<z_off_t>(done.FilteredBytes())));
        const auto length = static_cast<qint64>(done.ChunkBytes());
        if (device_.write(reinterpret_cast<const char*>(done.Chunk()), length) != length) return false;
        spare_.push_back(std::move(job));
        return true;
    }
    // Writes the strips that are done, in order, without waiting.
    bool WriteFinished() {
        while (!pending_.empty() &&
               pending_.front()->compressed.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (!WriteOldest()) return false;
        }
        return true;
    }
    size_t Pending() const { return pending_.size(); }
    uint32_t Adler() const { return adler_; }

private:
    QIODevice& device_;
    std::deque<std::unique_ptr<StripJob>> pending_;
    std::vector<std::unique_ptr<StripJob>> spare_;
    uint32_t adler_ = 1;  // Adler-32 of no bytes
    QThreadPool pool_;
};

// The band's rows as the file stores them before filtering, each after the
// byte its filter type goes into.
void PackRows(const PixelBand& band, int32_t width, bool indexed, PngStrip& strip) {
    const size_t stride = strip.rowBytes + 1;
    // Grows only: a strip's memory is used again for a later one.
    if (strip.rows.size() < stride * strip.rowCount) strip.rows.resize(stride * strip.rowCount);
    for (size_t r = 0; r < strip.rowCount; ++r) {
        const uint8_t* source = band.rows + r * static_cast<size_t>(band.bytesPerLine);
        uint8_t* row = strip.rows.data() + stride * r + 1;
        if (indexed) {
            std::memcpy(row, source, static_cast<size_t>(width));
        } else {
            PackRgbRow(source, row, width);
        }
    }
}

}  // namespace

int32_t PngBandRows(int32_t width, int bitsPerPixel) {
    const size_t rowBytes = static_cast<size_t>(std::max(width, 1)) * (bitsPerPixel == 8 ? 1 : 3);
    return static_cast<int32_t>(std::max<size_t>(1, kBandBytes / rowBytes));
}

bool WritePng(QIODevice& device, int32_t width, int32_t height, int bitsPerPixel, const Palette& palette,
              const PixelBandReader& readBand, const NextPixelBand& nextBand) {
    if (width <= 0 || height <= 0 || width > kWidest || (bitsPerPixel != 8 && bitsPerPixel != 32))
        return false;
    const bool indexed = bitsPerPixel == 8;
    if (!Write(device, FileHead(width, height, indexed, palette))) return false;

    const size_t rowBytes = static_cast<size_t>(width) * (indexed ? 1 : 3);
    // A strip for each core being compressed, and one more packed meanwhile.
    const size_t cores = UsableCores();
    const int32_t bandRows = StripRows(width, height, bitsPerPixel, cores);
    const size_t inFlight = cores + 1;
    StripQueue queue(device, cores);
    std::vector<uint8_t> above;  // the last row of the strip before
    for (int32_t top = 0; top < height;) {
        const int32_t rows = std::min(bandRows, height - top);
        while (queue.Pending() >= inFlight) {
            if (!queue.WriteOldest()) return false;
        }
        std::unique_ptr<StripJob> job = queue.FreeJob();
        PngStrip& strip = job->strip;
        strip.rowBytes = rowBytes;
        strip.rowCount = static_cast<size_t>(rows);
        strip.bytesPerPixel = indexed ? 1 : 3;
        strip.opensStream = top == 0;
        {
            const std::optional<PixelBand> band = readBand(top, rows);
            if (!band || band->rows == nullptr) return false;
            if (nextBand && top + rows < height) nextBand(top + rows, std::min(bandRows, height - top - rows));
            PackRows(*band, width, indexed, strip);
        }  // the band goes before the next one is asked for
        strip.above.swap(above);  // empty for the top strip
        const auto last = strip.rows.begin() + static_cast<std::ptrdiff_t>((rowBytes + 1) * (strip.rowCount - 1) + 1);
        above.assign(last, last + static_cast<std::ptrdiff_t>(rowBytes));
        queue.Add(std::move(job));
        if (!queue.WriteFinished()) return false;
        top += rows;
    }
    while (queue.Pending() > 0) {
        if (!queue.WriteOldest()) return false;
    }
    return Write(device, FileTail(queue.Adler()));
}

bool WritePng(QIODevice& device, const Bitmap& bitmap, const Palette& palette) {
    return WritePng(device, bitmap.width, bitmap.height, bitmap.bitsPerPixel, palette, BandsOf(bitmap));
}

QByteArray EncodePng(const Bitmap& bitmap, const Palette& palette) {
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    if (!WritePng(buffer, bitmap, palette)) return QByteArray();
    return file;
}

}  // namespace qsc
