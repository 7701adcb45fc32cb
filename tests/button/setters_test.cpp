// What each property setter does after storing its value, in order.
#include <gtest/gtest.h>

#include <functional>

#include "button_test_support.h"

namespace qsc {
namespace {

using testing::RecordingButton;
using Calls = std::vector<std::string>;

// One row per property setter: `set` makes the call, `stored` reads the value back, and
// `followUps` is the exact list the button must record, so an extra, missing or reordered step
// fails the row.
struct SetterCase {
    const char* name;
    std::function<void(SkinButton&)> set;
    // Runs inside the first notice as well as after the setter, so it must not trigger a recorded
    // call itself. That is why the Enabled row reads Props().Enabled: Enabled() repaints and would
    // add an entry to the list under test.
    std::function<bool(SkinButton&)> stored;  // the new value is in place
    // Notices are compared as text, case included, and their names can differ from the row's:
    // SetToolTipTitle announces TooltipTitle, SetRightToLeft announces bRTLText.
    Calls followUps;
};

// For setters whose value affects where icon or caption go: "Caption" gives {"notice Caption",
// "layout", "repaint"}.
const Calls kLayoutAndRepaint(const char* notice) {
    return {std::string("notice ") + notice, "layout", "repaint"};
}
// For setters that change only what is drawn or remembered, with no layout step: "Value" gives
// {"notice Value", "repaint"}.
const Calls kRepaint(const char* notice) { return {std::string("notice ") + notice, "repaint"}; }

// Built on each call, not as a namespace-scope table, so the QFont is created while a test runs
// and not during static initialisation, before main. Rows that spell out their list depart from
// the two helpers: Style lays out and repaints twice, Enabled and Font send their notice last, and
// MousePointer sends a notice alone.
std::vector<SetterCase> SetterCases() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(13);
    // Both lambdas of the Icon row capture this picture by value, so they outlive the local;
    // SharesWith then has to recognise the button's icon as the same picture across those copies.
    const Picture icon = Picture::Own(Bitmap::Allocate(2, 2, 32), {}, 96, 96);
    return {
        {"Style", [](SkinButton& b) { b.SetStyle(8); }, [](SkinButton& b) { return b.Style() == 8; },
         {"notice Style", "layout", "repaint", "layout", "repaint"}},
        {"Caption", [](SkinButton& b) { b.SetCaption("C"); },
         [](SkinButton& b) { return b.Caption() == "C"; }, kLayoutAndRepaint("Caption")},
        {"Icon", [icon](SkinButton& b) { b.SetIcon(icon); },
         [icon](SkinButton& b) { return b.Icon() && b.Icon()->SharesWith(icon); },
         kLayoutAndRepaint("Icon")},
        {"IconAlign", [](SkinButton& b) { b.SetIconAlign(2); },
         [](SkinButton& b) { return b.IconAlign() == 2; }, kLayoutAndRepaint("IconAlign")},
        {"IconSize", [](SkinButton& b) { b.SetIconSize(32); },
         [](SkinButton& b) { return b.IconSize() == 32; }, kLayoutAndRepaint("IconSize")},
        {"CaptionAlign", [](SkinButton& b) { b.SetCaptionAlign(4); },
         [](SkinButton& b) { return b.CaptionAlign() == 4; }, kLayoutAndRepaint("CaptionAlign")},
        {"NonThemeStyle", [](SkinButton& b) { b.SetNonThemeStyle(1); },
         [](SkinButton& b) { return b.NonThemeStyle() == 1; }, kLayoutAndRepaint("NonThemeStyle")},
        {"Enabled", [](SkinButton& b) { b.SetEnabled(true); },
         [](SkinButton& b) { return b.Props().Enabled; }, {"repaint", "notice Enabled"}},
        {"ShowFocus", [](SkinButton& b) { b.SetShowFocus(true); },
         [](SkinButton& b) { return b.ShowFocus(); }, kRepaint("ShowFocus")},
        {"UseCustomColors", [](SkinButton& b) { b.SetUseCustomColors(true); },
         [](SkinButton& b) { return b.UseCustomColors(); }, kRepaint("UseCustomColors")},
        {"BackColor", [](SkinButton& b) { b.SetBackColor(0x10); },
         [](SkinButton& b) { return b.BackColor() == 0x10; }, kRepaint("BackColor")},
        {"HighlightColor", [](SkinButton& b) { b.SetHighlightColor(0x10); },
         [](SkinButton& b) { return b.HighlightColor() == 0x10; }, kRepaint("HighlightColor")},
        {"FontColor", [](SkinButton& b) { b.SetFontColor(0x10); },
         [](SkinButton& b) { return b.FontColor() == 0x10; }, kRepaint("FontColor")},
        {"FontHighlightColor", [](SkinButton& b) { b.SetFontHighlightColor(0x10); },
         [](SkinButton& b) { return b.FontHighlightColor() == 0x10; },
         kRepaint("FontHighlightColor")},
        {"ToolTipText", [](SkinButton& b) { b.SetToolTipText("T"); },
         [](SkinButton& b) { return b.ToolTipText() == "T"; }, kRepaint("ToolTipText")},
        {"ToolTipTitle", [](SkinButton& b) { b.SetToolTipTitle("T"); },
         [](SkinButton& b) { return b.ToolTipTitle() == "T"; }, kRepaint("TooltipTitle")},
        {"ToolTipIcon", [](SkinButton& b) { b.SetToolTipIcon(3); },
         [](SkinButton& b) { return b.ToolTipIcon() == 3; }, kRepaint("TooltipIcon")},
        {"ToolTipType", [](SkinButton& b) { b.SetToolTipType(2); },
         [](SkinButton& b) { return b.ToolTipType() == 2; }, kRepaint("ToolTipType")},
        {"ToolTipBackColor", [](SkinButton& b) { b.SetToolTipBackColor(0x10); },
         [](SkinButton& b) { return b.ToolTipBackColor() == 0x10; }, kRepaint("ToolTipBackColor")},
        {"ToolTipForeColor", [](SkinButton& b) { b.SetToolTipForeColor(0x10); },
         [](SkinButton& b) { return b.ToolTipForeColor() == 0x10; }, kRepaint("ToolTipForeColor")},
        {"Font", [font](SkinButton& b) { b.SetFont(font); },
         [](SkinButton& b) { return b.Font().pointSizeF() == 13; },
         {"layout", "repaint", "notice Font"}},
        {"ButtonType", [](SkinButton& b) { b.SetButtonType(1); },
         [](SkinButton& b) { return b.ButtonType() == 1; }, kRepaint("ButtonType")},
        {"MousePointer", [](SkinButton& b) { b.SetMousePointer(2); },
         [](SkinButton& b) { return b.MousePointer() == 2 && b.cursor().shape() == Qt::CrossCursor; },
         {"notice MousePointer"}},
        {"Value", [](SkinButton& b) { b.SetValue(true); }, [](SkinButton& b) { return b.Value(); },
         kRepaint("Value")},
        {"MaskColor", [](SkinButton& b) { b.SetMaskColor(0x10); },
         [](SkinButton& b) { return b.MaskColor() == 0x10; }, kRepaint("MaskColor")},
        {"UseMaskColor", [](SkinButton& b) { b.SetUseMaskColor(true); },
         [](SkinButton& b) { return b.UseMaskColor(); }, kRepaint("UseMaskColor")},
        {"RoundedBordersByTheme", [](SkinButton& b) { b.SetRoundedBordersByTheme(true); },
         [](SkinButton& b) { return b.RoundedBordersByTheme(); }, kRepaint("RoundedBordersByTheme")},
        {"RightToLeft", [](SkinButton& b) { b.SetRightToLeft(true); },
         [](SkinButton& b) { return b.Props().RightToLeft == -1; }, kLayoutAndRepaint("bRTLText")},
    };
}

// Every row gets a new button, so no setter sees values left by an earlier row.
TEST(Setters, StoreThenRunTheirFollowUpsInOrder) {
    for (const SetterCase& c : SetterCases()) {
        SCOPED_TRACE(c.name);
        RecordingButton button;
        // The value must already be stored when the first follow-up runs.
        bool storedFirst = false;
        // Latches after the first notice, so a later one cannot overwrite the sample. If no notice
        // comes, storedFirst stays false and a row that starts with a notice fails.
        bool checked = false;
        auto check = [&] {
            if (!checked) storedFirst = c.stored(button);
            checked = true;
        };
        QObject::connect(&button, &SkinButton::propertyChanged, [&] { check(); });
        // Drops whatever was recorded before the setter runs; the comparison below is for the
        // whole list.
        button.calls.clear();
        c.set(button);
        EXPECT_EQ(button.calls, c.followUps);
        // rfind with position 0 tests for a prefix. The sample is taken in a notice, so it proves
        // "stored first" only where the notice leads; Enabled and Font start with other steps and
        // are held only to the final check.
        if (!c.followUps.empty() && c.followUps.front().rfind("notice", 0) == 0) {
            EXPECT_TRUE(storedFirst);
        }
        EXPECT_TRUE(c.stored(button));
    }
}

// The order pinned here for SetEnabled(false): paint state back to Normal, repaint, notice, and
// only then the widget's own enabled flag.
TEST(Setters, EnabledResetsThePaintStateBeforeItsRepaintAndSetsTheSurfaceFlagLast) {
    struct Observing : RecordingButton {
        void Refresh() override {
            // Samples before forwarding, so each entry shows the state the repaint starts from:
            // the paint state, then the widget's flag.
            seen.push_back({State().PaintState, isEnabled()});
            RecordingButton::Refresh();
        }
        std::vector<std::pair<int32_t, bool>> seen;
    } button;
    bool enabledAtNotice = true;
    QObject::connect(&button, &SkinButton::propertyChanged,
                     [&] { enabledAtNotice = button.isEnabled(); });
    // Set directly to something other than Normal, so that the reset is visible.
    button.State().PaintState = paint_state::Pressed;
    button.SetEnabled(false);
    // Stops the test if there is no repaint, since seen[0] is read next.
    ASSERT_EQ(button.seen.size(), 1u);
    EXPECT_EQ(button.seen[0].first, paint_state::Normal);
    EXPECT_TRUE(button.seen[0].second);
    EXPECT_TRUE(enabledAtNotice);
    EXPECT_FALSE(button.isEnabled());
}

// The getter has a side effect: two reads record two repaints. Props().Enabled gives the stored
// value without one.
TEST(Setters, ReadingEnabledRepaintsEveryTime) {
    RecordingButton button;
    button.calls.clear();
    button.Enabled();
    button.Enabled();
    EXPECT_EQ(button.calls, (Calls{"repaint", "repaint"}));
}

// Out-of-range values are kept as given, neither clamped nor refused, so code that reads these
// properties has to cope with them, as ShapeRegionForStyle does by giving a rectangle for style
// -1.
TEST(Setters, ValidateNothing) {
    SkinButton button;
    button.SetStyle(-40);
    button.SetIconSize(-3);
    button.SetCaptionAlign(99);
    button.SetBackColor(0xFFFFFFFF);
    EXPECT_EQ(button.Style(), -40);
    EXPECT_EQ(button.IconSize(), -3);
    EXPECT_EQ(button.CaptionAlign(), 99);
    EXPECT_EQ(button.BackColor(), 0xFFFFFFFFu);
}

// The setter swallows the exception and does not roll back: the caption stays "Kept" although its
// layout never completed.
TEST(Setters, AFailingFollowUpKeepsTheNewValueAndReachesNoCaller) {
    struct Failing : SkinButton {
        void Layout() override { throw std::runtime_error("layout failed"); }
        int repaints = 0;
        // Counts without painting. Repaints made while the SkinButton base is constructed do not
        // reach this override, so the count starts at 0.
        void Refresh() override { ++repaints; }
    } button;
    EXPECT_NO_THROW(button.SetCaption("Kept"));
    EXPECT_EQ(button.Caption(), "Kept");
    EXPECT_EQ(button.repaints, 0);  // the setter left at the failing step
}

// Whoever calls Layout() gets the repaint with it, exactly one per call.
TEST(Setters, LayoutEndsWithARepaint) {
    struct Counting : SkinButton {
        void Refresh() override {
            ++repaints;
            SkinButton::Refresh();
        }
        int repaints = 0;
    } button;
    button.ResizeControl(40, 21);
    // Discards repaints caused by the resize, leaving only those of the explicit Layout() below.
    button.repaints = 0;
    button.Layout();
    EXPECT_EQ(button.repaints, 1);
    // The rectangle starts at the origin and its right and bottom equal the size, 40 and 21, not
    // the last pixel's 39 and 20.
    EXPECT_EQ(button.State().ControlRect, (Rect{0, 0, 40, 21}));
}

}  // namespace
}  // namespace qsc
