// SkinButton's PaintState transitions, row by row, and the events each input
// raises: mouse presses and releases, the click notice, double clicks, Space,
// the access key, the pointer's arrival and its departure.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QShortcutEvent>
#include <QTest>

#include <functional>

#include "input_test_support.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;
using testing::LiveButton;
using Log = std::vector<std::string>;

// Plain functions with the signature of Row::input, so the table can name Press, Release or
// DoubleClickEvent directly where no other argument is needed.
void Press(LiveButton& b) { b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton); }
void Release(LiveButton& b) { b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton); }
void DoubleClickEvent(LiveButton& b) { b.Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton); }
// Only Space carries text, as a real key press would; another key arrives with an empty string.
// sendEvent delivers at once, so the log can be checked as soon as this returns.
void Key(LiveButton& b, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(b.button, &event);
}
// The shortcut event goes straight to the button, so neither a registered shortcut nor an active
// window is needed.
void AccessKey(LiveButton& b) {
    QShortcutEvent event(QKeySequence(QStringLiteral("Alt+S")), 0);
    QCoreApplication::sendEvent(b.button, &event);
}
// Writes the two properties directly, past their setters, so the row starts from the wanted kind
// and value without a setter's follow-ups. Rows call it before the pointer or key input, which
// then meets a check button from the start.
void CheckButton(LiveButton& b, bool value) {
    b.button->MutableProps().ButtonType = 1;
    b.button->MutableProps().Value = value;
}

// One transition: "before" prepares a new button, "input" is the single step under test, and the
// rest is what must hold afterwards.
struct Row {
    const char* name;
    std::function<void(LiveButton&)> before;  // brings the control into the row's "from"
    std::function<void(LiveButton&)> input;
    int32_t stored;  // PaintState afterwards
    Log log;         // events and paints of the input, in order
    // Value() afterwards. Push button rows leave it out, since theirs stays false.
    bool value = false;
};

// The number after "paint" is the look painted: 1 Normal, 2 Hot, 3 Pressed. A checked check button
// paints 3 whatever was asked for. So releasing the left button on a checked one logs Click, then
// paint 3 while it is still checked, then paint 2 once it is unchecked. The place of Click matters
// too: a mouse release raises it before both paints, a Space release between them. The access key
// on a check button paints 3 yet leaves Normal stored, because that last change is not painted.
std::vector<Row> Rows() {
    // For rows that start from a new button the pointer has not reached yet.
    auto none = [](LiveButton&) {};
    return {
        {"settings read give Normal", [](LiveButton& b) { b.button->State().PaintState = paint_state::Pressed; },
         [](LiveButton& b) { b.button->ReadProperties(PropertyBag()); }, paint_state::Normal,
         {"paint 1"}},
        {"Enabled set gives Normal", [](LiveButton& b) { b.button->State().PaintState = paint_state::Hot; },
         [](LiveButton& b) { b.button->SetEnabled(true); }, paint_state::Normal, {"paint 1"}},
        {"first move over the control gives Hot and MouseEnter", none,
         [](LiveButton& b) { b.PointerOver(); }, paint_state::Hot, {"paint 2", "MouseEnter"}},
        {"moves within the control give nothing", [](LiveButton& b) { b.PointerOver(); },
         [](LiveButton& b) { b.PointerOver(QPoint(60, 10)); }, paint_state::Hot, {}},
        {"leaving gives Normal and MouseLeave", [](LiveButton& b) { b.PointerOver(); },
         [](LiveButton& b) { b.PointerAway(); }, paint_state::Normal, {"paint 1", "MouseLeave"}},
        {"left press gives Pressed", [](LiveButton& b) { b.PointerOver(); }, Press,
         paint_state::Pressed, {"paint 3"}},
        {"right press changes nothing", [](LiveButton& b) { b.PointerOver(); },
         [](LiveButton& b) { b.Mouse(QEvent::MouseButtonPress, Qt::RightButton); }, paint_state::Hot, {}},
        {"Space press gives Pressed", none, [](LiveButton& b) { Key(b, QEvent::KeyPress, Qt::Key_Space); },
         paint_state::Pressed, {"paint 3"}},
        {"double click after a left release gives Pressed",
         [](LiveButton& b) { b.PointerOver(); b.ClickWith(Qt::LeftButton); }, DoubleClickEvent,
         paint_state::Pressed, {"paint 3"}},
        {"double click without a left release before changes nothing", [](LiveButton& b) { b.PointerOver(); },
         DoubleClickEvent, paint_state::Hot, {}},
        {"left release of a push button gives Hot and Click",
         [](LiveButton& b) { b.PointerOver(); Press(b); }, Release, paint_state::Hot,
         {"Click", "paint 2", "paint 2"}},
        {"left release of a checked check button: Click, then unchecked and Hot",
         [](LiveButton& b) { CheckButton(b, true); b.PointerOver(); Press(b); }, Release,
         paint_state::Hot, {"Click", "paint 3", "paint 2"}, false},
        {"left release of an unchecked check button: no Click, checked, paints Pressed",
         [](LiveButton& b) { CheckButton(b, false); b.PointerOver(); Press(b); }, Release,
         paint_state::Pressed, {"paint 3", "paint 3"}, true},
        // A checked check button paints (and so stores) Pressed.
        {"Space release: Hot, then Normal, with the toggle and Click",
         [](LiveButton& b) { CheckButton(b, false); Key(b, QEvent::KeyPress, Qt::Key_Space); },
         [](LiveButton& b) { Key(b, QEvent::KeyRelease, Qt::Key_Space); }, paint_state::Pressed,
         {"paint 3", "Click", "paint 3"}, true},
        {"Space release of a push button", none,
         [](LiveButton& b) { Key(b, QEvent::KeyRelease, Qt::Key_Space); }, paint_state::Normal,
         {"paint 2", "Click", "paint 1"}},
        {"access key: toggles, stores Normal unpainted, no Click",
         [](LiveButton& b) { CheckButton(b, false); }, AccessKey, paint_state::Normal,
         {"paint 3"}, true},
        {"access key on a push button keeps the hot look", none, AccessKey, paint_state::Normal,
         {"paint 2"}},
    };
}

// Each row gets its own LiveButton, so no row depends on the state another one left and rows can
// be added or moved freely.
TEST(SkinButtonStates, TransitionTable) {
    KnownSystemColors colors;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        LiveButton b;
        row.before(b);
        // Drops what the preparation logged, such as the paint 2 and MouseEnter of a first
        // PointerOver, so that row.log holds the input's entries alone.
        b.log.clear();
        row.input(b);
        EXPECT_EQ(b.button->State().PaintState, row.stored);
        // The whole log is compared, so an extra repaint or a changed order fails the row even
        // when the final state is right.
        EXPECT_EQ(b.log, row.log);
        EXPECT_EQ(b.button->Value(), row.value);
    }
}

// The flag is kept apart from PaintState, which can be Pressed by Space with no pointer over the
// control.
TEST(SkinButtonStates, MouseInsideFollowsThePointer) {
    LiveButton b;
    b.PointerOver();
    EXPECT_TRUE(b.button->State().MouseInside);
    b.PointerAway();
    EXPECT_FALSE(b.button->State().MouseInside);
}

// Three positions are visited in each crossing, but only the first may log anything. Three
// crossings therefore give 3 x 4 = 12 entries; a flag not reset on leaving would lose the later
// enters.
TEST(SkinButtonStates, EachCrossingGivesOneEnterAndOneLeave) {
    LiveButton b;
    for (int crossing = 0; crossing < 3; ++crossing) {
        b.PointerOver(QPoint(5, 5));
        b.PointerOver(QPoint(40, 12));
        b.PointerOver(QPoint(75, 20));
        b.PointerAway();
    }
    // The new look is painted before the event is raised, both on arrival and on departure.
    const Log once = {"paint 2", "MouseEnter", "paint 1", "MouseLeave"};
    Log expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(b.log, expected);
}

}  // namespace
}  // namespace qsc
