#pragma once

#include "app/picture/clsAxisFormats.h"
#include "app/picture/clsTitles.h"

#include <QString>

#include <memory>

namespace graphics {

// The finished titles, label fonts, number formats and placements of one picture, as the
// renderer and the graph plotter read them. The map and graph structures carry these members;
// X is always the picture's horizontal axis and Y its vertical one, whatever the view plane.
// Members ending in FontType hold number formats, not fonts.
struct clsPictureTitleFormats {
    std::shared_ptr<clsAxisFormats> AxisFormat;
    std::shared_ptr<clsTitles> TitleInformation;

    QString Maintitle;
    QString XAxisTitle;
    QString YAxisTitle;

    QString LegendFontName;
    long LegendFontSize = 0;
    bool LegendFontBold = false;
    bool LegendFontItalic = false;
    QString LegendFontType;

    QString XAxisFontName;
    long XAxisFontSize = 0;
    bool XAxisFontBold = false;
    bool XAxisFontItalic = false;
    QString XAxisFontType;

    QString YAxisFontName;
    long YAxisFontSize = 0;
    bool YAxisFontBold = false;
    bool YAxisFontItalic = false;
    QString YAxisFontType;

    double XAxisTitleHorizontalPosition = 0;
    double XAxisTitleVerticalPosition = 0;
    double YAxisTitleHorizontalPosition = 0;
    double YAxisTitleVerticalPosition = 0;
    double XAxisVerticalPosition = 0;
    double YAxisHorizontalPosition = 0;
};

// What a map carries beyond a graph: the legend label offset and the titles of the three real
// axes, which the 3-D view shows whatever the 2-D view plane.
struct clsMapTitleFormats : clsPictureTitleFormats {
    double LegendHorizontalPosition = 0;
    QString TrueXAxisTitle;
    QString TrueYAxisTitle;
    QString TrueZAxisTitle;
};

} // namespace graphics
