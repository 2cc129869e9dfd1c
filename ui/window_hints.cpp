// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_hints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef BALLON_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace ui {

#ifdef BALLON_HAVE_XCB
namespace {

// only_if_exists is 0, so the atom is created if the server lacks it; a failed request gives
// XCB_ATOM_NONE. xcb allocates the reply with malloc, hence free.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Layout of the _MOTIF_WM_HINTS property.
struct MotifHints {
    // Five 32-bit fields in the property's order, so the struct is written as its five items of
    // format 32.
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
// Flags telling the window manager which of the fields to read.
constexpr std::uint32_t kHintsFunctions = 1;
constexpr std::uint32_t kHintsDecorations = 2;
constexpr std::uint32_t kFunctionClose = 32;  // no move, resize, minimise or maximise
constexpr std::uint32_t kDecorBorder = 2;
constexpr std::uint32_t kDecorTitle = 8;
constexpr std::uint32_t kDecorMenu = 16;

// Null when the application does not run on X11, and then every function here returns at once.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

void WithoutTaskbarEntry(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // winId creates the native window if there is none yet, so this works before the window is
    // shown.
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Qt merges its own states into this property when it maps the window.
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Appends one 32-bit atom instead of replacing, so states already in the property stay.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    // No reply is awaited, so the request is flushed to reach the server now.
    xcb_flush(connection);
}

void KeepInPlace(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window->winId());

    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    // Functions and decorations are both marked valid: border, title and menu remain, and closing
    // is the only function; input mode and status stay 0.
    const MotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionClose,
                           kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    // Replaces the whole property; its type is the _MOTIF_WM_HINTS atom itself.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, &hints);
    xcb_flush(connection);
}
std::optional<QMargins> AnnouncedFrame(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    // Asks for four 32-bit items from offset 0.
    const auto cookie = xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return std::nullopt;
    std::optional<QMargins> frame;
    // Anything but four 32-bit values, such as an empty reply before the window manager has set
    // the property, gives nullopt.
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // EWMH orders left, right, top, bottom; QMargins takes left, top, right, bottom, hence the
        // indices 0, 2, 1, 3.
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // left, right, top, bottom
        frame = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                         static_cast<int>(v[3]));
    }
    std::free(reply);
    return frame;
}

#else
// Without xcb these do nothing and no frame is ever announced.
void WithoutTaskbarEntry(QWidget*) {}
std::optional<QMargins> AnnouncedFrame(QWidget*) { return std::nullopt; }
void KeepInPlace(QWidget*) {}
#endif

}  // namespace ui
