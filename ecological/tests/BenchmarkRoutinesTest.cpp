/*
 * Checks the reading of the benchmark version sentence and the reading and writing of the site's
 * physical constants. ReadAll runs the three readers in turn and gathers five optional values,
 * which are compared as a whole with what was stored. The cases separate a number, a row without a
 * number and a table that cannot be read. The writers are checked through the same readers,
 * including what remains when a save stops halfway.
 */
#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkRoutines.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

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
        // A start text that is no valid answer shows whether the routine wrote one.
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
    // The leading blank is kept, hence two blanks after "version" in the sentence.
    ws.SetCell(kVersionTable, "ID", "1", "Version", dao::Value(" 3.2 beta"));
    EXPECT_EQ(VersionText(), "Benchmark information is from eco_toxdata.mdb version  3.2 beta. Dated 12/01/2004.");
    // A Null date leaves its place empty, and the sentence still ends with its full stop.
    ws.SetCell(kVersionTable, "ID", "1", "Date", dao::Value());
    EXPECT_EQ(VersionText(), "Benchmark information is from eco_toxdata.mdb version  3.2 beta. Dated .");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BenchmarkRoutines, VersionFallsBackWhenThereIsNoVersionRecord)
{
    // The version is looked up under ID 1, so renumbering the record hides it. That is an ordinary
    // absence and raises no message, unlike the dropped table below.
    ws.SetCell(kVersionTable, "ID", "1", "ID", dao::Value("2"));
    EXPECT_EQ(VersionText(), kNoVersion);
    EXPECT_TRUE(messages.texts.isEmpty());

    ws.DropTable(kVersionTable);
    EXPECT_EQ(VersionText(), kNoVersion);
    // One call for the version leaves two data-access messages.
    ASSERT_EQ(messages.texts.size(), 2);
    for (const QString& text : messages.texts)
        EXPECT_TRUE(text.startsWith("There has been an error retrieving ecological data")) << text.toStdString();
}

// The five constants as the three readers give them; each out value starts as a number so a
// reader that leaves it alone shows.
struct ReadConstants {
    std::optional<qint32> waterType = 99;
    std::optional<double> hardness = 99, pH = 99, sediment = 99, soil = 99;

    // Two empty optionals compare equal, but an empty one never equals a stored 0, which is the
    // difference the cases rest on.
    bool operator==(const ReadConstants&) const = default;
};

ReadConstants ReadAll(dao::Database& database)
{
    ReadConstants read;
    RetrieveSurfaceWaterPhysicalParameters(database, read.waterType, read.hardness, read.pH);
    RetrieveSedimentOrganicCarbon(database, read.sediment);
    RetrieveSoilOrganicCarbon(database, read.soil);
    return read;
}

// Gives a failed comparison readable text: std::to_string writes six decimals, so 0.0002 appears
// as 0.000200, and an empty value as "absent".
std::string Shown(const ReadConstants& read)
{
    const auto text = [](const auto& value) { return value ? std::to_string(*value) : std::string("absent"); };
    return text(read.waterType) + " " + text(read.hardness) + " " + text(read.pH) + " " + text(read.sediment) + " " +
           text(read.soil);
}

// A row without a number is absent, never 0: a stored 0 is a number (which the range checks then
// refuse), a Null, an empty or non-numeric text and a missing row are not. The water type is the
// exception: without a number it is 0, the total form, a valid choice.
TEST_F(BenchmarkRoutines, ReadersGiveTheStoredNumberOrNothing)
{
    const char* rows[] = {"Water Type", "Hardness", "pH", "Sediment Organic Carbon content",
                          "Soil Organic Carbon content"};
    // Only the water type has a fallback here, 0 for total water; the other four stay empty.
    const ReadConstants absent{0, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const struct {
        const char* name;
        // Puts one row into the state of the case; the index matters only where each row gets its
        // own number.
        std::function<void(const QString& row, int i)> store;
        ReadConstants read;
    } cases[] = {
        {"numbers as text", [&](const QString& row, int i) {
             SetParameter(row, dao::Value(QStringList{"1", "250", "6.5", ".02", "0.0002"}.at(i)));
         }, {1, 250.0, 6.5, 0.02, 0.0002}},
        {"a stored 0", [&](const QString& row, int) { SetParameter(row, dao::Value("0")); }, {0, 0.0, 0.0, 0.0, 0.0}},
        {"Null", [&](const QString& row, int) { SetParameter(row, dao::Value()); }, absent},
        {"empty text", [&](const QString& row, int) { SetParameter(row, dao::Value("")); }, absent},
        {"not a number", [&](const QString& row, int) { SetParameter(row, dao::Value("high")); }, absent},
        {"missing row", [&](const QString& row, int) { ws.DeleteRecords(kParameters, "Parameter", row); }, absent},
    };
    // The cases share one workspace and each overwrites all five rows. The one that deletes the
    // rows stands last, after those that write into them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i)
            c.store(QString::fromLatin1(rows[i]), i);
        const ReadConstants read = ReadAll(ws.db());
        EXPECT_EQ(read, c.read) << Shown(read);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    }

    // A table that cannot be queried: each read leaves the data-access message, and nothing is
    // read.
    ws.DropTable(kParameters);
    const ReadConstants read = ReadAll(ws.db());
    // With the table gone even the water type is empty, not 0: the fallback applies to a row
    // without a number, not to a failed read.
    const ReadConstants unread{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(read, unread) << Shown(read);
    ASSERT_EQ(messages.texts.size(), 5);
    for (const QString& text : messages.texts)
        EXPECT_TRUE(text.startsWith("There has been an error retrieving ecological data")) << text.toStdString();
}

TEST_F(BenchmarkRoutines, WritersStoreEachRowAndStopAtAMissingOne)
{
    {
        // The inner block ends the recordset's life before ReadAll queries the table.
        dao::Recordset rs = ws.db().OpenRecordset(kParameters);
        SaveSurfaceWaterPhysicalParameters(rs, 1, 250, 6.25);
        SaveSedimentOrganicCarbon(rs, 0.05);
        SaveSoilOrganicCarbon(rs, 0.0002);
    }
    const ReadConstants written = ReadAll(ws.db());
    EXPECT_EQ(written, (ReadConstants{1, 250.0, 6.25, 0.05, 0.0002})) << Shown(written);

    ws.DeleteRecords(kParameters, "Parameter", "Hardness");
    dao::Recordset rs = ws.db().OpenRecordset(kParameters);
    // The rows are saved in the order water type, hardness, pH. The first is stored, the second
    // throws, and the third is not reached.
    EXPECT_THROW(SaveSurfaceWaterPhysicalParameters(rs, 0, 100, 8), dao::DaoError);
    const ReadConstants stopped = ReadAll(ws.db());
    // Nothing is rolled back: water type is the new 0, while pH keeps 6.25 instead of 8.
    EXPECT_EQ(stopped, (ReadConstants{0, std::nullopt, 6.25, 0.05, 0.0002})) << Shown(stopped);
}

}  // namespace
