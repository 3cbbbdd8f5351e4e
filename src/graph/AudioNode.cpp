/*
 * Wires a node into its tree: a root creates the maths, arena and dispatcher, while a child copies
 * the three pointers from its parent, so one set serves the whole tree.
 */
#include "graph/AudioNode.h"

namespace qn
{

namespace
{

// Default-initialised: the ports zero their own samples, one pass over the large block.
std::unique_ptr<AllPorts> createArena()
{
    return std::unique_ptr<AllPorts> (new AllPorts);
}

} // namespace

AudioNode::AudioNode (AudioNode* parentNode)
    : ownedMath (parentNode == nullptr ? std::make_unique<AudioMath>() : nullptr)
    , ownedPorts (parentNode == nullptr ? createArena() : nullptr)
    , ownedDispatcher (parentNode == nullptr ? std::make_unique<EventDispatcher> (false) : nullptr)
    , ports (parentNode != nullptr ? parentNode->ports : ownedPorts.get())
    , math (parentNode != nullptr ? parentNode->math : ownedMath.get())
    , parent (parentNode)
    , treeDispatcher (parentNode != nullptr ? parentNode->treeDispatcher : ownedDispatcher.get())
{
    // The poster and the responder base each keep a dispatcher pointer of their own, so both must
    // be set.
    EventPoster::setDispatcher (treeDispatcher);
    EventResponder::setDispatcher (treeDispatcher);
}

AudioNode::~AudioNode() = default;

} // namespace qn
