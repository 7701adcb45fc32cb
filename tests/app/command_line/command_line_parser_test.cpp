// The command line as a user types it: which capture each valid line asks
// for, and the one-line error (status 2) of each bad one.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/command_line/command_line_parser.h"

namespace qsc {
namespace {

// Takes its own copy of the list, so putting the program's path in front, where argv has it,
// leaves the test's row unchanged.
ParsedCommandLine Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/bin/quenvaris-screen-capture"));
    // The version is handed in, so the version test does not depend on the build's real number.
    return ParseCommandLine(arguments, QStringLiteral("9.8.7"));
}

// An expected request. The area and the monitor are compared only in the modes that use them; rows
// of other modes leave the area empty.
struct ValidCase {
    const char* name;
    QStringList arguments;
    CaptureMode mode;
    Rect area;
    QString output;
    double delay;
    bool sound;
    // The defaults let most rows stop after sound. Values are given by position, so a row that
    // sets pointer has to spell out the monitor before it.
    int monitor = kPrimaryMonitor;  // checked for CaptureMode::Monitor
    bool pointer = false;
};

class ValidCommandLine : public testing::TestWithParam<ValidCase> {};

TEST_P(ValidCommandLine, AsksForTheCapture) {
    const ValidCase& c = GetParam();
    const ParsedCommandLine parsed = Parse(c.arguments);
    // Stops here if the line was refused, since the request is then not worth comparing, and
    // prints the parser's own error.
    ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::Capture) << qPrintable(parsed.text);
    EXPECT_EQ(parsed.request.mode, c.mode);
    if (c.mode == CaptureMode::Area) {
        EXPECT_EQ(parsed.request.area, c.area);
    }
    EXPECT_EQ(parsed.request.output, c.output);
    EXPECT_DOUBLE_EQ(parsed.request.delaySeconds, c.delay);
    EXPECT_EQ(parsed.request.sound, c.sound);
    if (c.mode == CaptureMode::Monitor) {
        EXPECT_EQ(parsed.request.monitor, c.monitor);
    }
    EXPECT_EQ(parsed.request.pointer, c.pointer);
}

// --area takes the next argument as its rectangle even when that begins with a minus sign, as in
// "-5,-6,30,40", but "--area -o f.bmp" leaves it without one and asks for the interactive capture.
// -o takes whatever follows, so "-o --area" names a file. At the limits, -2147483648 + 2147483647
// = -1 and 2147483646 + 1 = 2147483647 both still fit into 32 bits. The lowest value is written as
// -2147483647 - 1 because 2147483648 alone is too large for an int.
const ValidCase kValid[] = {
    {"desktop", {"--desktop"}, CaptureMode::Desktop, {}, "", 0, false},
    {"desktop_to_file", {"--desktop", "-o", "shot.bmp"}, CaptureMode::Desktop, {}, "shot.bmp", 0, false},
    {"window_png_sound", {"--window", "--output=a b.png", "--sound"}, CaptureMode::ActiveWindow, {}, "a b.png", 0, true},
    {"options_before_mode", {"-o", "x.bmp", "--delay", "2", "--desktop"}, CaptureMode::Desktop, {}, "x.bmp", 2, false},
    {"area", {"--area", "10,20,30,40"}, CaptureMode::Area, BoxRect(10, 20, 30, 40), "", 0, false},
    {"area_equals", {"--area=0,0,1,1", "-o", "-"}, CaptureMode::Area, BoxRect(0, 0, 1, 1), "-", 0, false},
    {"area_negative_corner", {"--area", "-5,-6,30,40"}, CaptureMode::Area, BoxRect(-5, -6, 30, 40), "", 0, false},
    // The extremes of 32-bit screen coordinates that still fit.
    {"area_at_lowest_corner", {"--area", "-2147483648,-2147483648,2147483647,2147483647"}, CaptureMode::Area,
     BoxRect(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647), "", 0, false},
    {"area_to_highest_edge", {"--area", "2147483646,0,1,1"}, CaptureMode::Area, BoxRect(2147483646, 0, 1, 1), "", 0,
     false},
    {"area_after_output", {"-o", "f.png", "--area", "1,2,3,4"}, CaptureMode::Area, BoxRect(1, 2, 3, 4), "f.png", 0, false},
    {"interactive_area", {"--area"}, CaptureMode::InteractiveArea, {}, "", 0, false},
    {"interactive_area_then_option", {"--area", "-o", "f.bmp"}, CaptureMode::InteractiveArea, {}, "f.bmp", 0, false},
    {"file_named_like_an_option", {"-o", "--area", "--desktop"}, CaptureMode::Desktop, {}, "--area", 0, false},
    {"fractional_delay", {"--desktop", "-d", "0.25"}, CaptureMode::Desktop, {}, "", 0.25, false},
    {"zero_delay", {"--window", "--delay=0"}, CaptureMode::ActiveWindow, {}, "", 0, false},
    {"same_mode_twice", {"--desktop", "--desktop"}, CaptureMode::Desktop, {}, "", 0, false},
    {"screen_number", {"--screen", "1"}, CaptureMode::Monitor, {}, "", 0, false, 1},
    {"screen_equals_zero", {"--screen=0", "-o", "m.png"}, CaptureMode::Monitor, {}, "m.png", 0, false, 0},
    {"screen_leading_zero", {"--screen", "007"}, CaptureMode::Monitor, {}, "", 0, false, 7},
    {"screen_primary_with_pointer", {"--screen", "primary", "--pointer"}, CaptureMode::Monitor, {}, "", 0, false,
     kPrimaryMonitor, true},
    {"desktop_with_pointer", {"--pointer", "--desktop"}, CaptureMode::Desktop, {}, "", 0, false, kPrimaryMonitor, true},
    {"area_with_pointer", {"--area", "1,2,3,4", "--pointer"}, CaptureMode::Area, BoxRect(1, 2, 3, 4), "", 0, false,
     kPrimaryMonitor, true},
    {"window_with_pointer_to_pipe", {"--window", "--pointer", "-o", "-"}, CaptureMode::ActiveWindow, {}, "-", 0, false,
     kPrimaryMonitor, true},
    // Names are kept as templates, filled in when the picture is taken.
    {"output_template", {"--desktop", "-o", "shot-%Y%m%d-$wx$h.png"}, CaptureMode::Desktop, {}, "shot-%Y%m%d-$wx$h.png",
     0, false},
    {"output_literal_signs", {"--window", "-o", "100%%-$$.gif"}, CaptureMode::ActiveWindow, {}, "100%%-$$.gif", 0, false},
    {"output_gif", {"--area", "1,2,3,4", "-o", "a.GIF"}, CaptureMode::Area, BoxRect(1, 2, 3, 4), "a.GIF", 0, false},
    {"output_without_extension", {"--desktop", "-o", "shot"}, CaptureMode::Desktop, {}, "shot", 0, false},
};
// The row's name becomes part of the test's name, for which GoogleTest accepts only letters,
// digits and underscores, without duplicates in the suite.
INSTANTIATE_TEST_SUITE_P(Cases, ValidCommandLine, testing::ValuesIn(kValid),
                         [](const auto& info) { return std::string(info.param.name); });

// A line that must be refused, with a piece of the message that shows it was refused for the right
// reason.
struct BadCase {
    const char* name;
    QStringList arguments;
    const char* says;  // a part of the error line
};

// --pictures sends the dated name into the Pictures folder; without it the
// name goes into the current folder.
TEST(PicturesOption, IsAskedForOnlyWhenGiven) {
    // --pictures is not taken for the rectangle of --area, so the capture stays interactive.
    const ParsedCommandLine with = Parse({"--area", "--pictures", "--sound"});
    ASSERT_EQ(with.kind, ParsedCommandLine::Kind::Capture) << qPrintable(with.text);
    EXPECT_TRUE(with.request.toPictures);
    EXPECT_EQ(with.request.mode, CaptureMode::InteractiveArea);
    // No name was given, so the output stays empty and the dated name applies.
    EXPECT_TRUE(with.request.output.isEmpty());
    const ParsedCommandLine without = Parse({"--desktop"});
    ASSERT_EQ(without.kind, ParsedCommandLine::Kind::Capture);
    EXPECT_FALSE(without.request.toPictures);
    // With --output the file name goes into the Pictures folder.
    const ParsedCommandLine named = Parse({"--desktop", "--pictures", "-o", "desk-%H%M-$w.png"});
    ASSERT_EQ(named.kind, ParsedCommandLine::Kind::Capture) << qPrintable(named.text);
    EXPECT_TRUE(named.request.toPictures);
    // The fields come through as typed; the parser does not fill them in.
    EXPECT_EQ(named.request.output, "desk-%H%M-$w.png");
}

class BadCommandLine : public testing::TestWithParam<BadCase> {};

// Each bad line gives one message that begins with the program's bare name, although Parse passes
// a full path. It has no line break, not even at the end, unlike the help and version texts.
TEST_P(BadCommandLine, IsOneErrorLine) {
    const BadCase& c = GetParam();
    const ParsedCommandLine parsed = Parse(c.arguments);
    ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::Error);
    EXPECT_TRUE(parsed.text.startsWith(QStringLiteral("quenvaris-screen-capture: "))) << qPrintable(parsed.text);
    EXPECT_FALSE(parsed.text.contains(QLatin1Char('\n'))) << qPrintable(parsed.text);
    EXPECT_TRUE(parsed.text.contains(QLatin1String(c.says))) << qPrintable(parsed.text);
}

// The sizes are checked as well as the edges. 2147483000 + 1000 = 2147484000 is past the highest
// coordinate, 2147483647. But -2147483647 + 4294967294 = 2147483647 is a valid edge, and only the
// width itself is too large; cut to 32 bits it would become -2. A minus sign does not turn a value
// into an option, so "--screen -1" is refused as a value. 86401 is one second more than a day.
// "nan" needs care, since every ordering comparison with it is false and a plain range test would
// let it through.
const BadCase kBad[] = {
    {"unknown_option", {"--desktop", "--bogus"}, "bogus"},
    {"unknown_short_option", {"-x"}, "'x'"},
    {"area_three_numbers", {"--area", "1,2,3"}, "X,Y,WIDTH,HEIGHT"},
    {"area_five_numbers", {"--area=1,2,3,4,5"}, "X,Y,WIDTH,HEIGHT"},
    {"area_not_numbers", {"--area", "a,b,c,d"}, "X,Y,WIDTH,HEIGHT"},
    {"area_negative_width", {"--area", "1,2,-3,4"}, "at least 1"},
    {"area_negative_height", {"--area=1,2,3,-4"}, "at least 1"},
    {"area_zero_width", {"--area", "1,2,0,4"}, "at least 1"},
    {"area_beyond_range", {"--area", "2147483000,0,1000,1"}, "beyond"},
    {"area_number_too_long", {"--area", "99999999999999999999,0,1,1"}, "beyond"},
    // Sums that would overflow 64 bits, and sizes that only fit once
    // narrowed to 32 bits, are refused rather than wrapped.
    {"area_width_overflows_the_sum", {"--area", "1,0,9223372036854775807,100"}, "beyond"},
    {"area_height_overflows_the_sum", {"--area", "0,1,100,9223372036854775807"}, "beyond"},
    {"area_width_beyond_32_bits", {"--area", "-2147483647,0,4294967294,100"}, "beyond"},
    {"area_height_beyond_32_bits", {"--area", "0,-2147483647,100,4294967294"}, "beyond"},
    {"area_corner_below_32_bits", {"--area", "-2147483649,0,10,10"}, "beyond"},
    {"area_twice", {"--area", "1,2,3,4", "--area", "5,6,7,8"}, "more than once"},
    {"desktop_and_window", {"--desktop", "--window"}, "only one"},
    {"area_and_desktop", {"--area", "1,2,3,4", "--desktop"}, "only one"},
    {"interactive_area_and_window", {"--window", "--area"}, "only one"},
    {"no_mode", {"-o", "x.bmp"}, "--desktop, --screen N, --window or --area"},
    {"pointer_alone", {"--pointer"}, "--desktop, --screen N, --window or --area"},
    {"screen_and_desktop", {"--screen", "0", "--desktop"}, "leave out --desktop, --window and --area"},
    {"screen_and_window", {"--window", "--screen=1"}, "leave out --desktop, --window and --area"},
    {"screen_and_area", {"--area", "1,2,3,4", "--screen", "1"}, "leave out --desktop, --window and --area"},
    {"screen_and_interactive_area", {"--screen", "1", "--area"}, "leave out --desktop, --window and --area"},
    {"screen_not_a_number", {"--screen", "two"}, "not 'two'"},
    {"screen_negative", {"--screen", "-1"}, "not '-1'"},
    {"screen_fraction", {"--screen", "1.5"}, "not '1.5'"},
    {"screen_beyond_any_count", {"--screen", "12345678901"}, "not '12345678901'"},
    {"screen_empty", {"--screen", ""}, "not ''"},
    {"screen_primary_in_capitals", {"--screen", "PRIMARY"}, "not 'PRIMARY'"},
    {"screen_without_value", {"--screen"}, "screen"},
    {"screen_twice", {"--screen", "0", "--screen", "1"}, "more than once"},
    {"pointer_on_interactive_area", {"--area", "--pointer"}, "--pointer needs the rectangle"},
    {"stray_argument", {"--desktop", "shot.bmp"}, "unexpected argument 'shot.bmp'"},
    {"output_without_value", {"--desktop", "-o"}, "-o"},
    {"output_empty", {"--desktop", "-o", ""}, "file name"},
    {"output_twice", {"--desktop", "-o", "a.bmp", "--output", "b.bmp"}, "more than once"},
    {"pictures_and_output_in_a_folder", {"--desktop", "--pictures", "-o", "shots/a.bmp"}, "a file name alone"},
    {"pictures_and_output_absolute", {"--desktop", "--pictures", "-o", "/tmp/a.bmp"}, "a file name alone"},
    {"pictures_and_standard_output", {"--desktop", "--pictures", "-o", "-"}, "a file name alone"},
    // A name of no format written here, and a field that does not exist.
    {"output_of_no_format", {"--desktop", "-o", "shot.tif"}, "shot.tif: .tif is no picture format"},
    {"output_of_an_empty_extension", {"--desktop", "-o", "shot."}, "the formats are .png, .jpg or .jpeg, .gif and .bmp"},
    {"output_extension_of_a_field", {"--window", "-o", "shot.%Y"}, "shot.%Y: .%Y is no picture format"},
    {"output_unknown_field", {"--desktop", "-o", "shot-%q.png"}, "'%q' is no field"},
    {"output_lone_percent", {"--desktop", "-o", "50%.png"}, "'%.' is no field"},
    {"output_unknown_dollar_field", {"--desktop", "--output=price$5.png"}, "'$5' is no field"},
    {"negative_delay", {"--desktop", "--delay", "-1"}, "--delay"},
    {"delay_not_a_number", {"--desktop", "--delay", "soon"}, "--delay"},
    {"delay_infinite", {"--desktop", "--delay", "inf"}, "--delay"},
    {"delay_nan", {"--desktop", "--delay", "nan"}, "--delay"},
    {"delay_over_a_day", {"--desktop", "--delay", "86401"}, "--delay"},
    {"delay_empty", {"--desktop", "--delay", ""}, "--delay"},
    {"delay_empty_after_equals", {"--desktop", "--delay="}, "--delay"},
};
// The prefix Cases can be used again because the suite's name differs.
INSTANTIATE_TEST_SUITE_P(Cases, BadCommandLine, testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineText, HelpNamesEveryOptionAndTheExitStatuses) {
    for (const char* option : {"--help", "-h"}) {
        const ParsedCommandLine parsed = Parse({QString::fromLatin1(option)});
        ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::PrintText) << option;
        // The help comes back as text to print, not as an error, and starts at once with the usage
        // line, without the "quenvaris-screen-capture: " that errors carry.
        EXPECT_TRUE(parsed.text.startsWith(QStringLiteral("Usage: quenvaris-screen-capture "))) << qPrintable(parsed.text);
        for (const char* name : {"--desktop", "--screen", "--window", "--area", "--pointer", "--output", "--delay", "--sound",
                                 "--version"})
            EXPECT_TRUE(parsed.text.contains(QLatin1String(name))) << name;
        EXPECT_TRUE(parsed.text.contains(QStringLiteral("Exit status: 0"))) << qPrintable(parsed.text);
        // The text brings its own final line break.
        EXPECT_TRUE(parsed.text.endsWith(QLatin1Char('\n')));
    }
}

TEST(CommandLineText, VersionIsTheBuildsVersion) {
    for (const char* option : {"--version", "-v"}) {
        const ParsedCommandLine parsed = Parse({QString::fromLatin1(option)});
        ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::PrintText) << option;
        // Compares the whole text, so nothing may stand around the name and the number that Parse
        // handed in.
        EXPECT_EQ(parsed.text, QStringLiteral("quenvaris-screen-capture 9.8.7\n"));
    }
}

TEST(CommandLineText, AnyArgumentMeansTheCommandLineDecides) {
    // Laid out like main's argv: the closing null pointer is not counted, and the program's name
    // is, so a count of 1 means that the user typed nothing after it.
    const char* none[] = {"quenvaris-screen-capture", nullptr};
    const char* one[] = {"quenvaris-screen-capture", "--help", nullptr};
    EXPECT_FALSE(HasCommandLine(1, none));
    // Even --help counts: the question is only whether there is an argument, not whether it is
    // valid or asks for a capture.
    EXPECT_TRUE(HasCommandLine(2, one));
}

}  // namespace
}  // namespace qsc
