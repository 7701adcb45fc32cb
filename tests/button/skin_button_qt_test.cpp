// SkinButton as Qt code meets it: what QAccessible reports (role, name
// without the access-key marker, press action, pressed/checked/disabled
// states), Qt's own setEnabled and setFont reaching the control's Enabled and
// Font, and the sizes it offers layouts.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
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
