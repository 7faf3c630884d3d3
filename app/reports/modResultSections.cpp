/*
 * Produces the data parts of a report: tables of samples and of the values shown, text on GIS
 * layers, cost and polygons, and the contaminant lists behind pooled results. The Build functions
 * only fill a TextTable, and the Write functions pass text or finished tables on to the report
 * file. BuildPooledDataTable is the one that changes the shared state, because it loads other
 * contaminants through it, and a LoadedDataKeeper puts the current data back afterwards. State
 * arrays and tables are counted from 1 here but vectors and string lists from 0, hence the shifts
 * by one where they meet.
 */
#include "app/reports/modResultSections.h"

#include "app/workspace/import/modImportStaging.h"
#include "app/reports/ReportSectionHelpers.h"

#include "app/picture/modTitleKeywords.h"
#include "app/modelling/SampleLocationIndex.h"
#include "app/modelling/designs/modPooledContaminantSelection.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/workspace/maps/StateTitleKeywords.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/workspace/query/modDataQuery.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/UiServices.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace modHTMLDocumenter {

namespace {

using namespace sections;

void Heading4(const QString& file, const QString& text) { Styled(file, text, 4, false, true, true); }
void BoldSentence(const QString& file, const QString& text) { Styled(file, text, 3, true, false, true); }

// Gives the last index for loops that start at 1. An unallocated array is not asked for its bound
// and yields 0, so such loops do nothing.
long UpperOf(const runtime::Array1<double>& a) { return a.IsAllocated() ? std::max(0L, long(a.UBound())) : 0; }

QString ColumnNameOfRole(const ProgramState& s, long role)
{
    // Two lookups in a row: the role gives a column number, and the number gives the imported
    // name. If role 5 holds column 7, the name is ImportColumnNames(7); a role without a column
    // falls back to column 0, and a column without a name to an empty one.
    const long column = ElementOr(s.PrimaryDataColumns, role, 0L);
    return modImportStaging::ShownColumnName(ElementOr(s.ImportColumnNames, column, QString()));
}

// An axis title of the picture shown with its keywords expanded; empty when it cannot be had.
QString AxisHeading(const ProgramState& s, QString clsPictureProperties::*title, long axisCode)
{
    if (!s.PictureProperties)
        return {};
    try {
        // The member pointer says which of the axis titles to expand, so one function serves x, y
        // and z.
        return graphics::ExpandTitleTemplate((*s.PictureProperties).*title, axisCode, StateTitleKeywords());
    } catch (const std::exception&) {
        // A title that cannot be expanded costs only its heading; the table is still written.
        return {};
    }
}

constexpr int kAsciiRowLimit = 100;
constexpr double kUnestimated = -1E+20;

bool RefusedAsTooLarge(long rows)
{
    // Exactly 100 rows pass and 101 are refused. The callers then write no table at all instead of
    // a shortened one.
    if (rows <= kAsciiRowLimit)
        return false;
    ui::MsgBox(QStringLiteral("Number of ascii values exceed 100. Plexa will not add the ascii values to the HTML "
                              "output. This would create large tables that cause problems for HTML viewers."),
               ui::MsgButtons::OkOnly);
    return true;
}

using NumberRows = std::vector<std::vector<double>>;

// The included samples 1..(number of point values): easting, northing, (depth,) point value.
bool PointRows(const ProgramState& s, bool threeD, NumberRows& rows)
{
    // Only included samples count towards the limit, so 400 samples with 80 included are accepted.
    // Counting comes first, so that a refusal is told before any row is built. False means
    // refused; true with no rows is a valid, empty result.
    const long n = UpperOf(s.DataResultValues);
    long counted = 0;
    for (long i = 1; i <= n; ++i)
        counted += ElementOr(s.DataIsIncluded, i, false) ? 1 : 0;
    if (RefusedAsTooLarge(counted))
        return false;
    for (long i = 1; i <= n; ++i) {
        if (!ElementOr(s.DataIsIncluded, i, false))
            continue;
        std::vector<double> row{ElementOr(s.DataX, i, 0.0), ElementOr(s.DataY, i, 0.0)};
        if (threeD)
            row.push_back(ElementOr(s.DataZ, i, 0.0));
        // Read directly because i never passes this array's upper bound. The flags and coordinates
        // may be shorter and go through ElementOr.
        row.push_back(s.DataResultValues(i));
        rows.push_back(std::move(row));
    }
    return true;
}

// The included blocks, layer by layer, row by row: block centre and block value.
bool BlockRows(const ProgramState& s, bool threeD, NumberRows& rows)
{
    const long n = UpperOf(s.ResultValues);
    long counted = 0;
    for (long b = 1; b <= n; ++b)
        counted += ElementOr(s.IncludeFlags, b, false) ? 1 : 0;
    if (RefusedAsTooLarge(counted))
        return false;
    const auto grid =
        s.GeospatialParameters ? s.GeospatialParameters->Find(QString::number(s.CurrentContaminantIndex)) : nullptr;
    // Without a grid the block centres cannot be worked out, so there are no rows, but this is not
    // a refusal and the caller goes on.
    if (!grid)
        return true;
    const long nx = grid->NumberOfX();
    const long ny = grid->NumberOfY();
    // A 2-D result is treated as a single layer, which lets the same three loops serve both cases.
    const long nz = threeD ? grid->NumberOfZ() : 1;
    for (long iz = 1; iz <= nz; ++iz) {
        for (long iy = 1; iy <= ny; ++iy) {
            for (long ix = 1; ix <= nx; ++ix) {
                // Blocks are numbered with x running fastest, then y, then z. With nx 4 and ny 3,
                // the block at ix 2, iy 3, iz 2 is 12 + 8 + 2 = 22.
                const long b = (iz - 1) * ny * nx + (iy - 1) * nx + ix;
                // The bound is tested first: the grid may describe more blocks than there are
                // results, and ResultValues(b) is read unchecked below.
                if (b > n || !ElementOr(s.IncludeFlags, b, false))
                    continue;
                // Half a block is added to reach the centre. With a begin of 100 and a size of 10,
                // ix 3 gives 100 + 20 + 5 = 125.
                std::vector<double> row{grid->XBegin() + double(ix - 1) * grid->XSize() + grid->XSize() / 2,
                                        grid->yBegin() + double(iy - 1) * grid->YSize() + grid->YSize() / 2};
                if (threeD)
                    row.push_back(grid->ZBegin() + double(iz - 1) * grid->ZSize() + grid->ZSize() / 2);
                row.push_back(s.ResultValues(b));
                rows.push_back(std::move(row));
            }
        }
    }
    return true;
}

// The loaded data of the current item and everything a retrieval changes beside them, put
// back when it ends, so that the result on screen stays as it was drawn.
class LoadedDataKeeper {
public:
    // Saves what it finds, so it must be built before the current index or a loaded array is
    // changed.
    explicit LoadedDataKeeper(ProgramState& s)
        : s_(s), index_(s.CurrentContaminantIndex), count_(s.NumberOfData), threeD_(s.DataIsThreeDimensional),
          indexer_(s.DataTableIndexer), x_(s.DataX), y_(s.DataY), z_(s.DataZ), values_(s.DataValues),
          detected_(s.DataIsDetected), included_(s.DataIsIncluded), screened_(s.DataScreenFlags),
          blocks_(s.IncludeFlags)
    {
        // The object itself is copied, because a saved pointer would follow whatever the retrieval
        // changes in it. Where the state has no object, nothing is saved.
        if (s.DataSpatialExtent)
            extent_ = std::make_unique<clsDataSpatialExtent>(*s.DataSpatialExtent);
        if (s.QueryParameters)
            query_ = std::make_unique<clsQueryParameters>(*s.QueryParameters);
        if (s.DuplicatesData)
            duplicates_ = std::make_unique<clsDuplicatesData>(*s.DuplicatesData);
    }
    // Being a destructor, this runs on early returns and on exceptions as well, so no path out of
    // the owning function can skip it.
    ~LoadedDataKeeper()
    {
        s_.CurrentContaminantIndex = index_;
        s_.NumberOfData = count_;
        s_.DataIsThreeDimensional = threeD_;
        s_.DataTableIndexer = std::move(indexer_);
        s_.DataX = std::move(x_);
        s_.DataY = std::move(y_);
        s_.DataZ = std::move(z_);
        s_.DataValues = std::move(values_);
        s_.DataIsDetected = std::move(detected_);
        s_.DataIsIncluded = std::move(included_);
        s_.DataScreenFlags = std::move(screened_);
        s_.IncludeFlags = std::move(blocks_);
        // The content is assigned into the existing object, so other holders of the pointer see
        // the restored values too.
        if (extent_ && s_.DataSpatialExtent)
            *s_.DataSpatialExtent = *extent_;
        if (query_ && s_.QueryParameters)
            *s_.QueryParameters = *query_;
        if (duplicates_ && s_.DuplicatesData)
            *s_.DuplicatesData = *duplicates_;
    }
    // A copy would write the state back a second time, at the end of its own life.
    LoadedDataKeeper(const LoadedDataKeeper&) = delete;
    LoadedDataKeeper& operator=(const LoadedDataKeeper&) = delete;

private:
    ProgramState& s_;
    long index_;
    long count_;
    bool threeD_;
    runtime::Array1<long> indexer_;
    runtime::Array1<double> x_, y_, z_, values_;
    runtime::Array1<bool> detected_, included_, screened_, blocks_;
    std::unique_ptr<clsDataSpatialExtent> extent_;
    std::unique_ptr<clsQueryParameters> query_;
    std::unique_ptr<clsDuplicatesData> duplicates_;
};

// The included samples of contaminant c as the data map of its own would take them: all of its
// retrieved samples, or those inside the selection when it asks for selected data only (or the
// Select tool is on).
struct IncludedSamples {
    // Entries 1 to Count are the ones in use.
    SampleSet Samples;
    qint32 Count = 0;
};

IncludedSamples IncludedSamplesOf(long c, ProgramState& s)
{
    // The retrieval is given nothing but the state, so the contaminant must be set there first.
    // State stays on contaminant c afterwards, which is why the caller has to hold a
    // LoadedDataKeeper.
    s.CurrentContaminantIndex = c;
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    // Read after the retrieval, since the count belongs to the contaminant just loaded.
    const qint32 n = qint32(s.NumberOfData);
    SampleSet samples = modMapProductsOfState::SampleSetOfState(s);
    // The contaminant's own wish for selected data counts only while the space definition tool is
    // on; the Select tool is enough by itself.
    const bool selected = (ElementOr(s.UseOnlySelectedData, c, false) && s.SpaceDefinitionToolOn) || s.SelectToolOn;
    const auto grid = s.GeospatialParameters ? s.GeospatialParameters->Find(QString::number(c)) : nullptr;
    // A selection is applied only where there is a grid; otherwise the samples go on with the
    // flags they were retrieved with.
    if (selected && grid) {
        const runtime::Array1<qint32> levelCounts = modMapProductsOfState::DataLevelCountsOfState(s);
        runtime::Array1<bool> blocks;
        clsErrorReport report;
        // The call also fills blocks, which is not used afterwards; what matters here is its
        // effect on samples, which the extraction below reads.
        modInterpolationInclusion::ConfigureSpatialInclusions(1, n, levelCounts, s.ZDataLevels, *grid, nullptr,
                                                              s.WorkingPolygons.WorkingPolygonLineCount,
                                                              s.WorkingPolygons.WorkingPolygon, samples, blocks, report);
        // Thrown so that BuildPooledDataTable leaves the column empty instead of filling it with
        // samples the selection did not settle.
        if (report.ErrorID() != 0)
            throw std::runtime_error("the selection could not be applied");
    }
    IncludedSamples included;
    runtime::Array1<bool> detected;
    qint32 nondetects = 0;
    // Packs the included samples into the entries from 1 to Count. The detection results are
    // required by the call and dropped.
    modInterpolationInclusion::ExtractIncludedPoints(n, s.DataIsDetected, samples, included.Samples, included.Count,
                                                     detected, nondetects);
    return included;
}

} // namespace

bool ResultUsesOnlySelectedData(const ProgramState& s)
{
    const qint32 code = s.PictureContent;
    const long c = s.CurrentContaminantIndex;
    // The codes are grouped by where the restriction is kept: in the tools on screen, in the
    // variography parameters of the contaminant, or in its own flag.
    switch (code) {
    case 1: case 7: case 18: case 19: case 20:
        return s.SelectToolOn || s.SpaceDefinitionToolOn;
    case 3: case 5: case 21: case 22: {
        // Item is reached only for a real contaminant that has a parameter set; a pooled item,
        // whose index is above NumberOfContaminants, gives false.
        if (c > s.NumberOfContaminants || !s.VariographyParameterSets
            || !s.VariographyParameterSets->Contains(QString::number(c)))
            return false;
        return s.VariographyParameterSets->Item(QString::number(c))->UseOnlySelectedDataForVariogram();
    }
    case 8: case 9: case 12: case 13: case 14: case 17:
        // The index is checked against both bounds because a pooled index may lie outside the
        // array.
        return s.UseOnlySelectedData.IsAllocated() && c >= s.UseOnlySelectedData.LBound()
               && c <= s.UseOnlySelectedData.UBound() && s.UseOnlySelectedData(c);
    // Codes not listed, for example 10, count as using all samples.
    default:
        return false;
    }
}

SampleColumnNames SampleColumnNamesOf(const ProgramState& s)
{
    // Roles 2 to 5 fill easting, northing, depth and value in the member order of
    // SampleColumnNames.
    return {ColumnNameOfRole(s, 2), ColumnNameOfRole(s, 3), ColumnNameOfRole(s, 4), ColumnNameOfRole(s, 5)};
}

void WriteAsciiResultTable(const QString& file, const ProgramState& s)
{
    const qint32 picture = s.PictureContent;
    const bool threeD = s.ThreeDimensionalFramework;
    QString title;
    // The headings set the table's width, so each row must hold one number per heading. Cases that
    // add a depth heading must add a depth to their rows as well.
    QStringList headings{AxisHeading(s, &clsPictureProperties::CurrentXAxisTitle, 1),
                         AxisHeading(s, &clsPictureProperties::CurrentYAxisTitle, 2)};
    NumberRows rows;
    switch (picture) {
    case 1: case 18: case 19: case 20:
    case 8: case 9: case 10: case 14: case 17: {
        // Within these cases only 18, 19 and 20 lie above 17, so the comparison separates the
        // point pictures from the block pictures.
        const bool points = picture == 1 || picture >= 18;
        title = points ? QStringLiteral("Point results") : QStringLiteral("Model values");
        // After a refusal the function ends without even an empty table.
        if (!(points ? PointRows(s, threeD, rows) : BlockRows(s, threeD, rows)))
            return;
        if (threeD)
            headings << AxisHeading(s, &clsPictureProperties::CurrentZAxisTitle, 7);
        headings << QStringLiteral("Values");
        break;
    }
    case 13: {
        title = QStringLiteral("New Sample Locations");
        if (threeD)
            headings << AxisHeading(s, &clsPictureProperties::CurrentZAxisTitle, 7);
        const auto& samples = s.NewSamples;
        for (long i = 1; i <= samples.Identified; ++i) {
            std::vector<double> row{ElementOr(samples.Easting, i, 0.0), ElementOr(samples.Northing, i, 0.0)};
            if (threeD)
                row.push_back(ElementOr(samples.Depth, i, 0.0));
            rows.push_back(std::move(row));
        }
        break;
    }
    case 12: {
        title = QStringLiteral("Cost values");
        // The shorter array sets the number of rows, so each level has its cost: 12 levels with 10
        // costs give 10 rows.
        const long n = std::min(UpperOf(s.CostCurveLevels), UpperOf(s.CostCurveCosts));
        for (long j = 1; j <= n; ++j)
            rows.push_back({s.CostCurveLevels(j), s.CostCurveCosts(j)});
        break;
    }
    // Other pictures have no values to table and leave the file untouched.
    default:
        return;
    }
    // Turns the 0-based rows into a table counted from 1, so table(1, 1) takes rows[0][0].
    quillet::Array2<double> table(int(rows.size()), int(headings.size()));
    for (int r = 1; r <= table.UpperRow(); ++r) {
        for (int c = 1; c <= table.UpperCol(); ++c)
            table(r, c) = rows[size_t(r - 1)][size_t(c - 1)];
    }
    ReportWriter().MakeTableFromDoubleArray(file, title, table, headings, kUnestimated);
}

void BuildPooledDataTable(const ContaminantList& pooled, TextTable& table, ProgramState& s)
{
    // Emptied first, so that the early return for an empty list hands back an empty table and not
    // the caller's old one.
    table = TextTable();
    // Has to stand before the loop over contaminants, which reloads the sample arrays through
    // IncludedSamplesOf.
    const LoadedDataKeeper keeper(s);
    const bool threeD = s.ThreeDimensionalFramework;
    // Which rows to show is settled now, from the current item's data, because the flags are
    // overwritten once other contaminants are loaded.
    const bool onlySelected = ResultUsesOnlySelectedData(s);
    std::vector<long> rows;
    for (long i = 1; i <= s.NumberOfData; ++i) {
        if (!onlySelected || ElementOr(s.DataIsIncluded, i, false))
            rows.push_back(i);
    }
    if (pooled.empty())
        return;
    const int coordinates = threeD ? 3 : 2;
    // One row for the headings plus one per sample, and one column per coordinate plus one per
    // contaminant: 40 samples in 3-D with 2 contaminants make 41 rows and 5 columns.
    table = TextTable(1 + int(rows.size()), coordinates + int(pooled.size()));
    const SampleColumnNames names = SampleColumnNamesOf(s);
    table(1, 1) = names.Easting;
    table(1, 2) = names.Northing;
    if (threeD)
        table(1, 3) = names.Depth;
    // The coordinates are copied out because DataX, DataY and DataZ will hold other contaminants'
    // samples by the time rows are matched.
    std::vector<SampleLocationIndex::Location> locations;
    for (int r = 0; r < int(rows.size()); ++r) {
        runtime::Pulse();
        const long i = rows[size_t(r)];
        locations.push_back({ElementOr(s.DataX, i, 0.0), ElementOr(s.DataY, i, 0.0), ElementOr(s.DataZ, i, 0.0)});
        // Refers into the vector and holds only until the next push_back, so it must not be kept
        // beyond this pass.
        const SampleLocationIndex::Location& at = locations.back();
        table(r + 2, 1) = Number(at.Easting);
        table(r + 2, 2) = Number(at.Northing);
        if (threeD)
            table(r + 2, 3) = Number(at.Depth);
    }
    // The index numbers the locations from 1, so the callback takes one off for the vector.
    // Location 1 stands in table row 2, below the headings.
    const SampleLocationIndex rowsAt(long(locations.size()), threeD,
                                     [&](long r) { return locations[size_t(r - 1)]; });
    for (int p = 0; p < int(pooled.size()); ++p) {
        const long c = pooled[size_t(p)];
        const int column = coordinates + p + 1;
        // Set outside the try block, so a contaminant whose data cannot be loaded still shows its
        // name above an empty column.
        table(1, column) = ElementOr(s.ContaminantNames, c, QString());
        try {
            const IncludedSamples included = IncludedSamplesOf(c, s);
            const SampleSet& samples = included.Samples;
            // A later sample at a row's place overwrites an earlier one.
            for (long k = 1; k <= included.Count; ++k) {
                runtime::Pulse();
                // In 2-D the depth is fixed at 0, whatever the samples hold.
                const double depth = threeD ? ElementOr(samples.Depths, k, 0.0) : 0.0;
                // Several rows can share one place, and each of them gets the value. A sample that
                // lies at none of the rows is left out.
                for (const SampleLocationIndex::Entry& row : rowsAt.At(samples.Eastings(k), samples.Northings(k), depth))
                    table(int(row.Number) + 1, column) = Number(samples.Values(k));
            }
        } catch (const std::exception&) {
            // This contaminant's column stays empty; the others follow.
        }
    }
}

void ListPooledRiskContaminants(long& count, ContaminantList& list, RiskBridge& risk, const ProgramState& s)
{
    // Cleared before the first test, so the early returns below leave a count of 0 and an empty
    // list.
    count = 0;
    list.clear();
    // Missing media data gives medium 0, which the range test from 1 to 9 then rejects.
    const long medium = s.MediaData ? s.MediaData->MediaID() : 0;
    if (!s.RiskParameters || medium < 1 || medium > 9 || !s.MediaTypeContaminantArray.IsAllocated())
        return;
    const modPooledContaminantSelection::PooledCandidates candidates =
        modDecisionMapsOfState::PooledCandidatesOf(s, medium);
    qint32 n = 0;
    runtime::Array1<qint32> picked;
    clsErrorReport report;
    try {
        modPooledContaminantSelection::SelectContaminantsForPooledRisk(*s.RiskParameters, candidates, risk, n, picked,
                                                                       report);
    } catch (const std::exception&) {
        return;
    }
    // A reported error is treated like an exception: the picks are not used and the list stays
    // empty.
    if (report.ErrorID() != 0)
        return;
    for (qint32 k = 1; k <= n; ++k)
        list.push_back(picked(k));
    count = long(list.size());
}

void WriteGridAsHTMLTable(const QString& file, const QString& title, QObject* grid)
{
    ReportWriter().MakeTableFromMSFlexGrid(file, title, grid);
}

void ListIncludedContaminantsOfMedium(long& count, ContaminantList& list, const ProgramState& s)
{
    list.clear();
    const long medium = s.MediaData ? s.MediaData->MediaID() : 0;
    if (medium >= 1 && medium <= 9 && s.MediaTypeContaminantArray.IsAllocated()) {
        // The medium's count is limited to the size of the array, so a count of 12 with room for
        // 10 reads 10 entries.
        const long n = std::min<long>(s.NumberOfMediaContaminants(medium), s.MediaTypeContaminantArray.UBoundPosition());
        for (long j = 1; j <= n; ++j) {
            const long c = s.MediaTypeContaminantArray(j, medium);
            // The bounds are tested before the flag is read, so a contaminant number outside the
            // array is skipped.
            if (s.ContaminantIsIncluded.IsAllocated() && c >= s.ContaminantIsIncluded.LBound()
                && c <= s.ContaminantIsIncluded.UBound() && s.ContaminantIsIncluded(c))
                list.push_back(c);
        }
    }
    count = long(list.size());
}

void BuildDataValuesTable(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, TextTable& table,
                          bool onlySelected)
{
    std::vector<long> kept;
    for (long i = 1; i <= samples.Count; ++i) {
        // The flag is read only when the table is restricted to selected samples.
        if (!onlySelected || samples.Included(i))
            kept.push_back(i);
    }
    // Must agree with the header and the rows built below, which add the depth under the same
    // condition.
    const int columns = threeD ? 4 : 3;
    table = TextTable(1 + int(kept.size()), columns);
    QStringList header{names.Easting, names.Northing};
    if (threeD)
        header << names.Depth;
    header << names.Value;
    for (int c = 1; c <= columns; ++c)
        table(1, c) = header[c - 1];
    for (int r = 0; r < int(kept.size()); ++r) {
        const long i = kept[size_t(r)];
        QStringList row{runtime::GeneralNumberText(samples.Easting(i)), runtime::GeneralNumberText(samples.Northing(i))};
        if (threeD)
            row << runtime::GeneralNumberText(samples.Depth(i));
        row << runtime::GeneralNumberText(samples.Value(i));
        for (int c = 1; c <= columns; ++c)
            table(r + 2, c) = row[c - 1];
    }
}

void WriteDataValues(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, const QString& file,
                     bool onlySelected)
{
    TextTable table;
    // Built before the heading goes out, so a failure here leaves the file as it was.
    BuildDataValuesTable(samples, threeD, names, table, onlySelected);
    Heading4(file, QString());
    ReportWriter().MakeTableFromArray(file, QStringLiteral("DATA Values"), table);
}

void WriteVisibleGISLayers(const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers, long count, const QString& file)
{
    Heading4(file, QStringLiteral("Visible GIS Layers"));
    // Stops at the smaller of count and the array's bound; with no array allocated, only the
    // heading appears.
    for (long i = 1; i <= count && layers.IsAllocated() && i <= layers.UBound(); ++i) {
        // Empty slots and layers switched off are passed over.
        if (layers(i) && layers(i)->LayerOn())
            Sentence(file, Escaped(layers(i)->DXFFile()));
    }
}

void WriteCostInformation(const QString& file, double costPerBlock)
{
    Styled(file, QStringLiteral("Cost Information"), 0, false, true, true);
    Sentence(file, QStringLiteral("The cost per block is ") + Number(costPerBlock) + QStringLiteral("."));
}

void WritePolygonStructure(bool threeD, bool spaceDefinitionApplied, const modPolygonalCode::WorkingPolygonArrays& p,
                           const QString& file, const QString& spaceDefinitionName)
{
    using namespace modPolygonalCode;
    Styled(file, QString(), 2, false, true, true);
    Styled(file, QStringLiteral("Polygon Structure"), 3, false, false, true);
    Styled(file, QString(), 2, true, false, true);
    BoldSentence(file, spaceDefinitionApplied ? QStringLiteral("Name = ") + Escaped(spaceDefinitionName)
                                              : QStringLiteral("Name = (None)"));
    if (!threeD) {
        // A 2-D polygon is kept entirely in level 1.
        const qint32 lines = p.WorkingPolygonLineCount(1);
        BoldSentence(file, QStringLiteral("NumberofPolygonalLines: ") + QString::number(lines));
        // Only the start point of each line is printed. Where each line begins at the end of the
        // one before, this names every corner once, so a triangle gives three points.
        for (qint32 i = 1; i <= lines; ++i)
            BoldSentence(file, QStringLiteral("(") + Number(p.WorkingPolygon(1, i, LineX1)) + QStringLiteral(",")
                                   + Number(p.WorkingPolygon(1, i, LineY1)) + QStringLiteral(")"));
        return;
    }
    BoldSentence(file, QStringLiteral("Number Of Levels = ") + QString::number(p.WorkingPolygonNumberOfLevels));
    for (qint32 j = 1; j <= p.WorkingPolygonNumberOfLevels; ++j) {
        const qint32 lines = p.WorkingPolygonLineCount(j);
        Styled(file, QString(), 2, false, true, true);
        // The depth shown for a level is taken from its first line; the lines below repeat their
        // own.
        BoldSentence(file, QStringLiteral("Vertical Level: ") + QString::number(j) + QStringLiteral("  Vertical Depth:  ")
                               + Number(p.WorkingPolygon(j, 1, LineZLow)) + QStringLiteral("NumberofPolygonalLines:  ")
                               + QString::number(lines));
        for (qint32 i = 1; i <= lines; ++i)
            BoldSentence(file, QStringLiteral("(") + Number(p.WorkingPolygon(j, i, LineX1)) + QStringLiteral(",")
                                   + Number(p.WorkingPolygon(j, i, LineY1)) + QStringLiteral(",")
                                   + Number(p.WorkingPolygon(j, i, LineZLow)) + QStringLiteral(")"));
    }
}

} // namespace modHTMLDocumenter
