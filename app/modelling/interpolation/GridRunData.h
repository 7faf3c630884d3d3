#pragma once

#include "platform/runtime/Array1.h"

#include <QtGlobal>

// The samples a step works on and what a gridding run gives back, bundled so the drivers,
// the dispatch and their callers pass them in one piece and in one order: the step's own
// inputs, then the samples, then the results, then the error report.

// Samples 1..n: values and coordinates (depths only for three-dimensional data), and the
// per-sample inclusion flags of the steps that select samples (ConfigureSpatialInclusions
// fills them, ExtractIncludedPoints follows them; the gridding drivers take samples already
// selected and leave them alone).
struct SampleSet {
    runtime::Array1<double> Values;
    runtime::Array1<double> Eastings;
    runtime::Array1<double> Northings;
    runtime::Array1<double> Depths;
    bool ThreeDimensional = false;
    runtime::Array1<bool> Included;
};

// One gridding run's results, one value per block of the grid (variances from ordinary
// kriging only; a run of another scheme leaves them as they were). Success follows the
// driver's rules: the nearest-neighbour driver keeps the value it finds unless it fails.
struct GridRunResult {
    runtime::Array1<double> Estimates;
    runtime::Array1<double> Variances;
    qint32 UnestimatedCount = 0;
    bool Success = false;
};
