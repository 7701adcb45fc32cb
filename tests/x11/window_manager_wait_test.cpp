// The wait after hiding a window, against openbox: it ends once the window is
// off the screen (frame unmapped, out of the client list or reported hidden),
// and waits for the activation to move only when another window can take it.
#include <gtest/gtest.h>

#include "platform/screen/window_manager_wait.h"
#include "platform/screen/x11_root_windows.h"
#include "platform/screen/x11_windows.h"
#include "x11/grab_support.h"

namespace qsc {
namespace {

using test::TestWindow;

// A top-level window of its own connection, mapped and managed by openbox.
class ManagedWindow {
public:
    explicit ManagedWindow(X11Display& display) : display_(display) {
        xcb_connection_t* c = display_.Connection();
        id_ = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id_, display_.Root(), 100, 100, 200, 120, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const char title[] = "hidden by the test";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1,
                            title);
        xcb_map_window(c, id_);
        xcb_flush(c);
    }
    ~ManagedWindow() {
        xcb_destroy_window(display_.Connection(), id_);
        xcb_flush(display_.Connection());
    }
    xcb_window_t Id() const { return id_; }

    // Withdraws the window as a toolkit hides it: unmaps it and tells the
    // window manager with a synthetic UnmapNotify on the root.
    void Hide() {
        xcb_connection_t* c = display_.Connection();
        xcb_unmap_window(c, id_);
        xcb_unmap_notify_event_t notify{};
        notify.response_type = XCB_UNMAP_NOTIFY;
        notify.event = display_.Root();
        notify.window = id_;
        xcb_send_event(c, 0, display_.Root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&notify));
        Sync();
    }
    // Asks the window manager to iconify it (WM_CHANGE_STATE, IconicState).
    void Iconify() {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id_;
        message.type = display_.Atom("WM_CHANGE_STATE");
        message.data.data32[0] = 3;
        xcb_send_event(display_.Connection(), 0, display_.Root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        Sync();
    }

private:
    void Sync() {
        xcb_connection_t* c = display_.Connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    X11Display& display_;
    xcb_window_t id_ = 0;
};

bool Listed(X11Display& display, xcb_window_t window) {
    const auto clients = RootWindowList(display, "_NET_CLIENT_LIST");
    return clients && std::find(clients->begin(), clients->end(), window) != clients->end();
}

bool FrameShown(X11Display& display, xcb_window_t window) {
    const xcb_window_t top = TopLevelOf(display, window);
    return top != XCB_WINDOW_NONE && IsViewable(display, top);
}

class WindowManagerWaitOnX11 : public testing::Test {
protected:
    void SetUp() override {
        display_ = X11Display::Connect();
        ASSERT_NE(display_, nullptr);
        ASSERT_TRUE(WindowManagerIsRunning(*display_)) << "the test session runs openbox";
    }

    // Maps the window and waits until openbox manages, shows and activates it.
    void WaitManagedAndActive(const ManagedWindow& window) {
        ASSERT_TRUE(test::WaitUntil([&] {
            return Listed(*display_, window.Id()) && FrameShown(*display_, window.Id()) &&
                   test::NetActiveWindow(*display_) == window.Id();
        })) << "openbox did not manage and activate the window";
    }

    std::unique_ptr<X11Display> display_;
};

struct HideCase {
    const char* name;
    bool otherWindowOpen;
    ReleaseWait what;
};

class WindowManagerWaitCases : public WindowManagerWaitOnX11, public testing::WithParamInterface<HideCase> {};

TEST_P(WindowManagerWaitCases, EndsOnceTheWindowIsOffTheScreen) {
    const HideCase& hide = GetParam();
    std::unique_ptr<TestWindow> other;
    if (hide.otherWindowOpen) {
        other = std::make_unique<TestWindow>(150, 100, 5, "other");
        ASSERT_NE(other->Id(), 0u);
        // The focus too: a new client may reuse the ids of one that just went,
        // which _NET_ACTIVE_WINDOW may still name.
        ASSERT_TRUE(test::WaitUntil([&] {
            return test::NetActiveWindow(*display_) == other->Id() && test::InputFocus(*display_) == other->Id();
        }));
    }
    ManagedWindow window(*display_);
    WaitManagedAndActive(window);

    window.Hide();
    // Without another window openbox leaves the activation on the hidden one:
    // the wait must not run into its cap for that.
    EXPECT_EQ(WaitForWindowManagerToRelease(*display_, window.Id(), hide.what), ReleaseResult::Released);
    EXPECT_FALSE(FrameShown(*display_, window.Id()));
    EXPECT_FALSE(Listed(*display_, window.Id()));
    if (hide.otherWindowOpen && hide.what == ReleaseWait::OffScreenAndDeactivated) {
        EXPECT_EQ(test::NetActiveWindow(*display_), other->Id()) << "the activation moved on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hides, WindowManagerWaitCases,
    testing::Values(HideCase{"Alone", false, ReleaseWait::OffScreen},
                    HideCase{"AloneActiveWindowCapture", false, ReleaseWait::OffScreenAndDeactivated},
                    HideCase{"BesideAnother", true, ReleaseWait::OffScreen},
                    HideCase{"BesideAnotherActiveWindowCapture", true, ReleaseWait::OffScreenAndDeactivated}),
    [](const testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });

TEST_F(WindowManagerWaitOnX11, AnIconifiedWindowIsOffTheScreenWhileStillListed) {
    ManagedWindow window(*display_);
    WaitManagedAndActive(window);

    window.Iconify();
    EXPECT_EQ(WaitForWindowManagerToRelease(*display_, window.Id(), ReleaseWait::OffScreen),
              ReleaseResult::Released);
    EXPECT_FALSE(FrameShown(*display_, window.Id()));
    EXPECT_TRUE(Listed(*display_, window.Id())) << "openbox keeps an iconified window in its list";
}

TEST_F(WindowManagerWaitOnX11, ShownWindowRunsIntoTheCap) {
    ManagedWindow window(*display_);
    WaitManagedAndActive(window);
    EXPECT_EQ(WaitForWindowManagerToRelease(*display_, window.Id(), ReleaseWait::OffScreen,
                                            std::chrono::milliseconds(50)),
              ReleaseResult::TimedOut);
}

}  // namespace
}  // namespace qsc
