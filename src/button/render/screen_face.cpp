/*
 * Produces the finished button image for a scaled screen. FaceForScreen paints face and icon at
 * logical size, passes that image to EnlargeFace, and draws the caption last, so that the text
 * itself is never stretched.
 */
#include "button/render/screen_face.h"

#include <QtMath>

#include <algorithm>
#include <vector>

#include "button/render/caption.h"
#include "platform/raster/text.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {

// Each screen pixel takes the face pixel under its centre.
QImage EnlargeNearest(const QImage& face, QSize size, qreal ratio) {
    QImage enlarged(size, face.format());
    const int lastX = face.width() - 1;
    const int lastY = face.height() - 1;
    std::vector<int> sourceX(static_cast<size_t>(size.width()));
    // At ratio 1.5, columns 0 to 3 read face columns 0, 1, 1, 2. The clamp is needed because the
    // size is rounded up: a face 3 wide becomes 5, and column 4 would read column 3.
    for (int x = 0; x < size.width(); ++x) sourceX[x] = std::min(lastX, static_cast<int>((x + 0.5) / ratio));
    for (int y = 0; y < size.height(); ++y) {
        const int sourceY = std::min(lastY, static_cast<int>((y + 0.5) / ratio));
        // The QRgb cast needs 32-bit pixels, which the caller's conversion to RGB32 provides.
        const auto* from = reinterpret_cast<const QRgb*>(face.constScanLine(sourceY));
        auto* to = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
        for (int x = 0; x < size.width(); ++x) to[x] = from[sourceX[x]];
    }
    return enlarged;
}

}  // namespace

QSize ScreenFaceSize(QSize logical, qreal ratio) {
    return QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
}

QImage EnlargeFace(const QImage& face, int32_t paintedStyle, qreal ratio) {
    if (face.isNull()) return QImage();
    const QSize size = ScreenFaceSize(face.size(), ratio);
    QImage enlarged = paintedStyle == 10
                          ? face.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          : EnlargeNearest(face.convertToFormat(QImage::Format_RGB32), size, ratio);
    // Set after scaling, since the sizes above count device pixels; from here on a QPainter on the
    // image works in logical coordinates.
    enlarged.setDevicePixelRatio(ratio);
    return enlarged;
}

QImage FaceForScreen(const ButtonLook& look, QSize size, Color background, qreal ratio) {
    Surface faceAndIcon(size.width(), size.height(), background);
    const FaceOutcome outcome = PaintFaceAndIcon(faceAndIcon, look);
    // The style the painter reports decides the enlargement, not look.style.
    QImage screen = EnlargeFace(faceAndIcon.Image(), outcome.style, ratio);
    if (screen.isNull()) return screen;
    // A system colour is translated as the surface translates its text colour.
    const Color colour =
        PlainColor(CaptionColour(look.useCustomColors, look.paintState, look.fontColor, look.fontHighlightColor));
    DrawTextAtImageResolution(screen, colour, look.font, look.caption, look.captionRect, look.captionFormat);
    return screen;
}

}  // namespace qsc
