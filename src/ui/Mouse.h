// Hides the pointer of one component during a value drag and brings it back afterwards.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

class Platform;

// Message thread only.
class Mouse
{
public:
    Mouse (juce::Component& component, Platform& platform);
    virtual ~Mouse() = default;

    // Hides the pointer; nothing while it is hidden already.
    void hide();
    // Gives the component the normal cursor again and shows the pointer.
    void restore();
    bool isHidden() const noexcept { return hidden; }

private:
    juce::Component& component;
    Platform& platform;
    bool hidden = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mouse)
};

} // namespace qn
