#include "humanhealth/pathways/clsSummedRiskTerms.h"

#include "humanhealth/pathways/colRiskFunctions.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <cmath>

namespace humanhealth {

namespace {
// A quotient that is not a finite number reads 0, as every failed term does.
double SummedTermOrZero(double numerator, double sum)
{
    const double term = Quotient(numerator, sum);
    return std::isfinite(term) ? term : 0.0;
}
} // namespace

double clsSummedRiskTerms::SummedNonCarcinogenTerms() const
{
    if (!collection_)
        return 0.0;
    double sum = 0.0;
    for (const std::shared_ptr<IRiskFunction>& pathway : *collection_) {
        const VariantResult denominator = pathway->NonCarcinogenicDenominatorTerm();
        if (!denominator.IsAvailable())
            return 0.0;
        sum += denominator.Value();
    }
    // Averaged over the lifetime, not an exposure duration: the sum serves a lifetime receptor.
    return SummedTermOrZero(bodyWeight_ * lifeTime_ * kDaysPerYear, sum);
}

double clsSummedRiskTerms::SummedCarcinogenTerms() const
{
    if (!collection_)
        return 0.0;
    double sum = 0.0;
    for (const std::shared_ptr<IRiskFunction>& pathway : *collection_)
        sum += pathway->CarcinogenicDenominatorTerm().Value();
    return SummedTermOrZero(radionuclide_ ? 1.0 : bodyWeight_ * lifeTime_ * kDaysPerYear, sum);
}

} // namespace humanhealth
