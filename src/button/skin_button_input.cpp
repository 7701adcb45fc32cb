// SkinButton's input: mouse presses and releases, the click notice, double
// clicks, keys, access keys, focus and the ambient-change notice. Each
// handler changes PaintState / Value, raises Click or MouseLeave where due and
// repaints where the look may have changed.
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>

#include "button/skin_button.h"
#include "button/trapped.h"
#include "platform/input/pointer_position.h"

namespace qsc {

namespace {

// Mouse button codes of the notices: 1 left, 2 right, 4 middle.
int32_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

// Key codes of the notices (Space 32, Tab 9, arrows 37-40); 0 for the rest.
int KeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Tab: return 9;
        case Qt::Key_Space: return 32;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        default: return 0;
    }
}

}  // namespace

// --- The notices ----------------------------------------------------------

void SkinButton::MouseDown(int32_t button) {
    RunTrapped([&] {
        if (button != 1) return;
        pressHeld_ = true;
        state_.PaintState = paint_state::Pressed;
        Refresh();
    });
}

void SkinButton::MouseUp(int32_t button, bool releasedOverControl) {
    RunTrapped([&] {
        if (button == 1) {
            pressHeld_ = false;
            if (props_.ButtonType == 1 && !props_.Value) {
                // This release checks the button: it stays pressed, no Click.
                state_.PaintState = paint_state::Pressed;
            } else {
                // Hot while the pointer is over the control; a leave that
                // came before the release left it normal.
                state_.PaintState = state_.MouseInside ? paint_state::Hot : paint_state::Normal;
                // The leave of a press dragged out of the control comes only
                // after the release (Qt sends it once the mouse is free), so
                // the release point decides.
                if (state_.MouseInside && releasedOverControl) emit Click();
            }
            Refresh();
        }
        state_.LastMouseButton = button;
    });
}

void SkinButton::ClickNotice() {
    RunTrapped([&] {
        if (state_.LastMouseButton != 1) return;
        if (props_.ButtonType == 1) {
            props_.Value = !props_.Value;
            AnnounceValue();
        }
        state_.PaintState = paint_state::Hot;
        Refresh();
    });
}

void SkinButton::DblClick() {
    if (state_.LastMouseButton == 1) MouseDown(1);
}

void SkinButton::KeyDown(int key) {
    RunTrapped([&] {
        switch (key) {
            case 32:
                pressHeld_ = true;
                state_.PaintState = paint_state::Pressed;
                Refresh();
                break;
            // The arrows move the focus as Shift+Tab and Tab do.
            case 37:
            case 38: focusNextPrevChild(false); break;
            case 39:
            case 40: focusNextPrevChild(true); break;
            case 9: emit MouseLeave(); break;
            default: break;
        }
    });
}

void SkinButton::KeyUp(int key) {
    RunTrapped([&] {
        if (key != 32) return;
        pressHeld_ = false;
        state_.LastMouseButton = 1;
        ClickNotice();
        emit Click();
        state_.PaintState = paint_state::Normal;
        Refresh();
    });
}

void SkinButton::AccessKeyPress() {
    RunTrapped([&] {
        state_.LastMouseButton = 1;
        ClickNotice();
        // Stored, not painted: the hot look of the click stays until the
        // next repaint.
        state_.PaintState = paint_state::Normal;
    });
}

void SkinButton::PressFromKeyboard() {
    KeyDown(32);
    KeyUp(32);
}

void SkinButton::AnnounceValue() {
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void SkinButton::AmbientChanged(const QString& name) {
    RunTrapped([&] {
        if (name == QLatin1String("DisplayAsDefault")) Refresh();
    });
}

void SkinButton::SetAmbientUserMode(bool userMode) {
    ambient_.UserMode = userMode;
    AmbientChanged(QStringLiteral("UserMode"));
}

void SkinButton::SetAmbientDisplayAsDefault(bool displayAsDefault) {
    ambient_.DisplayAsDefault = displayAsDefault;
    AmbientChanged(QStringLiteral("DisplayAsDefault"));
}

void SkinButton::SetContainerDefault(bool isDefault) {
    containerDefault_ = isDefault;
    UpdateAccessKeys();
}

void SkinButton::SetContainerCancel(bool isCancel) {
    containerCancel_ = isCancel;
    UpdateAccessKeys();
}

void SkinButton::UpdateAccessKeys() {
    for (int id : accessKeyIds_) releaseShortcut(id);
    accessKeyIds_.clear();
    const QKeySequence mnemonic = QKeySequence::mnemonic(props_.Caption);
    if (!mnemonic.isEmpty()) accessKeyIds_.push_back(grabShortcut(mnemonic));
    // Enter and Escape reach the default and cancel buttons anywhere in their
    // window.
    if (containerDefault_) {
        accessKeyIds_.push_back(grabShortcut(QKeySequence(Qt::Key_Return), Qt::WindowShortcut));
        accessKeyIds_.push_back(grabShortcut(QKeySequence(Qt::Key_Enter), Qt::WindowShortcut));
    }
    if (containerCancel_) {
        accessKeyIds_.push_back(grabShortcut(QKeySequence(Qt::Key_Escape), Qt::WindowShortcut));
    }
}

// --- Qt events to notices --------------------------------------------------

bool SkinButton::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip:
            // The control shows its own tooltip, never the container's plain one.
            return true;
        case QEvent::Shortcut:
            // A disabled control takes no keys, access keys included.
            if (isEnabled()) AccessKeyPress();
            return true;
        default: return QWidget::event(event);
    }
}

void SkinButton::mousePressEvent(QMouseEvent* event) {
    releaseEndsDoubleClick_ = false;
    MouseDown(ButtonCode(event->button()));
    event->accept();
}

void SkinButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt's double-click event stands in for the second press; the release
    // after it gets no click notice.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    releaseEndsDoubleClick_ = true;
    DblClick();
    event->accept();
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool overControl = WindowShapeContains(*this, event->position().toPoint());
    const bool afterDoubleClick = releaseEndsDoubleClick_;
    releaseEndsDoubleClick_ = false;
    MouseUp(ButtonCode(event->button()), overControl);
    // A press and a release over the control make the click notice.
    if (overControl && !afterDoubleClick) ClickNotice();
    event->accept();
}

void SkinButton::keyPressEvent(QKeyEvent* event) {
    const int key = KeyCode(event->key());
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    KeyDown(key);
    event->accept();
}

void SkinButton::keyReleaseEvent(QKeyEvent* event) {
    // Held keys repeat their presses but release once.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    const int key = KeyCode(event->key());
    if (key == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    KeyUp(key);
    event->accept();
}

void SkinButton::focusInEvent(QFocusEvent*) {
    RunTrapped([&] {
        state_.HasFocus = true;
        Refresh();
    });
}

void SkinButton::focusOutEvent(QFocusEvent* event) {
    RunTrapped([&] {
        state_.HasFocus = false;
        // The release of a press held while the focus leaves (Space held
        // while Tab moves the focus on) goes to another widget: the press
        // ends here, without a Click, and the pressed look goes, as with Qt's
        // own buttons. A popup taking the focus leaves the press as it is.
        if (pressHeld_ && event->reason() != Qt::PopupFocusReason) {
            pressHeld_ = false;
            state_.PaintState = state_.MouseInside ? paint_state::Hot : paint_state::Normal;
        }
        Refresh();
    });
}

}  // namespace qsc
