#include "humanhealth/model/HumanHealthModel.h"

#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthIds.h"
#include "humanhealth/model/modHTMLRiskDocumentation.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/RuntimeFault.h"

#include <exception>
#include <functional>
#include <limits>

namespace humanhealth {

namespace {

// Which set a scenario table fills, under which land use and medium kind, and whether its
// descriptions, units and symbols are read too.
enum class SetKind { Water, Soil, AgriculturalFarmingSoil, AgriculturalFarmingWater, ResidentialFarmingSoil,
                     ResidentialFarmingWater };

struct ScenarioTable {
    QString name;
    SetKind set;
    qint32 landUse;
    qint32 mediumKind;
    bool attributes;
};

const QString kFoodIngestion = QStringLiteral("Food Ingestion");

// Per medium: its five land-use tables in land-use order, then the agricultural and the
// residential farm. The first land-use table and the farms are read with their texts too. Any
// other medium has none.
std::vector<ScenarioTable> ScenarioTablesFor(qint32 medium)
{
    if (!IsWaterMedium(medium) && !IsSoilMedium(medium))
        return {};
    const modRiskFunctions::RiskNameTables names = modRiskFunctions::StandardRiskNameTables();
    const QString mediumName = names.media(medium);
    const bool water = IsWaterMedium(medium);
    const qint32 kind = medium <= 2 ? 1 : 2;
    std::vector<ScenarioTable> tables;
    for (qint32 landUse = 1; landUse <= 5; ++landUse)
        tables.push_back({names.landUses(landUse) + QLatin1Char(' ') + mediumName,
                          water ? SetKind::Water : SetKind::Soil, landUse, kind, landUse == 1});
    tables.push_back({QStringLiteral("Agricultural Farming ") + mediumName,
                      water ? SetKind::AgriculturalFarmingWater : SetKind::AgriculturalFarmingSoil, 3, kind, true});
    tables.push_back({QStringLiteral("Residential Farming ") + mediumName,
                      water ? SetKind::ResidentialFarmingWater : SetKind::ResidentialFarmingSoil, 1, kind, true});
    return tables;
}

LandUseScenarioParameters& SetOf(modRiskFunctions::ScenarioParameterSets& sets, SetKind kind)
{
    switch (kind) {
    case SetKind::Water:
        return sets.water;
    case SetKind::Soil:
        return sets.soil;
    case SetKind::AgriculturalFarmingSoil:
        return sets.agriculturalFarmingSoil;
    case SetKind::AgriculturalFarmingWater:
        return sets.agriculturalFarmingWater;
    case SetKind::ResidentialFarmingSoil:
        return sets.residentialFarmingSoil;
    case SetKind::ResidentialFarmingWater:
        return sets.residentialFarmingWater;
    }
    return sets.water;
}

} // namespace

HumanHealthModel::HumanHealthModel()
    : sets_(std::make_unique<modRiskFunctions::ScenarioParameterSets>()), names_(modRiskFunctions::StandardRiskNameTables())
{
    modRiskFunctions::BuildCollectionOfRiskFunctions(riskFunctions_, names_);
}

bool HumanHealthModel::setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles)
{
    return modRiskFunctions::BuildProfilesOfAnOwner(profiles_, profiles.get());
}

void HumanHealthModel::setToxicologicalIndex(long alContaminantIndex, long value)
{
    if (alContaminantIndex < 0)
        return;
    if (!toxicologicalIndexes_.IsAllocated())
        toxicologicalIndexes_ = runtime::Array1<long>(0, alContaminantIndex);
    else if (toxicologicalIndexes_.UBound() < alContaminantIndex)
        toxicologicalIndexes_.ReDimPreserve(alContaminantIndex);
    toxicologicalIndexes_(alContaminantIndex) = value;
}

bool LoadScenarioTables(dao::Database& database, qint32 medium, modRiskFunctions::ScenarioParameterSets& sets)
{
    sets.missingTables.clear();
    try {
        dao::Recordset food = database.OpenRecordset(kFoodIngestion);
        sets.food.LoadAllParametersFromRecordset(food);
        for (const ScenarioTable& table : ScenarioTablesFor(medium)) {
            // Older workspaces have no excavation table for the water media: that land use
            // cannot be computed, and says why, while the others can.
            if (table.landUse == 5 && IsWaterMedium(medium) && !database.TableDefs().Contains(table.name)) {
                LandUseScenarioParameters& set = SetOf(sets, table.set);
                for (int row = 1; row <= set.NumberOfRows(); ++row)
                    set.SetValue(table.landUse, table.mediumKind, row, ScenarioParameterSet::AbsentValue());
                sets.missingTables << table.name;
                continue;
            }
            dao::Recordset records = database.OpenRecordset(table.name);
            LandUseScenarioParameters& set = SetOf(sets, table.set);
            set.LoadAllParametersFromRecordset(table.landUse, table.mediumKind, records);
            if (table.attributes)
                set.LoadAllParametersAttributesFromRecordset(records);
        }
        return true;
    } catch (const std::exception& error) {
        ShowComponentMessage(QStringLiteral("An error (") + ErrorDescription(error)
                             + QStringLiteral(") has occured while setting up the database information.  Setup terminating."));
        return false;
    }
}

bool HumanHealthModel::LoadScenarioTables()
{
    return humanhealth::LoadScenarioTables(scenarioDatabase_, currentMedium_, *sets_);
}

std::shared_ptr<clsToxicologicalProfile> HumanHealthModel::ProfileOf(long analyteId) const
{
    if (!profiles_)
        return nullptr;
    try {
        return profiles_->Item(QString::number(analyteId));
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool HumanHealthModel::PrepareRequest(qint32 medium)
{
    currentMedium_ = medium;
    // Values from tables that could not all be read would be taken for results: none are given.
    if (!LoadScenarioTables() || !profiles_)
        return false;
    modRiskFunctions::SetIncludePropertyToxicologicalProfilesInACollection(*profiles_, false);
    return true;
}

void HumanHealthModel::AddNotes(const QStringList& notes)
{
    for (const QString& note : notes)
        if (!notes_.contains(note))
            notes_ << note;
}

void HumanHealthModel::ProducePerAnalyte(
    qint32 medium, const runtime::Array1<long>& analyteIds, runtime::Array1<double>& results,
    const std::function<modRiskFunctions::RiskOutcome(long, const clsToxicologicalProfile&)>& valueOf)
{
    results.Erase();
    notes_.clear();
    const long n = analyteIds.IsAllocated() ? std::max(0L, analyteIds.UBound()) : 0;
    if (!PrepareRequest(medium))
        return;
    results = runtime::Array1<double>(0, n);
    for (long i = std::max(1L, analyteIds.LBound()); i <= n; ++i) {
        results(i) = std::numeric_limits<double>::quiet_NaN();
        const auto profile = ProfileOf(analyteIds(i));
        if (!profile) {
            AddNotes({QStringLiteral("Contaminant %1 has no toxicological profile, so nothing is computed for it.")
                          .arg(i)});
            continue;
        }
        try {
            const modRiskFunctions::RiskOutcome outcome = valueOf(i, *profile);
            results(i) = outcome.value;
            AddNotes(outcome.notes);
        } catch (const std::exception& error) {
            AddNotes({profile->Name() + QStringLiteral(": ") + ErrorDescription(error)});
        }
        profile->setIncluded(true);
    }
}

void HumanHealthModel::ProducePRGValues(qint32 alMediaChoice, qint32 alScenarioChoice, qint32,
                                        qint32 alCarcinogenicChoice, qint32 alAgeChoice, qint32 alPathwayChoice,
                                        const runtime::Array1<qint32>& alComponentPathways, double adTargetRisk,
                                        double adTargetIndex, const runtime::Array1<long>& alAnalyteIds,
                                        runtime::Array1<double>& adPRGResults)
{
    ProducePerAnalyte(alMediaChoice, alAnalyteIds, adPRGResults, [&](long, const clsToxicologicalProfile& profile) {
        return modRiskFunctions::EvaluateGoal(alScenarioChoice, alMediaChoice, alPathwayChoice, alCarcinogenicChoice,
                                              alAgeChoice, adTargetRisk, adTargetIndex, *sets_, profile,
                                              riskFunctions_, alComponentPathways);
    });
}

void HumanHealthModel::ProduceSingleRiskValueForOneOrMoreContaminants(
    qint32 alMediaChoice, qint32 alScenarioChoice, qint32, qint32 alCarcinogenicChoice, qint32 alAgeChoice,
    qint32 alPathwayChoice, const runtime::Array1<qint32>& alComponentPathways, const runtime::Array1<long>& alAnalyteIds,
    bool abCorrectedRisk, const runtime::Array1<double>& adRepresentativeConcentrations,
    runtime::Array1<double>& adRiskResults)
{
    ProducePerAnalyte(alMediaChoice, alAnalyteIds, adRiskResults, [&](long i, const clsToxicologicalProfile& profile) {
        const double concentration =
            adRepresentativeConcentrations.IsAllocated() && i >= adRepresentativeConcentrations.LBound()
                    && i <= adRepresentativeConcentrations.UBound()
                ? adRepresentativeConcentrations(i)
                : std::numeric_limits<double>::quiet_NaN();
        return modRiskFunctions::EvaluateRisk(alScenarioChoice, alMediaChoice, alPathwayChoice, alCarcinogenicChoice,
                                              alAgeChoice, *sets_, profile, riskFunctions_, abCorrectedRisk,
                                              alComponentPathways, concentration);
    });
}

void HumanHealthModel::ProduceMultipleRiskValuesForOneContaminants(
    qint32 alMediaChoice, qint32 alScenarioChoice, qint32, qint32 alCarcinogenicChoice, qint32 alAgeChoice,
    qint32 alPathwayChoice, const runtime::Array1<qint32>& alComponentPathways, long alAnalyteId, bool abCorrectedRisk,
    const runtime::Array1<double>& adRepresentativeConcentrations, runtime::Array1<double>& adRiskResults)
{
    adRiskResults.Erase();
    notes_.clear();
    currentMedium_ = alMediaChoice;
    if (!LoadScenarioTables())
        return;
    std::shared_ptr<clsToxicologicalProfile> profile;
    if (profiles_) {
        modRiskFunctions::SetIncludePropertyToxicologicalProfilesInACollection(*profiles_, false);
        profile = ProfileOf(alAnalyteId);
        if (profile)
            profile->setIncluded(true);
    }
    adRiskResults = runtime::Array1<double>(0, 1);
    if (!profile) {
        adRiskResults(1) = std::numeric_limits<double>::quiet_NaN();
        notes_ << QStringLiteral("The contaminant has no toxicological profile, so nothing is computed for it.");
        return;
    }
    modRiskFunctions::RiskForMultipleRepresentativeConcentrationsOfASingleContaminant(
        alScenarioChoice, alMediaChoice, alPathwayChoice, alCarcinogenicChoice, alAgeChoice, *sets_, *profile,
        riskFunctions_, abCorrectedRisk, alComponentPathways, adRepresentativeConcentrations, adRiskResults, &notes_);
}

IHumanHealthModel::RiskCheck HumanHealthModel::CheckRiskOfOneContaminant(
    qint32 alMediaChoice, qint32 alScenarioChoice, qint32, qint32 alCarcinogenicChoice, qint32 alAgeChoice,
    qint32 alPathwayChoice, const runtime::Array1<qint32>& alComponentPathways, long alAnalyteId)
{
    RiskCheck check = RiskCheck::NotComputed;
    runtime::Array1<double> values;
    ProducePerAnalyte(alMediaChoice, runtime::Array1<long>::FromVector({alAnalyteId}), values,
                      [&](long, const clsToxicologicalProfile& profile) {
                          const modRiskFunctions::RiskOutcome outcome = modRiskFunctions::CheckRisk(
                              alScenarioChoice, alMediaChoice, alPathwayChoice, alCarcinogenicChoice, alAgeChoice,
                              *sets_, profile, riskFunctions_, alComponentPathways);
                          check = outcome.Usable()                                 ? RiskCheck::Evaluated
                                  : outcome.state == PathwayState::NotEvaluated ? RiskCheck::NotEvaluated
                                                                                 : RiskCheck::NotComputed;
                          return outcome;
                      });
    return check;
}

void HumanHealthModel::SelfDocument(bool riskFlag, bool documentModels, bool documentScenario,
                                    bool documentToxicology, const QString& reportDirectory, const QString& reportFile,
                                    qint32 mediaId, qint32 scenarioId, qint32 analyteType, qint32 carcId,
                                    qint32 pathwayId, const runtime::Array1<qint32>& componentPathways,
                                    const runtime::Array1<long>& toxicologicalIndexes)
{
    namespace doc = modHTMLRiskDocumentation;
    // The equation of the result comes once, from the first pathway of the land use.
    if (documentModels)
        doc::WriteRiskEquationsOut(riskFlag, scenarioId, mediaId, 1, *riskFunctions_, reportDirectory, reportFile);
    const auto documentPathway = [&](qint32 pathway) {
        if (documentModels && profiles_)
            doc::IdentifyAndWriteIntakeEquationToHTML(scenarioId, mediaId, pathway, toxicologicalIndexes, *profiles_,
                                                      *riskFunctions_, carcId, reportDirectory, reportFile);
        if (documentScenario) {
            currentMedium_ = mediaId;
            // Tables half read would be documented as the user's scenario: the user has been
            // told why they could not be read, and the documentation ends here.
            if (!LoadScenarioTables())
                throw RuntimeFault(RuntimeFault::InvalidProcedureCall,
                                   QStringLiteral("The scenario tables could not be read."));
            modRiskFunctions::UpdateCollectionOfRiskFunctionsScenarioOnly(riskFunctions_, *sets_);
            doc::WriteRiskScenarioParametersToHTML(scenarioId, mediaId, pathway, *riskFunctions_, reportFile);
        }
        if (documentToxicology && profiles_) {
            // The intake pictures mark the profiles by class alone; the table takes the
            // analyte type too.
            IncludeToxicologicalProfilesToDocument(toxicologicalIndexes, carcId, analyteType);
            doc::WriteToxicologicalParametersToHTML(scenarioId, mediaId, pathway, reportFile, riskFunctions_,
                                                    *profiles_);
        }
    };
    if (pathwayId != 9) {
        documentPathway(pathwayId);
        return;
    }
    if (!componentPathways.IsAllocated())
        return;
    for (long i = std::max(1L, componentPathways.LBound()); i <= componentPathways.UBound(); ++i)
        documentPathway(componentPathways(i));
}

void HumanHealthModel::IncludeToxicologicalProfilesToDocument(const runtime::Array1<long>& indexesToDocument,
                                                              qint32 carcinogenicChoice, qint32 analyteType)
{
    if (!profiles_)
        return;
    modRiskFunctions::SetIncludePropertyToxicologicalProfilesInACollection(*profiles_, false);
    if (!indexesToDocument.IsAllocated())
        return;
    for (long i = std::max(1L, indexesToDocument.LBound()); i <= indexesToDocument.UBound(); ++i) {
        const auto p = ProfileOf(indexesToDocument(i));
        if (!p)
            continue;
        const bool kind = analyteType == 3 || (analyteType == 1 && p->Radionuclide())
                          || (analyteType == 2 && !p->Radionuclide());
        if (kind
            && ((carcinogenicChoice == 1 && p->Carcinogen()) || (carcinogenicChoice == 2 && p->Noncarcinogen())
                || carcinogenicChoice == 3))
            p->setIncluded(true);
    }
}

} // namespace humanhealth
