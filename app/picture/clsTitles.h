#pragma once

#include "app/picture/clsGraphicalViews.h"
#include "app/picture/clsPrimaryTitles.h"

#include <QString>

namespace graphics {

// One title set: the templates of the main and the three axis titles, their fonts and their
// placements (the main title has one pair for all views, each axis title one per view).
// Fonts are kept by name and size; a name the platform lacks is substituted when drawing,
// the stored name stays.
struct clsTitles {
    QString Key;

    clsPrimaryTitles Maintitle;
    clsPrimaryTitles XTitle;
    clsPrimaryTitles YTitle;
    clsPrimaryTitles ZTitle;

    QString MainTitleFontName;
    long MainTitleFontSize = 0;
    bool MainTitleFontBold = false;
    bool MainTitleFontItalic = false;
    double MainTitleXPosition = 0;
    double MainTitleYPosition = 0;

    QString XTitleFontName;
    long XTitleFontSize = 0;
    bool XTitleFontBold = false;
    bool XTitleFontItalic = false;
    clsGraphicalViews XTitleXPosition;
    clsGraphicalViews XTitleYPosition;

    QString YTitleFontName;
    long YTitleFontSize = 0;
    bool YTitleFontBold = false;
    bool YTitleFontItalic = false;
    clsGraphicalViews YTitleXPosition;
    clsGraphicalViews YTitleYPosition;

    QString ZTitleFontName;
    long ZTitleFontSize = 0;
    bool ZTitleFontBold = false;
    bool ZTitleFontItalic = false;
    clsGraphicalViews ZTitleXPosition;
    clsGraphicalViews ZTitleYPosition;

    bool MainTitleIsAnalysisDependent = false;
    bool XTitleIsAnalysisDependent = false;
    bool YTitleIsAnalysisDependent = false;
    bool ZTitleIsAnalysisDependent = false;

    bool operator==(const clsTitles&) const = default;
};

} // namespace graphics
