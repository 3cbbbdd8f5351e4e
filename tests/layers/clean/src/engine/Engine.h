// A fixture of the layer check: a layer that includes its own layer and one to its left.
#pragma once

#include "engine/Other.h"
#include "messaging/Message.h"
