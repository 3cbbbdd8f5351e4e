// A fixture of the layer check: a layer that includes two of those to its left.
#pragma once

#include "engine/Engine.h"
#include "graph/Node.h"
