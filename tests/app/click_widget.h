#pragma once
// A left click at a widget's centre, delivered as Qt delivers one: a press,
// then a release.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace qsc::test {

inline void LeftClickAtCentre(QWidget& widget) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace qsc::test
