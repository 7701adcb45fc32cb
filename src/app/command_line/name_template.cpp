/*
 * Checks and fills name templates with one left-to-right scan, so both public functions agree on
 * what counts as a field. Checking runs the scan with placeholder values and keeps only the
 * message; filling runs it with real values and keeps only the name. Text put in for a field is
 * not scanned again.
 */
#include "app/command_line/name_template.h"

#include <optional>

#include "app/command_line/command_line_text.h"

namespace qsc {

namespace {

// The width is a minimum: 7 at width 2 gives "07", while a longer number is not cut.
QString Digits(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

// What "%x" or "$x" stands for; nothing for a character that is no field.
std::optional<QString> FieldValue(QChar sign, QChar field, const NameFields& fields) {
    // Each sign escapes only itself, so "%%" gives "%" but "%$" is a problem.
    if (field == sign) return QString(sign);
    if (sign == QLatin1Char('$')) {
        if (field == QLatin1Char('w')) return QString::number(fields.width);
        if (field == QLatin1Char('h')) return QString::number(fields.height);
        return std::nullopt;
    }
    const QDate date = fields.when.date();
    const QTime time = fields.when.time();
    switch (field.unicode()) {
    case 'Y':
        return Digits(date.year(), 4);
    case 'm':
        return Digits(date.month(), 2);
    case 'd':
        return Digits(date.day(), 2);
    case 'H':
        return Digits(time.hour(), 2);
    case 'M':
        return Digits(time.minute(), 2);
    case 'S':
        return Digits(time.second(), 2);
    default:
        return std::nullopt;
    }
}

bool IsSign(QChar c) { return c == QLatin1Char('%') || c == QLatin1Char('$'); }

// Fills the template; on a sign without a field, says which in `problem`
// and gives nothing.
std::optional<QString> Fill(const QString& pattern, const NameFields& fields, QString* problem) {
    QString name;
    name.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!IsSign(c)) {
            name += c;
            continue;
        }
        // The bounds test comes first, so a sign at the very end takes the same error path, and
        // mid(i, 2) then quotes that sign alone.
        const std::optional<QString> value =
            i + 1 < pattern.size() ? FieldValue(c, pattern[i + 1], fields) : std::nullopt;
        if (!value) {
            if (problem != nullptr)
                *problem = CommandLineText(QT_TRANSLATE_NOOP(
                               "qsc::CommandLine",
                               "--output: '%1' is no field of a name; the fields are %Y %m %d %H %M %S (the date "
                               "and time) and $w $h (the size), %% a % and $$ a $"))
                               .arg(pattern.mid(i, 2));
            return std::nullopt;
        }
        name += *value;
        // Skips the field character too: "%%Y" becomes "%Y", its second % not starting a new
        // field.
        ++i;
    }
    return name;
}

}  // namespace

QString NameTemplateProblem(const QString& pattern) {
    QString problem;
    // Default values are enough here, since whether a field is known depends on its characters,
    // not on the date or size.
    Fill(pattern, NameFields{}, &problem);
    return problem;
}

QString FillNameTemplate(const QString& pattern, const NameFields& fields) {
    return Fill(pattern, fields, nullptr).value_or(pattern);
}

}  // namespace qsc
