// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "taskbarhint.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <array>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, qstrlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace
#endif

void keepOffTaskbar(QWidget *window)
{
#if QT_CONFIG(xcb)
    // Qt has no window flag for it. It keeps the states it finds on a window that is not yet mapped
    // and adds its own, so these need only be there before it maps the window.
    // The offscreen platform answers as an X11 application too, without a connection of its own.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || !x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const std::array states{
        atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"), atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
        atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.data());
    // Window managers such as openbox give a new window off the taskbar no focus of its own. The
    // window asks for it, as the user expects the program's first window to take the keys; Qt
    // sends the request once the window is mapped.
    window->activateWindow();
#else
    Q_UNUSED(window);
#endif
}
