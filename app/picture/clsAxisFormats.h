#pragma once

#include "app/picture/clsGraphicalViews.h"
#include "app/picture/clsPrimaryTitles.h"

#include <QString>

namespace graphics {

// One axis-format set: number formats, label fonts and label offsets of the x, y and z axes
// and of the legend. A number format is a named format ("Standard", "Fixed", "Scientific") or
// a pattern such as "#.##E-####"; the legend's varies by analysis.
struct clsAxisFormats {
    QString Key;

    QString XAxisNumberFormat;
    QString YAxisNumberFormat;
    QString ZAxisNumberFormat;
    clsPrimaryTitles LegendNumberFormat;

    QString XAxisFontName;
    long XAxisFontSize = 0;
    bool XAxisFontBold = false;
    bool XAxisFontItalic = false;
    clsGraphicalViews XAxisXPosition;
    clsGraphicalViews XAxisYPosition;

    QString YAxisFontName;
    long YAxisFontSize = 0;
    bool YAxisFontBold = false;
    bool YAxisFontItalic = false;
    clsGraphicalViews YAxisXPosition;
    clsGraphicalViews YAxisYPosition;

    QString ZAxisFontName;
    long ZAxisFontSize = 0;
    bool ZAxisFontBold = false;
    bool ZAxisFontItalic = false;
    clsGraphicalViews ZAxisXPosition;
    clsGraphicalViews ZAxisYPosition;

    QString LegendAxisFontName;
    long LegendAxisFontSize = 0;
    bool LegendAxisFontBold = false;
    bool LegendAxisFontItalic = false;
    double LegendAxisXPosition = 0;
    double LegendAxisYPosition = 0;
    bool LegendAxisIsAnalysisDependent = false;

    bool operator==(const clsAxisFormats&) const = default;
};

} // namespace graphics
