/*
 * Places new samples for a pooled item one after another, each at the qualifying block with the
 * highest summed risk. Each pass maps the pooled risk with the samples placed so far, picks the
 * block, appends its centre, and reads the contaminants' estimates there back from "Results Table"
 * as extra data for the next pass. Nodes around the new sample then stop qualifying. The read-back
 * has to come before the next pass maps again, because the table holds the results of the latest
 * map. Contaminants without an estimate at some new location are named in a closing message.
 */
#include "app/modelling/designs/modPooledDataDesign.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/modModellingMessages.h"

#include <map>

namespace modPooledDataDesign {

using namespace modSampleNodeQualification;

namespace {

// The places of one contaminant the closing message lists; the rest it counts, so that a design
// of hundreds of samples keeps its message on the screen.
constexpr std::size_t ListedPlaces = 10;

// The workspace's answers for the passes of one design: every pass maps the same
// contaminants over the same samples, so each contaminant's samples are retrieved once.
class RetrievedOnce final : public modPooledContaminantSelection::PooledRiskServices {
public:
    // Holds a reference only, so the wrapped services must outlive this object, which lasts for
    // one design. The cache is keyed by contaminant alone; that is enough because the medium,
    // query and duplicate options are fixed for the services it wraps.
    explicit RetrievedOnce(modPooledContaminantSelection::PooledRiskServices& services) : services_(services) {}

    bool RetrieveDataArraysForAnalysis(qint32 contaminantIndex,
                                       modPooledContaminantSelection::ContaminantSamples& samples,
                                       QString& failure) override
    {
        const auto kept = retrieved_.find(contaminantIndex);
        if (kept != retrieved_.end()) {
            // The caller gets a copy, so whatever a pass does to its samples leaves the kept ones
            // as retrieved.
            samples = kept->second;
            return true;
        }
        // A failed retrieval is not kept, so a later request for the same contaminant asks the
        // workspace again.
        if (!services_.RetrieveDataArraysForAnalysis(contaminantIndex, samples, failure))
            return false;
        retrieved_.emplace(contaminantIndex, samples);
        return true;
    }
    QString CreateResultsTable(dao::Database& db, qint32 n, bool& ok) override
    {
        return services_.CreateResultsTable(db, n, ok);
    }
    void ShowSummedRiskReport(const std::vector<std::array<QString, 3>>& rows) override
    {
        services_.ShowSummedRiskReport(rows);
    }
    // The base class gives this method and ReadyStatusText default bodies, so without these
    // overrides the code would still compile but the status bar would stay silent during a design.
    void SetStatusText(int panel, const QString& text) override { services_.SetStatusText(panel, text); }
    QString ReadyStatusText() const override { return services_.ReadyStatusText(); }

private:
    modPooledContaminantSelection::PooledRiskServices& services_;
    std::map<qint32, modPooledContaminantSelection::ContaminantSamples> retrieved_;
};

QString LocationText(const NewSamples& found, qint32 m, bool threeD)
{
    QString text = QLatin1Char('(') + runtime::NumberToText(found.Easting(m)) + QStringLiteral(", ")
                   + runtime::NumberToText(found.Northing(m));
    if (threeD)
        text += QStringLiteral(", ") + runtime::NumberToText(found.Depth(m));
    return text + QLatin1Char(')');
}

// Joins as in running text: one item stands alone, and A, B, C become "A, B and C". The size test
// also keeps last() from being called on an empty list.
QString ListText(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + items.last();
}

}  // namespace

// Builds the short form for the note. With Cadmium missing at 2 places, Zinc at 1 and 5 placed, it
// reads "No estimate of Cadmium at 2 and of Zinc at 1 of the 5 new sample locations: no extra
// datum of them there."
QString NoEstimateAtNewLocationsNote(const std::vector<ContaminantWithoutEstimate>& missing, qint32 placed)
{
    QStringList counts;
    for (const ContaminantWithoutEstimate& c : missing)
        counts << QStringLiteral("of ") + c.Name + QStringLiteral(" at ") + QString::number(c.NewSamples.size());
    if (counts.isEmpty())
        return {};
    return QStringLiteral("No estimate ") + ListText(counts) + QStringLiteral(" of the ") + QString::number(placed)
           + QStringLiteral(" new sample locations: no extra datum of ")
           + (counts.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")) + QStringLiteral(" there.");
}

QString NoEstimateAtNewLocationsText(const std::vector<ContaminantWithoutEstimate>& missing, const NewSamples& found,
                                     bool threeD)
{
    if (missing.empty())
        return {};
    QString text = QStringLiteral("A pooled contaminant without an estimate at a new sample location was given no "
                                  "extra datum there:");
    for (const ContaminantWithoutEstimate& c : missing) {
        QStringList places;
        for (std::size_t k = 0; k < c.NewSamples.size() && k < ListedPlaces; ++k)
            places << LocationText(found, c.NewSamples[k], threeD);
        // The remainder joins the list as its last item, so 13 places read as ten locations "and 3
        // more".
        if (c.NewSamples.size() > ListedPlaces)
            places << QString::number(c.NewSamples.size() - ListedPlaces) + QStringLiteral(" more");
        text += QLatin1Char('\n') + c.Name + QStringLiteral(": ") + QString::number(c.NewSamples.size())
                + QStringLiteral(" of the ") + QString::number(found.Identified) + QStringLiteral(" locations, ")
                + ListText(places) + QLatin1Char('.');
    }
    return text;
}

// Fills row m of estimates from one block's row of the table. The error outputs are written on
// failure only, so the caller must pass errorNumber as 0. After a failure the row may be partly
// filled.
void RetrieveEstimatesFromResultsTable(dao::Database& db, qint32 n, modPooledRiskMap::PointValueTable& estimates,
                                       qint32 iy, qint32 ix, qint32 iz, qint32 m, qint32 numberOfX,
                                       qint32 numberOfY, qint32& errorNumber, QString& errorDescription)
{
    try {
        dao::Recordset table = db.OpenRecordset(QStringLiteral("Results Table"), dao::RecordsetType::Table);
        // Seek works on the current index of a table-type recordset, so the index has to be set
        // first.
        table.SetIndex(QStringLiteral("TableIndexer"));
        // Blocks are numbered from 1 with x running fastest, then y, then z. For a grid of 10 by
        // 5, ix 3, iy 2, iz 2 gives 50 + 10 + 3 = 63. The casts come first so that the products
        // are formed in 64 bits.
        const qint64 node = qint64(iz - 1) * numberOfX * numberOfY + qint64(iy - 1) * numberOfX + ix;
        table.Seek(QStringLiteral("="), {dao::Value(static_cast<long long>(node))});
        // Thrown so that a missing row leaves through the same handler as a database fault, with a
        // number and a text.
        if (table.NoMatch())
            throw RuntimeFault(3021, QStringLiteral("No current record."));
        for (qint32 j = 1; j <= n; ++j) {
            // Columns are named "1" to "n" after the position in the selected list, not after the
            // contaminant number.
            const dao::Value value = table.Fields(QString::number(j)).Value();
            // A null means the contaminant has no estimate in this block. It is marked absent,
            // since storing 0 would enter the next pass as a measured value.
            if (value.isNull())
                estimates.MarkAbsent(m, j);
            else
                estimates.Set(m, j, value.toDouble());
        }
        table.Close();
    } catch (const RuntimeFault& fault) {
        errorNumber = fault.number();
        errorDescription = fault.description();
    } catch (const std::exception& e) {
        errorNumber = RuntimeFault::InvalidProcedureCall;
        errorDescription = QString::fromUtf8(e.what());
    }
}

void CalculateSamplesForPooledData(qint32 requested, const modPooledRiskMap::PooledRiskInputs& pooled,
                                   const DesignSamples& data, const Separation& separation,
                                   const SpatialSelection& selection, NewSamples& found, clsErrorReport& report,
                                   QString* note)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateSamplesForPooledData"), [&] {
        // The collection is asked by the item's number as text. The result is dereferenced at
        // once, so the pooled item must have its grid parameters.
        const clsGeospatialParameters& grid =
            *pooled.GeospatialParameters->Item(QString::number(pooled.PooledItemIndex));
        const bool threeD = data.DataIsThreeDimensional;

        // The inclusion of this design is its own: the caller's sample flags stay as they are.
        runtime::Array1<bool> dataIncluded = *data.DataIsIncluded;
        // Without an active selection the copied flags are replaced, so all samples take part
        // whatever the caller had excluded.
        if (!selection.Active) {
            dataIncluded.ReDim(1, data.DataCount);
            for (bool& f : dataIncluded)
                f = true;
        }
        // A copy of the structure pointing at the local flags; it must not be used after this
        // function ends.
        DesignSamples own = data;
        own.DataIsIncluded = &dataIncluded;
        runtime::Array1<bool> blockIncluded;
        SetUpBlockInclusion(grid, own, selection, blockIncluded, report);
        if (report.ErrorID() != 0)
            return;
        runtime::Array1<bool> qualifying;
        qint32 count = 0;
        IdentifyQualifyingSampleNodes(grid, blockIncluded, count, qualifying, own, separation, report);
        if (report.ErrorID() != 0)
            return;
        // Finding nowhere to sample is answered with a message, not an error: the trail stays
        // clear and found is left as it was.
        if (count < 1) {
            modModellingMessages::ShowMessage(NoQualifyingNodesText());
            return;
        }

        qint32 n = 0;
        // The order of this list fixes the meaning of j from here on: column j of the estimates
        // and of the results table belongs to contaminant list(j).
        runtime::Array1<qint32> list;
        modPooledContaminantSelection::SelectContaminantsForPooledRisk(*pooled.RiskParameters, pooled.Candidates,
                                                                       *pooled.Risk, n, list, report);
        if (report.ErrorID() != 0)
            return;
        modPooledRiskMap::PointValueTable estimates;
        // Sized for all requested samples at once, although the design may end with fewer.
        estimates.ReDim(requested, n);

        RetrievedOnce services(*pooled.Services);
        // Changed on a copy, so the caller's inputs keep their own services, picture content and
        // added points.
        modPooledRiskMap::PooledRiskInputs inputs = pooled;
        inputs.Services = &services;
        inputs.PictureContent = NewSamplePictureContent;
        inputs.Added.Active = true;
        // These point at the live arrays of found and estimates, so each pass sees the samples
        // placed before it. Only Count is a plain value and has to be renewed in the loop.
        inputs.Added.Eastings = &found.Easting;
        inputs.Added.Northings = &found.Northing;
        inputs.Added.Depths = &found.Depth;
        inputs.Added.Values = &estimates;

        NearestSampleDistances tieDistances(grid, data, found, false);
        for (qint32 m = 1; m <= requested; ++m) {
            inputs.Added.Count = found.Identified;
            // The risk at the pooled samples does not change with the added points: the first
            // pass sums it, so that a sum that cannot be made stops the design there.
            inputs.SumPointRisk = m == 1;
            modPooledRiskMap::PooledRiskResults risk;
            modPooledRiskMap::PooledRiskMap(inputs, risk, report);
            if (report.ErrorID() != 0)
                return;
            if (note && m == 1)
                *note = risk.Note;
            // Ranked as the Area of Concern and the cost curve decide: a block no contaminant gave
            // a risk ranks at 0, its ties decided by the tie-break like any other.
            modPooledRiskMap::CountBlocksWithoutRiskAsNoRisk(risk.BlockSums);
            double best = -1e20;
            Node chosen;
            bool any = false;
            for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
                for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                    for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                        const qint64 node = NodeNumber(grid, {i, j, k});
                        if (!qualifying(node))
                            continue;
                        const double v = risk.BlockSums(node);
                        // The flag any, not the starting value of best, admits the first
                        // qualifying block, so one is chosen however low its sum. For sums 0.2,
                        // 0.5, 0.5 the second block replaces the first and the third goes to the
                        // tie-break.
                        if (!any || v > best) {
                            best = v;
                            chosen = {i, j, k};
                            any = true;
                        } else if (v == best) {
                            // The winner of one tie meets the next equal block, so several equal
                            // blocks are settled pair by pair in grid order.
                            chosen = BreakTieBetweenSampleNodes(chosen, {i, j, k}, tieDistances);
                        }
                    }
            if (!any) {
                // Not reached while count follows the flags: the first pass has a qualifying node
                // and DisqualifyAroundLastSample ends the design once none is left. Should they
                // part, the design ends as it does there rather than place a sample at a node that
                // does not qualify.
                modModellingMessages::ShowMessage(NoMoreQualifyingNodesText(found.Identified));
                break;
            }
            // Must precede the disqualification below, which works around the last sample in
            // found.
            AppendNodeCentre(grid, chosen, threeD, found);
            // Reads the centre just appended as element m, which holds only if found was empty on
            // entry, since each pass appends one sample.
            const double e = found.Easting(m), nn = found.Northing(m);

            qint32 readBack = 0;
            QString readBackText;
            // The indexes go in as y, x, z, unlike the i, j, k order of Node. Row m must match
            // sample m in found, because the next pass pairs them by position.
            RetrieveEstimatesFromResultsTable(*pooled.Database, n, estimates, chosen.j, chosen.i, chosen.k, m,
                                              grid.NumberOfX(), grid.NumberOfY(), readBack, readBackText);
            if (readBack != 0) {
                // A row read in part would enter the next ranking with values of the block before.
                report.RecordFault(readBack,
                                   QStringLiteral("The estimates of the pooled contaminants could not be read back "
                                                  "for the new sample location (")
                                       + runtime::NumberToText(e) + QStringLiteral(", ") + runtime::NumberToText(nn)
                                       + QStringLiteral("): ") + readBackText);
                return;
            }
            // False after the "no more qualifying" message as well as on a fault.
            if (!DisqualifyAroundLastSample(grid, threeD, qualifying, separation.NewSampleSeparationDistance, count,
                                            m < requested, found, report))
                break;
        }
        // Tells the two ways out of the loop apart: a fault ends here, while a design that merely
        // ran out of nodes goes on to the closing summary.
        if (report.ErrorID() != 0)
            return;

        std::vector<ContaminantWithoutEstimate> missing;
        for (qint32 j = 1; j <= n; ++j) {
            ContaminantWithoutEstimate c{(*pooled.Candidates.ContaminantNames)(list(j)), {}};
            // Runs to the number placed, not requested: when 3 of 5 samples were placed, rows 4
            // and 5 were never read back and would be wrongly reported.
            for (qint32 m = 1; m <= found.Identified; ++m)
                if (!estimates.HasValue(m, j))
                    c.NewSamples.push_back(m);
            if (!c.NewSamples.empty())
                missing.push_back(std::move(c));
        }
        if (missing.empty())
            return;
        if (note) {
            // Added behind what the first pass left in the note, so neither remark replaces the
            // other.
            const QString said = NoEstimateAtNewLocationsNote(missing, found.Identified);
            *note = note->isEmpty() ? said : *note + QLatin1Char(' ') + said;
        }
        modModellingMessages::ShowMessage(NoEstimateAtNewLocationsText(missing, found, threeD));
    });
}

}  // namespace modPooledDataDesign
