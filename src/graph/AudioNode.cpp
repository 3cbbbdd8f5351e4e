#include "graph/AudioNode.h"

#include <memory>

namespace qn
{

AudioNode::AudioNode (AudioNode* parentNode)
    : parent (parentNode)
{
    if (parent != nullptr)
    {
        treeDispatcher = parent->treeDispatcher;
        ports = parent->ports;
        math = parent->math;
    }
    else
    {
        auto dispatcher = std::make_unique<EventDispatcher> (false);
        // Default-initialised: the ports zero their own samples, one pass over the large block.
        std::unique_ptr<AllPorts> arena (new AllPorts);
        auto maths = std::make_unique<AudioMath>();
        treeDispatcher = dispatcher.release();
        ports = arena.release();
        math = maths.release();
    }

    EventPoster::setDispatcher (treeDispatcher);
    EventResponder::setDispatcher (treeDispatcher);
}

AudioNode::~AudioNode()
{
    if (parent != nullptr)
        return;
    delete treeDispatcher;
    delete ports;
    delete math;
}

} // namespace qn
