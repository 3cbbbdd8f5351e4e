// A fixture of the layer check: an include against the order that the allowlist names.
#include "dsp/Voice.h"
#include "graph/Node.h"
