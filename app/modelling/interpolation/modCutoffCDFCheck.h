#pragma once

#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "platform/runtime/Array1.h"

// The cut-off editor's "Check CDF": whether the empirical distribution of the data the
// analysis would use rises strictly from each cut-off to the next. It only reports, in one
// message, and changes nothing.
namespace modCutoffCDFCheck {

// The used data are all samples 1..n (n = the upper bound of the values), or with
// useOnlySelected those whose inclusion flag is set. result becomes true when the rule
// holds, false when it fails or there are no data to check; a failed compaction of the
// samples is shown and leaves result as it was.
void CheckIndicatorCutoffCDF(const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
                             const runtime::Array1<double>& depths, const runtime::Array1<double>& values,
                             const runtime::Array1<bool>& included, bool threeDimensional, bool useOnlySelected,
                             const clsIndicatorCutoffs& cutoffs, bool& result);

}  // namespace modCutoffCDFCheck
