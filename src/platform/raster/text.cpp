#include "platform/raster/text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/rounding.h"
#include "platform/screen/qt_screen_dpi.h"
#include "platform/screen/units.h"

namespace qsc {
namespace {

// The text as shown: "&x" shows "x", "&&" shows "&", a last lone '&' nothing.
QString Displayed(const QString& text, uint32_t flags) {
    if (flags & DT_NOPREFIX) return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (++i >= text.size()) break;
        }
        shown += text[i];
    }
    return shown;
}

class LineBreaker {
public:
    LineBreaker(const QFont& font, uint32_t flags) : metrics_(font), flags_(flags) {}

    int Width(const QString& line) const {
        return metrics_.horizontalAdvance(Displayed(line, flags_));
    }

    // The lines of the text: explicit line ends always break (except for
    // single-line text); with a maximum width, lines also break at spaces so
    // that each fits, and a word that does not fit alone stands on its own line.
    QStringList Lines(const QString& text, int maxWidth, bool wrap) const {
        QString flat = text;
        flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (flags_ & DT_SINGLELINE) return {flat.replace(QLatin1Char('\n'), QLatin1Char(' '))};
        QStringList lines;
        for (const QString& paragraph : flat.split(QLatin1Char('\n'))) {
            if (wrap) {
                Wrap(paragraph, maxWidth, lines);
            } else {
                lines << paragraph;
            }
        }
        return lines;
    }

    int Height() const { return metrics_.height(); }

private:
    void Wrap(const QString& paragraph, int maxWidth, QStringList& lines) const {
        qsizetype pos = 0;
        const qsizetype n = paragraph.size();
        if (n == 0) {
            lines << QString();
            return;
        }
        while (pos < n) {
            // Longest run of whole words from pos that fits; at least one word.
            qsizetype end = pos;
            while (end < n && paragraph[end] != QLatin1Char(' ')) ++end;
            qsizetype best = end;
            while (end < n) {
                qsizetype next = end;
                while (next < n && paragraph[next] == QLatin1Char(' ')) ++next;
                if (next >= n) break;
                qsizetype wordEnd = next;
                while (wordEnd < n && paragraph[wordEnd] != QLatin1Char(' ')) ++wordEnd;
                if (Width(paragraph.mid(pos, wordEnd - pos)) > maxWidth) break;
                best = end = wordEnd;
            }
            lines << paragraph.mid(pos, best - pos);
            pos = best;
            while (pos < n && paragraph[pos] == QLatin1Char(' ')) ++pos;
        }
    }

    QFontMetrics metrics_;
    uint32_t flags_;
};

}  // namespace

QFont SurfaceFont(const QFont& font) {
    QFont sized = font;
    if (font.pixelSize() <= 0 && font.pointSizeF() > 0) {
        sized.setPixelSize(std::max(1, RoundHalfEven(font.pointSizeF() * QtScreenDpi().y / 72.0)));
    }
    return sized;
}

Rect MeasureText(const QFont& font, const QString& text, const Rect& rect, uint32_t flags) {
    const QFont sized = SurfaceFont(font);
    const LineBreaker breaker(sized, flags);
    const QStringList lines = text.isEmpty() ? QStringList{}
                                             : breaker.Lines(text, rect.Width(), flags & DT_WORDBREAK);
    int width = 0;
    for (const QString& line : lines) width = std::max(width, breaker.Width(line));
    return Rect{rect.left, rect.top, rect.left + width,
                rect.top + static_cast<int32_t>(lines.size()) * breaker.Height()};
}

namespace {

// Lays the text out and paints its glyphs in the colour, with the font
// already sized, on an image (in its device-independent pixels).
void PaintText(QImage& image, Color colour, const QFont& sized, const QString& text, const Rect& rect,
               uint32_t flags) {
    const LineBreaker breaker(sized, flags);
    const QStringList lines = breaker.Lines(text, rect.Width(), flags & DT_WORDBREAK);
    const int lineHeight = breaker.Height();

    int top = rect.top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_BOTTOM) {
            top = rect.bottom - lineHeight;
        } else if (flags & DT_VCENTER) {
            top = rect.top + (rect.Height() - lineHeight) / 2;
        }
    }

    QPainter painter(&image);
    painter.setFont(sized);
    painter.setPen(ToQColor(colour));
    painter.setLayoutDirection((flags & DT_RTLREADING) ? Qt::RightToLeft : Qt::LeftToRight);
    if (!(flags & DT_NOCLIP)) {
        painter.setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    }
    const int textFlags = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine |
                          Qt::TextDontClip |
                          ((flags & DT_NOPREFIX) ? 0 : Qt::TextShowMnemonic);
    for (const QString& line : lines) {
        const int width = breaker.Width(line);
        int left = rect.left;
        if (flags & DT_CENTER) {
            left = rect.left + (rect.Width() - width) / 2;
        } else if (flags & DT_RIGHT) {
            left = rect.right - width;
        }
        // The box is exactly as wide as the line, so the glyph positions do
        // not depend on Qt's own alignment rules.
        painter.drawText(QRect(left, top, width, lineHeight), textFlags, line);
        top += lineHeight;
    }
}

}  // namespace

void DrawText(Surface& surface, const QFont& font, const QString& text, const Rect& rect,
              uint32_t flags) {
    if (text.isEmpty()) return;
    const QFont sized = SurfaceFont(font);
    // A clipped drawing changes only the pixels of its rectangle, so drawing
    // the same text over the same pixels again can copy the earlier result.
    const Rect area{std::max(rect.left, 0), std::max(rect.top, 0),
                    std::min(rect.right, surface.Width()), std::min(rect.bottom, surface.Height())};
    if ((flags & DT_NOCLIP) || area.IsEmpty()) {
        PaintText(surface.Pixels(), surface.ForeColor(), sized, text, rect, flags);
        return;
    }
    const TextPaintCache::Key key{sized,           text,           rect, flags, surface.ForeColor(),
                                  surface.Width(), surface.Height()};
    TextPaintCache& cache = surface.TextCache();
    if (cache.Replay(key, area, surface)) return;
    std::vector<QRgb> before = TextPaintCache::Grab(surface, area);
    PaintText(surface.Pixels(), surface.ForeColor(), sized, text, rect, flags);
    cache.Store(key, area, std::move(before), surface);
}

void DrawTextAtImageResolution(QImage& image, Color colour, const QFont& font, const QString& text,
                                const Rect& rect, uint32_t flags) {
    if (text.isEmpty()) return;
    PaintText(image, colour, SurfaceFont(font), text, rect, flags);
}

}  // namespace qsc
