/*
 * Turns a call made of bare addresses and numbers held as doubles into a VariogramRequest, runs
 * computeExperimentalVariogram and copies its lags into the caller's three arrays. Control passes
 * a chain of checks that each return early: addresses first, since later checks read through them,
 * then counts, array lengths and the fixed choices. The results go to a local vector first, so the
 * caller's arrays are touched only after the computation has succeeded.
 */
#include "platform/variography/gamv3m.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

namespace variography {

namespace {

VariogramStatus invalidCall(const std::string& what)
{
    return {VariogramFault::InvalidParameter, what};
}

// A count passed as a double: a whole number in [0, 2^31).
bool isCount(double value)
{
    // NaN fails the first comparison, 2.5 the floor test and 2147483648 the upper bound. Whatever
    // passes converts to an integer exactly.
    return value >= 0.0 && value <= std::numeric_limits<std::int32_t>::max() && value == std::floor(value);
}

bool isOne(const double* p)
{
    return *p == 1.0;
}

}  // namespace

VariogramStatus gamv3m(const double* x, const double* y, const double* z, const double* v, const double* nd,
                       const double* maxDataCapacity, const double* dataCapacity, const double* workLength,
                       const double* capacityConstant9, const double* capacityConstant10,
                       const double* lagCapacity, const double* eps, const double* azm, const double* atol,
                       const double* bandh, const double* dip, const double* dtol, const double* bandv,
                       const double* tmin, const double* tmax, const double* nlag, const double* xlag,
                       const double* xltol, const double* ndir, const double* nvarg, const double* ivtail,
                       const double* ivhead, const double* ivtype, double* dis, double* gam, double* np,
                       const double* cut)
{
    for (const double* p : {nd, workLength, lagCapacity, eps, azm, atol, bandh, dip, dtol, bandv, tmin, tmax, nlag,
                            xlag, xltol, ndir, nvarg, ivtail, ivhead, ivtype, cut}) {
        if (p == nullptr)
            return invalidCall("a parameter is missing");
    }
    if (dis == nullptr || gam == nullptr || np == nullptr)
        return invalidCall("a result array is missing");
    if (!isCount(*nd))
        return invalidCall("the number of data is not a count");
    const auto count = static_cast<std::size_t>(*nd);
    // Without data the four columns may be null; a span of length 0 over a null address is valid.
    if (count > 0 && (x == nullptr || y == nullptr || z == nullptr || v == nullptr))
        return invalidCall("a data array is missing");
    if (!isCount(*nlag))
        return invalidCall("the number of lags is not a count");
    // Entry 0 and the lags 0 to nlag need nlag + 2 places: 10 lags fill 12. The comparisons are
    // negated so that a NaN length is refused too.
    const double slots = *nlag + 2.0;
    if (!(slots <= *workLength) || !(slots <= *lagCapacity))
        return invalidCall("the result arrays are too short for the number of lags");
    if (!isOne(ndir) || !isOne(nvarg))
        return invalidCall("only one direction and one variogram are computed per call");
    if (!isOne(ivtail) || !isOne(ivhead))
        return invalidCall("the tail and head variable must both be variable 1");
    if (*ivtype != 1.0 && *ivtype != 10.0)
        return invalidCall("the variogram type is neither 1 nor 10");

    VariogramRequest request;
    // Filled by position, so this order must stay that of the members of VariogramDirection.
    request.direction = {*azm, *atol, *bandh, *dip, *dtol, *bandv};
    request.lagCount = static_cast<std::int64_t>(*nlag);
    request.lagLength = *xlag;
    request.lagTolerance = *xltol;
    request.type = *ivtype == 10.0 ? VariogramType::Indicator : VariogramType::Values;
    request.cutoff = *cut;
    request.coincidence = *eps;
    request.trimMin = *tmin;
    request.trimMax = *tmax;

    const VariogramData data{std::span(x, count), std::span(y, count), std::span(z, count), std::span(v, count)};
    std::vector<VariogramLag> lags;
    VariogramStatus status = computeExperimentalVariogram(data, request, lags);
    if (!status.ok())
        return status;
    // The vector holds nlag + 2 entries, the number checked above against workLength, so the
    // writes stay within that length.
    for (std::size_t k = 0; k < lags.size(); ++k) {
        dis[k] = lags[k].distance;
        gam[k] = lags[k].value;
        np[k] = static_cast<double>(lags[k].pairs);
    }
    return status;
}

}  // namespace variography
