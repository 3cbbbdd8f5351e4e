#include "product/AudioEditor.h"

#include "product/AudioProcessor.h"
#include "product/ProductResources.h"

namespace qn
{

AudioEditor::AudioEditor (AudioProcessor& owner)
    : AudioEditorBase (owner, makeEditorResources())
{
    finishSetup();
}

} // namespace qn
