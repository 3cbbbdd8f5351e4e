// An area that shows a splash overlay again when clicked, drawing its hover image under the
// mouse. The product constructs none: it goes with a Splash, on a face that has one.
#pragma once

#include "ui/Control.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

class Splash;

// Takes the hover image's size. Message thread only.
class SplashClickArea : public Control, public juce::Component
{
public:
    SplashClickArea (ControlEditor& owner, Splash& splash, const juce::Image& hoverImage);

    bool isHovered() const noexcept { return hovered; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    juce::Component::SafePointer<Splash> splash;
    const juce::Image hoverImage;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SplashClickArea)
};

} // namespace qn
