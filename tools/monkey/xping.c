// SPDX-License-Identifier: GPL-3.0-or-later
/* Asks an X window whether its program still answers, as a window manager does: sends
 * _NET_WM_PING and waits for the reply that the toolkit sends back to the root window.
 *
 *   xping WINDOW TIMEOUT_MS    exit 0: answered, 1: no answer in time, 2: cannot ask
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdlib.h>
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

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const Window window = strtoul(argv[1], NULL, 0);
    const long timeout = atol(argv[2]);
    Display* d = XOpenDisplay(NULL);
    if (!d) return 2;
    XSetErrorHandler(ignore_errors);
    const Window root = DefaultRootWindow(d);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);

    Atom* list = NULL;
    int count = 0, supported = 0;
    if (XGetWMProtocols(d, window, &list, &count)) {
        for (int i = 0; i < count; ++i) supported |= list[i] == ping;
        XFree(list);
    }
    if (!supported) return 2;

    /* The reply goes to the root window for the window manager; there is none under Xvfb,
     * and listening to the root's structure is enough to hear it (toolkits send it with one
     * structure mask or the other). */
    XSelectInput(d, root, StructureNotifyMask | SubstructureNotifyMask);
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)ping;
    e.xclient.data.l[1] = CurrentTime;
    e.xclient.data.l[2] = (long)window;
    XSendEvent(d, window, False, NoEventMask, &e);
    XFlush(d);

    const long deadline = now_ms() + timeout;
    for (;;) {
        while (XPending(d)) {
            XEvent r;
            XNextEvent(d, &r);
            if (r.type == ClientMessage && r.xclient.message_type == protocols &&
                (Atom)r.xclient.data.l[0] == ping && (Window)r.xclient.data.l[2] == window)
                return 0;
        }
        const long left = deadline - now_ms();
        if (left <= 0) return 1;
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, (int)left);
    }
}
