// The message interception: the table's lookup and reuse rules, the message
// lists (dedupe, every message, free entries), the order of before-call,
// the window's own handling and after-call, and detaching.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/hooks/hook_table.h"
#include "platform/hooks/window_messages.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

using Log = std::vector<std::string>;

// A window that logs the events it handles itself.
class LoggingWindow : public QWidget {
public:
    explicit LoggingWindow(Log& log) : log_(log) {}

protected:
    // QCoreApplication::sendEvent() runs event filters before it gets here, so the place of
    // "window" in the log shows which sink calls came before and after the window's own handling.
    bool event(QEvent* event) override {
        // Other events stay out of the log. The enabled-change event that setEnabled(false)
        // causes, for example, adds no entry that a test would have to expect.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::User ||
            event->type() == QEvent::StyleChange || event->type() == SysColorChangeNoticeEvent()) {
            log_.push_back("window");
        }
        return QWidget::event(event);
    }

private:
    // A reference, so windows and sink write into one log and their entries keep the order in
    // which they were made.
    Log& log_;
};

// Logs "before <msg>" / "after <msg>" (hex); can keep messages from the window.
class LoggingSink : public HookedMessageSink {
public:
    explicit LoggingSink(Log& log) : log_(log) {}
    void OnHookedMessage(bool bBefore, bool& bHandled, int32_t&, QWidget*, int32_t& uMsg,
                         intptr_t&, intptr_t&) override {
        // The number is written in hex without padding, so WM_MOUSEMOVE (0x200) gives "before 200"
        // or "after 200".
        log_.push_back(std::string(bBefore ? "before " : "after ") + QString::number(uMsg, 16).toStdString());
        // The flag is set in the before-call alone; an after-call leaves it as it came.
        if (bBefore && keepFromWindow) bHandled = true;
    }
    bool keepFromWindow = false;

private:
    Log& log_;
};

// sendEvent() delivers synchronously, so the log is complete when this returns and no event loop
// is needed.
void Move(QWidget& window) {
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), QPointF(3, 4), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

// Stands for an event without a window message of its own: a sink sees it as kQtEventMessageBase +
// QEvent::User.
void UserEvent(QWidget& window) {
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&window, &event);
}

class HookTableTest : public ::testing::Test {
protected:
    // Declared first because the sink and both windows keep references to it. Members are
    // destroyed in reverse order, so the table goes first, while the windows and the sink it was
    // given still exist.
    Log log;
    LoggingSink sink{log};
    LoggingWindow a{log};
    LoggingWindow b{log};
    HookTable table;
};

TEST_F(HookTableTest, LookupFindsTheHighestRecordAndAddingNeverReusesTheWindowsOwn) {
    EXPECT_EQ(table.FindHookSlot(&a, false), -1);
    EXPECT_EQ(table.AttachHook(&a, &sink), 0);
    EXPECT_EQ(table.AttachHook(&b, &sink), 1);
    EXPECT_EQ(table.FindHookSlot(&a, false), 0);
    EXPECT_EQ(table.FindHookSlot(&a, true), -1);  // no free record
    EXPECT_EQ(table.AttachHook(&a, &sink), 2);    // a second record, not record 0
    EXPECT_EQ(table.FindHookSlot(&a, false), 2);
    table.DetachHook(&b);
    EXPECT_EQ(table.FindHookSlot(&b, false), -1);
    // With true the search is for a free record: it gives record 1, which b left, although a
    // itself holds records 0 and 2.
    EXPECT_EQ(table.FindHookSlot(&a, true), 1);
    table.DetachHook(&a);  // the highest record of a
    // Records 1 and 2 are now both free, which is why the next attach must give 2 and not 1.
    EXPECT_EQ(table.FindHookSlot(&a, false), 0);
    // Attaching takes the highest free record.
    EXPECT_EQ(table.AttachHook(&b, &sink), 2);
}

TEST_F(HookTableTest, ARegisteredMessageIsKeptOnce) {
    table.AttachHook(&a, &sink);
    table.WatchMessage(&a, WM_MOUSEMOVE, kWatchAfter);
    table.WatchMessage(&a, WM_MOUSEMOVE, kWatchAfter);
    table.WatchMessage(&a, WM_MOUSELEAVE, kWatchAfter);
    // The after list already holds the message, so kWatchBoth adds to the before list alone.
    table.WatchMessage(&a, WM_MOUSEMOVE, kWatchBoth);
    const HookRecord& record = table.Record(0);
    EXPECT_EQ(record.afterList, (std::vector<int32_t>{WM_MOUSEMOVE, WM_MOUSELEAVE}));
    EXPECT_EQ(record.afterCount, 2);
    EXPECT_EQ(record.beforeList, (std::vector<int32_t>{WM_MOUSEMOVE}));
    EXPECT_EQ(record.beforeCount, 1);
}

TEST_F(HookTableTest, AFreeEntryTakesTheMessageInPlace) {
    std::vector<int32_t> list{WM_MOUSEMOVE, 0};
    int32_t count = 2;
    // The 0 at index 1 is the free entry. The message goes there and the count stays 2; appending
    // would have made it 3.
    HookTable::AddToMessageList(WM_THEMECHANGED, list, count, MessageDispatcher::Side::After, nullptr);
    EXPECT_EQ(list, (std::vector<int32_t>{WM_MOUSEMOVE, WM_THEMECHANGED}));
    EXPECT_EQ(count, 2);
}

TEST_F(HookTableTest, OrderIsBeforeThenTheWindowThenAfter) {
    table.AttachHook(&a, &sink);
    Move(a);
    EXPECT_EQ(log, Log{"window"});  // attached with empty lists: only forwards
    log.clear();
    table.WatchMessage(&a, WM_MOUSEMOVE, kWatchBoth);
    Move(a);
    EXPECT_EQ(log, (Log{"before 200", "window", "after 200"}));
    log.clear();
    UserEvent(a);  // not watched
    EXPECT_EQ(log, Log{"window"});
}

TEST_F(HookTableTest, ABeforeCallCanKeepTheMessageFromTheWindow) {
    table.AttachHook(&a, &sink);
    table.WatchMessage(&a, WM_MOUSEMOVE, kWatchBoth);
    sink.keepFromWindow = true;
    Move(a);
    // The sink's flag stops the window's handling and the after-call too, although the message is
    // watched on both sides.
    EXPECT_EQ(log, Log{"before 200"});
}

TEST_F(HookTableTest, EveryMessageOnOneSide) {
    table.AttachHook(&a, &sink);
    // Registering one message first checks the change from a counted list to every message, not
    // just the change from an empty one.
    table.WatchMessage(&a, WM_MOUSELEAVE, kWatchAfter);
    table.WatchMessage(&a, kEveryMessage, kWatchAfter);
    EXPECT_EQ(table.Record(0).afterCount, kEveryMessage);
    // A message added later keeps the list at every message.
    table.WatchMessage(&a, WM_MOUSEMOVE, kWatchAfter);
    EXPECT_EQ(table.Record(0).afterCount, kEveryMessage);
    UserEvent(a);
    Move(a);
    // A sum of the base and the Qt event type, turned into hex in the same way as the sink does,
    // so that the texts can be compared.
    const std::string user = QString::number(kQtEventMessageBase + QEvent::User, 16).toStdString();
    EXPECT_EQ(log, (Log{"window", "after " + user, "window", "after 200"}));
    log.clear();
    table.WatchMessage(&a, kEveryMessage, kWatchBefore);
    UserEvent(a);
    EXPECT_EQ(log, (Log{"before " + user, "window", "after " + user}));
}

TEST_F(HookTableTest, UnknownWindowsChangeNothing) {
    table.AttachHook(&a, &sink);
    // b has no record, so neither call may touch record 0, which belongs to a.
    table.WatchMessage(&b, WM_MOUSEMOVE, kWatchAfter);
    table.DetachHook(&b);
    EXPECT_EQ(table.Record(0).afterCount, 0);
    EXPECT_EQ(table.FindHookSlot(&a, false), 0);
}

TEST_F(HookTableTest, AfterDetachingTheWindowsEventsGoStraightToIt) {
    const bool trackingBefore = a.hasMouseTracking();
    table.AttachHook(&a, &sink);
    EXPECT_TRUE(a.hasMouseTracking());  // every pointer movement reaches the dispatcher
    table.WatchMessage(&a, kEveryMessage, kWatchBoth);
    // A QPointer turns null when its object is deleted, so the check after DetachHook() proves
    // that the dispatcher is gone by the time the call returns.
    QPointer<MessageDispatcher> block = table.Record(0).block;
    table.DetachHook(&a);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(a.hasMouseTracking(), trackingBefore);
    EXPECT_EQ(table.Record(0).window, nullptr);
    EXPECT_EQ(table.Record(0).afterCount, 0);
    EXPECT_TRUE(table.Record(0).afterList.empty());
    UserEvent(a);
    EXPECT_EQ(log, Log{"window"});
}

TEST_F(HookTableTest, DetachAllHooksFreesEveryRecord) {
    table.AttachHook(&a, &sink);
    table.AttachHook(&b, &sink);
    // A second record for a: freeing one record per window would leave this test with a record
    // still in use.
    table.AttachHook(&a, &sink);
    table.DetachAllHooks();
    for (int32_t i = 0; i < table.Size(); ++i) EXPECT_EQ(table.Record(i).window, nullptr);
    EXPECT_EQ(table.FindHookSlot(&a, false), -1);
}

TEST_F(HookTableTest, AWindowThatGoesAwayFreesItsRecord) {
    auto gone = std::make_unique<LoggingWindow>(log);
    table.AttachHook(gone.get(), &sink);
    gone.reset();
    // a has no record yet, so getting 0 here means that the destroyed window's record is free.
    EXPECT_EQ(table.FindHookSlot(&a, true), 0);
    EXPECT_EQ(table.AttachHook(&a, &sink), 0);
}

TEST_F(HookTableTest, DisabledWindowsGetNoPointerMessages) {
    table.AttachHook(&a, &sink);
    table.WatchMessage(&a, WM_MOUSEMOVE, kWatchAfter);
    // The window still logs the move, since LoggingWindow::event() logs before QWidget::event()
    // looks at the enabled state. Only the sink's call is missing.
    a.setEnabled(false);
    Move(a);
    EXPECT_EQ(log, Log{"window"});
}

TEST_F(HookTableTest, ColourAndStyleChangesArriveAfterTheWindow) {
    table.AttachHook(&a, &sink);
    table.WatchMessage(&a, WM_THEMECHANGED, kWatchAfter);
    table.WatchMessage(&a, WM_SYSCOLORCHANGE, kWatchAfter);
    // Setting the override and clearing it each cause one notice, hence two pairs with 15
    // (WM_SYSCOLORCHANGE) before the style change's 31a (WM_THEMECHANGED).
    SystemColors::Instance().Override(COLOR_BTNFACE, 0x00123456);
    SystemColors::Instance().ClearOverrides();
    QEvent style(QEvent::StyleChange);
    QCoreApplication::sendEvent(&a, &style);
    EXPECT_EQ(log, (Log{"window", "after 15", "window", "after 15", "window", "after 31a"}));
}

}  // namespace
}  // namespace qsc
