#include "X11HostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace abihost
{

namespace
{

// A host's toolkit reports an X error and carries on; Xlib's own handler ends the process, and
// a plug-in's windowing code may well cause errors it does not handle (JUCE asks for window
// manager atoms that a bare X server lacks).
int letErrorPass (Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

std::unique_ptr<X11HostWindow> X11HostWindow::open (int width, int height, std::string& error)
{
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
    {
        error = "no X display";
        return nullptr;
    }
    XSetErrorHandler (&letErrorPass);
    const int screen = DefaultScreen (display);
    const Window window =
        XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0,
                             static_cast<unsigned> (width), static_cast<unsigned> (height), 0,
                             BlackPixel (display, screen), BlackPixel (display, screen));
    XSelectInput (display, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapWindow (display, window);
    // Wait until the server has mapped it, so that a child or the focus can be given to it.
    for (XEvent event;;)
    {
        XNextEvent (display, &event);
        if (event.type == MapNotify && event.xmap.window == window)
            break;
    }
    return std::unique_ptr<X11HostWindow> (new X11HostWindow (display, window));
}

X11HostWindow::X11HostWindow (Display* d, unsigned long w)
    : display (d)
    , window (w)
{
}

X11HostWindow::~X11HostWindow()
{
    XDestroyWindow (display, window);
    XCloseDisplay (display);
}

void* X11HostWindow::handle() const
{
    return reinterpret_cast<void*> (window);
}

void X11HostWindow::takeFocus()
{
    XSetInputFocus (display, window, RevertToParent, CurrentTime);
    XSync (display, False);
}

void X11HostWindow::pump()
{
    XSync (display, False);
    while (XPending (display) > 0)
    {
        XEvent event;
        XNextEvent (display, &event);
        if (event.type == KeyPress && event.xkey.window == window)
            keyPresses.push_back (XLookupKeysym (&event.xkey, 0));
    }
}

std::vector<unsigned long> X11HostWindow::takeKeyPresses()
{
    pump();
    std::vector<unsigned long> taken;
    taken.swap (keyPresses);
    return taken;
}

bool X11HostWindow::hasFocus() const
{
    Window focused = 0;
    int revert = 0;
    XGetInputFocus (display, &focused, &revert);
    return focused == window;
}

} // namespace abihost
