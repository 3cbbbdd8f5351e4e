// The frame around the selected points of the wave editor: moved by its body, stretched by its
// eight handles, and reporting every move and resize to its owner's listener.
#pragma once

#include "ui/waveedit/SelectionGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

namespace qn
{

class Mouse;
class ResizeHandle;
class WaveControl;

// Knows nothing of points: it keeps the selected slots for its owner and exposes an origin
// and scale factors that map the offsets recorded at the last capture onto its bounds. It
// never deletes itself: a click that ends the selection asks the owner to remove it once the
// click has been handled. Message thread only.
class Selection : public juce::Component
{
public:
    Selection (WaveControl& owner, int handleSize, int handleBoxSize, int pointMargin,
               juce::Rectangle<int> limits);
    ~Selection() override;

    // The bounds become the reference of the scale: both factors are 1 from here on.
    void captureReference();
    void setLimits (juce::Rectangle<int> newLimits) noexcept { limits = newLimits; }
    juce::Rectangle<int> getLimits() const noexcept { return limits; }
    void setPointIndices (std::vector<int> slots) { pointIndices = std::move (slots); }
    const std::vector<int>& getPointIndices() const noexcept { return pointIndices; }

    // Registers the listener with the frame and keeps it.
    void setSelectionListener (std::unique_ptr<juce::ComponentListener> listener);
    // Registers or unregisters the kept listener, around the owner's own changes of the bounds.
    void setListenerAttached (bool attached);
    // Keeps the listener of a running fly-in, registered with the desktop's animator; a
    // previous one is taken off the animator first.
    void setAnimationListener (std::unique_ptr<juce::ChangeListener> listener);
    // Takes the fly-in's listener off the animator; the frame keeps it until it goes, so the
    // listener may call this from its own callback.
    void detachAnimationListener();

    // Makes the eight handles visible, the first time only.
    void showHandles();
    void setHandlesVisible (bool visible);
    ResizeHandle& getHandle (SelectionGeometry::Handle handle) const noexcept;

    juce::Point<int> getOrigin() const noexcept { return origin; }
    juce::Point<int> getInnerSize() const noexcept { return innerSize; }
    juce::Point<float> getScale() const noexcept { return scale; }
    const SelectionGeometry& getGeometry() const noexcept { return geometry; }

    void postStatus (const juce::String& text);
    const juce::String& getResizeHelp() const noexcept;
    // The end of a press on the body or on a handle: the pointer and the handles come back; a
    // click without movement with Alt or Shift, or a multiple click, ends the selection.
    void pressReleased (const juce::MouseEvent& event);
    // A press whose release will not come (the focus went elsewhere): pointer and handles back.
    void cancelPress();
    // A press on the body or a handle: the pointer and the handles hide until the release.
    void beginPress();

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void moved() override;

private:
    WaveControl& owner;
    const SelectionGeometry geometry;
    juce::Point<int> origin;
    juce::Point<int> innerSize;
    juce::Point<float> scale{1.0f, 1.0f};
    bool handlesShown = false;
    bool pressed = false;
    juce::Rectangle<int> pressBounds;
    juce::Rectangle<int> limits;
    std::array<std::unique_ptr<ResizeHandle>, SelectionGeometry::handleCount> handles;
    std::unique_ptr<juce::ComponentListener> selectionListener;
    std::unique_ptr<juce::ChangeListener> animationListener;
    std::vector<int> pointIndices;
    juce::Rectangle<int> reference;
    bool listenerAttached = false;
    // Hides the pointer for the body and the handles alike.
    std::unique_ptr<Mouse> mouse;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Selection)
};

} // namespace qn
