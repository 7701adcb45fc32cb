#include "platform/image_io/bmp_header.h"

namespace qsc {

namespace {

constexpr uint32_t kNoCompression = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
constexpr qint64 kInformationHeaderAt = 14;

// The information headers that hold bit fields: the 40-byte one (masks
// follow it) and the 52-, 56-, 108- and 124-byte ones (masks inside). Other
// sizes are older formats in which compression 3 means something else.
bool HoldsBitFields(uint32_t headerSize) {
    return headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124;
}

}  // namespace

bool ReadBmpHeader(const FileBytes& bytes, BmpHeader& header) {
    if (!bytes.Has(0, 26)) return false;
    header.pixelOffset = bytes.Le32(10);
    header.headerSize = bytes.Le32(14);
    int64_t height = 0;
    if (header.headerSize == 12) {
        header.width = bytes.Le16(18);
        height = bytes.Le16(20);
        header.bitCount = bytes.Le16(24);
        header.compression = kNoCompression;
    } else {
        if (!bytes.Has(0, 34)) return false;
        header.width = static_cast<int32_t>(bytes.Le32(18));
        height = static_cast<int32_t>(bytes.Le32(22));
        header.bitCount = bytes.Le16(28);
        header.compression = bytes.Le32(30);
    }
    header.topDown = height < 0;
    header.height = height < 0 ? -height : height;  // fits: it came from 32 bits
    return true;
}

bool ReadSixteenBitMasks(const FileBytes& bytes, const BmpHeader& header, PixelMasks& masks) {
    if (header.bitCount != 16 || header.headerSize < 40) return false;
    if (header.compression == kNoCompression) {
        masks = PixelMasks{0x7C00, 0x03E0, 0x001F, 0};
        return true;
    }
    if (header.compression != kBitFields && header.compression != kAlphaBitFields) return false;
    if (!HoldsBitFields(header.headerSize)) return false;
    // After a 40-byte header the masks follow it; in a larger one they are
    // its next fields. Either way they start right after the 40 bytes.
    const qint64 at = kInformationHeaderAt + 40;
    const bool withAlpha =
        header.headerSize >= 56 || (header.compression == kAlphaBitFields && header.headerSize == 40);
    if (!bytes.Has(at, withAlpha ? 16 : 12)) return false;
    masks = PixelMasks{bytes.Le32(at), bytes.Le32(at + 4), bytes.Le32(at + 8), withAlpha ? bytes.Le32(at + 12) : 0};
    return true;
}

}  // namespace qsc
