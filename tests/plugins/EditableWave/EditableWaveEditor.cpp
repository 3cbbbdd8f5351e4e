/*
 * Builds an editor with a single wave view on its background, placed at the header's fixed offset
 * before finishSetup completes the base class's setup.
 */
#include "EditableWaveEditor.h"

#include "product/AudioProcessor.h"
#include "product/ProductResources.h"
#include "product/WaveViewBinding.h"
#include "ui/ImagePanel.h"

namespace editablewave
{

EditableWaveEditor::EditableWaveEditor (qn::AudioProcessor& processor)
    : AudioEditorBase (processor, qn::makeEditorResources())
{
    auto* view = adopt (qn::makeWaveView (*this, processor, true));
    view->setTopLeftPosition (viewX, viewY);
    getBackground().addAndMakeVisible (*view);
    finishSetup();
}

} // namespace editablewave
