// A fixture of the layer check: the top layer, which alone may reach the embedded resources.
#include "BinaryData.h"
#include "dsp/Voice.h"
#include "engine/Engine.h"
