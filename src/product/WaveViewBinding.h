// The product's wave view over the processor's waves and oscilloscope, bound to "Used Wave"
// and every wave-point parameter of an editor.
#pragma once

#include "ui/waveedit/WaveControl.h"

#include <memory>

namespace qn
{

class AudioEditorBase;
class AudioProcessor;

// The view is registered with the editor under "Used Wave" and all 1920 wave-point
// parameters, reads the processor's 16 rendered tables and starts with the current points of
// every wave. With editing off only the wave commands (rotation) change the points.
std::unique_ptr<WaveControl> makeWaveView (AudioEditorBase& editor, AudioProcessor& processor,
                                           bool editable);

} // namespace qn
