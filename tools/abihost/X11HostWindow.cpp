#include "X11HostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace abihost
{

namespace
{

int ignoreXError (Display*, XErrorEvent*)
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
    // Xlib's default handler ends the process on the first error; under a bare X server JUCE's
    // window-manager properties give such errors (BadAtom). Hosts keep them from ending the
    // process, for themselves and the plug-ins they load.
    XSetErrorHandler (ignoreXError);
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
            keyPresses.push_back ({XLookupKeysym (&event.xkey, 0), event.xkey.state});
    }
}

std::vector<X11HostWindow::KeyPressed> X11HostWindow::takeKeys()
{
    pump();
    std::vector<KeyPressed> taken;
    taken.swap (keyPresses);
    return taken;
}

std::vector<unsigned long> X11HostWindow::takeKeyPresses()
{
    std::vector<unsigned long> symbols;
    for (const auto& key : takeKeys())
        symbols.push_back (key.keySymbol);
    return symbols;
}

bool X11HostWindow::hasFocus() const
{
    Window focused = 0;
    int revert = 0;
    XGetInputFocus (display, &focused, &revert);
    return focused == window;
}

} // namespace abihost
