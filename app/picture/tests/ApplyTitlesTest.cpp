#include "app/picture/modApplyTitles.h"

#include "FakeTitleState.h"

#include <gtest/gtest.h>

using namespace graphics;

namespace {

// One title set and one axis-format set per code, each text naming its basis so that the
// chosen variant is visible, and each placement and font distinct per axis and view.
struct ApplyFixture : ::testing::Test {
    colTitles titles;
    std::shared_ptr<clsAxisFormats> formats = std::make_shared<clsAxisFormats>();
    FakeTitleState state;

    static void FillVariants(clsPrimaryTitles& t, const QString& prefix)
    {
        t.setAnalysisDependent(true);
        t.setConcentrationBased(prefix + "C");
        t.setHumanHealthBased(prefix + "H");
        t.setEcologyBased(1, prefix + "E1");
        t.setEcologyBased(2, prefix + "E2");
        t.setCustomBased("1", prefix + "U1");
    }

    static void FillViews(clsGraphicalViews& v, double base)
    {
        v = {base + 0.1, base + 0.2, base + 0.3, base + 0.4};
    }

    void SetUp() override
    {
        for (long code : {2L, 9L, 10L, 12L, 13L, 15L, 17L, 19L}) {
            auto set = titles.Add(std::make_shared<clsTitles>(), QString::number(code));
            FillVariants(set->Maintitle, "M");
            FillVariants(set->XTitle, "|Plexa Direction| X");
            FillVariants(set->YTitle, "|Plexa Direction| Y");
            FillVariants(set->ZTitle, "|Plexa Direction| Z");
            FillViews(set->XTitleXPosition, 10);
            FillViews(set->XTitleYPosition, 20);
            FillViews(set->YTitleXPosition, 30);
            FillViews(set->YTitleYPosition, 40);
            FillViews(set->ZTitleXPosition, 50);
            FillViews(set->ZTitleYPosition, 60);
        }
        FillVariants(formats->LegendNumberFormat, "F");
        formats->LegendAxisFontName = "Legend Font";
        formats->LegendAxisFontSize = 7;
        formats->LegendAxisXPosition = 0.125;
        formats->XAxisFontName = "X Font";
        formats->XAxisNumberFormat = "X Format";
        formats->XAxisFontSize = 9;
        formats->YAxisFontName = "Y Font";
        formats->YAxisNumberFormat = "Y Format";
        formats->YAxisFontBold = true;
        formats->ZAxisFontName = "Z Font";
        formats->ZAxisNumberFormat = "Z Format";
        formats->ZAxisFontItalic = true;
        FillViews(formats->XAxisYPosition, 1);
        FillViews(formats->YAxisXPosition, 2);
        FillViews(formats->YAxisYPosition, 3);
        FillViews(formats->ZAxisXPosition, 4);
    }

    clsMapTitleFormats Map(long code, long analysis, PictureViewFlags views, long basis)
    {
        clsMapTitleFormats map;
        map.Maintitle = "previous";
        map.LegendFontType = "previous";
        map.AxisFormat = formats;
        map.TitleInformation = titles.Item(QString::number(code));
        ApplyMapTitlesAndFormats(code, 0, map, titles, analysis, views, basis, state);
        return map;
    }

    clsPictureTitleFormats Graph(long code, long analysis, long basis)
    {
        clsPictureTitleFormats graph;
        graph.AxisFormat = formats;
        graph.TitleInformation = titles.Item(QString::number(code));
        ApplyGraphTitlesAndFormats(code, graph, titles, analysis, 0, basis, state);
        return graph;
    }
};

const PictureViewFlags kPlan{true, false, false};

} // namespace

TEST_F(ApplyFixture, MainTitleAndLegendFormatVariant)
{
    const struct {
        long code, analysis, basis, design;
        const char* main;   // expected main title; "previous" when not set
        const char* legend; // expected legend number format
    } cases[] = {
        {9, 1, 1, 1, "MC", "FC"},           {9, 2, 1, 1, "MH", "FC"},
        {9, 3, 2, 1, "ME2", "FC"},          {10, 3, 2, 1, "ME2", "FE2"},
        {10, 3, 0, 1, "previous", "previous"}, {10, 4, 1, 1, "MU1", "FU1"},
        {10, 5, 1, 1, "", ""},              {13, 3, 2, 1, "MC", "FC"},
        {13, 3, 2, 3, "ME2", "FE2"},        {13, 4, 2, 3, "MC", "FC"},
        {17, 1, 1, 1, "previous", "previous"}, {17, 3, 2, 1, "ME1", "FE1"},
        {19, 1, 1, 1, "previous", "previous"}, {19, 3, 2, 1, "ME2", "FE2"},
        {15, 1, 1, 1, "previous", "previous"}, {2, 2, 1, 1, "previous", "previous"},
    };
    for (const auto& c : cases) {
        state.sampleDesign = c.design;
        const auto map = Map(c.code, c.analysis, kPlan, c.basis);
        EXPECT_EQ(map.Maintitle, QString::fromLatin1(c.main)) << c.code << "/" << c.analysis << "/" << c.basis;
        EXPECT_EQ(map.LegendFontType, QString::fromLatin1(c.legend)) << c.code << "/" << c.analysis << "/" << c.basis;
    }
}

TEST_F(ApplyFixture, NorthingDepthViewUsesNorthingAndDepthAxes)
{
    const auto map = Map(9, 2, {false, false, true}, 1);
    EXPECT_EQ(map.XAxisTitle, "Northing YC");
    EXPECT_EQ(map.YAxisTitle, "Depth ZC");
    EXPECT_EQ(map.XAxisFontName, "Y Font");
    EXPECT_EQ(map.XAxisFontType, "Y Format");
    EXPECT_TRUE(map.XAxisFontBold);
    EXPECT_EQ(map.YAxisFontName, "Z Font");
    EXPECT_EQ(map.YAxisFontType, "Z Format");
    EXPECT_TRUE(map.YAxisFontItalic);
    EXPECT_DOUBLE_EQ(map.XAxisVerticalPosition, 3.3);          // YAxisYPosition.YZView
    EXPECT_DOUBLE_EQ(map.YAxisHorizontalPosition, 4.3);        // ZAxisXPosition.YZView
    EXPECT_DOUBLE_EQ(map.XAxisTitleHorizontalPosition, 30.3);  // YTitleXPosition
    EXPECT_DOUBLE_EQ(map.XAxisTitleVerticalPosition, 40.3);    // YTitleYPosition
    EXPECT_DOUBLE_EQ(map.YAxisTitleHorizontalPosition, 50.3);  // ZTitleXPosition
    EXPECT_DOUBLE_EQ(map.YAxisTitleVerticalPosition, 60.3);    // ZTitleYPosition
    EXPECT_EQ(map.TrueXAxisTitle, "Easting XC");
    EXPECT_EQ(map.TrueYAxisTitle, "Northing YC");
    EXPECT_EQ(map.TrueZAxisTitle, "Depth ZC");
    EXPECT_EQ(map.LegendFontName, "Legend Font");
    EXPECT_DOUBLE_EQ(map.LegendHorizontalPosition, 0.125);
}

TEST_F(ApplyFixture, PlanAndEastingDepthViews)
{
    const auto plan = Map(9, 1, kPlan, 1);
    EXPECT_EQ(plan.XAxisTitle, "Easting XC");
    EXPECT_EQ(plan.YAxisTitle, "Northing YC");
    EXPECT_EQ(plan.XAxisFontType, "X Format");
    EXPECT_EQ(plan.YAxisFontType, "Y Format");
    EXPECT_DOUBLE_EQ(plan.XAxisVerticalPosition, 1.1);
    EXPECT_DOUBLE_EQ(plan.YAxisHorizontalPosition, 2.1);
    EXPECT_DOUBLE_EQ(plan.YAxisTitleVerticalPosition, 40.1);

    const auto section = Map(9, 1, {false, true, false}, 1);
    EXPECT_EQ(section.XAxisTitle, "Easting XC");
    EXPECT_EQ(section.YAxisTitle, "Depth ZC");
    EXPECT_EQ(section.YAxisFontType, "Z Format");
    EXPECT_DOUBLE_EQ(section.XAxisVerticalPosition, 1.2);
    EXPECT_DOUBLE_EQ(section.YAxisHorizontalPosition, 4.2);
    EXPECT_DOUBLE_EQ(section.YAxisTitleVerticalPosition, 60.2);
}

TEST_F(ApplyFixture, NoViewLeavesPlacementsAndAxesUntouched)
{
    const auto map = Map(9, 1, {}, 1);
    EXPECT_EQ(map.XAxisTitle, QString());
    EXPECT_EQ(map.XAxisFontName, QString());
    EXPECT_EQ(map.XAxisVerticalPosition, 0);
    EXPECT_EQ(map.Maintitle, "MC");
    EXPECT_EQ(map.TrueZAxisTitle, "Depth ZC");
    EXPECT_EQ(map.LegendFontSize, 7);
}

TEST_F(ApplyFixture, MissingSetsFail)
{
    clsMapTitleFormats map;
    EXPECT_THROW(ApplyMapTitlesAndFormats(9, 0, map, titles, 1, kPlan, 1, state), std::invalid_argument);
    map.AxisFormat = formats;
    map.TitleInformation = titles.Item("9");
    EXPECT_THROW(ApplyMapTitlesAndFormats(11, 0, map, titles, 1, kPlan, 1, state), RuntimeFault);
}

TEST_F(ApplyFixture, GraphTexts)
{
    const struct {
        long code, analysis, basis;
        const char *main, *x, *y, *legend;
    } cases[] = {
        {2, 2, 1, "MC", "Easting XC", "Northing YC", "FC"},
        {12, 1, 1, "MC", "Easting XC", "Northing YC", "FC"},
        {12, 2, 1, "MH", "Easting XH", "Northing YC", "FH"},
        {12, 3, 1, "ME1", "Easting XE1", "Northing YC", "FE1"},
        {12, 3, 7, "", "", "Northing YC", ""},
        {12, 4, 1, "MU1", "Easting XU1", "Northing YC", "FU1"},
        {9, 1, 1, "", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto graph = Graph(c.code, c.analysis, c.basis);
        EXPECT_EQ(graph.Maintitle, c.main) << c.code << "/" << c.analysis;
        EXPECT_EQ(graph.XAxisTitle, c.x) << c.code << "/" << c.analysis;
        EXPECT_EQ(graph.YAxisTitle, c.y) << c.code << "/" << c.analysis;
        EXPECT_EQ(graph.LegendFontType, c.legend) << c.code << "/" << c.analysis;
        // Fonts, formats and graph placements whatever the code.
        EXPECT_EQ(graph.XAxisFontType, "X Format");
        EXPECT_EQ(graph.YAxisFontType, "Y Format");
        EXPECT_DOUBLE_EQ(graph.XAxisTitleHorizontalPosition, 10.4);
        EXPECT_DOUBLE_EQ(graph.YAxisTitleVerticalPosition, 40.4);
        EXPECT_DOUBLE_EQ(graph.XAxisVerticalPosition, 1.4);
        EXPECT_DOUBLE_EQ(graph.YAxisHorizontalPosition, 2.4);
    }
}
