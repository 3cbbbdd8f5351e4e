// The host's own top-level X window, on its own connection: the parent it hands a plug-in in
// effEditOpen, and the window that gets the keys the plug-in's editor leaves to the host.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace abihost
{

class X11HostWindow
{
public:
    // A mapped window of `width` x `height` on the display in $DISPLAY; null with `error` set
    // when there is no display. From then on an X error of any connection in the process is
    // let pass, as a host's toolkit does, instead of ending the process.
    static std::unique_ptr<X11HostWindow> open (int width, int height, std::string& error);
    ~X11HostWindow();

    // The window's id as effEditOpen takes it.
    void* handle() const;
    // Gives this window the keyboard focus, as a host's window has it before the user clicks.
    void takeFocus();
    // Handles the host's own events, keeping the key symbols of the key presses that reached
    // this window.
    void pump();
    // A key pressed in this window: its key symbol and the modifier state (X's ShiftMask,
    // ControlMask, Mod1Mask...).
    struct KeyPressed
    {
        unsigned long keySymbol = 0;
        unsigned int state = 0;
    };
    // The keys pressed in this window since the last call, with their modifiers / their key
    // symbols alone.
    std::vector<KeyPressed> takeKeys();
    std::vector<unsigned long> takeKeyPresses();
    // True when the X input focus is this window itself.
    bool hasFocus() const;

private:
    X11HostWindow (_XDisplay* display, unsigned long window);

    _XDisplay* const display;
    const unsigned long window;
    std::vector<KeyPressed> keyPresses;
};

} // namespace abihost
