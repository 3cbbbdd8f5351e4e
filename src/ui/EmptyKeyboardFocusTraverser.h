// A focus traverser that goes nowhere: Tab and Shift-Tab stay where they are. The product
// reaches none: only the inline value fields (ModalTextEditorBase), which it does not build,
// hand one out.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

class EmptyKeyboardFocusTraverser final : public juce::ComponentTraverser
{
public:
    juce::Component* getDefaultComponent (juce::Component*) override { return nullptr; }
    juce::Component* getNextComponent (juce::Component*) override { return nullptr; }
    juce::Component* getPreviousComponent (juce::Component*) override { return nullptr; }
    std::vector<juce::Component*> getAllComponents (juce::Component*) override { return {}; }
};

} // namespace qn
