#include "viewer3d/Modules/modViewerLegend.h"

#include "app/picture/ViewerColorLegend.h"
#include "app/picture/modLegendEngines.h"
#include "platform/draw/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewerLegend, DrawsTheDrawingOfItsStyleWithLabels)
{
    const struct {
        graphics::LegendStyle style;
        draw::Event shape;
    } cases[] = {{graphics::LS_CONTINUOUS, draw::Event::FilledBox}, {graphics::LS_CATEGORICAL, draw::Event::Box}};
    for (const auto& c : cases) {
        draw::RecordingSurface box(100, 300);
        graphics::clsMapStructure description;
        description.ColorLegendPictureBox = &box;
        description.setDataPlotMinimum(0);
        description.setDataPlotMaximum(4);
        description.LegendTop = 10;
        description.LegendHeight = 200;
        description.LegendWidth = 20;
        graphics::ViewerColorLegend legend;
        if (c.style == graphics::LS_CATEGORICAL) {
            legend.setStyle(graphics::LS_CATEGORICAL);
            legend.setNumberOfCategories(4);
            const double thresholds[] = {-1E+20, 1, 3, 1E+20};
            for (int i = 0; i < 4; ++i)
                legend.setCategoryThreshold(i + 1, thresholds[i]);
            legend.setVirtualCategoryTop(4);
            legend.setVirtualCategoryBottom(0);
        }
        viewer3d::modViewerLegend::DrawColorLegend(description, legend);
        EXPECT_FALSE(box.RecordsOf(c.shape).empty());
        EXPECT_FALSE(box.Texts().isEmpty());

        // The same as the shared drawing gives.
        draw::RecordingSurface direct(100, 300);
        if (c.style == graphics::LS_CONTINUOUS)
            graphics::ContinuousLegendEngine(description, legend, direct, true);
        else
            graphics::CategoricalLegendEngine(description, legend, direct, true);
        EXPECT_EQ(box.Records().size(), direct.Records().size());
        EXPECT_EQ(box.Texts(), direct.Texts());
    }

    draw::RecordingSurface box;
    graphics::clsMapStructure description;
    description.ColorLegendPictureBox = &box;
    graphics::ViewerColorLegend legend;
    legend.setStyle(graphics::LegendStyle(0));
    viewer3d::modViewerLegend::DrawColorLegend(description, legend);
    EXPECT_TRUE(box.Records().empty());
}

} // namespace
