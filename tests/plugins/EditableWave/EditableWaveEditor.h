// The product's background with the wave view alone on it, at its place in the product's
// editor, its point editor switched on.
#pragma once

#include "ui/AudioEditorBase.h"

namespace qn
{
class AudioProcessor;
class WaveControl;
} // namespace qn

namespace editablewave
{

class EditableWaveEditor final : public qn::AudioEditorBase
{
public:
    static constexpr int viewX = 219;
    static constexpr int viewY = 19;

    explicit EditableWaveEditor (qn::AudioProcessor& processor);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditableWaveEditor)
};

} // namespace editablewave
