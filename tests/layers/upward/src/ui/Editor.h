// A fixture of the layer check: the editor layer reaching into the product, which must fail.
#pragma once

#include "messaging/Message.h"
#include "product/Product.h"
