#pragma once
// The button's face for a screen with more device pixels than logical ones
// (a scale factor of 1.5 or 2). The face and the icon are painted at the
// control's own pixels, exactly as at scale 1, then enlarged to the screen's
// pixels; the caption is drawn over them at the screen's resolution, so its
// glyphs are as sharp as any other text there.
//
// How the face is enlarged: the drawn styles by nearest neighbour, so a
// one-pixel line stays one solid colour (two device pixels wide at 2x, one
// or two at 1.5x) and no edge turns into a blur; style 10, whose face is
// made of shaded pictures, smoothly, so its curves and shading show no steps.
#include <QImage>

#include <cstdint>

#include "button/render/button_look.h"
#include "platform/raster/surface.h"

namespace qsc {

// The screen's pixels for a face of the given logical size: each way the
// logical size times the ratio, rounded up.
QSize ScreenFaceSize(QSize logical, qreal ratio);

// The face enlarged to the screen's pixels, by the rule of the style it was
// painted in; the image carries the ratio as its device pixel ratio.
QImage EnlargeFace(const QImage& face, int32_t paintedStyle, qreal ratio);

// The look's face and icon painted on a surface of the given size and
// background, enlarged, with the caption drawn over them at the screen's
// resolution.
QImage FaceForScreen(const ButtonLook& look, QSize size, Color background, qreal ratio);

}  // namespace qsc
