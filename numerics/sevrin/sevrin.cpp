#include "numerics/sevrin/sevrin.h"

#include "numerics/sevrin/StudentT.h"

namespace {
constexpr double kTolerance = static_cast<double>(1e-5f);
constexpr std::int32_t kStepLimit = 200;
constexpr double kNonCentrality = 0.0;
}  // namespace

extern "C" double tvalue(double* p, std::int32_t* df)
{
    if (p == nullptr || df == nullptr)
        return sevrin::kOutOfRange;
    // Callers rely on finding 1 - p in their variable afterwards, whatever the outcome.
    const double q = 1.0 - *p;
    *p = q;
    return sevrin::tquantile(q, kNonCentrality, *df, kTolerance, kStepLimit);
}
