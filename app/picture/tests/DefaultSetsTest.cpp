#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"

#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

QStringList KeysOf(const auto& collection)
{
    QStringList keys;
    for (const auto& set : collection)
        keys << set->Key;
    return keys;
}

} // namespace

TEST(DefaultTitles, CollectionOrderAndKeys)
{
    graphics::colTitles titles;
    CreateTitlesCollection(titles);
    SetDefaultTitles(titles, 0);
    EXPECT_EQ(titles.Count(), 32);
    EXPECT_EQ(KeysOf(titles).join(","),
              "1,2,3,4,5,6,7,8,9,10,12,13,14,17,18,19,20,15,16,21,22,23,24,27,28,25,26,29,30,31,32,33");
    EXPECT_THROW(titles.Item("11"), RuntimeFault);
    // A second build replaces the collection rather than extending it.
    CreateTitlesCollection(titles);
    EXPECT_EQ(titles.Count(), 32);
    EXPECT_EQ(titles.Item("1")->Maintitle.ConcentrationBased(), QString());
}

TEST(DefaultTitles, CustomEntriesOnlyWhereTemplatesAskForThem)
{
    graphics::colTitles titles;
    CreateTitlesCollection(titles);
    SetDefaultTitles(titles, 3);
    const QStringList withCustomMain = {"6", "9", "10", "12", "19", "23"};
    for (const auto& set : titles) {
        EXPECT_EQ(set->Maintitle.CustomTitles().Count(), withCustomMain.contains(set->Key) ? 3 : 0) << set->Key.toStdString();
        EXPECT_EQ(set->XTitle.CustomTitles().Count(), set->Key == "12" ? 3 : 0) << set->Key.toStdString();
        EXPECT_EQ(set->YTitle.CustomTitles().Count(), 0);
    }
    EXPECT_EQ(titles.Item("6")->Maintitle.CustomBased("3"), "|Analyte Name| Histogram");
    EXPECT_EQ(titles.Item("12")->Maintitle.CustomBased("2"),
              "|Analyte Name| Cost/Decision |Decision Scale| |Decision Basis| |Custom Criteria Name|");
    EXPECT_EQ(titles.Item("12")->XTitle.CustomBased("1"), "Cleanup Goal");

    CreateTitlesCollection(titles);
    SetDefaultTitles(titles, 0);
    for (const auto& set : titles)
        EXPECT_EQ(set->Maintitle.CustomTitles().Count(), 0);
}

TEST(DefaultTitles, TemplatesAndDependence)
{
    graphics::colTitles titles;
    CreateTitlesCollection(titles);
    SetDefaultTitles(titles, 1);

    auto probability = titles.Item("9");
    EXPECT_TRUE(probability->Maintitle.AnalysisDependent());
    EXPECT_EQ(probability->Maintitle.HumanHealthBased(),
              "|Analyte Name| Probability Map  (|Interpolant|) |Analyte Name|/|Scenario|/|Pathway|/|Carc/Noncarc|/|Age|/|Media|");
    EXPECT_EQ(probability->Maintitle.EcologyBased(2),
              "|Analyte Name| Probability Map Dose for |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day)");

    auto risk = titles.Item("17");
    EXPECT_EQ(risk->Maintitle.ConcentrationBased(), QString());
    EXPECT_EQ(risk->Maintitle.EcologyBased(2), QString());
    EXPECT_EQ(risk->Maintitle.EcologyBased(1), "|Analyte Name|/|Benchmark Name|=|Benchmark Value| (|Interpolant|)");
    EXPECT_EQ(titles.Item("33")->Maintitle.EcologyBased(2),
              "|Analyte Name|Dose for |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day), Interpolant = |Interpolant|");
    EXPECT_EQ(titles.Item("33")->Maintitle.HumanHealthBased(), QString());

    // An analysis-independent title holds its one template in every basis and spreads an edit.
    auto data = titles.Item("1");
    EXPECT_FALSE(data->Maintitle.AnalysisDependent());
    EXPECT_EQ(data->Maintitle.EcologyBased(1), "|Analyte Name| Sample Locations");
    EXPECT_EQ(data->ZTitle.HumanHealthBased(), "|Database Direction|");
    data->Maintitle.setHumanHealthBased("x");
    EXPECT_EQ(data->Maintitle.ConcentrationBased(), "x");
    // A dependent one keeps the edit to its basis.
    probability->Maintitle.setHumanHealthBased("x");
    EXPECT_EQ(probability->Maintitle.ConcentrationBased(), "|Analyte Name| Probability Map (|Interpolant|)");

    EXPECT_EQ(titles.Item("12")->YTitle.ConcentrationBased(), "Cost $");
    EXPECT_EQ(titles.Item("13")->ZTitle.ConcentrationBased(), QString());
}

TEST(DefaultTitles, FontsAndPositionsEverywhere)
{
    graphics::colTitles titles;
    CreateTitlesCollection(titles);
    SetDefaultTitles(titles, 0);
    for (const QString key : {"1", "15", "16", "33"}) {
        auto set = titles.Item(key);
        EXPECT_EQ(set->MainTitleFontName, "Times New Roman");
        EXPECT_EQ(set->MainTitleFontSize, 10);
        EXPECT_TRUE(set->ZTitleFontBold);
        EXPECT_EQ(set->ZTitleFontSize, 8);
        EXPECT_DOUBLE_EQ(set->ZTitleXPosition.XZView, 0.9);
        EXPECT_DOUBLE_EQ(set->ZTitleYPosition.YZView, 0.25);
        EXPECT_EQ(set->ZTitleXPosition.XYView, 0);
        EXPECT_EQ(set->ZTitleXPosition.GeneralGraph, 0);
        EXPECT_DOUBLE_EQ(set->YTitleYPosition.YZView, 0.75);
        EXPECT_DOUBLE_EQ(set->MainTitleXPosition, 0.5);
    }
    auto pj = titles.Item("15");
    EXPECT_EQ(pj->Maintitle.ConcentrationBased(), QString());
    EXPECT_FALSE(pj->Maintitle.AnalysisDependent());
}

TEST(DefaultAxisFormats, OrderOffsetsAndFormats)
{
    graphics::colAxisFormats formats;
    CreateAxisFormatsCollection(formats);
    SetDefaultAxisFormats(formats, 2);
    EXPECT_EQ(formats.Count(), 32);
    EXPECT_EQ(KeysOf(formats).join(","),
              "1,2,3,4,5,6,7,8,9,10,12,13,14,17,18,19,20,21,22,23,15,16,24,27,28,25,26,29,30,31,32,33");
    EXPECT_THROW(formats.Item("11"), RuntimeFault);

    for (const auto& set : formats) {
        EXPECT_DOUBLE_EQ(set->XAxisYPosition.XYView, 0.05);
        EXPECT_DOUBLE_EQ(set->XAxisYPosition.XZView, 0.05);
        EXPECT_DOUBLE_EQ(set->XAxisYPosition.GeneralGraph, 0.05);
        EXPECT_DOUBLE_EQ(set->YAxisYPosition.YZView, 0.05);
        EXPECT_EQ(set->LegendAxisFontName, "Times New Roman");
        EXPECT_EQ(set->LegendAxisFontSize, 8);
        const bool custom = set->Key == "10" || set->Key == "12";
        EXPECT_EQ(set->LegendNumberFormat.CustomTitles().Count(), custom ? 2 : 0) << set->Key.toStdString();
    }
    auto pj = formats.Item("16");
    EXPECT_EQ(pj->XAxisNumberFormat, QString());
    EXPECT_EQ(pj->LegendNumberFormat.ConcentrationBased(), QString());
    EXPECT_DOUBLE_EQ(pj->LegendAxisXPosition, 0.1);

    auto probability = formats.Item("9");
    EXPECT_FALSE(probability->LegendNumberFormat.AnalysisDependent());
    EXPECT_EQ(probability->LegendNumberFormat.EcologyBased(2), "Fixed");
    auto concern = formats.Item("10");
    EXPECT_EQ(concern->LegendNumberFormat.HumanHealthBased(), "Scientific");
    EXPECT_EQ(concern->LegendNumberFormat.CustomBased("2"), "Standard");
    EXPECT_EQ(concern->LegendNumberFormat.ConcentrationBased(), "Fixed");
    auto risk = formats.Item("17");
    EXPECT_EQ(risk->LegendNumberFormat.ConcentrationBased(), QString());
    EXPECT_EQ(risk->LegendNumberFormat.HumanHealthBased(), "#.##E-######");
    EXPECT_EQ(formats.Item("12")->LegendNumberFormat.HumanHealthBased(), "#.##E-####");
    EXPECT_EQ(formats.Item("33")->ZAxisNumberFormat, "Standard");
}
