// The desktop through JUCE: its mouse source, displays, modifier keys, clock and URL launch.
#pragma once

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
    juce::uint32 getMillisecondCounter() const override;
    bool openInBrowser (const juce::URL& address) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JucePlatform)
};

} // namespace qn
