// Renders the fixed grid and a number of random plans through two builds of the plug-in and
// reports, per plan, whether their outputs are bit-identical and where they first differ.
// Exit status: 0 all identical, 1 some differ, 2 a usage or load error.
#include "RenderPlan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{

int usage()
{
    std::fprintf (stderr, "usage: rendercompare FIRST.so SECOND.so [--renders N] [--seed S]\n"
                          "  renders the grid and N random plans (default 50) from seed S on\n"
                          "  (default 1) through both plug-ins and compares their output\n");
    return 2;
}

// Reports a failed load on stderr and passes the null on; main turns it into exit status 2.
std::unique_ptr<abihost::AbiPlugin> load (const std::string& path)
{
    std::string error;
    auto plugin = abihost::AbiPlugin::load (path, error);
    if (plugin == nullptr)
        std::fprintf (stderr, "rendercompare: %s\n", error.c_str());
    return plugin;
}

} // namespace

int main (int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string first = argv[1], second = argv[2];
    int renders = 50;
    std::uint32_t seed = 1;
    // An option counts only with a value after it: a trailing --seed, like an unknown word, ends
    // in the usage text.
    for (int i = 3; i < argc; ++i)
    {
        if (std::strcmp (argv[i], "--renders") == 0 && i + 1 < argc)
            renders = std::atoi (argv[++i]);
        else if (std::strcmp (argv[i], "--seed") == 0 && i + 1 < argc)
            seed = (std::uint32_t) std::strtoul (argv[++i], nullptr, 10);
        else
            return usage();
    }

    auto plans = renderplan::gridPlans();
    // Plan r takes seed + r, so --seed 5 --renders 3 draws seeds 5, 6 and 7, and a plan reported
    // as seed 6 comes back with --seed 6 --renders 1. A count of 0 or less leaves the grid alone.
    for (int r = 0; r < renders; ++r)
        plans.push_back (renderplan::randomPlan (seed + (std::uint32_t) r));

    int differing = 0;
    std::int64_t frames = 0;
    for (const auto& plan : plans)
    {
        // Both plug-ins are loaded anew for each plan, because render() expects one that has not
        // been started and no state may carry over from the plan before.
        auto a = load (first);
        auto b = load (second);
        if (a == nullptr || b == nullptr)
            return 2;
        const auto difference =
            renderplan::compare (renderplan::render (*a, plan), renderplan::render (*b, plan));
        frames += plan.frames();
        if (difference.identical)
        {
            std::printf ("identical  %s\n", plan.describe().c_str());
            continue;
        }
        ++differing;
        // Nine significant digits are enough to tell any two different finite floats apart.
        std::printf ("DIFFERENT  %s\n           first at frame %lld, channel %d: %.9g vs %.9g\n",
                     plan.describe().c_str(), (long long) difference.frame, difference.channel,
                     (double) difference.first, (double) difference.second);
    }
    std::printf ("%d of %zu renders (%lld frames) bit-identical\n", (int) plans.size() - differing,
                 plans.size(), (long long) frames);
    return differing == 0 ? 0 : 1;
}
