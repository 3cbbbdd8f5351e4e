// A drag control with no drawing of its own, for a parameter worked from an image behind it. The
// product constructs none: it is for a face whose picture of a control is part of the skin.
#pragma once

#include "ui/MouseMovable.h"

namespace qn
{

class ButtonWithParameter : public MouseMovable
{
public:
    ButtonWithParameter (ControlHost& editor, int parameterIndex, float resetValue)
        : MouseMovable (editor, parameterIndex, resetValue)
    {
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonWithParameter)
};

} // namespace qn
