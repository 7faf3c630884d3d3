#pragma once

// Everything one 2-D map picture needs to be drawn, so that the renderer looks at nothing else:
// the surface and its coordinate system, the data extent and plotted window, the displayed
// layer, the block grid of that layer, the posted data and their labels, the new sample
// locations of a design, the colour legend and its box, fonts, number formats and titles (the
// base), the GIS layers and the status text.
//
// Horizontal and vertical (and XAxis and YAxis in member names) are the picture's axes, whatever
// world axes the view plane shows; only TrueX/Y/ZAxisTitle name the world axes.
//
// Most members are plain stored values. The accessors carry the few rules:
//   - the value range never reads exactly 0 (DataPlotRange);
//   - the counts re-dimension and clear their arrays: assign both block counts before any block
//     element, NumberOfData before DataStructure or LabelInformation, NumberOfNewSamples before
//     NewDataStructure;
//   - the scale setters write through to PictureBox, so assign PictureBox first.
// An index outside an array's bounds, or an element of an array whose count was never
// assigned, fails with RuntimeFault(SubscriptOutOfRange) and changes nothing.

#include "app/picture/clsLegend.h"
#include "app/picture/clsPictureTitleFormats.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class clsGISDraw;

namespace runtime {
class ProgressSink;
}

namespace graphics {

class MapWindowHost;

class clsMapStructure : public clsMapTitleFormats {
public:
    clsMapStructure();

    // ---- Surface and output targets. None is owned: the window or the printer job owns them.
    draw::Surface* PictureBox() const { return m_pictureBox; }
    void setPictureBox(draw::Surface* value) { m_pictureBox = value; }
    draw::Surface* SourcePictureBox = nullptr;      // stored only
    draw::Surface* ColorLegendPictureBox = nullptr; // the legend box on screen, the printer when printing
    draw::Surface* LegendBox = nullptr;             // the legend editor's preview; stored only
    MapWindowHost* TheForm = nullptr;               // the window that holds the picture
    runtime::ProgressSink* TheStatusBar = nullptr;  // receives StatusBarMessage when the map is drawn
    runtime::ProgressSink* StatusBar = nullptr;     // stored only
    qint32 StatusPanelIndex = 0;
    QString StatusBarMessage;
    // What the product of a result picture says of itself; the status text ends with it.
    QString ResultNote;
    qint32 PaperStyle = 0;       // 1 portrait, 2 landscape
    double PictureContent = 0;   // the picture-content code

    // ---- Coordinate system. Each setter stores the value and sets the same scale member of
    // PictureBox. Left and top: without a PictureBox (RuntimeFault ObjectNotSet), or when the
    // surface refuses, the failure reaches the caller (the value is stored already). Width and
    // height: a failure is ignored and the stored value stays.
    double ScaleLeft() const { return m_scaleLeft; }
    double Scaletop() const { return m_scaleTop; }
    double ScaleWidth() const { return m_scaleWidth; }
    double ScaleHeight() const { return m_scaleHeight; }
    void setScaleLeft(double value);
    void setScaletop(double value);
    void setScaleWidth(double value);
    void setScaleHeight(double value);

    // The visible window for tick marks (the unwidened scale when printing).
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;

    double HorizontalPlotMinimum = 0;
    double HorizontalPlotMaximum = 0;
    double VerticalPlotMinimum = 0;
    double VerticalPlotMaximum = 0;

    // The data extent in world coordinates.
    double EastingMinimum = 0;
    double EastingMaximum = 0;
    double NorthingMinimum = 0;
    double NorthingMaximum = 0;
    double VerticalMinimum = 0;
    double VerticalMaximum = 0;

    // Bounds of the displayed slab along the view's normal (0 and 0 for plan views of
    // two-dimensional data).
    double LayerMinimum = 0;
    double LayerMaximum = 0;
    bool IsZoomed = false;

    // ---- Block grid of the displayed layer: block i = (row - 1) x horizontal count + column,
    // 1..product; element 0 exists and is unused. Either count re-dimensions both arrays to
    // 0..product and clears them; a product beyond 32 bits fails with RuntimeFault(Overflow)
    // after the count is stored.
    qint32 NumberOfHorizontalBlocks() const { return m_horizontalBlocks; }
    qint32 NumberOfVerticalBlocks() const { return m_verticalBlocks; }
    void setNumberOfHorizontalBlocks(qint32 value);
    void setNumberOfVerticalBlocks(qint32 value);
    double BlockValue(long i) const;
    void setBlockValue(long i, double value);
    bool IncludeTheBlock(long i) const;
    void setIncludeTheBlock(long i, bool value);
    double HorizontalBlockSize = 0;
    double VerticalBlockSize = 0;
    double HorizontalBlockStart = 0;
    double VerticalBlockStart = 0;
    QString BlockResolutionCaption;
    double VolumeToClean = 0;
    qint32 NumberOfBlocksToClean = 0;

    // ---- Posted data. DataStructure(point, column): columns 1 horizontal and 2 vertical plot
    // coordinate, 3 unused, 4 value (-1E+20 missing), 5 inclusion (-1/0), 6 mark (-1/0).
    // NumberOfData re-dimensions it to 0..n x 0..6, cleared, and LabelInformation to 0..n,
    // keeping the labels that fit.
    qint32 NumberOfData() const { return m_numberOfData; }
    void setNumberOfData(qint32 value);
    double DataStructure(long i, long j) const;
    void setDataStructure(long i, long j, double value);
    QString LabelInformation(long i) const;
    void setLabelInformation(long i, const QString& value);
    bool ShowLabels = false;
    bool PlotDataAsCircles_BlocksIfFalse = false;
    double PlotRadius = 0;
    double DataBlockXSize = 0;
    double DataBlockYSize = 0;
    double DataBlockZSize = 0;  // stored only
    bool ShowPolygons = false;

    // ---- New sample locations: NewDataStructure(location, column), columns 1 and 2 plot
    // coordinates, 3 the coordinate along the view's normal. NumberOfNewSamples re-dimensions
    // it to 0..m x 0..3, cleared.
    qint32 NumberOfNewSamples() const { return m_numberOfNewSamples; }
    void setNumberOfNewSamples(qint32 value);
    double NewDataStructure(long i, long j) const;
    void setNewDataStructure(long i, long j, double value);
    bool PrintLayerWithNewSampleLocation = false;

    // ---- Colour legend. The range is DataPlotMaximum - DataPlotMinimum as of the last of the
    // two setters, with an exact 0 read as 1E-11 (a negative range stays negative).
    std::shared_ptr<clsLegend> Legend;
    double DataPlotMinimum() const { return m_dataPlotMinimum; }
    double DataPlotMaximum() const { return m_dataPlotMaximum; }
    void setDataPlotMinimum(double value);
    void setDataPlotMaximum(double value);
    double DataPlotRange() const;
    double LegendLeft = 0;
    double LegendTop = 0;
    double LegendWidth = 0;
    double LegendHeight = 0;
    double LegendTopBorder = 0;
    double LegendHeightFactor = 0;
    double LegendWidthFactor = 0;
    double LegendLeftBorder = 0;

    // ---- GIS, view and 3-D flags. GisStructure is the map's own copy of the layer list
    // (elements 1..n, the layer objects shared with the program).
    runtime::Array1<std::shared_ptr<clsGISDraw>> GisStructure;
    bool ShowingGIS = false;
    bool ShowingXY = false;  // stored only: the view comes from the picture properties
    bool ShowingXZ = false;
    bool ShowingYZ = false;
    bool UseDefaultThreeDView = false;

private:
    void ReDimBlocks();
    std::size_t DataOffset(long i, long j) const;
    std::size_t NewDataOffset(long i, long j) const;

    draw::Surface* m_pictureBox = nullptr;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_scaleWidth = 0;
    double m_scaleHeight = 0;

    qint32 m_horizontalBlocks = 0;
    qint32 m_verticalBlocks = 0;
    runtime::Array1<double> m_blockValue;
    runtime::Array1<bool> m_includeTheBlock;

    qint32 m_numberOfData = 0;
    bool m_dataDimensioned = false;
    std::vector<double> m_dataStructure;  // (n + 1) rows of 7
    runtime::Array1<QString> m_labelInformation;

    qint32 m_numberOfNewSamples = 0;
    bool m_newDataDimensioned = false;
    std::vector<double> m_newDataStructure;  // (m + 1) rows of 4

    double m_dataPlotMinimum = 0;
    double m_dataPlotMaximum = 0;
    mutable double m_dataPlotRange = 0;
};

} // namespace graphics
