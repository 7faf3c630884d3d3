/*
 * Turns the current query into SQL restrictions and loads the samples they select from Selected
 * Data. BuildDataQueryCriteria yields the source, condition and bound values; RetrieveSelectedData
 * then takes one of two paths: a pooled item gives just its distinct places, a single contaminant
 * gives its ungrouped rows followed by one reduced sample per duplicate group. Sample arrays start
 * at 0, with the samples in 1..Count. The ProgramState overload of RetrieveDataArraysForAnalysis
 * works on a local result and moves it into the shared state after the retrieval has succeeded, or
 * empties the sample state and rethrows.
 */
#include "app/workspace/query/modDataQuery.h"

#include "app/modelling/SampleLocationIndex.h"
#include "app/workspace/query/SampleValueText.h"
#include "app/workspace/query/modDataSpatialExtent.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"
#include "app/workspace/query/modDuplicates.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowReader.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace modDataQuery {

namespace {

using R = SelectedDataLayout;

const QString kSelectedData = QStringLiteral("[Selected Data]");
const QString kTableIndexer = QStringLiteral("[Selected Data].[TableIndexer]");
const QString kDuplicateId = QStringLiteral("[Selected Data].[DuplicateID]");
const QString kQueryIndexName = QStringLiteral("QueryByContaminant");

QDateTime QueryDate(const QString& text)
{
    QDate date;
    if (!runtime::TryParseDate(text, date))
        throw dao::DaoError(dao::err::TypeConversion, QStringLiteral("The query date \"%1\" is not a date.").arg(text));
    return dao::wallClock(date, QTime(0, 0));
}

// Ids 1 to numberOfContaminants are single contaminants and higher ids are pooled items: with 12
// contaminants, 12 is single and 13 is pooled.
bool IsPooled(long numberOfContaminants, long chemicalId)
{
    return chemicalId > numberOfContaminants;
}

// Element 0 exists but is left unfilled, since the retrievals number samples from 1. Without
// depths samples.Depth is not dimensioned, so code that reads it must check the framework first.
void DimensionSamples(RetrievedSamples& samples, long count, bool withDepth)
{
    samples.Count = count;
    samples.TableIndexer.ReDim(0, count);
    samples.Easting.ReDim(0, count);
    samples.Northing.ReDim(0, count);
    if (withDepth)
        samples.Depth.ReDim(0, count);
    samples.Value.ReDim(0, count);
    samples.Detected.ReDim(0, count);
}

// Gives the places of a pooled item, each once. DISTINCT works on the selected columns, so samples
// at (10, 20, 1) and (10, 20, 3) are two locations with depth and one without. TableIndexer, Value
// and Detected are dimensioned but not filled, and the duplicate lists are not touched.
RetrievedSamples RetrievePooledLocations(dao::Database& db, const DataQueryCriteria& criteria,
                                         const SelectedDataLayout& layout, bool withDepth)
{
    QString columns = layout.QualifiedColumn(R::EastingRole) + ", " + layout.QualifiedColumn(R::NorthingRole);
    if (withDepth)
        columns += ", " + layout.QualifiedColumn(R::DepthRole);
    struct Location {
        double x, y, z;
    };
    std::vector<Location> locations;
    {
        // The statement picks the distinct places of every contaminant's rows: read as it steps,
        // its pages and sort held to a few megabytes.
        const dao::BoundedMemoryScope bounded(db);
        // Declared after the memory scope and therefore destroyed before it, so the limit lasts as
        // long as the statement.
        dao::RowReader rs(db, "SELECT DISTINCT " + columns + criteria.FromWhere() + " ORDER BY " + columns,
                          criteria.Parameters);
        while (rs.Next())
            locations.push_back({rs.Double(0), rs.Double(1), withDepth ? rs.Double(2) : 0.0});
    }
    RetrievedSamples samples;
    if (locations.empty())
        return samples;
    DimensionSamples(samples, long(locations.size()), withDepth);
    for (long k = 1; k <= samples.Count; ++k) {
        const Location& at = locations[std::size_t(k - 1)];
        samples.Easting(k) = at.x;
        samples.Northing(k) = at.y;
        if (withDepth)
            samples.Depth(k) = at.z;
    }
    return samples;
}

// Puts the rows with DuplicateID 0 first, in TableIndexer order, then one sample per duplicate
// group. With 5 such rows and 2 groups, samples 1 to 5 are rows, and 6 and 7 are groups. The
// options for choosing and combining group rows are taken from duplicates, which in turn receives
// the group number and applied option of each sample.
RetrievedSamples RetrieveContaminant(dao::Database& db, clsDuplicatesData& duplicates, const DataQueryCriteria& criteria,
                                     const SelectedDataLayout& layout, bool withDepth, qint32 nondetectOption)
{
    RetrievedSamples samples;
    // Narrows a copy; ReadDuplicateGroups below gets the unnarrowed criteria, so both halves are
    // given the same date interval and box.
    const DataQueryCriteria plain = criteria.And(kDuplicateId + " = ?", {dao::Value(qint32(0))});

    const bool hasDetect = layout.HasColumn(R::DetectRole);
    // The loop below reads fields by position. Depth is selected even when it is not wanted, so
    // that the value stays field 4 and the optional detect qualifier field 5.
    QString columns = kTableIndexer + ", " + layout.QualifiedColumn(R::EastingRole) + ", "
                      + layout.QualifiedColumn(R::NorthingRole) + ", " + layout.QualifiedColumn(R::DepthRole) + ", "
                      + layout.QualifiedColumn(R::ValueRole);
    if (hasDetect)
        columns += ", " + layout.QualifiedColumn(R::DetectRole);
    // The rows outside every duplicate group, read as the statement steps into their numbers
    // alone (a copy of every row's values would take several times the arrays they fill); the
    // rows read are the ones a count of them finds.
    struct PlainRow {
        long indexer;
        double easting, northing, depth, value;
        bool detected;
    };
    std::vector<PlainRow> plainRows;
    {
        auto rs = db.OpenRecordset("SELECT " + columns + plain.FromWhere() + " ORDER BY " + kTableIndexer,
                                   dao::RecordsetType::ForwardOnly, plain.Parameters);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Value-initialised, so depth stays 0 when it is not read.
            PlainRow row{};
            row.indexer = rs.Fields(0).Value().toLong();
            row.easting = rs.Fields(1).Value().toDouble();
            row.northing = rs.Fields(2).Value().toDouble();
            if (withDepth)
                row.depth = rs.Fields(3).Value().toDouble();
            row.detected = !hasDetect || DetectQualifierIsDetected(rs.Fields(5).Value());
            // Coordinates are read first because StoredValue quotes them if the value does not
            // convert; its exception then ends the whole retrieval instead of skipping the row.
            const double value = SampleValueText::StoredValue(db, layout, row.indexer, rs.Fields(4).Value(),
                                                              row.easting, row.northing);
            row.value = modDuplicates::ApplyNondetectOption(value, row.detected, nondetectOption);
            plainRows.push_back(row);
        }
        rs.Close();
    }
    // Every group of the retrieval comes from one statement, the groups in ascending number,
    // instead of a statement or three per group.
    auto groups = modDuplicates::ReadDuplicateGroups(db, criteria, layout);
    if (plainRows.empty() && groups.empty())
        return samples;
    // A sample per row outside every group, then one per group (none of which is numbered 0).
    const long total = long(plainRows.size() + groups.size());

    DimensionSamples(samples, total, withDepth);
    // Must precede the setters below: it sizes the lists they index, and a row beyond them raises
    // a subscript fault.
    duplicates.setNumberOfData(qint32(total));
    long k = 0;
    for (const PlainRow& row : plainRows) {
        ++k;
        samples.TableIndexer(k) = row.indexer;
        samples.Easting(k) = row.easting;
        samples.Northing(k) = row.northing;
        if (withDepth)
            samples.Depth(k) = row.depth;
        samples.Detected(k) = row.detected;
        samples.Value(k) = row.value;
        duplicates.setDuplicateID(qint32(k), 0);
        duplicates.setDuplicateResolvementID(qint32(k), 0);
    }
    // Swapping with an empty vector releases the memory, which clear() would not do, before the
    // groups are reduced.
    std::vector<PlainRow>().swap(plainRows);

    for (auto& [id, rows] : groups) {
        const auto selection =
            modDuplicates::ChooseDuplicateGroupRows(std::move(rows), duplicates.DuplicateReductionOption());
        const auto reduced = modDuplicates::ReduceDuplicateGroup(selection, duplicates.ValueOption(), nondetectOption);
        ++k;
        // A reduced sample has no row of its own to point to; its DuplicateID leads to the group
        // instead.
        samples.TableIndexer(k) = 0;
        samples.Easting(k) = reduced.Easting;
        samples.Northing(k) = reduced.Northing;
        if (withDepth)
            samples.Depth(k) = reduced.Depth;
        samples.Value(k) = reduced.Value;
        samples.Detected(k) = reduced.Detected;
        duplicates.setDuplicateID(qint32(k), qint32(id));
        // Records the option the selection reports, not the one asked for in duplicates.
        duplicates.setDuplicateResolvementID(qint32(k), selection.AppliedOption);
    }
    return samples;
}

// How many of the axes vary over samples 1..n: 3 with depths read, 2 without, less one for
// each axis whose values are all equal.
int VaryingAxes(const RetrievedSamples& samples, bool withDepth)
{
    auto varies = [&](const runtime::Array1<double>& values) {
        // Starts at element 1, since element 0 holds no sample. At least one sample is needed: for
        // an empty range the iterators would not point at an element.
        const auto [low, high] = std::minmax_element(values.begin() + 1, values.end());
        return *low != *high;
    };
    int axes = withDepth ? 3 : 2;
    if (!varies(samples.Easting))
        --axes;
    if (!varies(samples.Northing))
        --axes;
    if (withDepth && !varies(samples.Depth))
        --axes;
    return axes;
}

} // namespace

namespace {

// The query's date interval and box added to a restriction.
DataQueryCriteria RestrictedByQuery(DataQueryCriteria c, const clsQueryParameters& query,
                                    const SelectedDataLayout& layout)
{
    // The date texts are parsed just when the date query is on, so they may stay empty otherwise.
    if (query.QueryByDate()) {
        // The interval takes in the whole of its ending day, whatever time a sample carries.
        const QString date = layout.QualifiedColumn(R::DateRole);
        // For an ending date on the 5th the upper bound is the 6th at 00:00, excluded, so a sample
        // taken at 15:30 on the 5th is in.
        c = c.And(date + " >= ? AND " + date + " < ?",
                  {dao::Value(QueryDate(query.StartingDate())), dao::Value(QueryDate(query.EndingDate()).addDays(1))});
    }
    auto box = [&](R::Role role, double low, double high) {
        const QString column = layout.QualifiedColumn(role);
        // The high value is bound first, matching the order of the two placeholders. Both ends are
        // included, and a row with a Null coordinate fails the comparison and drops out.
        c = c.And("(" + column + " <= ? AND " + column + " >= ?)", {dao::Value(high), dao::Value(low)});
    };
    box(R::EastingRole, query.BeginningX(), query.EndingX());
    box(R::NorthingRole, query.BeginningY(), query.EndingY());
    // Depth restricts the rows in a two-dimensional framework too.
    box(R::DepthRole, query.BeginningZ(), query.EndingZ());
    return c;
}

} // namespace

// A single contaminant is found by its id; a pooled item takes the rows of every included
// contaminant in the current media, so SaveContaminantsCurrentlyIncluded must have written its
// table first. Parameters follow the placeholders: for contaminant 5 without dates they are 5,
// EndingX, BeginningX, EndingY, BeginningY, EndingZ, BeginningZ.
DataQueryCriteria BuildDataQueryCriteria(const clsMediaData& media, long numberOfContaminants, long chemicalId,
                                         const clsQueryParameters& query, const SelectedDataLayout& layout)
{
    DataQueryCriteria c;
    if (!IsPooled(numberOfContaminants, chemicalId)) {
        c.Source = kSelectedData;
        c.Condition = QStringLiteral("[Selected Data].[ChemicalId] = ?");
        c.Parameters = {dao::Value(qint32(chemicalId))};
    } else {
        c.Source = QStringLiteral("[Selected Data] INNER JOIN [Contaminants Currently Included] ON "
                                  "[Selected Data].[ChemicalId] = [Contaminants Currently Included].[ChemicalID]");
        c.Condition = "[Contaminants Currently Included].[Included] = ? AND " + layout.QualifiedColumn(R::MediaRole)
                      + " = ?";
        c.Parameters = {dao::Value(qint32(-1)), dao::Value(media.MediaString(media.MediaID()))};
    }
    return RestrictedByQuery(std::move(c), query, layout);
}

namespace {

// Contaminants first..last by the chemical column as the condition names it.
DataQueryCriteria ContaminantRange(const QString& chemical, long firstContaminant, long lastContaminant,
                                   const clsQueryParameters& query, const SelectedDataLayout& layout)
{
    // Both ends are included, so equal bounds select one contaminant. Neither the media nor the
    // inclusion table is consulted. The column text goes into the SQL as it stands and must be a
    // fixed name, while the ids are bound.
    DataQueryCriteria c;
    c.Source = kSelectedData;
    c.Condition = chemical + " >= ? AND " + chemical + " <= ?";
    c.Parameters = {dao::Value(qint32(firstContaminant)), dao::Value(qint32(lastContaminant))};
    return RestrictedByQuery(std::move(c), query, layout);
}

} // namespace

DataQueryCriteria BuildContaminantRangeCriteria(long firstContaminant, long lastContaminant,
                                                const clsQueryParameters& query, const SelectedDataLayout& layout)
{
    return ContaminantRange(QStringLiteral("[Selected Data].[ChemicalId]"), firstContaminant, lastContaminant, query,
                            layout);
}

DataQueryCriteria BuildContaminantRangeScanCriteria(long firstContaminant, long lastContaminant,
                                                    const clsQueryParameters& query, const SelectedDataLayout& layout)
{
    // The unary plus keeps the planner off the index.
    return ContaminantRange(QStringLiteral("+[Selected Data].[ChemicalId]"), firstContaminant, lastContaminant, query,
                            layout);
}

// Leaves the table alone when an index already starts with ChemicalId and DuplicateID, whatever
// its name and further fields, so it can be called before each retrieval without piling up
// indexes. The pair serves the equality tests RetrieveContaminant makes on both columns.
void IndexSelectedDataForQueries(dao::Database& db)
{
    dao::TableDef table = db.TableDefs().Item(QStringLiteral("Selected Data"));
    for (const dao::Index& index : table.Indexes()) {
        const auto& fields = index.Fields();
        if (fields.size() >= 2 && fields[0].name.compare(QLatin1String("ChemicalId"), Qt::CaseInsensitive) == 0
            && fields[1].name.compare(QLatin1String("DuplicateID"), Qt::CaseInsensitive) == 0)
            return;
    }
    table.AppendIndex(dao::Index(kQueryIndexName).AppendField(QStringLiteral("ChemicalId")).AppendField(QStringLiteral("DuplicateID")));
}

// Common entry for both kinds of item, chosen by the id. For a single contaminant duplicates
// supplies the reduction options and receives the per-sample results; for a pooled item it stays
// as it was.
RetrievedSamples RetrieveSelectedData(dao::Database& db, const clsMediaData& media, clsDuplicatesData& duplicates,
                                      long numberOfContaminants, long chemicalId, const clsQueryParameters& query,
                                      const SelectedDataLayout& layout, bool threeDimensionalFramework)
{
    const qint32 nondetectOption = modDatabaseOperations::ReadNondetectOption(db);
    IndexSelectedDataForQueries(db);
    const DataQueryCriteria criteria = BuildDataQueryCriteria(media, numberOfContaminants, chemicalId, query, layout);
    if (IsPooled(numberOfContaminants, chemicalId))
        return RetrievePooledLocations(db, criteria, layout, threeDimensionalFramework);
    return RetrieveContaminant(db, duplicates, criteria, layout, threeDimensionalFramework, nondetectOption);
}

RetrievedSamples RetrieveDataAndExtents(dao::Database& db, const clsMediaData& media, clsDuplicatesData& duplicates,
                                        long numberOfContaminants, long chemicalId, const clsQueryParameters& query,
                                        const SelectedDataLayout& layout, bool threeDimensionalFramework,
                                        bool& threeDimensional)
{
    RetrievedSamples samples = RetrieveSelectedData(db, media, duplicates, numberOfContaminants, chemicalId, query,
                                                    layout, threeDimensionalFramework);
    // True needs depths and variation on all three axes: eastings 10 and 20, northings 5 and 5,
    // depths 1 and 2 give 3 - 1 = 2, so false. Without samples the caller's flag is left
    // unchanged.
    if (samples.Count > 0)
        threeDimensional = VaryingAxes(samples, threeDimensionalFramework) == 3;
    return samples;
}

RetrievedSamples RetrieveDataMarkingListedPoints(dao::Database& db, const clsMediaData& media,
                                                 clsDuplicatesData& duplicates, long numberOfContaminants,
                                                 long chemicalId, const clsQueryParameters& query,
                                                 const SelectedDataLayout& layout, bool threeDimensionalFramework,
                                                 bool& threeDimensional, runtime::Array1<bool>& listedSampleFlags,
                                                 const runtime::Array1<double>& listedEastings,
                                                 const runtime::Array1<double>& listedNorthings,
                                                 const runtime::Array1<double>& listedDepths)
{
    RetrievedSamples samples = RetrieveDataAndExtents(db, media, duplicates, numberOfContaminants, chemicalId, query,
                                                      layout, threeDimensionalFramework, threeDimensional);
    // Sized before the early return, so the caller gets a flag for each sample, all false, even
    // with an empty list.
    listedSampleFlags.ReDim(0, std::max<long>(samples.Count, 0));
    const long listed = listedEastings.IsAllocated() ? listedEastings.UBound() : 0;
    if (listed <= 0)
        return samples;
    // Listed depths are read just when threeDimensional is set; otherwise each listed point is
    // entered with depth 0 and listedDepths may have no elements.
    const SampleLocationIndex locations(listed, threeDimensional, [&](long j) {
        return SampleLocationIndex::Location{listedEastings(j), listedNorthings(j),
                                             threeDimensional ? listedDepths(j) : 0.0};
    });
    // Depth is passed as a function, since samples.Depth has no elements without the
    // three-dimensional framework and reading it up front would raise a fault.
    for (long i = 1; i <= samples.Count; ++i)
        listedSampleFlags(i) = !locations.At(samples.Easting(i), samples.Northing(i), [&] { return samples.Depth(i); })
                                    .empty();
    return samples;
}

dao::Recordset OpenSelectedDataRecordset(dao::Database& db, const clsMediaData& media, long numberOfContaminants,
                                         long chemicalId, const clsQueryParameters& query,
                                         const SelectedDataLayout& layout, dao::RecordsetType type)
{
    const DataQueryCriteria c = BuildDataQueryCriteria(media, numberOfContaminants, chemicalId, query, layout);
    return db.OpenRecordset(SelectedDataQuery(numberOfContaminants, chemicalId, c, layout), type, c.Parameters);
}

QString SelectedDataQuery(long numberOfContaminants, long chemicalId, const DataQueryCriteria& criteria,
                          const SelectedDataLayout& layout)
{
    // A pooled result mixes contaminants and is sorted by name; a single one is sorted by its row
    // number.
    const QString order = IsPooled(numberOfContaminants, chemicalId) ? layout.QualifiedColumn(R::NameRole) : kTableIndexer;
    return "SELECT [Selected Data].*" + criteria.FromWhere() + " ORDER BY " + order;
}

dao::Recordset OpenSelectedDataRecord(dao::Database& db, const clsMediaData& media, long numberOfContaminants,
                                      long chemicalId, long tableIndexer, const clsQueryParameters& query,
                                      const SelectedDataLayout& layout)
{
    // Keeps the whole query restriction, so a row that exists but lies outside the box or date
    // interval yields an empty recordset.
    const DataQueryCriteria c = BuildDataQueryCriteria(media, numberOfContaminants, chemicalId, query, layout)
                                    .And(kTableIndexer + " = ?", {dao::Value(qint32(tableIndexer))});
    return db.OpenRecordset("SELECT [Selected Data].*" + c.FromWhere(), dao::RecordsetType::Dynaset, c.Parameters);
}

void DetermineDataDateRange(dao::Database& db, long dateColumnNumber, QString& earliestDate, QString& latestDate)
{
    const std::vector<dao::Field> fields = db.TableDefs().Item(QStringLiteral("Selected Data")).Fields();
    // Column numbers count from 1 and fields from 0: column 3 is field 2, and column 0 is refused.
    // The error message gives the number counted from 0.
    const long field = dateColumnNumber - 1;
    if (field < 0 || field >= long(fields.size()))
        throw dao::DaoError(dao::err::ItemNotFound, QStringLiteral("Item %1 not found in this collection.").arg(field));
    // Each distinct value once: samples share few dates. A Null among them, or a value that
    // is not a date, raises as reading that row would.
    auto rs = db.OpenRecordset("SELECT DISTINCT " + dao::JetSql::bracket(fields[std::size_t(field)].Name())
                                   + " FROM " + kSelectedData,
                               dao::RecordsetType::Snapshot);
    rs.MoveFirst();
    // The first value seeds both ends, and the loop visits it again without effect. Time of day is
    // dropped, as only the date part is compared.
    QDate earliest = rs.Fields(0).Value().toDate().date();
    QDate latest = earliest;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QDate date = rs.Fields(0).Value().toDate().date();
        earliest = std::min(earliest, date);
        latest = std::max(latest, date);
    }
    // Assigned last, so an exception on the way leaves the caller's texts as they were.
    earliestDate = runtime::ShortDateText(earliest);
    latestDate = runtime::ShortDateText(latest);
}

ProfessionalJudgmentGridInformation RetrieveProfessionalJudgmentGridInformation(dao::Database& db,
                                                                               const QString& definitionName)
{
    ProfessionalJudgmentGridInformation info;
    clsDataSpatialExtent extent;
    qint32 nx = 0, ny = 0, nz = 0;
    // Not guarded: a failure to read the definition reaches the caller, while a failure to load
    // the stored grids below just leaves DefinedBlocks at its initial value.
    modProfessionalJudgmentDefinitions::ReadProfessionalJudgmentDefinition(db, definitionName, extent, nx, ny, nz,
                                                                           info.Threshold);
    PriorBlockGrid probabilities;
    PriorBlockGrid deviations;
    bool ok = false;
    qint32 bothDefined = 0;
    try {
        ok = modDatabaseOperations::LoadPriorStorage(db, definitionName, probabilities, deviations, nx, ny, nz,
                                                     bothDefined)
                 .ok();
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) {
        // Blocks are numbered from 1 on each axis. One that holds exactly -1E+20 is not counted.
        for (qint32 z = 1; z <= nz; ++z)
            for (qint32 y = 1; y <= ny; ++y)
                for (qint32 x = 1; x <= nx; ++x)
                    if (probabilities(x, y, z) != -1E+20)
                        ++info.DefinedBlocks;
    }
    // Computed whether or not the grids were loaded: eastings 0 to 100 over 20 blocks give 5.
    info.BlockSizeX = (extent.EastingMaximum() - extent.EastingMinimum()) / nx;
    info.BlockSizeY = (extent.NorthingMaximum() - extent.NorthingMinimum()) / ny;
    info.BlockSizeZ = (extent.VerticalMaximum() - extent.VerticalMinimum()) / nz;
    return info;
}

void RetrieveDataArraysForAnalysis(dao::Database& db, long chemicalId, const clsQueryParameters& query,
                                   const SelectedDataLayout& layout, long numberOfContaminants,
                                   const clsMediaData& media, clsDuplicatesData& duplicates,
                                   const runtime::Array1<QString>& contaminantNames, bool threeDimensionalFramework,
                                   AnalysisDataArrays& data, clsDataSpatialExtent& extent)
{
    data.ThreeDimensional = threeDimensionalFramework;
    // Takes the count the caller came in with. The professional-judgement branch returns early
    // with these arrays and that count, so the two agree; the sample branch sets a new count and
    // new arrays.
    const long current = std::max<long>(data.NumberOfData, 0);
    data.TableIndexer.ReDim(0, current);
    data.Easting.ReDim(0, current);
    data.Northing.ReDim(0, current);
    data.Depth.ReDim(0, threeDimensionalFramework ? current : 1);
    data.Value.ReDim(0, current);
    data.IncludeID.ReDim(0, current);
    data.ScreenFlags.ReDim(0, current);
    data.Detected.ReDim(0, current);
    data.ProfessionalJudgment = {};

    if (media.MediaID() == clsMediaData::ProfessionalJudgment) {
        const QString name = contaminantNames(chemicalId);
        qint32 nx = 0, ny = 0, nz = 0;
        double threshold = 0;
        modProfessionalJudgmentDefinitions::ReadProfessionalJudgmentDefinition(db, name, extent, nx, ny, nz, threshold);
        data.ProfessionalJudgment = RetrieveProfessionalJudgmentGridInformation(db, name);
        return;
    }

    RetrievedSamples samples = RetrieveSelectedData(db, media, duplicates, numberOfContaminants, chemicalId, query,
                                                    layout, threeDimensionalFramework);
    data.NumberOfData = samples.Count;
    data.TableIndexer = std::move(samples.TableIndexer);
    data.Easting = std::move(samples.Easting);
    data.Northing = std::move(samples.Northing);
    if (threeDimensionalFramework)
        data.Depth = std::move(samples.Depth);
    data.Value = std::move(samples.Value);
    data.Detected = std::move(samples.Detected);
    const long count = std::max<long>(samples.Count, 0);
    data.IncludeID.ReDim(0, count);
    data.ScreenFlags.ReDim(0, count);
    for (long i = 1; i <= count; ++i)
        data.IncludeID(i) = true;
    // Runs last because it needs the final arrays. In two dimensions data.Depth is still the small
    // array dimensioned at the top, which is passed but carries no sample depths.
    modDataSpatialExtent::ComputeDataSpatialExtent(data.Easting, data.Northing, data.Depth, threeDimensionalFramework,
                                                   data.ThreeDimensional, extent);
}

// Call it after a successful retrieval: the Old bounds stand for the box the loaded samples came
// from.
void RecordRetrievalBox(clsQueryParameters& query)
{
    query.setOldMinimumStartingX(query.BeginningX());
    query.setOldMinimumStartingY(query.BeginningY());
    query.setOldMinimumStartingZ(query.BeginningZ());
    query.setOldMaximumEndingX(query.EndingX());
    query.setOldMaximumEndingY(query.EndingY());
    query.setOldMaximumEndingZ(query.EndingZ());
}

ProfessionalJudgmentGridInformation RetrieveDataArraysForAnalysis(ProgramState& s)
{
    // Before a workspace's global objects exist there is nothing to query with.
    if (!s.QueryParameters || !s.MediaData || !s.DuplicatesData || !s.DataSpatialExtent)
        throw std::logic_error("The data cannot be retrieved: no workspace is set up.");
    // Collected in a local object so that the shared arrays are not half replaced when a step
    // throws. The count is passed in because the professional-judgement branch keeps it.
    AnalysisDataArrays data;
    data.NumberOfData = s.NumberOfData;
    try {
        RetrieveDataArraysForAnalysis(s.WorkspaceDatabase, s.CurrentContaminantIndex, *s.QueryParameters,
                                      SelectedDataLayout::FromState(s), s.NumberOfContaminants, *s.MediaData,
                                      *s.DuplicatesData, s.ContaminantNames, s.ThreeDimensionalFramework, data,
                                      *s.DataSpatialExtent);
    } catch (...) {
        // The samples of the item shown before are not this one's: what draws or analyses
        // next finds none, as for an item without samples, rather than another's under its name.
        s.NumberOfData = 0;
        s.DataTableIndexer = {};
        s.DataX = {};
        s.DataY = {};
        s.DataZ = {};
        s.DataValues = {};
        s.DataIsDetected = {};
        s.DataIsIncluded = {};
        s.DataScreenFlags = {};
        throw;
    }
    // Reached after success alone. Count and arrays are replaced together, so a loop over
    // 1..NumberOfData fits them.
    s.DataIsThreeDimensional = data.ThreeDimensional;
    s.NumberOfData = data.NumberOfData;
    s.DataTableIndexer = std::move(data.TableIndexer);
    s.DataX = std::move(data.Easting);
    s.DataY = std::move(data.Northing);
    s.DataZ = std::move(data.Depth);
    s.DataValues = std::move(data.Value);
    s.DataIsDetected = std::move(data.Detected);
    s.DataIsIncluded = std::move(data.IncludeID);
    s.DataScreenFlags = std::move(data.ScreenFlags);
    // A professional-judgement item ran no query with the box, so the Old bounds keep the values
    // they had.
    if (s.MediaData->MediaID() != clsMediaData::ProfessionalJudgment)
        RecordRetrievalBox(*s.QueryParameters);
    return data.ProfessionalJudgment;
}

} // namespace modDataQuery
