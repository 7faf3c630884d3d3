#include "app/workspace/lifecycle/modDataWriteBack.h"

#include "app/workspace/lifecycle/modAddContaminant.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modDuplicates.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_DataSummary.h"
#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"

#include <tuple>

namespace modDataWriteBack {

namespace {

using dao::JetSql::bracket;
namespace utilities = modDataManagerUtilities;

QString Failure(const std::exception& failure) { return modTableBuilder::FailureDescription(failure); }

// The write-back itself, inside the caller's transaction; raises on any failure and leaves
// measures as it was then.
runtime::Array1<bool> WriteRows(dao::Database& db, long numberOfContaminants,
                                const runtime::Array1<long>& contaminantIds, const SelectedDataLayout& layout,
                                const clsMediaData& media, DataSetMeasures& measures, const QString& temporaryTable,
                                const QString& permanentTable)
{
    DataSetMeasures next = measures;
    utilities::ReplaceRowsByChemicalID(db, permanentTable, temporaryTable);
    runtime::Array1<bool> duplicates = modDuplicates::RefindDuplicatesAfterDataEditing(
        db, media, numberOfContaminants, contaminantIds, layout, next.ThreeDimensional);
    // Measured without indexes of their own: one pass over the table costs less than making
    // them, and a workspace that has them is answered from them.
    using R = SelectedDataLayout;
    std::vector<long> coordinates{layout.PrimaryDataColumns(R::EastingRole) - 1,
                                  layout.PrimaryDataColumns(R::NorthingRole) - 1};
    if (layout.HasColumn(R::DepthRole))
        coordinates.push_back(layout.PrimaryDataColumns(R::DepthRole) - 1);
    const std::vector<std::pair<double, double>> ranges =
        utilities::FindFieldRanges(db, permanentTable, coordinates);
    std::tie(next.EastingMinimum, next.EastingMaximum) = ranges[0];
    std::tie(next.NorthingMinimum, next.NorthingMaximum) = ranges[1];
    if (ranges.size() > 2)
        std::tie(next.VerticalMinimum, next.VerticalMaximum) = ranges[2];
    if (layout.HasColumn(SelectedDataLayout::DateRole)) {
        modDataQuery::DetermineDataDateRange(db, layout.PrimaryDataColumns(SelectedDataLayout::DateRole),
                                             next.MinimumStartingDate, next.MaximumEndingDate);
        const TableStatus stored =
            modDatabaseOperations::SaveDataDateRange(db, next.MinimumStartingDate, next.MaximumEndingDate);
        if (!stored.ok())
            throw dao::DaoError(stored.errorNumber() ? stored.errorNumber() : dao::err::EngineError,
                                stored.message());
    }
    next.ThreeDimensional = next.VerticalMinimum != next.VerticalMaximum;
    utilities::RecomputeDataExtentsAndLevels(db, temporaryTable, numberOfContaminants, next.EastingMaximum,
                                             next.EastingMinimum, next.NorthingMaximum, next.NorthingMinimum,
                                             next.VerticalMaximum, next.VerticalMinimum, next.ThreeDimensional,
                                             next.Query, next.XLevels, next.YLevels, next.ZLevels, next.LevelCounts);
    measures = std::move(next);
    return duplicates;
}

void LevelsAndQueryBox(DataSetMeasures& m)
{
    utilities::BuildCoordinateLevels(m.EastingMinimum, m.EastingMaximum, m.NorthingMinimum, m.NorthingMaximum,
                                     m.VerticalMinimum, m.VerticalMaximum, m.XLevels, m.YLevels, m.ZLevels,
                                     m.LevelCounts);
    utilities::SetQueryParametersFromLevels(m.Query, m.XLevels, m.YLevels, m.ZLevels);
}

void SaveSummary(dao::Database& db, const ProgramState& s)
{
    modDatabaseOperations::SaveDataSummary(db, qint32(s.NumberOfContaminants), s.ContaminantIsLogTransformed,
                                           s.ContaminantMayBeIncluded, *s.GeospatialParameters, s.ContaminantNames,
                                           s.CasNumbers);
}

void DropScratchTable(dao::Database& db, const QString& table)
{
    try {
        modTableBuilder::DeleteTableIfPresent(db, table);
    } catch (const std::exception&) {
        // The data are written; a scratch table left over is replaced by the next edit.
    }
}

} // namespace

DataSetMeasures DataSetMeasures::FromState(const ProgramState& s)
{
    DataSetMeasures m;
    m.EastingMinimum = s.GlobalEastingMinimum;
    m.EastingMaximum = s.GlobalEastingMaximum;
    m.NorthingMinimum = s.GlobalNorthingMinimum;
    m.NorthingMaximum = s.GlobalNorthingMaximum;
    m.VerticalMinimum = s.GlobalVerticalMinimum;
    m.VerticalMaximum = s.GlobalVerticalMaximum;
    m.ThreeDimensional = s.ThreeDimensionalFramework;
    m.XLevels = s.XDataLevels;
    m.YLevels = s.YDataLevels;
    m.ZLevels = s.ZDataLevels;
    m.LevelCounts = s.DataLevelCounts;
    if (!m.LevelCounts.IsAllocated())
        m.LevelCounts.ReDim(0, 2);
    if (s.QueryParameters)
        m.Query = *s.QueryParameters;
    m.MinimumStartingDate = s.MinimumStartingDate;
    m.MaximumEndingDate = s.MaximumEndingDate;
    return m;
}

void DataSetMeasures::ApplyTo(ProgramState& s) const
{
    s.GlobalEastingMinimum = EastingMinimum;
    s.GlobalEastingMaximum = EastingMaximum;
    s.GlobalNorthingMinimum = NorthingMinimum;
    s.GlobalNorthingMaximum = NorthingMaximum;
    s.GlobalVerticalMinimum = VerticalMinimum;
    s.GlobalVerticalMaximum = VerticalMaximum;
    s.ThreeDimensionalFramework = ThreeDimensional;
    s.XDataLevels = XLevels;
    s.YDataLevels = YLevels;
    s.ZDataLevels = ZLevels;
    s.DataLevelCounts = LevelCounts;
    if (s.QueryParameters)
        *s.QueryParameters = Query;
    s.MinimumStartingDate = MinimumStartingDate;
    s.MaximumEndingDate = MaximumEndingDate;
}

void AssignTheNewContaminantTheCorrectChemicalID(dao::Database& db, const QString& table, long correctChemicalId)
{
    db.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = 0").arg(bracket(table), bracket("ChemicalId")),
               {dao::Value(qint32(correctChemicalId))});
}

WriteBackResult MoveNewDataIntoDataSetAndUpdatePlexaFile(dao::Database& db, long numberOfContaminants,
                                                         const runtime::Array1<long>& contaminantIds,
                                                         const runtime::Array1<QString>& contaminantNames,
                                                         const SelectedDataLayout& layout, const clsMediaData& media,
                                                         DataSetMeasures& measures, const QString& temporaryTable,
                                                         const QString& permanentTable, bool writeBackRequested)
{
    WriteBackResult result;
    if (contaminantNames.Count() == 0 || !writeBackRequested)
        return result;
    try {
        dao::Transaction transaction(db);
        result.ContaminantHasDuplicates = WriteRows(db, numberOfContaminants, contaminantIds, layout, media, measures,
                                                    temporaryTable, permanentTable);
        transaction.Commit();
    } catch (const std::exception& failure) {
        result.Message = QStringLiteral("An error (%1) occurred while writing the edited data into the workspace.  "
                                        "Nothing has been changed.")
                             .arg(Failure(failure));
        return result;
    }
    DropScratchTable(db, temporaryTable);
    result.Ok = true;
    return result;
}

WriteBackResult WriteBackEditedData(const runtime::Array1<long>& contaminantIds,
                                    const runtime::Array1<QString>& contaminantNames, ProgramState& s)
{
    WriteBackResult result;
    if (contaminantNames.Count() == 0)
        return result;
    dao::Database& db = s.WorkspaceDatabase;
    DataSetMeasures measures = DataSetMeasures::FromState(s);
    try {
        dao::Transaction transaction(db);
        result.ContaminantHasDuplicates =
            WriteRows(db, s.NumberOfContaminants, contaminantIds, SelectedDataLayout::FromState(s), *s.MediaData,
                      measures, utilities::TemporarySelectedDataTable, utilities::SelectedDataTable);
        LevelsAndQueryBox(measures);
        SaveSummary(db, s);
        transaction.Commit();
    } catch (const std::exception& failure) {
        result.Message = QStringLiteral("An error (%1) occurred while writing the edited data into the workspace.  "
                                        "Nothing has been changed.")
                             .arg(Failure(failure));
        return result;
    }
    measures.ApplyTo(s);
    DropScratchTable(db, utilities::TemporarySelectedDataTable);
    result.Ok = true;
    return result;
}

WriteBackResult AddNewContaminantAndWriteBack(const QString& name, const QString& casNumber, long medium,
                                              const runtime::Array1<QString>& editedNames,
                                              runtime::ProgressSink* progress, ProgramState& s)
{
    WriteBackResult result;
    dao::Database& db = s.WorkspaceDatabase;
    // Registering grows and renumbers nearly every array and collection of the state; a copy
    // taken before is the one sure way back. The media object is shared, so its value is kept
    // apart.
    const ProgramState before = s;
    const clsMediaData mediaBefore = *s.MediaData;
    auto restore = [&] {
        s = before;
        *s.MediaData = mediaBefore;
    };
    const long countBefore = s.NumberOfContaminants;
    try {
        dao::Transaction transaction(db);
        modDatabaseOperations::SaveAllIndicatorCutoffs(db, qint32(countBefore), *s.IndicatorCutoffs);
        modDatabaseOperations::SaveAllVariographyParameters(db, qint32(countBefore), *s.VariographyParameterSets);
        modDatabaseOperations::SaveAllCorrelationModels(db, qint32(countBefore), *s.StructuralModels);
        const QString problem = modAddContaminant::AddANewContaminant(name, casNumber, medium, progress, s);
        if (!problem.isEmpty()) {
            restore();
            result.Message = problem;
            return result;
        }
        const long n = s.NumberOfContaminants;
        s.MediaTypeOfContaminant(n) = medium;
        AssignTheNewContaminantTheCorrectChemicalID(db, utilities::TemporarySelectedDataTable, n);
        DataSetMeasures measures = DataSetMeasures::FromState(s);
        const runtime::Array1<long> ids = runtime::Array1<long>::FromVector({n}, 1);
        if (editedNames.Count() > 0)
            result.ContaminantHasDuplicates =
                WriteRows(db, n, ids, SelectedDataLayout::FromState(s), *s.MediaData, measures,
                          utilities::TemporarySelectedDataTable, utilities::SelectedDataTable);
        LevelsAndQueryBox(measures);
        // The hard-data links cover every item; the new contaminant has none.
        if (!s.SoftDataIndexes.IsAllocated() || s.SoftDataIndexes.LBound() != 0)
            s.SoftDataIndexes.ReDim(0, n + 9);
        else if (s.SoftDataIndexes.UBound() != n + 9)
            s.SoftDataIndexes.ReDimPreserve(n + 9);
        s.SoftDataIndexes(n) = 0;
        SaveSummary(db, s);
        transaction.Commit();
        measures.ApplyTo(s);
    } catch (const std::exception& failure) {
        restore();
        result.Message = QStringLiteral("Error (%1) adding the contaminant %2.  Nothing has been changed.")
                             .arg(Failure(failure), name);
        return result;
    }
    DropScratchTable(db, utilities::TemporarySelectedDataTable);
    result.Ok = true;
    return result;
}

} // namespace modDataWriteBack
