// What a plug-in asked of its host through the host callback, recorded from any thread, and the
// answers the host gives: its transport, its process level and the window size it grants.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace abihost
{

struct AutomateCall
{
    int index = 0;
    float value = 0.0f;
};

class HostRecord
{
public:
    // [any thread]
    void record (int opcode, int index, float opt);

    // How often the plug-in called `opcode`. [any thread]
    int count (int opcode) const;
    // Gestures begun and ended for `index` (audioMasterBeginEdit, audioMasterEndEdit).
    int gesturesBegun (int index) const;
    int gesturesEnded (int index) const;
    // Every audioMasterAutomate in order.
    std::vector<AutomateCall> automation() const;
    // Forgets everything recorded so far.
    void clear();

private:
    mutable std::mutex lock;
    std::map<int, int> opcodeCounts;
    std::map<int, int> begun;
    std::map<int, int> ended;
    std::vector<AutomateCall> automateCalls;
};

} // namespace abihost
