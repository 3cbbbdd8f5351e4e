/*
 * Wraps a single parameter change in its own begin and end, and registers a control under the
 * index it reports.
 */
#include "ui/ControlHost.h"

#include "ui/AudioControl.h"

namespace qn
{

void ControlHost::setStepAsGesture (int index, int step)
{
    beginParameterGesture (index);
    setParameterStep (index, step);
    endParameterGesture (index);
}

void ControlHost::setValueAsGesture (int index, float value)
{
    beginParameterGesture (index);
    setParameterValue (index, value);
    endParameterGesture (index);
}

void ControlHost::registerControl (AudioControl* control)
{
    // The index is read from the control, so null stops here.
    if (control != nullptr)
        addControl (control->getParameterIndex(), control);
}

} // namespace qn
