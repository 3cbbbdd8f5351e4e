/*
 * Builds the wave view and connects it both ways: the view gets the wave data and the scopes, and
 * the editor gets the view as a control of its parameters. Registering tells a control nothing, so
 * the current state of each wave point is handed over here too. The caller owns the view and must
 * let it go before the editor, whose plain pointers to it the view's destructor removes.
 */
#include "product/WaveViewBinding.h"

#include "dsp/WaveEditData.h"
#include "engine/AudioProcessorMixin.h"
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"
#include "ui/AudioEditorBase.h"

namespace qn
{

std::unique_ptr<WaveControl> makeWaveView (AudioEditorBase& editor, AudioProcessor& processor,
                                           bool editable)
{
    auto* waves = processor.getWaveMixin();
    auto* scope = processor.getNotesListener();
    WaveControl::Options options (editor, *waves->getWaveEditData());
    options.firstParameterIndex = paramFirstWavePoint;
    options.inputLeftScope = scope->getInputLeftScope (0);
    options.inputRightScope = scope->getInputRightScope (0);
    options.outputLeftScope = scope->getOutputLeftScope (0);
    options.outputRightScope = scope->getOutputRightScope (0);
    options.editable = editable;

    auto view = std::make_unique<WaveControl> (options);
    view->setPlainSelectionEvents (true);
    editor.addControl (paramUsedWave, view.get());

    auto& data = *waves->getWaveEditData();
    for (int wave = 0; wave < waveCount; ++wave)
    {
        data.waveTables[wave] = waves->getWaveTable (wave);
        data.waveTableSizes[wave] = waves->getWaveTableSize (wave);

        const auto& ports = processor.getWavePointPorts (wave);
        for (int slot = 0; slot < wavePointSlots; ++slot)
        {
            const auto* x = ports.x[slot];
            const auto* y = ports.y[slot];
            const auto* type = ports.type[slot];
            // x and type are passed as steps and y as a value, hence the different calls. The
            // index goes along because this one view stands for all the points and has only the
            // index to tell them apart.
            view->parameterStepChanged (x->index, x->getStep());
            editor.addControl (x->index, view.get());
            view->parameterValueChanged (y->index, y->getValue());
            editor.addControl (y->index, view.get());
            view->parameterStepChanged (type->index, type->getStep());
            editor.addControl (type->index, view.get());
        }
    }
    return view;
}

} // namespace qn
