// The node tree: the root creates the dispatcher, arena and maths; children share them.
#include "graph/AudioNode.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace qn;

// Checks who owns and who shares the dispatcher, ports and maths of a node tree. A node built with
// a null parent makes its own set, and a node built with a parent takes over that parent's
// pointers, so an event posted on one node reaches subscribers anywhere in the same tree but in no
// other. The responder below records the values it hears; delivery happens inside the post, so the
// tests read them straight afterwards.
class ListeningNode : public AudioNode
{
public:
    explicit ListeningNode (AudioNode* parentNode)
        : AudioNode (parentNode)
    {
    }
    void respond (const Event& event) override { heard.push_back (event.getValue()); }
    std::vector<int> heard;
};

TEST (AudioNode, ChildrenShareTheRootsDispatcherArenaAndMaths)
{
    AudioNode root (nullptr);
    ASSERT_NE (root.treeDispatcher, nullptr);
    ASSERT_NE (root.ports, nullptr);
    ASSERT_NE (root.math, nullptr);
    EXPECT_EQ (root.parent, nullptr);
    EXPECT_FALSE (root.treeDispatcher->isQueued());
    EXPECT_EQ (root.getDispatcher(), root.treeDispatcher);

    ListeningNode child (&root);
    ListeningNode grandchild (&child);
    EXPECT_EQ (grandchild.parent, &child);
    // The casts give both list entries one type, without which the braced list has no deducible
    // element type.
    for (const AudioNode* node : {(AudioNode*) &child, (AudioNode*) &grandchild})
    {
        EXPECT_EQ (node->treeDispatcher, root.treeDispatcher);
        EXPECT_EQ (node->ports, root.ports);
        EXPECT_EQ (node->math, root.math);
    }

    grandchild.subscribe (evWaveCommand);
    child.postInt (evWaveCommand, 4);
    EXPECT_EQ (grandchild.heard, (std::vector<int>{4}));
    // The child posted the event but never subscribed, so posting alone does not make a node hear
    // it.
    EXPECT_TRUE (child.heard.empty());
}

TEST (AudioNode, DestroyingAChildLeavesTheSharedObjects)
{
    AudioNode root (nullptr);
    ListeningNode listener (&root);
    listener.subscribe (evWaveCommand);
    {
        // The inner scope destroys this node before the checks; its changes must outlive it, since
        // they were made in the root's objects.
        AudioNode child (&root);
        child.ports->mix.control.setValue (0.5f);
        child.math->setSampleRate (48000.0);
    }
    EXPECT_EQ (root.ports->mix.control.getValue(), 0.5f);
    EXPECT_EQ (root.math->sampleRate, 48000.0);
    root.postInt (evWaveCommand, 1);
    EXPECT_EQ (listener.heard, (std::vector<int>{1}));
}

TEST (AudioNode, ANodeWithoutParentIsARootOfItsOwn)
{
    auto first = std::make_unique<AudioNode> (nullptr);
    auto second = std::make_unique<AudioNode> (nullptr);
    EXPECT_NE (first->treeDispatcher, second->treeDispatcher);
    EXPECT_NE (first->ports, second->ports);
    EXPECT_NE (first->math, second->math);

    ListeningNode listener (second.get());
    // Subscribing through a node registers it with the dispatcher of its own root, here the second
    // one.
    listener.subscribe (evWaveCommand);
    first->postInt (evWaveCommand, 1);
    EXPECT_TRUE (listener.heard.empty());
}

} // namespace
