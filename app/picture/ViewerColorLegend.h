#pragma once

// The 3-D viewer's own colour legend: the legend it colours with until its host hands it one,
// and the legends of its own legend window. It keeps the fields and rules of the program's
// legend, with the viewer's differences: a new object is already the default continuous
// legend; a colour request never corrects the style (a style other than continuous or
// categorical colours nothing) and treats a range narrower than 1E-13 as one point; a palette
// build takes 300 colours for a resolution of 1 or less.

#include "app/picture/ColorLegend.h"
#include "app/picture/clsLegend.h"

namespace graphics {

class ViewerColorLegend : public ColorLegend {
public:
    ViewerColorLegend();

    std::int32_t LegendResolution() const override { return m_legend.LegendResolution(); }
    void setLegendResolution(std::int32_t value) override { m_legend.setLegendResolution(value); }
    void setStyle(LegendStyle value) override { m_legend.setStyle(value); }
    LegendStyle Style() const override { return m_legend.Style(); }
    void setKey(const QString& value) override { m_legend.setKey(value); }
    QString Key() const override { return m_legend.Key(); }
    void setNumberFormat(const QString& value) override { m_legend.setNumberFormat(value); }
    QString NumberFormat() const override { return m_legend.NumberFormat(); }
    void setFontSize(std::int32_t value) override { m_legend.setFontSize(value); }
    std::int32_t FontSize() const override { return m_legend.FontSize(); }
    void setFontName(const QString& value) override { m_legend.setFontName(value); }
    QString FontName() const override { return m_legend.FontName(); }
    void setEvenSpacing(bool value) override { m_legend.setEvenSpacing(value); }
    bool EvenSpacing() const override { return m_legend.EvenSpacing(); }
    void setCategoryThreshold(std::int32_t index, double value) override { m_legend.setCategoryThreshold(index, value); }
    double CategoryThreshold(std::int32_t index) const override { return m_legend.CategoryThreshold(index); }
    void setCategoryColor(std::int32_t index, double value) override { m_legend.setCategoryColor(index, value); }
    double CategoryColor(std::int32_t index) const override { return m_legend.CategoryColor(index); }
    void setNumberOfCategories(std::int32_t value) override { m_legend.setNumberOfCategories(value); }
    std::int32_t NumberOfCategories() const override { return m_legend.NumberOfCategories(); }
    double ColorPalette(std::int32_t index) override;
    // The default continuous legend: 380 nm at the bottom to 680 nm at the top, palette built.
    void setToDefault() override;
    std::int32_t InterpretColorLegend(double value, double minimum, double maximum) override;
    void BuildTheColorPalette() override;
    void setVirtualCategoryBottom(double value) override { m_legend.setVirtualCategoryBottom(value); }
    double VirtualCategoryBottom() const override { return m_legend.VirtualCategoryBottom(); }
    void setVirtualCategoryTop(double value) override { m_legend.setVirtualCategoryTop(value); }
    double VirtualCategoryTop() const override { return m_legend.VirtualCategoryTop(); }

    // Takes every field of a program legend, the palette built again as this legend builds it.
    void CopyFrom(const clsLegend& legend);

private:
    clsLegend m_legend;
};

} // namespace graphics
