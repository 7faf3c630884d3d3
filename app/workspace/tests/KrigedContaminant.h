#pragma once

// The smallest state a map product runs on, shared by the workspace, drawing and window tests:
// one contaminant ("Lead") kriged by ordinary kriging on a 4 x 4 grid of 10 m blocks (one layer)
// with a spherical model of range 50 and no nugget, from four samples of values 1..4 near the
// corners of a 40 x 40 m site.

#include "app/workspace/ProgramState.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace workspacetesting {

// Elements 0..n - 1, as the per-contaminant arrays run from 0.
template <class T>
runtime::Array1<T> ZeroBased(std::initializer_list<T> values)
{
    return runtime::Array1<T>::FromVector(std::vector<T>(values), 0);
}

// Puts the contaminant, its grid, search and model, and its samples into the state; collections
// the state does not hold yet are made. The grid is returned for the caller's own settings.
inline std::shared_ptr<clsGeospatialParameters> AddKrigedContaminant(ProgramState& s, double layerSize = 10)
{
    s.NumberOfContaminants = 1;
    s.CurrentContaminantIndex = 1;
    s.ContaminantNames = ZeroBased<QString>({QString(), QStringLiteral("Lead")});
    s.UseOnlySelectedData = ZeroBased<bool>({false, false});
    s.ContaminantIsLogTransformed = ZeroBased<bool>({false, false});

    auto grid = std::make_shared<clsGeospatialParameters>();
    grid->setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
    grid->setNumberOfX(4);
    grid->setNumberOfY(4);
    grid->setNumberOfZ(1);
    grid->setXSize(10);
    grid->setYSize(10);
    grid->setZSize(layerSize);
    grid->setMinimumData(1);
    grid->setMaximumData(8);
    grid->setSearchRadiusAlongMajorAxis(100);
    grid->setSearchRadiusAlongMinorAxis(100);
    grid->setVerticalSearchRadius(100);
    if (!s.GeospatialParameters)
        s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
    s.GeospatialParameters->Add(QStringLiteral("1"), grid);
    if (!s.IndicatorCutoffs)
        s.IndicatorCutoffs = std::make_shared<colIndicatorCutoffs>();
    s.IndicatorCutoffs->Add(QStringLiteral("1"), std::make_shared<clsIndicatorCutoffs>());
    s.StructuralModels = std::make_shared<colStructuralModels>();
    auto& model = *s.StructuralModels->Add(QStringLiteral("1"))->BasicCorrelationModels().Item(1);
    model.setNugget(0);
    model.FirstModel().setStructureId(1);
    model.FirstModel().setMajorRange(50);
    model.FirstModel().setMinorRange(50);
    model.FirstModel().setContribution(1);

    s.NumberOfData = 4;
    s.DataX = ZeroBased<double>({0, 5, 35, 5, 35});
    s.DataY = ZeroBased<double>({0, 5, 5, 35, 35});
    s.DataZ = ZeroBased<double>({0, 0, 0, 0, 0});
    s.DataValues = ZeroBased<double>({0, 1, 2, 3, 4});
    return grid;
}

} // namespace workspacetesting
