// The processor add-on of the waves: the 16 renderers, the wave-edit record and the 1920
// wave-point parameters.
#pragma once

#include "dsp/Wave.h"
#include "dsp/WaveEditData.h"
#include "dsp/WavePointPorts.h"
#include "engine/AudioProcessorMixin.h"

#include <memory>

namespace qn
{

class WaveProcessor : public AudioProcessorMixin
{
public:
    explicit WaveProcessor (AudioProcessorBase& processor);
    ~WaveProcessor() override;

    // One update of every renderer that has work, in wave order, then the published copy of
    // one wave not in use whose points rest and whose copy waits, in turn; the buffer is not
    // read. The renderers' points change through waveParameterChanged, which marks them.
    void processBlock (juce::AudioBuffer<float>& buffer) override;
    void createWaves (int first, int count, bool cyclic) override;
    // Registers the X, Y and Type parameters of every slot: slots 0..19 of all waves, then
    // slots 20..39; fills the point-port tables (when given) and the record's id tables.
    void createWaveParameters() override;
    // Marks the wave of a wave-point parameter for re-rendering.
    void waveParameterChanged (int index) override;
    Wave* getWave (int n) override;
    WaveEditData* getWaveEditData() override;
    const float* getWaveTable (int n) override;
    int getWaveTableSize (int n) override;

    // The product processor's 16 point-port tables, filled by createWaveParameters().
    void setWavePointPorts (WavePointPorts* tables) { wavePointPorts = tables; }

    // Completes the rendering of every wave at once. The processor calls it after its first
    // program load, so that the first block plays the waves' curves.
    void renderAllWaves();

    // [callback lock held] Wave n (0..15) is the one the oscillator reads; the others defer
    // the costly parts of their renderings until they are used, and publish their tables
    // one per block once their points rest (Wave::setInUse). Until the first call every wave
    // is in use.
    void setWaveInUse (int n);

    void registerWavePointParameter (ValuePort* port, const juce::String& name, int wave);

    // evProgramLoaded: counts the load in the wave-edit record.
    void respond (const Event& event) override;

protected:
    // Creates the renderers of the wave records first .. first + count - 1 (those in 0..15),
    // cubic ones when asked.
    void createRenderers (int first, int count, bool cyclic, bool cubic);

    std::unique_ptr<Wave> waves[waveCount];
    std::unique_ptr<WaveEditData> editData;
    WavePointPorts* wavePointPorts = nullptr;

private:
    // Publishes the latest table of the first wave from nextToPublish on whose copy waits
    // and whose points rest; whether copies still wait.
    bool publishOneWaitingTable();

    int nextToPublish = 0;
    // Whether a renderer may have work: set wherever the add-on marks a wave dirty, gives it
    // a use or renders it, cleared by the block that leaves every renderer idle with its copy
    // published, so that blocks without changes look at no renderer.
    bool workWaiting = true;

    JUCE_DECLARE_NON_COPYABLE (WaveProcessor)
};

} // namespace qn
