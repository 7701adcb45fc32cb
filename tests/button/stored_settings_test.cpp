// The control's stored settings: keys, read defaults, write defaults and the
// rule that a value equal to its write default is not stored.
#include <gtest/gtest.h>

#include <set>

#include "button/skin_button.h"
#include "button/stored_font.h"
#include "button_test_support.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;
using testing::KeysOf;
using testing::MakeNew;
using testing::RecordingButton;

// The tests here follow values from a button through WriteProperties into a bag and back through
// ReadProperties into another button. Two sets of defaults matter: the write default decides
// whether a key is left out, the read default what a missing key turns into. They differ for some
// properties, and a new control's starting values can differ from both.
class StoredSettings : public ::testing::Test {
protected:
    KnownSystemColors colors_;
};

TEST_F(StoredSettings, NewControlStoresTheKeysThatDifferFromTheirWriteDefaults) {
    // The button goes through MakeNew because a control being created has other values than one
    // read from an empty bag: Style is 0 here but 3 there.
    SkinButton button;
    MakeNew(button);
    PropertyBag bag;
    button.WriteProperties(bag);
    // The tooltip text colour of this machine is not black, so "ttBackColor"
    // (0 in a new control) is stored too.
    const std::set<QString> expected = {
        "Icon",       "Style",       "Caption",     "iNonThemeStyle", "Tooltiptitle",
        "ToolTipIcon", "ToolTipType", "ttBackColor", "ttForeColor",    "Font",
        "MaskColor",  "RoundedBordersByTheme"};
    // Comparing whole sets catches a key too many as well as a missing one.
    EXPECT_EQ(KeysOf(bag), expected);
    // The fallback -5 matches none of the expected numbers, so a missing key cannot pass for a
    // stored one.
    EXPECT_EQ(bag.ReadLong("Style", -5), 0);
    EXPECT_EQ(bag.ReadText("Caption", ""), "SkinButton1");
    EXPECT_EQ(bag.ReadLong("iNonThemeStyle", -5), 0);
    EXPECT_EQ(bag.ReadLong("MaskColor", -5), 0);
    // Stored because a new control has false (0) while the write default is true.
    EXPECT_EQ(bag.ReadLong("RoundedBordersByTheme", -5), 0);
    EXPECT_EQ(bag.ReadLong("ttForeColor", -5), 0);
    EXPECT_EQ(bag.ReadLong("ttBackColor", -5), 0);
    EXPECT_EQ(bag.ReadLong("ToolTipType", -5), 1);
    // A new control stores a blank picture instead of leaving the key out, which is why its icon
    // reads back as present with handle 0.
    EXPECT_EQ(bag.ReadPicture("Icon", {}), StoredPicture{Picture()});
}

TEST_F(StoredSettings, TooltipBackColourOfANewControlIsNotStoredWhereTheTextColourIsBlack) {
    // Must come before the write, which compares the tooltip background 0 with this colour. Both
    // are now 0, so the key is dropped.
    SystemColors::Instance().Override(COLOR_INFOTEXT, 0x000000);
    SkinButton button;
    MakeNew(button);
    PropertyBag bag;
    button.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("ttBackColor"));
    // The tooltip text colour is compared with COLOR_INFOBK, which the override above does not
    // touch, so its 0 is still stored.
    EXPECT_TRUE(bag.Contains("ttForeColor"));
}

TEST_F(StoredSettings, NewControlRoundTripsThroughTheBag) {
    SkinButton original;
    MakeNew(original);
    PropertyBag bag;
    original.WriteProperties(bag);

    // The copy skips MakeNew, so values such as Style 0 must come from the bag.
    SkinButton copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Style(), 0);
    EXPECT_EQ(copy.Caption(), "SkinButton1");
    // IconSize, IconAlign and CaptionAlign are not in a new control's bag. They survive because
    // their read defaults equal the starting values.
    EXPECT_EQ(copy.IconSize(), 16);
    EXPECT_EQ(copy.IconAlign(), 1);
    EXPECT_EQ(copy.CaptionAlign(), 0);
    EXPECT_EQ(copy.NonThemeStyle(), 0);
    EXPECT_TRUE(copy.Enabled());
    EXPECT_EQ(copy.BackColor(), testing::kFace);
    EXPECT_EQ(copy.HighlightColor(), testing::kHighlight);
    EXPECT_EQ(copy.FontColor(), testing::kButtonText);
    EXPECT_EQ(copy.ToolTipType(), 1);
    // A stored 0 has to win over the read default, which would be the system's tooltip text
    // colour.
    EXPECT_EQ(copy.ToolTipBackColor(), 0u);
    EXPECT_EQ(copy.ToolTipForeColor(), 0u);
    EXPECT_EQ(copy.MaskColor(), 0u);
    EXPECT_FALSE(copy.RoundedBordersByTheme());
    EXPECT_EQ(copy.Font().family(), original.Font().family());
    EXPECT_DOUBLE_EQ(copy.Font().pointSizeF(), 8.25);
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(copy.Icon().has_value());
    EXPECT_EQ(copy.Icon()->Handle(), 0u);
}

TEST_F(StoredSettings, KeysWithoutWriteDefaultAreAlwaysStored) {
    SkinButton button;
    MakeNew(button);
    // The empty title, icon 0 and type 1 are what a missing key would read as, so these are the
    // values most likely to be skipped by mistake.
    button.SetToolTipTitle("");
    button.SetToolTipIcon(0);
    button.SetToolTipType(1);
    PropertyBag bag;
    button.WriteProperties(bag);
    // Checked through KeysOf, so the spelling "Tooltiptitle" with its lower-case letters counts.
    for (const char* key : {"Icon", "Tooltiptitle", "ToolTipIcon", "ToolTipType", "Font"}) {
        EXPECT_TRUE(KeysOf(bag).count(key)) << key;
    }
}

TEST_F(StoredSettings, AnEmptyBagReadsAsTheReadDefaults) {
    SkinButton button;
    // With no Font entry the button takes the font of its own widget. 11 points differs from the
    // 8.25 of a new control, so the two sources cannot be confused.
    QFont surfaceFont(QStringLiteral("DejaVu Serif"));
    surfaceFont.setPointSizeF(11);
    button.setFont(surfaceFont);
    // Set to something other than Normal so that the check below proves that reading resets it.
    button.State().PaintState = paint_state::Pressed;
    button.ReadProperties(PropertyBag());

    EXPECT_EQ(button.State().PaintState, paint_state::Normal);
    // A missing Icon leaves the optional empty, unlike a stored blank picture, which gives a value
    // with handle 0.
    EXPECT_FALSE(button.Icon().has_value());
    EXPECT_EQ(button.Style(), 3);
    // The fallback has no number, unlike the "SkinButton1" of a new control.
    EXPECT_EQ(button.Caption(), "SkinButton");
    EXPECT_EQ(button.IconSize(), 16);
    EXPECT_EQ(button.CaptionAlign(), 0);
    EXPECT_EQ(button.IconAlign(), 1);
    EXPECT_EQ(button.NonThemeStyle(), 5);
    EXPECT_TRUE(button.Enabled());
    EXPECT_FALSE(button.ShowFocus());
    EXPECT_FALSE(button.UseCustomColors());
    EXPECT_EQ(button.BackColor(), testing::kFace);
    EXPECT_EQ(button.HighlightColor(), testing::kHighlight);
    EXPECT_EQ(button.FontColor(), testing::kButtonText);
    EXPECT_EQ(button.FontHighlightColor(), testing::kButtonText);
    EXPECT_EQ(button.ToolTipText(), "");
    EXPECT_EQ(button.ToolTipTitle(), "");
    EXPECT_EQ(button.ToolTipIcon(), 0);
    EXPECT_EQ(button.ToolTipType(), 1);
    // Cross-wise: the background from the text colour and the other way round.
    EXPECT_EQ(button.ToolTipBackColor(), testing::kInfoText);
    EXPECT_EQ(button.ToolTipForeColor(), testing::kInfoBack);
    EXPECT_EQ(button.Font().family(), surfaceFont.family());
    EXPECT_DOUBLE_EQ(button.Font().pointSizeF(), 11);
    EXPECT_EQ(button.ButtonType(), 0);
    EXPECT_FALSE(button.Value());
    EXPECT_FALSE(button.UseMaskColor());
    EXPECT_EQ(button.MaskColor(), 0x00C0C0C0u);
    EXPECT_EQ(button.MousePointer(), 0);
    EXPECT_TRUE(button.RoundedBordersByTheme());
    EXPECT_FALSE(button.RightToLeft());
}

TEST_F(StoredSettings, ACaptionClearedAtDesignTimeReadsBackAsSkinButton) {
    SkinButton button;
    MakeNew(button);
    // Empty text is the write default of the caption while "SkinButton" is its read default, so
    // the empty caption leaves no key behind and the fallback takes its place.
    button.SetCaption("");
    PropertyBag bag;
    button.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("Caption"));
    SkinButton copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Caption(), "SkinButton");
}

TEST_F(StoredSettings, StyleThreeIsNotStoredAndAMissingStyleReadsAsThree) {
    SkinButton button;
    MakeNew(button);
    button.SetStyle(3);
    PropertyBag bag;
    button.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("Style"));
    SkinButton copy;
    // 9 is neither the read default nor a stored value, so a 3 afterwards must have been set by
    // the reading.
    copy.SetStyle(9);
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Style(), 3);
}

TEST_F(StoredSettings, RightToLeftIsStoredAsMinusOneUnderBRTLText) {
    SkinButton button;
    MakeNew(button);
    button.SetRightToLeft(true);
    PropertyBag bag;
    button.WriteProperties(bag);
    // Asserted because the next line dereferences the pointer.
    ASSERT_NE(bag.Find("bRTLText"), nullptr);
    EXPECT_EQ(*bag.Find("bRTLText"), BagValue{-1});
    EXPECT_FALSE(bag.Contains("RightToLeft"));
    SkinButton copy;
    copy.ReadProperties(bag);
    EXPECT_TRUE(copy.RightToLeft());
}

TEST_F(StoredSettings, AnEntryOfTheWrongTypeEndsTheReading) {
    PropertyBag bag;
    bag.WriteProperty("Style", 7);
    bag.WriteProperty("Caption", QString("Read"));
    // Reading goes by the control's own order of keys: Style and Caption are done before this
    // entry fails, CaptionAlign would come after it.
    bag.WriteProperty("IconSize", QString("big"));  // cannot become a number
    bag.WriteProperty("CaptionAlign", 2);
    RecordingButton button;
    // 4 differs from the bag's 2 and from the read default 0, and the 20 below from the read
    // default 16, so either way of overwriting them would show.
    button.SetCaptionAlign(4);
    button.SetIconSize(20);
    // Drops what the setters above may have recorded, so that the list covers the reading alone.
    button.calls.clear();

    button.ReadProperties(bag);
    EXPECT_EQ(button.Style(), 7);
    EXPECT_EQ(button.Caption(), "Read");
    EXPECT_EQ(button.IconSize(), 20);     // the failing key keeps its value
    EXPECT_EQ(button.CaptionAlign(), 4);  // and so do the keys after it
    // The read default would be 1, so this 0 shows that later keys without an entry are not given
    // their defaults either.
    EXPECT_EQ(button.IconAlign(), 0);
    EXPECT_TRUE(button.calls.empty()) << "the closing layout must not run";
}

TEST_F(StoredSettings, ACompleteReadEndsWithTheLayout) {
    RecordingButton button;
    button.ReadProperties(PropertyBag());
    // The exact list also rules out a second layout or another recorded call during the reading.
    EXPECT_EQ(button.calls, (std::vector<std::string>{"layout"}));
}

TEST_F(StoredSettings, ConvertibleEntriesOfAnotherTypeAreRead) {
    PropertyBag bag;
    // The spaces around the number are ignored in the conversion, which gives 24.
    bag.WriteProperty("IconSize", QString(" 24 "));
    bag.WriteProperty("Caption", 12);
    bag.WriteProperty("Enabled", QString("False"));
    // Stored booleans are normally -1, but another number than 0 such as this 1 reads as true as
    // well.
    bag.WriteProperty("Value", 1);
    SkinButton button;
    button.ReadProperties(bag);
    EXPECT_EQ(button.IconSize(), 24);
    EXPECT_EQ(button.Caption(), "12");
    EXPECT_FALSE(button.Enabled());
    // The widget's own enabled state must follow the property that was read.
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.Value());
}

TEST_F(StoredSettings, ToolTipTextIsReadTwice) {
    // The first read goes to the container with the field's present value as fallback, the second
    // to the field with empty text as fallback. With no key and "Old" in the field, the container
    // ends up with "Old" and the field with "". Swapping the two reads would lose "Old".
    struct Case {
        std::optional<QString> stored;
        QString fieldBefore;
        QString containerAfter;
        QString fieldAfter;
    } cases[] = {
        {QString("Stored tip"), "", "Stored tip", "Stored tip"},
        // Absent: the container gets the field's value, the field the empty text.
        {std::nullopt, "", "", ""},
        {std::nullopt, "Old", "Old", ""},
    };
    for (const Case& c : cases) {
        SkinButton button;
        button.MutableProps().ToolTipText = c.fieldBefore;
        // Differs from the expected results, so the reading has to replace it in all three cases.
        button.SetContainerToolTipText("Container");
        PropertyBag bag;
        if (c.stored) bag.WriteProperty("ToolTipText", *c.stored);
        button.ReadProperties(bag);
        EXPECT_EQ(button.ContainerToolTipText(), c.containerAfter) << c.fieldBefore.toStdString();
        EXPECT_EQ(button.ToolTipText(), c.fieldAfter) << c.fieldBefore.toStdString();
    }
}

TEST_F(StoredSettings, ToolTipTextEqualToTheContainersIsNotStored) {
    SkinButton button;
    MakeNew(button);
    button.SetToolTipText("Same");
    button.SetContainerToolTipText("Same");
    PropertyBag bag;
    button.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("ToolTipText"));
    // The write default of ToolTipText is the container's text at the time of writing, so changing
    // the container alone makes the unchanged "Same" worth storing.
    button.SetContainerToolTipText("Other");
    button.WriteProperties(bag);
    EXPECT_EQ(bag.ReadText("ToolTipText", ""), "Same");
}

TEST_F(StoredSettings, FontIsStoredWithNameSizeAndWeight) {
    SkinButton button;
    MakeNew(button);
    QFont font(QStringLiteral("Verdana"));
    // A fractional size, so that rounding to whole points would fail the check below.
    font.setPointSizeF(9.75);
    font.setBold(true);
    button.SetFont(font);
    PropertyBag bag;
    button.WriteProperties(bag);
    const StoredFont stored = bag.ReadFont("Font", {});
    EXPECT_EQ(stored.name, "Verdana");
    EXPECT_DOUBLE_EQ(stored.size, 9.75);
    // Bold is stored as the number 700, not as a flag.
    EXPECT_EQ(stored.weight, 700);
}

}  // namespace
}  // namespace qsc
