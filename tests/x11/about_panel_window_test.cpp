// SkinButton::About under openbox: the panel becomes a managed, captioned
// window whose frame keeps the panel's place (now from the screen's corner)
// and outer size, so the caption bar and border take their room from the
// drawing area, and every line of the panel stays inside what is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "button/render/about_panel.h"
#include "button/skin_button.h"
#include "button/skin_button_about.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "support/process_events_until.h"

namespace qsc {
namespace {

using test::ProcessEventsUntil;

TEST(AboutPanelOnX11, TheFrameKeepsThePanelsPlaceAndOuterSize) {
    SkinButton button;
    button.resize(81, 25);
    button.About();
    AboutPanel& panel = button.AboutPanelWindow();
    const Dpi dpi = ScreenDpi();
    const QRect place(TwipsToPixels(7440, dpi.x), TwipsToPixels(6240, dpi.y), TwipsToPixels(5655, dpi.x),
                      TwipsToPixels(2175, dpi.y));
    ASSERT_TRUE(ProcessEventsUntil([&] { return panel.frameGeometry() == place && panel.geometry() != place; }))
        << "frame " << panel.frameGeometry().x() << "," << panel.frameGeometry().y() << " "
        << panel.frameGeometry().width() << "x" << panel.frameGeometry().height();
    // The caption bar lies above the drawing area, which still holds the close button.
    EXPECT_GT(panel.geometry().top(), place.top());
    EXPECT_GE(panel.height(), kAboutCloseRect.bottom + 1);
    EXPECT_EQ(panel.Face().Height(), panel.height());
    EXPECT_EQ(panel.windowTitle(), "About SkinButton 3.6.2");
}

}  // namespace
}  // namespace qsc
