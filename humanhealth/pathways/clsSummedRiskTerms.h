#pragma once

#include "humanhealth/pathways/PathwayCheck.h"
#include "humanhealth/pathways/VariantResult.h"

#include <memory>

namespace humanhealth {

class colRiskFunctions;

// One carcinogenic or noncarcinogenic term for a receptor of given body weight and lifetime
// over every pathway object of a collection, from the sum of their dose-response denominators.
//
// A sum is whole or not a result: a pathway that is not computed or refused (an input absent or
// out of range) makes the sum not computed, its check among the parts, as a total is; a pathway
// without a model for the kind (no toxicity value, no noncancer model) or without exposure adds
// nothing and is named among the parts of a computed sum. Totals in the collection are no
// pathways of their own and are passed over.
class clsSummedRiskTerms {
public:
    bool Radionuclide() const { return radionuclide_; }
    void setRadionuclide(bool abRadionuclide) { radionuclide_ = abRadionuclide; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double adLifeTime) { lifeTime_ = adLifeTime; }
    double BodyWeight() const { return bodyWeight_; }
    void setBodyWeight(double adBodyWeight) { bodyWeight_ = adBodyWeight; }
    std::shared_ptr<colRiskFunctions> CollectionOfRiskModelsToSum() const { return collection_; }
    void setCollectionOfRiskModelsToSum(std::shared_ptr<colRiskFunctions> collection)
    {
        collection_ = std::move(collection);
    }

    // Whether the sum of a kind can be used, and if not, why (see the class comment); the
    // receptor's body weight and lifetime are checked as a pathway's inputs are.
    PathwayCheck Check(ResultKind kind) const;

    // BW x LT x 365 / (sum of the pathways' noncarcinogenic denominators); the failure value
    // unless Check(Hazard) is computed.
    VariantResult SummedNonCarcinogenTerms() const;
    // BW x LT x 365 / (sum of the pathways' carcinogenic denominators), or 1 / sum for a
    // radionuclide; the failure value unless Check(Cancer) is computed.
    VariantResult SummedCarcinogenTerms() const;

private:
    struct Sum {
        PathwayCheck check;
        double value = 0.0;  // the term when the check is computed
    };
    Sum Summed(ResultKind kind) const;

    bool radionuclide_ = false;
    std::shared_ptr<colRiskFunctions> collection_;
    double bodyWeight_ = 0.0;
    double lifeTime_ = 0.0;
};

} // namespace humanhealth
