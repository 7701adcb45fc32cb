// SkinButton's creation values and its stored settings: the keys, read
// defaults and write defaults under which a form keeps the control.
#include <limits>

#include "button/skin_button.h"
#include "button/skin_button_about.h"
#include "button/stored_font.h"
#include "button/trapped.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {

// Colours are kept in the bag as 32-bit integers.
int32_t StoredColor(Color color) { return static_cast<int32_t>(color); }

int16_t ReadShort(const PropertyBag& bag, const QString& key, int16_t defaultValue) {
    const int32_t value = bag.ReadLong(key, defaultValue);
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw BagTypeError(key);
    return static_cast<int16_t>(value);
}

Color ReadColor(const PropertyBag& bag, const QString& key, Color defaultValue) {
    return static_cast<Color>(bag.ReadLong(key, StoredColor(defaultValue)));
}

// An entry written with its write default (left out when the value equals
// it), or Always.
template <typename V, typename D>
void WriteEntry(PropertyBag& bag, const QString& key, const V& value, const D& writeDefault) {
    bag.WriteProperty(key, value, V(writeDefault));
}

template <typename V>
void WriteEntry(PropertyBag& bag, const QString& key, const V& value, Always) {
    bag.WriteProperty(key, value);
}

}  // namespace

void SkinButton::InitProperties() {
    RunTrapped([&] {
        props_.Style = 0;
        props_.Caption = ContainerName();
        props_.IconSize = 16;
        props_.Icon = Picture();
        state_.CaptionFormat = 0x11;  // word break, centred
        props_.Enabled = true;
        props_.ShowFocus = false;
        props_.UseCustomColors = false;
        props_.BackColor = TranslateOleColor(0x8000000F);
        props_.HighlightColor = TranslateOleColor(0x8000000D);
        props_.FontColor = TranslateOleColor(0x80000012);
        props_.FontHighlightColor = TranslateOleColor(0x80000012);
        props_.ToolTipType = 1;
        props_.CaptionAlign = 0;
        props_.IconAlign = 1;
        state_.Margin = 4;
        state_.AboutPanelStyle = AboutPanelWindow().WindowStyle();
    });
}

// How each kind of stored value is read into its field and written from it
// (the kinds of skin_button_property_list.h; Special rows are below).
#define QSC_READ_Long(name, key, readDefault) props_.name = bag.ReadLong(QStringLiteral(key), readDefault);
#define QSC_READ_Short(name, key, readDefault) props_.name = ReadShort(bag, QStringLiteral(key), readDefault);
#define QSC_READ_Boolean(name, key, readDefault) props_.name = bag.ReadBoolean(QStringLiteral(key), readDefault);
#define QSC_READ_Colour(name, key, readDefault) props_.name = ReadColor(bag, QStringLiteral(key), readDefault);
#define QSC_READ_Text(name, key, readDefault) props_.name = bag.ReadText(QStringLiteral(key), readDefault);
#define QSC_READ_Special(name, key, readDefault) Read##name##Setting(bag, QStringLiteral(key), readDefault);
#define QSC_READ_BooleanReadSpecial QSC_READ_Special
#define QSC_READ_TextReadSpecial QSC_READ_Special
#define QSC_READ_ROW(type, name, key, stored, notice, followUp, readDefault, writeDefault) \
    QSC_READ_##stored(name, key, readDefault)

#define QSC_WRITE_Long(name, key, writeDefault) WriteEntry(bag, QStringLiteral(key), props_.name, writeDefault);
#define QSC_WRITE_Short(name, key, writeDefault) \
    WriteEntry(bag, QStringLiteral(key), int32_t{props_.name}, int32_t{writeDefault});
#define QSC_WRITE_Boolean(name, key, writeDefault) \
    WriteEntry(bag, QStringLiteral(key), StoredBoolean(props_.name), StoredBoolean(writeDefault));
#define QSC_WRITE_Colour(name, key, writeDefault) \
    WriteEntry(bag, QStringLiteral(key), StoredColor(props_.name), StoredColor(writeDefault));
#define QSC_WRITE_Text(name, key, writeDefault) WriteEntry(bag, QStringLiteral(key), props_.name, writeDefault);
#define QSC_WRITE_Special(name, key, writeDefault) Write##name##Setting(bag, QStringLiteral(key), writeDefault);
#define QSC_WRITE_BooleanReadSpecial QSC_WRITE_Boolean
#define QSC_WRITE_TextReadSpecial QSC_WRITE_Text
#define QSC_WRITE_ROW(type, name, key, stored, notice, followUp, readDefault, writeDefault) \
    QSC_WRITE_##stored(name, key, writeDefault)

void SkinButton::ReadProperties(const PropertyBag& bag) {
    // A setting that cannot be read ends the reading; later keys keep
    // their values and the closing layout does not run.
    RunTrapped([&] {
        state_.PaintState = paint_state::Normal;
        props_.Icon = bag.ReadPicture(QStringLiteral("Icon"), StoredPicture{}).picture;
        QSC_SKINBUTTON_PROPERTIES(QSC_READ_ROW)
        UpdateAccessKeys();
        Layout();
    });
}

void SkinButton::WriteProperties(PropertyBag& bag) {
    // The keys after a failing one stay unstored.
    RunTrapped([&] {
        bag.WriteProperty(QStringLiteral("Icon"), StoredPicture{props_.Icon});
        QSC_SKINBUTTON_PROPERTIES(QSC_WRITE_ROW)
    });
}

// What the Special rows, and the reading of the ReadSpecial rows, do.

void SkinButton::ReadEnabledSetting(const PropertyBag& bag, const QString& key, bool readDefault) {
    props_.Enabled = bag.ReadBoolean(key, readDefault);
    setEnabled(props_.Enabled);  // the surface takes no input while disabled
}

void SkinButton::ReadToolTipTextSetting(const PropertyBag& bag, const QString& key, const QString& readDefault) {
    // The container's text first (the field, still empty, as default),
    // then the field itself.
    SetContainerToolTipText(bag.ReadText(key, props_.ToolTipText));
    props_.ToolTipText = bag.ReadText(key, readDefault);
}

void SkinButton::ReadFontSetting(const PropertyBag& bag, const QString& key, const StoredFont& readDefault) {
    SetWidgetFont(ToQFont(bag.ReadFont(key, readDefault)));
}

void SkinButton::WriteFontSetting(PropertyBag& bag, const QString& key, Always) const {
    bag.WriteProperty(key, ToStoredFont(font()));
}

void SkinButton::ReadMousePointerSetting(const PropertyBag& bag, const QString& key, int16_t readDefault) {
    mouse_pointer_ = ReadShort(bag, key, readDefault);
    ApplyMousePointer();
}

void SkinButton::WriteMousePointerSetting(PropertyBag& bag, const QString& key, int16_t writeDefault) const {
    bag.WriteProperty(key, int32_t{mouse_pointer_}, int32_t{writeDefault});
}

}  // namespace qsc
