#pragma once
// Text on a Surface through Qt's font engine, with the flags of the classic
// text call: word wrap at spaces (a word longer than the width is not broken),
// '&' underlining the next character ("&&" gives one '&'), right-to-left
// reading, horizontal alignment, and a transparent background.
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

#include "platform/raster/geometry.h"
#include "platform/raster/surface.h"

namespace qsc {

// Text flags (the classic values).
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_VCENTER = 0x4;
constexpr uint32_t DT_BOTTOM = 0x8;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_SINGLELINE = 0x20;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;
constexpr uint32_t DT_NOCLIP = 0x100;
constexpr uint32_t DT_RTLREADING = 0x20000;

// The font as drawn on a surface: a size given in points becomes whole
// pixels at the screen's vertical DPI (8.25 pt is 11 pixels at 96 DPI).
QFont SurfaceFont(const QFont& font);

// The rectangle the text needs: left and top stay, right = left + the width
// of the widest line, bottom = top + lines x line height. With DT_WORDBREAK
// lines are wrapped to the width of the given rectangle.
Rect MeasureText(const QFont& font, const QString& text, const Rect& rect, uint32_t flags);

// Draws the text in the surface's text colour inside the rectangle (clipped
// to it unless DT_NOCLIP); only glyphs and underlines are painted. Lines are
// aligned left, centred (DT_CENTER) or right (DT_RIGHT). The first line
// starts at the rectangle's top; DT_VCENTER and DT_BOTTOM move single-line
// text (DT_SINGLELINE) only.
void DrawText(Surface& surface, const QFont& font, const QString& text, const Rect& rect,
              uint32_t flags);

// Draws the text as DrawText does, in the given colour, on an image whose
// device pixel ratio may be above 1 (a screen at 1.5x or 2x): the rectangle
// and the font's pixels are the image's device-independent ones, and the
// glyphs are drawn at the image's full resolution, not enlarged afterwards.
void DrawTextAtImageResolution(QImage& image, Color colour, const QFont& font, const QString& text,
                               const Rect& rect, uint32_t flags);

}  // namespace qsc
