/*
 * Finds the samples under a map click and lays out the grid rows that describe them. The hit test
 * returns 1-based sample indices; the layout takes these with a snapshot of the program state and
 * writes one block of rows per sample, either read from the stored row or filled with placeholders
 * where a sample has no single row behind it. PointOfGridRow reverses the layout's arithmetic, so
 * the block size of N + 2 must stay the same in both.
 */
#include "app/ui/logic/controlpanel/PointInformation.h"

#include "app/modelling/maps/modMapProducts.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"

#include <algorithm>
#include <iterator>

namespace uilogic {

namespace {

constexpr int NameRole = 0;
constexpr int EastingRole = 2;
constexpr int NorthingRole = 3;
constexpr int DepthRole = 4;
constexpr int ValueRole = 5;
constexpr qint32 DataMapPicture = 1;

// Whether the click coordinate lies within coordinate -/+ tolerance, the bounds as Singles.
bool Within(float click, double coordinate, double tolerance)
{
    // The click arrives in single precision, so the bounds are rounded the same way; compared as
    // doubles, a click exactly on an edge could fall just outside.
    return float(coordinate - tolerance) <= click && click <= float(coordinate + tolerance);
}

double ElementOr(const runtime::Array1<double>& a, long i, double otherwise = 0)
{
    return HasElement(a, i) ? a(i) : otherwise;
}

} // namespace

QString PooledText() { return QStringLiteral("Pooled"); }

bool PointInformationApplies(const ProgramState& s)
{
    static const qint32 pictures[] = {1, 7, 8, 9, 10, 14, 17, 18, 19, 20, 32, 33};
    const bool posting = std::find(std::begin(pictures), std::end(pictures), s.PictureContent) != std::end(pictures);
    const bool mode = s.ZoomInMode || s.ZoomOutMode || s.ShiftMode || s.ZoomBoxIsBeingDrawn || s.SelectToolOn ||
                      s.SpaceDefinitionToolOn || s.PolygonIsBeingDrawn || s.PolygonIsBeingEdited ||
                      s.PlacingUserDefinedSamples;
    return posting && !mode && !s.WorkspaceFileName.isEmpty();
}

std::vector<long> FindSamplesUnderClick(float x, float y, double xTolerance, double yTolerance,
                                        const runtime::Array1<double>& eastings,
                                        const runtime::Array1<double>& northings,
                                        const runtime::Array1<double>& depths, long count, bool threeDimensional,
                                        const clsPictureProperties& view)
{
    std::vector<long> found;
    for (long i = 1; i <= count; ++i) {
        // Arrays shorter than count, or never filled, end the search instead of raising a
        // subscript fault.
        if (!HasElement(eastings, i) || !HasElement(northings, i))
            break;
        const double e = eastings(i);
        const double n = northings(i);
        if (!threeDimensional) {
            if (Within(x, e, xTolerance) && Within(y, n, yTolerance)) {
                found.push_back(i);
                break;
            }
            continue;
        }
        // A sample without a depth element is tested as if it lay at depth 0.
        const double d = ElementOr(depths, i);
        // Stays false when the view shows none of the three planes, so such a view finds no
        // sample. Otherwise the coordinate across the plane is tested against the slice and the
        // other two against the click.
        bool inSlice = false;
        double horizontal = 0;
        double vertical = 0;
        if (view.ShowingXY) {
            inSlice = view.ZCrossMin <= d && d <= view.ZCrossMax;
            horizontal = e;
            vertical = n;
        } else if (view.ShowingXZ) {
            inSlice = view.YCrossMin <= n && n <= view.YCrossMax;
            horizontal = e;
            vertical = d;
        } else if (view.ShowingYZ) {
            inSlice = view.XCrossMin <= e && e <= view.XCrossMax;
            horizontal = n;
            vertical = d;
        }
        if (inSlice && Within(x, horizontal, xTolerance) && Within(y, vertical, yTolerance))
            found.push_back(i);
    }
    return found;
}

PointInformationSource PointInformationSource::FromState(const ProgramState& s)
{
    PointInformationSource p;
    p.NumberOfDataColumns = s.TotalNumberOfImportColumns;
    p.DataColumnNames = s.ImportColumnNames;
    p.PrimaryColumnIndex = s.PrimaryDataColumns;
    p.DepthColumnExists = s.ThreeDimensionalFramework;
    // Pooled items are numbered after the single contaminants: with 12 contaminants, index 13 is a
    // pooled item.
    p.PooledItem = s.CurrentContaminantIndex > s.NumberOfContaminants;
    p.ProfessionalJudgment = s.MediaData && s.MediaData->MediaID() == clsMediaData::ProfessionalJudgment;
    p.PictureContent = s.PictureContent;
    p.ItemName = HasElement(s.ContaminantNames, s.CurrentContaminantIndex) ? s.ContaminantNames(s.CurrentContaminantIndex)
                                                                          : QString();
    p.TableIndexer = s.DataTableIndexer;
    p.Easting = s.DataX;
    p.Northing = s.DataY;
    p.Depth = s.DataZ;
    p.Value = s.DataValues;
    p.PlottedValue = s.DataResultValues;
    // ReadStoredRow is not set here. The caller has to supply it, or the value cells of samples
    // with a stored row stay empty.
    return p;
}

PointInformationLayout LayoutPointInformation(const std::vector<long>& identified, const PointInformationSource& source)
{
    PointInformationLayout layout;
    if (identified.empty()) {
        layout.Rows.resize(2);
        return layout;
    }
    const long n = std::max<long>(source.NumberOfDataColumns, 0);
    // All rows are made at once and r walks through them. With N = 3 and two samples there are 5 *
    // 2 + 1 = 11 rows: the header in 0, the first block in 1 to 5 and the second in 6 to 10.
    layout.Rows.resize(std::size_t((n + 2) * long(identified.size()) + 1));
    layout.Rows[0][0].Text = QStringLiteral("Field");
    layout.Rows[0][1].Text = QStringLiteral("Value");
    // Grid row of the column that plays a role, counted from the row before the block; -1 when the
    // role has no column among the N shown. With base 5 and column 2 the row is 7.
    auto rowOfColumn = [&](long base, int role) -> long {
        if (!HasElement(source.PrimaryColumnIndex, role))
            return -1;
        const long column = source.PrimaryColumnIndex(role);
        return column >= 1 && column <= n ? base + column : -1;
    };
    auto plottedText = [&](long i) {
        return HasElement(source.PlottedValue, i) ? PanelNumberText(source.PlottedValue(i)) : QString();
    };
    long r = 0;
    for (const long i : identified) {
        if (source.ProfessionalJudgment)
            continue;  // its block stays empty
        const long base = r;
        // A missing indexer counts as 0 and, like any key below 1, marks a sample with no single
        // stored row.
        const long key = HasElement(source.TableIndexer, i) ? source.TableIndexer(i) : 0;
        if (key < 1 || source.PooledItem) {
            const QString placeholder = source.PooledItem ? PooledText() : QStringLiteral("*****");
            for (long j = 1; j <= n; ++j) {
                auto& row = layout.Rows[std::size_t(++r)];
                row[0].Text = HasElement(source.DataColumnNames, j) ? source.DataColumnNames(j) : QString();
                row[1] = {placeholder, true};
            }
            // Runs after the placeholders are in place and replaces only the text, so the cell
            // stays blue and can still be clicked.
            const auto put = [&](int role, const QString& text) {
                if (const long at = rowOfColumn(base, role); at > 0)
                    layout.Rows[std::size_t(at)][1].Text = text;
            };
            put(NameRole, source.ItemName);
            put(EastingRole, PanelNumberText(ElementOr(source.Easting, i)));
            put(NorthingRole, PanelNumberText(ElementOr(source.Northing, i)));
            put(ValueRole, source.PooledItem ? PooledText() : PanelNumberText(ElementOr(source.Value, i)));
            if (source.DepthColumnExists)
                put(DepthRole, PanelNumberText(ElementOr(source.Depth, i)));
            auto& plotted = layout.Rows[std::size_t(++r)];
            plotted[0].Text = QStringLiteral("Plotted Value");
            // These two pictures show "Pooled" for a pooled item; the others show the plotted
            // number, in blue as well.
            const bool pooledPicture = source.PooledItem && (source.PictureContent == DataMapPicture ||
                                                             source.PictureContent == modMapProducts::GridPictureContent);
            plotted[1] = {pooledPicture ? PooledText() : plottedText(i), true};
            // Steps over the empty row that closes the block, so the next base is again the row
            // before a block.
            ++r;
            continue;
        }
        const std::optional<std::vector<dao::Value>> fields =
            source.ReadStoredRow ? source.ReadStoredRow(key) : std::nullopt;
        for (long j = 1; j <= n; ++j) {
            auto& row = layout.Rows[std::size_t(++r)];
            row[0].Text = HasElement(source.DataColumnNames, j) ? source.DataColumnNames(j) : QString();
            // A row that was not found, a short row and a null field all leave the value cell
            // empty, while the column name still shows.
            if (fields && std::size_t(j - 1) < fields->size() && !(*fields)[std::size_t(j - 1)].isNull())
                row[1].Text = (*fields)[std::size_t(j - 1)].toString();
        }
        auto& plotted = layout.Rows[std::size_t(++r)];
        plotted[0].Text = QStringLiteral("Plotted Value");
        plotted[1].Text = plottedText(i);
        ++r;
    }
    return layout;
}

long PointOfGridRow(long row, long numberOfDataColumns)
{
    // With N = 3 a block is 5 rows: row 5 gives point 1, row 6 leaves remainder 1 and gives 5 / 5
    // + 1 = 2, and row 10 leaves none and gives 10 / 5 = 2. The header row 0 also gives 1.
    const long block = numberOfDataColumns + 2;
    if (row <= block)
        return 1;
    const long e = row % block;
    return (row - e) / block + (e > 0 ? 1 : 0);
}

} // namespace uilogic
