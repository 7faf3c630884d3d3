/*
 * Estimates every selected contaminant of a pooled item on one common grid, turns the estimates
 * into risks and adds them up block by block. FitGridToBox first cuts the common grid down to the
 * part a contaminant's data or the working polygon covers. The interpolation runs on that part,
 * and the results are mapped back to block numbers of the whole grid. Estimates gather in memory
 * and go to "Results Table" in one pass, also when a later contaminant ends the map early.
 * PointValueTable holds values per point and contaminant with a presence flag, so that a missing
 * value is never taken for a zero when added points join the data.
 */
#include "app/modelling/designs/modPooledRiskMap.h"

#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/gis/ExchangeFiles.h"
#include "platform/dao/RowWriter.h"
#include "platform/dao/Transaction.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#include <utility>
#include <vector>

namespace modPooledRiskMap {

using modPooledContaminantSelection::ContaminantSamples;
using modPooledContaminantSelection::PointRiskSum;

// Sizes the table for rows and columns counted from 1 and drops everything it held. Each entry
// starts absent, so a value has to be Set before it counts as one.
void PointValueTable::ReDim(qint32 rows, qint32 columns)
{
    // A negative size becomes 0; converted to std::size_t as it stands, it would ask for an
    // enormous allocation.
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    values_.assign(std::size_t(rows_) * std::size_t(columns_), 0.0);
    present_.assign(values_.size(), false);
}

// A value of 0 set here is present, unlike the 0 that ReDim and MarkAbsent leave behind.
void PointValueTable::Set(qint32 row, qint32 column, double value)
{
    const std::size_t at = Offset(row, column);
    values_[at] = value;
    present_[at] = true;
}

// The value goes back to 0 together with the flag, so no earlier number stays behind an entry
// marked absent.
void PointValueTable::MarkAbsent(qint32 row, qint32 column)
{
    const std::size_t at = Offset(row, column);
    values_[at] = 0.0;
    present_[at] = false;
}

// Turns a row and column counted from 1 into a position in row order, counted from 0. With 3
// columns, row 2 column 1 is at (2 - 1) * 3 + 0 = 3.
std::size_t PointValueTable::Offset(qint32 row, qint32 column) const
{
    // Without this check a column beyond the last would land silently in the next row: with 3
    // columns, row 1 column 4 gives 3, the place of row 2 column 1.
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    return std::size_t(row - 1) * std::size_t(columns_) + std::size_t(column - 1);
}

QString NoContaminantEstimatedText()
{
    return QStringLiteral("None of the pooled contaminants could be estimated on the grid.");
}

QString PointRiskSumFailedText(const QString& cause)
{
    const QString sentence = QStringLiteral("An error occured summing the total point risk.");
    return cause.isEmpty() ? sentence : sentence + QLatin1Char('\n') + cause;
}

// Hours, minutes and seconds without leading zeros: 3725 seconds give "1:2:5". Hours are not
// wrapped at 24.
QString ElapsedTimeText(qint64 seconds)
{
    return QString::number(seconds / 3600) + QLatin1Char(':') + QString::number(seconds / 60 % 60) + QLatin1Char(':')
        + QString::number(seconds % 60);
}

namespace {

// First and last block of one axis that cover min..max; an edge beyond the grid takes the
// grid's end block, a box wholly beside the grid gives first > last.
void FitAxis(double begin, double size, qint32 count, double minimum, double maximum, qint32& first, qint32& last)
{
    // Blocks include both their edges, so a box edge on a shared block edge matches two blocks.
    // The upward search for first takes the lower one and the downward search for last the upper
    // one, which widens the cover. With begin 0, size 10 and 5 blocks, a box 10..30 gives first 1
    // and last 4.
    const double end = begin + count * size;
    // These starting values stand when the search finds no block. For the same grid 0..50, a box
    // 60..70 gives first 6 and last 5, and a box -20..-10 gives first 1 and last 0; both come out
    // as zero blocks in FitGridToBox.
    first = minimum < begin ? 1 : count + 1;
    for (qint32 i = 1; i <= count; ++i)
        if (begin + (i - 1) * size <= minimum && minimum <= begin + i * size) {
            first = i;
            break;
        }
    // Mirrors the start of first: a maximum beyond the end keeps the last block, one before the
    // grid keeps 0.
    last = maximum > end ? count : 0;
    for (qint32 i = count; i >= 1; --i)
        if (begin + (i - 1) * size <= maximum && maximum <= begin + i * size) {
            last = i;
            break;
        }
}

// The working polygon's extent over levels 1..layers; the depth box is the whole grid.
void PolygonBox(const modSampleNodeQualification::SpatialSelection& polygon, const clsGeospatialParameters& grid,
                double& xmin, double& xmax, double& ymin, double& ymax, double& zmin, double& zmax)
{
    // The extremes start reversed so that the first line replaces them. A polygon without lines
    // leaves them reversed, and FitAxis then returns first > last, an empty part.
    xmin = ymin = 1e300;
    xmax = ymax = -1e300;
    // Level 1 is read even when the grid has no layers.
    const qint32 layers = std::max(grid.NumberOfZ(), 1);
    for (qint32 level = 1; level <= layers; ++level)
        for (qint32 line = 1; line <= (*polygon.LineCounts)(level); ++line) {
            for (int v : {modPolygonalCode::LineX1, modPolygonalCode::LineX2}) {
                xmin = std::min(xmin, (*polygon.Lines)(level, line, v));
                xmax = std::max(xmax, (*polygon.Lines)(level, line, v));
            }
            for (int v : {modPolygonalCode::LineY1, modPolygonalCode::LineY2}) {
                ymin = std::min(ymin, (*polygon.Lines)(level, line, v));
                ymax = std::max(ymax, (*polygon.Lines)(level, line, v));
            }
        }
    zmin = grid.ZBegin();
    zmax = grid.ZBegin() + grid.NumberOfZ() * grid.ZSize();
}

// The added points join a contaminant's included points, so they reach the estimation and the
// exchange file through the same writer, in the data's own layout. A point without a value of
// the contaminant is left out of its data: any number written there would be taken for a
// measurement.
void JoinAddedPoints(const AddedPoints& added, qint32 j, runtime::Array1<double>& values,
                     runtime::Array1<double>& eastings, runtime::Array1<double>& northings,
                     runtime::Array1<double>& depths, bool threeDimensional, qint32& included)
{
    // j is the contaminant's position in the selected list, the column of added.Values, and not
    // its index among the candidates. All arrays grow together with included, so that entry i of
    // each still belongs to the same point.
    for (qint32 i = 1; i <= added.Count; ++i) {
        if (!added.Values->HasValue(i, j))
            continue;
        values.Append((*added.Values)(i, j));
        eastings.Append((*added.Eastings)(i));
        northings.Append((*added.Northings)(i));
        // Flat data may still carry a depth array; it then gets a 0 for each added point, so that
        // its length keeps up with the values.
        if (threeDimensional || depths.IsAllocated())
            depths.Append(threeDimensional ? (*added.Depths)(i) : 0.0);
        ++included;
    }
}

// Writes every block's row, 1..blocks in order: TableIndexer and the n estimates of the row,
// none where the contaminant has none.
void WriteResultsTable(dao::Database& db, qint32 n, qint64 blocks, const std::vector<double>& table)
{
    // Fields 0..n-1 are the contaminants' columns, named "1".."n", and field n is TableIndexer.
    // The SetNull, SetDouble and SetInteger calls below count on this order.
    QStringList fields;
    for (qint32 j = 1; j <= n; ++j)
        fields << QString::number(j);
    fields << QStringLiteral("TableIndexer");
    dao::Transaction transaction(db);
    dao::RowWriter rows(db, QStringLiteral("Results Table"), fields);
    // The table lies block after block with n entries each, so one pointer that moves on once per
    // field walks it in the order of the rows.
    const double* value = table.data();
    for (qint64 b = 1; b <= blocks; ++b) {
        for (qint32 j = 0; j < n; ++j, ++value)
            if (*value == modModeling::NoValueMarker)
                rows.SetNull(j);
            else
                rows.SetDouble(j, *value);
        rows.SetInteger(n, b);
        rows.Insert();
    }
    transaction.Commit();
}

// Each contaminant whose own part of the grid leaves blocks of the grid out, with their number;
// empty when every part covers the grid.
QString OutsideOwnPartLeftOutText(const std::vector<std::pair<QString, qint64>>& outside, qint64 blocks)
{
    // Contaminants that cover the whole grid have a count of 0 and are not named. A finished entry
    // reads, for example, "B (120 of 500 blocks)".
    QStringList named;
    for (const auto& [name, count] : outside)
        if (count > 0)
            named << name + QStringLiteral(" (") + QString::number(count) + QStringLiteral(" of ")
                         + QString::number(blocks) + QStringLiteral(" blocks)");
    if (named.isEmpty())
        return {};
    // Short enough to be read beside an area of concern's own text in the status bar.
    return (named.size() == 1 ? QStringLiteral("Left out where its samples do not reach: ")
                              : QStringLiteral("Left out where their samples do not reach: "))
           + named.join(QStringLiteral(", ")) + QLatin1Char('.');
}

}  // namespace

// Replaces the marker in place. Afterwards a block without any risk can no longer be told from one
// whose risks add up to 0, so this is for readers that want the two treated alike.
void CountBlocksWithoutRiskAsNoRisk(runtime::Array1<double>& sums)
{
    for (double& s : sums)
        if (s == modModeling::NoValueMarker)
            s = 0;
}

// Copies only the search settings and the scheme. The grid's origin, counts and block sizes are
// left to FitGridToBox, and the two together fill the parameters of a contaminant's part.
void CopySearchNeighbourhood(const clsGeospatialParameters& from, clsGeospatialParameters& to)
{
    to.setInverseDistancePower(from.InverseDistancePower());
    to.setSearchRadiusAlongMajorAxis(from.SearchRadiusAlongMajorAxis());
    to.setSearchRadiusAlongMinorAxis(from.SearchRadiusAlongMinorAxis());
    to.setVerticalSearchRadius(from.VerticalSearchRadius());
    to.setRotationAngleAboutMajorAxis(from.RotationAngleAboutMajorAxis());
    to.setMajorAxisVerticalSearchAngle(from.MajorAxisVerticalSearchAngle());
    to.setMajorAxisHorizontalSearchAngle(from.MajorAxisHorizontalSearchAngle());
    to.setMinimumData(from.MinimumData());
    to.setMaximumData(from.MaximumData());
    to.setOctant(from.Octant());
    to.setChosenInterpolationScheme(from.ChosenInterpolationScheme());
}

// Cuts the blocks that cover the box out of the source grid, keeping its block sizes and edges, so
// that a block of the target is exactly one block of the source. ok says only that the block sizes
// were usable: a box beside the grid also gives ok, with a count of 0, so callers must check the
// number of blocks too.
void FitGridToBox(const clsGeospatialParameters& source, double xmin, double xmax, double ymin, double ymax,
                  double zmin, double zmax, qint32& firstX, qint32& firstY, qint32& firstZ, qint32& lastX,
                  qint32& lastY, qint32& lastZ, clsGeospatialParameters& target, bool& ok)
{
    // Written as !(size > 0) so that a size that is not a number fails as well. The layer height
    // matters only when there is more than one layer. On failure target keeps the grid it had.
    if (!(source.XSize() > 0) || !(source.YSize() > 0) || (source.NumberOfZ() > 1 && !(source.ZSize() > 0))) {
        modModellingMessages::ShowMessage(
            QStringLiteral("An error occured while calculating the grid specifications.  This may have occured due "
                           "to a block size that was too large or too small.  Adjust the block size and try again."));
        firstX = firstY = firstZ = lastX = lastY = lastZ = 0;
        ok = false;
        return;
    }
    FitAxis(source.XBegin(), source.XSize(), source.NumberOfX(), xmin, xmax, firstX, lastX);
    FitAxis(source.yBegin(), source.YSize(), source.NumberOfY(), ymin, ymax, firstY, lastY);
    // A single layer without a height has no edges to search, so it is taken whole, whatever the
    // depth box.
    if (source.NumberOfZ() < 1 || (source.NumberOfZ() == 1 && !(source.ZSize() > 0))) {
        firstZ = lastZ = 1;
    } else {
        FitAxis(source.ZBegin(), source.ZSize(), source.NumberOfZ(), zmin, zmax, firstZ, lastZ);
    }
    // The origin moves by whole blocks: a source starting at 100 with size 10 and first 3, last 5
    // gives a target starting at 120 with 3 blocks.
    target.setXBegin(source.XBegin() + (firstX - 1) * source.XSize());
    target.setyBegin(source.yBegin() + (firstY - 1) * source.YSize());
    target.setZBegin(source.ZBegin() + (firstZ - 1) * source.ZSize());
    // first > last on an axis would give zero or a negative count; it is held at 0, which makes
    // the whole part empty.
    target.setNumberOfX(std::max(lastX - firstX + 1, 0));
    target.setNumberOfY(std::max(lastY - firstY + 1, 0));
    target.setNumberOfZ(std::max(lastZ - firstZ + 1, 0));
    target.setXSize(source.XSize());
    target.setYSize(source.YSize());
    target.setZSize(source.ZSize());
    ok = true;
}

// Selects the contaminants, estimates each on its part of the grid, sums the risks, writes the
// table and then reports. Two kinds of trouble are kept apart: errors put on report end the map,
// while a failed estimation only skips that contaminant. The results are filled as the work goes
// on, so after a failure they may hold partial sums.
void PooledRiskMap(const PooledRiskInputs& inputs, PooledRiskResults& results, clsErrorReport& report)
{
    using namespace modPooledContaminantSelection;
    QElapsedTimer clock;
    clock.start();
    results.Success = true;
    auto& services = *inputs.Services;
    auto elapsed = [&] { return ElapsedTimeText(clock.elapsed() / 1000); };
    auto showElapsed = [&] { services.SetStatusText(2, QStringLiteral("Time Expired: ") + elapsed()); };
    // The time goes on showing while a contaminant's map is worked out.
    const runtime::ScopedPulseAction ticking(showElapsed);

    const bool finished = RunUnderErrorTrail(report, QStringLiteral("PooledRiskMap"), [&] {
        // The pooled item's own grid is the common one. Each contaminant contributes only its
        // search settings, models and cutoffs, since sums by block need identical blocks.
        const clsGeospatialParameters& grid =
            *inputs.GeospatialParameters->Item(QString::number(inputs.PooledItemIndex));
        const qint32 nx = grid.NumberOfX(), ny = grid.NumberOfY(), nz = grid.NumberOfZ();
        // Widened before multiplying, because the product of three 32-bit counts can exceed 32
        // bits.
        const qint64 blocks = qint64(nx) * ny * nz;
        // Risks are added with += further down, so both arrays have to start at zero.
        results.BlockSums.ReDim(1, blocks);
        results.CriterionRiskSums.ReDim(1, blocks);
        if (inputs.SumPointRisk)
            results.PointSums.ReDim(1, inputs.Samples.NumberOfSamples);

        qint32 n = 0;
        runtime::Array1<qint32> list;
        std::vector<NotEvaluatedContaminant> notEvaluated;
        SelectContaminantsForPooledRisk(*inputs.RiskParameters, inputs.Candidates, *inputs.Risk, n, list, report,
                                        &notEvaluated);
        if (report.ErrorID() != 0) {
            results.Success = false;
            return;
        }
        // The per-contaminant lists have n + 1 entries so that j = 1..n indexes them directly;
        // entry 0 stays unused.
        std::vector<qint32> unestimated(std::size_t(n) + 1, 0);
        std::vector<qint64> belowZero(std::size_t(n) + 1, 0);
        std::vector<bool> allZero(std::size_t(n) + 1, false);
        // The blocks of the grid outside each contaminant's own part, and the blocks to which some
        // contaminant gave a risk.
        std::vector<qint64> outsidePart(std::size_t(n) + 1, 0);
        std::vector<bool> risked(std::size_t(blocks), false);

        dao::Database& db = *inputs.Database;
        bool tableMade = false;
        const QString refusal = services.CreateResultsTable(db, n, tableMade);
        if (!tableMade) {
            report.Stop(refusal);
            return;
        }
        // Every block's row, its estimates in the order of the selected contaminants (none where a
        // contaminant has none), kept here and written at once when the estimations end, however
        // they end.
        std::vector<double> table(std::size_t(blocks) * std::size_t(n), modModeling::NoValueMarker);
        const auto writeTable = [&] { WriteResultsTable(db, n, blocks, table); };
        PointRiskSum pointSum(inputs.Samples);

        // A failed estimation does not stop the map: the contaminant is named in the summary and the
        // map fails only when no contaminant contributed.
        clsErrorReport firstFailure;
        // An empty text means the contaminant was not skipped; the report rows and the final check
        // both read it that way.
        std::vector<QString> skipped(std::size_t(n) + 1);
        qint32 contributed = 0;
        // A contaminant estimated whose every estimate was below zero: it adds nothing either.
        bool emptied = false;
        // Returns false when the whole map has to end and true when the loop ran through. A
        // contaminant that fails alone, or has no blocks, is passed over with continue.
        const auto estimateEach = [&]() -> bool {
            for (qint32 j = 1; j <= n; ++j) {
                const qint32 c = list(j);
                const QString key = QString::number(c);
                results.Success = false;
                ContaminantSamples data;
                QString failure;
                if (!services.RetrieveDataArraysForAnalysis(c, data, failure)) {
                    report.Stop(failure);
                    return false;
                }
                // The point risks take all the contaminant's samples, before any inclusion flags;
                // the polygon is handed to Finish instead. A contaminant whose estimation fails
                // later still counts in them.
                if (inputs.SumPointRisk)
                    pointSum.Add(c, data, *inputs.Risk);
                runtime::Array1<bool> sampleFlags(1, data.Count);
                if (inputs.Polygon.Active) {
                    modInterpolationInclusion::DetermineDataInclusion(
                        data.Count, data.Eastings, data.Northings, data.Depths, data.ThreeDimensional,
                        inputs.PictureContent, sampleFlags, *inputs.Polygon.LevelBoundaryCounts,
                        *inputs.Polygon.DepthLevels, *inputs.Polygon.LineCounts, *inputs.Polygon.Lines, grid, report);
                    if (report.ErrorID() != 0)
                        return false;
                } else {
                    for (bool& f : sampleFlags)
                        f = true;
                }

                // The search settings come from the contaminant's own parameters, while the blocks
                // come from the pooled grid.
                const clsGeospatialParameters& own = *inputs.GeospatialParameters->Item(key);
                clsGeospatialParameters sub;
                CopySearchNeighbourhood(own, sub);
                // The box is that of the contaminant's original samples. Added points join the
                // data later and do not widen it, so the part keeps its size however many are
                // added.
                double xmin = data.EastingMinimum, xmax = data.EastingMaximum;
                double ymin = data.NorthingMinimum, ymax = data.NorthingMaximum;
                double zmin = data.VerticalMinimum, zmax = data.VerticalMaximum;
                if (inputs.Polygon.Active)
                    PolygonBox(inputs.Polygon, grid, xmin, xmax, ymin, ymax, zmin, zmax);
                qint32 fx = 0, fy = 0, fz = 0, lx = 0, ly = 0, lz = 0;
                bool fitted = false;
                // fx..lz are block numbers in the whole grid; they are kept to map the part's
                // results back to it.
                FitGridToBox(grid, xmin, xmax, ymin, ymax, zmin, zmax, fx, fy, fz, lx, ly, lz, sub, fitted);
                const qint32 nxs = sub.NumberOfX(), nys = sub.NumberOfY(), nzs = sub.NumberOfZ();
                const qint64 subBlocks = qint64(nxs) * nys * nzs;
                // Under a polygon every contaminant's part is the polygon's, and the blocks beside
                // it lie outside the polygon, out of every map.
                if (!inputs.Polygon.Active)
                    outsidePart[std::size_t(j)] = std::max<qint64>(blocks - (fitted ? subBlocks : 0), 0);

                runtime::Array1<bool> blockFlags(1, subBlocks);
                if (inputs.Polygon.Active && subBlocks > 0)
                    modInterpolationInclusion::DetermineBlocksInsidePolygons(
                        nxs, sub.XSize(), sub.XBegin(), nys, sub.YSize(), sub.yBegin(), nzs, sub.ZSize(), sub.ZBegin(),
                        blockFlags, *inputs.Polygon.LineCounts, *inputs.Polygon.Lines);
                else
                    for (bool& f : blockFlags)
                        f = true;

                services.SetStatusText(2, QStringLiteral("Time Expired: ") + elapsed());
                services.SetStatusText(1, QStringLiteral("Processing ") + QString::number(j) + QStringLiteral(" out of ")
                                              + QString::number(n) + QStringLiteral(" (")
                                              + (*inputs.Candidates.ContaminantNames)(c) + QStringLiteral(")."));
                showElapsed();
                results.Success = true;

                runtime::Array1<double> values, eastings, northings, depths;
                qint32 included = 0;
                modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
                    data.Values, data.Eastings, data.Northings, data.Depths, sampleFlags, data.ThreeDimensional, values,
                    eastings, northings, depths, inputs.UseOnlySelectedData, included, report);
                if (report.ErrorID() != 0)
                    return false;
                // Checked before the added points join, so those alone cannot make up for a
                // contaminant without included samples. This ends the whole map, not just this
                // contaminant.
                if (included == 0) {
                    report.Stop(QStringLiteral("No data points were available to complete the map."));
                    return false;
                }
                if (inputs.Added.Active)
                    JoinAddedPoints(inputs.Added, j, values, eastings, northings, depths, data.ThreeDimensional, included);
                const bool logNormal = (*inputs.AssumeLogNormal)(c);
                // The data file gets the logarithm flag only under ordinary kriging, whereas
                // ProduceRawContourMap receives logNormal itself under every scheme.
                const bool logFile = logNormal && own.ChosenInterpolationScheme() == clsGeospatialParameters::OrdinaryKriging;
                modInterpolationDataFile::SetupTheTemporaryDataFile(values, eastings, northings, depths, logFile,
                                                                    data.ThreeDimensional, own, report);
                if (report.ErrorID() != 0)
                    return false;
                // An empty part is no failure: the contaminant adds nothing and gets no entry in
                // skipped. Its data file has been set up by then.
                if (!fitted || subBlocks < 1)
                    continue;

                // The estimation writes to a report of its own, so that its error does not end the
                // map through report. It takes over the error location to keep the trail
                // continuous.
                clsErrorReport run;
                run.setErrorLocation(report.ErrorLocation());
                const SampleSet samples{values, eastings, northings, depths, data.ThreeDimensional, {}};
                GridRunResult gridRun;
                modInterpolationDispatch::ProduceRawContourMap(
                    sub, blockFlags, inputs.StructuralModels->Item(key)->BasicCorrelationModels(),
                    *inputs.IndicatorCutoffs->Item(key), logNormal, 1, 1.0, false, false, samples, gridRun, run);
                const runtime::Array1<double>& estimates = gridRun.Estimates;
                // Only the first error is kept; it becomes the map's error if no contaminant
                // contributes.
                if (run.ErrorID() != 0 && firstFailure.ErrorID() == 0)
                    firstFailure = run;
                results.Success = gridRun.Success && run.ErrorID() == 0;
                showElapsed();
                if (!results.Success) {
                    // The text must not be empty, since an empty entry would read as a contaminant
                    // that was estimated.
                    skipped[std::size_t(j)] = run.ErrorDescription().isEmpty() ? QStringLiteral("the estimation failed")
                                                                               : run.ErrorDescription();
                    continue;
                }
                ++contributed;

                runtime::Array1<double> risks;
                qint64 leftOut = 0;
                if (!inputs.Risk->CalculateRiskValuesOfBlockEstimates(c, false, estimates, risks, leftOut, failure)) {
                    report.Stop(failure);
                    return false;
                }
                // One value per contaminant, added below to just those blocks where its risk
                // counted. With criterion risks of 1e-6 for A and 2e-6 for B, a block with both
                // gets 3e-6 and a block with A alone 1e-6, so each block is compared with the
                // criteria of the same contaminants. For other picture contents it stays 0.
                double criterionRisk = 0;
                if (inputs.PictureContent == AreaOfConcernPictureContent
                    && !inputs.Risk->CalculateSingleRiskValue(c, false, (*inputs.CriterionConcentrations)(c), criterionRisk,
                                                              failure)) {
                    report.Stop(failure);
                    return false;
                }
                bool zero = true;
                qint64 summed = 0;
                for (qint32 k = fz; k <= lz; ++k)
                    for (qint32 y = fy; y <= ly; ++y)
                        for (qint32 x = fx; x <= lx; ++x) {
                            // b is the block's number in the whole grid and l its number in the
                            // part, both from 1 with x running fastest. With nx 10 and a part of x
                            // 3..5, y 2..3 in layer 1, the block x 4, y 3 has b = 20 + 4 = 24 and
                            // l = (0 + 1) * 3 + 1 + 1 = 5.
                            const qint64 b = qint64(k - 1) * nx * ny + qint64(y - 1) * nx + x;
                            const qint64 l = (qint64(k - fz) * nys + (y - fy)) * nxs + (x - fx) + 1;
                            if (estimates(l) != modModeling::NoValueMarker) {
                                table.at(std::size_t(b - 1) * std::size_t(n) + std::size_t(j - 1)) = estimates(l);
                                // The estimate stays in the table; only its risk is left out.
                                if (risks(l) == modModeling::NoValueMarker) {
                                    ++belowZero[std::size_t(j)];
                                    continue;
                                }
                                ++summed;
                                // Marks the block even when the risk is 0, which keeps a true sum
                                // of 0 apart from a block nobody gave a risk to.
                                risked[std::size_t(b - 1)] = true;
                                results.BlockSums(b) += risks(l);
                                results.CriterionRiskSums(b) += criterionRisk;
                                if (risks(l) != 0)
                                    zero = false;
                            } else if (blockFlags(l)) {
                                // Counts only blocks the estimation was asked for; those outside
                                // the polygon are no gap.
                                ++unestimated[std::size_t(j)];
                            }
                        }
                allZero[std::size_t(j)] = zero;
                // Takes back the count made after the estimation when each estimate it gave was
                // left out. A contaminant with no estimate at any block keeps its count, as
                // belowZero is 0 then.
                if (summed == 0 && belowZero[std::size_t(j)] > 0) {
                    --contributed;
                    emptied = true;
                }
                showElapsed();
            }
            return true;
        };
        bool estimated = false;
        try {
            estimated = estimateEach();
        } catch (...) {
            // The estimates made so far reach the table as they did when each was written at once.
            try {
                // A second failure while writing is swallowed, so that the error that ended the
                // estimations is the one thrown on.
                writeTable();
            } catch (...) {
            }
            throw;
        }
        // Comes before the check of estimated, so a map that ends early still leaves its finished
        // contaminants in the table.
        writeTable();
        if (!estimated)
            return;
        // A block no contaminant gave a risk to has no sum: 0 would read as a risk of none.
        for (qint64 b = 1; b <= blocks; ++b)
            if (!risked[std::size_t(b - 1)])
                results.BlockSums(b) = modModeling::NoValueMarker;

        // Applied to the finished sums, after the last contaminant. The criterion sums go through
        // the same correction so that they stay comparable with the block sums.
        if (inputs.RiskParameters->CarcId() == 1) {
            CorrectHighRiskValues(results.BlockSums);
            CorrectHighRiskValues(results.CriterionRiskSums);
        }
        // Counts as fine when no point risk was asked for. A failure is only held here and
        // reported at the end, after the summary has been shown.
        bool pointsOk = !inputs.SumPointRisk;
        QString pointsFailure;
        if (inputs.SumPointRisk)
            pointSum.Finish(*inputs.RiskParameters, inputs.Polygon, grid, results.PointSums, results.PointFlags,
                            pointsOk, pointsFailure);
        services.SetStatusText(1, QStringLiteral("Calculating statistics . . . "));
        showElapsed();
        services.SetStatusText(1, services.ReadyStatusText());
        services.SetStatusText(2, QStringLiteral("Total Time: ") + elapsed());
        const runtime::Array1<QString>& names = *inputs.Candidates.ContaminantNames;
        // Left out when added points are active, so repeated maps with growing added points do not
        // show the summary again.
        if (!inputs.Added.Active) {
            // One row per contaminant that fits the scenario, in the medium's order.
            std::vector<std::array<QString, 3>> rows;
            // Walks two lists at once: p runs over the medium's contaminants and j moves on only
            // at a match. This needs list in the medium's order. With medium 4, 7, 9 and list 4,
            // 9, contaminant 7 matches nothing and is looked up among those not evaluated.
            for (long p = 1, j = 1; p <= inputs.Candidates.MediumContaminants.UBound(); ++p) {
                const qint32 c = inputs.Candidates.MediumContaminants(p);
                if (j <= n && list(j) == c) {
                    const std::size_t at = std::size_t(j++);
                    QString count = skipped[at].isEmpty() ? QString::number(unestimated[at])
                                                          : QStringLiteral("Not estimated: ") + skipped[at];
                    if (belowZero[at] > 0)
                        count += QStringLiteral("; ") + QString::number(belowZero[at])
                                 + QStringLiteral(" below zero, left out");
                    rows.push_back({names(c), count, allZero[at] ? QStringLiteral("Yes") : QString()});
                    continue;
                }
                for (const NotEvaluatedContaminant& left : notEvaluated)
                    if (left.Index == c)
                        rows.push_back({names(c), QStringLiteral("Not evaluated: ") + left.Reason, QString()});
            }
            services.ShowSummedRiskReport(rows);
        }
        services.SetStatusText(2, QString());
        const bool anySkipped =
            std::any_of(skipped.begin(), skipped.end(), [](const QString& cause) { return !cause.isEmpty(); });
        // Without the second condition, a map whose contaminants merely had empty parts would be
        // reported as a failed estimation. A real error from an estimation takes precedence over
        // the general texts.
        if (contributed == 0 && (anySkipped || emptied)) {
            if (firstFailure.ErrorID() != 0)
                report = firstFailure;
            else
                report.Stop(emptied ? NoBlockLeftText() : NoContaminantEstimatedText());
            results.Success = false;
            return;
        }
        QStringList note;
        if (const QString left = NotEvaluatedLeftOutText(notEvaluated, names); !left.isEmpty())
            note << left;
        std::vector<std::pair<QString, qint64>> outside;
        for (qint32 j = 1; j <= n; ++j)
            outside.emplace_back(names(list(j)), outsidePart[std::size_t(j)]);
        if (const QString part = OutsideOwnPartLeftOutText(outside, blocks); !part.isEmpty())
            note << part;
        // Adds up over contaminants, so a block below zero for two of them counts twice. The
        // 64-bit starting value keeps the total in 64 bits.
        if (const QString below = BlocksBelowZeroLeftOutText(
                std::accumulate(belowZero.begin(), belowZero.end(), qint64(0)));
            !below.isEmpty())
            note << below;
        // Set before the point risks are checked, so the note is there even if their summing
        // failed.
        results.Note = note.join(QLatin1Char(' '));
        // Values of an earlier run would otherwise be drawn as the summed point risk.
        if (!pointsOk) {
            report.Stop(PointRiskSumFailedText(pointsFailure));
            results.Success = false;
            return;
        }
        results.Success = true;
    });
    // When RunUnderErrorTrail returns false and the report holds no error number, Success has to
    // carry the failure.
    if (!finished && report.ErrorID() == 0)
        results.Success = false;
}

}  // namespace modPooledRiskMap
