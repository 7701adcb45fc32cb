// SkinButton's hover from Qt's own events: at run time only (nothing in a
// form designer), for a control made in code as for one read from settings,
// nothing while disabled, a leave when the control hides under the pointer,
// and repaints on colour and style changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "input_test_support.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;
using testing::LiveButton;
using Log = std::vector<std::string>;

class SkinButtonHover : public ::testing::Test {
protected:
    KnownSystemColors colors_;
};

TEST_F(SkinButtonHover, InAFormDesignerNothingHappens) {
    LiveButton b({}, /*userMode=*/false);
    b.PointerOver();
    EXPECT_FALSE(b.button->State().MouseInside);
    EXPECT_EQ(b.button->TipWindow(), nullptr);
    b.PointerAway();
    EXPECT_EQ(b.Events(), Log{});
    SystemColors::Instance().Override(COLOR_BTNFACE, 0x00336699);
    EXPECT_EQ(b.log, Log{});
}

// A control made in code, never given settings to read nor told to take a
// new control's values, looks like a newly placed control and hovers, clicks
// and shows its tooltip at once.
TEST_F(SkinButtonHover, AControlMadeInCodeWorksAtOnce) {
    QWidget container;
    container.resize(200, 100);
    auto* button = new SkinButton(&container);
    button->move(testing::kButtonPos);
    button->ResizeControl(testing::kButtonSize.width(), testing::kButtonSize.height());
    button->SetCaption(QStringLiteral("Go"));

    SkinButton placed{SkinButton::ToBeLoaded{}};
    placed.InitProperties();
    placed.ResizeControl(testing::kButtonSize.width(), testing::kButtonSize.height());
    placed.SetCaption(QStringLiteral("Go"));
    button->Refresh();
    placed.Refresh();
    EXPECT_EQ(button->DrawingSurface().Image(), placed.DrawingSurface().Image());
    EXPECT_EQ(button->IconAlign(), 1);
    EXPECT_EQ(button->IconSize(), 16);
    EXPECT_EQ(button->ToolTipType(), 1);
    EXPECT_EQ(button->BackColor(), testing::kFace);

    button->SetToolTipText(QStringLiteral("Goes on"));
    Log log;
    QObject::connect(button, &SkinButton::Click, [&] { log.push_back("Click"); });
    QObject::connect(button, &SkinButton::MouseEnter, [&] { log.push_back("MouseEnter"); });
    QObject::connect(button, &SkinButton::MouseLeave, [&] { log.push_back("MouseLeave"); });
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    QTest::mouseMove(&container, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(40, 12));
    EXPECT_EQ(button->State().PaintState, paint_state::Hot);
    EXPECT_NE(button->TipWindow(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    QTest::mouseMove(&container, QPoint(5, 5));
    EXPECT_EQ(log, (Log{"MouseEnter", "Click", "MouseLeave"}));
    EXPECT_EQ(button->State().PaintState, paint_state::Normal);
}

TEST_F(SkinButtonHover, ADisabledControlTakesNoArrival) {
    LiveButton b;
    b.button->SetEnabled(false);
    b.log.clear();
    b.PointerOver();
    EXPECT_FALSE(b.button->State().MouseInside);
    EXPECT_EQ(b.log, Log{});
    // Enabled again under the pointer: the next move makes it hot.
    b.button->SetEnabled(true);
    b.log.clear();
    b.PointerOver(QPoint(50, 12));
    EXPECT_EQ(b.Events(), Log{"MouseEnter"});
}

TEST_F(SkinButtonHover, HiddenUnderThePointerTheControlIsLeft) {
    LiveButton b;
    b.PointerOver();
    b.log.clear();
    b.button->hide();
    // A hidden control paints nothing; its state is normal for when it shows.
    EXPECT_EQ(b.log, Log{"MouseLeave"});
    EXPECT_EQ(b.button->State().PaintState, paint_state::Normal);
    EXPECT_FALSE(b.button->State().MouseInside);
    EXPECT_EQ(b.button->TipWindow(), nullptr);
    // Moving away afterwards leaves nothing more to report.
    b.PointerAway();
    EXPECT_EQ(b.Events(), Log{"MouseLeave"});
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
    for (const QEvent::Type type : {QEvent::StyleChange, QEvent::ThemeChange}) {
        b.log.clear();
        QEvent change(type);
        QCoreApplication::sendEvent(b.button, &change);
        EXPECT_EQ(b.log, Log{"paint 1"}) << type;
    }
}

}  // namespace
}  // namespace qsc
