#pragma once

// The 2-D map renderer: draws one filled map structure on its surface (a picture box's image
// or the printer). A map kind is a fixed sequence of the same building blocks: status text,
// surface preparation, scale, its own blocks, grid cells or sample locations, axes with tick
// marks and level lines, titles, the working polygon, GIS layers, posted data, the polygon
// and the colour legend.
//
// A renderer lives for one drawing; it keeps only the text of the label being drawn.
//
// Failures. The building blocks that report their own failures (scale, titles, tick marks,
// GIS layers, posting) show their message and let the map kind go on; any other failure ends
// the map kind with "An unexpected error occured while drawing the map. Err=...". Every map
// kind returns true only when the whole picture was drawn, so that a partial picture is never
// offered to a report. Messages go through modModellingMessages: the renderer has no windows.

#include "app/picture/clsMapStructure.h"
#include "platform/draw/DrawSurface.h"

#include <QString>

#include <vector>

namespace graphics {

class clsSpatialMapper {
public:
    // ---- Map kinds (each returns true when the whole picture was drawn).
    // Data map (1) and data screens (19, 20).
    bool DrawDataMap(clsMapStructure& ThePicture);
    // Point risk (18) and point dose (32).
    bool DrawPointRiskMap(clsMapStructure& ThePicture);
    // New sample locations (13).
    bool DrawNewSampleMap(clsMapStructure& ThePicture);
    // Block grid (7).
    bool DrawBlockGridMap(clsMapStructure& ThePicture);
    // Gridded results: 8, 9, 10, 14, 17, 23 to 31, 33.
    bool DrawBlockMap(clsMapStructure& ThePicture);
    // The probability and uncertainty pictures of the professional-judgement entry window.
    bool DrawProfessionalJudgementBlockMap(clsMapStructure& ThePicture);
    // Axes, titles, GIS layers and the polygon only; no picture uses it yet.
    bool DrawBaseMap(clsMapStructure& ThePicture);

    // ---- Colour legend. Drawing failures reach the caller.
    // Hides the legend box on screen when the value range is unset, else draws the legend of
    // its style (1 continuous, 2 categorical).
    void DrawLegend(clsMapStructure& ThePicture);
    void DrawCategoricalLegend(clsMapStructure& ThePicture);
    void DrawContinuousLegend(clsMapStructure& ThePicture);
    void CategoricalLegendEngine(clsMapStructure& ThePicture, bool abDrawTicks);
    void ContinuousLegendEngine(clsMapStructure& ThePicture, bool abDrawTicks);
    // Formats LabelText with the legend's or an axis's number format and, for the first label
    // of a pass (counter 0), sets that font on the surface. Stops quietly at any failure. Given
    // the row of numbers labelled side by side, in the form that reads them apart.
    void SetLabelFormatAndFont(int labelCounter, bool forLegend, bool forHorizontalAxis, clsMapStructure& ThePicture,
                               draw::Surface& surface, const std::vector<double>& row = {});

    // ---- Building blocks.
    bool SetMapScale(clsMapStructure& ThePicture);
    bool DrawMapTitles(clsMapStructure& ThePicture);
    bool DrawTickMarks(clsMapStructure& ThePicture);
    void DrawDataLevelLines(clsMapStructure& ThePicture);
    void RedisplayWorkingPolygon(clsMapStructure& ThePicture);
    bool PostDataPoints(clsMapStructure& ThePicture);
    bool DrawGISLayers(clsMapStructure& ThePicture);

    // Clips the printer to the page's printable rectangle given in world units (page and clip
    // windows), measured in device pixels without rounding; returns the clip that was in force.
    // A page window of no width or height is a division by zero (RuntimeFault).
    static draw::ClipState SetPrinterClipRegion(draw::Surface& printer, double pageLeft, double pageBottom,
                                                double pageRight, double pageTop, double clipLeft, double clipBottom,
                                                double clipRight, double clipTop);
    static void RestorePrinterClipRegion(draw::Surface& printer, const draw::ClipState& savedState);

    // The text of the label being drawn: a value's text goes in, SetLabelFormatAndFont formats
    // it in place, and it is printed.
    const QString& LabelText() const { return m_labelText; }
    void setLabelText(const QString& value) { m_labelText = value; }

private:
    bool Axes(clsMapStructure& ThePicture, draw::Surface& surface, bool withLevelLines);
    void StatusOn(clsMapStructure& ThePicture);
    void StatusOff(clsMapStructure& ThePicture, const QString& text);
    void ColouredBlocks(clsMapStructure& ThePicture, draw::Surface& surface);
    void ColouredJudgementBlocks(clsMapStructure& ThePicture, draw::Surface& surface);
    void GridCells(clsMapStructure& ThePicture, draw::Surface& surface);
    void NewSampleLocations(clsMapStructure& ThePicture, draw::Surface& surface);

    QString m_labelText;
};

} // namespace graphics
