// The base of every control and dialog: a handler on the editor's dispatcher with a tip text.
#pragma once

#include "messaging/EventHandler.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

class ControlEditor;
class TipClient;

// Not a component itself: every concrete control also derives from juce::Component. Message
// thread only.
class Control : public EventHandler
{
public:
    explicit Control (ControlEditor& owner);
    // Leaves the editor's dispatcher, so a control may go while the editor lives.
    ~Control() override;

    // The object seen as a component; found by a cast once the object is fully built, then kept.
    juce::Component* getComponent();

    // Posts the text as status text while the mouse is over the control. An empty text on a
    // control without a tip creates nothing; on one with a tip it silences it.
    void setTip (const juce::String& text);
    // Switches an existing tip on or off.
    void setTipEnabled (bool enabled);
    TipClient* getTipClient() const noexcept { return tipClient.get(); }

private:
    juce::Component* component = nullptr;
    std::unique_ptr<TipClient> tipClient;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Control)
};

} // namespace qn
