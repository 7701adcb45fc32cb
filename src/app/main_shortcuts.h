#pragma once
// The main window's keyboard: every toolbar command and capture has a key,
// as users of desktop screenshot tools expect (Print captures), and the
// preview's context menu offers Copy and Save As.
#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace qsc {

struct MainShortcut {
    enum class Command {
        ToolbarButton,  // key: a toolbar button's key (DispatchButtonClick)
        CaptureMenu,    // key: a capture menu item's key (DispatchButtonMenuClick)
        Copy,           // the current picture to the clipboard
        Zoom,           // key: the preview's zoom command (PreviewPane::RunZoomCommand)
    };
    QKeySequence keys;
    Command command;
    QString key;
};

// Ctrl+S Save, Ctrl+O View Image, Ctrl+C Copy, Print the desktop, Alt+Print
// the active window, Shift+Print a rectangular area, F1 Help; the preview's
// zoom: Ctrl++ (also Ctrl+=) in, Ctrl+- out, Ctrl+0 1:1,
// Ctrl+9 fit to the window.
std::vector<MainShortcut> MainShortcuts();

// The keys of a toolbar button or capture menu item (empty when it has none).
QKeySequence ShortcutFor(MainShortcut::Command command, const QString& key);

// The actions the shortcuts trigger, owned by the window they were added to.
struct MainShortcutActions {
    QAction* copy = nullptr;    // "Copy", Ctrl+C
    QAction* saveAs = nullptr;  // "Save As…", Ctrl+S
};

// What the keys do: what a click on a toolbar button with that key does, and
// Copy.
struct MainShortcutHandlers {
    std::function<void(const QString& key)> toolbarButton;
    std::function<void()> copy;
    std::function<void(const QString& command)> zoom;
};

// Adds one window-wide action per shortcut to window, each calling its
// handler; the capture menu's keys belong to its items (MainToolbar).
MainShortcutActions AddMainShortcuts(QWidget& window, const MainShortcutHandlers& handlers);

}  // namespace qsc
