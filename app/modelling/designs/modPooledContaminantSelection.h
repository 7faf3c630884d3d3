#pragma once

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsRiskParameters.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

// The contaminants a pooled item (N+1..N+9, one per medium) stands for, what the pooled
// computations ask of the workspace, and the summed risk at the pooled item's samples.
namespace modPooledContaminantSelection {

// The samples of one contaminant for the current medium and query (elements 1..Count;
// depths for three-dimensional data) and the box they span.
struct ContaminantSamples {
    runtime::Array1<double> Values, Eastings, Northings, Depths;
    qint32 Count = 0;
    bool ThreeDimensional = false;
    double EastingMinimum = 0, EastingMaximum = 0;
    double NorthingMinimum = 0, NorthingMaximum = 0;
    double VerticalMinimum = 0, VerticalMaximum = 0;
};

// What the pooled computations ask of the workspace side of the program: the data
// retrieval of one contaminant (bound to the current medium, query and duplicate options),
// the "Results Table" layout, the summary window and the status bar.
class PooledRiskServices {
public:
    virtual ~PooledRiskServices() = default;

    // False with a description when the samples cannot be retrieved.
    virtual bool RetrieveDataArraysForAnalysis(qint32 contaminantIndex, ContaminantSamples& samples,
                                               QString& failure) = 0;

    // Replaces "Results Table" with an empty one for n contaminants; ok false and the
    // message to show when it cannot be made.
    virtual QString CreateResultsTable(dao::Database& db, qint32 n, bool& ok) = 0;

    // The "Summed Risk Report Summary" window, one row of three texts per contaminant.
    virtual void ShowSummedRiskReport(const std::vector<std::array<QString, 3>>& rows) = 0;

    // Status bar panels 1 and 2; nothing without a status bar.
    virtual void SetStatusText(int panel, const QString& text) {}

    // The status text of a program at rest.
    virtual QString ReadyStatusText() const { return QStringLiteral("Ready"); }
};

// The candidates of the pooled item's medium and the state that picks among them.
struct PooledCandidates {
    // MediaContaminantIndex(p, m) of the current medium m for p = 1..count.
    runtime::Array1<qint32> MediumContaminants;
    const runtime::Array1<bool>* ContaminantIncluded = nullptr;
    const runtime::Array1<bool>* ContaminantRegistered = nullptr;
    // The TableIndexer of each contaminant's row of "Chemical Parameters".
    const runtime::Array1<long>* ContaminantAnalysisIndexes = nullptr;
    const runtime::Array1<QString>* ContaminantNames = nullptr;
};

// Whether a contaminant of these classes fits analyte type radId and carcinogenic choice
// carcId: 1 radionuclides; 2 non-radionuclides that are carcinogens (carcId 1) or
// noncarcinogens (carcId 2); 3 carcinogens whatever carcId; other codes nothing.
bool FitsScenario(qint32 radId, qint32 carcId, bool radionuclide, bool carcinogen, bool noncarcinogen);

// A contaminant of the scenario's class whose risk the chosen route does not evaluate (no
// toxicity value of that kind, a route that does not apply), and why.
struct NotEvaluatedContaminant {
    qint32 Index = 0;
    QString Reason;
};

// The included and registered candidates, in candidate order, whose classes fit the risk
// parameters and whose risk the chosen route evaluates. One the route does not evaluate is left
// out before anything is estimated for it, into notEvaluated (when given); when that leaves none
// of those that fit, the selection stops naming why (NoneEvaluatedText), n being 0. A contaminant whose
// risk cannot be computed for another cause (a value missing or out of range) stays selected:
// its risk call stops the map with that cause. A failure to read the classes is recorded as a
// stop on the trail.
void SelectContaminantsForPooledRisk(const clsRiskParameters& riskParameters, const PooledCandidates& candidates,
                                     RiskBridge& risk, qint32& n, runtime::Array1<qint32>& list,
                                     clsErrorReport& report,
                                     std::vector<NotEvaluatedContaminant>* notEvaluated = nullptr);

// The stop of a pooled map none of whose contaminants the route evaluates: the sentence, then
// each one's reasons.
QString NoneEvaluatedText(const std::vector<NotEvaluatedContaminant>& notEvaluated);
// "Not evaluated by the chosen route, so left out of the sums: Cadmium, Zinc."; empty for none.
QString NotEvaluatedLeftOutText(const std::vector<NotEvaluatedContaminant>& notEvaluated,
                                const runtime::Array1<QString>& names);

// The pooled item's samples (1..NumberOfSamples) and how their inclusion is decided.
struct PooledSamples {
    const runtime::Array1<double>* Eastings = nullptr;
    const runtime::Array1<double>* Northings = nullptr;
    const runtime::Array1<double>* Depths = nullptr;
    qint32 NumberOfSamples = 0;
    bool ThreeDimensional = false;
};

// The summed point risk (as SumPointRiskOverContaminants gives it) built up one contaminant at
// a time from samples the caller retrieved for a use of its own, so that a map that retrieves
// every contaminant anyway does not retrieve it again for its point sums.
class PointRiskSum {
public:
    explicit PointRiskSum(const PooledSamples& samples);

    // Adds contaminant c's risks at its first sample at each pooled sample's place. After a
    // failure (false) it adds nothing more, and Finish gives the failure.
    bool Add(qint32 c, const ContaminantSamples& data, RiskBridge& risk);
    // Ends the sum with the caller's own failure (a retrieval that failed), unless one came first.
    void Stop(const QString& cause);

    // The sums after the contaminants added, in the order added: corrected once for carcinogens
    // and flagged. ok false with the failure when an Add failed (the values as far as they got).
    void Finish(const clsRiskParameters& riskParameters, const modSampleNodeQualification::SpatialSelection& polygon,
                const clsGeospatialParameters& grid, runtime::Array1<double>& pointValues,
                runtime::Array1<bool>& pointFlags, bool& ok, QString& failure);

private:
    const PooledSamples& samples_;
    runtime::Array1<double> values_;
    bool failed_ = false;
    QString failure_;
};

// The summed plain risk of the selected contaminants at the pooled item's samples: a
// contaminant adds the risk of its first sample at exactly the same place (depth too for
// three-dimensional data); corrected once for carcinogens; a sample nobody measured keeps
// -1E+20 and is excluded. A contaminant the route does not evaluate adds nothing, and note
// (when given) names it (NotEvaluatedLeftOutText). ok is false when something failed on the way
// (the arrays as far as they got), and failure then says what (a risk that could not be
// computed: the risk component's reasons, naming the contaminant, the pathway and the missing
// value; no contaminant evaluated: NoneEvaluatedText); nothing reaches the caller's trail.
void SumPointRiskOverContaminants(const clsRiskParameters& riskParameters, const PooledCandidates& candidates,
                                  const PooledSamples& samples,
                                  const modSampleNodeQualification::SpatialSelection& polygon,
                                  const clsGeospatialParameters& grid, RiskBridge& risk,
                                  PooledRiskServices& services, runtime::Array1<double>& pointValues,
                                  runtime::Array1<bool>& pointFlags, bool& ok, QString& failure,
                                  QString* note = nullptr);

}  // namespace modPooledContaminantSelection
