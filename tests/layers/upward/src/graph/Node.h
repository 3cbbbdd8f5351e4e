// A fixture of the layer check: a lower layer that includes a higher one, which must fail.
#pragma once

#include "engine/Engine.h"
