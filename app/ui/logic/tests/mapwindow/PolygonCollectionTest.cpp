/*
 * Checks how the working polygons of a space definition become a collection and how that
 * collection is laid out on nine thumbnails. Loading the form moves each level into a polygon of
 * its own and works out one scale for all of them. Scrolling then changes which polygons the
 * thumbnails carry, three to a row, while the selection stays with the polygon and not with the
 * thumbnail.
 */
#include "PolygonFakes.h"

#include "app/ui/logic/mapwindow/PolygonCollectionModel.h"

#include <gtest/gtest.h>

using namespace modPolygonalCode;
using namespace uilogic;

namespace {

// A collection of `count` triangles, polygon p moved p units east.
std::shared_ptr<clsPolygons> Triangles(int count)
{
    auto polygons = std::make_shared<clsPolygons>();
    for (int p = 1; p <= count; ++p) {
        PolygonSides sides(6, 3);
        const double xs[] = {0, 2, 1}, ys[] = {0, 0, 2};
        for (int j = 1; j <= 3; ++j) {
            sides(1, j) = xs[j - 1] + p;
            sides(2, j) = ys[j - 1];
            // The modulo closes the triangle: for side 3, j % 3 is 0, so it ends where side 1
            // starts.
            sides(3, j) = xs[j % 3] + p;
            sides(4, j) = ys[j % 3];
        }
        auto polygon = std::make_shared<clsPolygon>();
        polygon->setSides(sides);
        polygons->Add(polygon, QString::number(p));
    }
    return polygons;
}

struct CollectionTest : ::testing::Test {
    ProgramStateScope scope;
    ProgramState& s = State();
    PolygonCollectionModel model{s};

    // A hidden thumbnail reads as 0, which no polygon number uses, so one list shows both
    // visibility and order.
    std::vector<long> ShownTags() const
    {
        std::vector<long> tags;
        for (int t = 1; t <= PolygonCollectionModel::kThumbnails; ++t)
            tags.push_back(model.Thumbnail(t).Visible ? model.Thumbnail(t).Tag : 0);
        return tags;
    }
    int Bordered() const
    {
        for (int t = 1; t <= PolygonCollectionModel::kThumbnails; ++t)
            if (model.Thumbnail(t).Bordered)
                return t;
        return 0;
    }
};

} // namespace

TEST(RowScroll, ThreeThumbnailsARowThreeRowsShown)
{
    // The values follow c / 3 + c % 3 - 2 with a floor of 1, so they do not rise steadily: 11
    // gives 3 + 2 - 2 = 3, but 12 gives 4 + 0 - 2 = 2.
    const int expected[] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 3, 2, 3, 4};
    for (long c = 0; c <= 14; ++c)
        EXPECT_EQ(RowScrollMaximum(c), expected[c]) << c;
}

TEST_F(CollectionTest, EveryLevelBecomesAPolygonUnderItsNumberAndTheLevelsAreEmptied)
{
    auto& w = s.WorkingPolygons;
    w.WorkingPolygonNumberOfLevels = 3;
    PutPolygon(s, 1, {{0, 0}, {4, 0}, {2, 3}});
    PutPolygon(s, 3, {{1, 1}, {5, 1}, {5, 6}, {1, 6}});
    // This low bound lies above the high bound of 1 on every line, so a MaximumZ of 7 shows that
    // low bounds count towards the maximum too.
    w.WorkingPolygon(3, 2, LineZLow) = 7;
    s.SpaceDefinitions.Name(1) = "Pit";
    s.CurrentSpaceDefinition = 1;
    model.Form_Load();
    const clsPolygons& polygons = *model.ThePolygons();
    ASSERT_EQ(polygons.Count(), 3);
    EXPECT_EQ(model.Caption(), "Polygon collection for Pit.");
    EXPECT_EQ(polygons.Item("2")->LineCount(), 0);
    // With no line to narrow them, the extremes keep their start values.
    EXPECT_EQ(polygons.Item("2")->MinimumX(), 1E+20);
    EXPECT_EQ(polygons.Item("2")->MaximumY(), -1E+20);
    const clsPolygon& last = *polygons.Item(3);
    EXPECT_EQ(last.LineCount(), 4);
    EXPECT_EQ(last.Sides()(4, 2), 6);
    EXPECT_EQ(last.MinimumX(), 1);
    EXPECT_EQ(last.MaximumY(), 6);
    EXPECT_EQ(last.MaximumZ(), 7);
    for (qint32 level = 1; level <= 3; ++level)
        EXPECT_EQ(w.WorkingPolygonLineCount(level), 0);
    // Emptying resets the line counts only; the number of levels and the old coordinates stay.
    EXPECT_EQ(w.WorkingPolygonNumberOfLevels, 3);
    EXPECT_EQ(w.WorkingPolygon(3, 1, LineX1), 1);

    // One common scale over all polygons, the empty one adding nothing; its thumbnail shows.
    EXPECT_EQ(ShownTags(), (std::vector<long>{1, 2, 3, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(model.ScaleIsValid());
    EXPECT_EQ(model.ScaleLeft(), 0);
    EXPECT_EQ(model.ScaleTop(), 6);
    // The triangle spans x 0 to 4 and y 0 to 3, the other polygon x 1 to 5 and y 1 to 6, so
    // together 5 by 6, plus a tenth. The height is negative because y grows upwards from the
    // bottom.
    EXPECT_DOUBLE_EQ(model.ScaleWidth(), 1.1 * 5);
    EXPECT_DOUBLE_EQ(model.ScaleHeight(), -1.1 * 6);
}

TEST_F(CollectionTest, PolygonsWithoutExtentShowEmptyThumbnails)
{
    s.WorkingPolygons.WorkingPolygonNumberOfLevels = 2;
    model.Form_Load();
    EXPECT_FALSE(model.ScaleIsValid());
    EXPECT_EQ(ShownTags(), (std::vector<long>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CollectionTest, ScrollingByRowsAndTheSelectedPolygonsMark)
{
    model.setThePolygons(Triangles(7));
    model.FillPolygonsIntoThePictureBoxes();
    EXPECT_EQ(ShownTags(), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 0, 0}));
    EXPECT_EQ(model.ScrollMaximum(), 1);

    model.setThePolygons(Triangles(10));
    EXPECT_EQ(model.ScrollMaximum(), 2);
    model.FillPolygonsIntoThePictureBoxes();
    model.picPolygon_DragDrop(5);
    EXPECT_EQ(model.SelectedPolygon(), 5);
    EXPECT_EQ(Bordered(), 5);
    model.RowScroll_Change(2);
    // Row 2 starts at polygon (2 - 1) * 3 + 1 = 4, so polygon 5 moves from thumbnail 5 to
    // thumbnail 2 and takes its border along.
    EXPECT_EQ(ShownTags(), (std::vector<long>{4, 5, 6, 7, 8, 9, 10, 0, 0}));
    EXPECT_EQ(Bordered(), 2);
    model.picPolygon_DragDrop(1);
    EXPECT_EQ(model.SelectedPolygon(), 4);
    model.RowScroll_Change(1);
    EXPECT_EQ(Bordered(), 4);
    model.picPolygon_DragDrop(2);
    model.RowScroll_Change(2);
    // Polygon 2 is selected but lies above the first shown row, so no thumbnail is marked.
    EXPECT_EQ(Bordered(), 0);
}
