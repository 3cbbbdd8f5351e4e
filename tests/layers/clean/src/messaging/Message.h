// A fixture of the layer check: the lowest layer, which includes only the standard library.
#pragma once

#include <vector>
