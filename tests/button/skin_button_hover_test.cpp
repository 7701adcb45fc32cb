// SkinButton's hover tracking: set-up only at run time, the primary leave
// tracking, its fallback and neither, colour and theme changes, teardown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include "input_test_support.h"
#include "platform/hooks/window_messages.h"
#include "platform/leave_tracking/service_registry.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;
using testing::LiveButton;
using Log = std::vector<std::string>;

class SkinButtonHover : public ::testing::Test {
protected:
    KnownSystemColors colors_;
};

TEST_F(SkinButtonHover, ReadingTheSettingsAtRunTimeInterceptsTheFourMessages) {
    LiveButton b;
    EXPECT_TRUE(b.button->State().CanTrackMouse);
    EXPECT_TRUE(b.button->State().TrackInUser32);
    const int32_t slot = b.button->Hooks().FindHookSlot(b.button, false);
    ASSERT_NE(slot, -1);
    const HookRecord& record = b.button->Hooks().Record(slot);
    EXPECT_EQ(record.afterList,
              (std::vector<int32_t>{WM_MOUSEMOVE, WM_MOUSELEAVE, WM_THEMECHANGED, WM_SYSCOLORCHANGE}));
    EXPECT_EQ(record.afterCount, 4);
    EXPECT_EQ(record.beforeCount, 0);
    // Reading the settings again keeps the one interception.
    b.button->ReadProperties(PropertyBag());
    EXPECT_EQ(b.button->Hooks().Size(), 1);
}

TEST_F(SkinButtonHover, InAFormDesignerNothingIsIntercepted) {
    LiveButton b({}, /*userMode=*/false);
    EXPECT_FALSE(b.button->State().CanTrackMouse);
    EXPECT_EQ(b.button->Hooks().FindHookSlot(b.button, false), -1);
    b.PointerOver();
    b.PointerAway();
    EXPECT_EQ(b.Events(), Log{});
}

TEST_F(SkinButtonHover, WithoutThePrimaryServiceTrackingGoesThroughTheFallback) {
    ScopedServiceRemoval noPrimary(QStringLiteral("User32"), QStringLiteral("TrackMouseEvent"));
    LiveButton b;
    EXPECT_TRUE(b.button->State().CanTrackMouse);
    EXPECT_FALSE(b.button->State().TrackInUser32);
    b.PointerOver();
    EXPECT_EQ(b.Events(), Log{"MouseEnter"});
    EXPECT_EQ(b.button->State().PaintState, paint_state::Hot);
    // The fallback notices the leave by looking at the pointer.
    QTest::mouseMove(b.container.get(), QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.Events().size() == 2; }, 2000));
    EXPECT_EQ(b.Events(), (Log{"MouseEnter", "MouseLeave"}));
    EXPECT_EQ(b.button->State().PaintState, paint_state::Normal);
    // A click over the control raises Click through the fallback too.
    b.PointerOver();
    b.ClickWith(Qt::LeftButton);
    EXPECT_EQ(b.Events(), (Log{"MouseEnter", "MouseLeave", "MouseEnter", "Click"}));
}

TEST_F(SkinButtonHover, WithoutEitherServiceThereIsNoTracking) {
    ScopedServiceRemoval noPrimary(QStringLiteral("User32"), QStringLiteral("TrackMouseEvent"));
    ScopedServiceRemoval noFallback(QStringLiteral("Comctl32"), QStringLiteral("_TrackMouseEvent"));
    LiveButton b;
    EXPECT_FALSE(b.button->State().CanTrackMouse);
    EXPECT_EQ(b.button->Hooks().FindHookSlot(b.button, false), -1);
    b.PointerOver();
    EXPECT_FALSE(b.button->State().MouseInside);
    EXPECT_EQ(b.button->TipWindow(), nullptr);
    b.ClickWith(Qt::LeftButton);  // no hot look, and mouse releases raise no Click
    b.PointerAway();
    EXPECT_EQ(b.Events(), Log{});
    QTest::keyClick(b.button, Qt::Key_Space);
    EXPECT_EQ(b.Events(), Log{"Click"});
}

TEST_F(SkinButtonHover, SystemColourAndStyleChangesRepaint) {
    LiveButton b;
    const auto faceShown = [&] {
        const QImage face = b.button->DrawingSurface().Image();
        return face.pixel(face.width() / 2, 3) == (ToQRgb(0x00336699) | 0xFF000000u);
    };
    EXPECT_FALSE(faceShown());
    SystemColors::Instance().Override(COLOR_BTNFACE, 0x00336699);
    EXPECT_EQ(b.log, Log{"paint 1"});
    EXPECT_TRUE(faceShown());
    b.log.clear();
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(b.button, &styleChange);
    EXPECT_EQ(b.log, Log{"paint 1"});
}

TEST_F(SkinButtonHover, DestructionEndsTheInterception) {
    auto b = std::make_unique<LiveButton>();
    QPointer<QObject> dispatcher = b->button->Hooks().Record(0).block.data();
    ASSERT_NE(dispatcher, nullptr);
    delete b->button;
    EXPECT_EQ(dispatcher, nullptr);
}

}  // namespace
}  // namespace qsc
