// A fixture of the layer check: a header of its own layer.
#pragma once
