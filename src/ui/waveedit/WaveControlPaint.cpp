// WaveControl: painting the oscilloscope traces, the curve, the grid, the handles and the
// drag readout's crosshair.
#include "ui/waveedit/WaveControl.h"

#include "ui/Font.h"
#include "ui/waveedit/WaveColours.h"
#include "ui/waveedit/WaveGeometry.h"

#include <algorithm>
#include <cmath>

namespace qn
{

namespace
{
// Paints the view in layers from a snapshot of the curve and the scope traces that paint refreshes
// first. The drawing methods work in horizontal coordinates, with time along x; for a vertical
// view, paint swaps the axes once, and only the mirrored scope lays out its own rows. The curve
// and its handles come last and lie on top. Handles, grid switches and spectrum are read directly
// from the shared wave data, and hover, drag and readout state from the point editor.
constexpr int W = WaveGeometry::width;
constexpr int H = WaveGeometry::height;
constexpr int valueMargin = WaveGeometry::valueMargin;
constexpr int timeMargin = WaveGeometry::timeMargin;
} // namespace

void WaveControl::refreshSnapshot()
{
    if (options.showWave)
        snapshot.refreshCurve (data, shownWave);
    // The left input scope decides for all four traces; without it none is refreshed, and paint
    // draws none.
    if (options.inputLeftScope == nullptr)
        return;
    snapshot.refreshTrace (WaveDisplaySnapshot::inputLeft, options.inputLeftScope);
    snapshot.refreshTrace (WaveDisplaySnapshot::inputRight, options.inputRightScope);
    snapshot.refreshTrace (WaveDisplaySnapshot::outputLeft, options.outputLeftScope);
    snapshot.refreshTrace (WaveDisplaySnapshot::outputRight, options.outputRightScope);
}

void WaveControl::paint (juce::Graphics& g)
{
    // Must come before any drawing: the curve and trace methods read only this copy, so one paint
    // works from one state.
    refreshSnapshot();

    if (options.vertical)
    {
        // Drawn before the axis swap because it already places time along y. After the transform x
        // and y trade places, so something drawn at (10, 20) lands at (20, 10).
        if (options.inputLeftScope != nullptr)
            drawScopeMirrored (g);
        // From here on time runs downwards.
        g.addTransform (juce::AffineTransform (0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f));
    }
    if (options.editable)
        drawGrid (g);
    if (options.showSpectrum)
        drawSpectrum (g, shownWave);
    if (options.inputLeftScope != nullptr && !options.vertical)
        drawScope (g);
    drawReadout (g);
    if (options.label.isNotEmpty())
    {
        g.setColour (juce::Colour (WaveColours::crosshair));
        g.setFont (Font (FontKind::text));
        g.drawSingleLineText (options.label, 6, 27);
    }
    if (options.showWave)
        drawCurve (g, shownWave);
}

void WaveControl::drawScope (juce::Graphics& g)
{
    if (!scopeVisible())
        return;

    using T = WaveDisplaySnapshot;
    const juce::Colour input (options.overlayScope ? WaveColours::overlaidInputTrace
                                                   : WaveColours::inputTrace);
    const juce::Colour output =
        WaveColours::outputTrace (curveColour, options.showWave, options.overlayScope);

    // The split view needs both channels switched on; a single channel gets the full height
    // further down.
    if (data.scopeShowLeft && data.scopeShowRight && !options.overlayScope)
    {
        // Centres each trace in its half of the area between the margins. If H were 200 and
        // valueMargin 10, the centres would be 55 and 145 and the amplitude 41, so the traces
        // would span 14 to 96 and 104 to 186.
        const float upper = (float) valueMargin * 0.5f + (float) H * 0.25f;
        const float lower = (float) H * 0.75f - (float) valueMargin * 0.5f;
        const float amplitude = upper - (float) valueMargin - 4.0f;
        if (data.scopeShowInput)
        {
            g.setColour (input);
            drawTrace (g, upper, amplitude, snapshot.getTrace (T::inputLeft));
            drawTrace (g, lower, amplitude, snapshot.getTrace (T::inputRight));
        }
        if (data.scopeShowOutput)
        {
            g.setColour (output);
            drawTrace (g, upper, amplitude, snapshot.getTrace (T::outputLeft));
            drawTrace (g, lower, amplitude, snapshot.getTrace (T::outputRight));
        }
        return;
    }

    const float centre = (float) H * 0.5f;
    const float amplitude = centre - (float) valueMargin - 1.0f;
    const auto drawBand = [&] (juce::Colour colour, T::TraceIndex left, T::TraceIndex right)
    {
        // Overlaid traces ignore the left and right switches: both channels are drawn, translucent
        // so that one shows through the other.
        if (options.overlayScope)
        {
            g.setColour (WaveColours::withAlpha (colour, 0.4f));
            drawTrace (g, centre, amplitude, snapshot.getTrace (left));
            drawTrace (g, centre, amplitude, snapshot.getTrace (right));
        }
        else
        {
            g.setColour (colour);
            // With both channels on, the split view has already returned, so the left switch alone
            // is enough to choose here.
            drawTrace (g, centre, amplitude, snapshot.getTrace (data.scopeShowLeft ? left : right));
        }
    };
    if (data.scopeShowInput)
        drawBand (input, T::inputLeft, T::inputRight);
    if (data.scopeShowOutput)
        drawBand (output, T::outputLeft, T::outputRight);
}

void WaveControl::drawTrace (juce::Graphics& g, float centre, float amplitude,
                             const WaveDisplaySnapshot::Trace& trace)
{
    if (!trace.valid)
        return;
    constexpr int columns = WaveDisplaySnapshot::traceColumns;
    // A fixed scope begins at column 0; otherwise the column at the trace's position appears at
    // the left edge and the rest follow, wrapping round.
    const int offset = data.scopeFixed ? 0 : (int) trace.position;
    for (int i = timeMargin, k = 0; i < W - timeMargin; ++i, ++k)
    {
        // The second modulo keeps the index valid for a negative offset: with 100 columns, -3
        // becomes 97.
        const int j = ((offset + k) % columns + columns) % columns;
        // Clipped so that a high gain can't leave the band: a maximum of 0.7 at gain 2 gives 1.4
        // and is drawn as 1.
        const float top = centre - amplitude * std::min (trace.gain * trace.maximum[j], 1.0f);
        float bottom = centre - amplitude * std::max (trace.gain * trace.minimum[j], -1.0f);
        // A column whose bottom lies above its top is skipped. Equal values, as in silence, pass,
        // and the pixel added below turns them into a line one pixel high.
        if (bottom < top)
            continue;
        bottom += 1.0f;
        if (bottom > top)
            g.fillRect (juce::Rectangle<float> ((float) i, top, 1.0f, bottom - top));
    }
}

void WaveControl::drawScopeMirrored (juce::Graphics& g)
{
    if (!data.scopeShowInput && !data.scopeShowOutput)
        return;
    using T = WaveDisplaySnapshot;
    // The left and right switches aren't consulted here, as each mirrored trace is drawn from both
    // channels together.
    if (data.scopeShowInput)
    {
        g.setColour (juce::Colour (WaveColours::overlaidInputTrace));
        drawMirroredTrace (g, snapshot.getTrace (T::inputLeft), snapshot.getTrace (T::inputRight));
    }
    if (data.scopeShowOutput)
    {
        g.setColour (WaveColours::mirroredOutputTrace (curveColour));
        drawMirroredTrace (g, snapshot.getTrace (T::outputLeft),
                           snapshot.getTrace (T::outputRight));
    }
}

void WaveControl::drawMirroredTrace (juce::Graphics& g, const WaveDisplaySnapshot::Trace& left,
                                     const WaveDisplaySnapshot::Trace& right)
{
    if (!left.valid || !right.valid)
        return;
    const float extent = (float) H;
    // One gain, taken from the left trace, scales both sides, so equal peaks reach equally far
    // from the middle.
    const float gain = left.gain;
    // Leaves a gap of 7 pixels in the middle: for an H of 200 the sides start at 96.5 and 103.5.
    const float innerLeft = extent * 0.5f - 3.5f;
    const float innerRight = extent * 0.5f + 3.5f;
    const float reach = extent * 0.5f - 3.5f - (float) valueMargin - 2.0f;
    // The larger excursion in either direction, clipped to 1: a maximum of 0.2 and a minimum of
    // -0.5 at gain 1 give 0.5.
    const auto peak = [gain] (const WaveDisplaySnapshot::Trace& t, int k)
    { return std::min (gain * std::max (std::abs (t.maximum[k]), std::abs (t.minimum[k])), 1.0f); };
    // Unlike in drawTrace, k is neither shifted nor wrapped, so W - 2 * timeMargin must not exceed
    // the number of trace columns.
    for (int i = timeMargin, k = 0; i < W - timeMargin; ++i, ++k)
    {
        // The 0.75 trims the bar, so a silent row gets a negative width and is skipped by the test
        // below.
        const float start = innerLeft - reach * peak (left, k) + 0.75f;
        if (innerLeft - start > 0.0f)
            g.fillRect (juce::Rectangle<float> (start, (float) i, innerLeft - start, 1.0f));
        const float end = innerRight + reach * peak (right, k) - 0.75f;
        if (end - innerRight > 0.0f)
            g.fillRect (juce::Rectangle<float> (innerRight, (float) i, end - innerRight, 1.0f));
    }
}

void WaveControl::drawGrid (juce::Graphics& g)
{
    const bool triplets = data.tripletGrid && !options.simpleGrid;
    const bool valueGrid = data.valueGrid && !options.simpleGrid;
    const auto timeLines = [&g] (int divisions)
    {
        // The step stays fractional and is cut to whole pixels only when drawing, so the error
        // doesn't build up: 100 pixels in 64 parts step by 1.5625 and give offsets 1, 3, 4, 6.
        const float step = (float) (W - 2 * timeMargin) / (float) divisions;
        float x = (float) timeMargin;
        for (int k = 1; k < divisions; ++k)
        {
            x += step;
            g.fillRect ((int) x, valueMargin + 1, 1, H - 2 * valueMargin - 1);
        }
    };
    const auto valueLines = [&g] (int divisions)
    {
        const float step = (float) (H - 2 * valueMargin) / (float) divisions;
        float y = (float) valueMargin;
        // Includes both ends, so the value range gets border lines; the time lines above leave out
        // the first and last.
        for (int k = 0; k <= divisions; ++k, y += step)
            g.fillRect (0, (int) y, W, 1);
    };

    // Goes from fine to coarse, so that where lines coincide the coarser colour wins: every fourth
    // of the 64 divisions is also one of the 16.
    g.setColour (juce::Colour (WaveColours::gridFine));
    timeLines (triplets ? 48 : 64);
    if (!valueGrid)
        valueLines (20);
    g.setColour (juce::Colour (WaveColours::gridMiddle));
    timeLines (triplets ? 12 : 16);
    if (!valueGrid)
        valueLines (4);
    g.setColour (juce::Colour (WaveColours::gridCoarse));
    timeLines (triplets ? 3 : 4);
    if (!valueGrid)
        valueLines (4);
    // The value grid takes the place of the 20 and 4 part lines and is drawn after the time lines,
    // so it crosses over them.
    if (valueGrid)
    {
        g.setColour (juce::Colour (WaveColours::valueGrid));
        valueLines (24);
        valueLines (8);
    }
}

void WaveControl::drawSpectrum (juce::Graphics& g, int wave)
{
    const float* table = data.spectrumTables[wave];
    const int length = data.spectrumTableSizes[wave];
    if (table == nullptr || length <= 0)
        return;
    const int extent = H - 2 * valueMargin;
    // Real parts are read from the start of the table and imaginary parts from its middle. A
    // length of 64 gives 16 bars, the last reading entries 15 and 47.
    for (int k = 0; k < length / 4; ++k)
    {
        const float re = table[k];
        const float im = table[k + length / 2];
        // Adding 1 keeps the logarithm at 0 or above, so a silent bin gets a bar of no height. A
        // magnitude of 10 gives about 1 and reaches half the height; 100 gives about 2 and reaches
        // the top margin.
        const float level = std::log10 (std::sqrt (re * re + im * im + 1.0f));
        const int top = valueMargin + (int) ((1.0f - 0.5f * level) * (float) extent);
        // Bars 10 pixels wide at a pitch of 12 leave gaps of 2.
        const int x = 12 * k;
        g.setGradientFill (
            juce::ColourGradient (juce::Colour (WaveColours::spectrumTop), (float) x, (float) top,
                                  juce::Colour (WaveColours::spectrumBottom), (float) (x + 10),
                                  (float) (H - valueMargin), false));
        g.fillRect (x, top, 10, H - valueMargin - top);
        g.setColour (juce::Colour (WaveColours::spectrumLine));
        g.fillRect (x, top, 10, 1);
    }
}

void WaveControl::drawReadout (juce::Graphics& g)
{
    const auto& readout = pointEditor.getReadout();
    if (!readout.shown)
        return;
    g.setColour (juce::Colour (WaveColours::crosshair));
    // Uses the same conversions as drawPointHandles, so the crosshair meets the handle of a point
    // with the same step and level.
    const int x =
        WaveGeometry::handleTimePixel ((float) readout.step / (float) WaveGeometry::steps);
    const int y = WaveGeometry::valuePixelOfPoint (readout.level);
    g.fillRect (x, 0, 1, H);
    g.fillRect (0, y, W, 1);
}

void WaveControl::drawCurve (juce::Graphics& g, int wave)
{
    // The handles don't depend on the curve, so the points stay visible in an editable view even
    // when there is nothing to stroke.
    if (!snapshot.hasCurve())
    {
        if (options.editable)
            drawPointHandles (g, wave);
        return;
    }

    const auto& curve = snapshot.getCurve();
    // For an even H, a curve value of 1 lands on valueMargin and -1 on H - valueMargin.
    const float amplitude = (float) ((H - 2 * valueMargin) / 2);
    const float centre = (float) (H / 2);
    juce::Path path;
    // JUCE stores a marker and two coordinates for each start or line element, hence three values
    // per curve point.
    path.preallocateSpace (3 * (int) curve.size() + 3);
    // Reads the first value unchecked, so hasCurve must mean that the curve isn't empty. Each
    // further value moves one pixel to the right.
    path.startNewSubPath ((float) timeMargin, centre - curve[0] * amplitude);
    for (size_t k = 1; k < curve.size(); ++k)
        path.lineTo ((float) timeMargin + (float) k, centre - curve[k] * amplitude);

    g.setColour (WaveColours::curve (curveColour, audioReleased, bypassed));
    g.strokePath (path, juce::PathStrokeType (bypassed ? 1.0f : 2.5f));

    if (options.editable)
        drawPointHandles (g, wave);
}

void WaveControl::drawPointHandles (juce::Graphics& g, int wave)
{
    const WaveShape& shape = data.shapes[wave];
    for (int slot = 0; slot < wavePointSlots; ++slot)
    {
        const int type = shape.type[slot];
        // Type 0 is an empty slot, and only types 1 to 3 are looked up as handle images.
        if (type < 1 || type > 3)
            continue;
        const int t =
            WaveGeometry::handleTimePixel ((float) shape.x[slot] / (float) WaveGeometry::steps);
        const int v = WaveGeometry::valuePixelOfPoint (shape.y[slot]);
        // The shift of 8 puts the image's pixel (8, 8) on the point.
        g.drawImageAt (pointImages->handle (type), t - 8, v - 8);
        // The hover slot belongs to the edit wave, which can differ from the shown one, so the
        // slot number alone would mark the wrong wave's point.
        if (slot == pointEditor.getHoverPoint() && wave == pointEditor.getEditWave())
            g.drawImageAt (pointEditor.isDragging() ? pointImages->dragged() : pointImages->hover(),
                           t - 8, v - 8);
    }
}

} // namespace qn
