// SkinButton as Qt code meets it: what QAccessible reports (role, name
// without the access-key marker, press action, pressed/checked/disabled
// states), Qt's own setEnabled and setFont reaching the control's Enabled and
// Font, and the sizes it offers layouts.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMetaProperty>
#include <QTest>

#include "button/skin_button_accessible.h"
#include "input_test_support.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;
using testing::LiveButton;
using Log = std::vector<std::string>;

class SkinButtonQt : public ::testing::Test {
protected:
    KnownSystemColors colors_;
};

TEST(SpokenCaption, DropsTheAccessKeyMarker) {
    struct Case {
        const char* caption;
        const char* spoken;
    };
    for (const Case& c : {Case{"&Donate", "Donate"}, Case{"Save &As", "Save As"}, Case{"Fish && Chips", "Fish & Chips"},
                          Case{"Plain", "Plain"}, Case{"End&", "End"}, Case{"", ""}}) {
        EXPECT_EQ(SpokenCaption(QString::fromUtf8(c.caption)).toStdString(), c.spoken) << c.caption;
    }
}

TEST_F(SkinButtonQt, AssistiveTechnologySeesAButtonNamedByItsCaption) {
    LiveButton b;
    b.button->SetCaption(QStringLiteral("&Donate"));
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(b.button);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::Button);
    EXPECT_EQ(seen->text(QAccessible::Name), QStringLiteral("Donate"));
    EXPECT_FALSE(seen->state().disabled);
    EXPECT_FALSE(seen->state().checkable);

    // The press action is the keyboard's press: the control raises Click.
    QAccessibleActionInterface* actions = seen->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    b.log.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(b.Events(), Log{"Click"});

    // Pressed while the left button holds it.
    b.PointerOver();
    b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(seen->state().pressed);
    b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(seen->state().pressed);

    // Disabled: said so, and the action does nothing.
    b.button->SetEnabled(false);
    EXPECT_TRUE(seen->state().disabled);
    b.log.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(b.Events(), Log{});
}

TEST_F(SkinButtonQt, TheCheckButtonKindIsACheckBoxThatToggles) {
    LiveButton b({{QStringLiteral("ButtonType"), int32_t{1}}});
    b.button->SetCaption(QStringLiteral("&Loud"));
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(b.button);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::CheckBox);
    EXPECT_TRUE(seen->state().checkable);
    EXPECT_FALSE(seen->state().checked);
    EXPECT_EQ(seen->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    seen->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(b.button->Value());
    EXPECT_TRUE(seen->state().checked);
    // A checked check button looks pressed, but is said to be checked.
    EXPECT_FALSE(seen->state().pressed);
}

TEST_F(SkinButtonQt, QtsSetEnabledAndSetFontReachTheControl) {
    LiveButton b;
    QStringList changed;
    QObject::connect(b.button, &SkinButton::propertyChanged, [&](const QString& name) { changed << name; });
    b.button->setEnabled(false);
    EXPECT_FALSE(b.button->Props().Enabled);
    b.button->setEnabled(true);
    EXPECT_TRUE(b.button->Props().Enabled);
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Enabled"), QStringLiteral("Enabled")}));
    // A disabled parent leaves the control's own Enabled as it is.
    b.container->setEnabled(false);
    EXPECT_TRUE(b.button->Props().Enabled);
    b.container->setEnabled(true);

    // A font set from outside lays the caption out again, as SetFont does.
    changed.clear();
    b.log.clear();
    QFont larger = b.button->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    b.button->setFont(larger);
    EXPECT_EQ(changed, QStringList{QStringLiteral("Font")});
    EXPECT_FALSE(b.log.empty());
    EXPECT_EQ(b.button->Font().pointSizeF(), larger.pointSizeF());
    // The control's own SetFont notices once, not twice.
    changed.clear();
    b.button->SetFont(b.button->font());
    EXPECT_EQ(changed, QStringList{QStringLiteral("Font")});
}

// Qt's property system reaches every public property through its setter (so
// the follow-ups run: the notice, the repaint), as Qt Designer and scripts use it.
TEST_F(SkinButtonQt, EveryPropertyIsAQtProperty) {
    LiveButton b;
    QStringList changed;
    QObject::connect(b.button, &SkinButton::propertyChanged, [&](const QString& name) { changed << name; });
    struct Case {
        const char* name;
        QVariant value;
    };
    QFont font = b.button->font();
    font.setPointSize(13);
    const std::vector<Case> cases = {
        {"Style", 5},
        {"Caption", QStringLiteral("Go")},
        {"IconAlign", 2},
        {"IconSize", 32},
        {"CaptionAlign", 1},
        {"NonThemeStyle", 4},
        {"ShowFocus", true},
        {"UseCustomColors", true},
        {"BackColor", 0x00123456u},
        {"HighlightColor", 0x00234567u},
        {"FontColor", 0x00345678u},
        {"FontHighlightColor", 0x00456789u},
        {"ToolTipText", QStringLiteral("Opens the page")},
        {"ToolTipTitle", QStringLiteral("Donate")},
        {"ToolTipIcon", 1},
        {"ToolTipType", 0},
        {"ToolTipBackColor", 0x00010203u},
        {"ToolTipForeColor", 0x00040506u},
        {"Font", font},
        {"ButtonType", 1},
        {"MousePointer", 2},
        {"Value", true},
        {"MaskColor", 0x00FF00FFu},
        {"UseMaskColor", true},
        {"RoundedBordersByTheme", false},
        {"RightToLeft", true},
        {"Enabled", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = b.button->metaObject()->indexOfProperty(c.name);
        ASSERT_GE(index, 0) << "not a Qt property";
        EXPECT_TRUE(b.button->metaObject()->property(index).isWritable());
        changed.clear();
        ASSERT_TRUE(b.button->setProperty(c.name, c.value));
        EXPECT_EQ(b.button->property(c.name), c.value);
        // The setter ran: its notice came (named as the control names it,
        // "TooltipTitle" or "bRTLText" for some).
        EXPECT_FALSE(changed.isEmpty());
    }
    EXPECT_EQ(b.button->Caption(), QStringLiteral("Go"));
    EXPECT_EQ(b.button->Style(), 5);
    // Version reads, and is not written.
    const QMetaProperty version = b.button->metaObject()->property(b.button->metaObject()->indexOfProperty("Version"));
    EXPECT_TRUE(version.isReadable());
    EXPECT_FALSE(version.isWritable());
    EXPECT_EQ(b.button->property("Version").toString(), b.button->Version());
}

TEST_F(SkinButtonQt, TheSizeHintFollowsTheCaptionAndNeverGoesBelowTheMinimum) {
    SkinButton button;
    button.InitProperties();
    button.SetCaption(QString());
    const QSize empty = button.sizeHint();
    EXPECT_EQ(empty.expandedTo(button.minimumSizeHint()), empty);
    button.SetCaption(QStringLiteral("A caption of some length"));
    const QSize captioned = button.sizeHint();
    EXPECT_GT(captioned.width(), empty.width());
    const QFontMetrics metrics(button.font());
    EXPECT_GE(captioned.width(), metrics.horizontalAdvance(QStringLiteral("A caption of some length")));
    EXPECT_GE(captioned.height(), metrics.height());
    // The access-key marker takes no room.
    button.SetCaption(QStringLiteral("A caption of some &length"));
    EXPECT_EQ(button.sizeHint(), captioned);
}

}  // namespace
}  // namespace qsc
