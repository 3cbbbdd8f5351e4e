// An overlay picture over the editor that hides on a click, with links placed on it. The product
// constructs none: it is the toolkit's welcome or about screen, shown again by a SplashClickArea.
#pragma once

#include "ui/ImagePanel.h"

namespace qn
{

// Message thread only.
class Splash : public ImagePanel
{
public:
    explicit Splash (ControlHost& owner);

    // A link in the highlight colour, underlined, 20 pixels high and as wide as its text, at
    // (x, y); a click opens the address in the browser.
    juce::HyperlinkButton& addLink (const juce::String& text, const juce::String& address, int x,
                                    int y);

    void mouseUp (const juce::MouseEvent& event) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Splash)
};

} // namespace qn
