// A picture at its own size; the editor's skins. A clickable panel opens the welcome page.
#pragma once

#include "ui/Control.h"
#include "ui/EditorResources.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace qn
{

class ControlHost;

// Owns the components handed to place(); a child that its maker only adds to the panel stays its
// maker's. Message thread only.
class ImagePanel : public Control, public juce::Component
{
public:
    // An image that does not decode gives a 0 x 0 panel that paints nothing.
    ImagePanel (ControlHost& owner, const SkinImage& image, bool opaque, bool clickable);
    ~ImagePanel() override;

    // Makes the part a visible child of the panel, which keeps it until the panel goes.
    template <typename Part>
    Part* place (std::unique_ptr<Part> part)
    {
        auto* raw = part.get();
        addAndMakeVisible (*raw);
        placed.push_back (std::move (part));
        return raw;
    }

    const juce::Image& getImage() const noexcept { return image; }
    bool isClickable() const noexcept { return clickable; }

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& event) override;

protected:
    ControlHost& owner;

private:
    juce::Image image;
    const bool clickable;
    std::vector<std::unique_ptr<juce::Component>> placed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImagePanel)
};

} // namespace qn
