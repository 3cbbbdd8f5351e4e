// A wave view on the toolkit's fake editor: a wave-edit record with its parameter ids, known
// rendered tables, four capture records of a test processor, and the control registered under
// every wave-point parameter and "Used Wave".
#pragma once

#include "TestProcessor.h"
#include "ui/UiTestSupport.h"

#include "engine/OscilloscopeProcessor.h"
#include "messaging/EventIds.h"
#include "ui/waveedit/WaveControl.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace waveedit_test
{

constexpr int usedWaveIndex = 4;
constexpr int firstPointIndex = 24;

class WaveControlTest : public uitest::UiTest
{
protected:
    WaveControlTest()
    {
        data->assignParameterIds (firstPointIndex);
        for (int wave = 0; wave < qn::waveCount; ++wave)
        {
            tables[(size_t) wave].assign (qn::waveTableSize, 0.0f);
            data->waveTables[wave] = tables[(size_t) wave].data();
            data->waveTableSizes[wave] = qn::waveTableSize;
        }
        processor.prepareToPlay (48000.0, 512);
        processor.ports->scopeZoom.setValue (5.0f / 13.0f); // display gain 1
    }

    ~WaveControlTest() override { close(); }

    // Builds the control with the options the test has set and registers it as the product
    // editor does.
    qn::WaveControl& build()
    {
        close();
        control = std::make_unique<qn::WaveControl> (options);
        control->setPlainSelectionEvents (true);
        host.addControl (usedWaveIndex, control.get());
        for (int wave = 0; wave < qn::waveCount; ++wave)
            for (int slot = 0; slot < qn::wavePointSlots; ++slot)
            {
                host.addControl (data->xParameterIds[wave][slot], control.get());
                host.addControl (data->yParameterIds[wave][slot], control.get());
                host.addControl (data->typeParameterIds[wave][slot], control.get());
            }
        control->setVisible (true);
        return *control;
    }

    // The editor closes: the control goes and nothing is registered any more.
    void close()
    {
        host.controls.clear();
        control.reset();
    }

    // Puts a point into the record as the parameters would.
    void setPoint (int wave, int slot, int x, float level, int type)
    {
        auto& c = *control;
        c.parameterStepChanged (data->xParameterIds[wave][slot], x);
        c.parameterValueChanged (data->yParameterIds[wave][slot], level);
        c.parameterStepChanged (data->typeParameterIds[wave][slot], type);
    }

    void useScopes()
    {
        options.inputLeftScope = scope.getInputLeftScope (0);
        options.inputRightScope = scope.getInputRightScope (0);
        options.outputLeftScope = scope.getOutputLeftScope (0);
        options.outputRightScope = scope.getOutputRightScope (0);
    }

    // Fills a record with the extremes of each column and publishes it with the capture
    // position. At two samples per column, entering a column stores the pair of the column
    // before: so the pairs of columns 1..374, then column 0's, and one sample to enter column 0
    // again after the wrap.
    static void fillRecord (qn::OscilloscopeData& record, const std::vector<float>& low,
                            const std::vector<float>& high, double position = 0.0)
    {
        constexpr int columns = qn::OscilloscopeData::numColumns;
        const float rate = 1.000001f * 0.5f * 48000.0f / (float) columns;
        std::vector<float> samples;
        for (int k = 1; k <= columns; ++k)
        {
            samples.push_back (low[(size_t) (k % columns)]);
            samples.push_back (high[(size_t) (k % columns)]);
        }
        samples.push_back (0.0f);
        record.clear();
        record.setPosition (0.0, rate);
        record.capture (samples.data(), (int) samples.size());
        record.setPosition (position / columns, rate);
        record.capture (nullptr, 0);
    }

    // Every column from low to high.
    static void fillRecord (qn::OscilloscopeData& record, float low, float high,
                            double position = 0.0)
    {
        const std::vector<float> lows (qn::OscilloscopeData::numColumns, low);
        const std::vector<float> highs (qn::OscilloscopeData::numColumns, high);
        fillRecord (record, lows, highs, position);
    }

    // A mouse event at a point of the control, pressed where given (or there), with a count of
    // clicks.
    juce::MouseEvent mouse (juce::Point<int> at, juce::ModifierKeys mods = {},
                            std::optional<juce::Point<int>> down = {}, int clicks = 1)
    {
        auto& c = *control;
        const auto now = juce::Time::getCurrentTime();
        const auto pressed = down.value_or (at);
        return juce::MouseEvent (
            juce::Desktop::getInstance().getMainMouseSource(), at.toFloat(), mods,
            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
            juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
            juce::MouseInputSource::defaultTiltY, &c, &c, now, pressed.toFloat(), now, clicks,
            pressed != at);
    }

    // The X step and the level whose point lies at a pixel.
    static int xAt (int t) { return (int) std::ceil (t * 8192.0 / 375.0); }
    static float levelAt (int v) { return 1.0f - ((float) v - 11.0f + 0.5f) / 136.0f; }

    static constexpr auto left = juce::ModifierKeys::leftButtonModifier;
    static constexpr auto right = juce::ModifierKeys::rightButtonModifier;

    juce::String lastStatus()
    {
        host.tick();
        return status.entries.empty() ? juce::String ("<none>") : status.entries.back().text;
    }

    testplugin::TestProcessor processor;
    qn::OscilloscopeProcessor scope{processor, &processor.ports->scopeZoom};
    std::unique_ptr<qn::WaveEditData> data = std::make_unique<qn::WaveEditData>();
    std::array<std::vector<float>, qn::waveCount> tables;
    qn::WaveControl::Options options{host, *data};
    std::unique_ptr<qn::WaveControl> control;
    uitest::EventLog status{host.editorDispatcher(), {qn::evStatusText}};
};

} // namespace waveedit_test
