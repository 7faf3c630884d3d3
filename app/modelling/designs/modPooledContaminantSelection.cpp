/*
 * Chooses the contaminants a pooled item's risk is summed over and adds up their point risks at
 * the item's samples. The selection narrows the medium's candidates by flags, then by
 * toxicological class, then by whether the route evaluates them, and puts its stops on the trail
 * it is given. SumPointRiskOverContaminants selects, retrieves and adds one contaminant at a time
 * into a PointRiskSum, whose Finish corrects the totals and sets the inclusion flags. Failures in
 * the summing stay on local trails and come out as ok and a text. Finish moves the totals out, so
 * it comes last and once.
 */
#include "app/modelling/designs/modPooledContaminantSelection.h"

#include "app/modelling/SampleLocationIndex.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/parameters/modModeling.h"

namespace modPooledContaminantSelection {

namespace {

constexpr qint32 PointRiskPictureContent = 18;

}  // namespace

// carcId is read only for radId 2. A carcinogenic radionuclide fits radId 1 and 3 but not 2: with
// radId 2 and carcId 1 the first test, !radionuclide, already fails.
bool FitsScenario(qint32 radId, qint32 carcId, bool radionuclide, bool carcinogen, bool noncarcinogen)
{
    switch (radId) {
    case 1: return radionuclide;
    case 2: return !radionuclide && ((carcId == 1 && carcinogen) || (carcId == 2 && noncarcinogen));
    case 3: return carcinogen;
    default: return false;
    }
}

QString NoneEvaluatedText(const std::vector<NotEvaluatedContaminant>& notEvaluated)
{
    QString text = QStringLiteral("None of the pooled contaminants is evaluated by the chosen route, so there is no "
                                  "risk to sum:");
    for (const NotEvaluatedContaminant& c : notEvaluated)
        text += QLatin1Char('\n') + c.Reason;
    return text;
}

QString NotEvaluatedLeftOutText(const std::vector<NotEvaluatedContaminant>& notEvaluated,
                                const runtime::Array1<QString>& names)
{
    if (notEvaluated.empty())
        return {};
    QStringList named;
    for (const NotEvaluatedContaminant& c : notEvaluated)
        named << names(c.Index);
    return QStringLiteral("Not evaluated by the chosen route, so left out of the sums: ")
           + named.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void SelectContaminantsForPooledRisk(const clsRiskParameters& riskParameters, const PooledCandidates& candidates,
                                     RiskBridge& risk, qint32& n, runtime::Array1<qint32>& list,
                                     clsErrorReport& report, std::vector<NotEvaluatedContaminant>* notEvaluated)
{
    // The outputs are cleared before the first return, so after an empty candidate list or a
    // failed class reading the caller sees n at 0 and an empty list, not an earlier selection.
    n = 0;
    list.Erase();
    if (notEvaluated)
        notEvaluated->clear();
    std::vector<qint32> kept;
    std::vector<qint32> analysisIndexes;
    for (long p = 1; p <= candidates.MediumContaminants.UBound(); ++p) {
        const qint32 c = candidates.MediumContaminants(p);
        // p is a position in the medium's list, while the flags and the table indexes are looked
        // up by the contaminant number c stored there.
        if ((*candidates.ContaminantIncluded)(c) && (*candidates.ContaminantRegistered)(c)) {
            // kept and analysisIndexes grow together, so position q below means the same
            // contaminant in both and in the class vectors read for them.
            kept.push_back(c);
            analysisIndexes.push_back(qint32((*candidates.ContaminantAnalysisIndexes)(c)));
        }
    }
    if (kept.empty())
        return;
    std::vector<bool> radionuclide, carcinogen, noncarcinogen;
    QString failure;
    if (!risk.ReadToxicologicalClassesOfContaminants(analysisIndexes, radionuclide, carcinogen, noncarcinogen,
                                                     failure)) {
        report.Stop(failure);
        return;
    }
    // Asked before anything is estimated: a contaminant the route cannot assess would only be
    // gridded to add nothing.
    std::vector<NotEvaluatedContaminant> leftOut;
    for (std::size_t q = 0; q < kept.size(); ++q) {
        // A contaminant outside the scenario is dropped without a word; one that fits but is not
        // evaluated goes to leftOut with its reason.
        if (!FitsScenario(riskParameters.RadId(), riskParameters.CarcId(), radionuclide.at(q), carcinogen.at(q),
                          noncarcinogen.at(q)))
            continue;
        QString reason;
        if (risk.EvaluatesRisk(kept[q], reason))
            list.Append(kept[q]);
        else
            leftOut.push_back({kept[q], reason});
    }
    // When no contaminant fits the scenario, leftOut is empty too, and the selection ends with n
    // at 0 and no stop.
    if (list.Count() == 0 && !leftOut.empty())
        report.Stop(NoneEvaluatedText(leftOut));
    n = qint32(list.Count());
    if (notEvaluated)
        *notEvaluated = std::move(leftOut);
}

// Keeps a reference to samples, not a copy, so the caller's PooledSamples and the arrays it points
// to must outlive the sum.
PointRiskSum::PointRiskSum(const PooledSamples& samples) : samples_(samples)
{
    // Places start at the marker rather than 0, which keeps a sample nobody measured apart from
    // one whose risk really is 0.
    values_.ReDim(1, samples.NumberOfSamples);
    for (double& v : values_)
        v = modModeling::NoValueMarker;
}

bool PointRiskSum::Add(qint32 c, const ContaminantSamples& data, RiskBridge& risk)
{
    if (failed_)
        return false;
    clsErrorReport own;
    RunUnderErrorTrail(own, QStringLiteral("SumPointRiskOverContaminants"), [&] {
        runtime::Array1<double> risks;
        QString refusal;
        // Asked before the count is looked at, so a refused risk ends the sum even for a
        // contaminant without samples.
        if (!risk.CalculateRiskValuesForOneContaminant(c, false, data.Values, risks, refusal)) {
            own.Stop(refusal);
            return;
        }
        if (data.Count < 1)
            return;
        // Each pooled sample takes the contaminant's first sample at its place.
        const SampleLocationIndex places(data.Count, data.ThreeDimensional, [&](long k) {
            return SampleLocationIndex::Location{data.Eastings(k), data.Northings(k),
                                                 data.ThreeDimensional ? data.Depths(k) : 0.0};
        });
        for (qint32 i = 1; i <= samples_.NumberOfSamples; ++i) {
            const long k = places.First((*samples_.Eastings)(i), (*samples_.Northings)(i),
                                        [&] { return (*samples_.Depths)(i); });
            if (k == 0)
                continue;
            // The marker must go before the first addition: a risk of 2E-06 added to -1E+20 would
            // vanish in rounding and the sample would still look unmeasured. From 0, risks of
            // 2E-06 and 3E-06 give 5E-06.
            if (values_(i) == modModeling::NoValueMarker)
                values_(i) = 0;
            values_(i) += risks(k);
        }
    });
    if (own.ErrorID() != 0)
        Stop(own.ErrorDescription());
    return !failed_;
}

void PointRiskSum::Stop(const QString& cause)
{
    // The first cause wins; a later one would only hide what really ended the sum.
    if (failed_)
        return;
    failed_ = true;
    failure_ = cause;
}

void PointRiskSum::Finish(const clsRiskParameters& riskParameters,
                          const modSampleNodeQualification::SpatialSelection& polygon,
                          const clsGeospatialParameters& grid, runtime::Array1<double>& pointValues,
                          runtime::Array1<bool>& pointFlags, bool& ok, QString& failure)
{
    ok = false;
    failure.clear();
    // The values are handed over before the failure test, so a failed sum still shows how far it
    // got, while pointFlags is then left as the caller had it.
    pointValues = std::move(values_);
    if (failed_) {
        failure = failure_;
        return;
    }
    clsErrorReport own;
    RunUnderErrorTrail(own, QStringLiteral("SumPointRiskOverContaminants"), [&] {
        const qint32 count = samples_.NumberOfSamples;
        // Applied to the finished totals, not to each contaminant's share. The array still holds
        // markers here, and the last loop relies on finding them unchanged.
        if (riskParameters.CarcId() == 1)
            CorrectHighRiskValues(pointValues);
        pointFlags.ReDim(1, count);
        // The boundary pointers are followed in this branch only, so they may be null for an
        // inactive selection. Depths is followed here even for two-dimensional data and must be
        // set.
        if (polygon.Active) {
            clsErrorReport inclusion;
            modInterpolationInclusion::DetermineDataInclusion(
                count, *samples_.Eastings, *samples_.Northings, *samples_.Depths, samples_.ThreeDimensional,
                PointRiskPictureContent, pointFlags, *polygon.LevelBoundaryCounts, *polygon.DepthLevels,
                *polygon.LineCounts, *polygon.Lines, grid, inclusion);
        } else {
            for (bool& f : pointFlags)
                f = true;
        }
        // Runs after both branches because it overrides them: an unmeasured sample inside the
        // polygon is excluded all the same.
        for (qint32 i = 1; i <= count; ++i)
            if (pointValues(i) == modModeling::NoValueMarker)
                pointFlags(i) = false;
        ok = true;
    });
    if (!ok)
        failure = own.ErrorDescription();
}

void SumPointRiskOverContaminants(const clsRiskParameters& riskParameters, const PooledCandidates& candidates,
                                  const PooledSamples& samples,
                                  const modSampleNodeQualification::SpatialSelection& polygon,
                                  const clsGeospatialParameters& grid, RiskBridge& risk,
                                  PooledRiskServices& services, runtime::Array1<double>& pointValues,
                                  runtime::Array1<bool>& pointFlags, bool& ok, QString& failure, QString* note)
{
    ok = false;
    failure.clear();
    if (note)
        note->clear();
    clsErrorReport own;
    PointRiskSum sum(samples);
    const bool listed = RunUnderErrorTrail(own, QStringLiteral("SumPointRiskOverContaminants"), [&] {
        qint32 n = 0;
        runtime::Array1<qint32> list;
        std::vector<NotEvaluatedContaminant> notEvaluated;
        SelectContaminantsForPooledRisk(riskParameters, candidates, risk, n, list, own, &notEvaluated);
        if (own.ErrorID() != 0)
            return;
        // Written before any retrieval, so the note names the contaminants left out even when a
        // later one fails.
        if (note)
            *note = NotEvaluatedLeftOutText(notEvaluated, *candidates.ContaminantNames);
        for (qint32 j = 1; j <= n; ++j) {
            ContaminantSamples data;
            QString refusal;
            if (!services.RetrieveDataArraysForAnalysis(list(j), data, refusal)) {
                own.Stop(refusal);
                return;
            }
            if (!sum.Add(list(j), data, risk))
                return;
        }
    });
    // If an Add failed first, its cause is already kept and this call changes nothing.
    if (!listed)
        sum.Stop(own.ErrorDescription());
    // Reached on failure as well, so pointValues, ok and failure are set on each path.
    sum.Finish(riskParameters, polygon, grid, pointValues, pointFlags, ok, failure);
}

}  // namespace modPooledContaminantSelection
