// -o's names as templates: each field filled with its digits, literal signs,
// names without fields left alone, and the one-line problem of a sign that
// starts no field.
#include <gtest/gtest.h>

#include "app/command_line/name_template.h"

namespace qsc {
namespace {

const NameFields kFields{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)), 1920, 1080};

TEST(NameTemplate, FillsEveryFieldWithItsDigits) {
    const struct {
        const char* pattern;
        const char* filled;
    } cases[] = {
        {"shot.png", "shot.png"},
        {"", ""},
        {"shot-%Y%m%d-$wx$h.png", "shot-20260307-1920x1080.png"},
        {"%Y-%m-%d_%H.%M.%S.gif", "2026-03-07_09.05.04.gif"},
        {"$h$w", "10801920"},
        {"100%%-$$5.bmp", "100%-$5.bmp"},
        {"%%Y is not a field", "%Y is not a field"},
        {"$$w is not one either", "$w is not one either"},
        {"shots/%Y/%m/x.png", "shots/2026/03/x.png"},  // folders as given; the fields add none
        {"caf\u00e9-%S.png", "caf\u00e9-04.png"},
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_TRUE(NameTemplateProblem(pattern).isEmpty()) << c.pattern;
        EXPECT_EQ(FillNameTemplate(pattern, kFields), QString::fromUtf8(c.filled)) << c.pattern;
    }
}

TEST(NameTemplate, FieldsAreDigitsWhateverTheSize) {
    // No field can make a slash, a dot or a sign: a 0 x 0 size and the
    // largest one give digits as well.
    for (const NameFields& fields : {NameFields{kFields.when, 0, 0}, NameFields{kFields.when, 2147483647, 65535}}) {
        const QString filled = FillNameTemplate("%Y%m%d%H%M%S$w$h", fields);
        for (const QChar c : filled) EXPECT_TRUE(c.isDigit()) << qPrintable(filled);
    }
}

TEST(NameTemplate, ASignThatStartsNoFieldIsOneLineOfProblem) {
    const struct {
        const char* pattern;
        const char* names;  // what the line quotes
    } cases[] = {
        {"shot-%y.png", "'%y'"}, {"50%.png", "'%.'"},  {"shot-%", "'%'"},
        {"price$5.png", "'$5'"}, {"shot-$W.png", "'$W'"}, {"end$", "'$'"},
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromLatin1(c.pattern);
        const QString problem = NameTemplateProblem(pattern);
        EXPECT_TRUE(problem.contains(QLatin1String(c.names))) << c.pattern << ": " << qPrintable(problem);
        EXPECT_TRUE(problem.contains("%Y %m %d %H %M %S")) << qPrintable(problem);
        EXPECT_FALSE(problem.contains('\n'));
        EXPECT_EQ(FillNameTemplate(pattern, kFields), pattern);  // left as it is
    }
}

}  // namespace
}  // namespace qsc
