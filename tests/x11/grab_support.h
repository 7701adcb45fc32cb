#pragma once
// Helpers of the grab tests on the private X session: painting a known
// pattern on the root window, starting another process's window, reading
// what the window manager says, and waiting for the screen to settle.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "capture/picture.h"
#include "platform/screen/x11_display.h"
#include "support/test_pattern.h"

namespace qsc::test {

inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QThread::msleep(20);
    }
    return true;
}

// The colour of a Picture's pixel as 0xFFRRGGBB (the padding byte set), or
// its index on 8 bits.
inline uint32_t PixelOf(const Picture& picture, int32_t x, int32_t y) {
    const Bitmap& bitmap = picture.Pixels();
    const uint8_t* row = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
    if (bitmap.bitsPerPixel == 8) return row[x];
    uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    return pixel | 0xFF000000u;
}

// How many pixels of the picture's area (x0, y0, width, height) differ from
// the pattern of `seed` (counted from the area's corner).
inline int64_t PatternMismatches(const Picture& picture, uint32_t seed, int32_t x0, int32_t y0, int32_t width,
                                 int32_t height) {
    // A picture that does not cover the area (the window was not on the
    // screen yet) matches nowhere.
    if (x0 < 0 || y0 < 0 || x0 + width > picture.PixelWidth() || y0 + height > picture.PixelHeight()) {
        return static_cast<int64_t>(width) * height;
    }
    int64_t mismatches = 0;
    const bool indexed = picture.Pixels().bitsPerPixel == 8;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t expected = indexed ? PatternIndex(seed, x, y) : (0xFF000000u | PatternColour(seed, x, y));
            if (PixelOf(picture, x0 + x, y0 + y) != expected) ++mismatches;
        }
    }
    return mismatches;
}

// Sets the root window's background to the pattern of `seed` and clears it,
// so every part of the screen no window covers shows the pattern.
inline void PaintRootPattern(X11Display& display, uint32_t seed) {
    xcb_connection_t* c = display.Connection();
    const xcb_screen_t& screen = display.Screen();
    const int width = screen.width_in_pixels;
    const int height = screen.height_in_pixels;
    const int bpp = display.BitsPerPixel(screen.root_depth);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen.root_depth, pixmap, screen.root, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    PutPattern(c, pixmap, gc, screen.root_depth, bpp, width, height, seed);
    const uint32_t background = pixmap;
    xcb_change_window_attributes(c, screen.root, XCB_CW_BACK_PIXMAP, &background);
    xcb_clear_area(c, 0, screen.root, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // done on the server
}

inline void ClearRootPattern(X11Display& display) {
    xcb_connection_t* c = display.Connection();
    const uint32_t background = display.Screen().black_pixel;
    xcb_change_window_attributes(c, display.Root(), XCB_CW_BACK_PIXEL, &background);
    xcb_clear_area(c, 0, display.Root(), 0, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// A window of another process showing the pattern of `seed` in its client
// area; options are qsc-test-window's (--repaint-after MS, --keep-painting MS).
class TestWindow {
public:
    TestWindow(int width, int height, uint32_t seed, const char* title, const QStringList& options = {}) {
        process_.start(QStringLiteral(QSC_BIN_DIR "/qsc-test-window"),
                       QStringList{QString::number(width), QString::number(height), QString::number(seed), title} +
                           options);
        if (process_.waitForReadyRead(10000)) id_ = process_.readLine().trimmed().toUInt();
    }
    ~TestWindow() { Close(); }
    void Close() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }
    xcb_window_t Id() const { return id_; }

private:
    QProcess process_;
    xcb_window_t id_ = 0;
};

// The root's _NET_ACTIVE_WINDOW as it stands (0 when unset).
inline xcb_window_t NetActiveWindow(X11Display& display) {
    xcb_connection_t* c = display.Connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, display.Root(), display.Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    xcb_window_t window = 0;
    if (reply != nullptr && xcb_get_property_value_length(reply) >= 4) {
        std::memcpy(&window, xcb_get_property_value(reply), 4);
    }
    std::free(reply);
    return window;
}

// The window that has the keyboard's focus (XCB_NONE, PointerRoot or a window).
// Unlike _NET_ACTIVE_WINDOW it cannot name a window that is gone: the server
// moves the focus on when the focused window goes.
inline xcb_window_t InputFocus(X11Display& display) {
    xcb_connection_t* c = display.Connection();
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply != nullptr ? reply->focus : xcb_window_t{XCB_NONE};
    std::free(reply);
    return focus;
}

inline void SetNetActiveWindow(X11Display& display, xcb_window_t window) {
    xcb_connection_t* c = display.Connection();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, display.Root(), display.Atom("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Asks the window manager to activate the window, as a pager would.
inline void RequestActivation(X11Display& display, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = display.Atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;  // from a pager
    xcb_send_event(display.Connection(), 0, display.Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(display.Connection());
}

// The window's frame: its ancestor just below the root, and that frame's
// rectangle (x, y, width, height) on the screen.
struct Frame {
    xcb_window_t id = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t clientX = 0, clientY = 0;  // the client's corner inside the frame
};

inline Frame FrameOf(X11Display& display, xcb_window_t client) {
    xcb_connection_t* c = display.Connection();
    Frame frame;
    xcb_window_t window = client;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (tree == nullptr) return frame;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == display.Root()) break;
        window = parent;
    }
    frame.id = window;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* inside =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, client, window, 0, 0), nullptr);
    if (g != nullptr && inside != nullptr) {
        frame.x = g->x;
        frame.y = g->y;
        frame.width = g->width + 2 * g->border_width;
        frame.height = g->height + 2 * g->border_width;
        frame.clientX = inside->dst_x + g->border_width;
        frame.clientY = inside->dst_y + g->border_width;
    }
    std::free(g);
    std::free(inside);
    return frame;
}

}  // namespace qsc::test
