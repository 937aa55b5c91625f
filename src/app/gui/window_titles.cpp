/*
 * Empties the title that Qt gives a shown, untitled top-level window. An event filter catches each
 * Show event. On the xcb platform, the window's name properties are emptied at once through XCB.
 * On Wayland, an empty title is sent to the window's xdg toplevel from a later turn of the event
 * loop. On any other platform nothing happens.
 */
#include "window_titles.h"

#include <QtGui/qguiapplication_platform.h>
#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "xdg-shell-client-protocol.h"

namespace fendrake {
namespace {

// Interns the atom, creating it if the server lacks it (only_if_exists is 0); a failed request
// gives XCB_ATOM_NONE. The caller frees the reply that XCB allocated.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

void ClearX11Title(QWidget& widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Not running on X11, or no connection: there is nothing to clear.
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
        // The UTF-8 name is written only when both atoms were interned. WM_NAME below uses
        // predefined atoms and is always written. A length of 0 stores an empty value.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmName, utf8, 8, 0, "");
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, "");
    // Sends the requests now, since Qt would otherwise flush them only later.
    xcb_flush(connection);
}

// Qt's Wayland plugin makes the window's xdg toplevel only once the window is
// visible, after the show event, so the title is cleared from the event loop.
void ClearWaylandTitleLater(QWidget& widget) {
    QPointer<QWidget> guarded(&widget);
    QMetaObject::invokeMethod(
        &widget,
        [guarded] {
            // By the time the queued call runs, the widget may be destroyed, which the QPointer
            // turns into null, or it may have been given a title.
            if (guarded == nullptr || !guarded->windowTitle().isEmpty()) return;
            QWindow* window = guarded->windowHandle();
            QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
            if (window == nullptr || native == nullptr) return;
            auto* toplevel = static_cast<xdg_toplevel*>(
                native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), window));
            // Qt sends the request with its next flush.
            if (toplevel != nullptr) xdg_toplevel_set_title(toplevel, "");
        },
        Qt::QueuedConnection);
}

}  // namespace

bool TEmptyTitleKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->windowTitle().isEmpty()) {
            // By name: the offscreen platform answers as an X11 application too.
            const QString platform = QGuiApplication::platformName();
            if (platform == QLatin1String("xcb")) {
                ClearX11Title(*widget);
            } else if (platform.startsWith(QLatin1String("wayland"))) {
                ClearWaylandTitleLater(*widget);
            }
        }
    }
    // Passes the event on, so the filter acts on Show but never consumes it.
    return QObject::eventFilter(watched, event);
}

}  // namespace fendrake
