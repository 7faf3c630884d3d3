#include "ecological/EcologicalComponent.h"
#include "ecological/data/modTableHelpers.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

using namespace modTableHelpers;

namespace {

TEST(TableHelpers, BoxesTakeTheItemsFromPositionOneAndSelectTheFirst)
{
    ListBoxContents box{{"left over"}, 0};
    FillComboFromArray(box, runtime::Array1<QString>{});
    EXPECT_TRUE(box.Items.isEmpty());
    EXPECT_EQ(box.ListIndex, -1);

    runtime::Array1<QString> items(0, 3);
    items(0) = "never shown";
    items(1) = "Zinc";
    items(2) = "Cadmium";
    items(3) = "Lead";
    FillListFromArray(box, items);
    EXPECT_EQ(box.Items, (QStringList{"Zinc", "Cadmium", "Lead"}));
    EXPECT_EQ(box.ListIndex, 0);
}

TEST(TableHelpers, CountingLeavesTheRecordsetOnItsFirstRecord)
{
    ecotest::EcoWorkspace ws;
    auto empty = ws.db().OpenRecordset("SELECT * FROM [Ecological SW Benchmarks] WHERE [Analyte] = 'none'");
    EXPECT_EQ(CountRecords(empty), 0);

    ecotest::CreateTextTable(ws.db(), "Five", {"Name"});
    for (const char* name : {"e", "d", "c", "b", "a"})
        ws.AddRecord("Five", {{"Name", dao::Value(name)}});
    auto five = ws.db().OpenRecordset("Five");
    five.MoveLast();
    EXPECT_EQ(CountRecords(five), 5);
    EXPECT_EQ(five.Fields("Name").Value().toString(), "e");

    auto forwardOnly = ws.db().OpenRecordset("SELECT * FROM [Five]", dao::RecordsetType::ForwardOnly);
    EXPECT_EQ(CountRecords(forwardOnly), -1);
}

TEST(TableHelpers, AColumnOfAFileReadsEveryRecordAndANullOnlyEmptiesItsOwn)
{
    ecotest::EcoWorkspace ws;
    const QString table = QString::fromLatin1(ecological::kSurfaceWaterBenchmarks);
    // In the order the records were added, though the table has an index on "Analyte".
    const QStringList analytes{"Cadmium", "Copper", "Zinc", "Mercury", "Pentachlorophenol", "Arsenic", "4,4'-DDT"};
    const QStringList tier{"", "", "0.03", "", "", "0.0031", ""};

    runtime::Array1<QString> values;
    RetrieveColumnFromDatabaseFile(ws.path(), table, "Analyte", values);
    EXPECT_EQ(values.LBound(), 0);
    EXPECT_EQ(QStringList(values.begin() + 1, values.end()), analytes);
    RetrieveColumnFromDatabaseFile(ws.path(), table, "Tier II SAV", values);
    EXPECT_EQ(QStringList(values.begin() + 1, values.end()), tier);

    ecotest::CreateTextTable(ws.db(), "Nothing", {"Name"});
    RetrieveColumnFromDatabaseFile(ws.path(), "Nothing", "Name", values);
    EXPECT_EQ(values.LBound(), 0);
    EXPECT_EQ(values.UBound(), 0);

    EXPECT_THROW(RetrieveColumnFromDatabaseFile(ws.folder().file("none.mdb"), table, "Analyte", values),
                 dao::DaoError);
    EXPECT_THROW(RetrieveColumnFromDatabaseFile(ws.path(), table, "No Such Field", values), dao::DaoError);
}

TEST(TableHelpers, FieldFlagsMarkTheChosenNamesExactly)
{
    ecotest::EcoWorkspace ws;
    ecotest::CreateBenchmarkTable(ws.db(), "Sediment", {"NOAA ERL"});
    auto rs = ws.db().OpenRecordset("Sediment");
    runtime::Array1<bool> flags;
    FlagFieldsToShow(runtime::Array1<QString>{"NOAA ERL", "analyte"}, rs, flags);
    EXPECT_EQ(flags.LBound(), 0);
    EXPECT_EQ(flags.ToVector(), (std::vector<bool>{false, false, true, false}));
}

TEST(TableHelpers, PairTableHoldsEachPairOnceNumberedAndIndexed)
{
    ecotest::EcoWorkspace ws;
    const runtime::Array1<QString> tables{QString::fromLatin1(ecological::kSurfaceWaterBenchmarks),
                                          QString::fromLatin1(ecological::kSedimentBenchmarks),
                                          QString::fromLatin1(ecological::kSoilBenchmarks),
                                          QString::fromLatin1(ecological::kBiotaBenchmarks)};
    const runtime::Array1<QString> fields{"casnum", "Analyte"};
    for (int run = 0; run < 2; ++run) {
        BuildDistinctPairTable(ws.db(), tables, fields, "TemporaryRecords");

        auto rs = ws.db().OpenRecordset("TemporaryRecords");
        EXPECT_EQ(rs.Fields(0).Name(), "casnum");
        EXPECT_EQ(rs.Fields(1).Name(), "Analyte");
        rs.SetIndex("TableIndexer");
        QStringList pairs;
        qint32 expected = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            EXPECT_EQ(rs.Fields("TableIndexer").Value().toLong(), ++expected);
            pairs << rs.Fields("casnum").Value().toString() + " " + rs.Fields("Analyte").Value().toString();
        }
        pairs.sort();
        EXPECT_EQ(pairs, (QStringList{"129-00-0 Pyrene", "50-29-3 4,4'-DDT", "7439-97-6 Mercury", "7440-38-2 Arsenic",
                                      "7440-43-9 Cadmium", "7440-50-8 Copper", "7440-66-6 Zinc",
                                      "87-86-5 Pentachlorophenol"}))
            << "run " << run;
        rs.Close();
        EXPECT_FALSE(ws.db().TableDefs().Contains("TemporaryRecordsTemp"));
        const dao::Index index = ws.db().TableDefs().Item("TemporaryRecords").IndexByName("TableIndexer");
        EXPECT_TRUE(index.Primary());
    }
    EXPECT_THROW(BuildDistinctPairTable(ws.db(), runtime::Array1<QString>{"No Such Table"}, fields, "Pairs"),
                 dao::DaoError);
}

}  // namespace
