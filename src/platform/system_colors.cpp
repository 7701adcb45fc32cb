#include "platform/system_colors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace qsc {
namespace {

// The classic desktop scheme: what an index shows when the palette has
// nothing to say about it.
constexpr std::array<Color, kSysColorCount> kClassic = {
    Rgb(212, 208, 200),  //  0 scroll bar
    Rgb(58, 110, 165),   //  1 desktop background
    Rgb(10, 36, 106),    //  2 active caption
    Rgb(128, 128, 128),  //  3 inactive caption
    Rgb(212, 208, 200),  //  4 menu
    Rgb(255, 255, 255),  //  5 window
    Rgb(0, 0, 0),        //  6 window frame
    Rgb(0, 0, 0),        //  7 menu text
    Rgb(0, 0, 0),        //  8 window text
    Rgb(255, 255, 255),  //  9 caption text
    Rgb(212, 208, 200),  // 10 active border
    Rgb(212, 208, 200),  // 11 inactive border
    Rgb(128, 128, 128),  // 12 application workspace
    Rgb(10, 36, 106),    // 13 highlight
    Rgb(255, 255, 255),  // 14 highlighted text
    Rgb(212, 208, 200),  // 15 button face
    Rgb(128, 128, 128),  // 16 button shadow
    Rgb(128, 128, 128),  // 17 grey text
    Rgb(0, 0, 0),        // 18 button text
    Rgb(212, 208, 200),  // 19 inactive caption text
    Rgb(255, 255, 255),  // 20 button highlight
    Rgb(64, 64, 64),     // 21 3-D dark shadow
    Rgb(212, 208, 200),  // 22 3-D light
    Rgb(0, 0, 0),        // 23 tooltip text
    Rgb(255, 255, 225),  // 24 tooltip background
    0,                   // 25 (no colour)
    Rgb(0, 0, 128),      // 26 hot-tracked item
    Rgb(166, 202, 240),  // 27 active caption gradient
    Rgb(192, 192, 192),  // 28 inactive caption gradient
    Rgb(49, 106, 197),   // 29 menu highlight
    Rgb(212, 208, 200),  // 30 menu bar
};

// Palette roles for the table's entries; the entries not listed keep their
// classic value. The 3-D colours follow the usual pairing of palette roles and
// bevels: Light is the bright highlight, Midlight the light edge, Dark the
// shadow and Shadow the dark shadow.
std::array<Color, kSysColorCount> SeedFor(const QPalette& palette) {
    struct Source {
        int index;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    constexpr auto A = QPalette::Active;
    const Source sources[] = {
        {COLOR_BTNFACE, A, QPalette::Button},
        {COLOR_BTNTEXT, A, QPalette::ButtonText},
        {COLOR_BTNHIGHLIGHT, A, QPalette::Light},
        {COLOR_3DLIGHT, A, QPalette::Midlight},
        {COLOR_BTNSHADOW, A, QPalette::Dark},
        {COLOR_3DDKSHADOW, A, QPalette::Shadow},
        {COLOR_WINDOW, A, QPalette::Base},
        {COLOR_WINDOWTEXT, A, QPalette::Text},
        {COLOR_HIGHLIGHT, A, QPalette::Highlight},
        {COLOR_HIGHLIGHTTEXT, A, QPalette::HighlightedText},
        {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
        {COLOR_INFOTEXT, A, QPalette::ToolTipText},
        {COLOR_INFOBK, A, QPalette::ToolTipBase},
        {COLOR_MENU, A, QPalette::Window},
        {COLOR_MENUBAR, A, QPalette::Window},
        {COLOR_MENUTEXT, A, QPalette::WindowText},
        {COLOR_SCROLLBAR, A, QPalette::Button},
        {COLOR_APPWORKSPACE, A, QPalette::Dark},  // what an empty workspace area shows
        {COLOR_HOTLIGHT, A, QPalette::Link},
        {COLOR_MENUHILIGHT, A, QPalette::Highlight},
    };
    auto seeded = kClassic;
    for (const auto& s : sources)
        seeded[static_cast<size_t>(s.index)] = FromQColor(palette.color(s.group, s.role));
    return seeded;
}

bool HaveGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

SystemColors::SystemColors() { seeded_ = kClassic; }

SystemColors& SystemColors::Instance() {
    static SystemColors* table = new SystemColors();  // lives as long as the process
    table->AttachToApplication();
    return *table;
}

void SystemColors::AttachToApplication() {
    if (attached_ || !HaveGuiApplication()) return;
    attached_ = true;
    seeded_ = SeedFor(QGuiApplication::palette());
    QCoreApplication::instance()->installEventFilter(this);
}

bool SystemColors::IsValidIndex(int index) {
    return index >= 0 && index < kSysColorCount && index != 25;
}

Color SystemColors::ClassicColor(int index) {
    return IsValidIndex(index) ? kClassic[static_cast<size_t>(index)] : 0;
}

Color SystemColors::Get(int index) const {
    if (!IsValidIndex(index)) return 0;
    const auto i = static_cast<size_t>(index);
    return overrides_[i].value_or(seeded_[i]);
}

std::array<Color, kSysColorCount> SystemColors::Snapshot() const {
    std::array<Color, kSysColorCount> now{};
    for (int i = 0; i < kSysColorCount; ++i) now[static_cast<size_t>(i)] = Get(i);
    return now;
}

void SystemColors::EmitIfChanged(const std::array<Color, kSysColorCount>& before) {
    if (Snapshot() != before) emit Changed();
}

void SystemColors::Override(int index, Color color) {
    if (!IsValidIndex(index)) return;
    const auto before = Snapshot();
    overrides_[static_cast<size_t>(index)] = color & 0x00FFFFFFu;
    EmitIfChanged(before);
}

void SystemColors::ClearOverrides() {
    const auto before = Snapshot();
    overrides_ = {};
    seeded_ = HaveGuiApplication() ? SeedFor(QGuiApplication::palette()) : kClassic;
    EmitIfChanged(before);
}

void SystemColors::SeedFromPalette(const QPalette& palette) {
    const auto before = Snapshot();
    seeded_ = SeedFor(palette);
    EmitIfChanged(before);
}

bool SystemColors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        SeedFromPalette(QGuiApplication::palette());
    return false;
}

Color GetSysColor(int index) { return SystemColors::Instance().Get(index); }

Color TranslateOleColor(Color ole) {
    const uint32_t top = ole >> 24;
    if (top == 0x00) return ole;
    if (top == 0x80 && (ole & 0x00FFFF00u) == 0 && SystemColors::IsValidIndex(ole & 0xFF))
        return GetSysColor(static_cast<int>(ole & 0xFF));
    return kInvalidColor;
}

Color PlainColor(Color color) {
    const Color plain = TranslateOleColor(color);
    return plain == kInvalidColor ? (color & 0x00FFFFFFu) : plain;
}

}  // namespace qsc
