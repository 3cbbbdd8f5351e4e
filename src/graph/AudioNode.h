// A node of the processing tree; the root owns the dispatcher, port arena and maths the tree
// shares.
#pragma once

#include "graph/AllPorts.h"
#include "graph/AudioMath.h"
#include "messaging/EventDispatcher.h"
#include "messaging/EventPoster.h"
#include "messaging/EventResponder.h"

#include <memory>

namespace qn
{

// Built with a parent, a node shares its parent's dispatcher, arena and maths; built without
// one, it is a root and creates a synchronous dispatcher, an arena and maths of its own, and
// deletes them (in that order) when it goes. A node is built and destroyed on the message
// thread; what its shared pointers reach follows the rules of each class.
class AudioNode : public EventPoster, public EventResponder
{
private:
    // Declared first, so that they exist before the shared pointers below are set from them,
    // and in this order, so that the dispatcher goes first and the maths last.
    std::unique_ptr<AudioMath> ownedMath;
    std::unique_ptr<AllPorts> ownedPorts;
    std::unique_ptr<EventDispatcher> ownedDispatcher;

public:
    explicit AudioNode (AudioNode* parentNode);
    ~AudioNode() override;

    AllPorts* const ports;
    AudioMath* const math;
    AudioNode* const parent;
    EventDispatcher* const treeDispatcher;

private:
    JUCE_DECLARE_NON_COPYABLE (AudioNode)
};

} // namespace qn
