#pragma once

#include <memory>

namespace humanhealth {

class colRiskFunctions;

// One carcinogenic or noncarcinogenic term for a receptor of given body weight and lifetime
// over every pathway object of a collection, from the sum of their dose-response denominators.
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

    // BW x LT x 365 / (sum of the objects' noncarcinogenic denominators). 0 when an object has
    // no such denominator, when the sum is 0 or the division fails.
    double SummedNonCarcinogenTerms() const;
    // BW x LT x 365 / (sum of the objects' carcinogenic denominators), or 1 / sum for a
    // radionuclide. An object without a denominator adds nothing; a sum of 0 gives 0.
    double SummedCarcinogenTerms() const;

private:
    bool radionuclide_ = false;
    std::shared_ptr<colRiskFunctions> collection_;
    double bodyWeight_ = 0.0;
    double lifeTime_ = 0.0;
};

} // namespace humanhealth
