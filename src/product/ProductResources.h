// The editor's resources as this product fills them: its palette, its embedded skin images and
// its texts and web-link settings.
#pragma once

#include "ui/EditorResources.h"

namespace qn
{

// A new set on each call; the images' bytes are embedded in the library and live as long as it.
EditorResources makeEditorResources();

} // namespace qn
