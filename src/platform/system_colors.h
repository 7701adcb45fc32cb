#pragma once
// The system colour table behind GetSysColor: seeded from the desktop's
// palette (classic values where the palette has no counterpart), overridable
// entry by entry (tests, the renderer tool), and announcing every change.
#include <QObject>

#include <array>
#include <optional>

#include "platform/raster/color.h"

class QPalette;

namespace qsc {

// Indices of the table (the low byte of a system colour 0x800000nn).
enum SysColorIndex : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    // 25 names no colour.
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29,
    COLOR_MENUBAR = 30,
};

constexpr int kSysColorCount = 31;

class SystemColors : public QObject {
    Q_OBJECT
public:
    // The one table of the process, in the classic values until a
    // QGuiApplication exists; from then on seeded from the application's
    // palette and following its palette changes.
    static SystemColors& Instance();

    // True for the indices that name a colour (0-30 except 25).
    static bool IsValidIndex(int index);
    // The classic value of an index (0 for an invalid one).
    static Color ClassicColor(int index);

    // The current colour of an index; 0 for an invalid index.
    Color Get(int index) const;

    // Replaces one entry until ClearOverrides; palette changes leave it alone.
    // Invalid indices are ignored. Emits Changed when the colour differs.
    void Override(int index, Color color);
    // Drops every override and re-reads the palette (or the classic values).
    void ClearOverrides();

    // Re-seeds every entry that is not overridden from the palette; emits
    // Changed when any colour differs.
    void SeedFromPalette(const QPalette& palette);

signals:
    // Some colour of the table changed (the system-colour-change notice).
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SystemColors();
    void AttachToApplication();
    std::array<Color, kSysColorCount> Snapshot() const;
    void EmitIfChanged(const std::array<Color, kSysColorCount>& before);

    std::array<Color, kSysColorCount> seeded_{};
    std::array<std::optional<Color>, kSysColorCount> overrides_{};
    bool attached_ = false;
};

// The current colour of a system colour index (0 for an invalid index).
Color GetSysColor(int index);

// An OLE colour as a plain colour: 0x00BBGGRR stays as it is, 0x800000nn
// becomes the table's colour nn, and anything else (an invalid index, other
// top bytes, 0x80 with bits in the middle bytes) gives kInvalidColor.
Color TranslateOleColor(Color ole);

// What drawing uses for a colour value: TranslateOleColor's result, or the
// low three bytes of a value that cannot be translated.
Color PlainColor(Color color);

}  // namespace qsc
