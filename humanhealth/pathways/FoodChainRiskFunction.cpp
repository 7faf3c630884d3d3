/*
 * Restates the terms of a shared diet-side object per unit of concentration in a medium by
 * dividing them by a medium-to-food transfer. Derived classes supply the transfers and their own
 * table rows; the terms, the wide terms and the merged tables are put together here. The diet side
 * has to be set before terms or tables are asked for. The free functions at the end hold the
 * cattle uptake formula, the table merge and the picture names.
 */
#include "humanhealth/pathways/FoodChainRiskFunction.h"

#include "humanhealth/pathways/modPathwayRules.h"

#include <cmath>
#include <limits>

namespace humanhealth {

VariantResult FoodChainRiskFunction::CarcinogenicDenominatorTerm() const
{
    return VariantResult::Term(CarcinogenicTransfer());
}

VariantResult FoodChainRiskFunction::NonCarcinogenicDenominatorTerm() const
{
    return VariantResult::Term(NoncarcinogenicTransfer());
}

VariantResult FoodChainRiskFunction::CarcinogenicTerm() const
{
    if (!dietSide_)
        return VariantResult::Term(0.0);
    // A diet term of 100 in the food and a transfer of 0.02 give 5000 in the medium: the weaker
    // the transfer, the higher the concentration allowed.
    return VariantResult::Term(Quotient(dietSide_->CarcinogenicTerm().Value(), CarcinogenicDenominatorTerm().Value()));
}

VariantResult FoodChainRiskFunction::NoncarcinogenicTermForAge(qint32 age) const
{
    if (!dietSide_)
        return VariantResult::Term(0.0);
    qint32 dietAge = age;
    return VariantResult::Term(
        Quotient(dietSide_->NoncarcinogenicTerm(dietAge).Value(), NonCarcinogenicDenominatorTerm().Value()));
}

long double FoodChainRiskFunction::WideTermForAge(ResultKind kind, qint32 age) const
{
    // The plain terms answer 0 here and this one not-a-number; neither passes a test for a value
    // greater than 0.
    if (!dietSide_)
        return std::numeric_limits<long double>::quiet_NaN();
    qint32 dietAge = age;
    const VariantResult diet =
        kind == ResultKind::Cancer ? dietSide_->CarcinogenicTerm() : dietSide_->NoncarcinogenicTerm(dietAge);
    // The diet side's ordinary term is preferred, and its wide one is asked for only when that is
    // not greater than 0.
    const long double dietTerm = diet.Value() > 0.0 ? (long double)diet.Value() : dietSide_->WideTerm(kind, age);
    return WideQuotient(dietTerm, WideTransfer(kind));
}

long double FoodChainRiskFunction::WideTransfer(ResultKind kind) const
{
    // This widens a result already computed in double, so what was lost there stays lost. A class
    // whose product can leave the range of a double has to override it.
    return kind == ResultKind::Cancer ? CarcinogenicTransfer() : NoncarcinogenicTransfer();
}

bool FoodChainRiskFunction::UsesInput(const QString& symbol, ResultKind kind, qint32 age) const
{
    bool ownRow = false;
    for (const ParameterAttributeRow& row : ScenarioRows() + ToxicologicalRows())
        ownRow = ownRow || row.symbol == symbol;
    for (const CheckedInput& input : UndocumentedInputs())
        ownRow = ownRow || input.symbol == symbol;
    // A symbol among this medium's own rows or undocumented inputs is answered by the base class,
    // even if the diet side has the same symbol.
    if (dietSide_ && !ownRow)
        return dietSide_->UsesInput(symbol, kind, age);
    return IRiskFunction::UsesInput(symbol, kind, age);
}

bool FoodChainRiskFunction::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    // The diet side fills a local table, so the caller's array is still untouched if it fails.
    StringArray2 dietTable;
    if (!dietSide_ || !dietSide_->SetParameterAttributes(dietTable))
        return false;
    AppendParameterAttributes(asParameterAttributes, dietTable, ScenarioRows());
    return true;
}

bool FoodChainRiskFunction::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    StringArray2 dietTable;
    if (!dietSide_ || !dietSide_->SetToxicologicalParameterAttributes(dietTable))
        return false;
    AppendParameterAttributes(asParameterAttributes, dietTable, ToxicologicalRows());
    return true;
}

void AppendParameterAttributes(StringArray2& asParameterAttributes, const StringArray2& dietTable,
                               const QList<ParameterAttributeRow>& rows)
{
    StringArray2 ownTable;
    WriteParameterAttributes(ownTable, QString(), rows);
    const int dietRows = dietTable.UpperRow();
    // The array is resized before dietTable is read, so the two must not be the same object.
    asParameterAttributes.Resize(dietRows + int(rows.size()), 4);
    for (int column = 1; column <= 4; ++column) {
        for (int row = 1; row <= dietRows && column <= dietTable.UpperColumn(); ++row)
            asParameterAttributes(row, column) = dietTable(row, column);
        // Row 1 of the own table is its header; its parameter rows follow the diet side's.
        for (int row = 2; row <= ownTable.UpperRow(); ++row)
            asParameterAttributes(dietRows + row - 1, column) = ownTable(row, column);
    }
}

namespace {
// One template serves both precisions, so the double and the long double transfer cannot drift
// apart.
template <class Number>
Number CattleSoilTransferOf(Number pastureIngested, Number fractionOfYearOnSite, Number fractionOfFeedFromSite,
                            Number soilToPlantUptake, Number plantMassLoading, Number soilIngested,
                            Number transferCoefficient)
{
    // With 10 pasture, 0.5 of the year, all feed from the site, uptake 0.2, mass loading 0.25, 0.5
    // soil and coefficient 0.02 this is (2.25 + 0.25) x 0.02 = 0.05. The feed fraction does not
    // reduce the soil swallowed.
    return (pastureIngested * fractionOfYearOnSite * fractionOfFeedFromSite * (soilToPlantUptake + plantMassLoading)
            + soilIngested * fractionOfYearOnSite)
        * transferCoefficient;
}
} // namespace

// All seven arguments have one type, so only their order tells them apart; the uptake comes before
// the mass loading.
double CattleSoilTransfer(double pastureIngested, double fractionOfYearOnSite, double fractionOfFeedFromSite,
                          double soilToPlantUptake, double plantMassLoading, double soilIngested,
                          double transferCoefficient)
{
    return CattleSoilTransferOf(pastureIngested, fractionOfYearOnSite, fractionOfFeedFromSite, soilToPlantUptake,
                                plantMassLoading, soilIngested, transferCoefficient);
}

// A call has to pass long double throughout, because a mix with double matches neither overload
// better and does not compile.
long double CattleSoilTransfer(long double pastureIngested, long double fractionOfYearOnSite,
                               long double fractionOfFeedFromSite, long double soilToPlantUptake,
                               long double plantMassLoading, long double soilIngested, long double transferCoefficient)
{
    return CattleSoilTransferOf(pastureIngested, fractionOfYearOnSite, fractionOfFeedFromSite, soilToPlantUptake,
                                plantMassLoading, soilIngested, transferCoefficient);
}

QString FoodIntakeImageName(const QString& medium, bool radionuclide, const QString& food)
{
    // Medium "soil", a radionuclide and food "beef" give "soil_rad_ingestion_beef.jpg", a bare
    // name without a folder.
    return medium + (radionuclide ? QStringLiteral("_rad") : QStringLiteral("_nonrad")) + QStringLiteral("_ingestion_")
        + food + QStringLiteral(".jpg");
}

} // namespace humanhealth
