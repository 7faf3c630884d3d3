#include "platform/testsupport/DisplayInput.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(PLEXA_HAVE_XCB) && QT_CONFIG(xcb)
#define PLEXA_DISPLAY_INPUT 1
#include <xcb/xcb.h>
#endif

#include <cstdlib>

namespace testsupport {

#ifdef PLEXA_DISPLAY_INPUT

namespace {

xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Far enough apart that no two presses make a double click.
xcb_timestamp_t NextTime()
{
    static xcb_timestamp_t time = 100000;
    time += 2000;
    return time;
}

// Sent to the program's own window, the display hands the event back to it as it comes; the
// round trip after it has the event in the program's queue when the call returns.
bool Send(xcb_connection_t* c, xcb_window_t window, const void* event)
{
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, static_cast<const char*>(event));
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

} // namespace

bool DisplayHasInput() { return Connection() != nullptr; }

bool QueueButton(QWindow* window, QPoint at, bool press)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return false;
    const qreal ratio = window->devicePixelRatio();
    const QPoint global = window->mapToGlobal(at);
    xcb_button_press_event_t e{};
    e.response_type = press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
    e.detail = 1;
    e.time = NextTime();
    e.root = Root(c);
    e.event = xcb_window_t(window->winId());
    e.root_x = qint16(global.x() * ratio);
    e.root_y = qint16(global.y() * ratio);
    e.event_x = qint16(at.x() * ratio);
    e.event_y = qint16(at.y() * ratio);
    e.state = press ? 0 : XCB_BUTTON_MASK_1;
    e.same_screen = 1;
    return Send(c, e.event, &e);
}

bool QueueKey(QWindow* window, unsigned keysym, bool press)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr);
    if (!mapping)
        return false;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t code = 0;
    for (int k = 0; k < count && !code; ++k)
        for (int s = 0; s < mapping->keysyms_per_keycode; ++s)
            if (syms[k * mapping->keysyms_per_keycode + s] == keysym) {
                code = xcb_keycode_t(setup->min_keycode + k);
                break;
            }
    std::free(mapping);
    if (!code)
        return false;
    xcb_key_press_event_t e{};
    e.response_type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    e.detail = code;
    e.time = NextTime();
    e.root = Root(c);
    e.event = xcb_window_t(window->winId());
    e.same_screen = 1;
    return Send(c, e.event, &e);
}

#else

bool DisplayHasInput() { return false; }
bool QueueButton(QWindow*, QPoint, bool) { return false; }
bool QueueKey(QWindow*, unsigned, bool) { return false; }

#endif

} // namespace testsupport
