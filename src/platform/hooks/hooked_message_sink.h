#pragma once
// The one callback of the message interception: the object that sees the
// watched messages of an intercepted window.
#include <cstdint>

class QWidget;

namespace qsc {

class HookedMessageSink {
public:
    // bBefore: true before the window's own handling, false after it. A
    // before-call may set bHandled to keep the event from the window (lReturn
    // is then the result) and may change the message number and parameters
    // that the after-list check sees; the Qt event the window gets stays the
    // one that arrived. An after-call sees the window's result in lReturn.
    virtual void OnHookedMessage(bool bBefore, bool& bHandled, int32_t& lReturn,
                                 QWidget* lng_hWnd, int32_t& uMsg, intptr_t& wParam,
                                 intptr_t& lParam) = 0;

protected:
    ~HookedMessageSink() = default;
};

}  // namespace qsc
