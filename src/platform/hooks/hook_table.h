#pragma once
// The table of intercepted windows: for each window its dispatcher and the
// messages the sink sees before and after the window's own handling. Records
// are looked up from the highest index down; a record whose window is gone is
// free and is reused from the top.
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hooks/hooked_message_sink.h"
#include "platform/hooks/message_dispatcher.h"

namespace qsc {

// WatchMessage's "when": bit 1 after the window's handling, bit 2 before.
constexpr int32_t kWatchAfter = 1;
constexpr int32_t kWatchBefore = 2;
constexpr int32_t kWatchBoth = 3;
// The message number that stands for every message.
constexpr int32_t kEveryMessage = -1;

struct HookRecord {
    QPointer<QWidget> window;             // null: a free record
    QPointer<MessageDispatcher> block;    // the window's dispatcher
    int32_t afterCount = 0;               // -1 every message, 0 none
    int32_t beforeCount = 0;
    std::vector<int32_t> afterList;       // entry 1 is afterList[0]
    std::vector<int32_t> beforeList;
};

class HookTable {
public:
    HookTable() = default;
    ~HookTable();  // detaches every window still in the table
    HookTable(const HookTable&) = delete;
    HookTable& operator=(const HookTable&) = delete;

    // Starts intercepting the window for the sink, with empty lists; returns
    // the record's index (-1 when the window is null).
    int32_t AttachHook(QWidget* window, HookedMessageSink* sink);
    // Adds a message (or kEveryMessage) to the window's lists: when has
    // kWatchAfter and/or kWatchBefore. Nothing happens for a window that is
    // not in the table.
    void WatchMessage(QWidget* window, int32_t message, int32_t when);
    // Ends the interception of the window (its highest record); nothing for a
    // window that is not in the table.
    void DetachHook(QWidget* window);
    // Ends it for every window, from the highest record down.
    void DetachAllHooks();

    // From the highest index down: with add false the index of the window's
    // record; with add true the highest free record (the window's own records
    // are passed over). -1 when there is none.
    int32_t FindHookSlot(const QWidget* window, bool add) const;

    // Puts a message into one of a record's lists (see hook_table.cpp) and
    // tells the dispatcher when the list's extent changed.
    static void AddToMessageList(int32_t message, std::vector<int32_t>& list, int32_t& count,
                                 MessageDispatcher::Side which, MessageDispatcher* block);

    int32_t Size() const { return static_cast<int32_t>(records_.size()); }
    const HookRecord& Record(int32_t index) const { return *records_.at(static_cast<size_t>(index)); }

private:
    std::vector<std::unique_ptr<HookRecord>> records_;
};

}  // namespace qsc
