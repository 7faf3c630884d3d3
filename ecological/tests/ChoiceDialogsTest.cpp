#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/dialogs/EcoChoiceDialogs.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"
#include "ecological/tests/ScriptedEcoChoices.h"

#include <gtest/gtest.h>

using namespace ecological;

namespace {

const QString kChoiceColumnsTable = QString::fromLatin1(kBenchmarkHierarchies);

class ChoiceDialogs : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;
    ecotest::ScriptedEcoChoices dialogs;

    void WriteColumn(const QString& column, const QStringList& values)
    {
        modDatabaseRoutines::WriteStringArrayToColumn(
            ws.db(), kChoiceColumnsTable, column,
            runtime::Array1<QString>::FromVector(std::vector<QString>(values.begin(), values.end())));
    }
    QStringList Column(const QString& column)
    {
        runtime::Array1<QString> values;
        bool ok = false;
        modDatabaseRoutines::RetrieveNonEmptyFieldValues(ws.db(), kChoiceColumnsTable, column, values, ok);
        return ok ? ToStringList(values) : QStringList();
    }
    QStringList Ask(SourceKind kind, qint32 media, bool& cancelled)
    {
        runtime::Array1<QString> types;
        cancelled = false;
        AskForSourceTypes(dialogs, kind, ws.db(), media, types, cancelled);
        return ToStringList(types);
    }
};

TEST_F(ChoiceDialogs, OneSourceGivesExactlyThatTypeAndLeavesTheSavedOrder)
{
    dialogs.OneSource("EPA R4- Acute");
    bool cancelled = true;
    EXPECT_EQ(Ask(SourceKind::Benchmark, SurfaceWater, cancelled), QStringList{"EPA R4- Acute"});
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(Column("Surface Water"), (QStringList{"NAWQC- Chronic", "EPA R4- Chronic"}));
    EXPECT_EQ(dialogs.lastSourceChoices, ecotest::SurfaceWaterTypes());
}

TEST_F(ChoiceDialogs, ConfirmedOrderIsSavedAndReturned)
{
    dialogs.PrioritisedList().Order({"Tier II SAV", "NAWQC- Acute"});
    bool cancelled = true;
    EXPECT_EQ(Ask(SourceKind::Benchmark, SurfaceWater, cancelled), (QStringList{"Tier II SAV", "NAWQC- Acute"}));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(Column("Surface Water"), (QStringList{"Tier II SAV", "NAWQC- Acute"}));
    // The ordering dialog opened on the saved order, the rest sorted on the left.
    EXPECT_EQ(dialogs.lastOrderedList, (QStringList{"NAWQC- Chronic", "EPA R4- Chronic"}));
    EXPECT_EQ(dialogs.lastSourceList, (QStringList{"EPA R4- Acute", "NAWQC- Acute", "Tier II SAV"}));
}

TEST_F(ChoiceDialogs, EmptyOrderEmptiesTheColumnAndGivesNoType)
{
    dialogs.PrioritisedList().Order({});
    bool cancelled = true;
    EXPECT_TRUE(Ask(SourceKind::Benchmark, SurfaceWater, cancelled).isEmpty());
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(Column("Surface Water").isEmpty());
}

TEST_F(ChoiceDialogs, CancelledOrderingBringsTheChoiceBackAndOnlyItsCancelEnds)
{
    dialogs.PrioritisedList().CancelOrder().CancelSource();
    bool cancelled = false;
    EXPECT_TRUE(Ask(SourceKind::Benchmark, Sediment, cancelled).isEmpty());
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(dialogs.shown.source, 2);
    EXPECT_EQ(Column("Sediment"), QStringList{"ARCS TEC"});
    EXPECT_TRUE(dialogs.failures.isEmpty());
}

TEST_F(ChoiceDialogs, OrderingOpensOnTheSavedOrderOfOfferedTypes)
{
    WriteColumn("Soil TRV Choices", {"A", "B", "C"});
    WriteColumn("Soil", {"B", "A"});
    dialogs.PrioritisedList().KeepOrder();
    bool cancelled = true;
    EXPECT_EQ(Ask(SourceKind::TRV, Soil, cancelled), (QStringList{"B", "A"}));
    EXPECT_EQ(dialogs.lastSourceList, QStringList{"C"});
    EXPECT_EQ(dialogs.lastOrderedList, (QStringList{"B", "A"}));
}

// The benchmark and the TRV orders of a medium share one saved column: neither dialog may take
// the other's types as its own.
TEST_F(ChoiceDialogs, SavedOrderOfTheOtherDialogIsNotOffered)
{
    WriteColumn("Soil", {"Mammal NOAEL", "Avian NOAEL"});
    dialogs.PrioritisedList().KeepOrder();
    bool cancelled = true;
    EXPECT_TRUE(Ask(SourceKind::Benchmark, Soil, cancelled).isEmpty());
    EXPECT_EQ(dialogs.lastSourceList, QStringList{"Plant Benchmark"});
    EXPECT_TRUE(dialogs.lastOrderedList.isEmpty());

    WriteColumn("Soil", {"Plant Benchmark", "Avian NOAEL"});
    dialogs.PrioritisedList().KeepOrder();
    EXPECT_EQ(Ask(SourceKind::TRV, Soil, cancelled), QStringList{"Avian NOAEL"});
    EXPECT_EQ(dialogs.lastSourceList, QStringList{"Mammal NOAEL"});
}

TEST_F(ChoiceDialogs, MediumWithoutOfferedTypesGivesOneEmptyType)
{
    WriteColumn("Biota Choices", {});
    dialogs.OneSource();
    bool cancelled = true;
    EXPECT_EQ(Ask(SourceKind::Benchmark, Biota, cancelled), QStringList{QString()});
    EXPECT_EQ(dialogs.lastSourceChoices, QStringList{QString()});
}

TEST_F(ChoiceDialogs, UnknownMediumIsToldAndNothingIsWritten)
{
    dialogs.PrioritisedList().Order({});
    bool cancelled = true;
    Ask(SourceKind::Benchmark, 3, cancelled);
    EXPECT_TRUE(messages.texts.contains("Invalid Media Type"));
    EXPECT_TRUE(messages.texts.contains("Invalid media type."));
    EXPECT_EQ(Column("Soil"), QStringList{"Plant Benchmark"});
}

TEST(OrderChoiceButtons, MoveBetweenAndWithinTheLists)
{
    ecotest::EcoWorkspace ws;
    OrderChoice order(SourceKind::Benchmark, ws.db(), Soil, {"delta", "Bravo", "alpha", "Charlie"}, {"Charlie"});
    EXPECT_EQ(order.SourceList(), (QStringList{"alpha", "Bravo", "delta"}));
    order.SelectSource(2);
    order.MoveRight();
    EXPECT_EQ(order.OrderedList(), (QStringList{"Charlie", "delta"}));
    EXPECT_EQ(order.SourceSelection(), 0);

    order.SelectOrdered(0);
    order.MoveUp();  // the first entry stays first
    EXPECT_EQ(order.OrderedList(), (QStringList{"Charlie", "delta"}));
    order.MoveDown();
    EXPECT_EQ(order.OrderedList(), (QStringList{"delta", "Charlie"}));
    EXPECT_EQ(order.OrderedSelection(), 1);
    order.MoveDown();  // the last entry stays last
    EXPECT_EQ(order.OrderedList(), (QStringList{"delta", "Charlie"}));

    order.MoveLeft();
    EXPECT_EQ(order.SourceList(), (QStringList{"alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(order.OrderedSelection(), 0);
    order.SelectOrdered(0);
    order.MoveLeft();
    EXPECT_TRUE(order.OrderedList().isEmpty());
    EXPECT_EQ(order.OrderedSelection(), -1);
    order.MoveLeft();  // nothing selected, nothing moves
    EXPECT_EQ(order.SourceList().size(), 4);
}

TEST(OrderChoiceButtons, OrderLongerThanTheTableGetsRecords)
{
    ecotest::EcoWorkspace ws;
    QStringList many;
    for (int i = 1; i <= 8; ++i)
        many << QStringLiteral("Type %1").arg(i);
    OrderChoice order(SourceKind::Benchmark, ws.db(), Biota, many, many);
    order.Ok();
    runtime::Array1<QString> values;
    bool ok = false;
    modDatabaseRoutines::RetrieveNonEmptyFieldValues(ws.db(), kChoiceColumnsTable, "Biota", values, ok);
    EXPECT_EQ(ToStringList(values), many);
    // The other columns keep their lists.
    modDatabaseRoutines::RetrieveNonEmptyFieldValues(ws.db(), kChoiceColumnsTable, "Sediment Choices", values, ok);
    EXPECT_EQ(ToStringList(values), ecotest::SedimentTypes());
}

TEST(PathwayChoiceDialog, OpensOnTheFirstSpeciesAndSslAndCancelKeepsThat)
{
    PathwayChoice choice({"Robin", "Shrew"});
    choice.Ok();
    EXPECT_EQ(choice.SpeciesSelected(), "Robin");
    EXPECT_EQ(choice.SexAgeSelected(), "SSL");
    EXPECT_FALSE(choice.RetrieveCanceled());
    for (int p = 0; p < 4; ++p)
        EXPECT_FALSE(choice.PathwayChosen(p));

    PathwayChoice cancelled({"Robin", "Shrew"});
    cancelled.SelectSpecies(1);
    cancelled.SelectSexAge(3);
    cancelled.SetTicked(PathwayChoice::DermalContact, true);
    cancelled.Cancel();
    EXPECT_TRUE(cancelled.RetrieveCanceled());
    EXPECT_EQ(cancelled.SpeciesSelected(), "Robin");
    EXPECT_EQ(cancelled.SexAgeSelected(), "SSL");
    EXPECT_FALSE(cancelled.PathwayChosen(PathwayChoice::DermalContact));
}

}  // namespace
