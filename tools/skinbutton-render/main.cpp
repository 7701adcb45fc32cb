// skinbutton-render: makes one SkinButton as a new control (container name
// "SkinButton1"), applies the options, lays it out at the given size, runs
// Refresh once and writes the surface's exact pixels as a PNG file.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QRegion>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "button/skin_button.h"
#include "platform/image_io/atomic_write.h"
#include "platform/screen/qt_window_system.h"
#include "platform/system_colors.h"
#include "platform/theme.h"
#include "property_text.h"

namespace {

using namespace qsc;

// Goes to standard output for --help, and to standard error after the problem when Usage ends the
// program.
constexpr char kUsage[] =
    "usage: skinbutton-render --size WxH [--set Property=Value]... [--syscolor INDEX=0xBBGGRR]...\n"
    "                         [--state normal|hot|pressed|disabled] [--focus] [--default] [--design]\n"
    "                         [--hidden] [--no-theme] [--surface 0xBBGGRR] --out FILE.png\n"
    "                         [--mask MASK.png]\n"
    "\n"
    "  --size WxH          the control's inner size in pixels\n"
    "  --set P=V           calls the setter of property P with V, in the order given\n"
    "                      (numbers decimal or 0x hex, Booleans true/false, Font=NAME[,SIZE[,WEIGHT]],\n"
    "                      Icon=IMAGE-FILE; an empty value is the empty text)\n"
    "  --syscolor I=C      overrides system colour index I (0-30) with colour C (0x00BBGGRR)\n"
    "  --state S           PaintState after all --set options (default normal)\n"
    "  --focus             the control has the focus\n"
    "  --default           the container shows the control as its default button\n"
    "  --design            the control sits in a form designer (UserMode false)\n"
    "  --hidden            the control is not shown (only cleared)\n"
    "  --no-theme          no visual style is available\n"
    "  --surface C         surface background colour before the paint (default 0x00FFFFFF)\n"
    "  --out FILE.png      where the surface's pixels go\n"
    "  --mask MASK.png     also writes the control's window shape: white inside, black outside\n";

// The parsed command line. Width, height and out have no usable default, so ParseOptions insists
// on them; the other fields may keep the values given here.
struct Options {
    int width = 0;
    int height = 0;
    // A list of pairs and not a map: setters run in the order given, and a property named twice is
    // set twice.
    std::vector<std::pair<QString, QString>> sets;
    std::vector<std::pair<int, Color>> sysColors;
    int32_t state = paint_state::Normal;
    bool focus = false;
    bool displayAsDefault = false;
    bool design = false;
    bool hidden = false;
    bool noTheme = false;
    Color surface = 0x00FFFFFF;
    QString out;
    QString mask;
};

// Ends the program with status 2, while a file that cannot be written gives status 1. Because it
// never returns, callers go on without handling the bad value. Render uses it too, for a property
// that is refused.
[[noreturn]] void Usage(const QString& problem) {
    std::fprintf(stderr, "skinbutton-render: %s\n%s", qPrintable(problem), kUsage);
    std::exit(2);
}

// Accepts the full 32-bit range, top byte included. On failure the target keeps its former value.
bool ParseColor(const QString& text, Color* color) {
    int64_t value = 0;
    if (!ParseNumber(text, 0, UINT32_MAX, &value)) return false;
    *color = static_cast<Color>(value);
    return true;
}

// Starts at 1, as the first argument is the program's name. A repeated --set or --syscolor adds an
// entry, while for the other options that take a value the last one wins.
Options ParseOptions(const QStringList& args) {
    Options options;
    bool haveSize = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Takes the following argument and moves i on to it, so the loop does not read the value
        // as an option. It is taken as it stands, even if it starts with dashes.
        auto value = [&]() -> QString {
            if (i + 1 >= args.size()) Usage(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--size") {
            // "120x40" splits into two parts and passes; "120" or "120x40x2" gives another number
            // of parts and is refused. The upper limit keeps the casts to int below from losing
            // anything.
            const QStringList parts = value().split(QLatin1Char('x'));
            int64_t w = 0;
            int64_t h = 0;
            if (parts.size() != 2 || !ParseNumber(parts[0], 1, 32767, &w) ||
                !ParseNumber(parts[1], 1, 32767, &h))
                Usage("--size wants WxH with positive whole numbers");
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
            haveSize = true;
        } else if (arg == "--set") {
            const QString setting = value();
            // Only the first equals sign separates, so "P=a=b" sets P to "a=b" and "P=" sets it to
            // the empty text. A result of -1 means there is no sign and 0 means the name is empty;
            // both are refused.
            const qsizetype equals = setting.indexOf(QLatin1Char('='));
            if (equals <= 0) Usage("--set wants Property=Value");
            options.sets.emplace_back(setting.left(equals), setting.mid(equals + 1));
        } else if (arg == "--syscolor") {
            const QStringList parts = value().split(QLatin1Char('='));
            int64_t index = 0;
            Color color = 0;
            // The checks run from left to right: the index is a number from 0 to 30 before
            // IsValidIndex sees it, and that call may still refuse some of these.
            if (parts.size() != 2 || !ParseNumber(parts[0], 0, 30, &index) ||
                !SystemColors::IsValidIndex(static_cast<int>(index)) || !ParseColor(parts[1], &color))
                Usage("--syscolor wants INDEX=0xBBGGRR with a valid system colour index");
            options.sysColors.emplace_back(static_cast<int>(index), color);
        } else if (arg == "--state") {
            const QString state = value();
            if (state == "normal") options.state = paint_state::Normal;
            else if (state == "hot") options.state = paint_state::Hot;
            else if (state == "pressed") options.state = paint_state::Pressed;
            else if (state == "disabled") options.state = paint_state::Disabled;
            else Usage("--state wants normal, hot, pressed or disabled");
        } else if (arg == "--focus") {
            options.focus = true;
        } else if (arg == "--default") {
            options.displayAsDefault = true;
        } else if (arg == "--design") {
            options.design = true;
        } else if (arg == "--hidden") {
            options.hidden = true;
        } else if (arg == "--no-theme") {
            options.noTheme = true;
        } else if (arg == "--surface") {
            if (!ParseColor(value(), &options.surface)) Usage("--surface wants a colour 0xBBGGRR");
        } else if (arg == "--out") {
            options.out = value();
        } else if (arg == "--mask") {
            options.mask = value();
        } else {
            Usage("unknown option " + arg);
        }
    }
    // Checked after the loop because the options may come in any order.
    if (!haveSize) Usage("--size is required");
    if (options.out.isEmpty()) Usage("--out is required");
    return options;
}

// Writes the image as a PNG file; says why on failure.
bool WritePng(const QString& path, const QImage& image) {
    // The image is encoded in memory first, so a failed encoding never touches the file at path.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        std::fprintf(stderr, "skinbutton-render: cannot encode the image\n");
        return false;
    }
    // An empty text means success; otherwise it holds the reason, which is printed as it is.
    const QString failure = WriteFileAtomically(path, png);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "skinbutton-render: %s\n", qPrintable(failure));
        return false;
    }
    return true;
}

// The window's shape over the control: white where it shows and takes the
// mouse, black where the container shows through. No mask: all of it.
QImage ShapeImage(const SkinButton& button) {
    QImage shape(button.width(), button.height(), QImage::Format_RGB32);
    const QRegion mask = button.mask();
    // Qt reports an empty region for a widget without a mask, so empty means the whole control
    // shows and the loop below has nothing to add.
    shape.fill(mask.isEmpty() ? Qt::white : Qt::black);
    for (const QRect& rect : mask) {
        // QRect's bottom and right are inclusive: a rectangle with top 0 and height 5 has bottom
        // 4, hence the <=. The mask may reach past the control, so pixels outside the image are
        // skipped.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (shape.rect().contains(x, y)) shape.setPixel(x, y, 0xFFFFFFFFu);
    }
    return shape;
}

// Builds the control in a fixed order: system colours, defaults, surroundings, size, properties,
// state, then the paint. Returns the program's exit status. The picture is written before the
// mask, so it remains if writing the mask fails.
int Render(const Options& options) {
    // The overrides come before the button exists, so its set-up already runs with them in place.
    for (const auto& [index, color] : options.sysColors) SystemColors::Instance().Override(index, color);

    SkinButton button;
    button.setObjectName(QStringLiteral("SkinButton1"));
    button.InitProperties();
    // Theme, ambient values and focus are in place before the first sizing, so that sizing and
    // layout run with them.
    SetWindowThemed(&button, !options.noTheme);
    button.Ambient().UserMode = !options.design;
    button.Ambient().DisplayAsDefault = options.displayAsDefault;
    button.State().HasFocus = options.focus;
    button.ResizeControl(options.width, options.height);
    // Shown as the run time shows a control: then laid out again.
    if (!options.hidden) {
        // Set before Layout, so that this second layout runs with the control marked as shown.
        // With --hidden both steps are left out.
        button.State().IsShown = true;
        button.Layout();
    }
    for (const auto& [name, value] : options.sets) {
        // A refused property ends the program here, before either output file is written.
        const QString problem = SetPropertyFromText(button, name, value);
        if (!problem.isEmpty()) Usage(problem);
    }
    // Set after the properties, so that no setter has the last word on the state that is painted.
    button.State().PaintState = options.state;
    // The background must be set before Refresh, which paints onto this surface; the pixels are
    // read from it afterwards.
    button.DrawingSurface().SetBackColor(options.surface);
    button.Refresh();

    if (!WritePng(options.out, button.DrawingSurface().Image())) return 1;
    if (!options.mask.isEmpty() && !WritePng(options.mask, ShapeImage(button))) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The tool never shows a window: without a platform chosen, paint offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is constructed, so the variable has to be set above
    // it. A platform the caller has chosen is kept.
    QApplication application(argc, argv);
    // Installed once the application exists and before Render makes the button.
    qsc::InstallQtWindowSystem();
    // The arguments come from the application and not from argv, as Qt has by then removed the
    // options it handles itself, such as -platform, which ParseOptions would refuse as unknown.
    return Render(ParseOptions(QApplication::arguments()));
}
