// The editor's queued dispatcher, linked both ways with the processor's for the editor's life.
#pragma once

#include "messaging/EventDispatcher.h"
#include "messaging/EventPoster.h"
#include "messaging/EventResponder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

// Built before any control and destroyed after all of them, on the message thread. Events the
// processor delivers with forwarding are queued here too; events this dispatcher delivers with
// forwarding reach the processor's responders first.
class ControlEditor : public juce::DragAndDropContainer, public EventPoster, public EventResponder
{
public:
    explicit ControlEditor (EventDispatcher* processorDispatcher);
    // Unlinks the processor's dispatcher (waiting for a forward in progress), then deletes this
    // side's.
    ~ControlEditor() override;

    EventDispatcher* getDispatcher() const noexcept { return dispatcher.get(); }

    // Cuts the link both ways (waiting for a forward in progress) and stops this side's
    // deliveries, so that nothing reaches the editor's responders while they go; the
    // destructor does the same.
    void unlinkDispatchers();

private:
    std::unique_ptr<EventDispatcher> dispatcher;
    EventDispatcher* const processorDispatcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlEditor)
};

} // namespace qn
