// The main window's stored form settings and the reader of form files.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "button/skin_button.h"
#include "button/stored_form.h"
#include "button_test_support.h"

namespace qsc {
namespace {

// The path is joined from string literals at compile time, so QSC_SOURCE_DIR must be defined as a
// quoted string.
const QString kMainForm = QStringLiteral(QSC_SOURCE_DIR "/resources/forms/frmMain.json");

// Checks the values as the reader returns them, before any control interprets them.
TEST(StoredForm, MainWindowHoldsSkinButton1WithItsBag) {
    QString error;
    const std::optional<StoredForm> form = LoadStoredForm(kMainForm, &error);
    ASSERT_TRUE(form) << error.toStdString();
    EXPECT_EQ(form->name, "frmMain");
    const StoredControl* control = form->Find("SkinButton1");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->type, "SkinButton");
    EXPECT_EQ(control->left, 8640);
    EXPECT_EQ(control->top, 120);
    // Position and size are kept in twips, not converted. At 15 twips to the pixel this is 1215 /
    // 15 = 81 by 375 / 15 = 25 pixels, the size the look tests give the button.
    EXPECT_EQ(control->width, 1215);
    EXPECT_EQ(control->height, 375);

    const PropertyBag& bag = control->bag;
    EXPECT_EQ(bag.ReadLong("_extentx", 0), 2143);
    EXPECT_EQ(bag.ReadLong("_extenty", 0), 661);
    // The stored icon is a picture that is present but empty, which differs from having no picture
    // at all.
    EXPECT_EQ(bag.ReadPicture("Icon", {}), StoredPicture{Picture()});
    const StoredFont font = bag.ReadFont("Font", {});
    EXPECT_EQ(font.name, "Verdana");
    EXPECT_DOUBLE_EQ(font.size, 8.25);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.charset, 0);
    // Pins the number of settings, so an entry lost or added by the reader or in the file is
    // noticed even if the reads above still pass.
    EXPECT_EQ(bag.Entries().size(), 13u);
}

// Takes the same bag one step further, through ReadProperties, and checks what the button's
// getters make of it.
TEST(StoredForm, SkinButton1ReadsBackAsTheDonateButton) {
    // Declared before the button, so the known colours are in place when the settings are read and
    // are still there when the button is destroyed.
    testing::KnownSystemColors colors;
    const std::optional<StoredForm> form = LoadStoredForm(kMainForm);
    ASSERT_TRUE(form);
    SkinButton button;
    button.setObjectName("SkinButton1");
    button.ReadProperties(form->Find("SkinButton1")->bag);

    EXPECT_EQ(button.Style(), 10);
    EXPECT_EQ(button.Caption(), "Donate");
    EXPECT_EQ(button.IconSize(), 16);
    EXPECT_EQ(button.IconAlign(), 1);
    EXPECT_EQ(button.CaptionAlign(), 0);
    EXPECT_EQ(button.NonThemeStyle(), 0);
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.ButtonType(), 0);
    EXPECT_EQ(button.MaskColor(), 0u);
    EXPECT_FALSE(button.RoundedBordersByTheme());
    EXPECT_EQ(button.ToolTipType(), 1);
    EXPECT_EQ(button.ToolTipForeColor(), 0u);
    // With a text colour of 0, this background equals the tooltip's own text colour, so the tip
    // falls back to kInfoBack when shown.
    EXPECT_EQ(button.ToolTipBackColor(), testing::kInfoText);
    EXPECT_EQ(button.BackColor(), testing::kFace);
    EXPECT_EQ(button.ToolTipText(), "");
    EXPECT_EQ(button.ContainerToolTipText(), "");
    EXPECT_EQ(button.Font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(button.Font().pointSizeF(), 8.25);
    EXPECT_EQ(button.Font().weight(), QFont::Normal);
    // The empty picture survives the reading: the icon has a value, and its handle of 0 says there
    // is no image to draw.
    ASSERT_TRUE(button.Icon().has_value());
    EXPECT_EQ(button.Icon()->Handle(), 0u);
}

// The input fails at different depths: not JSON, the wrong top-level type, a missing name or value
// tag, a value of the wrong type. The numbers mark the limits of Long: 1.5 is not whole, and
// 4294967296 is one more than the largest value the next test accepts.
TEST(StoredForm, MalformedFilesAreRefusedWithAReason) {
    const char* cases[] = {
        "not json",
        "[1, 2]",
        R"({"Controls": [{"Type": "SkinButton"}]})",  // no name
        R"({"Controls": [{"Name": "A", "Left": 0, "Top": 0, "Width": 1, "Height": 1,
            "Settings": [{"Key": "Style"}]}]})",        // no value tag
        R"({"Controls": [{"Name": "A", "Left": 0, "Top": 0, "Width": 1, "Height": 1,
            "Settings": [{"Key": "Style", "Long": 1.5}]}]})",
        R"({"Controls": [{"Name": "A", "Left": 0, "Top": 0, "Width": 1, "Height": 1,
            "Settings": [{"Key": "Style", "Long": 4294967296}]}]})",
        R"({"Controls": [{"Name": "A", "Left": 0, "Top": 0, "Width": 1, "Height": 1,
            "Settings": [{"Key": "Caption", "String": 5}]}]})",
        R"({"Controls": [{"Name": "A", "Left": 0, "Top": 0, "Width": 1, "Height": 1,
            "Settings": [{"Key": "Icon", "Picture": "bm90IGFuIGltYWdl"}]}]})",
        R"({"Controls": [{"Name": "A", "Left": "x", "Top": 0, "Width": 1, "Height": 1}]})",
    };
    for (const char* json : cases) {
        // A new string for each case, so a reason left by an earlier one cannot pass for this
        // one's.
        QString error;
        EXPECT_FALSE(ParseStoredForm(json, &error)) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
    }
    // A file that cannot be opened is reported the same way as a malformed one: no form, and a
    // reason.
    QString error;
    EXPECT_FALSE(LoadStoredForm("/nonexistent/form.json", &error));
    EXPECT_FALSE(error.isEmpty());
}

// Long takes both signed and unsigned 32-bit values. 4294967295 is returned as the int32_t -1, and
// the cast back to uint32_t gives 0xFFFFFFFF; -2147483648 is the lowest value and comes back
// unchanged.
TEST(StoredForm, ValuesOfEveryTagAreRead) {
    // The sides differ, so swapped width and height would show.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // The picture travels as base64 of a PNG made in memory. The first raw string ends just after
    // the opening quote of its value and the second begins with the closing one.
    const QByteArray json = R"({"Form": "F", "Controls": [{"Name": "A", "Left": 1, "Top": 2,
        "Width": 3, "Height": 4, "Settings": [
        {"Key": "Colour", "Long": 4294967295},
        {"Key": "Negative", "Long": -2147483648},
        {"Key": "Text", "String": "x"},
        {"Key": "Nothing", "Picture": null},
        {"Key": "Image", "Picture": ")" + png.toBase64() + R"("}]}]})";
    QString error;
    const std::optional<StoredForm> form = ParseStoredForm(json, &error);
    ASSERT_TRUE(form) << error.toStdString();
    const PropertyBag& bag = form->Find("A")->bag;
    // Stored as "Colour" and read as "colour": setting keys are found whatever their case, unlike
    // the control names at the end.
    EXPECT_EQ(static_cast<uint32_t>(bag.ReadLong("colour", 0)), 0xFFFFFFFFu);
    EXPECT_EQ(bag.ReadLong("Negative", 0), INT32_MIN);
    EXPECT_EQ(bag.ReadText("Text", ""), "x");
    // A null in the file is a value of its own. It wins over the default passed here, which does
    // hold a picture, so the result has none.
    EXPECT_FALSE(bag.ReadPicture("Nothing", StoredPicture{Picture()}).picture.has_value());
    const StoredPicture picture = bag.ReadPicture("Image", {});
    ASSERT_TRUE(picture.picture.has_value());
    EXPECT_EQ(picture.picture->PixelWidth(), 3);
    EXPECT_EQ(picture.picture->PixelHeight(), 2);
    // A decoded image has a handle other than 0, which tells it from the empty picture of the
    // stored icon.
    EXPECT_NE(picture.picture->Handle(), 0u);
    EXPECT_EQ(form->Find("a"), nullptr);  // control names are exact
}

}  // namespace
}  // namespace qsc
