#pragma once

// A workspace state built in the test: one contaminant ("Lead", soil) on a 40 x 40 m site, four
// samples at the corners of a 4 x 4 grid of 10 m blocks, ordinary kriging with a spherical
// model, the default legends, titles and axis formats, the plan view. Kriged with
// DevelopEstimation(), it is ready for the estimation map (picture content 8).

#include "app/graphics/common/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/graphics/common/modDatabaseOperations_DefaultTitles.h"
#include "app/modelling/clsErrorReport.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/workspace/modGlobalVariables.h"

#include <initializer_list>
#include <vector>

namespace graphics::testing {

// Elements 0..n - 1, as the per-contaminant arrays run from 0.
template <class T>
runtime::Array1<T> FromZero(std::initializer_list<T> values)
{
    return runtime::Array1<T>::FromVector(std::vector<T>(values), 0);
}

inline void BuildEstimationWorkspace(ProgramState& s = State())
{
    modGlobalVariables::InitializeGlobalVariables(s);
    modDatabaseOperations::CreateTitlesCollection(*s.TitleFormats);
    modDatabaseOperations::SetDefaultTitles(*s.TitleFormats, 0);
    modDatabaseOperations::CreateAxisFormatsCollection(*s.AxisFormats);
    modDatabaseOperations::SetDefaultAxisFormats(*s.AxisFormats, 0);
    s.MediaData->setMediaID(2);
    s.GeneratingGraphicStatusText = QStringLiteral("Generating Graphic . . . ");

    s.NumberOfContaminants = 1;
    s.CurrentContaminantIndex = 1;
    s.ContaminantNames = FromZero<QString>({QString(), QStringLiteral("Lead")});
    s.UseOnlySelectedData = FromZero<bool>({false, false});
    s.ContaminantIsLogTransformed = FromZero<bool>({false, false});
    s.CurrentZLayerIndex = FromZero<long>({0, 1});
    s.CurrentYLayerIndex = FromZero<long>({0, 1});
    s.CurrentXLayerIndex = FromZero<long>({0, 1});
    s.PictureProperties->ShowingXY = true;

    s.DataSpatialExtent->setEastingMinimum(0);
    s.DataSpatialExtent->setEastingMaximum(40);
    s.DataSpatialExtent->setNorthingMinimum(0);
    s.DataSpatialExtent->setNorthingMaximum(40);
    s.DataSpatialExtent->setVerticalMinimum(0);
    s.DataSpatialExtent->setVerticalMaximum(10);

    auto grid = std::make_shared<clsGeospatialParameters>();
    grid->setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
    grid->setNumberOfX(4);
    grid->setNumberOfY(4);
    grid->setNumberOfZ(1);
    grid->setXSize(10);
    grid->setYSize(10);
    grid->setZSize(10);
    grid->setMinimumData(1);
    grid->setMaximumData(8);
    grid->setSearchRadiusAlongMajorAxis(100);
    grid->setSearchRadiusAlongMinorAxis(100);
    grid->setVerticalSearchRadius(100);
    s.GeospatialParameters->Add(QStringLiteral("1"), grid);
    s.IndicatorCutoffs->Add(QStringLiteral("1"), std::make_shared<clsIndicatorCutoffs>());
    s.StructuralModels = std::make_shared<colStructuralModels>();
    auto& model = *s.StructuralModels->Add(QStringLiteral("1"))->BasicCorrelationModels().Item(1);
    model.setNugget(0);
    model.FirstModel().setStructureId(1);
    model.FirstModel().setMajorRange(50);
    model.FirstModel().setMinorRange(50);
    model.FirstModel().setContribution(1);

    s.NumberOfData = 4;
    s.DataX = FromZero<double>({0, 5, 35, 5, 35});
    s.DataY = FromZero<double>({0, 5, 5, 35, 35});
    s.DataZ = FromZero<double>({0, 0, 0, 0, 0});
    s.DataValues = FromZero<double>({0, 1, 2, 3, 4});
    s.DataIsIncluded = FromZero<bool>({false, false, false, false, false});
    s.DataTableIndexer = FromZero<long>({0, 1, 2, 3, 4});
    s.PrimaryDataColumns = runtime::Array1<long>(0, 8);
    for (long r = 0; r <= 8; ++r)
        s.PrimaryDataColumns(r) = r + 1;
    s.ImportColumnNames = runtime::Array1<QString>{"Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect",
                                                   "Media", "Date"};
    // Labels "(None)": the data table is not read for posting.
    s.TotalNumberOfImportColumns = 8;
    s.DataLabelChoice = 9;

    s.DataLevelCounts = FromZero<long>({2, 2, 2});
    s.XDataLevels = runtime::Array1<double>{0, 40};
    s.YDataLevels = runtime::Array1<double>{0, 40};
    s.ZDataLevels = runtime::Array1<double>{0, 10};
    s.CurrentXYDataLevel = 1;
    s.CurrentXZDataLevel = 1;
    s.CurrentYZDataLevel = 1;
    s.PictureContent = 8;
}

// Kriges the estimation map into the state; the trail's error text, or "" on success.
inline QString DevelopEstimation()
{
    clsErrorReport report;
    bool success = false;
    modMapProductsOfState::DevelopEstimationMap({}, {}, success, report);
    if (report.ErrorID() != 0)
        return report.ErrorDescription();
    return success ? QString() : QStringLiteral("not successful");
}

} // namespace graphics::testing
