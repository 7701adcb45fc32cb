// The main window's toolbar: which entries, placed controls and "»" button
// show at a given width and where the site link goes; then in the main
// window at widths from its minimum up, nothing overlaps a button, every
// entry stays reachable, and the "»" menu's entries and the link do what
// the buttons they stand for do.
#include <gtest/gtest.h>

#include "app/click_widget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "app/main_toolbar.h"
#include "app/main_window.h"
#include "app/site_links.h"
#include "button/skin_button.h"
#include "platform/raster/color.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"
#include "support/fake_opener.h"

namespace qsc {
namespace {

// --- The arrangement, worked out from measures -----------------------------

struct ArrangeCase {
    const char* what;
    ToolbarMeasures measures;
    int shownEntries;
    std::vector<bool> placedShown;
    bool moreShown;
    std::optional<int> linkLeft;
};

// Three entries 50, 12 and 60 wide from x 2 on a toolbar whose entries may
// end at `end`; one placed control at `placed`; a "»" button 12 wide; a link
// 100 wide with 6 free on each side.
ToolbarMeasures Measures(int end, std::vector<ToolbarMeasures::Span> placed, int spacing = 0, int linkWidth = 100) {
    ToolbarMeasures m;
    m.start = 2;
    m.end = end;
    m.spacing = spacing;
    m.entryWidths = {50, 12, 60};
    m.placed = std::move(placed);
    m.moreWidth = 12;
    m.linkWidth = linkWidth;
    m.linkGap = 6;
    return m;
}

TEST(ToolbarArrangement, ShowsWhatFitsAndPutsTheLinkInTheFreeSpace) {
    const std::vector<ArrangeCase> cases = {
        // Entries end at 124; the link fits before the placed control.
        {"all fit, link against the placed control", Measures(400, {{300, 380}}), 3, {true}, false, 194},
        {"link just fits with its gaps on both sides", Measures(400, {{236, 380}}), 3, {true}, false, 130},
        {"no room for the link", Measures(400, {{235, 380}}), 3, {true}, false, std::nullopt},
        // No room before the placed control: the link follows it.
        {"link just fits after the placed control", Measures(400, {{200, 288}}), 3, {true}, false, 294},
        {"no room on either side", Measures(400, {{200, 289}}), 3, {true}, false, std::nullopt},
        {"link after the placed control, before the » button", Measures(420, {{100, 200}}), 2, {true}, true, 206},
        {"no placed control: link against the end", Measures(400, {}), 3, {}, false, 294},
        {"no link at all", Measures(400, {}, 0, 0), 3, {}, false, std::nullopt},
        {"entries end exactly at the end", Measures(124, {}), 3, {}, false, std::nullopt},
        {"spacing pushes the last entry out", Measures(125, {}, 2), 2, {}, true, std::nullopt},
        // The placed control ends beyond the end: hidden, the "»" button
        // shows, the link goes against it.
        {"placed control cut off", Measures(390, {{300, 391}}), 3, {false}, true, 272},
        // Whole without the "»" button, but an entry needs it, and then the
        // placed control does not fit either.
        {"placed control gives way to the » button", Measures(390, {{100, 385}}), 3, {false}, true, 272},
        {"entries stop at a placed control that shows", Measures(400, {{100, 380}}), 2, {true}, true, std::nullopt},
        {"entries stop before the » button", Measures(80, {}), 2, {}, true, std::nullopt},
        {"the » button leaves room for the first entry only", Measures(70, {}), 1, {}, true, std::nullopt},
    };
    for (const ArrangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolbarArrangement a = ArrangeToolbar(c.measures);
        EXPECT_EQ(a.shownEntries, c.shownEntries);
        EXPECT_EQ(a.placedShown, c.placedShown);
        EXPECT_EQ(a.moreShown, c.moreShown);
        EXPECT_EQ(a.linkLeft, c.linkLeft);
    }
}

// --- In the main window --------------------------------------------------

QRect InToolbar(const QWidget* widget, const MainToolbar* toolbar) {
    return QRect(widget->mapTo(toolbar, QPoint(0, 0)), widget->size());
}


// The "»" menu's entries as it would open now: a button's key, "menu:" and
// the first item's key for a submenu, "-" for a separator, the text of
// anything else.
std::vector<QString> MoreMenuEntries(MainToolbar& toolbar) {
    toolbar.FillMoreMenu();
    std::vector<QString> entries;
    for (QAction* action : toolbar.MoreButton()->menu()->actions()) {
        if (action->isSeparator()) {
            entries.push_back("-");
        } else if (action->menu() != nullptr) {
            entries.push_back("menu:" + action->menu()->actions().first()->data().toString());
        } else if (action->data().isValid()) {
            entries.push_back(action->data().toString());
        } else {
            entries.push_back(action->text());
        }
    }
    return entries;
}

class ToolbarInMainWindow : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        QApplication::processEvents();
    }
    // Resizes the window's client area to `width` (the window keeps its
    // minimum) and lets the layouts settle.
    void ResizeTo(int width) {
        window.resize(width, window.height());
        QApplication::processEvents();
    }

    test::FakeOpener opener;
    MainWindow window;
    MainToolbar* toolbar = window.Toolbar();
};

TEST_F(ToolbarInMainWindow, NothingLiesOverAButtonAndEveryEntryStaysReachableAtEveryWidth) {
    const int minimum = window.minimumWidth();
    ASSERT_GT(minimum, 0);
    bool linkSeen = false, moreSeen = false;
    for (int width = minimum; width <= 1400; width += 7) {
        ResizeTo(width);
        SCOPED_TRACE("client width " + std::to_string(window.width()));
        // The toolbar's own extension button never shows: the "»" button
        // does its work.
        const auto* extension = toolbar->findChild<QWidget*>("qt_toolbar_ext_button");
        if (extension != nullptr) {
            EXPECT_FALSE(extension->isVisible());
        }

        std::vector<QRect> taken;  // buttons, the Donate button, the "»" button
        const std::vector<QString> menu = MoreMenuEntries(*toolbar);
        const auto offered = [&menu](const QString& entry) {
            return std::find(menu.begin(), menu.end(), entry) != menu.end();
        };
        for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
            if (entry.key.isEmpty()) continue;
            QToolButton* button = toolbar->Button(entry.key);
            ASSERT_NE(button, nullptr);
            if (button->isVisible()) {
                taken.push_back(InToolbar(button, toolbar));
                EXPECT_FALSE(offered(entry.key)) << entry.key.toStdString() << " shows and is in the menu";
            } else {
                const QString inMenu = entry.kind == ToolbarButtonEntry::Kind::DropDown ? "menu:Desktop" : entry.key;
                EXPECT_TRUE(offered(inMenu)) << entry.key.toStdString() << " can be reached nowhere";
            }
        }
        SkinButton* donate = window.DonateButton();
        if (donate->isVisible()) {
            taken.push_back(InToolbar(donate, toolbar));
            EXPECT_FALSE(offered("Donate"));
        } else {
            EXPECT_TRUE(offered("Donate")) << "Donate can be reached nowhere";
        }
        if (toolbar->MoreButton()->isVisible()) {
            moreSeen = true;
            taken.push_back(InToolbar(toolbar->MoreButton(), toolbar));
        } else {
            EXPECT_TRUE(menu.empty());
        }
        for (size_t i = 0; i < taken.size(); ++i) {
            EXPECT_TRUE(toolbar->rect().contains(taken[i])) << "part " << i << " is cut off";
            for (size_t k = i + 1; k < taken.size(); ++k) EXPECT_FALSE(taken[i].intersects(taken[k])) << i << " " << k;
        }
        if (toolbar->SiteLink()->isVisible()) {
            linkSeen = true;
            const QRect link = InToolbar(toolbar->SiteLink(), toolbar);
            EXPECT_TRUE(toolbar->rect().contains(link));
            // The whole text fits the label.
            EXPECT_GE(link.width(), toolbar->SiteLink()->sizeHint().width());
            for (const QRect& part : taken) EXPECT_FALSE(link.intersects(part));
        }
    }
    EXPECT_TRUE(linkSeen) << "the link never showed";
    EXPECT_TRUE(moreSeen) << "the » button never showed";
}

TEST_F(ToolbarInMainWindow, AtTheMinimumWidthTheMoreMenuOffersRegisterAndDonateAndOpensTheirPages) {
    ResizeTo(1);
    ASSERT_TRUE(toolbar->MoreButton()->isVisible());
    EXPECT_FALSE(toolbar->SiteLink()->isVisible());
    EXPECT_FALSE(toolbar->Button("Register")->isVisible());
    EXPECT_FALSE(window.DonateButton()->isVisible());
    // The buttons that show are the first ones, the hidden ones follow in the
    // menu in their order, the Donate button last.
    std::vector<QString> hidden;
    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        if (!entry.key.isEmpty() && !toolbar->Button(entry.key)->isVisible()) hidden.push_back(entry.key);
    }
    std::vector<QString> entries = MoreMenuEntries(*toolbar);
    entries.erase(std::remove(entries.begin(), entries.end(), "-"), entries.end());
    hidden.push_back("Donate");
    EXPECT_EQ(entries, hidden);

    QMenu* menu = toolbar->MoreButton()->menu();
    toolbar->FillMoreMenu();
    for (const QString& choice : {QString("Register"), QString("Donate")}) {
        for (QAction* action : menu->actions()) {
            if (action->data().toString() == choice || action->text() == choice) action->trigger();
        }
        opener.WaitForCalls(opener.Calls().size() + 1);
    }
    EXPECT_EQ(opener.Calls(), (std::vector<QStringList>{{RegisterPageUrl()}, {DonatePageUrl()}}));
    EXPECT_EQ(window.CaptureSourceMode(), "Text1");
}

TEST_F(ToolbarInMainWindow, TheCaptureMenuEndsWithADelaySubmenuOfOneChoiceNoneAtFirst) {
    QMenu* capture = toolbar->Button("Capture")->menu();
    QMenu* delay = toolbar->DelayMenu();
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(capture->actions().back(), delay->menuAction());
    EXPECT_EQ(delay->title(), "De&lay");
    std::vector<std::pair<QString, int>> entries;
    for (QAction* action : delay->actions()) {
        EXPECT_TRUE(action->isCheckable());
        entries.emplace_back(action->text(), action->data().toInt());
    }
    EXPECT_EQ(entries, (std::vector<std::pair<QString, int>>{
                           {"&No Delay", 0}, {"&3 Seconds", 3}, {"&5 Seconds", 5}, {"&10 Seconds", 10}}));
    EXPECT_EQ(toolbar->CaptureDelaySeconds(), 0);
    // Each choice stays the only one checked, and the next choice replaces it.
    for (int chosen : {5, 10, 3, 0}) {
        for (QAction* action : delay->actions()) {
            if (action->data().toInt() == chosen) action->trigger();
        }
        EXPECT_EQ(toolbar->CaptureDelaySeconds(), chosen);
        int checked = 0;
        for (QAction* action : delay->actions()) checked += action->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1) << "after choosing " << chosen;
    }
    // Choosing a delay is no command.
    EXPECT_EQ(window.CaptureSourceMode(), "Text1");
}

TEST_F(ToolbarInMainWindow, TheSiteLinkShowsTheAddressAndOpensTheSite) {
    ResizeTo(1400);
    SiteLinkLabel* link = toolbar->SiteLink();
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->objectName(), "Label20");
    EXPECT_EQ(link->text(), " " + SiteHost());
    EXPECT_EQ(link->palette().color(link->foregroundRole()), ToQColor(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(link->font().bold() && link->font().italic() && link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
    // Level with the Donate button, at Label20's height.
    const Dpi dpi = ScreenDpi();
    EXPECT_EQ(link->y(), TwipsToPixels(120, dpi.y));
    EXPECT_EQ(link->height(), TwipsToPixels(375, dpi.y));
    EXPECT_EQ(link->y(), window.DonateButton()->y());
    test::LeftClickAtCentre(*link);
    EXPECT_EQ(opener.WaitForCalls(1), (std::vector<QStringList>{{HomePageUrl()}}));
}

}  // namespace
}  // namespace qsc
