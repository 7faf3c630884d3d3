#pragma once

// The Format command's round trip: the titles, fonts, number formats and placements of the
// current picture's title set and axis-format set go into the fields of the Format dialog,
// the user edits them, and OK writes them back. The map round trip shows the variant of the
// picture title and legend format that the selected analysis draws, and the axes and
// placements of the view plane shown; the graph round trip the x and y axes and the graph
// placements. Texts go in as stored, "|" keywords and all.
//
// A cancelled dialog (Cancel or the close box) writes nothing back. A text is stored only
// into the variant the dialog showed (an analysis-independent title still passes it on to
// every variant); the axes and placements only into the view plane shown (the last one set
// of easting-northing, easting-depth, northing-depth).

#include "app/picture/colAxisFormats.h"
#include "app/picture/colTitles.h"

#include <QString>

class clsAnalysisTypes;

namespace graphics {

// The fields of the Format dialog, one group per page; X is the picture's horizontal axis
// and Y its vertical one. A fresh set is empty, False and 0.
struct FormatFields {
    // "Picture Title"
    QString msMainTitle;
    bool mbMainTitleFontBold = false;
    bool mbMainTitleFontItalic = false;
    QString msMainTitleFontName;
    long mlMainTitleFontSize = 0;
    double mdMainTitleXPosition = 0;
    double mdMainTitleYPosition = 0;
    // "Horizontal Title"
    QString msXAxisTitle;
    bool mbXTitleFontBold = false;
    bool mbXTitleFontItalic = false;
    QString msXTitleFontName;
    long mlXTitleFontSize = 0;
    double mdXTitleXPosition = 0;
    double mdXTitleYPosition = 0;
    // "Vertical Title"
    QString msYAxisTitle;
    bool mbYTitleFontBold = false;
    bool mbYTitleFontItalic = false;
    QString msYTitleFontName;
    long mlYTitleFontSize = 0;
    double mdYTitleXPosition = 0;
    double mdYTitleYPosition = 0;
    // "Horizontal Axis"
    bool mbXAxisBold = false;
    bool mbXAxisItalic = false;
    QString msXAxisFontName;
    long mlXAxisFontSize = 0;
    QString msXAxisNumberFormat;
    double mdXAxisYPosition = 0;
    // "Vertical Axis"
    bool mbYAxisBold = false;
    bool mbYAxisItalic = false;
    QString msYAxisFontName;
    long mlYAxisFontSize = 0;
    QString msYAxisNumberFormat;
    double mdYAxisXPosition = 0;
    // "Legend"
    bool mbLegendFontbold = false;
    bool mbLegendFontItalic = false;
    QString msLegendFontName;
    long mlLegendFontSize = 0;
    QString msLegendNumberFormat;
    double mdLegendXPosition = 0;

    bool operator==(const FormatFields&) const = default;
};

// The Format dialog as the round trips use it: shown modally over the fields, it returns
// true when the user pressed OK (the fields then hold every page's edits, the page shown
// included) and false when the dialog was cancelled or closed (the fields are then of no
// interest). The window implements it; tests answer it.
class FormatDialog {
public:
    virtual ~FormatDialog() = default;
    virtual bool ShowTheFormatForm(FormatFields& fields) = 0;
};

// Map pictures. newSampleDesignMethod 3 is the "Uncertainty" design.
void EditMapTitlesAndFormats(long code, bool analysisBasedDecisionAnalysis, colAxisFormats& axisFormats,
                             long decisionBasis, colTitles& titles, const clsAnalysisTypes& analysisTypes,
                             bool showingXY, bool showingXZ, bool showingYZ, long newSampleDesignMethod,
                             FormatDialog& dialog);

// Graph pictures.
void EditGraphTitlesAndFormats(long code, colTitles& titles, colAxisFormats& axisFormats,
                               const clsAnalysisTypes& analysisTypes, long decisionBasis, FormatDialog& dialog);

// Which round trip the Format command takes for a picture: the graph one for 2, 3, 4, 5, 6,
// 12, 21 and 22; none for 11, which has no title or format set; the map one otherwise.
enum class FormatRoundTrip { Map, Graph, None };
FormatRoundTrip FormatRoundTripOfPicture(long code);

// The program state a picture's round trip reads.
struct FormatContext {
    bool AnalysisBasedDecisionAnalysis = false;
    long DecisionBasis = 0;
    bool ShowingXY = false;
    bool ShowingXZ = false;
    bool ShowingYZ = false;
    long NewSampleDesignMethod = 0;
};

// The Format command on picture `code`: the round trip of FormatRoundTripOfPicture. Returns
// false when it showed no dialog (code 11).
bool EditTitlesAndFormatsOfPicture(long code, const FormatContext& context, colAxisFormats& axisFormats,
                                   colTitles& titles, const clsAnalysisTypes& analysisTypes, FormatDialog& dialog);

} // namespace graphics
