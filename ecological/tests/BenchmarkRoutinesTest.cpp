#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkRoutines.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

using namespace modBenchmarkRoutines;

namespace {

const QString kVersionTable = QString::fromLatin1(ecological::kBenchmarkVersion);
const QString kParameters = QString::fromLatin1(ecological::kPhysicalParameters);
const QString kNoVersion = QStringLiteral("No benchmark version information was found.");

class BenchmarkRoutines : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;

    QString VersionText()
    {
        QString text = "unset";
        RetrieveBenchmarkVersionText(ws.db(), text);
        return text;
    }
    void SetParameter(const QString& parameter, const dao::Value& value)
    {
        ws.SetCell(kParameters, "Parameter", parameter, "Value", value);
    }
};

TEST_F(BenchmarkRoutines, VersionSentenceTakesTheTextsAsTheyAre)
{
    ws.SetCell(kVersionTable, "ID", "1", "Version", dao::Value(" 3.2 beta"));
    EXPECT_EQ(VersionText(), "Benchmark information is from eco_toxdata.mdb version  3.2 beta. Dated 12/01/2004.");
    ws.SetCell(kVersionTable, "ID", "1", "Date", dao::Value());
    EXPECT_EQ(VersionText(), "Benchmark information is from eco_toxdata.mdb version  3.2 beta. Dated .");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BenchmarkRoutines, VersionFallsBackWhenThereIsNoVersionRecord)
{
    ws.SetCell(kVersionTable, "ID", "1", "ID", dao::Value("2"));
    EXPECT_EQ(VersionText(), kNoVersion);
    EXPECT_TRUE(messages.texts.isEmpty());

    ws.DropTable(kVersionTable);
    EXPECT_EQ(VersionText(), kNoVersion);
    ASSERT_EQ(messages.texts.size(), 2);
    for (const QString& text : messages.texts)
        EXPECT_TRUE(text.startsWith("There has been an error retrieving ecological data")) << text.toStdString();
}

TEST_F(BenchmarkRoutines, ReadersConvertTheTextRows)
{
    SetParameter("Water Type", dao::Value("1"));
    SetParameter("Hardness", dao::Value(""));
    SetParameter("pH", dao::Value("6.5"));
    SetParameter("Sediment Organic Carbon content", dao::Value(".02"));
    qint32 waterType = -1;
    double hardness = -1, pH = -1, sediment = -1, soil = -1;
    RetrieveSurfaceWaterPhysicalParameters(ws.db(), waterType, hardness, pH);
    RetrieveSedimentOrganicCarbon(ws.db(), sediment);
    RetrieveSoilOrganicCarbon(ws.db(), soil);
    EXPECT_EQ(waterType, 1);
    EXPECT_EQ(hardness, 0);
    EXPECT_EQ(pH, 6.5);
    EXPECT_EQ(sediment, 0.02);
    EXPECT_EQ(soil, 0.01);
    EXPECT_TRUE(messages.texts.isEmpty());

    ws.DropTable(kParameters);
    RetrieveSoilOrganicCarbon(ws.db(), soil);
    EXPECT_EQ(soil, 0.01) << "a query that cannot run leaves the value";
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(BenchmarkRoutines, WritersStoreEachRowAndStopAtAMissingOne)
{
    {
        dao::Recordset rs = ws.db().OpenRecordset(kParameters);
        SaveSurfaceWaterPhysicalParameters(rs, 1, 250, 6.25);
        SaveSedimentOrganicCarbon(rs, 0.05);
        SaveSoilOrganicCarbon(rs, 0.0002);
    }
    qint32 waterType = 0;
    double hardness = 0, pH = 0, sediment = 0, soil = 0;
    RetrieveSurfaceWaterPhysicalParameters(ws.db(), waterType, hardness, pH);
    RetrieveSedimentOrganicCarbon(ws.db(), sediment);
    RetrieveSoilOrganicCarbon(ws.db(), soil);
    EXPECT_EQ(waterType, 1);
    EXPECT_EQ(hardness, 250);
    EXPECT_EQ(pH, 6.25);
    EXPECT_EQ(sediment, 0.05);
    EXPECT_EQ(soil, 0.0002);

    ws.DeleteRecords(kParameters, "Parameter", "Hardness");
    dao::Recordset rs = ws.db().OpenRecordset(kParameters);
    EXPECT_THROW(SaveSurfaceWaterPhysicalParameters(rs, 0, 100, 8), dao::DaoError);
    RetrieveSurfaceWaterPhysicalParameters(ws.db(), waterType, hardness, pH);
    EXPECT_EQ(waterType, 0);
    EXPECT_EQ(pH, 6.25);
}

}  // namespace
