/*
 * Turns a drag into two flags that the owner paints from, and a drop into a posted event. The
 * highlight follows dispatcher events through the nested handler, while the drag-over flag follows
 * JUCE's callbacks for this target alone. Attaching must come first, as it supplies the component,
 * the index and the handler.
 */
#include "ui/DragAndDropClient.h"

#include "ui/ControlEditor.h"

namespace qn
{

DragAndDropClient::DragAndDropClientEventHandler::DragAndDropClientEventHandler (
    EventDispatcher* eventDispatcher, DragAndDropClient& owner)
    : EventHandler (eventDispatcher)
    , client (owner)
{
    subscribe (evDragHoverOn);
    subscribe (evDragHoverOff);
}

DragAndDropClient::DragAndDropClientEventHandler::~DragAndDropClientEventHandler()
{
    unsubscribeAll();
}

void DragAndDropClient::DragAndDropClientEventHandler::respond (const Event& event)
{
    // With two ids subscribed, anything but hover-on means hover-off.
    client.highlighted = event.id == evDragHoverOn;
    client.repaintComponent();
}

DragAndDropClient::DragAndDropClient (ControlEditor& owner)
    : dispatcher (owner.getDispatcher())
{
}

DragAndDropClient::~DragAndDropClient() = default;

void DragAndDropClient::attach (juce::Component* target, int targetIndex)
{
    component = target;
    index = targetIndex;
    interested = true;
    // The old handler leaves the dispatcher in its destructor.
    handler = std::make_unique<DragAndDropClientEventHandler> (dispatcher, *this);
}

bool DragAndDropClient::isInterestedInDragSource (const SourceDetails&)
{
    return interested;
}

void DragAndDropClient::itemDragEnter (const SourceDetails&)
{
    if (!interested)
        return;
    dragOver = true;
    repaintComponent();
}

void DragAndDropClient::itemDragExit (const SourceDetails&)
{
    if (!interested)
        return;
    dragOver = false;
    repaintComponent();
}

void DragAndDropClient::itemDropped (const SourceDetails& details)
{
    // Past this check the handler exists, because attaching sets both.
    if (!interested)
        return;
    // The source must describe itself with a number; text without one converts to 0.
    handler->postIntTo (evDragDropped, (int) details.description, index);
    // JUCE sends no exit after a drop, so the flag is cleared here.
    itemDragExit (details);
}

void DragAndDropClient::repaintComponent()
{
    if (component != nullptr)
        component->repaint();
}

} // namespace qn
