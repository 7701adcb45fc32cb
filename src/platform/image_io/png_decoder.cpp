#include "platform/image_io/png_decoder.h"

#include <png.h>

#include <csetjmp>

#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/image_file_reader.h"
#include "platform/image_io/png_feed.h"

namespace qsc {

namespace {

// The most libpng may hold of any one chunk it is handed besides the image
// data (which it inflates as it comes): a palette takes 768 bytes and its
// transparency 256.
constexpr png_alloc_size_t kMostChunkBytes = 64 * 1024;

// What the callbacks of libpng's progressive reader work on.
struct Progress {
    Bitmap target;
    QSize size;
    bool interlaced = false;
    bool transparent = false;  // the rows carry an alpha channel
    QString failure;
};

Progress& ProgressOf(png_structp png) { return *static_cast<Progress*>(png_get_progressive_ptr(png)); }

void OnError(png_structp png, png_const_charp message) {
    static_cast<Progress*>(png_get_error_ptr(png))->failure = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

// libpng's warnings (data after the last row, a wrong checksum at the end of
// the image data) leave the pixels whole; missing rows are found by counting
// them.
void OnWarning(png_structp, png_const_charp) {}

// Once the header and palette are read: every kind of pixel becomes 8-bit
// blue, green, red and alpha (opaque where the file has none), which is the
// picture's 32-bit pixel in memory.
void OnHeader(png_structp png, png_infop info) {
    Progress& progress = ProgressOf(png);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(progress.size.width()) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(progress.size.height()))
        png_error(png, "the header changed while it was read");
    progress.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    progress.transparent = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                           png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);  // palette to colour, grey of 1, 2 or 4 bits to 8, transparency to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(progress.target.width) * 4)
        png_error(png, "unexpected row layout");
}

void OnRow(png_structp png, png_bytep row, png_uint_32 number, int) {
    Progress& progress = ProgressOf(png);
    if (row == nullptr || number >= static_cast<png_uint_32>(progress.target.height)) return;
    // Puts the row's pixels of an interlaced pass where they belong.
    png_progressive_combine_row(png, progress.target.bits.data() + size_t{number} * progress.target.bytesPerLine, row);
}

// True once libpng has every row: an interlaced image has passed its seventh
// pass, any other has read its last row.
bool Complete(png_structp png, const Progress& progress) {
    if (progress.interlaced) return png_get_current_pass_number(png) >= 7;
    return png_get_current_row_number(png) >= static_cast<png_uint_32>(progress.size.height());
}

// Hands libpng the pieces until every row is decoded or nothing is left;
// false when libpng gave up (its error handler jumps back here). Nothing here
// has a destructor to skip.
bool Feed(png_structp png, png_infop info, PngFeed& feed, const Progress& progress) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    while (!Complete(png, progress) && feed.Next())
        png_process_data(png, info, const_cast<png_bytep>(feed.Data()), feed.Size());
    return true;
}

}  // namespace

PngPixels DecodePng(QIODevice& device, QSize size) {
    Progress progress;
    progress.size = size;
    progress.target = AllocateDecodeTarget(size);
    if (progress.target.bits.empty()) return {Bitmap{}, PngPixels::Problem::Undecodable, QStringLiteral("no pixels")};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &progress, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {Bitmap{}, PngPixels::Problem::Undecodable, QStringLiteral("out of memory")};
    }
    png_set_user_limits(png, kMaxOpenSide, kMaxOpenSide);
    png_set_chunk_malloc_max(png, kMostChunkBytes);
    png_set_progressive_read_fn(png, &progress, OnHeader, OnRow, nullptr);
    PngFeed feed(device);
    const bool fed = Feed(png, info, feed, progress);
    const bool complete = fed && Complete(png, progress);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!fed) return {Bitmap{}, PngPixels::Problem::Undecodable, progress.failure};
    if (feed.Failure() == PngFeed::Problem::Unreadable)
        return {Bitmap{}, PngPixels::Problem::Unreadable, device.errorString()};
    if (feed.Failure() == PngFeed::Problem::WrongCheck)
        return {Bitmap{}, PngPixels::Problem::Undecodable, QStringLiteral("IDAT: CRC error")};
    if (!complete) return {Bitmap{}, PngPixels::Problem::RowsMissing, QString()};
    // Rows with alpha are shown over white, in place.
    QImage rows = ImageOverBitmap(progress.target, progress.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return {DecodedTo32Bits(std::move(rows), std::move(progress.target)), PngPixels::Problem::None, QString()};
}

}  // namespace qsc
