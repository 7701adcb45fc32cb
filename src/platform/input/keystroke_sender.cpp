/*
 * Queues a key press and then its release to one widget chosen beforehand, so both reach the same
 * target even if handling the press moves the focus.
 */
#include "platform/input/keystroke_sender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qsc {

void SendKeystroke(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

}  // namespace qsc
