/*
 * Drives and observes an X display through a connection of its own. connect() hands out an object
 * only after finding the XTEST extension, which the input methods depend on. Those methods queue
 * fake events and flush them without waiting for the server, so a caller that needs them handled
 * calls sync() next. Screen positions are relative to the default root window, for the pointer and
 * for captures alike.
 */
#include "X11Desktop.h"

// After JUCE's headers: Xlib's macros (KeyPress, None, Bool) would break them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vsthost
{
namespace
{

// Gives the number of places to shift a colour mask down: 0xff0000 gives 16. An empty mask gives
// 0, and the test for it keeps the loop from running forever.
int lowestBit (unsigned long mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0)
    {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

} // namespace

std::unique_ptr<X11Desktop> X11Desktop::connect (juce::String& error)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
    {
        // For a null argument, Xlib returns the name that XOpenDisplay would have tried, which
        // tells an unset DISPLAY from one that cannot be reached.
        const juce::String name (XDisplayName (nullptr));
        error = name.isEmpty() ? "no X display: DISPLAY is not set"
                               : "cannot open the X display " + name;
        return nullptr;
    }
    int event = 0, firstError = 0, major = 0, minor = 0;
    if (!XTestQueryExtension (display, &event, &firstError, &major, &minor))
    {
        // No object owns the connection yet, so it is closed by hand here.
        XCloseDisplay (display);
        error = "the X display has no XTEST extension to send input through";
        return nullptr;
    }
    return std::unique_ptr<X11Desktop> (new X11Desktop (display));
}

X11Desktop::X11Desktop (_XDisplay* d)
    : display (d)
{
}

X11Desktop::~X11Desktop()
{
    XCloseDisplay (display);
}

juce::Point<int> X11Desktop::toScreen (void* window, juce::Point<int> local) const
{
    int x = 0, y = 0;
    ::Window child = 0;
    // The server does the conversion, so the offsets of all enclosing windows are counted. The
    // child it reports is not used.
    XTranslateCoordinates (display, (::Window) window, DefaultRootWindow (display), local.x,
                           local.y, &x, &y, &child);
    return {x, y};
}

bool X11Desktop::hasViewableChild (void* window) const
{
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Lists direct children only; a failed query counts as no child.
    if (XQueryTree (display, (::Window) window, &root, &parent, &children, &count) == 0)
        return false;
    bool viewable = false;
    for (unsigned int i = 0; i < count && !viewable; ++i)
    {
        XWindowAttributes attributes;
        // IsViewable requires that the window and all its ancestors are mapped, so a mapped child
        // in a hidden parent does not count.
        viewable = XGetWindowAttributes (display, children[i], &attributes) != 0 &&
                   attributes.map_state == IsViewable;
    }
    // Xlib allocates the list and leaves it to the caller to free.
    if (children != nullptr)
        XFree (children);
    return viewable;
}

void X11Desktop::movePointer (juce::Point<int> screen)
{
    // XTEST takes its last argument as a delay in milliseconds; CurrentTime is 0, so the event is
    // sent without one.
    XTestFakeMotionEvent (display, DefaultScreen (display), screen.x, screen.y, CurrentTime);
    XFlush (display);
}

void X11Desktop::setButton (int button, bool down)
{
    // The button stays down until a second call with down set to false, which lets pointer moves
    // in between make a drag.
    XTestFakeButtonEvent (display, (unsigned int) button, down ? True : False, CurrentTime);
    XFlush (display);
}

void X11Desktop::setModifierKeys (juce::ModifierKeys modifiers, bool down)
{
    const std::pair<int, KeySym> keys[] = {{juce::ModifierKeys::shiftModifier, XK_Shift_L},
                                           {juce::ModifierKeys::ctrlModifier, XK_Control_L},
                                           {juce::ModifierKeys::altModifier, XK_Alt_L}};
    // Presses go out as left-hand keys. A release needs the same modifiers as its press, or a key
    // stays held.
    for (const auto& [flag, symbol] : keys)
        if (modifiers.testFlags (flag))
            XTestFakeKeyEvent (display, XKeysymToKeycode (display, symbol), down ? True : False,
                               CurrentTime);
    XFlush (display);
}

void X11Desktop::tapKey (unsigned long keySymbol)
{
    // XTEST sends physical keys, so the symbol is mapped to a keycode and no modifier is added. A
    // symbol that needs Shift has to be tapped with Shift already held.
    const auto code = XKeysymToKeycode (display, (KeySym) keySymbol);
    XTestFakeKeyEvent (display, code, True, CurrentTime);
    XTestFakeKeyEvent (display, code, False, CurrentTime);
    XFlush (display);
}

void X11Desktop::sync()
{
    // Waits for the server's answer; False keeps events that have arrived in the queue instead of
    // discarding them.
    XSync (display, False);
}

juce::Image X11Desktop::capture (juce::Rectangle<int> area) const
{
    // Starts out black, which is what the caller gets if the screen cannot be read.
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), true);
    // The area must lie within the root window, since the server rejects a request that reaches
    // past its edge.
    auto* shot = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                            (unsigned int) area.getWidth(), (unsigned int) area.getHeight(),
                            AllPlanes, ZPixmap);
    if (shot == nullptr)
        return image;

    // The channel layout comes from the image's masks, so the loop works for different colour
    // depths.
    const int shifts[] = {lowestBit (shot->red_mask), lowestBit (shot->green_mask),
                          lowestBit (shot->blue_mask)};
    const unsigned long masks[] = {shot->red_mask, shot->green_mask, shot->blue_mask};
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto value = XGetPixel (shot, x, y);
            juce::uint8 rgb[3];
            for (int c = 0; c < 3; ++c)
            {
                const auto maximum = masks[c] >> shifts[c];
                // Scales a channel to 0 to 255 by its own maximum. With a red mask of 0xf800 the
                // shift is 11 and the maximum 31, so a red of 16 becomes 131 and 31 becomes 255.
                // An empty mask gives 0 rather than a division by zero.
                rgb[c] = (juce::uint8) (
                    maximum == 0 ? 0 : ((value & masks[c]) >> shifts[c]) * 255 / maximum);
            }
            pixels.setPixelColour (x, y, juce::Colour (rgb[0], rgb[1], rgb[2]));
        }
    XDestroyImage (shot);
    return image;
}

unsigned long X11Desktop::keySymbolFor (const juce::String& name)
{
    static const std::pair<const char*, KeySym> named[] = {
        {"left", XK_Left},           {"right", XK_Right},   {"up", XK_Up},     {"down", XK_Down},
        {"escape", XK_Escape},       {"return", XK_Return}, {"tab", XK_Tab},   {"space", XK_space},
        {"backspace", XK_BackSpace}, {"delete", XK_Delete}, {"home", XK_Home}, {"end", XK_End},
        {"pageup", XK_Prior},        {"pagedown", XK_Next},
    };
    // Names match exactly, so "Left" is not found.
    for (const auto& [text, symbol] : named)
        if (name == text)
            return symbol;
    // For these characters the X symbol's name is the character itself. This also settles a lone
    // "f" before the function keys are tried.
    if (name.length() == 1 && name.containsOnly ("abcdefghijklmnopqrstuvwxyz0123456789"))
        return XStringToKeysym (name.toRawUTF8());
    // The symbols for F1 to F12 are consecutive, so "f10" is XK_F1 + 9. Numbers outside 1 to 12,
    // such as "f0" or "f13", fall through to 0.
    if (name.startsWith ("f") && name.length() <= 3 &&
        name.substring (1).containsOnly ("0123456789"))
        if (const auto n = name.substring (1).getIntValue(); n >= 1 && n <= 12)
            return XK_F1 + (KeySym) (n - 1);
    return 0;
}

} // namespace vsthost
