/*
 * Turns a bitmap into a GIF row by row: IndexedRows makes palette indices of the pixels, its
 * colours fill the file's one global table, and giflib compresses the rows and hands the bytes to
 * WriteToDevice. The device travels through giflib as its user data. Once the file is open, a
 * failure skips the steps that remain but still reaches the close.
 */
#include "platform/image_io/gif_encoder.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

#include "platform/image_io/indexed_rows.h"

namespace qsc {

namespace {

// giflib's output: every byte goes to the device, or the file fails.
int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    const qint64 written = device->write(reinterpret_cast<const char*>(bytes), length);
    return written == length ? length : 0;
}

// The colour table's size: a power of two from 2 to 256, as GIF stores it.
int TableSize(size_t colours) {
    // GifMakeMapObject returns null for a count that is not a power of two. 5 colours go 2, 4, 8
    // and get a table of 8.
    int size = 2;
    while (static_cast<size_t>(size) < colours) size *= 2;
    return size;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

bool WriteGif(QIODevice& device, const Bitmap& bitmap, const Palette& palette) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > kGifLargestSide || bitmap.height > kGifLargestSide ||
        (bitmap.bitsPerPixel != 8 && bitmap.bitsPerPixel != 32))
        return false;
    IndexedRows rows(bitmap, palette);
    const Palette& colours = rows.Colours();
    std::vector<GifColorType> table(static_cast<size_t>(TableSize(colours.size())), GifColorType{0, 0, 0});
    // Entries past the last colour stay black padding.
    for (size_t i = 0; i < colours.size(); ++i)
        table[i] = GifColorType{colours[i].red, colours[i].green, colours[i].blue};
    const std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(static_cast<int>(table.size()), table.data()));
    if (map == nullptr) return false;

    int error = 0;
    GifFileType* gif = EGifOpen(&device, WriteToDevice, &error);
    if (gif == nullptr) return false;
    bool written = EGifPutScreenDesc(gif, bitmap.width, bitmap.height, 8, 0, map.get()) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, bitmap.width, bitmap.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<size_t>(bitmap.width));
    // Rows go from the top, each once, as the dithering in IndexedRows needs.
    for (int32_t y = 0; written && y < bitmap.height; ++y) {
        rows.Row(y, line.data());
        written = EGifPutLine(gif, line.data(), bitmap.width) == GIF_OK;
    }
    // Closing writes the file's end, and frees giflib's state either way.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    // The close can fail on its own, when the device refuses the last bytes.
    return written && closed;
}

}  // namespace qsc
