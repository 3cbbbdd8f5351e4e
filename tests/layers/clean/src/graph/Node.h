// A fixture of the layer check: a layer that includes the one to its left.
#pragma once

#include "messaging/Message.h"
