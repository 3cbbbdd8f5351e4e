// The product's audio does not depend on its editor: the same renders through the bare ABI from
// an instance whose editor stays closed and from one whose editor a host opens, idles and
// closes while the audio plays.
#include "AbiPlugin.h"
#include "RenderPlan.h"
#include "X11HostWindow.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace
{

TEST (EditorAudio, FiftyRendersAreBitIdenticalWithTheEditorOpenAndClosed)
{
    std::string error;
    auto window = abihost::X11HostWindow::open (600, 308, error);
    ASSERT_NE (window, nullptr) << error;

    for (std::uint32_t seed = 1; seed <= 50; ++seed)
    {
        const auto plan = renderplan::randomPlan (seed);
        SCOPED_TRACE (plan.describe());
        auto closed = abihost::AbiPlugin::load (testpaths::plugin(), error);
        auto shown = abihost::AbiPlugin::load (testpaths::plugin(), error);
        ASSERT_TRUE (closed != nullptr && shown != nullptr) << error;

        // The editor opens at the start or a third of the way in; some close two thirds in.
        const int blocks = (int) plan.blocks.size();
        const int openAt = seed % 3 == 0 ? blocks / 3 : 0;
        const int closeAt = seed % 4 == 0 ? 2 * blocks / 3 : blocks;
        bool open = false;
        int framesSinceIdle = 0;
        const auto withEditor = renderplan::render (
            *shown, plan,
            [&] (int b)
            {
                if (b == openAt)
                {
                    open = shown->dispatch (effEditOpen, 0, 0, window->handle()) != 0;
                    EXPECT_TRUE (open);
                }
                if (b == closeAt && open)
                {
                    shown->dispatch (effEditClose);
                    open = false;
                }
                framesSinceIdle += plan.blocks[(size_t) b].frames;
                if (open && framesSinceIdle >= 2048)
                {
                    shown->dispatch (effEditIdle);
                    window->pump();
                    framesSinceIdle = 0;
                }
            });
        if (open)
            shown->dispatch (effEditClose);

        const auto difference =
            renderplan::compare (renderplan::render (*closed, plan), withEditor);
        EXPECT_TRUE (difference.identical)
            << "frame " << difference.frame << ", channel " << difference.channel << ": "
            << difference.first << " without the editor, " << difference.second << " with it";
    }
}

} // namespace
