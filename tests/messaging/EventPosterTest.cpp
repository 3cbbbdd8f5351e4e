// Posters build the events of their post operations; handlers post and respond on one dispatcher.
#include "RecordingResponder.h"
#include "messaging/EventDispatcher.h"
#include "messaging/EventHandler.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{

using namespace qn;

// Keeps only the latest event, read through the base accessors, so a field the event's kind lacks
// overwrites the earlier value with the base default. The values are copied out because the tests
// look at them after the post has returned and its event may be gone.
class CapturingResponder : public EventResponder
{
public:
    void respond (const Event& event) override
    {
        ++count;
        id = event.id;
        type = event.type;
        value = event.getValue();
        address = event.getAddress();
        addressed = event.isAddressed();
        text = event.getText();
        component = event.getComponent();
        placement = event.getPlacement().getFlags();
        controller = event.getController();
        controllerValue = event.getControllerValue();
        parameter = event.getParameter();
    }

    int count = 0, id = -1, type = 0, value = 0, address = 0;
    bool addressed = false;
    juce::String text;
    juce::Component* component = nullptr;
    int placement = 0, controller = 0, controllerValue = 0, parameter = 0;
};

class Posting : public testing::Test
{
protected:
    Posting()
    {
        poster.setDispatcher (&dispatcher);
        responder.setDispatcher (&dispatcher);
        // Subscribing goes through the dispatcher, so setDispatcher has to come first. An id left
        // out of this list would not reach the responder, and its test would see the values of the
        // event before.
        for (int id : {evWaveCommand, evDragDropped, evStatusText, evOpenUrl, evMidiLearnTarget,
                       evShowAdvanced, evErrorMessage})
            responder.subscribe (id);
    }

    // Declared first and so destroyed last, after the poster and the responder that were given its
    // address. Built with false, it delivers during the post: the tests check the responder on the
    // very next line.
    EventDispatcher dispatcher{false};
    EventPoster poster;
    CapturingResponder responder;
};

// An unaddressed event also reads address 0, so a receiver has to ask isAddressed before it trusts
// the address.
TEST_F (Posting, IntEventsAreAddressedOnlyThroughPostIntTo)
{
    poster.postInt (evWaveCommand, 5);
    EXPECT_EQ (responder.type, eventTypeInt);
    EXPECT_EQ (responder.value, 5);
    EXPECT_FALSE (responder.addressed);
    EXPECT_EQ (responder.address, 0);

    // The value comes before the address: 7 is the value and 3 the address.
    poster.postIntTo (evDragDropped, 7, 3);
    EXPECT_EQ (responder.id, evDragDropped);
    EXPECT_EQ (responder.value, 7);
    EXPECT_TRUE (responder.addressed);
    EXPECT_EQ (responder.address, 3);
}

TEST_F (Posting, StringActionAndMidiLearnPosts)
{
    poster.postStatus ("Tip");
    EXPECT_EQ (responder.id, evStatusText);
    EXPECT_EQ (responder.text, "Tip");
    // An empty text is still an event: the count goes from 1 to 2 and "Tip" is replaced, which is
    // how a status line gets cleared.
    poster.postStatus ({});
    EXPECT_EQ (responder.count, 2);
    EXPECT_TRUE (responder.text.isEmpty());

    poster.postString (evOpenUrl, "https://example.org/");
    EXPECT_EQ (responder.id, evOpenUrl);
    EXPECT_EQ (responder.type, eventTypeString);
    EXPECT_EQ (responder.text, "https://example.org/");

    poster.postAction (evShowAdvanced);
    EXPECT_EQ (responder.id, evShowAdvanced);
    EXPECT_EQ (responder.type, eventTypeAction);

    juce::Label label;
    // The controller value -1 has to arrive unchanged; the base accessor's neutral answer would be
    // 0.
    poster.postMidiLearn (evMidiLearnTarget, &label, juce::Justification (2), 11, -1, 16);
    EXPECT_EQ (responder.type, eventTypeMidiLearn);
    EXPECT_EQ (responder.component, &label);
    EXPECT_EQ (responder.placement, 2);
    EXPECT_EQ (responder.controller, 11);
    EXPECT_EQ (responder.controllerValue, -1);
    EXPECT_EQ (responder.parameter, 16);

    poster.postEvent (StringEvent (evErrorMessage, "Title\nMessage"));
    EXPECT_EQ (responder.id, evErrorMessage);
    EXPECT_EQ (responder.text, "Title\nMessage");
}

TEST_F (Posting, PostsForwardToTheLinkedDispatcher)
{
    // Built with true, the peer gets its forwarded events handed out by timerCallback, which the
    // test calls itself instead of waiting for a timer.
    EventDispatcher peer (true);
    CapturingResponder peerResponder;
    peer.subscribe (&peerResponder, evWaveCommand);
    dispatcher.setLinked (&peer);

    poster.postInt (evWaveCommand, 9);
    peer.timerCallback();
    EXPECT_EQ (peerResponder.count, 1);
    EXPECT_EQ (peerResponder.value, 9);
    // The fixture's dispatcher outlives this local peer, so the link is cut before the peer is
    // destroyed.
    dispatcher.setLinked (nullptr);
}

// Apart from the null dispatcher, the check is that each call returns normally.
TEST (EventPoster, WithoutADispatcherNothingIsPostedOrSubscribed)
{
    EventPoster poster;
    EXPECT_EQ (poster.getDispatcher(), nullptr);
    poster.postAction (evShowAdvanced);
    poster.postStatus ("nobody hears this");
    poster.postMidiLearn (evMidiLearned, nullptr, 0, 1, 2, 3);

    EventResponder responder;
    responder.subscribe (evStatusText);
    responder.respond (ActionEvent (evShowAdvanced));
}

TEST (EventHandler, ReceivesWhatItPostsItself)
{
    // Inherits the constructors, so the handler gets its dispatcher on construction and needs no
    // setDispatcher call.
    class Handler : public EventHandler
    {
    public:
        using EventHandler::EventHandler;
        void respond (const Event& event) override { received.push_back (event.id); }
        std::vector<int> received;
    };

    EventDispatcher dispatcher (false);
    Handler handler (&dispatcher);
    EXPECT_EQ (handler.getDispatcher(), &dispatcher);
    handler.subscribe (evHideAdvanced);
    handler.postAction (evHideAdvanced);
    // Not subscribed, so this post must leave no trace: posting an id does not subscribe the
    // handler to it.
    handler.postAction (evShowAdvanced);
    EXPECT_EQ (handler.received, (std::vector<int>{evHideAdvanced}));
}

} // namespace
