#include "platform/hooks/hook_table.h"

namespace qsc {

HookTable::~HookTable() { DetachAllHooks(); }

int32_t HookTable::FindHookSlot(const QWidget* window, bool add) const {
    for (int32_t index = Size() - 1; index >= 0; --index) {
        const QWidget* held = records_[static_cast<size_t>(index)]->window.data();
        if (held != nullptr && held == window) {
            if (!add) return index;
        } else if (held == nullptr && add) {
            return index;
        }
    }
    return -1;
}

int32_t HookTable::AttachHook(QWidget* window, HookedMessageSink* sink) {
    if (window == nullptr || sink == nullptr) return -1;
    int32_t slot = FindHookSlot(window, true);
    if (slot == -1) {
        records_.push_back(std::make_unique<HookRecord>());
        slot = Size() - 1;
    }
    HookRecord& record = *records_[static_cast<size_t>(slot)];
    // A record freed because its window went away may still hold a dispatcher.
    delete record.block.data();
    record = HookRecord{};
    record.window = window;
    // Empty lists: until WatchMessage runs, the dispatcher only forwards.
    record.block = new MessageDispatcher(window, sink);
    record.block->WriteList(MessageDispatcher::Side::After, &record.afterList, 0);
    record.block->WriteList(MessageDispatcher::Side::Before, &record.beforeList, 0);
    return slot;
}

void HookTable::WatchMessage(QWidget* window, int32_t message, int32_t when) {
    const int32_t slot = FindHookSlot(window, false);
    if (slot == -1) return;
    HookRecord& record = *records_[static_cast<size_t>(slot)];
    if (when & kWatchBefore) {
        AddToMessageList(message, record.beforeList, record.beforeCount,
                         MessageDispatcher::Side::Before, record.block);
    }
    if (when & kWatchAfter) {
        AddToMessageList(message, record.afterList, record.afterCount,
                         MessageDispatcher::Side::After, record.block);
    }
}

void HookTable::AddToMessageList(int32_t message, std::vector<int32_t>& list, int32_t& count,
                                 MessageDispatcher::Side which, MessageDispatcher* block) {
    if (message == kEveryMessage) {
        // The entries stay but are no longer consulted.
        count = kEveryMessage;
        if (block != nullptr) block->WriteCount(which, count);
        return;
    }
    // A list that already takes every message takes this one too (counting on
    // from -1 would end at 0, which would watch nothing).
    if (count < 0) return;
    // A free entry (0) takes the message; an equal one means it is there. The
    // dispatcher reads the list itself, so it needs no word in either case.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(list.size()); ++i) {
        int32_t& entry = list[static_cast<size_t>(i)];
        if (entry == 0) {
            entry = message;
            return;
        }
        if (entry == message) return;
    }
    count = count + 1;
    list.resize(static_cast<size_t>(count));
    list[static_cast<size_t>(count - 1)] = message;
    if (block != nullptr) block->WriteList(which, &list, count);
}

void HookTable::DetachHook(QWidget* window) {
    const int32_t slot = FindHookSlot(window, false);
    if (slot == -1) return;
    HookRecord& record = *records_[static_cast<size_t>(slot)];
    if (record.block != nullptr) {
        record.block->WriteCount(MessageDispatcher::Side::After, 0);
        record.block->WriteCount(MessageDispatcher::Side::Before, 0);
        // Removing the dispatcher gives the window its own handling back.
        delete record.block.data();
    }
    record = HookRecord{};
}

void HookTable::DetachAllHooks() {
    for (int32_t index = Size() - 1; index >= 0; --index) {
        HookRecord& record = *records_[static_cast<size_t>(index)];
        if (record.window != nullptr) {
            DetachHook(record.window);
        } else if (record.block != nullptr) {
            delete record.block.data();  // its window went away first
        }
    }
}

}  // namespace qsc
