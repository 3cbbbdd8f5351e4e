// The product's editor window: the 600 x 308 face on the skin images, and the advanced panel.
#pragma once

#include "ui/AudioEditorBase.h"

namespace qn
{

class AudioProcessor;

class AudioEditor : public AudioEditorBase
{
public:
    explicit AudioEditor (AudioProcessor& processor);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioEditor)
};

} // namespace qn
