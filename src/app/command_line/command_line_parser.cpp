/*
 * Turns the argument list into one result: a capture request, a text to print, or an error to
 * show. Rectangles of --area are first pulled out by hand, then QCommandLineParser reads the rest,
 * and the values are checked one after another until the first problem ends the run. Nothing is
 * captured, written or printed here; the caller acts on the result's kind. The order matters: help
 * and version are answered before a mode is demanded, and checks that depend on the mode or on
 * --pictures come after those are known.
 */
#include "app/command_line/command_line_parser.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

#include "app/command_line/capture_output.h"
#include "app/command_line/command_line_text.h"
#include "app/command_line/name_template.h"
#include "app/picture_format.h"

namespace qsc {

namespace {

// Longest wait --delay accepts: a day.
constexpr double kMaxDelaySeconds = 24 * 60 * 60;

// RunCommandLine prints this text to stderr and adds the line end itself, so messages passed in
// carry none.
ParsedCommandLine Error(const QString& message) {
    ParsedCommandLine parsed;
    parsed.kind = ParsedCommandLine::Kind::Error;
    // Both markers are filled by one arg() call, so a percent sign in the message, such as a file
    // name 'shot%1.png' quoted from the user, is not taken for a marker and filled again.
    parsed.text = QStringLiteral("%1: %2").arg(QLatin1String(kProgramName), message);
    return parsed;
}

// Unlike an error, the text is printed exactly as it stands, so it has to bring its own final
// newline and gets no program name in front.
ParsedCommandLine Text(const QString& text) {
    ParsedCommandLine parsed;
    parsed.kind = ParsedCommandLine::Kind::PrintText;
    parsed.text = text;
    return parsed;
}

// --area takes its rectangle optionally, which QCommandLineParser cannot
// express, and a rectangle may start with a minus sign, which it would read
// as options. So the rectangle is taken out of the list first: "--area=R", or
// "--area" followed by an argument that is not an option (a minus sign
// followed by a digit counts as a number). What is left goes to the parser,
// with --area as a plain switch.
struct AreaArgument {
    // Still begins with the program's path, which QCommandLineParser::parse() expects as the first
    // entry and skips.
    QStringList rest;
    QStringList values;  // every rectangle given
};

// Walks the list once, copying to rest whatever is not a rectangle. For example 'prog --area
// 0,0,800,600 -o -' leaves 'prog --area -o -' in rest and '0,0,800,600' in values. The rectangles
// are not checked here; ParseArea does that later.
AreaArgument TakeAreaArgument(const QStringList& arguments, const QStringList& optionsWithValues) {
    AreaArgument result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || argument == QLatin1String("--")) {
            // The program's path; after "--" nothing is an option.
            if (i != 0) {
                // The "--" itself is copied too, so the parser also stops looking for options
                // there and reports what follows as positional arguments.
                result.rest += arguments.mid(i);
                break;
            }
            result.rest += argument;
            continue;
        }
        // The value is copied unread together with its option, so in '-o --area=x' the second word
        // stays a file name. Forms that carry their value, such as '--output=FILE', need no such
        // care and fall through to the plain copy below.
        if (optionsWithValues.contains(argument) && i + 1 < arguments.size()) {
            result.rest << argument << arguments[i + 1];
            ++i;
            continue;
        }
        // The 7 skipped characters are '--area=' itself. An empty rest is still recorded as a
        // value, so '--area=' ends in ParseArea's message and does not start the interactive
        // selection.
        if (argument.startsWith(QLatin1String("--area="))) {
            result.rest += QStringLiteral("--area");
            result.values += argument.mid(7);
            continue;
        }
        result.rest += argument;
        if (argument == QLatin1String("--area") && i + 1 < arguments.size()) {
            const QString& next = arguments[i + 1];
            // '-5,0,100,100' has a digit after the minus and counts as a rectangle; '-o' and a
            // lone '-' do not and stay in the list for the parser. Any other word, even an empty
            // one, is taken as the rectangle, so a mistyped one gets the message about --area's
            // form.
            const bool isOption = next.startsWith(QLatin1Char('-')) && !(next.size() > 1 && next[1].isDigit());
            if (!isOption) {
                result.values += next;
                ++i;
            }
        }
    }
    return result;
}

// "X,Y,WIDTH,HEIGHT": four whole numbers, width and height at least 1, the
// rectangle within the range of screen coordinates.
std::optional<Rect> ParseArea(const QString& text, QString& error) {
    // The minus sign is allowed for width and height as well, so that '0,0,-5,10' reaches the
    // check below and is told what is wrong with its size, not that it has the wrong form.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        error = CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine",
                                                  "--area needs X,Y,WIDTH,HEIGHT (four whole numbers), not '%1'"))
                    .arg(text);
        return std::nullopt;
    }
    qint64 values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = match.captured(i + 1).toLongLong(&ok);
        // The pattern lets only digits and a sign through, so a failed conversion means a number
        // too long for 64 bits. The largest value stands in for it, whatever its sign: it passes
        // the size check and is then refused as lying beyond any screen.
        if (!ok) values[i] = std::numeric_limits<qint64>::max();
    }
    // The message quotes the matched text, not the converted numbers, so the user sees what was
    // typed.
    if (values[2] <= 0 || values[3] <= 0) {
        error = CommandLineText(
                    QT_TRANSLATE_NOOP("qsc::CommandLine", "--area: width and height must be at least 1, not %1x%2"))
                    .arg(match.captured(3), match.captured(4));
        return std::nullopt;
    }
    // Each number must be a 32-bit screen coordinate or size before any sum
    // is formed: then the sums cannot overflow 64 bits, and the right and
    // bottom edges must fit 32 bits too.
    constexpr qint64 kLow = std::numeric_limits<int32_t>::min();
    constexpr qint64 kHigh = std::numeric_limits<int32_t>::max();
    const auto inRange = [](qint64 value) { return value >= kLow && value <= kHigh; };
    // The && chain stops at the first number out of range, so the sums at its end are formed only
    // from 32-bit values. They catch a far edge that does not fit: X 2147483600 with width 100
    // would end at 2147483700, past the limit of 2147483647.
    const bool fits = inRange(values[0]) && inRange(values[1]) && inRange(values[2]) && inRange(values[3]) &&
                      inRange(values[0] + values[2]) && inRange(values[1] + values[3]);
    if (!fits) {
        error = CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "--area: '%1' lies beyond any screen")).arg(text);
        return std::nullopt;
    }
    // The range check above makes these narrowing casts exact.
    return BoxRect(static_cast<int32_t>(values[0]), static_cast<int32_t>(values[1]), static_cast<int32_t>(values[2]),
                   static_cast<int32_t>(values[3]));
}

// The value of an option that may be given once.
std::optional<QString> SingleValue(const QCommandLineParser& parser, const QCommandLineOption& option, QString& error) {
    // nullopt means an error, with its text in error. An empty string means either that the option
    // is absent or that its value is empty, so a caller that must tell these apart also asks
    // parser.isSet().
    const QStringList values = parser.values(option);
    if (values.size() > 1) {
        // Options with a short and a long name list the long one last, so a repeated -o is
        // reported as --output.
        error = CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "--%1 is given more than once"))
                    .arg(option.names().constLast());
        return std::nullopt;
    }
    return values.isEmpty() ? QString() : values.first();
}

}  // namespace

// argc counts the program's own path, so a start without arguments has an argc of 1.
bool HasCommandLine(int argc, const char* const* argv) { return argc > 1 && argv != nullptr; }

// RunCommandLine calls this a second time with the same arguments when the first result is not a
// capture, because the texts can be translated only once an application exists. It must therefore
// work without an application and come to the same result both times; the only things kept between
// calls are compiled patterns.
ParsedCommandLine ParseCommandLine(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    // Letters after a single dash are short options run together, or an option with its value
    // attached: '-oshot.png' means the same as '-o shot.png'.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.setApplicationDescription(CommandLineText(
        QT_TRANSLATE_NOOP("qsc::CommandLine",
                          "Captures the whole desktop, one monitor, the active window or an area of the screen into a "
                          "picture file, without showing a window. Started without arguments, it opens its main "
                          "window.")));
    const QCommandLineOption desktop(
        QStringLiteral("desktop"),
        CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "Capture the whole desktop, every monitor.")));
    // The last constructor argument names the value; giving one is what makes the parser expect a
    // value after the option. --desktop and the other switches leave it out.
    const QCommandLineOption screen(
        QStringLiteral("screen"),
        CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine",
                                          "Capture monitor N alone, numbered from 0 as 'xrandr --listmonitors' "
                                          "lists them; 'primary' names the primary monitor.")),
        QStringLiteral("N"));
    const QCommandLineOption window(
        QStringLiteral("window"),
        CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine",
                                          "Capture the active window with its frame and title bar, "
                                          "as much of it as lies on the screen.")));
    const QCommandLineOption area(
        QStringLiteral("area"),
        CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine",
                              "Capture the rectangle X,Y,WIDTH,HEIGHT of the screen, in device pixels, cut to the "
                              "screen (--area=X,Y,WIDTH,HEIGHT or --area X,Y,WIDTH,HEIGHT). Without a rectangle, "
                              "drag one over a still image of the screen; Escape or a right click cancels.")));
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine",
                              "Write the picture to FILE: PNG when the name ends in .png, JPEG when it ends in "
                              ".jpg or .jpeg, GIF when it ends in .gif (exact up to 256 colours, dithered beyond), "
                              "a Windows bitmap when it ends in .bmp or has no extension; another extension is "
                              "refused. PNG and bitmap in 24-bit colour, or 8-bit with a palette on a 256-colour "
                              "screen. In the name %Y %m %d %H %M %S stand for the date and time the picture is "
                              "taken, $w $h for its width and height, %% for % and $$ for $. '-' writes the bitmap "
                              "to standard output. Default: capture-YYYY-MM-DD-HHMMSS.png in the current folder, "
                              "numbered -2, -3 ... rather than replacing a file. An existing file is replaced only "
                              "by a complete new one.")),
        QStringLiteral("FILE"));
    const QCommandLineOption delay(
        QStringList{QStringLiteral("d"), QStringLiteral("delay")},
        CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine", "Wait SECONDS (a number, fractions allowed) before capturing.")),
        QStringLiteral("SECONDS"));
    const QCommandLineOption pointer(
        QStringLiteral("pointer"),
        CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine",
            "Draw the mouse pointer into the picture, where it is when the picture is taken, with --desktop, "
            "--screen, --window and --area X,Y,WIDTH,HEIGHT (the part of it inside what is captured). Not with "
            "--area alone, where the pointer drags the selection. Without it the picture holds only the screen.")));
    const QCommandLineOption sound(QStringLiteral("sound"),
                                   CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "Play the shutter sound.")));
    const QCommandLineOption pictures(
        QStringLiteral("pictures"),
        CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine",
            "Write the picture into the user's Pictures folder (XDG_PICTURES_DIR, else ~/Pictures; made when "
            "missing) instead of the current folder: under its dated name, or under the file name --output "
            "gives.")));
    const QCommandLineOption clipboard(
        QStringLiteral("clipboard"),
        CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine",
            "Put the picture on the clipboard as PNG, and write a file only when --output or --pictures names "
            "one. The program returns at once; the picture stays on the clipboard until another program "
            "takes it (X11 and XWayland).")));
    // Help and version are declared as ordinary options, since parse(), unlike process(), prints
    // nothing and does not exit. Their texts are returned to the caller instead.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "Show this help and exit.")));
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")},
        CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "Show the program's version and exit.")));
    // The help lists the options in this order.
    parser.addOptions(
        {desktop, screen, window, area, pointer, output, delay, sound, pictures, clipboard, help, versionOption});

    // Every spelling of an option whose value may be the next argument belongs in this list. If
    // one were left out, a value that looks like --area would be taken for the option itself.
    const AreaArgument taken = TakeAreaArgument(
        arguments, {QStringLiteral("-o"), QStringLiteral("--output"), QStringLiteral("-d"), QStringLiteral("--delay"),
                    QStringLiteral("--screen")});
    // Fails on an unknown option or a missing value. This comes before help is looked at, so
    // '--help --nonsense' gives the error.
    if (!parser.parse(taken.rest))
        return Error(parser.errorText() + CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", " (see --help)")));
    // No bare words are accepted: 'prog --desktop shot.png' is refused here, so a forgotten -o
    // does not end in a picture under another name.
    if (!parser.positionalArguments().isEmpty())
        return Error(CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "unexpected argument '%1' (see --help)"))
                         .arg(parser.positionalArguments().first()));

    // Answered before the modes are counted, so --help works alone and also beside options that
    // would contradict each other.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // The usage line names the program, however it was started.
        const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
        // Only the text before the first newline is replaced; the newline and the description and
        // option list after it stay.
        text.replace(
            0, usageEnd,
            CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine",
                                              "Usage: %1 --desktop | --screen N | --window | --area [X,Y,WIDTH,HEIGHT] [options]"))
                .arg(QLatin1String(kProgramName)));
        // arg() replaces each %1, and leaves %Y, %m and the like in the examples alone because
        // only a percent sign followed by a number is a marker.
        text +=
            CommandLineText(QT_TRANSLATE_NOOP(
                                "qsc::CommandLine",
                                "\nExamples:\n"
                                "  %1 --desktop -o shot.png\n"
                                "  %1 --screen primary --pointer -o monitor.png\n"
                                "  %1 --window --delay 3 -o window.bmp\n"
                                "  %1 --window --pictures -o 'window-%Y%m%d-%H%M%S-$wx$h.gif'\n"
                                "  %1 --area 0,0,800,600 -o - | convert - area.jpg\n"
                                "  %1 --area --sound\n"
                                "  %1 --area --clipboard\n"
                                "\nExit status: 0 the picture was written; 1 the capture or the write failed, or the\n"
                                "area selection was cancelled; 2 bad arguments or no display.\n"))
                .arg(QLatin1String(kProgramName));
        text += CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine",
            "\nOn a Wayland desktop the pictures come from the desktop portal (xdg-desktop-portal), in the\n"
            "outputs' device pixels: --desktop and --area work as above, --window lets you choose the window\n"
            "in the desktop's own picker where it has one; --screen and --pointer are not available there.\n"));
        return Text(text);
    }
    if (parser.isSet(versionOption)) return Text(QStringLiteral("%1 %2\n").arg(QLatin1String(kProgramName), version));

    // Filled in step by step below. A check that fails returns a new Error result, so a
    // half-filled request never leaves this function.
    ParsedCommandLine parsed;
    parsed.kind = ParsedCommandLine::Kind::Capture;
    CaptureRequest& request = parsed.request;
    // --screen is left out of the count because it has a message of its own. '--screen 1
    // --desktop' counts 1 and fails the second check, '--desktop --window' counts 2 and fails the
    // third. Past these checks exactly one of the four is set, so the assignments below cannot
    // overwrite one another.
    const int modes = (parser.isSet(desktop) ? 1 : 0) + (parser.isSet(window) ? 1 : 0) + (parser.isSet(area) ? 1 : 0);
    if (modes == 0 && !parser.isSet(screen))
        return Error(CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine", "say what to capture: --desktop, --screen N, --window or --area (see --help)")));
    if (modes > 0 && parser.isSet(screen))
        return Error(CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine", "--screen says what to capture by itself: leave out --desktop, --window and --area")));
    if (modes > 1)
        return Error(CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine", "choose only one of --desktop, --window and --area")));
    if (parser.isSet(desktop)) request.mode = CaptureMode::Desktop;
    if (parser.isSet(window)) request.mode = CaptureMode::ActiveWindow;
    if (parser.isSet(area)) {
        if (taken.values.size() > 1)
            return Error(CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "--area is given more than once")));
        // A bare --area means dragging the rectangle with the mouse.
        if (taken.values.isEmpty()) {
            request.mode = CaptureMode::InteractiveArea;
        } else {
            QString error;
            const std::optional<Rect> rect = ParseArea(taken.values.first(), error);
            if (!rect) return Error(error);
            request.mode = CaptureMode::Area;
            request.area = *rect;
        }
    }

    // Shared by the SingleValue calls below; each sets it only when it returns nullopt, and the
    // function then returns at once.
    QString error;
    if (parser.isSet(screen)) {
        const std::optional<QString> number = SingleValue(parser, screen, error);
        if (!number) return Error(error);
        request.mode = CaptureMode::Monitor;
        // Nine digits at most, so the largest number, 999999999, fits an int and toInt() below
        // cannot fail. Signs are refused as well. Whether such a monitor exists is found out
        // later, in RunCapture.
        static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
        if (*number == QLatin1String("primary")) {
            request.monitor = kPrimaryMonitor;
        } else if (digits.match(*number).hasMatch()) {
            request.monitor = number->toInt();
        } else {
            return Error(CommandLineText(QT_TRANSLATE_NOOP(
                             "qsc::CommandLine", "--screen needs a monitor number (0, 1 ...) or 'primary', not '%1'"))
                             .arg(*number));
        }
    }
    request.pointer = parser.isSet(pointer);
    // Has to come after the mode is settled, since --pointer is refused only for an --area without
    // a rectangle.
    if (request.pointer && request.mode == CaptureMode::InteractiveArea)
        return Error(CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine",
                              "--pointer needs the rectangle of --area (X,Y,WIDTH,HEIGHT): while an area is "
                              "dragged, the pointer is busy selecting")));

    const std::optional<QString> file = SingleValue(parser, output, error);
    if (!file) return Error(error);
    // An empty output in the request stands for the dated default name, so an empty name given on
    // purpose, as in '--output=', must be refused here or it would silently turn into that
    // default.
    if (parser.isSet(output) && file->isEmpty())
        return Error(CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "--output needs a file name")));
    request.output = *file;
    if (!request.output.isEmpty() && !IsStandardOutput(request.output)) {
        // The name is a template (name_template.h), filled in once the picture
        // is taken; its fields are digits, which never change its extension.
        if (const QString problem = NameTemplateProblem(request.output); !problem.isEmpty()) return Error(problem);
        // Any valid date and size would do, as only the extension counts: 'shot-%Y.png' becomes
        // 'shot-2000.png'. An extension that cannot be written is thus refused before a delay or a
        // capture, and the message shows the name as it was typed.
        const NameFields sample{QDateTime(QDate(2000, 1, 1), QTime(0, 0)), 1, 1};
        if (!FormatForName(FillNameTemplate(request.output, sample))) return Error(UnwrittenFormatText(request.output));
    }

    const std::optional<QString> seconds = SingleValue(parser, delay, error);
    if (!seconds) return Error(error);
    if (parser.isSet(delay)) {
        bool ok = false;
        // An empty value, as in '--delay=', fails the conversion and is refused too.
        request.delaySeconds = seconds->toDouble(&ok);
        if (!ok || !std::isfinite(request.delaySeconds) || request.delaySeconds < 0 ||
            request.delaySeconds > kMaxDelaySeconds)
            return Error(CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine",
                                                           "--delay needs a number of seconds from 0 to %1, not '%2'"))
                             .arg(kMaxDelaySeconds)
                             .arg(*seconds));
    }
    request.sound = parser.isSet(sound);
    // Must be set before the check below reads it. That check keeps the file in the Pictures
    // folder: RunCapture joins folder and name with QDir::filePath(), which returns an absolute
    // name such as '/tmp/a.png' unchanged.
    request.toPictures = parser.isSet(pictures);
    request.toClipboard = parser.isSet(clipboard);
    // With --pictures, --output names the file inside the Pictures folder.
    if (request.toPictures && parser.isSet(output) &&
        (IsStandardOutput(request.output) || request.output.contains(QLatin1Char('/'))))
        return Error(CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine",
            "with --pictures, --output takes a file name alone (no folder, not '-'): the file goes into the "
            "Pictures folder")));
    return parsed;
}

}  // namespace qsc
