// A fresh install, taken as the user takes it: the ecological set-up copies the shipped benchmark
// database into a new workspace for the site's contaminants, and the benchmark screen and the
// wildlife doses then come from the shipped figures alone. Each expectation is the published
// arithmetic on the shipped figures, so a figure read from the wrong column, a unit slip or a
// missing value that turns into a 0 shows here.

#include "data/reference/tests/ReferenceFixture.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkRoutines.h"
#include "ecological/retrieval/BenchmarkRetrieval.h"
#include "ecological/retrieval/EcoRiskRetrieval.h"
#include "ecological/setup/EcoSetupEngine.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/ScriptedEcoChoices.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace reference::test {
namespace {

using namespace ecological;

constexpr qint32 kSurfaceWater = 1;
constexpr qint32 kSoil = 2;

struct FreshEcologicalWorkspace : ::testing::Test {
    testsupport::TempFolder folder;
    dao::Database workspace = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
    ecotest::RecordedMessages messages;
    std::shared_ptr<ecotest::ScriptedEcoChoices> dialogs = std::make_shared<ecotest::ScriptedEcoChoices>();

    void SetUp() override
    {
        ecosetup::EcoSetupInputs inputs;
        inputs.resetToxicological = true;
        inputs.benchmarkDatabase = QDir(ProgramFolder()).filePath(kEcologicalDatabaseFile);
        inputs.names =
            QStringList{"Zinc", "Lead", "Chromium III", "Cadmium", "Copper", "Nickel", "Silver", "Mercury", "Chromium VI"};
        inputs.casNumbers = QStringList{"", "", "", "", "", "", "", "", ""};
        // The user registers each contaminant as the set-up proposes.
        const auto acceptProposals = [](std::vector<ecosetup::DistinctContaminant>& distinct,
                                        const std::vector<ecosetup::AnalyteChoice>&) {
            for (auto& d : distinct)
                if (d.recommended >= 0) {
                    d.registered = true;
                    d.chosen = d.recommended;
                }
            return true;
        };
        runtime::RecordingProgressSink progress;
        const ecosetup::EcoSetupResult result = ecosetup::RunEcologicalSetup(inputs, workspace, acceptProposals, progress);
        ASSERT_TRUE(result.complete) << result.failure.toStdString();
        messages.texts.clear();
    }

    // The daily dose over the pathways flagged (food, soil, dermal, inhalation), without a
    // dialog; a pathway that cannot be computed is reported and ends the call as cancelled.
    runtime::Array1<double> Dose(const QString& analyte, QString species, QString sexAge,
                                 const runtime::Array1<double>& concentrations, runtime::Array1<bool> flags,
                                 bool expectComputed = true)
    {
        EcoRiskRetrieval risk(dialogs);
        QString pathways;
        runtime::Array1<double> doses;
        bool cancelled = false;
        risk.PlexaRetrieveDailyDose(analyte, concentrations, kSoil, workspace, species, sexAge, pathways, flags, doses,
                                    cancelled, false);
        EXPECT_EQ(cancelled, !expectComputed);
        return doses;
    }

    // The messages other than the one about the site's physical parameters, which the shipped
    // table leaves to the user.
    QStringList MessagesBesidesSiteConstants() const
    {
        QStringList others;
        for (const QString& text : messages.texts)
            if (!text.startsWith("Not entered in \"Ecological Physical Parameters\""))
                others << text;
        return others;
    }
};

// The shipped site constants are empty: a water screen over several metals says once that they
// are not entered and which defaults it uses, never that they are out of range.
TEST_F(FreshEcologicalWorkspace, AWaterScreenTellsOnceThatTheSiteConstantsAreNotEntered)
{
    BenchmarkRetrieval benchmarks(dialogs);
    for (const char* analyte : {"Zinc", "Copper", "Lead"}) {
        QString type = "NAWQC- Acute";
        double value = 0;
        bool cancelled = false;
        bool exists = false;
        benchmarks.PlexaRetrieveBenchmarkValue(workspace, kSurfaceWater, analyte, type, value, cancelled, exists,
                                               false, false);
        EXPECT_TRUE(exists) << analyte;
    }
    EXPECT_EQ(messages.texts,
              QStringList{"Not entered in \"Ecological Physical Parameters\", so the default is used: Hardness (100 "
                          "mg/L CaCO3), pH (7.8).  Enter the site's values under Ecological > Configure Ecological "
                          "Risk > Set Physical Parameters."})
        << messages.texts.join('\n').toStdString();
    EXPECT_EQ(benchmarks.Hardness(), 100);
}

TEST_F(FreshEcologicalWorkspace, ZincScreensAgainstTheShippedPlantEcoSSL)
{
    BenchmarkRetrieval benchmarks(dialogs);
    const runtime::Array1<double> concentrations{80.0, 160.0, 400.0};
    QString type = "Eco-SSL Plants";
    double value = 0;
    bool cancelled = false;
    bool exists = false;
    runtime::Array1<double> ratios;
    benchmarks.PlexaRetrieveBenchmarkRatios(workspace, kSoil, "Zinc", type, value, cancelled, exists, concentrations,
                                            ratios, false);
    ASSERT_TRUE(exists);
    // U.S. EPA Eco-SSL for zinc, terrestrial plants: 160 mg/kg dry weight.
    EXPECT_DOUBLE_EQ(value, 160.0);
    ASSERT_EQ(ratios.UBound(), 3);
    EXPECT_DOUBLE_EQ(ratios(1), 80.0 / 160);
    EXPECT_DOUBLE_EQ(ratios(2), 160.0 / 160);
    EXPECT_DOUBLE_EQ(ratios(3), 400.0 / 160);

    runtime::Array1<bool> screens;
    benchmarks.PlexaRetrieveBenchmarkScreens(workspace, kSoil, "Zinc", type, value, cancelled, exists, concentrations,
                                             screens, false);
    ASSERT_EQ(screens.UBound(), 3);
    // Only a concentration above the benchmark screens in.
    EXPECT_FALSE(screens(1));
    EXPECT_FALSE(screens(2));
    EXPECT_TRUE(screens(3));

    // Washington's indicator concentration for soil biota, the other shipped zinc screen: 200 mg/kg.
    type = "MTCA Soil Biota";
    benchmarks.PlexaRetrieveBenchmarkRatios(workspace, kSoil, "Zinc", type, value, cancelled, exists, concentrations,
                                            ratios, false);
    EXPECT_DOUBLE_EQ(ratios(3), 400.0 / 200);
    EXPECT_TRUE(MessagesBesidesSiteConstants().isEmpty()) << messages.texts.join('\n').toStdString();
}

TEST_F(FreshEcologicalWorkspace, TheMetalsWaterCriteriaFollowTheSiteHardness)
{
    // The user enters the site's water: dissolved metals, hardness 50 mg/L CaCO3, pH 7, and the
    // organic carbon of sediment and soil, 1 %.
    {
        dao::Recordset parameters =
            workspace.OpenRecordset(QString::fromLatin1(kPhysicalParameters), dao::RecordsetType::Table);
        modBenchmarkRoutines::SaveSurfaceWaterPhysicalParameters(parameters, 1, 50, 7);
        modBenchmarkRoutines::SaveSedimentOrganicCarbon(parameters, 0.01);
        modBenchmarkRoutines::SaveSoilOrganicCarbon(parameters, 0.01);
    }
    BenchmarkRetrieval benchmarks(dialogs);
    const auto criterion = [&](const char* analyte, const char* type, bool& exists) {
        QString benchmarkType = type;
        double value = 0;
        bool cancelled = false;
        benchmarks.PlexaRetrieveBenchmarkValue(workspace, kSurfaceWater, analyte, benchmarkType, value, cancelled,
                                               exists, false, false);
        return value;
    };
    const double lnH = std::log(50.0);
    // The dissolved criteria in ug/L by the published equations, CF x exp(m ln H + b), with the
    // conversion factor of cadmium and lead itself falling with hardness; the screen is in mg/L.
    // 40 CFR 132 Tables 1 and 2, Pennsylvania's Table 6, North Carolina's Table A.
    const struct {
        const char* analyte;
        const char* type;
        double ugPerL;
    } cases[] = {
        {"Chromium III", "NAWQC- Acute", 0.316 * std::exp(0.819 * lnH + 3.7256)},
        {"Chromium III", "NAWQC- Chronic", 0.860 * std::exp(0.819 * lnH + 0.6848)},
        {"Cadmium", "NAWQC- Acute", (1.136672 - lnH * 0.041838) * std::exp(1.128 * lnH - 3.6867)},
        {"Cadmium", "NAWQC- Chronic", (1.101672 - lnH * 0.041838) * std::exp(0.7852 * lnH - 2.715)},
        {"Copper", "NAWQC- Acute", 0.960 * std::exp(0.9422 * lnH - 1.700)},
        {"Copper", "NAWQC- Chronic", 0.960 * std::exp(0.8545 * lnH - 1.702)},
        {"Lead", "NAWQC- Acute", (1.46203 - lnH * 0.145712) * std::exp(1.273 * lnH - 1.460)},
        {"Lead", "NAWQC- Chronic", (1.46203 - lnH * 0.145712) * std::exp(1.273 * lnH - 4.705)},
        {"Nickel", "NAWQC- Acute", 0.998 * std::exp(0.846 * lnH + 2.255)},
        {"Nickel", "NAWQC- Chronic", 0.997 * std::exp(0.846 * lnH + 0.0584)},
        {"Silver", "NAWQC- Acute", 0.85 * std::exp(1.72 * lnH - 6.59)},
        {"Zinc", "NAWQC- Acute", 0.978 * std::exp(0.8473 * lnH + 0.884)},
        {"Zinc", "NAWQC- Chronic", 0.986 * std::exp(0.8473 * lnH + 0.884)},
        // Mercury does not follow hardness: the Great Lakes total recoverable CMC 1.694 and CCC
        // 0.9081 ug/L, each times its dissolved conversion factor 0.85.
        {"Mercury", "NAWQC- Acute", 1.694 * 0.85},
        {"Mercury", "NAWQC- Chronic", 0.9081 * 0.85},
        // Chromium VI neither: the Great Lakes total recoverable CMC 16.02 and CCC 10.98 ug/L, each
        // times its factor once (the national table's 16 and 11 ug/L are these, already dissolved).
        {"Chromium VI", "NAWQC- Acute", 16.02 * 0.982},
        {"Chromium VI", "NAWQC- Chronic", 10.98 * 0.962},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.analyte) + " " + c.type);
        bool exists = false;
        const double value = criterion(c.analyte, c.type, exists);
        EXPECT_TRUE(exists);
        EXPECT_NEAR(value, c.ugPerL / 1000, 1E-12);
    }
    // No source gives silver a continuous criterion: none exists, rather than a criterion of 0
    // that every concentration would exceed.
    {
        bool exists = true;
        criterion("Silver", "NAWQC- Chronic", exists);
        EXPECT_FALSE(exists);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();

    // In total water the published total recoverable figures are screened as they stand.
    {
        dao::Recordset parameters =
            workspace.OpenRecordset(QString::fromLatin1(kPhysicalParameters), dao::RecordsetType::Table);
        modBenchmarkRoutines::SaveSurfaceWaterPhysicalParameters(parameters, 0, 50, 7);
    }
    BenchmarkRetrieval total(dialogs);
    const auto totalCriterion = [&](const char* type) {
        QString benchmarkType = type;
        double value = 0;
        bool cancelled = false, exists = false;
        total.PlexaRetrieveBenchmarkValue(workspace, kSurfaceWater, "Chromium VI", benchmarkType, value, cancelled,
                                          exists, false, false);
        EXPECT_TRUE(exists) << type;
        return value;
    };
    EXPECT_DOUBLE_EQ(totalCriterion("NAWQC- Acute"), 0.01602);
    EXPECT_DOUBLE_EQ(totalCriterion("NAWQC- Chronic"), 0.01098);
}

TEST_F(FreshEcologicalWorkspace, ARobinsLeadDoseFromSoilIsTheShippedIntakeAndItsFoodDoseWaitsForAnUptakeModel)
{
    // Washington Ecology's robin: 0.207 kg dry food per kg body weight a day and 0.0215 kg of
    // soil, so soil is 0.0215 / 0.207 = 0.1039 of the food ingestion rate.
    const runtime::Array1<double> soil{10.0, 250.0};
    const runtime::Array1<double> doses = Dose("Lead", "American Robin", "SSL", soil, {false, true, false, false});
    ASSERT_EQ(doses.UBound(), 2);
    EXPECT_NEAR(doses(1), 0.207 * 10 * 0.1039, 1E-12);
    EXPECT_NEAR(doses(2), 0.207 * 250 * 0.1039, 1E-12);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();

    // No readable source gave lead's soil-to-earthworm model: the robin's food dose is not
    // computed and the user is told so, rather than given a food dose of 0.
    const runtime::Array1<double> withFood =
        Dose("Lead", "American Robin", "SSL", soil, {true, true, false, false}, false);
    EXPECT_NEAR(withFood(2), 0.207 * 250 * 0.1039, 1E-12);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts.front().contains(
        "could not be calculated: \"Earthworm_Model\" of Lead is empty in \"Ecological SO Benchmarks\""))
        << messages.texts.front().toStdString();
}

TEST_F(FreshEcologicalWorkspace, TheEcoSSLBirdsChromiumDosesAndHazardsFollowTheEcoSSLModel)
{
    // Eco-SSL for chromium, Table 5.2: each surrogate eats one biota type as its whole diet, by
    // the trivalent chromium models (plants 0.041 x soil, earthworms 0.306 x soil); TRV 2.66 mg/kg
    // bw/d. The sexed tables carry the published adult weights, so the dose is formed for them.
    const struct {
        const char* species;
        const char* sex;
        double foodIngestion;
        double biotaPerSoil;
        double soilShare;
        double ecoSSL;
    } cases[] = {
        {"Mourning Dove", "Female", 0.190, 0.041, 0.139, 78},
        {"Mourning Dove", "Male", 0.190, 0.041, 0.139, 78},
        {"American Woodcock", "Male", 0.214, 0.306, 0.164, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.species) + " " + c.sex);
        const runtime::Array1<double> soil{c.ecoSSL};
        const runtime::Array1<double> doses = Dose("Chromium III", c.species, c.sex, soil, {true, true, false, false});
        ASSERT_EQ(doses.UBound(), 1);
        const double food = c.foodIngestion * (1 * c.biotaPerSoil * c.ecoSSL);
        const double soilIntake = c.foodIngestion * c.ecoSSL * c.soilShare;
        EXPECT_NEAR(doses(1), food + soilIntake, 1E-12);

        EcoRiskRetrieval risk(dialogs);
        QString trvType = "Eco-SSL Avian TRV";
        double trv = 0;
        bool cancelled = false;
        bool exists = false;
        risk.PlexaRetrieveTRVValue(workspace, kSoil, "Chromium III", trvType, trv, cancelled, exists, false, true);
        ASSERT_TRUE(exists);
        EXPECT_DOUBLE_EQ(trv, 2.66);
        // The species' Eco-SSL in the same table is the soil at a hazard quotient of 1, rounded
        // to two figures.
        EXPECT_NEAR(doses(1) / trv, 1.0, 0.02);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();

    // The sexes-combined table has no published weight for the dove: the user is told the dose
    // information is missing.
    Dose("Chromium III", "Mourning Dove", "SSL", {78.0}, {true, true, false, false}, false);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts.front().contains("could not be calculated: \"Body Weight (kg)\" of Mourning Dove is empty in "
                                                "\"Ecological Terrestrial Exposure Parameters SSL\""))
        << messages.texts.front().toStdString();
}

TEST_F(FreshEcologicalWorkspace, AShrewsChromiumDoseEatsEarthwormsForHalfItsDiet)
{
    // Washington Ecology's shrew: 0.45 kg dry food per kg body weight a day, half of it earthworms,
    // and 0.0045 kg of soil (0.01 of the food rate); the earthworms hold 0.306 x the soil's
    // trivalent chromium (Eco-SSL for chromium, Table 5.2).
    const runtime::Array1<double> soil{40.0, 300.0};
    const runtime::Array1<double> doses = Dose("Chromium III", "Shrew (Sorex)", "SSL", soil, {true, true, false, false});
    ASSERT_EQ(doses.UBound(), 2);
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(doses(i), 0.45 * (0.50 * 0.306 * soil(i)) + 0.45 * soil(i) * 0.01, 1E-12) << i;
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

// The soil goal of a wildlife receptor is the soil at which its daily dose meets the TRV. A diet
// fraction stored negative (by a user's database or an older workspace) gives no goal, rather
// than a goal with that diet item left out, several times too high.
TEST_F(FreshEcologicalWorkspace, TheRobinsAndShrewsChromiumGoalsComeFromTheWholeDietOrNotAtAll)
{
    const struct {
        const char* species;
        double foodIngestion;
        double earthworms;
        double soilShare;
    } cases[] = {
        {"American Robin", 0.207, 0.52, 0.1039},
        {"Shrew (Sorex)", 0.45, 0.50, 0.01},
    };
    const double trv = 2.66;  // Eco-SSL avian TRV of trivalent chromium, mg/kg bw/d
    const auto goal = [&](const char* species, bool& exists) {
        EcoRiskRetrieval risk(dialogs);
        QString receptor = species, sexAge = "SSL", pathways;
        runtime::Array1<bool> flags{true, true, false, false};
        double prg = 0;
        bool cancelled = false;
        exists = false;
        risk.PlexaRetrieveDailyDosePRGforGivenTRV("Chromium III", kSoil, workspace, receptor, sexAge, trv, prg,
                                                  exists, pathways, flags, cancelled, false);
        return prg;
    };
    const QString table = ExposureTableOfClass("SSL");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.species);
        // Earthworms hold 0.306 x the soil's trivalent chromium (Eco-SSL for chromium, Table 5.2).
        bool exists = false;
        EXPECT_NEAR(goal(c.species, exists), trv / (c.foodIngestion * (c.earthworms * 0.306 + c.soilShare)), 1E-9);
        EXPECT_TRUE(exists);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();

        workspace.Execute("UPDATE [" + table + "] SET [Earthworm Fraction] = ? WHERE [CommonName] = ?",
                          {dao::Value(QString::number(-c.earthworms)), dao::Value(c.species)});
        EXPECT_EQ(goal(c.species, exists), 0);
        EXPECT_FALSE(exists);
        EXPECT_EQ(messages.texts,
                  QStringList{QStringLiteral("Unable to derive a PRG value of Chromium III for %1 (SSL): \"Earthworm "
                                             "Fraction\" of %1 is %2 in \"%3\", outside the range of zero to one "
                                             "(Food Ingestion).  Enter the values under Ecological > Configure "
                                             "Ecological Risk > Set Terrestrial Exposure Parameters.")
                                  .arg(c.species, QString::number(-c.earthworms), table)})
            << messages.texts.join('\n').toStdString();
        messages.texts.clear();
    }
}

}  // namespace
}  // namespace reference::test
