// A scrolling text that shows every status text the editor delivers.
#pragma once

#include "ui/ScrollableText.h"

namespace qn
{

class TipView : public ScrollableText
{
public:
    TipView (ControlHost& editor, const juce::String& text, FontKind fontKind);

    void respond (const Event& event) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TipView)
};

} // namespace qn
