#include "app/ui/logic/judgement/ProfessionalJudgmentRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace uilogic;

NewDataSetTexts ValidTexts()
{
    NewDataSetTexts t;
    t.Name = "Prior";
    t.Threshold = "0";
    t.MinimumEasting = "0";
    t.MaximumEasting = "100";
    t.MinimumNorthing = "0";
    t.MaximumNorthing = "50";
    t.MinimumDepth = "0";
    t.MaximumDepth = "10";
    t.EastingResolution = "50";
    t.NorthingResolution = "50";
    t.DepthResolution = "1";
    return t;
}

constexpr const char* kNameCharacters = "The name cannot begin with a blank or contain any of the characters . ! ` [ ]";

TEST(CheckTheEntries, TheFirstFailingRuleSpeaksAndTakesTheFocus)
{
    const struct {
        const char* what;
        std::function<void(NewDataSetTexts&)> change;
        const char* message;
        const char* focus;
    } cases[] = {
        {"empty name", [](auto& t) { t.Name = ""; t.MaximumDepth = "x"; }, "You must enter a valid name.", "txtName"},
        {"41 characters", [](auto& t) { t.Name = QString(41, '['); }, "Name cannot exceed 40 characters.", "txtName"},
        {"bracket", [](auto& t) { t.Name = "Prior [2]"; t.MaximumDepth = "x"; }, kNameCharacters, "txtName"},
        {"dot", [](auto& t) { t.Name = "Prior.2"; }, kNameCharacters, "txtName"},
        {"exclamation", [](auto& t) { t.Name = "Prior!"; }, kNameCharacters, "txtName"},
        {"back quote", [](auto& t) { t.Name = "`Prior"; }, kNameCharacters, "txtName"},
        {"leading blank", [](auto& t) { t.Name = " Prior"; }, kNameCharacters, "txtName"},
        {"max depth", [](auto& t) { t.MaximumDepth = "deep"; t.MaximumEasting = ""; }, "Invalid maximum depth value.", "txtMaximumDepth"},
        {"max easting", [](auto& t) { t.MaximumEasting = ""; }, "Invalid maximum easting value.", "txtMaximumEasting"},
        {"max northing", [](auto& t) { t.MaximumNorthing = "n"; }, "Invalid maximum northing value.", "txtMaximumNorthing"},
        {"min depth", [](auto& t) { t.MinimumDepth = ""; }, "Invalid minimum depth value.", "txtMinimumDepth"},
        {"min easting", [](auto& t) { t.MinimumEasting = "-"; }, "Invalid minimum easting value.", "txtMinimumEasting"},
        {"min northing", [](auto& t) { t.MinimumNorthing = ""; }, "Invalid minimum northing value.", "txtMinimumNorthing"},
        {"threshold", [](auto& t) { t.Threshold = ""; t.NorthingResolution = "1.5"; }, "Invalid threshold value.", "txtThreshold"},
        {"northing 1.5", [](auto& t) { t.NorthingResolution = "1.5"; t.EastingResolution = "1.5"; }, "Invalid number for northing resolution.", "txtNorthingResolution"},
        {"easting 1.5", [](auto& t) { t.EastingResolution = "1.5"; t.DepthResolution = "x"; }, "Invalid number for easting resolution.", "txtEastingResolution"},
        {"depth 1.5", [](auto& t) { t.DepthResolution = "1.5"; t.NorthingResolution = "0"; }, "Invalid number for depth resolution.", "txtDepthResolution"},
        {"northing 0", [](auto& t) { t.NorthingResolution = "0"; t.DepthResolution = "0"; }, "Invalid number for northing resolution.", "txtNorthingResolution"},
        {"depth 0", [](auto& t) { t.DepthResolution = "0"; t.EastingResolution = "-2"; }, "Invalid number for depth resolution.", "txtDepthResolution"},
        {"easting 0", [](auto& t) { t.EastingResolution = "0"; t.MinimumDepth = "20"; }, "Invalid number for easting resolution.", "txtEastingResolution"},
        {"depth order", [](auto& t) { t.MinimumDepth = "20"; t.MinimumEasting = "100"; }, "Maximum Depth must be greater than or equal to Minimum Depth.", "txtMaximumDepth"},
        {"easting range 0", [](auto& t) { t.MinimumEasting = "100"; t.MinimumNorthing = "60"; }, "Maximum Easting must be greater than Minimum Easting.", "txtMaximumEasting"},
        {"northing range 0", [](auto& t) { t.MinimumNorthing = "50"; }, "Maximum Northing must be greater than Minimum Northing.", "txtMaximumNorthing"},
        {"too many blocks", [](auto& t) { t.EastingResolution = "100000"; t.NorthingResolution = "100000"; }, "The grid has too many blocks.", "txtEastingResolution"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewDataSetTexts t = ValidTexts();
        c.change(t);
        const EntryCheck check = CheckTheEntries(t);
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.message, QString::fromLatin1(c.message));
        EXPECT_EQ(check.focus, QString::fromLatin1(c.focus));
    }
}

TEST(CheckTheEntries, AcceptsFortyCharactersAFlatLayerAndExponents)
{
    NewDataSetTexts t = ValidTexts();
    t.Name = QString(39, 'a') + "'";  // other punctuation is fine
    t.MinimumDepth = t.MaximumDepth = "3";
    t.Threshold = "1E-3";
    EXPECT_TRUE(CheckTheEntries(t).ok);
}

// A 5 x 4 grid of 10 x 20 blocks from (100, 200).
clsGeospatialParameters Grid()
{
    clsGeospatialParameters g;
    g.setNumberOfX(5);
    g.setNumberOfY(4);
    g.setNumberOfZ(2);
    g.setXBegin(100);
    g.setyBegin(200);
    g.setXSize(10);
    g.setYSize(20);
    return g;
}

TEST(DetermineRowAndColumnIDs, BrushesAreClippedToTheGrid)
{
    const clsGeospatialParameters g = Grid();
    const struct {
        double x, y;
        long brush;
        BlockRange expected;
    } cases[] = {
        {125, 230, 0, {3, 3, 2, 2}},
        {120, 230, 0, {2, 2, 2, 2}},   // on the line XBegin + 2 XSize: column 2
        {100, 200, 0, {1, 1, 1, 1}},   // the corner itself
        {101, 201, 1, {1, 2, 1, 2}},   // a corner: 2 x 2 painted
        {125, 250, 1, {2, 4, 2, 4}},
        {101, 250, 2, {1, 4, 1, 4}},   // first column: 1 to 4
        {149, 270, 2, {3, 5, 2, 4}},   // last column: the last three
        {99.9, 250, 0, {}},            // left of the grid
        {150.1, 250, 2, {}},           // right of it
        {125, 280.5, 1, {}},           // above it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " brush " << c.brush);
        const BlockRange r = DetermineRowAndColumnIDs(g, c.x, c.y, c.brush);
        EXPECT_EQ(r.ColumnStart, c.expected.ColumnStart);
        EXPECT_EQ(r.ColumnEnd, c.expected.ColumnEnd);
        EXPECT_EQ(r.RowStart, c.expected.RowStart);
        EXPECT_EQ(r.RowEnd, c.expected.RowEnd);
    }
}

TEST(PaintingRanges, ValuesGoToTheLayerAndOutlinesKeepTheBrushSize)
{
    const clsGeospatialParameters g = Grid();
    PriorBlockGrid values(5, 4, 2);
    const BlockRange corner = DetermineRowAndColumnIDs(g, 101, 201, 1);
    UpdateTheProbabilityValue(2, corner, values, 0.7);
    UpdateTheStandardDeviationValue(2, DetermineRowAndColumnIDs(g, 0, 0, 1), values, 0.3);  // outside: nothing
    int painted = 0;
    for (qint32 z = 1; z <= 2; ++z)
        for (qint32 y = 1; y <= 4; ++y)
            for (qint32 x = 1; x <= 5; ++x)
                painted += values(x, y, z) == 0.7;
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(values(2, 2, 2), 0.7);
    EXPECT_EQ(values(2, 2, 1), 0);

    const SiteRect box = BoxOfRange(g, corner);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.bottom, 200);
    EXPECT_EQ(box.width, 20);
    EXPECT_EQ(box.height, 40);
    const BrushOutline outline = BrushOutlineOf(g, corner, 1);
    EXPECT_EQ(outline.width, 30);  // 3 x 3 though only 2 x 2 are painted
    EXPECT_EQ(outline.height, 60);
    EXPECT_EQ(outline.left, 100);
    EXPECT_EQ(outline.top, 240);
}

TEST(PaintingLegends, ClassesMapToCategoriesBelowTheirValues)
{
    auto p = DevelopLegendForProbability();
    ASSERT_EQ(p->NumberOfCategories(), 12);
    EXPECT_EQ(p->CategoryThreshold(1), 0.01 - 1E-10);
    EXPECT_EQ(p->CategoryThreshold(11), 0.99 - 1E-10);
    EXPECT_EQ(p->CategoryColor(11), graphics::RGBNumber(255, 0, 0));
    EXPECT_EQ(p->CategoryColor(12), graphics::RGBNumber(255, 255, 255));
    EXPECT_EQ(p->CategoryThreshold(12), 2);
    EXPECT_EQ(p->VirtualCategoryTop(), 1);
    EXPECT_EQ(p->Style(), graphics::LS_CATEGORICAL);

    auto u = DevelopLegendForUncertainty();
    ASSERT_EQ(u->NumberOfCategories(), 4);
    EXPECT_EQ(u->CategoryColor(1), graphics::RGBNumber(0, 0, 192));
    EXPECT_EQ(u->CategoryThreshold(3), 0.3 - 1E-10);
    EXPECT_EQ(u->CategoryThreshold(4), 1);
    EXPECT_EQ(u->Style(), graphics::LS_CATEGORICAL);
    EXPECT_EQ(CertaintyClasses()[0].value, kUnpaintedValue);
    EXPECT_EQ(ProbabilityClasses()[11].value, kUnpaintedValue);
}

} // namespace
