// Tooltip placement: below and right of the pointer, above it near the
// screen's bottom, always inside the screen; a balloon's tail points at the
// pointer.
#include <gtest/gtest.h>

#include "platform/tooltip/tooltip_layout.h"

namespace qsc {
namespace {

const QRect kScreen(0, 0, 800, 600);
const QSize kBody(120, 30);

TEST(TooltipLayout, PlacementStaysOnTheScreen) {
    struct Case {
        QPoint pointer;
        bool balloon;
        bool tailUp;
    };
    for (const Case& c : {Case{{400, 300}, false, true}, Case{{400, 300}, true, true},
                          Case{{795, 300}, true, true}, Case{{2, 300}, true, true},
                          Case{{400, 595}, false, false}, Case{{400, 595}, true, false},
                          Case{{795, 595}, true, false}, Case{{0, 0}, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.pointer.x() << "," << c.pointer.y() << " balloon " << c.balloon);
        const TooltipPlacement p = PlaceTooltip(kBody, c.pointer, kScreen, c.balloon);
        EXPECT_TRUE(kScreen.contains(p.window)) << p.window.x() << "," << p.window.y();
        EXPECT_EQ(p.tailUp, c.tailUp);
        EXPECT_EQ(p.body.size(), kBody);
        EXPECT_EQ(p.window.height(), kBody.height() + (c.balloon ? kBalloonTailHeight : 0));
        // Below the pointer, or wholly above it.
        if (c.tailUp) {
            EXPECT_GT(p.window.top(), c.pointer.y());
        } else {
            EXPECT_LT(p.window.bottom(), c.pointer.y());
        }
        if (c.balloon) {
            // The tail lies on the body's edge towards the pointer, within reach.
            EXPECT_GE(p.tailPoint.x(), kBalloonRadius);
            EXPECT_LE(p.tailPoint.x(), kBody.width() - kBalloonRadius);
            EXPECT_EQ(p.tailPoint.y(), c.tailUp ? 0 : p.window.height() - 1);
            EXPECT_LE(std::abs(p.window.left() + p.tailPoint.x() - c.pointer.x()), kBody.width());
        }
    }
}

TEST(TooltipLayout, TheTailPointsAtThePointerAwayFromTheEdges) {
    const TooltipPlacement p = PlaceTooltip(kBody, QPoint(400, 300), kScreen, true);
    EXPECT_EQ(p.window.left() + p.tailPoint.x(), 402);
    const QPainterPath outline = BalloonOutline(p);
    EXPECT_TRUE(outline.contains(QPointF(p.tailPoint.x(), 4)));   // inside the tail
    EXPECT_FALSE(outline.contains(QPointF(2, 2)));                // beside the tail, above the body
    EXPECT_TRUE(outline.contains(QPointF(60, 25)));               // the body
    EXPECT_FALSE(outline.contains(QPointF(0.5, kBalloonTailHeight + 0.5)));  // a rounded corner
}

}  // namespace
}  // namespace qsc
