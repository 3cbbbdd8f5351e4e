// Which build of the product the benchmarks load through the VST 2 ABI.
#pragma once

#include <cstdlib>
#include <string>

namespace benchplugin
{

// This build's plug-in, or the one TW_BENCH_PLUGIN=path/Tidewheel.so names: another build of
// the product (an older one, for a before-and-after on one machine).
inline std::string productPath()
{
    const char* other = std::getenv ("TW_BENCH_PLUGIN");
    return other != nullptr && *other != '\0' ? other : TW_PLUGIN_PATH;
}

} // namespace benchplugin
