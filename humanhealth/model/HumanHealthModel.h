#pragma once

// The human-health component's model: goal and risk values of contaminants for one medium,
// land use, pathway (or total of component pathways), carcinogenic choice and age, computed
// from the workspace's scenario tables and the contaminants' toxicological profiles, without
// any window. Every request reads the scenario tables of its medium again, so a change to them
// counts from the next request on.

#include "humanhealth/IHumanHealthModel.h"
#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/parameters/colToxicologicalProfiles.h"

#include <QObject>

#include <functional>
#include <memory>

namespace humanhealth {

// Reads "Food Ingestion" and the scenario tables of the medium into the parameter sets, in a
// fixed order: the five land-use tables, then the agricultural and the residential farm; any
// other medium reads "Food Ingestion" only. A workspace made before the water media had
// excavation tables lacks "Excavation Surfacewater" and "Excavation Groundwater": that land use's
// values stay absent and the table is named in sets.missingTables. At the first other table that
// cannot be read the user is told why and false comes back; the sets keep what was read before it.
bool LoadScenarioTables(dao::Database& database, qint32 medium, modRiskFunctions::ScenarioParameterSets& sets);

class HumanHealthModel : public QObject, public IHumanHealthModel {
    Q_OBJECT
public:
    HumanHealthModel();

    void setScenarioDatabase(dao::Database database) override { scenarioDatabase_ = database; }
    dao::Database ScenarioDatabase() const { return scenarioDatabase_; }
    bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles) override;

    void ProducePRGValues(qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice,
                          qint32 alCarcinogenicChoice, qint32 alAgeChoice, qint32 alPathwayChoice,
                          const runtime::Array1<qint32>& alComponentPathways, double adTargetRisk, double adTargetIndex,
                          const runtime::Array1<long>& alAnalyteIds, runtime::Array1<double>& adPRGResults) override;
    void ProduceSingleRiskValueForOneOrMoreContaminants(
        qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice, qint32 alCarcinogenicChoice,
        qint32 alAgeChoice, qint32 alPathwayChoice, const runtime::Array1<qint32>& alComponentPathways,
        const runtime::Array1<long>& alAnalyteIds, bool abCorrectedRisk,
        const runtime::Array1<double>& adRepresentativeConcentrations, runtime::Array1<double>& adRiskResults) override;
    void ProduceMultipleRiskValuesForOneContaminants(
        qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice, qint32 alCarcinogenicChoice,
        qint32 alAgeChoice, qint32 alPathwayChoice, const runtime::Array1<qint32>& alComponentPathways,
        long alAnalyteId, bool abCorrectedRisk, const runtime::Array1<double>& adRepresentativeConcentrations,
        runtime::Array1<double>& adRiskResults) override;

    RiskCheck CheckRiskOfOneContaminant(qint32 alMediaChoice, qint32 alScenarioChoice, qint32 alAnatypeChoice,
                                        qint32 alCarcinogenicChoice, qint32 alAgeChoice, qint32 alPathwayChoice,
                                        const runtime::Array1<qint32>& alComponentPathways,
                                        long alAnalyteId) override;

    // Appends to the report file the risk or goal equation, and per pathway (each component of
    // a total, pathway 9) the intake pictures, the scenario table and the toxicological table
    // asked for. A table that cannot be written, or scenario tables that cannot be read, raise
    // a RuntimeFault: the documentation ends there.
    void SelfDocument(bool riskFlag, bool documentModels, bool documentScenario, bool documentToxicology,
                      const QString& reportDirectory, const QString& reportFile, qint32 mediaId, qint32 scenarioId,
                      qint32 analyteType, qint32 carcId, qint32 pathwayId,
                      const runtime::Array1<qint32>& componentPathways,
                      const runtime::Array1<long>& toxicologicalIndexes) override;

    QStringList ResultNotes() const override { return notes_; }

    // The list grows to bounds 0..alContaminantIndex, keeping what it held; no computation reads it.
    void setToxicologicalIndex(long alContaminantIndex, long value) override;
    const runtime::Array1<long>& ToxicologicalIndexes() const { return toxicologicalIndexes_; }

    // Reads "Food Ingestion" and the scenario tables of the current medium into the parameter
    // sets, in a fixed order. At the first table that cannot be read the user is told why and
    // false comes back; the sets keep what was read before it.
    bool LoadScenarioTables();

    // Marks Included the profiles a document covers: those among the indexes (from 1) of the
    // analyte type (1 radionuclides, 2 others, 3 both) and carcinogenic choice (1 carcinogens,
    // 2 noncarcinogens, 3 both); the others are cleared. Indexes without a profile are passed by.
    void IncludeToxicologicalProfilesToDocument(const runtime::Array1<long>& indexesToDocument,
                                                qint32 carcinogenicChoice, qint32 analyteType);

    // What the model holds, for its owners' and tests' eyes.
    const std::shared_ptr<colToxicologicalProfiles>& Profiles() const { return profiles_; }
    const std::shared_ptr<colRiskFunctions>& RiskFunctions() const { return riskFunctions_; }
    const modRiskFunctions::ScenarioParameterSets& ParameterSets() const { return *sets_; }

private:
    // The profile under the analyte id, or none.
    std::shared_ptr<clsToxicologicalProfile> ProfileOf(long analyteId) const;
    // Steps shared by the producing members: reads the tables and clears the profiles' flags;
    // false when nothing may be computed.
    bool PrepareRequest(qint32 medium);
    // Results 0..n with the value of each analyte that has a profile (not-a-number where it
    // cannot be computed, its reasons among the notes), each such profile marked Included; left
    // unallocated when nothing may be computed.
    void ProducePerAnalyte(qint32 medium, const runtime::Array1<long>& analyteIds, runtime::Array1<double>& results,
                           const std::function<modRiskFunctions::RiskOutcome(long, const clsToxicologicalProfile&)>& valueOf);
    void AddNotes(const QStringList& notes);

    dao::Database scenarioDatabase_;
    qint32 currentMedium_ = 0;
    std::unique_ptr<modRiskFunctions::ScenarioParameterSets> sets_;
    std::shared_ptr<colToxicologicalProfiles> profiles_;
    runtime::Array1<long> toxicologicalIndexes_;
    std::shared_ptr<colRiskFunctions> riskFunctions_;
    modRiskFunctions::RiskNameTables names_;
    QStringList notes_;
};

} // namespace humanhealth
