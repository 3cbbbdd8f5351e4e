// Content-scale factors that no host should send, through the bare-ABI host with a real X
// window.
#include "AbiEditorSupport.h"

#include <cmath>
#include <limits>

namespace
{

using abitest::editorSize;
using abitest::EditorSize;
using abitest::idle;

using HostDispatcherTest = abitest::AbiEditorTest;

TEST_F (HostDispatcherTest, OnlyContentScaleFactorsHostsUseResizeTheEditor)
{
    // The two character codes go in the index and value arguments and the factor in the float one.
    // The result is 1 for a factor that was taken and 0 for one that was refused.
    const auto scale = [this] (float factor)
    {
        return plugin->dispatch (effVendorSpecific, CCONST ('P', 'r', 'e', 'S'),
                                 CCONST ('A', 'e', 'C', 's'), nullptr, factor);
    };
    ASSERT_NE (plugin->dispatch (effEditOpen, 0, 0, window->handle()), 0);
    idle (*plugin, *window, 3);
    const EditorSize original = editorSize (*plugin);
    ASSERT_EQ (original.width, 600);
    ASSERT_EQ (original.height, 308);

    // NaN needs its own case because every ordered comparison with it is false, so a plain "too
    // small or too large" test would let it through. 0.49 and 4.01 are refused as well as the
    // extreme values.
    const float refused[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             0.0f,
                             1e-6f,
                             -1.0f,
                             0.49f,
                             4.01f,
                             100.0f};
    for (float factor : refused)
    {
        SCOPED_TRACE (factor);
        EXPECT_EQ (scale (factor), 0);
        // Idling first gives a resize that comes late the chance to show before the size is read.
        idle (*plugin, *window, 2);
        const EditorSize size = editorSize (*plugin);
        EXPECT_EQ (size.width, original.width);
        EXPECT_EQ (size.height, original.height);
    }

    EXPECT_EQ (scale (2.0f), 1);
    idle (*plugin, *window, 2);
    EXPECT_EQ (editorSize (*plugin).width, 1200);
    // Factors apply to the original size, not the current one: 2 gives 1200, and 1 after it gives
    // 600 again rather than leaving 1200.
    EXPECT_EQ (scale (1.0f), 1);
    idle (*plugin, *window, 2);
    EXPECT_EQ (editorSize (*plugin).width, 600);

    // Reopened, the editor has its own size again.
    plugin->dispatch (effEditClose);
    ASSERT_NE (plugin->dispatch (effEditOpen, 0, 0, window->handle()), 0);
    idle (*plugin, *window, 2);
    EXPECT_EQ (editorSize (*plugin).width, 600);
    plugin->dispatch (effEditClose);
}

} // namespace
