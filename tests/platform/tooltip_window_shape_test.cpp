// The balloon tooltip's window shape and the outline drawn in it: the shape
// holds the whole outline (its right and bottom edges and the tail included)
// and ends at the outline, at device pixel ratios 1 and 2, wherever the
// balloon is placed.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/raster/color.h"
#include "platform/tooltip/tooltip_window.h"

namespace qsc {
namespace {

constexpr Color kText = 0x00000080;
constexpr Color kBack = 0x00E0FFFF;

// The tooltip's pixels as a screen with `ratio` device pixels per window
// pixel shows them, mask aside.
QImage Drawn(TooltipWindow& tip, int ratio) {
    QImage image(tip.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    tip.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Whether every device pixel of window pixel (x, y) has the colour.
bool WholePixelIs(const QImage& image, int ratio, int x, int y, QRgb colour) {
    for (int dy = 0; dy < ratio; ++dy) {
        for (int dx = 0; dx < ratio; ++dx) {
            if (image.pixel(x * ratio + dx, y * ratio + dy) != colour) return false;
        }
    }
    return true;
}

TEST(TooltipWindowShape, TheShapeHoldsTheWholeOutlineAndEndsAtIt) {
    const QRgb text = ToQRgb(kText) | 0xFF000000u;
    QWidget owner;
    owner.resize(100, 30);
    struct Case {
        const char* name;
        QPoint pointer;
    };
    for (const Case& c : {Case{"tail up", {400, 300}}, Case{"tail down", {400, 595}},
                          Case{"tail near the right end", {795, 300}},
                          Case{"tail near the left end", {3, 300}}}) {
        SCOPED_TRACE(c.name);
        TooltipWindow tip(&owner, /*balloon=*/true);
        tip.AddTool(&owner, owner.rect(), QStringLiteral("Thank you & goodbye"));
        tip.SetTipTextColor(kText);
        tip.SetTipBkColor(kBack);
        tip.ShowAt(c.pointer);
        const QRegion shape = tip.mask();
        const TooltipPlacement& placement = tip.Placement();
        const QRect body = placement.body;
        // The outline's outermost pixels: right and bottom edges, the tail's point.
        EXPECT_TRUE(shape.contains(QPoint(body.right(), body.center().y())));
        EXPECT_TRUE(shape.contains(QPoint(body.center().x(), body.bottom())));
        EXPECT_TRUE(shape.contains(QPoint(body.left(), body.center().y())));
        EXPECT_TRUE(shape.contains(QPoint(body.center().x(), body.top())));
        EXPECT_TRUE(shape.contains(placement.tailPoint));
        for (int ratio : {1, 2}) {
            SCOPED_TRACE(ratio);
            const QImage drawn = Drawn(tip, ratio);
            for (int y = 0; y < tip.height(); ++y) {
                for (int x = 0; x < tip.width(); ++x) {
                    const bool inside = shape.contains(QPoint(x, y));
                    const bool edge = inside && (!shape.contains(QPoint(x - 1, y)) ||
                                                 !shape.contains(QPoint(x + 1, y)) ||
                                                 !shape.contains(QPoint(x, y - 1)) ||
                                                 !shape.contains(QPoint(x, y + 1)));
                    // The shape ends at the outline: its edge pixels are all outline.
                    if (edge) {
                        ASSERT_TRUE(WholePixelIs(drawn, ratio, x, y, text)) << x << "," << y;
                    }
                    // Nothing of the outline lies outside the shape.
                    if (!inside) {
                        for (int d = 0; d < ratio * ratio; ++d) {
                            ASSERT_NE(drawn.pixel(x * ratio + d % ratio, y * ratio + d / ratio), text)
                                << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qsc
