// The column runs of one span of oscilloscope capture: which samples fold into which column.
#pragma once

namespace qn
{

// Walked once from a record's state and replayed on every record that starts the span in the
// same state: the four records of the oscilloscope move through their columns in step.
struct ColumnRuns
{
    static constexpr int capacity = 512;

    struct Run
    {
        int column;
        bool enters; // the run enters its column: the extremes gathered so far are stored first
        int begin;
        int end;
    };

    Run runs[capacity];
    int runCount = 0;
    bool valid = false;

    // The walk's inputs and its result.
    int samples = 0;
    float rate = 0.0f;
    double sampleRate = 0.0;
    double startPosition = 0.0;
    int startLastColumn = -1;
    double endPosition = 0.0;
    int endLastColumn = -1;
};

} // namespace qn
