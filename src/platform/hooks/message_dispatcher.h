#pragma once
// The dispatcher an intercepted window gets in front of its own event
// handling (an event filter installed on the window): for the messages of
// its before-list it calls the sink first, then lets the window handle the
// event, then calls the sink for the messages of its after-list. Every other
// event passes untouched after a scan of the two short lists.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "platform/hooks/hooked_message_sink.h"

namespace qsc {

class MessageDispatcher : public QObject {
    Q_OBJECT
public:
    // Installs itself on the window and turns on the window's mouse tracking,
    // so it sees every pointer movement; both are undone when it goes away.
    // It also turns system-colour changes into notices to the window.
    MessageDispatcher(QWidget* window, HookedMessageSink* sink);
    ~MessageDispatcher() override;

    enum class Side { After, Before };

    // What the dispatcher consults for one side: the first `count` entries of
    // the list (count -1: every message; 0: none). The list is read through
    // the pointer, so entries written later into it are seen at once.
    void WriteList(Side side, const std::vector<int32_t>* list, int32_t count);
    void WriteCount(Side side, int32_t count);

    QWidget* Window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ListView {
        const std::vector<int32_t>* list = nullptr;
        int32_t count = 0;
        bool Contains(int32_t message) const;
    };
    ListView& ViewOf(Side side) { return side == Side::After ? after_ : before_; }
    void SendSysColorNotice();

    QPointer<QWidget> window_;
    HookedMessageSink* sink_;
    bool previousMouseTracking_ = false;
    ListView after_;
    ListView before_;
};

}  // namespace qsc
