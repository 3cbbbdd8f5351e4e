// VST 2 extended interface: FST declares it in the same header as the base interface.
#pragma once

#include "aeffect.h"
