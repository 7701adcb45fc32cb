#pragma once
// The pill look (style 10): picks the normal, hot or pressed picture by the
// paint state and the focus, and paints it over the face. The painter keeps
// no state and leaves the surface background colour alone, so the pixels the
// picture leaves out show whatever colour the surface was cleared to.
#include <cstdint>

#include "button/render/button_look.h"
#include "button/render/style10_images.h"
#include "platform/raster/surface.h"

namespace qsc {

// Focus shows the hot picture while idle or disabled; pressed always shows
// the pressed picture.
const Style10Image& ChooseStyle10Image(int32_t paintState, bool hasFocus);

// Paints one picture at the surface's size: centre, corner blocks, then the
// stretched left, right, top and bottom edges (later steps paint over earlier ones).
void PaintStyle10Image(Surface& face, const Style10Image& image);

// The face painter of style 10.
void PaintStyle10(Surface& s, const ButtonLook& look);

}  // namespace qsc
