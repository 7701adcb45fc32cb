#include "button/skin_button.h"

#include <QAccessible>
#include <QPainter>
#include <QPaintEvent>

#include <type_traits>

#include "button/mouse_pointer.h"
#include "button/render/screen_face.h"
#include "button/render/skin_button_look.h"
#include "button/skin_button_accessible.h"
#include "button/trapped.h"

namespace qsc {

SkinButton::SkinButton(QWidget* parent) : SkinButton(ToBeLoaded{}, parent) { InitProperties(); }

SkinButton::SkinButton(ToBeLoaded, QWidget* parent) : QWidget(parent), surface_(0, 0, 0x00FFFFFF) {
    // Design values of the surface: white background, Verdana 8.25 pt regular.
    QFont designFont(QStringLiteral("Verdana"));
    designFont.setPointSizeF(8.25);
    SetWidgetFont(designFont);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control takes the focus by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
    ConnectHoverSources();
    InstallSkinButtonAccessibility();
}

SkinButton::~SkinButton() = default;

// Every setter stores the value first, then runs its follow-ups in a fixed
// order (RunTrapped: a follow-up that fails ends the setter; the new value
// stays). The list (skin_button_property_list.h) says which follow-ups each
// property's setter runs; the setters it marks Own are written out here.

namespace {

// A setter's argument: small values by value, the others by reference.
template <typename T>
using SetterArgument = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template <typename Field, typename Value>
void StoreValue(Field& field, const Value& value) {
    field = value;
}

// RightToLeft is a Boolean kept as the stored form keeps it (-1 or 0).
void StoreValue(int32_t& field, bool value) { field = StoredBoolean(value); }

}  // namespace

#define QSC_SETTER_Repaint(type, name, notice)               \
    void SkinButton::Set##name(SetterArgument<type> value) { \
        StoreValue(props_.name, value);                      \
        NoticeAndRepaint(notice);                            \
    }
#define QSC_SETTER_Relayout(type, name, notice)              \
    void SkinButton::Set##name(SetterArgument<type> value) { \
        StoreValue(props_.name, value);                      \
        NoticeLayoutAndRepaint(notice);                      \
    }
#define QSC_SETTER_Own(type, name, notice)
#define QSC_SETTER_ROW(type, name, key, stored, notice, followUp, readDefault, writeDefault) \
    QSC_SETTER_##followUp(type, name, notice)
QSC_SKINBUTTON_PROPERTIES(QSC_SETTER_ROW)

void SkinButton::NoticeAndRepaint(const char* name) {
    RunTrapped([&] {
        Notice(name);
        Refresh();
    });
}

void SkinButton::NoticeLayoutAndRepaint(const char* name) {
    RunTrapped([&] {
        Notice(name);
        Layout();
        Refresh();
    });
}

void SkinButton::SetStyle(int32_t style) {
    props_.Style = style;
    // The caption layout reads the margin of the latest paint, so the
    // second layout sees the new style's margin.
    RunTrapped([&] {
        Notice(property_notice::Style);
        Layout();
        Refresh();
        Layout();
        Refresh();
    });
}

void SkinButton::SetCaption(const QString& caption) {
    props_.Caption = caption;
    UpdateAccessKeys();
    NoticeLayoutAndRepaint(property_notice::Caption);
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void SkinButton::SetIcon(const std::optional<Picture>& icon) {
    props_.Icon = icon;
    NoticeLayoutAndRepaint("Icon");
}

bool SkinButton::Enabled() {
    RunTrapped([&] { Refresh(); });
    return props_.Enabled;
}

void SkinButton::SetEnabled(bool enabled) {
    props_.Enabled = enabled;
    RunTrapped([&] {
        state_.PaintState = paint_state::Normal;
        Refresh();
        Notice(property_notice::Enabled);
        setEnabled(enabled);
    });
}

void SkinButton::SetToolTipText(const QString& text) {
    props_.ToolTipText = text;
    RunTrapped([&] {
        // With hover tracking the container's text is where the next tooltip
        // takes its text from (skin_button_tooltip.cpp), so it gets the new
        // text too, and a tooltip in use is made again with it (which hands
        // the text over and leaves the container's text empty). Without
        // tracking (in a designer) there is no hand-over: the text stays the
        // control's own and is stored with it.
        if (TracksHover()) {
            SetContainerToolTipText(text);
            if (state_.MouseInside) ShowTip();
        }
        Notice(property_notice::ToolTipText);
        Refresh();
    });
}

void SkinButton::SetFont(const QFont& font) {
    RunTrapped([&] {
        SetWidgetFont(font);
        Layout();
        Refresh();
        Notice(property_notice::Font);
    });
}

void SkinButton::SetMousePointer(int16_t pointer) {
    RunTrapped([&] {
        mouse_pointer_ = pointer;
        ApplyMousePointer();
        Notice(property_notice::MousePointer);
    });
}

void SkinButton::SetValue(bool newValue) {
    props_.Value = newValue;
    NoticeAndRepaint(property_notice::Value);
    AnnounceValue();
}

void SkinButton::SetWidgetFont(const QFont& font) {
    ownFontChange_ = true;
    setFont(font);
    ownFontChange_ = false;
}

void SkinButton::ApplyMousePointer() {
    if (mouse_pointer_ == 0) {
        unsetCursor();
    } else {
        setCursor(CursorForMousePointer(mouse_pointer_));
    }
}

void SkinButton::paintEvent(QPaintEvent* event) {
    // The surface holds the finished face; the widget only shows it. On a
    // screen at 1.5x or 2x it shows the face made for that screen instead,
    // made here once after each Refresh and after a move to a screen of
    // another scale, from the look the latest Refresh painted.
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1.0 && state_.IsShown) {
        if (screenFace_.isNull() || screenFace_.devicePixelRatio() != ratio) {
            RunTrapped([&] {
                const QSize size(surface_.Width(), surface_.Height());
                screenFace_ = FaceForScreen(LookOf(*this), size, surface_.BackColor(), ratio);
            });
        }
        if (!screenFace_.isNull()) {
            painter.drawImage(QPointF(0, 0), screenFace_);
            return;
        }
    }
    painter.drawImage(event->rect().topLeft(), surface_.Image(), event->rect());
}

void SkinButton::resizeEvent(QResizeEvent*) { HandleResize(); }

}  // namespace qsc
