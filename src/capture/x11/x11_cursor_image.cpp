/*
 * Reads the pointer's picture from the X server: first the presence of XFixes, then its version,
 * then the image. The order matters, since each request relies on the answer before it. A failure
 * at any step gives nullopt, and the pixels are copied out of the reply into the result.
 */
#include "capture/x11/x11_cursor_image.h"

#include <xcb/xfixes.h>

#include "platform/screen/xcb_reply.h"

namespace qsc {

std::optional<CursorImage> ReadCursorImage(X11Display& display) {
    xcb_connection_t* c = display.Connection();
    if (xcb_connection_has_error(c) != 0) return std::nullopt;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (xfixes == nullptr || !xfixes->present) return std::nullopt;
    // The server answers XFixes requests only after the client said which
    // version it speaks.
    XcbReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
    // The server may answer with a lower version than the 4.0 offered here.
    if (version == nullptr || version->major_version < 1) return std::nullopt;
    XcbReply<xcb_xfixes_get_cursor_image_reply_t> reply(
        xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr));
    if (reply == nullptr) return std::nullopt;
    CursorImage cursor;
    cursor.x = reply->x;
    cursor.y = reply->y;
    cursor.hotX = reply->xhot;
    cursor.hotY = reply->yhot;
    cursor.width = reply->width;
    cursor.height = reply->height;
    const uint32_t* data = xcb_xfixes_get_cursor_image_cursor_image(reply.get());
    const int length = xcb_xfixes_get_cursor_image_cursor_image_length(reply.get());
    const auto count = static_cast<size_t>(cursor.width) * static_cast<size_t>(cursor.height);
    // Compared before copying, so that assign does not read past the reply's data.
    if (length < 0 || static_cast<size_t>(length) < count) return std::nullopt;
    cursor.pixels.assign(data, data + count);
    return cursor;
}

}  // namespace qsc
