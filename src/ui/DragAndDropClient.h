// A drop target mixed into the drag controls: highlights while a drag hovers and turns a drop
// into an addressed int event.
#pragma once

#include "messaging/EventHandler.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

class ControlEditor;

// Inert until attached. The owning control reads isHighlighted and isDragOver when it paints.
// Message thread only.
class DragAndDropClient : public juce::DragAndDropTarget
{
public:
    explicit DragAndDropClient (ControlEditor& owner);
    ~DragAndDropClient() override;

    // Starts accepting drops for the component, posting them with the index as address, and
    // follows the hover events. A second call replaces the first.
    void attach (juce::Component* component, int index);

    juce::Component* getDropComponent() const noexcept { return component; }
    void setHighlighted (bool shouldBeHighlighted) noexcept { highlighted = shouldBeHighlighted; }
    bool isHighlighted() const noexcept { return highlighted; }
    bool isDragOver() const noexcept { return dragOver; }

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

private:
    // Switches the hover highlight with evDragHoverOn and evDragHoverOff.
    class DragAndDropClientEventHandler : public EventHandler
    {
    public:
        DragAndDropClientEventHandler (EventDispatcher* dispatcher, DragAndDropClient& owner);
        ~DragAndDropClientEventHandler() override;
        void respond (const Event& event) override;

    private:
        DragAndDropClient& client;
    };

    void repaintComponent();

    bool interested = false;
    bool highlighted = false;
    bool dragOver = false;
    int index = -1;
    juce::Component* component = nullptr;
    EventDispatcher* const dispatcher;
    std::unique_ptr<DragAndDropClientEventHandler> handler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragAndDropClient)
};

} // namespace qn
