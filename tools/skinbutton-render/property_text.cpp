#include "property_text.h"

#include <QImageReader>

#include <functional>
#include <limits>
#include <map>

#include "button/picture_from_image.h"
#include "button/skin_button.h"

namespace qsc {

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

// A whole number that fits the setter's parameter type.
template <typename T>
Setter Integer(void (SkinButton::*set)(T)) {
    return [set](SkinButton& b, const QString& text) {
        int64_t v = 0;
        if (!ParseNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), &v))
            return kBadNumber;
        (b.*set)(static_cast<T>(v));
        return QString();
    };
}

// A colour 0x00BBGGRR; system colours 0x800000nn and negative 32-bit forms too.
Setter Colour(void (SkinButton::*set)(Color)) {
    return [set](SkinButton& b, const QString& text) {
        int64_t v = 0;
        if (!ParseNumber(text, INT32_MIN, UINT32_MAX, &v)) return kBadNumber;
        (b.*set)(static_cast<Color>(static_cast<uint32_t>(v)));
        return QString();
    };
}

Setter Boolean(void (SkinButton::*set)(bool)) {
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

Setter Text(void (SkinButton::*set)(const QString&)) {
    return [set](SkinButton& b, const QString& text) {
        (b.*set)(text);
        return QString();
    };
}

QString SetFontFromText(SkinButton& button, const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > 3 || parts[0].trimmed().isEmpty()) return QStringLiteral("is not NAME[,SIZE[,WEIGHT]]");
    QFont font(parts[0].trimmed());
    if (parts.size() > 1) {
        bool ok = false;
        const double size = parts[1].trimmed().toDouble(&ok);
        if (!ok || size <= 0) return QStringLiteral("has no valid point size");
        font.setPointSizeF(size);
    } else {
        font.setPointSizeF(button.Font().pointSizeF());
    }
    if (parts.size() > 2) {
        int64_t weight = 0;
        if (!ParseNumber(parts[2], 1, 1000, &weight)) return QStringLiteral("has no valid weight");
        font.setWeight(static_cast<QFont::Weight>(weight));
    }
    button.SetFont(font);
    return QString();
}

QString SetIconFromText(SkinButton& button, const QString& path) {
    if (path.isEmpty()) {
        button.SetIcon(std::nullopt);
        return QString();
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) return QStringLiteral("cannot be read: ") + reader.errorString();
    button.SetIcon(PictureFromImageAtItsOwnDpi(image));
    return QString();
}

const std::map<QString, Setter>& Setters() {
    static const std::map<QString, Setter> setters = {
        {"style", Integer(&SkinButton::SetStyle)},
        {"caption", Text(&SkinButton::SetCaption)},
        {"icon", SetIconFromText},
        {"iconalign", Integer(&SkinButton::SetIconAlign)},
        {"iconsize", Integer(&SkinButton::SetIconSize)},
        {"captionalign", Integer(&SkinButton::SetCaptionAlign)},
        {"nonthemestyle", Integer(&SkinButton::SetNonThemeStyle)},
        {"enabled", Boolean(&SkinButton::SetEnabled)},
        {"showfocus", Boolean(&SkinButton::SetShowFocus)},
        {"usecustomcolors", Boolean(&SkinButton::SetUseCustomColors)},
        {"backcolor", Colour(&SkinButton::SetBackColor)},
        {"highlightcolor", Colour(&SkinButton::SetHighlightColor)},
        {"fontcolor", Colour(&SkinButton::SetFontColor)},
        {"fonthighlightcolor", Colour(&SkinButton::SetFontHighlightColor)},
        {"tooltiptext", Text(&SkinButton::SetToolTipText)},
        {"tooltiptitle", Text(&SkinButton::SetToolTipTitle)},
        {"tooltipicon", Integer(&SkinButton::SetToolTipIcon)},
        {"tooltiptype", Integer(&SkinButton::SetToolTipType)},
        {"tooltipbackcolor", Colour(&SkinButton::SetToolTipBackColor)},
        {"tooltipforecolor", Colour(&SkinButton::SetToolTipForeColor)},
        {"font", SetFontFromText},
        {"buttontype", Integer(&SkinButton::SetButtonType)},
        {"mousepointer", Integer(&SkinButton::SetMousePointer)},
        {"value", Boolean(&SkinButton::SetValue)},
        {"maskcolor", Colour(&SkinButton::SetMaskColor)},
        {"usemaskcolor", Boolean(&SkinButton::SetUseMaskColor)},
        {"roundedbordersbytheme", Boolean(&SkinButton::SetRoundedBordersByTheme)},
        {"righttoleft", Boolean(&SkinButton::SetRightToLeft)},
    };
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
    return problem.isEmpty() ? problem : name + QStringLiteral(" value \"") + value + "\" " + problem;
}

}  // namespace qsc
