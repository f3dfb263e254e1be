// SPDX-License-Identifier: GPL-3.0-or-later
/* Does for the monkey what a window manager does, since there is none under Xvfb:
 *
 *   xwm ping WINDOW TIMEOUT_MS   asks whether the window's program still answers
 *                                (_NET_WM_PING); exit 0: answered, 1: no answer in time,
 *                                2: cannot ask
 *   xwm close WINDOW             asks the window to close, as its close button or Alt+F4
 *                                would (WM_DELETE_WINDOW); exit 0: asked, 2: cannot ask
 *   xwm popup WINDOW             whether the window is a menu, tooltip or the like that no
 *                                window manager handles (override-redirect); exit 0: it is,
 *                                1: it is not, 2: cannot tell
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static int supports(Display* d, Window window, Atom protocol) {
    Atom* list = NULL;
    int count = 0, found = 0;
    if (XGetWMProtocols(d, window, &list, &count)) {
        for (int i = 0; i < count; ++i) found |= list[i] == protocol;
        XFree(list);
    }
    return found;
}

static void send_protocol(Display* d, Window window, Atom protocols, Atom protocol) {
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)protocol;
    e.xclient.data.l[1] = CurrentTime;
    e.xclient.data.l[2] = (long)window;
    XSendEvent(d, window, False, NoEventMask, &e);
    XFlush(d);
}

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const int ping = strcmp(argv[1], "ping") == 0, popup = strcmp(argv[1], "popup") == 0;
    if (!ping && !popup && strcmp(argv[1], "close") != 0) return 2;
    if (ping && argc < 4) return 2;
    const Window window = strtoul(argv[2], NULL, 0);
    Display* d = XOpenDisplay(NULL);
    if (!d) return 2;
    XSetErrorHandler(ignore_errors);
    if (popup) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, window, &a)) return 2;
        return a.override_redirect ? 0 : 1;
    }
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom protocol = XInternAtom(d, ping ? "_NET_WM_PING" : "WM_DELETE_WINDOW", False);
    if (!supports(d, window, protocol)) return 2;

    if (!ping) {
        send_protocol(d, window, protocols, protocol);
        XCloseDisplay(d);
        return 0;
    }

    /* The reply goes to the root window for the window manager; listening to the root's
     * structure is enough to hear it (toolkits send it with one structure mask or the
     * other). */
    XSelectInput(d, DefaultRootWindow(d), StructureNotifyMask | SubstructureNotifyMask);
    send_protocol(d, window, protocols, protocol);
    const long deadline = now_ms() + atol(argv[3]);
    for (;;) {
        while (XPending(d)) {
            XEvent r;
            XNextEvent(d, &r);
            if (r.type == ClientMessage && r.xclient.message_type == protocols &&
                (Atom)r.xclient.data.l[0] == protocol && (Window)r.xclient.data.l[2] == window)
                return 0;
        }
        const long left = deadline - now_ms();
        if (left <= 0) return 1;
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, (int)left);
    }
}
