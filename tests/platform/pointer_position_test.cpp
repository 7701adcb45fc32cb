// Whether a window-relative point lies on a window: its rectangle, and its
// region where it has one.
#include <gtest/gtest.h>

#include <QRegion>
#include <QWidget>

#include "platform/input/pointer_position.h"

namespace qsc {
namespace {

TEST(PointerPosition, TheWindowsRegionDecides) {
    QWidget window;
    window.resize(40, 20);
    window.setMask(QRegion(10, 0, 20, 20));
    EXPECT_TRUE(WindowShapeContains(window, QPoint(15, 5)));
    EXPECT_FALSE(WindowShapeContains(window, QPoint(2, 5)));
    EXPECT_FALSE(WindowShapeContains(window, QPoint(45, 5)));
    window.clearMask();
    EXPECT_TRUE(WindowShapeContains(window, QPoint(2, 5)));
}

}  // namespace
}  // namespace qsc
