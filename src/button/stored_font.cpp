/*
 * Converts fonts field by field in both directions, and the two directions differ in how they
 * treat a size or weight that is not positive.
 */
#include "button/stored_font.h"

#include <algorithm>

namespace qsc {

StoredFont ToStoredFont(const QFont& font) {
    StoredFont stored;
    stored.name = font.family();
    // Qt reports -1 here for a font sized in pixels; ToQFont then leaves the default size alone.
    stored.size = font.pointSizeF();
    stored.weight = static_cast<int32_t>(font.weight());
    stored.charset = 0;
    stored.italic = font.italic();
    stored.underline = font.underline();
    stored.strikethrough = font.strikeOut();
    return stored;
}

QFont ToQFont(const StoredFont& stored) {
    QFont font(stored.name);
    if (stored.size > 0) font.setPointSizeF(stored.size);
    // Qt's weights use the same 1-1000 scale (400 regular, 700 bold); 0 or
    // less means the regular weight.
    const int32_t weight = stored.weight > 0 ? std::min(stored.weight, 1000) : 400;
    // A stored 1200 arrives as 1000 and a stored -5 as 400.
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikethrough);
    return font;
}

}  // namespace qsc
