#pragma once

// The graph plotter: draws one x-y graph (clsGraphStructure) on its surface, the map window's
// picture box or the printer. Histograms are bars of line 1 with the vertical marks of line 2;
// every other graph is polylines or point markers with point texts and a legend.
//
// A histogram's line 1 holds the class bounds in rising order, each point carrying the count
// of the class that ends there (the lowest bound ends none and carries nothing): each bar
// stands over its class, from the previous bound to its own.
//
// A plotter lives for one drawing; the surface's pen, fill, font and text position carry over
// from step to step within it. Every operation reports its own failure in one message (through
// modModellingMessages) and returns normally. On the printer nothing is cleared, the page
// orientation is set from PaperStyle, the caption is left alone, and the drawing operation
// ends the document once, also after a failure, so that no print job is left open.

#include "app/picture/clsGraphStructure.h"
#include "platform/draw/DrawSurface.h"

#include <QString>

#include <vector>

namespace graphics {

// Where one histogram bar stands: from its class's lower to its upper bound, as high as its count.
struct HistogramBar {
    double lower = 0;
    double upper = 0;
    double height = 0;
};
// The bar of point j of line 1.
HistogramBar HistogramBarOf(const clsGraphStructure& graph, long j);

class clsGeneralGrapher {
public:
    // Each returns true when the whole graph was drawn.
    bool PlotLineGraph(clsGraphStructure& graph);
    bool PlotHistogram(clsGraphStructure& graph);
    void DrawGraphTitles(clsGraphStructure& graph);
    void DrawGraphTickMarks(clsGraphStructure& graph);
    // Formats the label in hand with the legend's, the x axis's or the y axis's number format
    // and, at index 0, applies that kind's font. A pattern the formatter cannot honour gives
    // one message and leaves the label plain and the font as it was. Given the row of numbers
    // labelled side by side (the label in hand the one at the index), in the form that reads
    // them apart.
    void SetGraphLabelFormatAndFont(int index, bool legend, bool xAxis, clsGraphStructure& graph,
                                    draw::Surface& surface, const std::vector<double>& row = {});

    const QString& LabelText() const { return m_labelText; }
    void setLabelText(const QString& value) { m_labelText = value; }

    static QString PlottingFailedText();  // "An unexpected error occurred while plotting the results. Err = "
    static QString TitlesFailedText();    // "An unexpected error occured while creating the titles. Err="
    static QString TicksFailedText();     // "An unexpected error occured while drawing the tick marks. Err="
    static QString UnsupportedFormatText();

private:
    QString m_labelText;
};

} // namespace graphics
