// AudioProcessorBase: the program and state calls of the bank and program chunks.
#include "engine/AudioProcessorBase.h"

#include "messaging/EventIds.h"

namespace qn
{

int AudioProcessorBase::getNumPrograms()
{
    return 1;
}

int AudioProcessorBase::getCurrentProgram()
{
    return currentProgram;
}

void AudioProcessorBase::setCurrentProgram (int index)
{
    // Any other index returns before the parameters or the host are touched. For 0, notifyHost is
    // false and the host is asked once afterwards to read everything again.
    if (index != 0)
        return;
    loadProgram (index, false);
    askHostToReadTheParameters();
}

const juce::String AudioProcessorBase::getProgramName (int index)
{
    if (index != 0)
        return {};
    const juce::ScopedLock lock (getCallbackLock());
    return document.getProgramName (0);
}

void AudioProcessorBase::changeProgramName (int index, const juce::String& name)
{
    if (index != 0)
        return;
    {
        // The lock covers only the document write; the event is posted once it is released, so the
        // audio callback never waits for the posting.
        const juce::ScopedLock lock (getCallbackLock());
        document.setProgramName (0, name);
    }
    postString (evProgramName, name);
}

void AudioProcessorBase::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock lock (getCallbackLock());
    // The document still holds the values of the last load or store, so the live ones are copied
    // in first; without this the host would save stale settings. The second lock taken inside is
    // harmless, as JUCE's CriticalSection is re-entrant.
    storeParametersToProgram();
    document.getBankData (destData);
}

void AudioProcessorBase::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock lock (getCallbackLock());
    storeParametersToProgram();
    document.getProgramData (destData, currentProgram);
}

void AudioProcessorBase::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    // Declared outside the locked scope so that the status text and the host refresh can follow
    // after the lock is released.
    auto result = Document::LoadResult::ignored;
    {
        const juce::ScopedLock lock (getCallbackLock());
        result = document.loadBankData (data, sizeInBytes);
        // The chunk has reached only the document so far; loadProgram carries it to the live
        // parameters under the same lock, so no audio block runs between the two.
        if (result == Document::LoadResult::loaded)
            loadProgram (currentProgram, false);
    }
    // An ignored chunk ends silently: 7800 bytes with the right version fall short of the bank's
    // 7808, so the parameters stay and nothing is posted.
    if (result == Document::LoadResult::newerVersion)
        postStatus (bankNewerText);
    else if (result == Document::LoadResult::loaded)
        askHostToReadTheParameters();
}

void AudioProcessorBase::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    auto result = Document::LoadResult::ignored;
    {
        const juce::ScopedLock lock (getCallbackLock());
        result = document.loadProgramData (data, sizeInBytes, currentProgram);
        if (result == Document::LoadResult::loaded)
            loadProgram (currentProgram, false);
    }
    if (result == Document::LoadResult::newerVersion)
        postStatus (presetNewerText);
    else if (result == Document::LoadResult::loaded)
    {
        postStatus (presetLoadedText);
        askHostToReadTheParameters();
    }
}

void AudioProcessorBase::askHostToReadTheParameters()
{
    // One refresh of the host's display, which JUCE's wrapper sends from the message thread;
    // the loaded values themselves do not go to the host one by one, which would record them
    // as 1944 automation events.
    updateHostDisplay (ChangeDetails().withProgramChanged (true));
}

void AudioProcessorBase::loadDefaultBank (const void* file, int fileSize)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    const juce::ScopedLock lock (getCallbackLock());
    // Fills the document only; the live parameters keep their values until loadProgram runs.
    const bool loaded = document.loadDefaultBank (file, fileSize);
    jassertquiet (loaded);
}

void AudioProcessorBase::loadProgram (int program, bool notifyHost)
{
    if (program != 0)
        return;

    const juce::ScopedLock lock (getCallbackLock());
    // Saves the live values into the program being left. A reload of the current program must skip
    // this, or the old values would overwrite the chunk just loaded.
    if (program != currentProgram)
        storeParametersToProgram();

    // Changes queued or held before the load are dropped, so that none is applied later over the
    // loaded values.
    parameterUpdates.discard();
    heldParameters.clear();
    pendingFromEditor.clear();
    pendingFromHost.clear();
    currentProgram = program;

    for (int index = 0; index < parameterCount; ++index)
        if (parameterPorts[(size_t) index]->kind != portKindModulation)
            setParameterFromEditor (index, document.getParameter (program, index), notifyHost);

    postString (evProgramLoaded, {});
    postString (evProgramName, document.getProgramName (program));
    // Cleared last, so that applying the values above cannot leave the program marked as modified.
    modified = false;
}

void AudioProcessorBase::storeParametersToProgram()
{
    const juce::ScopedLock lock (getCallbackLock());
    for (int index = 0; index < paramCount; ++index)
        document.setParameter (currentProgram, index, getParameter (index));
}

} // namespace qn
