#pragma once
// Toolbar1: the main window's toolbar, nine buttons with two empty gaps; the
// first is a drop-down button whose menu holds the three captures and the
// Delay submenu. Reports clicks by the button's or the menu item's key. It also shows the site's
// address as a link in its free space, and keeps every entry reachable when
// it is too narrow: the entries that do not fit, and the controls placed on
// it that it cannot show whole, are hidden and offered by its "»" button.
#include <QString>
#include <QToolBar>

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace qsc {

class SiteLinkLabel;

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
// The Delay submenu's choices in seconds, 0 for none (chosen at start), and
// each one's text in the menu.
std::vector<int> CaptureDelayChoices();
QString CaptureDelayText(int seconds);

// What the toolbar's arrangement is worked out from, in the toolbar's pixels.
struct ToolbarMeasures {
    int start = 0;                  // where the first entry begins
    int end = 0;                    // where the last entry may end at most
    int spacing = 0;                // between two entries
    std::vector<int> entryWidths;   // the buttons and gaps, from the left
    struct Span {
        int left, right;            // right is exclusive
    };
    std::vector<Span> placed;       // controls lying at places of their own
    int moreWidth = 0;              // the "»" button, at the right end
    int linkWidth = 0;              // the site link
    int linkGap = 0;                // kept free on each side of the link
};

// Which entries and placed controls show, and where the link goes.
struct ToolbarArrangement {
    int shownEntries = 0;           // the first this many entries show
    std::vector<bool> placedShown;  // each placed control shows whole
    bool moreShown = false;         // the "»" button shows
    std::optional<int> linkLeft;    // the link's left edge, nothing when there is no room
};

// Everything shows when it fits. Otherwise the "»" button takes the right
// end; a placed control shows only when it lies whole left of it; the
// entries show from the left as long as they end before the "»" button and
// before the first placed control that shows. The link, with linkGap free on
// both sides, goes into the first free space that holds it: after the last
// entry that shows, against what follows (a placed control, the "»" button
// or the end); else after a placed control that shows, against it.
ToolbarArrangement ArrangeToolbar(const ToolbarMeasures& measures);

class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(QWidget* parent);
    // The button with the given key, or nullptr.
    QToolButton* Button(const QString& key) const;
    // Label20, the site's address, shown in the free space when it fits.
    SiteLinkLabel* SiteLink() const { return siteLink_; }
    // The "»" button, shown while something is hidden.
    QToolButton* MoreButton() const { return moreButton_; }
    // The capture menu's Delay submenu: one checked choice, kept for the run.
    QMenu* DelayMenu() const { return delayMenu_; }
    // The seconds chosen there, waited before a Desktop or Active Window
    // capture (and the Capture Image button's).
    int CaptureDelaySeconds() const;
    // A control that lies on the toolbar at a place of its own (the Donate
    // button). While it cannot be shown whole it is hidden, and the "»" menu
    // offers the returned action, called `text`, in its place: the caller
    // makes the action do what the control does.
    QAction* AddPlacedControl(QWidget* control, const QString& text);
    // Fills the "»" menu with what is hidden now, in order from the left
    // (the menu does this itself each time it opens).
    void FillMoreMenu();

signals:
    void ButtonClick(const QString& key);
    void ButtonMenuClick(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        ToolbarButtonEntry button;
        QWidget* widget;  // the button, or the gap
        QAction* action;  // the toolbar's action for the widget
    };
    struct Placed {
        QWidget* control;
        QAction* menuAction;
    };
    // Shows and hides the entries, the placed controls, the link and the
    // "»" button for the toolbar's present width.
    void Arrange();
    ToolbarMeasures Measure() const;

    std::vector<Entry> entries_;
    std::vector<Placed> placed_;
    SiteLinkLabel* siteLink_ = nullptr;
    QToolButton* moreButton_ = nullptr;
    QMenu* moreMenu_ = nullptr;
    QMenu* delayMenu_ = nullptr;
    bool arranging_ = false;
};

}  // namespace qsc
