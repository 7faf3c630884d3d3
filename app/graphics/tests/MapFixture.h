/*
 * Assembles a map structure together with the surroundings it points at, so that a drawing test
 * can start from a known picture and change one thing at a time. The constructor writes the shared
 * program state, gives the map pointers to the recording host and status sink, and calls SetWindow
 * for the plot and its scale; blocks, legend and titles follow. Before drawing, a test may call
 * SetWindow or Post, or assign a legend from Categorical or Continuous. Of reads back what a
 * recording surface kept.
 */
#pragma once

// A map picture ready to draw on a recording map window: a 4 x 4 block grid of 25-unit blocks
// over 0..100 in both directions, value range 0..10, one contaminant current, the messages
// and the status texts recorded.

#include "app/graphics/clsSpatialMapper.h"
#include "app/picture/RecordingMapWindowHost.h"
#include "app/picture/clsTitles.h"
#include "app/picture/modDefaultLegends.h"
#include "app/modelling/modModellingMessages.h"
#include "app/workspace/ProgramState.h"
#include "app/graphics/tests/PlainTitles.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/runtime/Progress.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace graphics::fixtures {

// A categorical legend of the thresholds given (open ends included) and one colour per class,
// its band ends placed as the legend editor places them.
inline std::shared_ptr<clsLegend> Categorical(const std::vector<double>& thresholds,
                                              const std::vector<draw::Color>& colours, bool even = false)
{
    auto legend = std::make_shared<clsLegend>();
    legend->setStyle(LS_CATEGORICAL);
    // The count is that of the thresholds, one more than the classes they bound: the fixture's
    // five thresholds make four classes and take four colours. Both are numbered from 1, hence the
    // i + 1.
    legend->setNumberOfCategories(std::int32_t(thresholds.size()));
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        legend->setCategoryThreshold(std::int32_t(i + 1), thresholds[i]);
    for (std::size_t i = 0; i < colours.size(); ++i)
        legend->setCategoryColor(std::int32_t(i + 1), colours[i]);
    legend->setEvenSpacing(even);
    SetVirtualCategoryBounds(*legend);
    return legend;
}

// The program's default continuous legend, palette built (300 colours).
inline std::shared_ptr<clsLegend> Continuous()
{
    PictureLegendKeyArray keys;
    colLegends legends;
    CreateDefaultLegends(keys, legends);
    auto legend = std::make_shared<clsLegend>(*legends.Item(QStringLiteral("Default Continuous")));
    legend->BuildTheColorPalette();
    return legend;
}

inline constexpr draw::Color kLow = draw::RGB(0, 0, 255);
inline constexpr draw::Color kMiddle = draw::RGB(0, 255, 0);
inline constexpr draw::Color kHigh = draw::RGB(255, 0, 0);

// The map keeps plain pointers to host and status, so a fixture must stay where it was
// constructed; a copy's map would point into the first one.
class MapFixture {
public:
    explicit MapFixture(draw::Surface* surface = nullptr)
        : messages([this](const QString& text) { messageTexts << text; })
    {
        State().NumberOfContaminants = 1;
        State().CurrentContaminantIndex = 1;
        State().GeneratingGraphicStatusText = QStringLiteral("Generating Graphic . . . ");
        State().PictureProperties = std::make_shared<clsPictureProperties>();
        State().PictureProperties->ShowingXY = true;

        map.TheForm = &host;
        // A surface passed in replaces the host's box for the map alone; the legend still goes to
        // the host's legend box. The caller keeps the surface alive.
        map.setPictureBox(surface ? surface : &host.pictureBox);
        map.ColorLegendPictureBox = &host.legendBox;
        map.TheStatusBar = &status;
        map.StatusPanelIndex = 2;
        map.StatusBarMessage = QStringLiteral("Estimates");
        map.PaperStyle = 2;
        map.PictureContent = 8;
        SetWindow(0, 100, 0, 100);

        map.setNumberOfHorizontalBlocks(4);
        map.setNumberOfVerticalBlocks(4);
        map.HorizontalBlockSize = 25;
        map.VerticalBlockSize = 25;
        for (long i = 1; i <= 16; ++i) {
            map.setIncludeTheBlock(i, true);
            // 2.5 lies between the thresholds 2 and 3 of the legend set below, the second class,
            // so the blocks start out as kLow.
            map.setBlockValue(i, 2.5);
        }
        map.BlockResolutionCaption = QStringLiteral("Blocks: 4 x 4 x 1=16");

        map.Legend = Categorical({-1E+20, 2, 3, 4, 1E+20}, {kLow, kLow, kMiddle, kHigh});
        map.setDataPlotMinimum(0);
        map.setDataPlotMaximum(10);
        map.LegendLeft = 0;
        map.LegendTop = 100;
        map.LegendWidth = 20;
        // Negative because the vertical scale grows upwards and heights are measured from the top:
        // 100 - 88 puts the lower end at 12.
        map.LegendHeight = -88;
        host.legendBox.setScale(0, 100, 100, -100);

        SetPlainTitles(map, QStringLiteral("T"), QStringLiteral("Easting"), QStringLiteral("North"));
        map.LegendFontType = map.XAxisFontType = map.YAxisFontType = QStringLiteral("Fixed");
        map.PlotRadius = 2;
    }

    // Plot window xmin..xmax, ymin..ymax; the scale widened by an eighth on every side.
    void SetWindow(double xmin, double xmax, double ymin, double ymax)
    {
        map.HorizontalPlotMinimum = xmin;
        map.HorizontalPlotMaximum = xmax;
        map.VerticalPlotMinimum = ymin;
        map.VerticalPlotMaximum = ymax;
        // For 0..100 the margin is 12.5: the scale starts at -12.5, is 125 wide, and runs from
        // 112.5 down to -12.5. Block counts and sizes are not touched here, so a window of another
        // size needs its own if the grid is to fill it.
        const double dx = (xmax - xmin) / 8, dy = (ymax - ymin) / 8;
        map.setScaleLeft(xmin - dx);
        map.setScaletop(ymax + dy);
        map.setScaleWidth(xmax - xmin + 2 * dx);
        map.setScaleHeight(-(ymax - ymin + 2 * dy));
        map.Left = map.ScaleLeft();
        map.Top = map.Scaletop();
        map.Right = map.Left + map.ScaleWidth();
        map.Bottom = map.Top + map.ScaleHeight();
        map.HorizontalBlockStart = xmin;
        map.VerticalBlockStart = ymin;
    }

    // Posted data: (x, y, value, included, screened) each.
    struct Datum {
        double x, y, value;
        bool included = true;
        bool screened = false;
    };
    void Post(const std::vector<Datum>& data, bool circles = true)
    {
        map.setNumberOfData(qint32(data.size()));
        for (std::size_t k = 0; k < data.size(); ++k) {
            const long i = long(k + 1);
            map.setDataStructure(i, 1, data[k].x);
            map.setDataStructure(i, 2, data[k].y);
            map.setDataStructure(i, 4, data[k].value);
            // Flags go into the numeric table as -1 for true and 0 for false.
            map.setDataStructure(i, 5, data[k].included ? -1 : 0);
            map.setDataStructure(i, 6, data[k].screened ? -1 : 0);
        }
        map.PlotDataAsCircles_BlocksIfFalse = circles;
    }

    // Members are constructed in this order and destroyed in reverse: the scope is in force before
    // the constructor body writes to State(), and host and status outlive the map that points at
    // them.
    ProgramStateScope scope;
    modModellingMessages::ScopedMessageSink messages;
    QStringList messageTexts;
    RecordingMapWindowHost host;
    runtime::RecordingProgressSink status;
    clsMapStructure map;
    clsSpatialMapper mapper;
};

// The records of one kind on a recording surface.
inline std::vector<draw::Record> Of(const draw::RecordingSurface& surface, draw::Event event)
{
    return surface.RecordsOf(event);
}

} // namespace graphics::fixtures
