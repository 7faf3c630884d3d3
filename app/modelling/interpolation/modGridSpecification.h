#pragma once

#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

// The block grid derived from a spatial extent and the block sizes, and the check that a
// list of values rises strictly.
namespace modGridSpecification {

// The message shown when the grid cannot be laid out.
QString GridFailureText();

// Lays the grid over the extent with the grid's XSize, YSize and ZSize and writes XBegin,
// yBegin, ZBegin and the three counts into it:
// - x and y: n = Int((max - min) / size); when the extent is not a whole number of blocks
//   one block is added and the grid moved back by half a block; one more block when the
//   grid still ends short of the maximum;
// - z: ZSize 0 gives one block at 0; otherwise from 0 (startAtDepthZero) or the vertical
//   minimum, at least one block when the extent is a part of a block, one more when short;
// - XSize or YSize not above 0: every origin, count and far edge 0.
// The far edges go to the out-arguments; gridChanged becomes true when an origin or count
// differs from what the grid held (it is never set false); succeeded is true at the end.
// A count beyond a 32-bit integer shows GridFailureText(), sets the three counts to 0 and
// leaves succeeded false (origins, far edges and gridChanged untouched).
void CalculateGridSpecifications(double eastingMinimum, double eastingMaximum, double northingMinimum,
                                 double northingMaximum, double verticalMinimum, double verticalMaximum,
                                 clsGeospatialParameters& grid, bool startAtDepthZero, double& farX, double& farY,
                                 double& farZ, bool& gridChanged, bool& succeeded);

// result is true when every value 1..n is strictly smaller than every later one; otherwise
// false with the first offending pair (smallest first index, then second). With n of 0 or
// 1 the indices are untouched.
void CheckCutoffsAreStrictlyIncreasing(qint32 n, const runtime::Array1<double>& values, qint32& first,
                                       qint32& second, bool& result);

}  // namespace modGridSpecification
