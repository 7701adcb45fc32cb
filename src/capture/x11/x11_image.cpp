/*
 * Reads rectangles of the root window, through shared memory where the display has it and through
 * plain GetImage otherwise. ReadRootPixels converts what it gets into part of the caller's bitmap.
 * GrabRootBitmap, or StartRootGrab followed by FinishRootGrab, instead keeps the received memory
 * as the bitmap's own, which works only when the screen's format already is the bitmap's. A
 * request that was sent is either collected by CollectShmGrab or discarded by PendingRootGrabEnd,
 * and one refused request turns shared memory off for the display.
 */
#include "capture/x11/x11_image.h"

#include <xcb/shm.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "capture/x11/x11_colormap.h"
#include "platform/screen/shm_segment.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

// The pixels of one GetImage, wherever they landed.
struct RawImage {
    uint8_t* data = nullptr;
    // Bytes from one row to the next, padding included.
    int32_t stride = 0;
    uint8_t depth = 0;
    int bitsPerPixel = 0;
    xcb_visualid_t visual = 0;
    std::shared_ptr<void> owner;  // the segment or the reply that holds data
};

// Bytes in a row, rounded up to a whole number of pad units. Example: 5 pixels of 24 bits are 120
// bits; with pad 32 that makes (120 + 31) / 32 = 4 units, so 16 bytes. The bits are counted in 64
// bits so that a wide row does not overflow.
int32_t Stride(int32_t width, int bitsPerPixel, int pad) {
    if (pad <= 0) pad = 32;
    const int64_t bits = static_cast<int64_t>(width) * bitsPerPixel;
    return static_cast<int32_t>((bits + pad - 1) / pad * pad / 8);
}

}  // namespace

// A ShmGetImage sent to the server, its reply not read yet.
struct PendingRootGrab {
    // Not owned: the display has to outlive the grab, because both collecting and discarding go
    // through its connection.
    X11Display* display = nullptr;
    xcb_shm_get_image_cookie_t cookie{};
    bool collected = false;
    // The memory the server writes the pixels into; it moves on to the RawImage when the grab is
    // collected.
    std::shared_ptr<ShmSegment> segment;
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool paletteIndices = false;
    // Kept from the time of sending, as the reply does not tell the row length.
    int32_t stride = 0;
};

void PendingRootGrabEnd::operator()(PendingRootGrab* grab) const {
    // The server still sends the reply; xcb drops it when it comes.
    if (!grab->collected) xcb_discard_reply(grab->display->Connection(), grab->cookie.sequence);
    delete grab;
}

namespace {

// Sends a ShmGetImage of the rectangle into a segment of its own and returns
// without waiting; nullptr when shared memory cannot be had.
RootGrab SendShmGrab(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height, bool paletteIndices) {
    if (!display.ShmEnabled()) return nullptr;
    const uint8_t depth = display.Screen().root_depth;
    // The segment is sized before the server says anything, from the root's depth, which is the
    // depth of the pixels asked for.
    const int32_t stride = Stride(width, display.BitsPerPixel(depth), display.ScanlinePad(depth));
    std::shared_ptr<ShmSegment> segment =
        display.AcquireShm(static_cast<size_t>(stride) * static_cast<size_t>(height));
    if (segment == nullptr) return nullptr;
    xcb_connection_t* c = display.Connection();
    RootGrab grab(new PendingRootGrab);
    // The request carries positions and sizes in 16 bits, so the rectangle has to fit them. All
    // planes are asked for, written from the segment's first byte on.
    grab->cookie = xcb_shm_get_image(c, display.Root(), static_cast<int16_t>(x), static_cast<int16_t>(y),
                                     static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u,
                                     XCB_IMAGE_FORMAT_Z_PIXMAP, segment->Id(), 0);
    xcb_flush(c);  // the server starts on it now
    grab->display = &display;
    grab->segment = std::move(segment);
    grab->x = x;
    grab->y = y;
    grab->width = width;
    grab->height = height;
    grab->paletteIndices = paletteIndices;
    grab->stride = stride;
    return grab;
}

// Waits for the grab's pixels. False when the server refused shared memory
// (grabs then use plain GetImage for good).
bool CollectShmGrab(PendingRootGrab& grab, RawImage& image) {
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_shm_get_image_reply_t> reply(
        xcb_shm_get_image_reply(grab.display->Connection(), grab.cookie, &error));
    // Set before the reply is looked at: the cookie is used up even on failure, and the deleter
    // must not discard it as well.
    grab.collected = true;
    if (reply == nullptr) {
        std::free(error);
        // Any missing reply counts as a refusal, whatever the error was, so callers have to keep
        // the rectangle on the root window.
        grab.display->SetShmEnabled(false);
        return false;
    }
    image.data = grab.segment->Data();
    // Comes after Data(), because the move leaves the grab without its segment.
    image.owner = std::move(grab.segment);
    image.stride = grab.stride;
    // Depth and visual come from the reply, not from the request, which lets FinishRootGrab
    // compare the format with the one it expected.
    image.depth = reply->depth;
    image.bitsPerPixel = grab.display->BitsPerPixel(reply->depth);
    image.visual = reply->visual;
    return true;
}

bool FetchShm(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height, RawImage& image) {
    // The flag has no effect here: it matters only when FinishRootGrab repeats a grab.
    const RootGrab grab = SendShmGrab(display, x, y, width, height, false);
    return grab != nullptr && CollectShmGrab(*grab, image);
}

bool FetchGetImage(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height, RawImage& image) {
    xcb_connection_t* c = display.Connection();
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, display.Root(), static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u),
        &error);
    std::free(error);
    if (reply == nullptr) return false;
    // The pixels lie inside the reply, so the reply itself is their owner, released with free as
    // xcb replies are.
    image.owner = std::shared_ptr<void>(reply, std::free);
    image.data = xcb_get_image_data(reply);
    image.depth = reply->depth;
    image.bitsPerPixel = display.BitsPerPixel(reply->depth);
    image.stride = Stride(width, image.bitsPerPixel, display.ScanlinePad(reply->depth));
    image.visual = reply->visual;
    const auto length = static_cast<int64_t>(xcb_get_image_data_length(reply));
    // The data must cover all rows, since the code that uses the image walks stride * height bytes
    // without looking at the length again.
    return image.bitsPerPixel > 0 && length >= static_cast<int64_t>(image.stride) * height;
}

// A failed shared-memory grab falls through to GetImage within the same call, so false means that
// GetImage failed too.
bool Fetch(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height, RawImage& image) {
    return (display.ShmEnabled() && FetchShm(display, x, y, width, height, image)) ||
           FetchGetImage(display, x, y, width, height, image);
}

// The value of pixel x in the row at p, put together in the server's byte order. Example: the
// bytes 0x34 0x12 of a 16-bit pixel give 0x1234 with lsbFirst and 0x3412 without. A pixel size not
// listed reads as 0.
uint32_t ReadValue(const uint8_t* p, int bitsPerPixel, int32_t x, bool lsbFirst) {
    switch (bitsPerPixel) {
    case 8:
        return p[x];
    case 16: {
        const uint8_t* q = p + 2 * x;
        return lsbFirst ? (q[0] | q[1] << 8) : (q[0] << 8 | q[1]);
    }
    case 24: {
        const uint8_t* q = p + 3 * x;
        return lsbFirst ? (q[0] | q[1] << 8 | q[2] << 16) : (q[0] << 16 | q[1] << 8 | q[2]);
    }
    case 32: {
        const uint8_t* q = p + 4 * x;
        return lsbFirst ? (q[0] | q[1] << 8 | q[2] << 16 | static_cast<uint32_t>(q[3]) << 24)
                        : (static_cast<uint32_t>(q[0]) << 24 | q[1] << 16 | q[2] << 8 | q[3]);
    }
    default:
        return 0;
    }
}

// Scales the bits of `value` under `mask` to 0..255.
uint32_t Channel(uint32_t value, uint32_t mask) {
    // For an empty mask countr_zero gives 32, which is too wide a shift for the type.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t max = mask >> shift;
    // Example: mask 0x07E0 has shift 5 and max 63, so a field of 32 becomes 32 * 255 / 63 = 129
    // and a full field of 63 becomes 255.
    return ((value & mask) >> shift) * 255u / max;
}

// True when a pixel read as a native uint32_t already has red, green and blue where a 32-bit
// Bitmap keeps them, so that rows need no taking apart.
bool IsPlainRgb32(int bitsPerPixel, const xcb_visualtype_t* visual, bool lsbFirst) {
    return bitsPerPixel == 32 && lsbFirst == (std::endian::native == std::endian::little) &&
           visual != nullptr &&
           (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR || visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR) &&
           visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

// Picks the cheapest way the formats allow: raw values for an 8-bit target, whole words for plain
// RGB, else value by value through the colormap or the masks. A target that is not 8-bit is
// written as 32-bit. Nothing is clipped: the rectangle must fit the target at (targetX, targetY).
void ConvertInto(X11Display& display, const RawImage& image, int32_t width, int32_t height, Bitmap& target,
                 int32_t targetX, int32_t targetY) {
    const bool lsbFirst = display.ImageIsLsbFirst();
    const xcb_visualtype_t* visual = FindVisual(display.Screen(), image.visual);
    // A reply whose visual is not found on the screen is read with the root window's visual.
    if (visual == nullptr) visual = display.RootVisual();
    const int targetBytes = target.bitsPerPixel / 8;
    auto targetRow = [&](int32_t row) {
        return target.bits.data() + static_cast<size_t>(targetY + row) * static_cast<size_t>(target.bytesPerLine) +
               static_cast<size_t>(targetX) * targetBytes;
    };

    if (target.bitsPerPixel == 8) {
        for (int32_t row = 0; row < height; ++row) {
            const uint8_t* source = image.data + static_cast<size_t>(row) * image.stride;
            uint8_t* out = targetRow(row);
            if (image.bitsPerPixel == 8) {
                std::memcpy(out, source, static_cast<size_t>(width));
            } else {
                // Only the low 8 bits of a wider pixel value are kept as the index.
                for (int32_t x = 0; x < width; ++x) out[x] = static_cast<uint8_t>(ReadValue(source, image.bitsPerPixel, x, lsbFirst));
            }
        }
        return;
    }

    if (IsPlainRgb32(image.bitsPerPixel, visual, lsbFirst)) {
        for (int32_t row = 0; row < height; ++row) {
            const auto* source = reinterpret_cast<const uint32_t*>(image.data + static_cast<size_t>(row) * image.stride);
            auto* out = reinterpret_cast<uint32_t*>(targetRow(row));
            // The masks leave the top byte without a colour, so it is set to opaque whatever the
            // server sent.
            for (int32_t x = 0; x < width; ++x) out[x] = source[x] | 0xFF000000u;
        }
        return;
    }

    const bool indexed = visual != nullptr && visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                         visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR;
    std::vector<uint32_t> colours;
    // Asked for once per call, before the rows, because it costs a round trip to the server.
    if (indexed) colours = ColormapColours(display, display.Screen().default_colormap, image.depth);
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* source = image.data + static_cast<size_t>(row) * image.stride;
        auto* out = reinterpret_cast<uint32_t*>(targetRow(row));
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t value = ReadValue(source, image.bitsPerPixel, x, lsbFirst);
            if (indexed) {
                // The table ends at 4096 entries, so a deeper pixel value can lie beyond it and
                // comes out black.
                out[x] = value < colours.size() ? colours[value] : 0xFF000000u;
            } else {
                out[x] = 0xFF000000u | Channel(value, visual->red_mask) << 16 |
                         Channel(value, visual->green_mask) << 8 | Channel(value, visual->blue_mask);
            }
        }
    }
}

}  // namespace

bool ReadRootPixels(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height, Bitmap& target,
                    int32_t targetX, int32_t targetY) {
    // An empty rectangle counts as read: no request is sent and the target stays as it is.
    if (width <= 0 || height <= 0) return true;
    RawImage image;
    // Conversion starts only once the pixels are there, so a failed read leaves the target
    // untouched.
    if (!Fetch(display, x, y, width, height, image)) return false;
    ConvertInto(display, image, width, height, target, targetX, targetY);
    return true;
}

namespace {

// The stride of a grab that a bitmap can keep as it is: the screen's format is
// already the bitmap's (see GrabRootBitmap). 0 when it is not.
int32_t DirectStride(X11Display& display, int32_t width, int32_t height, bool paletteIndices) {
    const uint8_t depth = display.Screen().root_depth;
    const int bpp = display.BitsPerPixel(depth);
    const bool sameFormat =
        paletteIndices ? bpp == 8 : IsPlainRgb32(bpp, display.RootVisual(), display.ImageIsLsbFirst());
    if (!sameFormat || width <= 0 || height <= 0) return 0;
    const int32_t stride = Stride(width, bpp, display.ScanlinePad(depth));
    // The server's row padding has to equal the bitmap's as well, since adopted rows stay where
    // they are.
    return stride == Bitmap::RowBytes(width, bpp) ? stride : 0;
}

// Takes the pixels over without copying. Their owner moves along, which keeps the segment or the
// reply from being released early. The top byte of a 32-bit pixel stays as the server sent it,
// where ConvertInto sets it to 0xFF.
Bitmap AdoptPixels(RawImage& image, int32_t width, int32_t height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = image.bitsPerPixel;
    bitmap.bytesPerLine = image.stride;
    bitmap.bits = PixelBuffer::Adopt(image.data, static_cast<size_t>(image.stride) * static_cast<size_t>(height),
                                     std::move(image.owner));
    return bitmap;
}

}  // namespace

std::optional<Bitmap> GrabRootBitmap(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height,
                                     bool paletteIndices) {
    if (RootGrab grab = StartRootGrab(display, x, y, width, height, paletteIndices))
        return FinishRootGrab(std::move(grab));
    // No grab was started, either for the format or for want of shared memory. Only in the second
    // case can GetImage still give a bitmap to adopt.
    if (DirectStride(display, width, height, paletteIndices) == 0) return std::nullopt;
    RawImage image;
    if (!FetchGetImage(display, x, y, width, height, image) ||
        image.bitsPerPixel != display.BitsPerPixel(display.Screen().root_depth))
        return std::nullopt;
    return AdoptPixels(image, width, height);
}

RootGrab StartRootGrab(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height,
                       bool paletteIndices) {
    // Tested before sending, so that the server is not put to work on pixels that could not be
    // adopted.
    if (DirectStride(display, width, height, paletteIndices) == 0) return nullptr;
    return SendShmGrab(display, x, y, width, height, paletteIndices);
}

// Takes the grab over and ends it. After a refusal the call to GrabRootBitmap does not lead back
// here, because CollectShmGrab has turned shared memory off and StartRootGrab then gives nullptr.
std::optional<Bitmap> FinishRootGrab(RootGrab grab) {
    RawImage image;
    // Refused: the same grab again through plain GetImage.
    if (!CollectShmGrab(*grab, image))
        return GrabRootBitmap(*grab->display, grab->x, grab->y, grab->width, grab->height, grab->paletteIndices);
    // The format was judged by the root's depth before sending; a reply of another pixel size
    // cannot be adopted.
    if (image.bitsPerPixel != grab->display->BitsPerPixel(grab->display->Screen().root_depth)) return std::nullopt;
    return AdoptPixels(image, grab->width, grab->height);
}

}  // namespace qsc
