/*
 * Registers a control under the index it reports; null is ignored.
 */
#include "ui/ControlHost.h"

#include "ui/AudioControl.h"

namespace qn
{

void ControlHost::registerControl (AudioControl* control)
{
    if (control != nullptr)
        addControl (control->getParameterIndex(), control);
}

} // namespace qn
