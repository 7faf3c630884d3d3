#pragma once

// The 3-D viewer's colour-legend interface. The viewer colours blocks, isosurfaces and points
// with whatever object implements it; the main program hands it its own legends. It lives in
// the picture model because both the program and the viewer link this library.

#include <QString>

#include <cstdint>

namespace graphics {

enum LegendStyle : std::int32_t {
    LS_CONTINUOUS = 1,
    LS_CATEGORICAL = 2,
};

class ColorLegend {
public:
    virtual ~ColorLegend() = default;

    virtual std::int32_t LegendResolution() const = 0;
    virtual void setLegendResolution(std::int32_t alLegendResolution) = 0;
    virtual void setStyle(LegendStyle value) = 0;
    virtual LegendStyle Style() const = 0;
    virtual void setKey(const QString& value) = 0;
    virtual QString Key() const = 0;
    virtual void setNumberFormat(const QString& value) = 0;
    virtual QString NumberFormat() const = 0;
    virtual void setFontSize(std::int32_t value) = 0;
    virtual std::int32_t FontSize() const = 0;
    virtual void setFontName(const QString& value) = 0;
    virtual QString FontName() const = 0;
    virtual void setEvenSpacing(bool value) = 0;
    virtual bool EvenSpacing() const = 0;
    virtual void setCategoryThreshold(std::int32_t alIndex, double value) = 0;
    virtual double CategoryThreshold(std::int32_t alIndex) const = 0;
    virtual void setCategoryColor(std::int32_t alIndex, double value) = 0;
    virtual double CategoryColor(std::int32_t alIndex) const = 0;
    virtual void setNumberOfCategories(std::int32_t value) = 0;
    virtual std::int32_t NumberOfCategories() const = 0;
    virtual double ColorPalette(std::int32_t alIndex) = 0;
    virtual void setToDefault() = 0;
    // The colour as a whole RGB number; 0 when the value falls in no class.
    virtual std::int32_t InterpretColorLegend(double adTheValueYouArePlotting, double adTheMinimumLegendValue,
                                              double adTheMaximumLegendValue) = 0;
    virtual void BuildTheColorPalette() = 0;
    virtual void setVirtualCategoryBottom(double value) = 0;
    virtual double VirtualCategoryBottom() const = 0;
    virtual void setVirtualCategoryTop(double value) = 0;
    virtual double VirtualCategoryTop() const = 0;
};

} // namespace graphics
