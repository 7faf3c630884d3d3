#pragma once

// What the program asks of the human-health component's model: goal and risk values of
// contaminants for a chosen scenario, and the documentation of a risk or goal result in a
// report. The human-health component registers a class that implements it.
//
// Choices are the human-health identifiers: medium 1 surface water, 2 soil, 3 groundwater,
// 4 sediment; land use 1 Residential .. 5 Excavation; analyte type 1 radionuclides, 2 others,
// 3 both (taken and not used by the producing members); carcinogenic choice 1 cancer risk,
// 2 hazard (any other gives 0); age 1 child, 2 adult (0 counts as adult); pathway 1 Ingestion
// .. 8 Beef, 9 the total of the component pathways. Result arrays run from 0 to the number of
// analytes with element 0 = 0; a value that cannot be computed (an input absent or out of range,
// no toxicity value for the route) is not-a-number, never 0, and ResultNotes says why.

#include "humanhealth/IToxicologicalProfileTable.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace humanhealth {

inline constexpr const char* kHumanHealthModelClassId = "HumanHealth.HumanHealthModel";

class IHumanHealthModel : public IToxicologicalProfileTable {
public:
    // The workspace database the scenarios are read from (not owned, never closed).
    virtual void setScenarioDatabase(dao::Database database) = 0;

    // The goal of each analyte (alAnalyteIds(i), a "TableIndexer" of the profiles) for the
    // target risk (carcinogenic choice 1) or target hazard index (2). adPRGResults is left
    // unallocated when nothing was computed: no profiles set, or the scenario tables of the
    // medium could not be read (the user is told why).
    virtual void ProducePRGValues(qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice,
                                  qint32 alCarcinogenicChoice, qint32 alAgeChoice, qint32 alPathwayChoice,
                                  const runtime::Array1<qint32>& alComponentPathways, double adTargetRisk,
                                  double adTargetIndex, const runtime::Array1<long>& alAnalyteIds,
                                  runtime::Array1<double>& adPRGResults) = 0;
    // The risk (or hazard) of each analyte at its own concentration adRepresentativeConcentrations(i),
    // left unallocated as above when nothing was computed.
    virtual void ProduceSingleRiskValueForOneOrMoreContaminants(
        qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice, qint32 alCarcinogenicChoice,
        qint32 alAgeChoice, qint32 alPathwayChoice, const runtime::Array1<qint32>& alComponentPathways,
        const runtime::Array1<long>& alAnalyteIds, bool abCorrectedRisk,
        const runtime::Array1<double>& adRepresentativeConcentrations, runtime::Array1<double>& adRiskResults) = 0;
    // The risks of one analyte at each concentration 1..m (results 0..m). Without profiles, or
    // without concentrations, the results are 0..1 of zeros; after a failed reading of the
    // scenario tables they are unallocated.
    virtual void ProduceMultipleRiskValuesForOneContaminants(
        qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice, qint32 alCarcinogenicChoice,
        qint32 alAgeChoice, qint32 alPathwayChoice, const runtime::Array1<qint32>& alComponentPathways,
        long alAnalyteId, bool abCorrectedRisk, const runtime::Array1<double>& adRepresentativeConcentrations,
        runtime::Array1<double>& adRiskResults) = 0;

    // How the route treats a risk of the analyte whatever its concentration, as the risk table
    // decides it: Evaluated (a value, 0 for no exposure, or a total that leaves parts out),
    // NotEvaluated (no toxicity value of that kind, a route that does not apply), NotComputed (an
    // input absent or out of range, no profile, scenario tables that could not be read).
    // ResultNotes say why.
    enum class RiskCheck { Evaluated, NotEvaluated, NotComputed };
    virtual RiskCheck CheckRiskOfOneContaminant(qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice,
                                                qint32 alCarcinogenicChoice, qint32 alAgeChoice, qint32 alPathwayChoice,
                                                const runtime::Array1<qint32>& alComponentPathways,
                                                long alAnalyteId) = 0;

    // Writes the documentation into the report file; riskFlag false documents goal values.
    virtual void SelfDocument(bool riskFlag, bool documentModels, bool documentScenario, bool documentToxicology,
                              const QString& reportDirectory, const QString& reportFile, qint32 mediaId,
                              qint32 scenarioId, qint32 analyteType, qint32 carcId, qint32 pathwayId,
                              const runtime::Array1<qint32>& componentPathways,
                              const runtime::Array1<long>& toxicologicalIndexes) = 0;

    // Why the values of the last request that are not numbers (and the parts a total left out)
    // are what they are: one line per reason, naming the value, where it comes from and the
    // contaminant.
    virtual QStringList ResultNotes() const { return {}; }

    // Notes the profile key of contaminant alContaminantIndex (the list grows to hold it).
    virtual void setToxicologicalIndex(long alContaminantIndex, long value) = 0;
};

} // namespace humanhealth
