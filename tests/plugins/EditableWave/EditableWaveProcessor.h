// The product's processor whose editor shows only the wave view, with point editing on.
#pragma once

#include "product/AudioProcessor.h"

namespace editablewave
{

class EditableWaveProcessor final : public qn::AudioProcessor
{
public:
    EditableWaveProcessor() = default;

    juce::AudioProcessorEditor* createEditor() override;
};

} // namespace editablewave
