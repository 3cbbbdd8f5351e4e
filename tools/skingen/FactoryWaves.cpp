/*
 * Decodes program 0 of the embedded bank into the wave points of a temporary node, renders each
 * wave at once with WaveCubic and keeps a copy of every resulting table.
 */
#include "FactoryWaves.h"

#include "dsp/WaveCubic.h"
#include "engine/Document.h"
#include "graph/AudioNode.h"
#include "product/ParameterIndices.h"

#include "BinaryData.h"

#include <memory>

namespace qn::skingen
{

FactoryWaves::FactoryWaves()
{
    const auto root = std::make_unique<AudioNode> (nullptr);
    const auto document = std::make_unique<Document>();
    document->loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);

    for (int wave = 0; wave < waveCount; ++wave)
    {
        // The points as a program load sets them: X and Type as steps, Y as a value.
        auto& record = root->ports->waves[wave];
        for (int slot = 0; slot < wavePointSlots; ++slot)
        {
            const int x = wavePointIndex (wave, slot);
            auto& point = record.points[slot];
            // stepFor turns the stored 0 to 1 value into a step for setStep; X, Y and Type lie at
            // three consecutive indices.
            point.x.setStep (point.x.stepFor (document->getParameter (0, x)));
            point.y.setValue (document->getParameter (0, x + 1));
            point.type.setStep (point.type.stepFor (document->getParameter (0, x + 2)));
        }

        WaveCubic renderer (root.get(), true, &record, nullptr);
        renderer.renderNow();
        const float* published = renderer.getTable();
        // Copied because the renderer is destroyed at the end of each pass.
        tables[(std::size_t) wave].assign (published, published + renderer.getTableSize());
    }
}

} // namespace qn::skingen
