#include "app/main_toolbar.h"

#include <QMenu>
#include <QToolButton>
#include <QUrl>

#include "app/image_list.h"
#include "app/site_links.h"
#include "platform/screen/units.h"

namespace qsc {

namespace {
constexpr double kToolbarHeightTwips = 810;
constexpr int kPlaceholderWidth = 12;  // pixels of an empty gap
}  // namespace

std::vector<ToolbarButtonEntry> ToolbarButtons() {
    using Kind = ToolbarButtonEntry::Kind;
    return {
        {Kind::DropDown, 14, "Capture Image", "Capture", "Capture Image"},
        {Kind::Placeholder, 0, "", "", ""},
        {Kind::Normal, 15, "View Image", "Open", "Open a new Image."},
        {Kind::Normal, 9, "Save", "SaveIt", "Save Image As"},
        {Kind::Placeholder, 12, "", "", ""},
        {Kind::Normal, 12, "Help", "help", "get help"},
        {Kind::Normal, 15, "About", "About", "About Quenvaris Screen Capture"},
        {Kind::Normal, 3, "Home", "Home", QUrl(SiteRoot()).host()},
        {Kind::Normal, 2, "Register", "Register", "Free registration"},
    };
}

std::vector<ToolbarMenuItemSpec> CaptureMenuItems() {
    return {{"Desktop", "Desktop"}, {"Active Window", "Active"}, {"Rectangular Area", "Area"}};
}

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent) {
    setObjectName("Toolbar1");
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize(QSize(ImageList::kImageSize, ImageList::kImageSize));
    setFixedHeight(TwipsToPixels(kToolbarHeightTwips, ScreenDpi().y));
    // 32-pixel pictures with their captions under them fill the toolbar's
    // height: no room for the style's default margins.
    setStyleSheet("QToolBar { padding: 0px; spacing: 0px; } QToolButton { padding: 0px 2px; margin: 0px; }");

    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        if (entry.kind == ToolbarButtonEntry::Kind::Placeholder) {
            // An empty gap shows nothing, its image included.
            auto* gap = new QWidget(this);
            gap->setFixedWidth(kPlaceholderWidth);
            addWidget(gap);
            continue;
        }
        auto* button = new QToolButton(this);
        button->setObjectName("Toolbar1." + entry.key);
        button->setProperty("key", entry.key);
        button->setText(entry.caption);
        button->setToolTip(entry.toolTip);
        button->setIcon(ImageList::Icon(entry.image));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, key = entry.key] { emit ButtonClick(key); });
        if (entry.kind == ToolbarButtonEntry::Kind::DropDown) {
            auto* menu = new QMenu(button);
            for (const ToolbarMenuItemSpec& item : CaptureMenuItems()) {
                QAction* action = menu->addAction(item.text);
                action->setData(item.key);
                connect(action, &QAction::triggered, this, [this, key = item.key] { emit ButtonMenuClick(key); });
            }
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        addWidget(button);
    }
}

QToolButton* MainToolbar::Button(const QString& key) const {
    return findChild<QToolButton*>("Toolbar1." + key, Qt::FindDirectChildrenOnly);
}

}  // namespace qsc
