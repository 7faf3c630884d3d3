#include "app/workspace/maps/StatePooledRiskServices.h"

#include "app/workspace/ProgramState.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "app/workspace/tables/modDatabaseOperations_Results.h"

#include <exception>

bool StatePooledRiskServices::RetrieveDataArraysForAnalysis(qint32 contaminantIndex,
                                                            modPooledContaminantSelection::ContaminantSamples& samples,
                                                            QString& failure)
{
    ProgramState& s = State();
    if (!s.QueryParameters || !s.MediaData || !s.DuplicatesData) {
        failure = QStringLiteral("The data cannot be retrieved: no workspace is set up.");
        return false;
    }
    try {
        modDataQuery::AnalysisDataArrays data;
        clsDataSpatialExtent extent;
        modDataQuery::RetrieveDataArraysForAnalysis(s.WorkspaceDatabase, contaminantIndex, *s.QueryParameters,
                                                    SelectedDataLayout::FromState(s), s.NumberOfContaminants,
                                                    *s.MediaData, *s.DuplicatesData, s.ContaminantNames,
                                                    s.ThreeDimensionalFramework, data, extent);
        samples.Count = qint32(data.NumberOfData);
        samples.ThreeDimensional = data.ThreeDimensional;
        samples.Values = std::move(data.Value);
        samples.Eastings = std::move(data.Easting);
        samples.Northings = std::move(data.Northing);
        samples.Depths = std::move(data.Depth);
        samples.EastingMinimum = extent.EastingMinimum();
        samples.EastingMaximum = extent.EastingMaximum();
        samples.NorthingMinimum = extent.NorthingMinimum();
        samples.NorthingMaximum = extent.NorthingMaximum();
        samples.VerticalMinimum = extent.VerticalMinimum();
        samples.VerticalMaximum = extent.VerticalMaximum();
        return true;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        return false;
    }
}

QString StatePooledRiskServices::CreateResultsTable(dao::Database& db, qint32 n, bool& ok)
{
    const TableStatus status = modDatabaseOperations::CreateResultsTable(db, n);
    ok = status.ok();
    return status.message();
}

void StatePooledRiskServices::ShowSummedRiskReport(const std::vector<std::array<QString, 3>>& rows)
{
    if (summary_)
        summary_(rows);
}

void StatePooledRiskServices::SetStatusText(int panel, const QString& text)
{
    if (status_)
        status_(panel, text);
}
