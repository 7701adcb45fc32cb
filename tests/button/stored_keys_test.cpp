// The stored-settings key table: each property's exact key, how its value is
// stored, and its write default.
#include <gtest/gtest.h>

#include <functional>

#include "button/skin_button.h"
#include "button_test_support.h"

namespace qsc {
namespace {

using testing::KeysOf;
using testing::KnownSystemColors;
using testing::MakeNew;

// Both tests walk the table returned by KeyCases() and run one row at a time against a button of
// its own, so a new property with a write default needs a new row there and no new test. Gtest
// builds this fixture anew for each test.
class StoredKeys : public ::testing::Test {
protected:
    // Held as a member so that it exists before the test body starts. The table's setters call
    // GetSysColor while the test runs, and WriteProperties compares the colours with system
    // colours too.
    KnownSystemColors colors_;
};

// Each property: its exact key, a value that differs from the write default
// (and how it is stored), and a way to put it back to the write default.
struct KeyCase {
    // Compared letter for letter, so odd capitals such as those in "USeCustomColors" are part of
    // the stored format and must not be tidied.
    const char* key;
    // The value set here must differ from the write default, otherwise WriteProperties skips the
    // key and the first test fails.
    std::function<void(SkinButton&)> setOther;
    // Booleans appear as the numbers -1 for true and 0 for false, and colours as 32-bit integers.
    BagValue stored;
    // Most rows set the property itself. The ToolTipText row changes the container's text instead,
    // because that text is what the property is compared with on writing.
    std::function<void(SkinButton&)> setWriteDefault;
    // Turns the getter's result into the same BagValue form as the stored field, so the two can be
    // compared directly.
    std::function<BagValue(SkinButton&)> current;
};

// Lists the properties that have a write default. Icon, Tooltiptitle, ToolTipIcon, ToolTipType and
// Font are left out because they are stored whatever their value, so the second test could not
// hold for them. The two tooltip colours have crossed defaults: ttBackColor is measured against
// COLOR_INFOTEXT and ttForeColor against COLOR_INFOBK.
std::vector<KeyCase> KeyCases() {
    // The getters return Color while the bag holds int32_t, so without the cast the value would
    // not have the type of the stored field. The rows that use it capture it by copy and stay
    // valid after this function returns.
    auto color = [](Color c) { return static_cast<int32_t>(c); };
    return {
        {"Style", [](SkinButton& b) { b.SetStyle(7); }, 7,
         [](SkinButton& b) { b.SetStyle(3); }, [](SkinButton& b) { return BagValue{b.Style()}; }},
        {"Caption", [](SkinButton& b) { b.SetCaption("Go"); }, QString("Go"),
         [](SkinButton& b) { b.SetCaption(""); }, [](SkinButton& b) { return BagValue{b.Caption()}; }},
        {"IconSize", [](SkinButton& b) { b.SetIconSize(24); }, 24,
         [](SkinButton& b) { b.SetIconSize(16); },
         [](SkinButton& b) { return BagValue{int32_t{b.IconSize()}}; }},
        {"CaptionAlign", [](SkinButton& b) { b.SetCaptionAlign(2); }, 2,
         [](SkinButton& b) { b.SetCaptionAlign(0); },
         [](SkinButton& b) { return BagValue{b.CaptionAlign()}; }},
        {"IconAlign", [](SkinButton& b) { b.SetIconAlign(3); }, 3,
         [](SkinButton& b) { b.SetIconAlign(1); },
         [](SkinButton& b) { return BagValue{b.IconAlign()}; }},
        {"iNonThemeStyle", [](SkinButton& b) { b.SetNonThemeStyle(2); }, 2,
         [](SkinButton& b) { b.SetNonThemeStyle(5); },
         [](SkinButton& b) { return BagValue{b.NonThemeStyle()}; }},
        {"Enabled", [](SkinButton& b) { b.SetEnabled(false); }, 0,
         [](SkinButton& b) { b.SetEnabled(true); },
         [](SkinButton& b) { return BagValue{StoredBoolean(b.Enabled())}; }},
        {"ShowFocus", [](SkinButton& b) { b.SetShowFocus(true); }, -1,
         [](SkinButton& b) { b.SetShowFocus(false); },
         [](SkinButton& b) { return BagValue{StoredBoolean(b.ShowFocus())}; }},
        {"USeCustomColors", [](SkinButton& b) { b.SetUseCustomColors(true); }, -1,
         [](SkinButton& b) { b.SetUseCustomColors(false); },
         [](SkinButton& b) { return BagValue{StoredBoolean(b.UseCustomColors())}; }},
        {"BackColor", [](SkinButton& b) { b.SetBackColor(0x123456); }, 0x123456,
         [](SkinButton& b) { b.SetBackColor(GetSysColor(COLOR_BTNFACE)); },
         [=](SkinButton& b) { return BagValue{color(b.BackColor())}; }},
        {"HighlightColor", [](SkinButton& b) { b.SetHighlightColor(0x123456); }, 0x123456,
         [](SkinButton& b) { b.SetHighlightColor(GetSysColor(COLOR_HIGHLIGHT)); },
         [=](SkinButton& b) { return BagValue{color(b.HighlightColor())}; }},
        {"FontColor", [](SkinButton& b) { b.SetFontColor(0x123456); }, 0x123456,
         [](SkinButton& b) { b.SetFontColor(GetSysColor(COLOR_BTNTEXT)); },
         [=](SkinButton& b) { return BagValue{color(b.FontColor())}; }},
        {"FontHighlightColor", [](SkinButton& b) { b.SetFontHighlightColor(0x123456); }, 0x123456,
         [](SkinButton& b) { b.SetFontHighlightColor(GetSysColor(COLOR_BTNTEXT)); },
         [=](SkinButton& b) { return BagValue{color(b.FontHighlightColor())}; }},
        {"ToolTipText", [](SkinButton& b) { b.SetToolTipText("Tip"); }, QString("Tip"),
         [](SkinButton& b) { b.SetContainerToolTipText(b.ToolTipText()); },
         [](SkinButton& b) { return BagValue{b.ToolTipText()}; }},
        {"ttBackColor", [](SkinButton& b) { b.SetToolTipBackColor(0x123456); }, 0x123456,
         [](SkinButton& b) { b.SetToolTipBackColor(GetSysColor(COLOR_INFOTEXT)); },
         [=](SkinButton& b) { return BagValue{color(b.ToolTipBackColor())}; }},
        {"ttForeColor", [](SkinButton& b) { b.SetToolTipForeColor(0x123456); }, 0x123456,
         [](SkinButton& b) { b.SetToolTipForeColor(GetSysColor(COLOR_INFOBK)); },
         [=](SkinButton& b) { return BagValue{color(b.ToolTipForeColor())}; }},
        {"ButtonType", [](SkinButton& b) { b.SetButtonType(1); }, 1,
         [](SkinButton& b) { b.SetButtonType(0); },
         [](SkinButton& b) { return BagValue{b.ButtonType()}; }},
        {"Value", [](SkinButton& b) { b.SetValue(true); }, -1,
         [](SkinButton& b) { b.SetValue(false); },
         [](SkinButton& b) { return BagValue{StoredBoolean(b.Value())}; }},
        {"UseMaskColor", [](SkinButton& b) { b.SetUseMaskColor(true); }, -1,
         [](SkinButton& b) { b.SetUseMaskColor(false); },
         [](SkinButton& b) { return BagValue{StoredBoolean(b.UseMaskColor())}; }},
        {"MaskColor", [](SkinButton& b) { b.SetMaskColor(0x123456); }, 0x123456,
         [](SkinButton& b) { b.SetMaskColor(0xC0C0C0); },
         [=](SkinButton& b) { return BagValue{color(b.MaskColor())}; }},
        {"MousePointer", [](SkinButton& b) { b.SetMousePointer(2); }, 2,
         [](SkinButton& b) { b.SetMousePointer(0); },
         [](SkinButton& b) { return BagValue{int32_t{b.MousePointer()}}; }},
        {"RoundedBordersByTheme", [](SkinButton& b) { b.SetRoundedBordersByTheme(false); }, 0,
         [](SkinButton& b) { b.SetRoundedBordersByTheme(true); },
         [](SkinButton& b) { return BagValue{StoredBoolean(b.RoundedBordersByTheme())}; }},
        {"bRTLText", [](SkinButton& b) { b.SetRightToLeft(true); }, -1,
         [](SkinButton& b) { b.SetRightToLeft(false); },
         [](SkinButton& b) { return BagValue{StoredBoolean(b.RightToLeft())}; }},
    };
}

TEST_F(StoredKeys, EachKeyIsStoredUnderItsExactTextAndReadBackInAnyCase) {
    for (const KeyCase& c : KeyCases()) {
        // The same expectations run for every row, so the key has to be added to the failure
        // message to tell which row failed.
        SCOPED_TRACE(c.key);
        SkinButton button;
        MakeNew(button);
        // Runs after MakeNew so that the row's value is the last one set before writing.
        c.setOther(button);
        PropertyBag bag;
        button.WriteProperties(bag);
        // KeysOf gives the keys as written, so a key that differs in case fails here. The
        // assertion also stops the test before the next line dereferences what Find returns.
        ASSERT_TRUE(KeysOf(bag).count(c.key)) << "not stored under its exact key";
        EXPECT_EQ(*bag.Find(c.key), c.stored);

        // Read back through a bag whose keys are all in upper case.
        PropertyBag shouted;
        // "USeCustomColors" becomes "USECUSTOMCOLORS", for example, while the value is passed on
        // unchanged.
        for (const auto& [key, value] : bag.Entries()) shouted.WriteProperty(key.toUpper(), value);
        SkinButton copy;
        // The copy is not set up with MakeNew, so what it holds afterwards comes from the reading.
        copy.ReadProperties(shouted);
        // A lookup that minded case would miss the key and give the read default: Style would come
        // back as 3 instead of 7.
        EXPECT_EQ(c.current(copy), c.stored);
    }
}

TEST_F(StoredKeys, AValueEqualToItsWriteDefaultIsNotStored) {
    for (const KeyCase& c : KeyCases()) {
        SCOPED_TRACE(c.key);
        SkinButton button;
        MakeNew(button);
        // Moving away from the default first shows that the decision depends on the value at the
        // time of writing, not on whether a setter was ever called. Style goes from 0 in a new
        // control to 7 and then to its write default 3.
        c.setOther(button);
        c.setWriteDefault(button);
        PropertyBag bag;
        button.WriteProperties(bag);
        // The bag was empty before this one write, so a key found here can only come from the
        // button.
        EXPECT_FALSE(bag.Contains(c.key));
    }
}

}  // namespace
}  // namespace qsc
