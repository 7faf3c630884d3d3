#pragma once

// Titles and axis formats of a picture in one plain font, placed where the drawing tests read
// them: main title centred, axis titles half way, axes at 0.3 of the picture.

#include "app/picture/clsPictureTitleFormats.h"
#include "app/picture/clsTitles.h"

#include <memory>

namespace graphics::fixtures {

inline void SetPlainTitles(clsPictureTitleFormats& picture, const QString& main, const QString& xTitle,
                           const QString& yTitle)
{
    auto titles = std::make_shared<clsTitles>();
    titles->MainTitleFontName = titles->XTitleFontName = titles->YTitleFontName = QStringLiteral("Arial");
    titles->MainTitleFontSize = 12;
    titles->XTitleFontSize = titles->YTitleFontSize = 10;
    titles->MainTitleXPosition = 0.5;
    titles->MainTitleYPosition = 0.5;
    picture.TitleInformation = titles;
    picture.Maintitle = main;
    picture.XAxisTitle = xTitle;
    picture.YAxisTitle = yTitle;
    picture.XAxisTitleHorizontalPosition = 0.5;
    picture.XAxisTitleVerticalPosition = 0.5;
    picture.YAxisTitleHorizontalPosition = 0.5;
    picture.YAxisTitleVerticalPosition = 0.2;
    picture.XAxisVerticalPosition = 0.3;
    picture.YAxisHorizontalPosition = 0.3;
    picture.LegendFontName = picture.XAxisFontName = picture.YAxisFontName = QStringLiteral("Arial");
    picture.LegendFontSize = picture.XAxisFontSize = picture.YAxisFontSize = 8;
}

} // namespace graphics::fixtures
