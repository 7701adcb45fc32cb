/*
 * Keeps the window's key bindings in one table and builds the window's actions from it. Lookup by
 * command and key reads the same table, so a key shown in a tooltip or menu is the one that acts.
 * Triggered actions go to the caller's handlers, and the two actions with texts are handed back
 * for use in a menu.
 */
#include "app/main_shortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace qsc {

namespace {
// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup falls back to
// the English text.
QString Tr(const char* text) { return QCoreApplication::translate("qsc::MainShortcuts", text); }
}  // namespace

std::vector<MainShortcut> MainShortcuts() {
    using Command = MainShortcut::Command;
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_S), Command::ToolbarButton, QStringLiteral("SaveIt")},
        {QKeySequence(Qt::CTRL | Qt::Key_O), Command::ToolbarButton, QStringLiteral("Open")},
        {QKeySequence(Qt::CTRL | Qt::Key_C), Command::Copy, QString()},
        {QKeySequence(Qt::Key_Print), Command::CaptureMenu, QStringLiteral("Desktop")},
        {QKeySequence(Qt::ALT | Qt::Key_Print), Command::CaptureMenu, QStringLiteral("Active")},
        {QKeySequence(Qt::SHIFT | Qt::Key_Print), Command::CaptureMenu, QStringLiteral("Area")},
        {QKeySequence(Qt::Key_F1), Command::ToolbarButton, QStringLiteral("help")},
        // "+" takes Shift on most layouts: Ctrl+= zooms in without it. The
        // keypad's + and - match these too (Qt tries them without the keypad).
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), Command::Zoom, QStringLiteral("ZoomIn")},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), Command::Zoom, QStringLiteral("ZoomIn")},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), Command::Zoom, QStringLiteral("ZoomOut")},
        {QKeySequence(Qt::CTRL | Qt::Key_0), Command::Zoom, QStringLiteral("ZoomActual")},
        {QKeySequence(Qt::CTRL | Qt::Key_9), Command::Zoom, QStringLiteral("ZoomFit")},
    };
}

// The first row that matches wins, so row order matters: Zoom with "ZoomIn" gives Ctrl++, not
// Ctrl+=. Copy's row has an empty key and is found only with an empty one.
QKeySequence ShortcutFor(MainShortcut::Command command, const QString& key) {
    for (const MainShortcut& shortcut : MainShortcuts()) {
        if (shortcut.command == command && shortcut.key == key) return shortcut.keys;
    }
    return QKeySequence();
}

// Call it once per window: a second call would add the same keys again and make them ambiguous.
// Each handler must be set, since calling an empty std::function throws.
MainShortcutActions AddMainShortcuts(QWidget& window, const MainShortcutHandlers& handlers) {
    MainShortcutActions actions;
    for (const MainShortcut& shortcut : MainShortcuts()) {
        // The capture menu's own items carry their keys (main_toolbar.cpp):
        // a second action with the same key would make both ambiguous.
        if (shortcut.command == MainShortcut::Command::CaptureMenu) continue;
        auto* action = new QAction(&window);
        action->setShortcut(shortcut.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        switch (shortcut.command) {
        case MainShortcut::Command::ToolbarButton:
            // The handler and key are captured by value because the action outlives both the
            // loop's row and the caller's handlers object.
            QObject::connect(action, &QAction::triggered, &window,
                             [run = handlers.toolbarButton, key = shortcut.key] { run(key); });
            if (shortcut.key == QLatin1String("SaveIt")) {
                action->setText(Tr(QT_TRANSLATE_NOOP("qsc::MainShortcuts", "Save &As…")));
                actions.saveAs = action;
            }
            break;
        // Skipped before the switch; listed so that every command has a case.
        case MainShortcut::Command::CaptureMenu:
            break;
        case MainShortcut::Command::Copy:
            action->setText(Tr(QT_TRANSLATE_NOOP("qsc::MainShortcuts", "&Copy")));
            QObject::connect(action, &QAction::triggered, &window, handlers.copy);
            actions.copy = action;
            break;
        case MainShortcut::Command::Zoom:
            QObject::connect(action, &QAction::triggered, &window,
                             [run = handlers.zoom, key = shortcut.key] { run(key); });
            break;
        }
        // Being the window's child is not enough: a shortcut acts only once its action is added to
        // a widget.
        window.addAction(action);
    }
    return actions;
}

}  // namespace qsc
