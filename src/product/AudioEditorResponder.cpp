// AudioEditor: the responder, the radio buttons and menus that follow the parameters, and the
// arrow keys.
#include "product/AudioEditor.h"

#include "messaging/EventIds.h"
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"
#include "ui/Button.h"
#include "ui/ButtonStates.h"
#include "ui/ImagePanel.h"
#include "ui/Platform.h"
#include "ui/WebLinks.h"
#include "ui/waveedit/WaveControl.h"

namespace qn
{

void AudioEditor::respond (const Event& event)
{
    const int id = event.id;
    const auto& site = getResources().product;

    if (id >= evSelectWave && id < evSelectWave + waveCount)
        selectStep (paramUsedWave, id - evSelectWave);
    else if (id >= evSelectLoopLength && id < evSelectLoopLength + loopLengthCount)
        selectStep (paramLoopLength, id - evSelectLoopLength);
    else if (id == evShowAdvanced)
    {
        // The panel covers the wave view: its keys go back to the host.
        advancedPanel->setVisible (true);
        releaseKeyboard (*this);
    }
    else if (id == evHideAdvanced)
        advancedPanel->setVisible (false);
    else if (id == evVisitMakerSite || id == evVisitPartnerSite)
    {
        const bool maker = id == evVisitMakerSite;
        const auto& name = maker ? site.makerSiteName : site.partnerSiteName;
        const auto& address = maker ? site.makerSiteAddress : site.partnerSiteAddress;
        showOkCancelDialog ("Visit " + name, "Do you want to visit " + name + " now?",
                            std::make_unique<StringEvent> (evOpenUrl, address), nullptr, true);
    }
    else if (id == evOpenUrl)
        getPlatform().openInBrowser (juce::URL (event.getText() + "?" + makeSiteQuery (site)));

    AudioEditorBase::respond (event);
}

void AudioEditor::selectStep (int index, int step)
{
    // The radio partner that a click switched off posts its event too, and by the time the
    // dispatcher delivers it the partner is off: only the button now on sets its step.
    const auto& button = index == paramUsedWave ? getWaveButton (step) : getLoopLengthButton (step);
    if (!button.getToggleState())
        return;
    setStepAsGesture (index, step);
}

void AudioEditor::parameterStepChanged (int index, int step)
{
    if (index == paramSpeedType || index == paramMidiIn || index == paramMidiInOctave ||
        index == paramMidiInNote)
        updateMidiMenuVisibility();
    else if (index == paramUsedWave)
    {
        if (auto* states = getButtonStates())
            states->turnOn (evSelectWave + (step >= 1 && step < waveCount ? step : 0));
    }
    else if (index == paramLoopLength)
    {
        if (auto* states = getButtonStates())
            states->turnOn (evSelectLoopLength + (step == 0 || step == 2 || step == 3 ? step : 1));
    }
}

void AudioEditor::updateMidiMenuVisibility()
{
    // The editor's own copy: the ports may already hold a newer value that the controls have
    // not been told of yet.
    const bool notSynced = getCachedParameter (paramSpeedType).step != 0;
    setControlsVisible (paramMidiIn, notSynced);
    setControlsVisible (paramMidiInChannel,
                        notSynced && getCachedParameter (paramMidiIn).step != 0);
    setControlsVisible (paramMidiInOctave, notSynced);
    setControlsVisible (paramMidiInNote,
                        notSynced && getCachedParameter (paramMidiInOctave).step != 0);
}

bool AudioEditor::editorKeyPressed (const juce::KeyPress& key)
{
    // Left and Right (with Shift: fine) are the wave view's; while the panel covers it they do
    // nothing, so that the sound never changes where it cannot be seen.
    const int code = key.getKeyCode();
    if (code != juce::KeyPress::leftKey && code != juce::KeyPress::rightKey)
        return false;
    if (!advancedPanel->isVisible())
        getWaveControl().keyPressed (key);
    return true;
}

void AudioEditor::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent == &getWaveControl())
        claimKeyboard (*this);
}

} // namespace qn
