#pragma once

#include "humanhealth/pathways/FoodChainRiskFunction.h"

namespace humanhealth {

// Beef or milk from cattle raised on the site's soil or sediment: the pasture and the soil the
// cattle eat, times the coefficient that carries their daily intake into one kg of the food.
// The beef and milk classes name the values after their cattle.
class CattleSoilRiskFunction : public FoodChainRiskFunction {
protected:
    CattleSoilRiskFunction(const QString& defaultTitle, const QString& transferCoefficientCaption)
        : FoodChainRiskFunction(defaultTitle), transferCoefficientCaption_(transferCoefficientCaption)
    {
    }

    // (Qp x Fp x Fs x (BvDry + MLF) + Qs x Fp) x Fb, for chemicals and radionuclides alike.
    double CarcinogenicTransfer() const override;
    double NoncarcinogenicTransfer() const override;
    long double WideTransfer(ResultKind kind) const override;
    QList<ParameterAttributeRow> ScenarioRows() const override;
    QList<ParameterAttributeRow> ToxicologicalRows() const override;

    double pastureIngested_ = 0.0;
    double fractionOfYearOnSite_ = 0.0;
    double fractionOfFeedFromSite_ = 0.0;
    double plantMassLoading_ = 0.0;
    double soilIngested_ = 0.0;
    double soilToPlantUptake_ = 0.0;
    double transferCoefficient_ = 0.0;

private:
    QString transferCoefficientCaption_;
};

// Beef or milk from cattle that drink the site's surface water or groundwater.
class CattleWaterRiskFunction : public FoodChainRiskFunction {
protected:
    CattleWaterRiskFunction(const QString& defaultTitle, const QString& transferCoefficientCaption)
        : FoodChainRiskFunction(defaultTitle), transferCoefficientCaption_(transferCoefficientCaption)
    {
    }

    // Fb x Qw; for a radionuclide times 0.001, which undoes the diet side's 1000 since the
    // water's activity is per litre as the food's is per kg.
    double CarcinogenicTransfer() const override;
    // Fb x Qw: the noncarcinogenic terms have no radionuclide form.
    double NoncarcinogenicTransfer() const override;
    long double WideTransfer(ResultKind kind) const override;
    QList<ParameterAttributeRow> ScenarioRows() const override;
    QList<ParameterAttributeRow> ToxicologicalRows() const override;

    double waterIngested_ = 0.0;
    double transferCoefficient_ = 0.0;

private:
    QString transferCoefficientCaption_;
};

} // namespace humanhealth
