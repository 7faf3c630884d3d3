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

// A row without a number is a constant never entered: it reads as nothing, never as 0.
TEST_F(BenchmarkRoutines, TheReaderConvertsTheTextRowsAndGivesNothingForOneNotEntered)
{
    SetParameter("Water Type", dao::Value("1"));
    SetParameter("Hardness", dao::Value(""));
    SetParameter("pH", dao::Value("6.5"));
    SetParameter("Sediment Organic Carbon content", dao::Value(".02"));
    ws.DeleteRecords(kParameters, "Parameter", "Soil Organic Carbon content");
    StoredPhysicalParameters stored = ReadStoredPhysicalParameters(ws.db());
    EXPECT_EQ(stored.waterType, 1);
    EXPECT_EQ(stored.hardness, std::nullopt);
    EXPECT_EQ(stored.pH, 6.5);
    EXPECT_EQ(stored.organicCarbonSediment, 0.02);
    EXPECT_EQ(stored.organicCarbonSoil, std::nullopt) << "a missing row";
    EXPECT_TRUE(messages.texts.isEmpty());

    ws.DropTable(kParameters);
    stored = ReadStoredPhysicalParameters(ws.db());
    EXPECT_EQ(stored.pH, std::nullopt) << "a table that cannot be read holds nothing";
    EXPECT_FALSE(messages.texts.isEmpty());
}

TEST_F(BenchmarkRoutines, WritersStoreEachRowAndStopAtAMissingOne)
{
    {
        dao::Recordset rs = ws.db().OpenRecordset(kParameters);
        SaveSurfaceWaterPhysicalParameters(rs, 1, 250, 6.25);
        SaveSedimentOrganicCarbon(rs, 0.05);
        SaveSoilOrganicCarbon(rs, 0.0002);
    }
    StoredPhysicalParameters stored = ReadStoredPhysicalParameters(ws.db());
    EXPECT_EQ(stored.waterType, 1);
    EXPECT_EQ(stored.hardness, 250);
    EXPECT_EQ(stored.pH, 6.25);
    EXPECT_EQ(stored.organicCarbonSediment, 0.05);
    EXPECT_EQ(stored.organicCarbonSoil, 0.0002);

    // A constant given as not entered leaves its row without a value; one not given is left.
    {
        dao::Recordset rs = ws.db().OpenRecordset(kParameters);
        PhysicalParameterValues values;
        values.hardness = EnteredConstant();
        values.organicCarbonSoil = EnteredConstant(0.1);
        EXPECT_TRUE(SavePhysicalParameters(rs, values).isEmpty());
    }
    stored = ReadStoredPhysicalParameters(ws.db());
    EXPECT_EQ(stored.hardness, std::nullopt);
    EXPECT_EQ(stored.organicCarbonSoil, 0.1);
    EXPECT_EQ(stored.pH, 6.25);

    ws.DeleteRecords(kParameters, "Parameter", "Hardness");
    dao::Recordset rs = ws.db().OpenRecordset(kParameters);
    EXPECT_THROW(SaveSurfaceWaterPhysicalParameters(rs, 0, 100, 8), dao::DaoError);
    stored = ReadStoredPhysicalParameters(ws.db());
    EXPECT_EQ(stored.waterType, 0);
    EXPECT_EQ(stored.pH, 6.25);
}

}  // namespace
