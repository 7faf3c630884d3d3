#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

// The included samples of an interpolation run and the sample file "temp.dat" that every
// gridding routine reads.
namespace modInterpolationDataFile {

// Copies the samples to estimate from (all samples 1..n, n = the upper bound of the values,
// or with useMask only those whose mask element is set) in order into the out arrays,
// elements 1..count; depths only for three-dimensional data (otherwise outDepths keeps what
// it held). Trail segment "\ProduceArrayOfIncludedPointsFromCompleteSetOfPoints"; a mask or
// coordinate array shorter than the values records the subscript fault.
void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const runtime::Array1<double>& values, const runtime::Array1<double>& eastings,
    const runtime::Array1<double>& northings, const runtime::Array1<double>& depths, const runtime::Array1<bool>& mask,
    bool threeDimensional, runtime::Array1<double>& outValues, runtime::Array1<double>& outEastings,
    runtime::Array1<double>& outNorthings, runtime::Array1<double>& outDepths, bool useMask, qint32& outCount,
    clsErrorReport& report);

// Writes "temp.dat" in the work folder for the grid's ChosenInterpolationScheme, one line
// per sample 1..n (n = the upper bound of the values), lines ended by CR LF:
//   1, 2: x y z value (two-dimensional: x y 1 value)
//   3:    the same, with ln(value) under logNormal
//   4:    a first line "4", then x y z value (x y 1 value)
//   5:    x y value
//   other codes: an empty file.
// Trail segment "\SetupTheTemporaryDataFile". A value that is not above 0 under logNormal
// records the invalid-argument fault (the lines before it stay in the file); a file that
// cannot be written records the access fault.
void SetupTheTemporaryDataFile(const runtime::Array1<double>& values, const runtime::Array1<double>& eastings,
                               const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                               bool logNormal, bool threeDimensional, const clsGeospatialParameters& grid,
                               clsErrorReport& report);

// The arithmetic mean of elements 1..upper bound; 0 for an array without elements.
double MeanOfArray(const runtime::Array1<double>& values);

}  // namespace modInterpolationDataFile
