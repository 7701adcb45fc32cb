/*
 * Builds pictures as shared contents that stay unchanged once made. Own and OwnIcon both go
 * through Make, which measures, stores and numbers the contents before a Picture points to them.
 * Copies share one handle and one set of pixels, and the getters fall back to 0 or an empty object
 * when there are no contents.
 */
#include "capture/picture.h"

#include <atomic>

#include "platform/screen/units.h"

namespace qsc {

struct Picture::Contents {
    Bitmap bitmap;
    Palette palette;
    Bitmap mask;  // icons only
    int32_t type = 1;
    uint32_t handle = 0;
    int32_t widthHimetric = 0;
    int32_t heightHimetric = 0;
};

namespace {
uint32_t NextHandle() {
    // Atomic, so that pictures made on different threads at once do not draw the same number.
    static std::atomic<uint32_t> counter{0};
    uint32_t handle = ++counter;
    // After 4294967295 the counter wraps to 0, and the second step yields 1.
    if (handle == 0) handle = ++counter;  // 0 is reserved for the empty picture
    return handle;
}
// The getters return references, so an empty picture needs lasting objects to refer to.
const Bitmap kNoBitmap{};
const Palette kNoPalette{};
}  // namespace

Picture Picture::Make(Bitmap bitmap, Palette palette, Bitmap mask, int32_t type, double dpiX,
                      double dpiY) {
    auto contents = std::make_shared<Contents>();
    // Both sizes are taken before the bitmap is moved away below.
    contents->widthHimetric = PixelsToHimetric(bitmap.width, dpiX);
    contents->heightHimetric = PixelsToHimetric(bitmap.height, dpiY);
    contents->bitmap = std::move(bitmap);
    contents->palette = std::move(palette);
    contents->mask = std::move(mask);
    contents->type = type;
    contents->handle = NextHandle();
    Picture picture;
    // From here the contents are reachable only as const, which is what makes sharing them between
    // copies workable.
    picture.contents_ = std::move(contents);
    return picture;
}

Picture Picture::Own(Bitmap bitmap, Palette palette, double dpiX, double dpiY) {
    return Make(std::move(bitmap), std::move(palette), Bitmap{}, 1, dpiX, dpiY);
}

Picture Picture::OwnIcon(Bitmap colour, Bitmap mask, double dpiX, double dpiY) {
    return Make(std::move(colour), Palette{}, std::move(mask), 3, dpiX, dpiY);
}

int32_t Picture::Type() const { return contents_ ? contents_->type : 0; }
const Bitmap& Picture::IconMask() const { return contents_ ? contents_->mask : kNoBitmap; }
uint32_t Picture::Handle() const { return contents_ ? contents_->handle : 0; }
int32_t Picture::Width() const { return contents_ ? contents_->widthHimetric : 0; }
int32_t Picture::Height() const { return contents_ ? contents_->heightHimetric : 0; }
int32_t Picture::PixelWidth() const { return contents_ ? contents_->bitmap.width : 0; }
int32_t Picture::PixelHeight() const { return contents_ ? contents_->bitmap.height : 0; }
const Bitmap& Picture::Pixels() const { return contents_ ? contents_->bitmap : kNoBitmap; }
const Palette& Picture::GetPalette() const { return contents_ ? contents_->palette : kNoPalette; }

}  // namespace qsc
