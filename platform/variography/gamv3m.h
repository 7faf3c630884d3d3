#pragma once

#include "platform/variography/ExperimentalVariogram.h"

namespace variography {

// The entry the correlation plot calls once per direction: every argument by address,
// every number a double (counts included), arrays from their first element.
//
//   x, y, z, v      the data (nd of each)
//   nd              the number of data
//   maxDataCapacity, dataCapacity, capacityConstant9, capacityConstant10
//                   sizes of the caller's own storage; not needed here
//   workLength      the length of each of dis, gam, np
//   lagCapacity     the number of lags the caller has room for
//   eps             separations at or below it count as coincident
//   azm, atol, bandh, dip, dtol, bandv
//                   the one direction (degrees, lengths)
//   tmin, tmax      trimming limits of the values
//   nlag, xlag, xltol
//                   number, length and tolerance of the lags
//   ndir, nvarg, ivtail, ivhead
//                   one direction, one variogram, of variable 1 with itself
//   ivtype          1: the values; 10: their indicator at the cut-off `cut`
//   dis, gam, np    out: elements 0..nlag+1 get the mean separation, the semivariogram
//                   and the pair count of lag 1 (coincident pairs) and of the lags
//                   centred at 0, xlag, ..., nlag·xlag; a lag without pairs gets 0, 0, 0
//
// Elements past nlag+1 are left as they were. When the status is not ok, nothing is
// written at all.
VariogramStatus gamv3m(const double* x, const double* y, const double* z, const double* v, const double* nd,
                       const double* maxDataCapacity, const double* dataCapacity, const double* workLength,
                       const double* capacityConstant9, const double* capacityConstant10,
                       const double* lagCapacity, const double* eps, const double* azm, const double* atol,
                       const double* bandh, const double* dip, const double* dtol, const double* bandv,
                       const double* tmin, const double* tmax, const double* nlag, const double* xlag,
                       const double* xltol, const double* ndir, const double* nvarg, const double* ivtail,
                       const double* ivhead, const double* ivtype, double* dis, double* gam, double* np,
                       const double* cut);

}  // namespace variography
