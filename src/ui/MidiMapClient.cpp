/*
 * Keeps one control's part in MIDI learn, working with its fellow clients purely through events.
 * Learn-on and learn-off events switch the mode, and a press during learn mode claims or releases
 * the target. A claim first posts a release that makes the previous target step down, then
 * announces the new one; mapping events keep the controller number up to date.
 */
#include "ui/MidiMapClient.h"

#include "messaging/EventDispatcher.h"

namespace qn
{

MidiMapClient::MidiMapClient (juce::Component& learnable, int index,
                              EventDispatcher* eventDispatcher)
    : EventHandler (eventDispatcher)
    , component (&learnable)
    , parameterIndex (index)
{
    // The true also delivers presses on nested children, so clicking a label inside the control
    // counts too.
    learnable.addMouseListener (this, true);
    for (const int id : {evMidiLearnOn, evMidiLearnOff, evMidiLearned, evMidiUnmapped,
                         evMidiMapping, evMidiLearnRelease})
        subscribe (id);
}

MidiMapClient::~MidiMapClient()
{
    unsubscribeAll();
    // The safe pointer is null if the component was destroyed first.
    if (component != nullptr)
        component->removeMouseListener (this);
}

void MidiMapClient::mouseDown (const juce::MouseEvent&)
{
    if (!learnMode)
        return;

    if (!isTarget)
    {
        // Must be set before the release is posted: this client receives its own release too, and
        // without the flag would give up the target it is just claiming.
        justClaimed = true;
        postAction (evMidiLearnRelease);
        isTarget = true;
        postMidiLearn (evMidiLearnTarget, component.getComponent(), placement, controller, -1,
                       parameterIndex);
    }
    else
    {
        // Already cleared here, so the client's own release changes nothing; the target event with
        // -1 values then reports that no control is chosen.
        isTarget = false;
        postAction (evMidiLearnRelease);
        postMidiLearn (evMidiLearnTarget, component.getComponent(), placement, -1, -1, -1);
    }
    repaintComponent();
}

void MidiMapClient::respond (const Event& event)
{
    switch (event.id)
    {
        case evMidiLearned:
            if (isTarget)
                controller = event.getController();
            break;
        case evMidiUnmapped:
            if (isTarget || event.getParameter() == parameterIndex)
                controller = -1;
            break;
        case evMidiMapping:
            if (event.getParameter() == parameterIndex)
                controller = event.getController();
            break;
        case evMidiLearnOn:
            learnMode = true;
            isTarget = false;
            repaintComponent();
            break;
        case evMidiLearnOff:
            learnMode = false;
            isTarget = false;
            repaintComponent();
            break;
        case evMidiLearnRelease:
            if (justClaimed)
                justClaimed = false;
            else if (isTarget)
            {
                isTarget = false;
                repaintComponent();
            }
            break;
        default:
            break;
    }
}

void MidiMapClient::repaintComponent()
{
    if (component != nullptr)
        component->repaint();
}

} // namespace qn
