#include "app/risk/ProgramRiskBridge.h"
#include "app/workspace/ProgramState.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/com/ComRegistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <random>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    ProgramStateScope scope;
    ProgramState& s = State();
    s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.filePath("site.pxa"));
    humanhealth::fixtures::BuildVersionTwoScenarioDatabase(s.WorkspaceDatabase);
    // Lead with an oral reference dose of soil (slot 3).
    humanhealth::fixtures::CreateToxicologicalTable(
        s.WorkspaceDatabase,
        {humanhealth::fixtures::ProfileRow(1, "Lead", "7439921", "Metals", "NO", "Noncarcinogen", {{3, 0.003}})},
        humanhealth::fixtures::kChemicalParametersTable);
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId,
                                  [] { return std::make_shared<humanhealth::HumanHealthModel>(); });
    s.NumberOfContaminants = 1;
    s.MediaData = std::make_shared<clsMediaData>();
    s.MediaData->setMediaID(2);
    s.RiskParameters = std::make_shared<clsRiskParameters>();
    s.RiskParameters->setScenarioId(1);
    s.RiskParameters->setRadId(2);
    s.RiskParameters->setCarcId(2);
    s.RiskParameters->setAgeId(2);
    s.RiskParameters->setPathwayId(1);
    s.ContaminantMatchIndices = runtime::Array1<long>::FromVector({1});
    s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>::FromVector({true});
    s.ContaminantIsIncluded = runtime::Array1<bool>::FromVector({true});

    constexpr long Blocks = 1000000;
    std::mt19937 random(5);
    std::lognormal_distribution<double> concentration(3, 1);
    runtime::Array1<double> estimates(1, Blocks);
    for (double& c : estimates)
        c = concentration(random);
    for (long i = 1; i <= Blocks; i += 97)
        estimates(i) = -1E+20;  // unestimated blocks

    ProgramRiskBridge bridge(&s);
    runtime::Array1<double> risks;
    QString failure;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = bridge.CalculateRiskValuesForOneContaminant(1, true, estimates, risks, failure);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) {
        std::printf("failed: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("human-health risk map, %ld block estimates: %.3f s per map (risk of block 2: %.3g)\n", Blocks,
                seconds, risks(2));
    return 0;
}
