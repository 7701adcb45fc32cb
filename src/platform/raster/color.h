#pragma once
// The colour value of the program above the raster layer, 0x00BBGGRR (red in
// the low byte), and its conversions to and from Qt's 0xAARRGGBB pixels.
#include <QColor>
#include <QRgb>

#include <cstdint>

namespace qsc {

// 0x00BBGGRR; 0x800000nn names system colour nn (see system_colors.h).
using Color = uint32_t;

// What a colour lookup returns when it has no colour to give (-1).
constexpr Color kInvalidColor = 0xFFFFFFFFu;

constexpr Color Rgb(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Opaque Qt pixel of the colour's low three bytes.
constexpr QRgb ToQRgb(Color c) {
    return 0xFF000000u | (static_cast<QRgb>(RedOf(c)) << 16) |
           (static_cast<QRgb>(GreenOf(c)) << 8) | static_cast<QRgb>(BlueOf(c));
}
// The colour of a Qt pixel; its alpha is dropped.
constexpr Color FromQRgb(QRgb p) { return Rgb(qRed(p), qGreen(p), qBlue(p)); }

inline QColor ToQColor(Color c) { return QColor::fromRgb(ToQRgb(c)); }
inline Color FromQColor(const QColor& c) { return FromQRgb(c.rgb()); }

}  // namespace qsc
