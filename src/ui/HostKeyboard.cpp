#include "ui/HostKeyboard.h"

namespace qn
{

HostKey HostKey::from (const juce::KeyPress& key)
{
    // JUCE's codes under X11: a key symbol's low byte with a flag for the keys of X's 0xff00
    // page (arrows, function keys...), the control characters of Return, Escape, Backspace and
    // Tab, and the character itself for the rest.
    const int code = key.getKeyCode();
    const int pageFlag = juce::KeyPress::leftKey & ~0xff;
    HostKey host;
    if ((code & pageFlag) != 0)
        host.keySymbol = 0xff00ul | (unsigned long) (code & 0xff);
    else if (code > 0 && code < 0x20)
        host.keySymbol = 0xff00ul | (unsigned long) code;
    else if (code >= 0x20 && code <= 0xff)
        host.keySymbol = (unsigned long) code;
    else if (code > 0xff)
        host.keySymbol = 0x01000000ul | (unsigned long) code;
    const auto mods = key.getModifiers();
    host.shift = mods.isShiftDown();
    host.ctrl = mods.isCtrlDown();
    host.alt = mods.isAltDown();
    return host;
}

} // namespace qn

// After JUCE's headers: Xlib's macros (KeyPress, None, Bool) would break them. Nothing below
// names a JUCE type.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace qn
{
namespace
{

thread_local int trappedErrors = 0;

int countError (Display*, XErrorEvent*)
{
    ++trappedErrors;
    return 0;
}

// The errors of the requests made while it lives are counted, not reported: a window of the
// host's may be gone by the time the editor names it.
class ErrorTrap
{
public:
    explicit ErrorTrap (Display* d)
        : display (d)
    {
        XSync (display, False);
        trappedErrors = 0;
        previous = XSetErrorHandler (countError);
    }

    ~ErrorTrap()
    {
        XSync (display, False);
        XSetErrorHandler (previous);
    }

    bool failed() const
    {
        XSync (display, False);
        return trappedErrors > 0;
    }

private:
    Display* const display;
    XErrorHandler previous = nullptr;
};

unsigned int stateOf (const HostKey& key)
{
    return (key.shift ? ShiftMask : 0u) | (key.ctrl ? ControlMask : 0u) | (key.alt ? Mod1Mask : 0u);
}

} // namespace

HostKeyboard::~HostKeyboard()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

bool HostKeyboard::connect()
{
    if (display == nullptr)
        display = XOpenDisplay (nullptr);
    return display != nullptr;
}

unsigned long HostKeyboard::focusWindow() const
{
    Window focused = 0;
    int revert = 0;
    XGetInputFocus (display, &focused, &revert);
    // None and PointerRoot name no window.
    return focused > PointerRoot ? focused : 0;
}

unsigned long HostKeyboard::parentOf (unsigned long window) const
{
    const ErrorTrap trap (display);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    const bool known = XQueryTree (display, window, &root, &parent, &children, &count) != 0;
    if (children != nullptr)
        XFree (children);
    return known && !trap.failed() && parent != root ? parent : 0;
}

bool HostKeyboard::exists (unsigned long window) const
{
    const ErrorTrap trap (display);
    XWindowAttributes attributes;
    return XGetWindowAttributes (display, window, &attributes) != 0 && !trap.failed();
}

void HostKeyboard::noteFocus (unsigned long ownWindow)
{
    if (!connect())
        return;
    if (const auto focused = focusWindow(); focused != 0 && focused != ownWindow)
        notedWindow = focused;
}

void HostKeyboard::returnFocus (unsigned long ownWindow)
{
    if (!connect() || focusWindow() != ownWindow)
        return;
    const auto host = notedWindow != 0 && exists (notedWindow) ? notedWindow : parentOf (ownWindow);
    if (host == 0)
        return;
    const ErrorTrap trap (display);
    XSetInputFocus (display, host, RevertToParent, CurrentTime);
}

bool HostKeyboard::passKey (unsigned long ownWindow, HostKey key)
{
    if (!connect() || key.keySymbol == 0)
        return false;
    if (XKeysymToKeycode (display, key.keySymbol) == 0)
        return false;

    returnFocus (ownWindow);
    auto target = focusWindow();
    if (target == 0 || target == ownWindow)
        target = parentOf (ownWindow);
    if (target == 0)
        return false;

    // As the keyboard gives it: the modifier keys go down, the key goes down and up, the
    // modifier keys come up; a host that follows the modifier keys itself sees them too.
    KeySym modifiers[3];
    int modifierCount = 0;
    if (key.shift)
        modifiers[modifierCount++] = XK_Shift_L;
    if (key.ctrl)
        modifiers[modifierCount++] = XK_Control_L;
    if (key.alt)
        modifiers[modifierCount++] = XK_Alt_L;

    const ErrorTrap trap (display);
    const auto send = [&] (KeySym symbol, bool down, unsigned int state)
    {
        XEvent event{};
        event.xkey.type = down ? KeyPress : KeyRelease;
        event.xkey.display = display;
        event.xkey.window = target;
        event.xkey.root = DefaultRootWindow (display);
        event.xkey.subwindow = None;
        event.xkey.time = CurrentTime;
        event.xkey.state = state;
        event.xkey.keycode = XKeysymToKeycode (display, symbol);
        event.xkey.same_screen = True;
        XSendEvent (display, target, True, down ? KeyPressMask : KeyReleaseMask, &event);
    };
    const auto state = stateOf (key);
    for (int i = 0; i < modifierCount; ++i)
        send (modifiers[i], true, 0);
    send (key.keySymbol, true, state);
    send (key.keySymbol, false, state);
    for (int i = modifierCount; --i >= 0;)
        send (modifiers[i], false, state);
    return !trap.failed();
}

} // namespace qn
