#pragma once
// Toolbar1: the main window's toolbar, nine buttons with two empty gaps; the
// first is a drop-down button whose menu holds the three captures. Reports
// clicks by the button's or the menu item's key.
#include <QString>
#include <QToolBar>

#include <vector>

class QToolButton;

namespace qsc {

struct ToolbarButtonEntry {
    enum class Kind { DropDown, Placeholder, Normal };
    Kind kind;
    int image;  // ImageList1 index, 0 for none
    QString caption;
    QString key;
    QString toolTip;
};

struct ToolbarMenuItemSpec {
    QString text;
    QString key;
};

// The buttons in order from the left, and the menu of button 1.
std::vector<ToolbarButtonEntry> ToolbarButtons();
std::vector<ToolbarMenuItemSpec> CaptureMenuItems();

class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(QWidget* parent);
    // The button with the given key, or nullptr.
    QToolButton* Button(const QString& key) const;

signals:
    void ButtonClick(const QString& key);
    void ButtonMenuClick(const QString& key);
};

}  // namespace qsc
