#include "components/quillet/Quillet.h"
#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/model/modHTMLRiskDocumentation.h"
#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/com/ComRegistry.h"
#include "platform/runtime/RuntimeFault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace humanhealth {
namespace {

struct DocumentMessages {
    QStringList texts;
    MessageSink previous = SetMessageSink([this](const QString& text) { texts << text; });
    ~DocumentMessages() { SetMessageSink(previous); }
};

// A soil workspace with an organic of both classes, a carcinogenic radionuclide and a
// noncarcinogen whose name needs escaping, documented into a report in a folder of its own.
struct SelfDocumentFixture : ::testing::Test {
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    DocumentMessages messages;
    HumanHealthModel model;
    QTemporaryDir folder;
    QString report;
    com::ScopedRegistration writer{QString::fromLatin1(quillet::kQuilletClassId),
                                   [] { return std::shared_ptr<QObject>(std::make_shared<quillet::Quillet>()); }};

    void SetUp() override
    {
        SetComponentFolder(QStringLiteral(PLEXA_PROGRAM_BUILD_FOLDER));
        fixtures::BuildVersionTwoScenarioDatabase(db, fixtures::DistinctScenarioValue);
        fixtures::CreateToxicologicalTable(
            db,
            {fixtures::ProfileRow(5, "Benzene", "71-43-2", "Organics", "YES", "Both", {{4, 2}, {3, 0.02}}),
             fixtures::ProfileRow(12, "Cesium-137", "10045-97-3", "Radionuclides", "NO", "Carcinogen", {{15, 1E-6}}),
             fixtures::ProfileRow(7, "A<B&C", "", "Metals", "NO", "Noncarcinogen", {{3, 0.5}})},
            fixtures::kChemicalParametersTable);
        model.setScenarioDatabase(db);
        ASSERT_TRUE(model.setTableOfToxicologicalProfiles(
            std::make_shared<dao::Recordset>(db.OpenRecordset("SELECT * FROM [Chemical Parameters]"))));
        report = folder.filePath("report.html");
    }
    void TearDown() override { SetComponentFolder(QString()); }

    QString Report() const
    {
        QFile file(report);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    QString TitleOf(const char* key) const { return model.RiskFunctions()->Item(QString::fromLatin1(key))->Title(); }
    // Where each piece first appears in the report, -1 when it is missing.
    qsizetype At(const QString& piece) const { return Report().indexOf(piece); }
};

TEST_F(SelfDocumentFixture, ATotalDocumentsItsComponentsInOrderWithBothIntakePicturesRadionuclideFirst)
{
    model.SelfDocument(true, true, true, true, folder.path(), report, 2, 1, 3, 1, 9, runtime::Array1<qint32>{1, 2},
                       runtime::Array1<long>{5, 12});
    const QString html = Report();
    const qsizetype riskImage = At("<img src = \"risk.jpg\"><br>");
    const qsizetype radIngestion = At("<img src = \"soil_rad_ingestion.jpg\"><br>");
    const qsizetype nonradIngestion = At("<img src = \"soil_nonrad_ingestion.jpg\"><br>");
    const qsizetype ingestionTables = At("<b>" + TitleOf("211") + "</b>");
    const qsizetype inhalation = At("<b>" + TitleOf("212") + "</b>");
    ASSERT_GE(riskImage, 0) << html.toStdString();
    EXPECT_LT(riskImage, radIngestion);
    EXPECT_LT(radIngestion, nonradIngestion);
    EXPECT_LT(nonradIngestion, ingestionTables);
    EXPECT_LT(ingestionTables, inhalation);
    EXPECT_EQ(html.count("risk.jpg"), 1);
    // Per pathway one scenario and one toxicological table.
    EXPECT_EQ(html.count("<b>" + TitleOf("211") + "</b>"), 2);
    EXPECT_EQ(html.count("<b>" + TitleOf("212") + "</b>"), 2);
    EXPECT_TRUE(html.contains("<td>Scenario Parameters</td>"));
    EXPECT_TRUE(html.contains("<td>Benzene</td>"));
    EXPECT_TRUE(html.contains("<td>Cesium-137</td>"));
    for (const char* picture : {"risk.jpg", "soil_rad_ingestion.jpg", "soil_nonrad_ingestion.jpg"}) {
        QFile copied(folder.filePath(picture));
        QFile source(RiskModelsPath(picture));
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly)) << picture;
        EXPECT_EQ(copied.readAll(), source.readAll()) << picture;
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

TEST_F(SelfDocumentFixture, GoalValuesLinkTheGoalPictureCopiedUnderItsOwnName)
{
    model.SelfDocument(false, true, false, false, folder.path(), report, 2, 1, 3, 1, 1, {}, runtime::Array1<long>{5});
    EXPECT_GE(At("<img src = \"hazard.jpg\"><br>"), 0);
    EXPECT_LT(At("risk.jpg"), 0);
    QFile copied(folder.filePath("hazard.jpg"));
    QFile source(RiskModelsPath("hazard.jpg"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), source.readAll());
}

TEST_F(SelfDocumentFixture, TheToxicologicalTableKeepsTheFirstLayoutAndEscapesNames)
{
    // The radionuclide's table is shorter than the organic's: its row ends in empty cells.
    model.SelfDocument(true, false, false, true, folder.path(), report, 2, 1, 3, 3, 1, {},
                       runtime::Array1<long>{5, 12, 7});
    const QString html = Report();
    EXPECT_TRUE(html.contains("<td>Parameter</td>"));
    EXPECT_TRUE(html.contains("<td>Name</td>"));
    EXPECT_TRUE(html.contains("<td>A&lt;B&amp;C</td>")) << html.toStdString();
    EXPECT_FALSE(html.contains("A<B&C"));
    EXPECT_LT(At("<td>Benzene</td>"), At("<td>Cesium-137</td>"));
    // Rows are as wide as the heading rows.
    EXPECT_EQ(html.count("<tr>"), 6);
}

TEST_F(SelfDocumentFixture, TheAnalyteTypeAndClassChooseTheProfilesOfTheTable)
{
    // Radionuclides only, carcinogens: the cesium row alone.
    model.SelfDocument(true, false, false, true, folder.path(), report, 2, 1, 1, 1, 1, {},
                       runtime::Array1<long>{5, 12, 7});
    EXPECT_TRUE(Report().contains("<td>Cesium-137</td>"));
    EXPECT_FALSE(Report().contains("<td>Benzene</td>"));
    // A class no listed contaminant has writes no intake picture.
    model.SelfDocument(true, true, false, false, folder.path(), report, 2, 1, 3, 1, 1, {}, runtime::Array1<long>{7});
    EXPECT_LT(At("soil_nonrad_ingestion.jpg"), 0);
}

TEST_F(SelfDocumentFixture, AMissingPictureIsToldAndStillLinked)
{
    QTemporaryDir empty;
    SetComponentFolder(empty.path());
    model.SelfDocument(true, true, false, false, folder.path(), report, 2, 1, 3, 1, 1, {}, runtime::Array1<long>{5});
    ASSERT_FALSE(messages.texts.isEmpty());
    EXPECT_TRUE(messages.texts.first().startsWith("An error ("));
    EXPECT_TRUE(messages.texts.first().endsWith("until the file risk.jpg is in the report directory " + folder.path() + "."));
    EXPECT_GE(At("<img src = \"risk.jpg\"><br>"), 0);
    EXPECT_GE(At("<img src = \"soil_nonrad_ingestion.jpg\"><br>"), 0);
}

TEST_F(SelfDocumentFixture, ATableThatCannotBeWrittenEndsTheDocumentationAtTheCaller)
{
    const QString unwritable = folder.filePath("missing/report.html");
    EXPECT_THROW(model.SelfDocument(true, false, true, false, folder.path(), unwritable, 2, 1, 3, 1, 1, {},
                                    runtime::Array1<long>{5}),
                 RuntimeFault);
}

TEST_F(SelfDocumentFixture, ScenarioTablesThatCannotBeReadEndTheDocumentation)
{
    db.Execute("DROP TABLE [Residential Soil]");
    EXPECT_THROW(model.SelfDocument(true, false, true, false, folder.path(), report, 2, 1, 3, 1, 1, {},
                                    runtime::Array1<long>{5}),
                 RuntimeFault);
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_FALSE(Report().contains("<table"));
}

TEST(RiskModelFileName, IsWhatFollowsTheLastSeparator)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Plexa\\RiskModels\\risk.jpg", "risk.jpg"}, {"/opt/plexa/RiskModels/hazard.jpg", "hazard.jpg"},
        {"hazard.jpg", "hazard.jpg"}, {"/folder/", ""}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(modHTMLRiskDocumentation::RiskModelFileNameWithoutDirectory(path), QString::fromLatin1(name)) << path;
}

} // namespace
} // namespace humanhealth
