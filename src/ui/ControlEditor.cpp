/*
 * Owns the editor's dispatcher, makes it the one its own poster and responder bases use, and ties
 * it to the processor's dispatcher if there is one.
 */
#include "ui/ControlEditor.h"

namespace qn
{

ControlEditor::ControlEditor (EventDispatcher* processorSide)
    : dispatcher (std::make_unique<EventDispatcher> (true))
    , processorDispatcher (processorSide)
{
    EventPoster::setDispatcher (dispatcher.get());
    EventResponder::setDispatcher (dispatcher.get());

    if (processorDispatcher != nullptr)
    {
        dispatcher->setLinked (processorDispatcher);
        processorDispatcher->setLinked (dispatcher.get());
    }
}

ControlEditor::~ControlEditor()
{
    // After this no thread can forward into the dispatcher that goes next.
    unlinkDispatchers();
    dispatcher.reset();
}

void ControlEditor::unlinkDispatchers()
{
    // Needs a live dispatcher, and runs again from the destructor after an earlier explicit call.
    if (processorDispatcher != nullptr)
        processorDispatcher->setLinked (nullptr);
    dispatcher->setLinked (nullptr);
    dispatcher->stopTimer();
}

} // namespace qn
