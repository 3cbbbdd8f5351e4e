/*
 * Tallies callback opcodes under a single mutex and, for three parameter-editing opcodes, also
 * keeps gesture counts per index and the automated values in call order. The getters lock the same
 * mutex and return copies, so a caller can read while another thread records.
 */
#include "HostRecord.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

namespace abihost
{

void HostRecord::record (int opcode, int index, float opt)
{
    const std::lock_guard<std::mutex> held (lock);
    // A new key starts at zero, so the first call counts 1.
    ++opcodeCounts[opcode];
    if (opcode == audioMasterBeginEdit)
        ++begun[index];
    else if (opcode == audioMasterEndEdit)
        ++ended[index];
    else if (opcode == audioMasterAutomate)
        automateCalls.push_back ({index, opt});
}

int HostRecord::count (int opcode) const
{
    const std::lock_guard<std::mutex> held (lock);
    // A lookup by find adds no entry, so asking about an opcode leaves the map unchanged.
    const auto found = opcodeCounts.find (opcode);
    return found == opcodeCounts.end() ? 0 : found->second;
}

int HostRecord::gesturesBegun (int index) const
{
    const std::lock_guard<std::mutex> held (lock);
    const auto found = begun.find (index);
    return found == begun.end() ? 0 : found->second;
}

int HostRecord::gesturesEnded (int index) const
{
    const std::lock_guard<std::mutex> held (lock);
    const auto found = ended.find (index);
    return found == ended.end() ? 0 : found->second;
}

std::vector<AutomateCall> HostRecord::automation() const
{
    const std::lock_guard<std::mutex> held (lock);
    return automateCalls;
}

void HostRecord::clear()
{
    const std::lock_guard<std::mutex> held (lock);
    opcodeCounts.clear();
    begun.clear();
    ended.clear();
    automateCalls.clear();
}

} // namespace abihost
