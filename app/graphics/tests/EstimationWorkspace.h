#pragma once

// A workspace state built in the test: one contaminant ("Lead", soil) on a 40 x 40 m site, four
// samples at the corners of a 4 x 4 grid of 10 m blocks, ordinary kriging with a spherical
// model, the default legends, titles and axis formats, the plan view. Kriged with
// DevelopEstimation(), it is ready for the estimation map (picture content 8).

#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/modelling/clsErrorReport.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/tests/KrigedContaminant.h"

namespace graphics::fixtures {

using workspacetesting::ZeroBased;

inline void BuildEstimationWorkspace(ProgramState& s = State())
{
    modGlobalVariables::InitializeGlobalVariables(s);
    modDatabaseOperations::CreateTitlesCollection(*s.TitleFormats);
    modDatabaseOperations::SetDefaultTitles(*s.TitleFormats, 0);
    modDatabaseOperations::CreateAxisFormatsCollection(*s.AxisFormats);
    modDatabaseOperations::SetDefaultAxisFormats(*s.AxisFormats, 0);
    s.MediaData->setMediaID(2);
    s.GeneratingGraphicStatusText = QStringLiteral("Generating Graphic . . . ");

    workspacetesting::AddKrigedContaminant(s);
    s.CurrentZLayerIndex = ZeroBased<long>({0, 1});
    s.CurrentYLayerIndex = ZeroBased<long>({0, 1});
    s.CurrentXLayerIndex = ZeroBased<long>({0, 1});
    s.PictureProperties->ShowingXY = true;

    s.DataSpatialExtent->setEastingMinimum(0);
    s.DataSpatialExtent->setEastingMaximum(40);
    s.DataSpatialExtent->setNorthingMinimum(0);
    s.DataSpatialExtent->setNorthingMaximum(40);
    s.DataSpatialExtent->setVerticalMinimum(0);
    s.DataSpatialExtent->setVerticalMaximum(10);

    s.DataIsIncluded = ZeroBased<bool>({false, false, false, false, false});
    s.DataTableIndexer = ZeroBased<long>({0, 1, 2, 3, 4});
    s.PrimaryDataColumns = runtime::Array1<long>(0, 8);
    for (long r = 0; r <= 8; ++r)
        s.PrimaryDataColumns(r) = r + 1;
    s.ImportColumnNames = runtime::Array1<QString>{"Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect",
                                                   "Media", "Date"};
    // Labels "(None)": the data table is not read for posting.
    s.TotalNumberOfImportColumns = 8;
    s.DataLabelChoice = 9;

    s.DataLevelCounts = ZeroBased<long>({2, 2, 2});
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

} // namespace graphics::fixtures
