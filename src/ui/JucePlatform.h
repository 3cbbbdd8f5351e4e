// The desktop through JUCE: its mouse source, displays, modifier keys, clock and URL launch; the
// host's keyboard through the X server.
#pragma once

#include "ui/HostKeyboard.h"
#include "ui/Platform.h"

namespace qn
{

class JucePlatform final : public Platform
{
public:
    JucePlatform() = default;

    void hidePointer (juce::Component& component) override;
    void restorePointer (juce::Component& component) override;
    juce::Point<int> getPointerPosition() const override;
    void warpPointer (juce::Point<int> screenPosition) override;
    std::optional<juce::Rectangle<int>>
    getDisplayArea (juce::Point<int> screenPosition) const override;
    juce::ModifierKeys getRealtimeModifiers() const override;
    void releaseStaleMouseButtons (juce::Component& component) override;
    void noteHostKeyboard (juce::Component& editor) override;
    void returnKeyboardToHost (juce::Component& editor) override;
    void passKeyToHost (juce::Component& editor, const juce::KeyPress& key) override;
    juce::uint32 getMillisecondCounter() const override;
    bool openInBrowser (const juce::URL& address) override;

private:
    HostKeyboard hostKeyboard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JucePlatform)
};

} // namespace qn
