// A picture at its own size; the editor's skins. A clickable panel opens the welcome page.
#pragma once

#include "ui/Control.h"
#include "ui/EditorResources.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

class ControlHost;

// Owns the components placed on it: its destructor deletes them. Message thread only.
class ImagePanel : public Control, public juce::Component
{
public:
    // An image that does not decode gives a 0 x 0 panel that paints nothing.
    ImagePanel (ControlHost& owner, const SkinImage& image, bool opaque, bool clickable);
    ~ImagePanel() override;

    const juce::Image& getImage() const noexcept { return image; }
    bool isClickable() const noexcept { return clickable; }

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& event) override;

protected:
    ControlHost& owner;

private:
    juce::Image image;
    const bool clickable;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImagePanel)
};

} // namespace qn
