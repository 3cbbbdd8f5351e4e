/*
 * Keeps the wave renderers in step with the wave-point parameters and spreads their work over
 * blocks. A parameter change arrives in waveParameterChanged, which finds the wave by the port's
 * tag, marks it dirty and raises workWaiting; processBlock then updates the renderers with work
 * and lets one waiting copy be published. The tags and the id tables are set by
 * createWaveParameters. The renderers are handed the record's tableLock, so the record has to
 * outlive them.
 */
#include "dsp/WaveProcessor.h"

#include "dsp/WaveCubic.h"
#include "engine/AudioProcessorBase.h"
#include "messaging/EventIds.h"

#include <algorithm>

namespace qn
{

WaveProcessor::WaveProcessor (AudioProcessorBase& owner)
    : AudioProcessorMixin (owner)
    , editData (std::make_unique<WaveEditData>())
{
    subscribe (evProgramLoaded);
}

WaveProcessor::~WaveProcessor()
{
    // The renderers go first because they hold a pointer to the record's tableLock. Member order
    // alone would destroy editData before waves, as it is declared after them.
    for (auto& wave : waves)
        wave.reset();
    editData.reset();
}

void WaveProcessor::processBlock (juce::AudioBuffer<float>&)
{
    if (!workWaiting)
        return;

    bool updating = false;
    for (auto& wave : waves)
        if (wave != nullptr && wave->needsUpdate())
        {
            wave->update();
            // Asked again after the update, since a rendering may need further blocks; the flag
            // then stays up for the next one.
            updating = updating || wave->needsUpdate();
        }
    const bool copiesWait = publishOneWaitingTable();
    workWaiting = updating || copiesWait;
}

bool WaveProcessor::publishOneWaitingTable()
{
    // Each copy of a wave not in use costs its curve and mip chain, so one per block, and
    // only of a wave whose points rest: a wave that changes from block to block, as under a
    // host's automation, would need a new copy at once.
    bool published = false, waiting = false;
    // Copied because the loop moves nextToPublish. From 14 the visit runs 14, 15, 0 .. 13; if 15
    // publishes, the next block starts at 0, so a low-numbered wave cannot starve the others.
    const int first = nextToPublish;
    for (int k = 0; k < waveCount; ++k)
    {
        const int n = (first + k) % waveCount;
        auto* wave = waves[n].get();
        if (wave == nullptr || !wave->isPublishBehind())
            continue;
        if (!published && !wave->needsUpdate())
        {
            published = true;
            nextToPublish = (n + 1) % waveCount;
            wave->publishLatest();
        }
        // Also counts waves passed over because they are still updating or another wave took this
        // block's turn, which keeps processBlock coming back for them.
        waiting = waiting || wave->isPublishBehind();
    }
    return waiting;
}

void WaveProcessor::setWaveInUse (int n)
{
    // An n outside 0..15 matches no wave and leaves them all out of use.
    for (int k = 0; k < waveCount; ++k)
        if (waves[k] != nullptr)
            waves[k]->setInUse (k == n);
    workWaiting = true;
}

void WaveProcessor::createRenderers (int first, int count, bool cyclic, bool cubic)
{
    // The range is clipped to the existing waves: first -2 with count 5 creates 0, 1 and 2.
    const int begin = std::max (first, 0);
    const int end = std::min (first + count, waveCount);
    for (int n = begin; n < end; ++n)
    {
        auto* record = &ports->waves[n];
        if (cubic)
            waves[n] = std::make_unique<WaveCubic> (processor, cyclic, record, nullptr);
        else
            waves[n] = std::make_unique<Wave> (processor, cyclic, record, nullptr);
        waves[n]->setTableLock (&editData->tableLock);
    }
    workWaiting = true;
}

void WaveProcessor::createWaves (int first, int count, bool cyclic)
{
    createRenderers (first, count, cyclic, false);
}

void WaveProcessor::createWaveParameters()
{
    constexpr int half = wavePointSlots / 2;
    int firstIndex = -1;

    // The slot halves form the outer loop to match wavePointOffset: the X of wave 2, slot 20 lies
    // 3 * (16 * 20 + 20 * 2) = 1080 after the first one.
    for (int h = 0; h < 2; ++h)
    {
        for (int wave = 0; wave < waveCount; ++wave)
        {
            for (int slot = half * h; slot < half * (h + 1); ++slot)
            {
                auto& point = ports->waves[wave].points[slot];
                const juce::String prefix =
                    "Wave" + juce::String (wave + 1) + "." + juce::String (slot + 1) + " ";

                registerWavePointParameter (&point.x, prefix + "X", wave);
                registerWavePointParameter (&point.y, prefix + "Y", wave);
                registerWavePointParameter (&point.type, prefix + "Type", wave);

                // Registration assigns the index, so it can be read only now.
                if (firstIndex < 0)
                    firstIndex = point.x.index;

                if (wavePointPorts != nullptr)
                {
                    wavePointPorts[wave].x[slot] = &point.x;
                    wavePointPorts[wave].y[slot] = &point.y;
                    wavePointPorts[wave].type[slot] = &point.type;
                }
            }
        }
    }

    editData->assignParameterIds (firstIndex);
}

void WaveProcessor::registerWavePointParameter (ValuePort* port, const juce::String& name, int wave)
{
    processor->registerParameter (port, name, portKindWavePoint);
    // waveParameterChanged relies on this tag to find the renderer.
    port->tag = wave;
}

void WaveProcessor::waveParameterChanged (int index)
{
    const auto* port = processor->getParameterPort (index);
    if (port == nullptr || port->kind != portKindWavePoint)
        return;

    if (auto* wave = getWave (port->tag))
    {
        wave->markDirty();
        workWaiting = true;
    }
}

Wave* WaveProcessor::getWave (int n)
{
    return n >= 0 && n < waveCount ? waves[n].get() : nullptr;
}

WaveEditData* WaveProcessor::getWaveEditData()
{
    return editData.get();
}

const float* WaveProcessor::getWaveTable (int n)
{
    const auto* wave = getWave (n);
    return wave != nullptr ? wave->getTable() : nullptr;
}

int WaveProcessor::getWaveTableSize (int)
{
    return waveTableSize;
}

void WaveProcessor::renderAllWaves()
{
    for (auto& wave : waves)
        if (wave != nullptr)
            wave->renderNow();
    workWaiting = true;
}

void WaveProcessor::respond (const Event& event)
{
    if (event.id == evProgramLoaded)
        editData->programLoads.fetch_add (1);
}

} // namespace qn
