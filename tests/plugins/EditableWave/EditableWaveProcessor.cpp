#include "EditableWaveProcessor.h"

#include "EditableWaveEditor.h"

namespace editablewave
{

juce::AudioProcessorEditor* EditableWaveProcessor::createEditor()
{
    auto* editor = new EditableWaveEditor (*this);
    linkEditorQueue (editor->getParameterCache());
    return editor;
}

} // namespace editablewave
