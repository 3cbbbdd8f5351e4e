// A node of the processing tree; the root owns the dispatcher, port arena and maths the tree
// shares.
#pragma once

#include "graph/AllPorts.h"
#include "graph/AudioMath.h"
#include "messaging/EventDispatcher.h"
#include "messaging/EventPoster.h"
#include "messaging/EventResponder.h"

namespace qn
{

// Built with a parent, a node shares its parent's dispatcher, arena and maths; built without
// one, it is a root and creates a synchronous dispatcher, an arena and maths of its own, and
// deletes them (in that order) when it goes.
class AudioNode : public EventPoster, public EventResponder
{
public:
    explicit AudioNode (AudioNode* parentNode);
    ~AudioNode() override;

    AllPorts* ports;
    AudioMath* math;
    AudioNode* parent;
    EventDispatcher* treeDispatcher;

private:
    JUCE_DECLARE_NON_COPYABLE (AudioNode)
};

} // namespace qn
