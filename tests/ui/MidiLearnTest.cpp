// MIDI learn in the editor: the clients' claim and release choreography and the display.
#include "UiTestSupport.h"

#include "ui/MidiLearnDisplay.h"
#include "ui/MidiMapClient.h"

namespace
{

using uitest::click;
using uitest::EventLog;
using uitest::mouseAt;

// Two mappable controls, for parameters 11 and 12, and a display follow MIDI-learn events that
// pass through the host's queue. A press in learn mode posts a release and then a target event;
// learned, mapping and unmapped events then change the controller each client holds. Nothing
// posted arrives before host.tick(), so the helpers tick after each action. The log subscribes to
// release, target and unmapped events alone, so learned and mapping events leave it untouched.
class Learnable : public qn::AudioControl, public juce::Component
{
public:
    Learnable (qn::ControlHost& editor, int index)
        : qn::AudioControl (editor, index)
    {
        setSize (40, 40);
        makeMidiMappable();
    }
    qn::MidiMapClient& client() { return *getMidiMapClient(); }
};

class MidiLearnTest : public uitest::UiTest
{
protected:
    void learnOn()
    {
        host.getControlEditor().postAction (qn::evMidiLearnOn);
        host.tick();
    }
    void press (Learnable& control)
    {
        // The event goes straight to the client's handler, so the control need not be on screen or
        // under a real pointer.
        control.client().mouseDown (mouseAt (control, {5, 5}));
        host.tick();
    }

    // The controls and the log use the host, which as a base member is built before them and
    // destroyed after them.
    Learnable a{host, 11};
    Learnable b{host, 12};
    EventLog log{host.editorDispatcher(),
                 {qn::evMidiLearnRelease, qn::evMidiLearnTarget, qn::evMidiUnmapped}};
};

TEST_F (MidiLearnTest, WithLearnModeOffAPressPostsNothing)
{
    press (a);
    EXPECT_TRUE (log.entries.empty());
    EXPECT_FALSE (a.client().isLearnTarget());
}

TEST_F (MidiLearnTest, APressClaimsTheTargetAndTheOwnReleaseDoesNotUndoIt)
{
    learnOn();
    press (a);
    // The release comes first so that an earlier target lets go before the new claim. The claiming
    // client receives its own release too and must still end as the target.
    ASSERT_EQ (log.ids(), (std::vector<int>{qn::evMidiLearnRelease, qn::evMidiLearnTarget}));
    const auto& target = log.entries[1];
    EXPECT_EQ (target.component, &a);
    EXPECT_EQ (target.placement, juce::Justification::top);
    // -1 stands for no controller and no value, since nothing has been learned yet.
    EXPECT_EQ (target.controller, -1);
    EXPECT_EQ (target.controllerValue, -1);
    EXPECT_EQ (target.parameter, 11);
    EXPECT_TRUE (a.client().isLearnTarget());
}

TEST_F (MidiLearnTest, ANewTargetReleasesTheOldAndASecondPressReleasesItself)
{
    learnOn();
    press (a);
    press (b);
    EXPECT_FALSE (a.client().isLearnTarget());
    EXPECT_TRUE (b.client().isLearnTarget());

    // Clearing the log leaves only the events of the second press on b.
    log.entries.clear();
    press (b);
    EXPECT_FALSE (b.client().isLearnTarget());
    ASSERT_EQ (log.ids(), (std::vector<int>{qn::evMidiLearnRelease, qn::evMidiLearnTarget}));
    EXPECT_EQ (log.entries[1].controller, -1);
    // Letting go posts the same pair of ids as a claim; the parameter -1, where a claim by b would
    // carry 12, tells them apart.
    EXPECT_EQ (log.entries[1].parameter, -1);
}

TEST_F (MidiLearnTest, ClientsFollowLearnedMappedAndUnmappedControllers)
{
    learnOn();
    press (a);
    auto& poster = host.getControlEditor();
    poster.postMidiLearn (qn::evMidiLearned, nullptr, juce::Justification (0), 74, 10, 11);
    host.tick();
    EXPECT_EQ (a.client().getController(), 74);
    EXPECT_EQ (b.client().getController(), -1);

    // Here b takes controller 20 without being the target: the mapping names its parameter, 12.
    poster.postMidiLearn (qn::evMidiMapping, nullptr, juce::Justification (0), 20, -1, 12);
    host.tick();
    EXPECT_EQ (b.client().getController(), 20);

    poster.postMidiLearn (qn::evMidiUnmapped, nullptr, juce::Justification (0), 20, -1, 12);
    host.tick();
    EXPECT_EQ (b.client().getController(), -1);
    EXPECT_EQ (a.client().getController(), -1); // the target drops its controller too

    poster.postAction (qn::evMidiLearnOff);
    host.tick();
    EXPECT_FALSE (a.client().isLearnMode());
    EXPECT_FALSE (a.client().isLearnTarget());
}

TEST_F (MidiLearnTest, TheDisplayShowsTheControllerAndItsButtonRemovesIt)
{
    qn::MidiLearnDisplay display (host);
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (0, 0, 30, 40));
    EXPECT_EQ (display.getRemoveButton().getBounds(), juce::Rectangle<int> (9, 5, 11, 11));
    EXPECT_EQ (display.getLabel().getBounds(), juce::Rectangle<int> (0, 21, 30, 14));
    EXPECT_EQ (display.getLabel().getText(), "Off");
    // Row 38 lies below the label, which ends at 21 + 14 = 35, so the label does not cover this
    // pixel.
    EXPECT_EQ (uitest::snapshot (display).getPixelAt (15, 38), host.resources.palette.highlight);

    auto& poster = host.getControlEditor();
    poster.postMidiLearn (qn::evMidiLearned, nullptr, juce::Justification (0), 74, 100, 11);
    host.tick();
    EXPECT_EQ (display.getLabel().getText(), "74");

    log.entries.clear();
    click (display.getRemoveButton());
    // The label changes during the click itself, while the unmapped event stays queued until the
    // tick.
    EXPECT_EQ (display.getLabel().getText(), "Off");
    host.tick();
    ASSERT_EQ (log.ids(), (std::vector<int>{qn::evMidiUnmapped}));
    // The display kept controller 74 and parameter 11 from the learned event, so its unmapped
    // event can name both.
    EXPECT_EQ (log.entries[0].controller, 74);
    EXPECT_EQ (log.entries[0].controllerValue, -1);
    EXPECT_EQ (log.entries[0].parameter, 11);

    poster.postMidiLearn (qn::evMidiLearnTarget, &a, juce::Justification (0), -1, -1, 11);
    host.tick();
    EXPECT_EQ (display.getLabel().getText(), "Off");
}

} // namespace
