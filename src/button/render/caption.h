#pragma once
// The caption: its rectangle and text flags, fixed at layout time from the
// measured text, CaptionAlign, RightToLeft and the margin; and its drawing in
// the colour of the paint state with a transparent background.
#include <QFont>
#include <QString>

#include <cstdint>

#include "platform/raster/color.h"
#include "platform/raster/geometry.h"
#include "platform/raster/surface.h"

namespace qsc {

struct CaptionLayout {
    Rect rect;
    uint32_t format = 0;
    bool operator==(const CaptionLayout&) const = default;
};

// The caption's rectangle and flags on a w x h surface. The text is measured
// wrapped to w - 8; CaptionAlign 0 centre, 1 left, 2 right, 3 top, 4 bottom;
// any other alignment keeps (4, 4, w - 4, h - 4) and the previous format.
// Right-to-left reading adds DT_RTLREADING.
CaptionLayout ComputeCaptionLayout(const QFont& font, const QString& caption, float w, float h,
                                   int32_t captionAlign, bool rightToLeft, int32_t margin,
                                   uint32_t previousFormat);

// The text colour of a paint state: grey text when disabled; otherwise the
// system button text, or with custom colours FontColor at rest and
// FontHighlightColor when hot or pressed.
Color CaptionColour(bool useCustomColors, int32_t paintState, Color fontColor,
                    Color fontHighlightColor);

}  // namespace qsc
