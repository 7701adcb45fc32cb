#pragma once
// X11Display: the xcb connection the screen grabs talk to, and what they need
// to know about its screen (root window, depth, visual, pixel format, MIT-SHM).
#include <xcb/xcb.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace qsc {

class ShmSegment;

class X11Display {
public:
    // The display of the running application: Qt's own connection when Qt runs
    // on xcb (a grab then comes after every request the application made
    // before it), else a connection to $DISPLAY kept for the application's
    // lifetime. Without an application object the connection lives as long as
    // the returned pointer. nullptr when no X display can be reached.
    static std::shared_ptr<X11Display> ForApplication();
    // A private connection to the named display ($DISPLAY when null); nullptr
    // when it cannot be opened.
    static std::unique_ptr<X11Display> Connect(const char* name = nullptr);
    // Wraps a connection that someone else owns and closes.
    static std::unique_ptr<X11Display> Borrow(xcb_connection_t* connection);

    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    xcb_connection_t* Connection() const { return connection_; }
    const xcb_screen_t& Screen() const { return *screen_; }
    xcb_window_t Root() const { return screen_->root; }
    // The visual of the root window (the screen's default visual).
    const xcb_visualtype_t* RootVisual() const { return rootVisual_; }
    // Bits per pixel of a ZPixmap image of the given depth (0 when unknown).
    int BitsPerPixel(uint8_t depth) const;
    // Scanline padding of ZPixmap images of the given depth, in bits.
    int ScanlinePad(uint8_t depth) const;
    bool ImageIsLsbFirst() const;

    // True when the server offers MIT-SHM and grabs may use it. Tests and
    // remote displays can turn it off; grabs then use plain GetImage.
    bool ShmEnabled() const { return shmEnabled_; }
    void SetShmEnabled(bool enabled);

    // Interned atom (cached); XCB_ATOM_NONE when the server cannot make it.
    xcb_atom_t Atom(const std::string& name);

    // A shared-memory segment attached to the server, at least `bytes` large,
    // that nobody else holds. Segments come back to the display when their
    // last holder lets go and are handed out again, so their pages are mapped
    // once; one spare is kept. A spare larger than kPooledShmBytes (a whole
    // screen) is kept only while captures follow each other: it goes
    // kIdleShmRelease after the last one asked for, so an idle program holds
    // no spare frame. nullptr when shared memory cannot be used (then
    // ShmEnabled() turns false).
    std::shared_ptr<ShmSegment> AcquireShm(size_t bytes);
    static constexpr size_t kPooledShmBytes = size_t{4} << 20;
    static constexpr std::chrono::milliseconds kIdleShmRelease{3000};
    // Frees the spare segments larger than kPooledShmBytes now.
    void ReleaseIdleShm();

private:
    X11Display(xcb_connection_t* connection, bool owned, int screenNumber);
    void ArmIdleShmRelease();

    xcb_connection_t* connection_ = nullptr;
    bool owned_ = false;
    xcb_screen_t* screen_ = nullptr;
    const xcb_visualtype_t* rootVisual_ = nullptr;
    bool shmEnabled_ = false;

    std::vector<std::shared_ptr<ShmSegment>> shmPool_;
    std::unique_ptr<QTimer> idleShmTimer_;  // runs ReleaseIdleShm once captures pause
    std::map<std::string, xcb_atom_t> atoms_;
};

// Finds the visual with the given id on the display's screen (nullptr if none).
const xcb_visualtype_t* FindVisual(const xcb_screen_t& screen, xcb_visualid_t id);

}  // namespace qsc
