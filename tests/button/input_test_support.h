#pragma once
// A SkinButton read from settings (so it runs as at run time, with hover
// tracking) on a shown offscreen container, and a log of what it raises and
// paints: "Click", "MouseEnter", "MouseLeave", "paint <PaintState>".
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "button/skin_button.h"
#include "button_test_support.h"

namespace qsc::testing {

inline constexpr QPoint kButtonPos{20, 20};
inline constexpr QSize kButtonSize{81, 25};

class LiveButton {
public:
    // Settings beyond the read defaults (Style 3, push button), e.g.
    // {{"ButtonType", 1}}.
    explicit LiveButton(const std::vector<std::pair<QString, BagValue>>& settings = {},
                        bool userMode = true) {
        container = std::make_unique<QWidget>();
        container->resize(200, 100);
        button = new SkinButton(container.get());
        button->move(kButtonPos);
        button->ResizeControl(kButtonSize.width(), kButtonSize.height());
        button->SetAmbientUserMode(userMode);
        PropertyBag bag;
        for (const auto& [key, value] : settings) bag.WriteProperty(key, value);
        button->ReadProperties(bag);
        QObject::connect(button, &SkinButton::Click, [this] { log.push_back("Click"); });
        QObject::connect(button, &SkinButton::MouseEnter, [this] { log.push_back("MouseEnter"); });
        QObject::connect(button, &SkinButton::MouseLeave, [this] { log.push_back("MouseLeave"); });
        QObject::connect(button, &SkinButton::Painted,
                         [this](int32_t state) { log.push_back("paint " + std::to_string(state)); });
        container->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(container.get()));
        PointerAway();
        log.clear();
    }
    ~LiveButton() {
        PointerAway();
        container.reset();  // while the log its signals reach still exists
    }

    // The pointer moves over the control (as a user's move: enter, move).
    void PointerOver(QPoint at = QPoint(40, 12)) {
        QTest::mouseMove(button, at);
        Settle();
    }
    // The pointer moves off the control onto the container.
    void PointerAway() {
        QTest::mouseMove(container.get(), QPoint(5, 5));
        Settle();
    }
    // Lets posted notices (leave notices, keystrokes) run.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // A mouse event straight to the control, as while the button is held
    // (no enter or leave while the control has the mouse).
    void Mouse(QEvent::Type type, Qt::MouseButton which, QPoint at = QPoint(40, 12)) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(which);
        QMouseEvent event(type, at, button->mapToGlobal(at), which, held, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }
    void ClickWith(Qt::MouseButton which, QPoint at = QPoint(40, 12)) {
        Mouse(QEvent::MouseButtonPress, which, at);
        Mouse(QEvent::MouseButtonRelease, which, at);
    }
    // Events only, without the paints.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& entry : log) {
            if (entry.rfind("paint", 0) != 0) events.push_back(entry);
        }
        return events;
    }

    std::unique_ptr<QWidget> container;
    SkinButton* button = nullptr;
    std::vector<std::string> log;
};

}  // namespace qsc::testing
