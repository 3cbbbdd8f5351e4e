// A fixture of the layer check: an engine header that reaches the product's embedded bank.
#pragma once

#include "BinaryData.h"
