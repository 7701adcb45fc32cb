/*
 * Turns a form's JSON into a StoredForm by walking it from the root object to each control and
 * then to each of its settings. LoadStoredForm reads the bytes and ParseStoredForm drives the
 * walk, while the file-local helpers each convert one kind of value. A helper that meets bad data
 * throws through Fail, and ParseStoredForm turns that into an empty result plus a message, so a
 * caller gets a whole form or none.
 */
#include "button/stored_form.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <stdexcept>

#include "button/picture_from_image.h"

namespace qsc {

namespace {

// Thrown by the helpers below and caught in ParseStoredForm, which lets no other exception type
// become an error text.
struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const QString& what) { throw FormError(what.toStdString()); }

// A whole number that fits 32 bits; colours up to 0xFFFFFFFF are accepted
// and kept as the same 32 bits.
int32_t ToLong(const QJsonValue& value, const QString& where) {
    // A missing member reads as an undefined value, so it fails here too instead of counting as 0.
    if (!value.isDouble()) Fail(where + ": not a number");
    const double number = value.toDouble();
    if (number != std::floor(number) || number < -2147483648.0 || number > 4294967295.0)
        Fail(where + ": not a 32-bit integer");
    // Going through 64 bits first keeps both ends of the range defined: 4294967295 becomes -1, and
    // -2147483648 stays itself.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(number)));
}

StoredFont ToFont(const QJsonValue& value, const QString& where) {
    if (!value.isObject()) Fail(where + ": a font must be an object");
    const QJsonObject object = value.toObject();
    StoredFont font;
    font.name = object.value(QStringLiteral("Name")).toString();
    // A missing or mistyped size, weight or character set keeps StoredFont's own default, whereas
    // a missing name becomes empty text. None of these is an error.
    font.size = object.value(QStringLiteral("Size")).toDouble(font.size);
    font.weight = object.value(QStringLiteral("Weight")).toInt(font.weight);
    font.charset = object.value(QStringLiteral("Charset")).toInt(font.charset);
    font.italic = object.value(QStringLiteral("Italic")).toBool(false);
    font.underline = object.value(QStringLiteral("Underline")).toBool(false);
    font.strikethrough = object.value(QStringLiteral("Strikethrough")).toBool(false);
    return font;
}

StoredPicture ToPicture(const QJsonValue& value, const QString& where) {
    if (value.isNull()) return StoredPicture{};
    if (!value.isString()) Fail(where + ": a picture must be null or text");
    const QString data = value.toString();
    // Empty text must be handled before decoding, since no bytes would fail as an image. The
    // result holds an empty Picture, unlike the null case above, which holds nothing.
    if (data.isEmpty()) return StoredPicture{Picture()};
    QImage image;
    // The base64 decoding skips characters it does not know, so damaged text shows up only if the
    // remaining bytes are no image.
    if (!image.loadFromData(QByteArray::fromBase64(data.toLatin1())))
        Fail(where + ": picture data is not an image");
    return StoredPicture{PictureFromImageAtItsOwnDpi(image)};
}

// The tags are tried in a fixed order and the first one present decides: an entry with both Long
// and String is read as Long.
BagValue ToBagValue(const QJsonObject& entry, const QString& where) {
    if (entry.contains(QStringLiteral("Long")))
        return ToLong(entry.value(QStringLiteral("Long")), where);
    if (entry.contains(QStringLiteral("String"))) {
        const QJsonValue text = entry.value(QStringLiteral("String"));
        if (!text.isString()) Fail(where + ": not text");
        return text.toString();
    }
    if (entry.contains(QStringLiteral("Font")))
        return ToFont(entry.value(QStringLiteral("Font")), where);
    if (entry.contains(QStringLiteral("Picture")))
        return ToPicture(entry.value(QStringLiteral("Picture")), where);
    Fail(where + ": no value tag (Long, String, Font or Picture)");
}

StoredControl ToControl(const QJsonObject& object) {
    StoredControl control;
    control.name = object.value(QStringLiteral("Name")).toString();
    if (control.name.isEmpty()) Fail(QStringLiteral("a control has no name"));
    control.type = object.value(QStringLiteral("Type")).toString();
    // This prefix grows as the walk goes deeper, so a message reads like "control A setting B: not
    // text".
    const QString where = QStringLiteral("control ") + control.name;
    control.left = ToLong(object.value(QStringLiteral("Left")), where + " Left");
    control.top = ToLong(object.value(QStringLiteral("Top")), where + " Top");
    control.width = ToLong(object.value(QStringLiteral("Width")), where + " Width");
    control.height = ToLong(object.value(QStringLiteral("Height")), where + " Height");
    // Missing settings, or settings that are not an array, give an empty bag. An item that is not
    // an object becomes an empty one and fails on its missing key.
    for (const QJsonValue& item : object.value(QStringLiteral("Settings")).toArray()) {
        const QJsonObject entry = item.toObject();
        const QString key = entry.value(QStringLiteral("Key")).toString();
        if (key.isEmpty()) Fail(where + ": a setting has no key");
        control.bag.WriteProperty(key, ToBagValue(entry, where + " setting " + key));
    }
    return control;
}

}  // namespace

// With duplicate names the first control wins. The pointer refers into controls, so it is good
// only while that vector is unchanged.
const StoredControl* StoredForm::Find(const QString& controlName) const {
    for (const StoredControl& control : controls) {
        if (control.name == controlName) return &control;
    }
    return nullptr;
}

std::optional<StoredForm> ParseStoredForm(const QByteArray& json, QString* error) {
    try {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
        if (document.isNull()) Fail(parseError.errorString());
        if (!document.isObject()) Fail(QStringLiteral("the form is not a JSON object"));
        const QJsonObject root = document.object();
        StoredForm form;
        form.name = root.value(QStringLiteral("Form")).toString();
        // A form without a Controls array is accepted and has no controls.
        for (const QJsonValue& item : root.value(QStringLiteral("Controls")).toArray()) {
            if (!item.isObject()) Fail(QStringLiteral("a control is not an object"));
            form.controls.push_back(ToControl(item.toObject()));
        }
        return form;
    } catch (const FormError& failure) {
        if (error) *error = QString::fromStdString(failure.what());
        return std::nullopt;
    }
}

// An open failure names the path in its message; a parse failure passes on ParseStoredForm's text
// without it.
std::optional<StoredForm> LoadStoredForm(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    return ParseStoredForm(file.readAll(), error);
}

}  // namespace qsc
