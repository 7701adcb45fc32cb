// Text on a Surface: measuring with word wrap, the '&' access key, alignment,
// right-to-left reading, clipping and the transparent background. The font
// is DejaVu Sans at a fixed pixel size, so results do not depend on the DPI.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <algorithm>

#include "platform/raster/surface.h"
#include "platform/raster/text.h"

namespace qsc {
namespace {

constexpr Color kPaper = 0x00D4D0C8;
constexpr Color kInk = 0x00000000;

QFont TestFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

int Advance(const QString& shown) { return QFontMetrics(TestFont()).horizontalAdvance(shown); }
int LineHeight() { return QFontMetrics(TestFont()).height(); }

// Bounding box of every pixel that is not paper; empty when none.
Rect InkBounds(const Surface& s) {
    Rect r{s.Width(), s.Height(), 0, 0};
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) != kPaper) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

Surface Drawn(const QString& text, const Rect& rect, uint32_t flags, int w = 120, int h = 60) {
    Surface s(w, h, kPaper);
    s.SetForeColor(kInk);
    DrawText(s, TestFont(), text, rect, flags);
    return s;
}

TEST(Text, MeasuresTheWidestLineAndTheLineCount) {
    const QFont font = TestFont();
    const Rect wide{4, 4, 200, 50};
    EXPECT_EQ(MeasureText(font, "Donate", wide, DT_CALCRECT | DT_WORDBREAK),
              (Rect{4, 4, 4 + Advance("Donate"), 4 + LineHeight()}));
    // Wrapped to a width that holds one word per line.
    const Rect narrow{4, 4, 4 + Advance("wrap me") - 1, 50};
    EXPECT_EQ(MeasureText(font, "wrap me now", narrow, DT_CALCRECT | DT_WORDBREAK),
              (Rect{4, 4, 4 + std::max({Advance("wrap"), Advance("me now")}), 4 + 2 * LineHeight()}));
    // Without DT_WORDBREAK nothing wraps; explicit line ends always break.
    EXPECT_EQ(MeasureText(font, "wrap me now", narrow, DT_CALCRECT).bottom, 4 + LineHeight());
    EXPECT_EQ(MeasureText(font, "one\ntwo\r\nthree", wide, DT_CALCRECT).bottom, 4 + 3 * LineHeight());
    EXPECT_EQ(MeasureText(font, "", wide, DT_CALCRECT | DT_WORDBREAK), (Rect{4, 4, 4, 4}));
}

TEST(Text, AWordLongerThanTheWidthIsNotBroken) {
    const Rect narrow{0, 0, 10, 50};
    EXPECT_EQ(MeasureText(TestFont(), "Unbreakable", narrow, DT_CALCRECT | DT_WORDBREAK),
              (Rect{0, 0, Advance("Unbreakable"), LineHeight()}));
    EXPECT_EQ(MeasureText(TestFont(), "Unbreakable go", narrow, DT_CALCRECT | DT_WORDBREAK),
              (Rect{0, 0, Advance("Unbreakable"), 2 * LineHeight()}));
}

TEST(Text, AmpersandsAreNotMeasured) {
    const Rect wide{0, 0, 200, 50};
    const QFont font = TestFont();
    EXPECT_EQ(MeasureText(font, "&Donate", wide, 0).right, Advance("Donate"));
    EXPECT_EQ(MeasureText(font, "R&&D", wide, 0).right, Advance("R&D"));
    EXPECT_EQ(MeasureText(font, "R&&D", wide, DT_NOPREFIX).right, Advance("R&&D"));
}

TEST(Text, AccessKeyUnderlinesTheNextLetterOnly) {
    const Rect rect{2, 2, 118, 40};
    const Surface plain = Drawn("Donate", rect, 0);
    const Surface marked = Drawn("D&onate", rect, 0);
    const QFontMetrics fm(TestFont());
    const int underStart = 2 + Advance("D");
    const int underEnd = 2 + Advance("Do");
    int changed = 0;
    for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
            if (plain.GetPixel(x, y) == marked.GetPixel(x, y)) continue;
            ++changed;
            // Only below the baseline, under the 'o'.
            EXPECT_GE(y, 2 + fm.ascent()) << x << "," << y;
            EXPECT_GE(x, underStart - 1) << x << "," << y;
            EXPECT_LE(x, underEnd) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 0);
    // Two ampersands draw one.
    const Surface doubled = Drawn("R&&D", rect, 0);
    const Surface literal = Drawn("R&D", rect, DT_NOPREFIX);
    EXPECT_EQ(doubled.Image(), literal.Image());
}

TEST(Text, BackgroundStaysAndDrawingIsClippedToTheRectangle) {
    const Rect rect{10, 10, 40, 10 + LineHeight()};
    const Surface s = Drawn("A long caption", rect, 0);
    const Rect ink = InkBounds(s);
    EXPECT_GE(ink.left, rect.left);
    EXPECT_LE(ink.right, rect.right);
    EXPECT_GE(ink.top, rect.top);
    EXPECT_LE(ink.bottom, rect.bottom);
    EXPECT_EQ(s.GetPixel(rect.left, rect.top), kPaper);  // between glyphs: no background fill
    // DT_NOCLIP lets the line run on.
    EXPECT_GT(InkBounds(Drawn("A long caption", rect, DT_NOCLIP)).right, rect.right);
}

TEST(Text, HorizontalAlignmentPlacesEachLine) {
    const int w = Advance("Go");
    struct Case {
        uint32_t flags;
        int left;  // where the line's box starts
    };
    const Rect rect{10, 5, 101, 40};  // 91 wide
    const Case cases[] = {{DT_LEFT, 10}, {DT_CENTER, 10 + (91 - w) / 2}, {DT_RIGHT, 101 - w}};
    const Rect reference = InkBounds(Drawn("Go", Rect{10, 5, 10 + w, 40}, 0));
    for (const Case& c : cases) {
        const Rect ink = InkBounds(Drawn("Go", rect, c.flags | DT_WORDBREAK));
        EXPECT_EQ(ink.left - reference.left, c.left - 10) << c.flags;
        EXPECT_EQ(ink.top, reference.top) << c.flags;
    }
}

TEST(Text, FirstLineStartsAtTheTopUnlessSingleLine) {
    const Rect rect{0, 0, 120, 60};
    const int top = InkBounds(Drawn("Mid", rect, DT_WORDBREAK)).top;
    EXPECT_EQ(InkBounds(Drawn("Mid", rect, DT_WORDBREAK | DT_VCENTER)).top, top);
    EXPECT_EQ(InkBounds(Drawn("Mid", rect, DT_WORDBREAK | DT_BOTTOM)).top, top);
    EXPECT_EQ(InkBounds(Drawn("Mid", rect, DT_SINGLELINE | DT_VCENTER)).top,
              top + (60 - LineHeight()) / 2);
    EXPECT_EQ(InkBounds(Drawn("Mid", rect, DT_SINGLELINE | DT_BOTTOM)).top, top + 60 - LineHeight());
}

TEST(Text, RightToLeftReadingPutsTrailingPunctuationFirst) {
    const Rect rect{0, 0, 120, 30};
    EXPECT_EQ(Drawn("ab!", rect, DT_RTLREADING).Image(), Drawn("!ab", rect, 0).Image());
    EXPECT_NE(Drawn("ab!", rect, DT_RTLREADING).Image(), Drawn("ab!", rect, 0).Image());
}

TEST(Text, PointSizesBecomePixelsAtTheScreenDpi) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    EXPECT_EQ(SurfaceFont(font).pixelSize(), 11);  // the offscreen screen is 96 DPI
    EXPECT_EQ(SurfaceFont(TestFont()).pixelSize(), 11);
}


// One surface draws a sequence of texts; each result must equal the same
// drawing on a fresh surface, whose cache is empty. Repeats are copied from
// the cache; every change of text, font, rectangle, flags, colour or of the
// pixels under the text must draw anew.
TEST(Text, RepeatedDrawingsGiveTheSamePixelsAsFreshOnes) {
    struct Step {
        const char* what;
        QString text;
        int pixelSize;
        Rect rect;
        uint32_t flags;
        Color ink;
        Color under;  // the rectangle's pixels before the drawing
    };
    const Rect r{6, 4, 90, 30};
    const Step steps[] = {
        {"first", "Donate", 11, r, DT_CENTER, kInk, kPaper},
        {"repeat", "Donate", 11, r, DT_CENTER, kInk, kPaper},
        {"other colour", "Donate", 11, r, DT_CENTER, 0x000000FF, kPaper},
        {"other background", "Donate", 11, r, DT_CENTER, kInk, 0x00E8E7EA},
        {"first again", "Donate", 11, r, DT_CENTER, kInk, kPaper},
        {"other text", "Donat&e", 11, r, DT_CENTER, kInk, kPaper},
        {"other font size", "Donate", 13, r, DT_CENTER, kInk, kPaper},
        {"other rectangle", "Donate", 11, Rect{7, 4, 91, 30}, DT_CENTER, kInk, kPaper},
        {"other flags", "Donate", 11, r, DT_RIGHT, kInk, kPaper},
        {"right to left", "Donate!", 11, r, DT_CENTER | DT_RTLREADING, kInk, kPaper},
        {"first once more", "Donate", 11, r, DT_CENTER, kInk, kPaper},
    };
    Surface reused(120, 40, kPaper);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        QFont font = TestFont();
        font.setPixelSize(step.pixelSize);
        Surface fresh(120, 40, kPaper);
        for (Surface* s : {&reused, &fresh}) {
            s->FillRect(Rect{0, 0, 120, 40}, kPaper);
            s->FillRect(step.rect, step.under);
            s->SetForeColor(step.ink);
            DrawText(*s, font, step.text, step.rect, step.flags);
        }
        EXPECT_EQ(reused.Image(), fresh.Image());
        EXPECT_NE(InkBounds(fresh).right, 0);
    }
    // A pixel changed under the text (inside its rectangle) is seen.
    QFont font = TestFont();
    reused.FillRect(r, kPaper);
    reused.SetForeColor(kInk);
    DrawText(reused, font, "Donate", r, DT_CENTER);
    const Surface before = reused;
    reused.FillRect(r, kPaper);
    reused.SetPixel(7, 28, 0x0000FF00);
    DrawText(reused, font, "Donate", r, DT_CENTER);
    Surface fresh(120, 40, kPaper);
    fresh.SetPixel(7, 28, 0x0000FF00);
    fresh.SetForeColor(kInk);
    DrawText(fresh, font, "Donate", r, DT_CENTER);
    EXPECT_EQ(reused.Image(), fresh.Image());
    EXPECT_NE(reused.Image(), before.Image());
}

}  // namespace
}  // namespace qsc
