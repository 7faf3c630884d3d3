#pragma once

#include "humanhealth/pathways/IRiskFunction.h"

#include <memory>

namespace humanhealth {

// A food pathway of one medium: the medium-to-food transfer of its medium over the shared
// diet-side object of the collection (the beef, milk or vegetable object). Its terms are the
// diet side's terms divided by the transfer, so that its risks and goals are stated in the
// medium's concentration unit. It does not own the diet-side object and never changes it;
// every term reads the diet side's values at the moment it is asked.
class FoodChainRiskFunction : public IRiskFunction {
public:
    // The transfer: concentration in the food per unit concentration in the medium (0 when it
    // cannot be computed).
    VariantResult CarcinogenicDenominatorTerm() const override;
    VariantResult NonCarcinogenicDenominatorTerm() const override;
    // The diet side's term / the transfer; 0 without a diet-side object.
    VariantResult CarcinogenicTerm() const override;

    // The diet side's table followed by this medium's rows; false (the array untouched) without
    // a diet-side object.
    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;

    // The diet side's rows are read as the diet side's own formulas read them (a child's hazard
    // its child's values, a radionuclide no body weight); this medium's rows as the family's.
    bool UsesInput(const QString& symbol, ResultKind kind, qint32 age) const override;

protected:
    explicit FoodChainRiskFunction(const QString& defaultTitle) : IRiskFunction(defaultTitle) {}

    const std::shared_ptr<IRiskFunction>& DietSide() const { return dietSide_; }
    void SetDietSide(std::shared_ptr<IRiskFunction> dietSide) { dietSide_ = std::move(dietSide); }

    // The two transfers; not-a-number or infinite when they cannot be computed.
    virtual double CarcinogenicTransfer() const = 0;
    virtual double NoncarcinogenicTransfer() const = 0;
    // The transfer of a kind in a long double, for the wide term: the double one unless a class
    // computes it wider.
    virtual long double WideTransfer(ResultKind kind) const;
    // The rows this medium adds to the diet side's tables.
    virtual QList<ParameterAttributeRow> ScenarioRows() const = 0;
    virtual QList<ParameterAttributeRow> ToxicologicalRows() const = 0;

    // The diet side's noncarcinogenic term for the age / the transfer.
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;
    // The diet side's term, wide where a double does not hold it, / the transfer.
    long double WideTermForAge(ResultKind kind, qint32 age) const override;

private:
    std::shared_ptr<IRiskFunction> dietSide_;
};

// Documentation of a food pathway: the diet side's table (rows 1..n) followed by the rows of
// the medium, in the caller's array resized to rows 0..n + rows.size(). The value texts are in
// the general number form.
void AppendParameterAttributes(StringArray2& asParameterAttributes, const StringArray2& dietTable,
                               const QList<ParameterAttributeRow>& rows);

// What cattle take up from soil or sediment per unit concentration and pass into one kg of
// their meat or milk: pasture (root uptake and soil on the plants) while on the site and fed
// from it, and soil swallowed while on the site, times the transfer coefficient.
double CattleSoilTransfer(double pastureIngested, double fractionOfYearOnSite, double fractionOfFeedFromSite,
                          double soilToPlantUptake, double plantMassLoading, double soilIngested,
                          double transferCoefficient);
long double CattleSoilTransfer(long double pastureIngested, long double fractionOfYearOnSite,
                               long double fractionOfFeedFromSite, long double soilToPlantUptake,
                               long double plantMassLoading, long double soilIngested, long double transferCoefficient);

// "<medium>_<rad|nonrad>_ingestion_<food>.jpg", the intake picture of a food pathway.
QString FoodIntakeImageName(const QString& medium, bool radionuclide, const QString& food);

} // namespace humanhealth
