/*
 * Turns a property name and a text value into a call of the matching SkinButton setter.
 * SetPropertyFromText looks the lower-cased name up in a map built once from the property list
 * macro; each entry is a function that parses the text, calls the setter and returns an empty
 * string, or returns the reason it refused. Overloads of ParserFor pick the parser from the
 * setter's parameter type, so a listed property whose type has no overload does not compile. Fonts
 * and icons have parsers of their own.
 */
#include "property_text.h"

#include <QImageReader>

#include <functional>
#include <limits>
#include <map>

#include "button/picture_from_image.h"
#include "button/skin_button.h"

namespace qsc {

// Both ends of the range are allowed, and *value is left untouched on failure. Surrounding spaces
// are ignored: " 0x1F " gives 31.
bool ParseNumber(const QString& text, int64_t min, int64_t max, int64_t* value) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong number = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        number = trimmed.mid(2).toLongLong(&ok, 16);
    } else {
        number = trimmed.toLongLong(&ok, 10);
    }
    if (!ok || number < min || number > max) return false;
    *value = number;
    return true;
}

namespace {

using Setter = std::function<QString(SkinButton&, const QString&)>;

const QString kBadNumber = QStringLiteral("is not a number that fits");

// The text parser for a setter, chosen by the setter's parameter type.
// Whole numbers must fit the parameter's type.
template <typename T>
Setter WholeNumber(void (SkinButton::*set)(T)) {
    return [set](SkinButton& b, const QString& text) {
        int64_t v = 0;
        // The range check comes before the cast, so 40000 for an int16_t setter is refused instead
        // of wrapping to -25536.
        if (!ParseNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), &v))
            return kBadNumber;
        (b.*set)(static_cast<T>(v));
        return QString();
    };
}

Setter ParserFor(void (SkinButton::*set)(int32_t)) { return WholeNumber(set); }
Setter ParserFor(void (SkinButton::*set)(int16_t)) { return WholeNumber(set); }

// A colour 0x00BBGGRR; system colours 0x800000nn and negative 32-bit forms too.
Setter ParserFor(void (SkinButton::*set)(Color)) {
    return [set](SkinButton& b, const QString& text) {
        int64_t v = 0;
        // The range spans signed and unsigned 32-bit forms, and the cast folds them together:
        // -2147483633 and 0x8000000F give the same colour.
        if (!ParseNumber(text, INT32_MIN, UINT32_MAX, &v)) return kBadNumber;
        (b.*set)(static_cast<Color>(static_cast<uint32_t>(v)));
        return QString();
    };
}

Setter ParserFor(void (SkinButton::*set)(bool)) {
    return [set](SkinButton& b, const QString& text) {
        const QString t = text.trimmed().toLower();
        if (t == "true" || t == "-1" || t == "1") {
            (b.*set)(true);
        } else if (t == "false" || t == "0") {
            (b.*set)(false);
        } else {
            return QStringLiteral("is not true or false");
        }
        return QString();
    };
}

Setter ParserFor(void (SkinButton::*set)(const QString&)) {
    // The text is passed on untrimmed, so leading and trailing spaces reach the property.
    return [set](SkinButton& b, const QString& text) {
        (b.*set)(text);
        return QString();
    };
}

QString SetFontFromText(SkinButton& button, const QString& text);

Setter ParserFor(void (SkinButton::*)(const QFont&)) { return SetFontFromText; }

QString SetFontFromText(SkinButton& button, const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    // split keeps empty parts, so parts[0] exists even for empty text, and "Arial," fails below
    // for its empty size.
    if (parts.size() > 3 || parts[0].trimmed().isEmpty()) return QStringLiteral("is not NAME[,SIZE[,WEIGHT]]");
    QFont font(parts[0].trimmed());
    if (parts.size() > 1) {
        bool ok = false;
        const double size = parts[1].trimmed().toDouble(&ok);
        if (!ok || size <= 0) return QStringLiteral("has no valid point size");
        font.setPointSizeF(size);
    } else {
        // Without a size the button's current one is kept; the old font's weight and italics are
        // not carried over.
        font.setPointSizeF(button.Font().pointSizeF());
    }
    if (parts.size() > 2) {
        int64_t weight = 0;
        if (!ParseNumber(parts[2], 1, 1000, &weight)) return QStringLiteral("has no valid weight");
        font.setWeight(static_cast<QFont::Weight>(weight));
    }
    // Reached only when every part has parsed, so a bad size or weight leaves the button's font as
    // it was.
    button.SetFont(font);
    return QString();
}

QString SetIconFromText(SkinButton& button, const QString& path) {
    if (path.isEmpty()) {
        button.SetIcon(std::nullopt);
        return QString();
    }
    QImageReader reader(path);
    // Read before SetIcon is called, so an unreadable file keeps the present icon.
    const QImage image = reader.read();
    if (image.isNull()) return QStringLiteral("cannot be read: ") + reader.errorString();
    button.SetIcon(PictureFromImageAtItsOwnDpi(image));
    return QString();
}

// Every property of the control's one list (skin_button_property_list.h),
// by its name in lower case, and Icon, which the list leaves out.
const std::map<QString, Setter>& Setters() {
    static const std::map<QString, Setter> setters = [] {
        std::map<QString, Setter> made;
// Keys are lowered here just as SetPropertyFromText lowers the name it looks up; the two must stay
// alike or lookups miss.
#define QSC_RENDER_PARSER(type, name, ...) made[QStringLiteral(#name).toLower()] = ParserFor(&SkinButton::Set##name);
        QSC_SKINBUTTON_PROPERTIES(QSC_RENDER_PARSER)
#undef QSC_RENDER_PARSER
        made[QStringLiteral("icon")] = SetIconFromText;
        return made;
    }();
    return setters;
}

}  // namespace

QString SetPropertyFromText(SkinButton& button, const QString& name, const QString& value) {
    const auto found = Setters().find(name.toLower());
    if (found == Setters().end()) {
        if (name.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Version is read-only");
        return QStringLiteral("unknown property ") + name;
    }
    const QString problem = found->second(button, value);
    // The parsers' messages are worded to follow the name and value, as in: Foo value "abc" is not
    // a number that fits.
    return problem.isEmpty() ? problem : name + QStringLiteral(" value \"") + value + "\" " + problem;
}

}  // namespace qsc
