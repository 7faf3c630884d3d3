#include "app/ui/logic/mapwindow/DataLevelBarsModel.h"

#include <gtest/gtest.h>

using namespace uilogic;

namespace {

// Easting 0..100 with levels 0, 25, 50, 100; northing 0..100 with two levels; depth flat at 5.
class DataLevelBars : public ::testing::Test {
protected:
    DataLevelBars()
    {
        Fill(0, 0, 100, {0, 25, 50, 100});
        Fill(1, 0, 100, {0, 100});
        Fill(2, 5, 5, {5, 5, 5});
        model.SetLabelHeight(20);
        model.ArrangeLevelBars();
    }
    void Fill(int b, double min, double max, std::vector<double> levels)
    {
        model.Bar(b).Minimum = min;
        model.Bar(b).Maximum = max;
        for (std::size_t k = 0; k < levels.size(); ++k)
            model.SetLevel(b, long(k + 1), levels[k]);
    }
    std::vector<double> Levels(int b) const { return model.Bar(b).levels; }
    std::vector<double> Markers(int b) const { return model.Bar(b).markers; }

    DataLevelBarsModel model;
};

TEST_F(DataLevelBars, LevelsAndHeightsMapBothWays)
{
    EXPECT_EQ(model.HeightOfLevel(0, 25), 300);
    EXPECT_EQ(model.LevelAtHeight(0, 500), 50);
    EXPECT_EQ(Markers(0), (std::vector<double>{100, 300, 500, 900}));
    EXPECT_EQ(model.Bar(0).texts[1], "25");
    // A bar without scale puts its levels at its middle, and nothing divides by zero.
    EXPECT_EQ(Markers(2), (std::vector<double>{500, 500, 500}));
    // Writing beyond the end grows the list.
    DataLevelBarsModel fresh;
    fresh.SetLevel(1, 3, 7);
    EXPECT_EQ(fresh.Bar(1).levels, (std::vector<double>{0, 0, 7}));
}

TEST_F(DataLevelBars, ADraggedLevelStopsAtItsNeighbours)
{
    // The label's top at y puts the marker at y + 10.
    struct Case {
        long element;
        double top;
        double marker;
        QString text;
    } cases[] = {
        {1, 390, 400, "37.5"},
        {1, 600, 500, "50"},  // beyond the next marker: stops on it
        {2, 190, 500, "50"},  // above the previous one (now at 500): stops on it
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(model.DragLabel(0, c.element, c.top)) << c.top;
        EXPECT_EQ(model.Bar(0).markers[std::size_t(c.element)], c.marker) << c.top;
        EXPECT_EQ(model.Bar(0).texts[std::size_t(c.element)], c.text) << c.top;
        EXPECT_EQ(model.Level(0, c.element + 1), c.text.toDouble()) << c.top;
    }
    // The label's middle off the bar, an end level, a bar without scale: nothing moves.
    EXPECT_FALSE(model.DragLabel(0, 1, 891));
    EXPECT_FALSE(model.DragLabel(0, 0, 300));
    EXPECT_FALSE(model.DragLabel(0, 3, 300));
    EXPECT_FALSE(model.DragLabel(2, 1, 300));
    EXPECT_EQ(Levels(0), (std::vector<double>{0, 50, 50, 100}));
    EXPECT_EQ(Markers(2), (std::vector<double>{500, 500, 500}));
}

TEST_F(DataLevelBars, AddingInsertsBetweenMarkersAndEndsOnAPressOnTheBarHeights)
{
    struct Case {
        double x, y;
        bool stillAdding;
        std::vector<double> easting;
        std::vector<double> northing;
    } cases[] = {
        {150, 99, true, {0, 25, 50, 100}, {0, 100}},          // above the bars: adding goes on
        {150, 901, true, {0, 25, 50, 100}, {0, 100}},         // below them
        {150, 900, false, {0, 25, 50, 100}, {0, 100}},        // at the last marker: nothing added
        {150, 700, false, {0, 25, 50, 75, 100}, {0, 100}},    // between 50 and 100
        {450, 200, false, {0, 25, 50, 75, 100}, {0, 12.5, 100}},  // a bar of two levels takes a third
        {750, 500, false, {0, 25, 50, 75, 100}, {0, 12.5, 100}},  // a bar without scale takes none
    };
    for (const Case& c : cases) {
        model.StartAddingALevel();
        model.SurfacePressed(c.x, c.y);
        EXPECT_EQ(model.AddingALevel(), c.stillAdding) << c.x << "," << c.y;
        EXPECT_EQ(Levels(0), c.easting) << c.x << "," << c.y;
        EXPECT_EQ(Levels(1), c.northing) << c.x << "," << c.y;
        model.SurfacePressed(150, 900);  // ends any adding left on, adding nothing
    }
    EXPECT_EQ(Markers(0), (std::vector<double>{100, 300, 500, 700, 900}));
    EXPECT_EQ(model.Bar(1).texts, (std::vector<QString>{"0", "12.5", "100"}));
    EXPECT_EQ(Levels(2), (std::vector<double>{5, 5, 5}));
}

TEST_F(DataLevelBars, ATypedLevelIsCheckedAgainstTheBoundsAndItsNeighbours)
{
    struct Case {
        QString text;
        bool accepted;
    } cases[] = {
        {"", false},  {"abc", false},  {"-1", false}, {"101", false}, {"51", false},
        {"0.00", true}, {"50.0", true}, {"30", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model.OpenManualLevel(0, 1));
        model.DropOnTrash(0, 0);  // an end level cannot be deleted
        EXPECT_EQ(model.ManualLevelEntered(c.text), c.accepted) << c.text.toStdString();
        EXPECT_EQ(model.ManualLevelOpen(), !c.accepted) << c.text.toStdString();
        if (c.accepted) {
            EXPECT_EQ(model.Bar(0).texts[1], c.text);  // shown as typed
            EXPECT_EQ(model.Level(0, 2), c.text.toDouble());
            EXPECT_EQ(model.Bar(0).markers[1], 100 + 8 * c.text.toDouble());
        }
        model.CloseManualLevel();
    }
    // End levels and a bar of two levels take no typing.
    EXPECT_FALSE(model.OpenManualLevel(0, 0));
    EXPECT_FALSE(model.OpenManualLevel(0, 3));
    EXPECT_FALSE(model.OpenManualLevel(1, 1));
    // A bar without scale takes typing within its bounds.
    ASSERT_TRUE(model.OpenManualLevel(2, 1));
    EXPECT_FALSE(model.ManualLevelEntered("6"));
    EXPECT_TRUE(model.ManualLevelEntered("5.0"));
    EXPECT_EQ(model.Bar(2).markers[1], 500);
}

TEST_F(DataLevelBars, DeletingMovesTheLaterLevelsDown)
{
    model.StartAddingALevel();
    model.SurfacePressed(150, 700);  // 0, 25, 50, 75, 100
    model.DropOnTrash(0, 2);
    EXPECT_EQ(Levels(0), (std::vector<double>{0, 25, 75, 100}));
    EXPECT_EQ(Markers(0), (std::vector<double>{100, 300, 700, 900}));
    EXPECT_EQ(model.Bar(0).texts, (std::vector<QString>{"0", "25", "75", "100"}));
    for (long end : {0L, 3L})
        model.DropOnTrash(0, end);
    model.DropOnTrash(1, 1);  // a bar of two levels keeps both
    EXPECT_EQ(model.NumberOfLevels(0), 4);
    EXPECT_EQ(model.NumberOfLevels(1), 2);
}

TEST_F(DataLevelBars, NoDragWhileTypingOrAdding)
{
    ASSERT_TRUE(model.OpenManualLevel(0, 2));
    EXPECT_FALSE(model.DragLabel(0, 1, 390));
    model.CloseManualLevel();
    model.StartAddingALevel();
    EXPECT_FALSE(model.DragLabel(0, 1, 390));
    EXPECT_EQ(Levels(0), (std::vector<double>{0, 25, 50, 100}));
}

} // namespace
