// SkinButton1 on the main window: the "Donate" pill read from the stored
// settings, at its stored place on the toolbar, with the rounded shape.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "app/donate_button.h"
#include "app/main_toolbar.h"
#include "app/main_window.h"
#include "button/skin_button.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {
namespace {

TEST(DonateButton, SitsOnTheToolbarAsStored) {
    MainWindow window;
    SkinButton* button = window.DonateButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "SkinButton1");
    EXPECT_EQ(button->parentWidget(), window.Toolbar());
    const Dpi dpi = ScreenDpi();
    EXPECT_EQ(button->geometry(), QRect(TwipsToPixels(8640, dpi.x), TwipsToPixels(120, dpi.y),
                                        TwipsToPixels(1215, dpi.x), TwipsToPixels(375, dpi.y)));
    EXPECT_EQ(button->geometry(), QRect(576, 8, 81, 25));  // the offscreen screen is 96 DPI
    EXPECT_EQ(button->Style(), 10);
    EXPECT_EQ(button->Caption(), "Donate");
    EXPECT_EQ(button->Font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(button->Font().pointSizeF(), 8.25);
}

TEST(DonateButton, ShowsTheIdlePillInItsRoundedShape) {
    MainWindow window;
    window.show();
    SkinButton* button = window.DonateButton();
    ASSERT_TRUE(button->isVisible());
    EXPECT_TRUE(button->State().IsShown);
    EXPECT_EQ(button->State().PaintState, 1);
    EXPECT_EQ(button->DrawingSurface().GetPixel(62, 12), 0x00EAE7E8u);
    const QRegion mask = button->mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(80, 24)));
    EXPECT_TRUE(mask.contains(QPoint(40, 12)));
    // The pill as the window draws it: the grabbed widget shows the surface.
    const QImage shown = button->grab().toImage();
    EXPECT_EQ(shown.pixel(62, 12) & 0xFFFFFF, 0xE8E7EAu);  // 0xRRGGBB
}

TEST(DonateButton, MissingFormFileLeavesANewControl) {
    QWidget toolbar;
    SkinButton* button = PlaceDonateButton(&toolbar, "/nonexistent/frmMain.json");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "SkinButton1");
    EXPECT_EQ(button->Style(), 0);
}

}  // namespace
}  // namespace qsc
