#include "app/main_toolbar.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QStylePainter>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

#include "app/image_list.h"
#include "app/main_shortcuts.h"
#include "app/site_links.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {

namespace {
// Captions and tooltips in the user's language; the keys stay as they are.
QString Tr(const char* text) { return QCoreApplication::translate("qsc::MainToolbar", text); }

// Opens a drop-down button's menu on F4 or Alt+Down while the button has the focus.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QToolButton* button) : QObject(button), button_(button) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier))) {
                button_->showMenu();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton* button_;
};

constexpr double kToolbarHeightTwips = 810;
constexpr int kPlaceholderWidth = 12;  // pixels of an empty gap
// The link's place: Label20's top and height.
constexpr double kLinkTopTwips = 120;
constexpr double kLinkHeightTwips = 375;
constexpr int kLinkGap = 6;  // pixels kept free beside the link

// The "»" button: its icon alone, without the arrow a tool button with a
// menu draws, as the toolbar's own extension button looks.
class ExtensionButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.features &= ~QStyleOptionToolButton::HasMenu;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

// The width a toolbar's layout gives a widget: its size hint within its
// minimum and maximum sizes.
int LaidOutWidth(const QWidget* widget) {
    const QSize hint = widget->sizeHint().expandedTo(widget->minimumSizeHint());
    return hint.boundedTo(widget->maximumSize()).expandedTo(widget->minimumSize()).width();
}
}  // namespace

std::vector<ToolbarButtonEntry> ToolbarButtons() {
    using Kind = ToolbarButtonEntry::Kind;
    return {
        {Kind::DropDown, 14, Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Capture Image")), "Capture",
         Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Capture Image"))},
        {Kind::Placeholder, 0, "", "", ""},
        {Kind::Normal, 15, Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "View Image")), "Open",
         Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Open a new Image."))},
        {Kind::Normal, 9, Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Save")), "SaveIt",
         Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Save Image As"))},
        {Kind::Placeholder, 12, "", "", ""},
        {Kind::Normal, 12, Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Help")), "help",
         Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "get help"))},
        {Kind::Normal, 15, Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "About")), "About",
         Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "About Quenvaris Screen Capture"))},
        {Kind::Normal, 3, Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Home")), "Home", QUrl(SiteRoot()).host()},
        {Kind::Normal, 2, Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Register")), "Register",
         Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "Free registration"))},
    };
}

std::vector<ToolbarMenuItemSpec> CaptureMenuItems() {
    // With access keys: D, A and R choose in the open menu.
    return {{Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "&Desktop")), "Desktop"},
            {Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "&Active Window")), "Active"},
            {Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "&Rectangular Area")), "Area"}};
}

std::vector<int> CaptureDelayChoices() { return {0, 3, 5, 10}; }

QString CaptureDelayText(int seconds) {
    // With access keys: N, 3, 5 and 1 choose in the open submenu.
    if (seconds == 0) return Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "&No Delay"));
    return Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "&%1 Seconds")).arg(seconds);
}

ToolbarArrangement ArrangeToolbar(const ToolbarMeasures& m) {
    const auto attempt = [&m](bool more) {
        ToolbarArrangement a;
        a.moreShown = more;
        const int right = m.end - (more ? m.moreWidth : 0);
        std::vector<ToolbarMeasures::Span> shown;
        for (const ToolbarMeasures::Span& span : m.placed) {
            a.placedShown.push_back(span.right <= right);
            if (a.placedShown.back()) shown.push_back(span);
        }
        std::sort(shown.begin(), shown.end(), [](const auto& l, const auto& r) { return l.left < r.left; });
        const int limit = shown.empty() ? right : std::min(right, shown.front().left);
        int x = m.start;
        int contentEnd = m.start;
        for (const int width : m.entryWidths) {
            if (x + width > limit) break;
            ++a.shownEntries;
            contentEnd = x + width;
            x = contentEnd + m.spacing;
        }
        // The free spaces from the left: after the entries, then after each
        // placed control. The link keeps to the placed control beside it.
        const int needed = m.linkGap + m.linkWidth + m.linkGap;
        if (m.linkWidth > 0 && contentEnd + needed <= limit) {
            a.linkLeft = limit - m.linkGap - m.linkWidth;
            return a;
        }
        for (size_t i = 0; m.linkWidth > 0 && i < shown.size(); ++i) {
            const int spaceEnd = i + 1 < shown.size() ? shown[i + 1].left : right;
            if (shown[i].right + needed <= spaceEnd) {
                a.linkLeft = shown[i].right + m.linkGap;
                break;
            }
        }
        return a;
    };
    const ToolbarArrangement all = attempt(false);
    const bool fits = all.shownEntries == static_cast<int>(m.entryWidths.size()) &&
                      std::all_of(all.placedShown.begin(), all.placedShown.end(), [](bool shown) { return shown; });
    return fits ? all : attempt(true);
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
            entries_.push_back({entry, gap, addWidget(gap)});
            continue;
        }
        auto* button = new QToolButton(this);
        button->setObjectName("Toolbar1." + entry.key);
        button->setProperty("key", entry.key);
        button->setText(entry.caption);
        // The tooltip names the button's key, if it has one.
        const QKeySequence keys = ShortcutFor(MainShortcut::Command::ToolbarButton, entry.key);
        button->setToolTip(keys.isEmpty() ? entry.toolTip
                                          : QStringLiteral("%1 (%2)").arg(entry.toolTip,
                                                                          keys.toString(QKeySequence::NativeText)));
        // Tab reaches every button; Space or Return presses it.
        button->setFocusPolicy(Qt::TabFocus);
        button->setIcon(ImageList::Icon(entry.image));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, key = entry.key] { emit ButtonClick(key); });
        if (entry.kind == ToolbarButtonEntry::Kind::DropDown) {
            auto* menu = new QMenu(entry.caption, button);
            menu->setIcon(button->icon());
            for (const ToolbarMenuItemSpec& item : CaptureMenuItems()) {
                // The item's key shows in the menu's shortcut column and acts
                // whenever the main window is active, the menu open or not
                // (the menu belongs to the button, which is in that window).
                QAction* action = menu->addAction(item.text);
                action->setShortcut(ShortcutFor(MainShortcut::Command::CaptureMenu, item.key));
                action->setData(item.key);
                connect(action, &QAction::triggered, this, [this, key = item.key] { emit ButtonMenuClick(key); });
            }
            // The delay is a choice, not a command: it only marks itself.
            menu->addSeparator();
            delayMenu_ = menu->addMenu(Tr(QT_TRANSLATE_NOOP("qsc::MainToolbar", "De&lay")));
            delayMenu_->setObjectName("Toolbar1.delayMenu");
            auto* delays = new QActionGroup(delayMenu_);
            for (const int seconds : CaptureDelayChoices()) {
                QAction* action = delayMenu_->addAction(CaptureDelayText(seconds));
                action->setCheckable(true);
                action->setChecked(seconds == 0);
                action->setData(seconds);
                delays->addAction(action);
            }
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
            // F4 or Alt+Down opens the menu from the keyboard, as on Qt's combo boxes.
            button->installEventFilter(new MenuKeys(button));
        }
        entries_.push_back({entry, button, addWidget(button)});
    }

    // The link and the "»" button lie on the toolbar outside its row of
    // entries; Arrange places them.
    siteLink_ = new SiteLinkLabel(this);
    siteLink_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    siteLink_->hide();

    moreButton_ = new ExtensionButton(this);
    moreButton_->setObjectName("Toolbar1.more");
    moreButton_->setIcon(style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, this));
    moreButton_->setAutoRaise(true);
    moreButton_->setFocusPolicy(Qt::NoFocus);
    moreMenu_ = new QMenu(moreButton_);
    moreMenu_->setObjectName("Toolbar1.moreMenu");
    connect(moreMenu_, &QMenu::aboutToShow, this, &MainToolbar::FillMoreMenu);
    moreButton_->setMenu(moreMenu_);
    moreButton_->setPopupMode(QToolButton::InstantPopup);
    moreButton_->hide();
}

QToolButton* MainToolbar::Button(const QString& key) const {
    return findChild<QToolButton*>("Toolbar1." + key, Qt::FindDirectChildrenOnly);
}

int MainToolbar::CaptureDelaySeconds() const {
    for (const QAction* action : delayMenu_->actions()) {
        if (action->isChecked()) return action->data().toInt();
    }
    return 0;
}

QAction* MainToolbar::AddPlacedControl(QWidget* control, const QString& text) {
    auto* action = new QAction(text, this);
    placed_.push_back({control, action});
    control->installEventFilter(this);
    Arrange();
    return action;
}

void MainToolbar::FillMoreMenu() {
    moreMenu_->clear();
    for (const Entry& entry : entries_) {
        if (entry.action->isVisible()) continue;
        switch (entry.button.kind) {
            case ToolbarButtonEntry::Kind::Placeholder:
                // A gap parts the entries in the menu too (separators at
                // the menu's ends do not show).
                moreMenu_->addSeparator();
                break;
            case ToolbarButtonEntry::Kind::DropDown:
                // The drop-down button's own menu, as a submenu.
                moreMenu_->addMenu(static_cast<QToolButton*>(entry.widget)->menu());
                break;
            case ToolbarButtonEntry::Kind::Normal: {
                const auto* button = static_cast<QToolButton*>(entry.widget);
                QAction* action = moreMenu_->addAction(button->icon(), button->text());
                action->setData(entry.button.key);
                connect(action, &QAction::triggered, this, [this, key = entry.button.key] { emit ButtonClick(key); });
                break;
            }
        }
    }
    bool first = true;
    for (const Placed& placed : placed_) {
        if (!placed.control->isHidden()) continue;
        if (first && !moreMenu_->isEmpty()) moreMenu_->addSeparator();
        first = false;
        moreMenu_->addAction(placed.menuAction);
    }
}

ToolbarMeasures MainToolbar::Measure() const {
    QStyleOptionToolBar option;
    initStyleOption(&option);
    const int margin = style()->pixelMetric(QStyle::PM_ToolBarItemMargin, &option, this) +
                       style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, &option, this);
    const QRect inside = contentsRect();
    ToolbarMeasures m;
    m.start = inside.left() + margin;
    m.end = inside.left() + inside.width() - margin;
    m.spacing = std::max(0, layout()->spacing());
    for (const Entry& entry : entries_) m.entryWidths.push_back(LaidOutWidth(entry.widget));
    for (const Placed& placed : placed_) {
        const QRect at = placed.control->geometry();
        m.placed.push_back({at.left(), at.left() + at.width()});
    }
    m.moreWidth = style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, &option, this);
    m.linkWidth = siteLink_->sizeHint().width();
    m.linkGap = kLinkGap;
    return m;
}

void MainToolbar::Arrange() {
    // The width counts once the toolbar shows; until then its entries stay.
    if (arranging_ || !isVisible()) return;
    arranging_ = true;
    const ToolbarMeasures m = Measure();
    const ToolbarArrangement a = ArrangeToolbar(m);
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) entries_[i].action->setVisible(i < a.shownEntries);
    for (size_t i = 0; i < placed_.size(); ++i) placed_[i].control->setVisible(a.placedShown[i]);
    if (a.moreShown) {
        moreButton_->setGeometry(m.end - m.moreWidth, 0, m.moreWidth, height());
        moreButton_->raise();
    }
    moreButton_->setVisible(a.moreShown);
    if (a.linkLeft) {
        const Dpi dpi = ScreenDpi();
        siteLink_->setGeometry(*a.linkLeft, TwipsToPixels(kLinkTopTwips, dpi.y), m.linkWidth,
                               TwipsToPixels(kLinkHeightTwips, dpi.y));
    }
    siteLink_->setVisible(a.linkLeft.has_value());
    // The row of entries is laid out again now, not after the next paint.
    layout()->activate();
    arranging_ = false;
}

void MainToolbar::resizeEvent(QResizeEvent* event) {
    QToolBar::resizeEvent(event);
    Arrange();
}

void MainToolbar::showEvent(QShowEvent* event) {
    QToolBar::showEvent(event);
    Arrange();
}

bool MainToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) Arrange();
    return QToolBar::eventFilter(watched, event);
}

}  // namespace qsc
