/*
 * Creates the stock legends and registers them in a collection. CreateDefaultLegends resets both
 * the picture legend keys and the collection, fills the keys with that of the default continuous
 * legend, then adds that legend, the default categorical one and the two scales. Each builder
 * returns a finished legend whose Key also becomes its collection key, so name checks on Key and
 * lookups by collection key agree.
 */
#include "app/picture/modDefaultLegends.h"

#include <vector>

namespace graphics {

namespace {

const QString kFontName = QStringLiteral("MS Sans Serif");
const QString kNumberFormat = QStringLiteral("Fixed");

std::shared_ptr<clsLegend> NewCategorical(const QString& key, const std::vector<double>& thresholds,
                                          const std::vector<double>& colours, bool evenSpacing)
{
    auto legend = std::make_shared<clsLegend>();
    legend->setStyle(LS_CATEGORICAL);
    if (evenSpacing)
        legend->setEvenSpacing(true);
    legend->setFontName(kFontName);
    legend->setFontSize(8);
    legend->setNumberFormat(kNumberFormat);
    legend->setKey(key);
    // Thresholds are counted, not the intervals between them: the default categorical legend has 5
    // thresholds and 4 colours.
    legend->setNumberOfCategories(static_cast<std::int32_t>(thresholds.size()));
    for (size_t i = 0; i < thresholds.size(); ++i)
        legend->setCategoryThreshold(static_cast<std::int32_t>(i + 1), thresholds[i]);
    // Needs the thresholds in place, since it reads the second and the last but one.
    SetVirtualCategoryBounds(*legend);
    for (size_t i = 0; i < colours.size(); ++i)
        legend->setCategoryColor(static_cast<std::int32_t>(i + 1), colours[i]);
    return legend;
}

} // namespace

void SetVirtualCategoryBounds(clsLegend& legend)
{
    const std::int32_t n = legend.NumberOfCategories();
    if (n < 3)
        return;
    // The outermost thresholds of the stock categorical legends are open ends, so the inner ones
    // give the range. For -1E+20, 2, 3, 4, 1E+20 the span is 4 - 2 = 2, giving a top of 4.1 and a
    // bottom of 1.9.
    const double lowest = legend.CategoryThreshold(2);
    const double highest = legend.CategoryThreshold(n - 1);
    const double span = highest - lowest;
    legend.setVirtualCategoryTop(span * 0.05 + highest);
    legend.setVirtualCategoryBottom(lowest - span * 0.05);
}

std::shared_ptr<clsLegend> NewDefaultContinuousLegend()
{
    auto continuous = std::make_shared<clsLegend>();
    continuous->setStyle(LS_CONTINUOUS);
    continuous->setFontName(kFontName);
    continuous->setFontSize(8);
    continuous->setNumberFormat(kNumberFormat);
    continuous->setKey(kDefaultContinuousKey);
    continuous->setNumberOfCategories(2);
    continuous->setCategoryThreshold(1, 0);
    continuous->setCategoryThreshold(2, 1);
    continuous->setCategoryColor(1, 380);
    continuous->setCategoryColor(2, 680);
    // Set by hand because SetVirtualCategoryBounds does nothing with fewer than three thresholds.
    continuous->setVirtualCategoryBottom(0);
    continuous->setVirtualCategoryTop(1);
    continuous->BuildTheColorPalette();
    return continuous;
}

std::shared_ptr<clsLegend> NewDefaultCategoricalLegend()
{
    return NewCategorical(kDefaultCategoricalKey, {-1E+20, 2, 3, 4, 1E+20},
                          {RGBNumber(0, 0, 0), RGBNumber(0, 0, 255), RGBNumber(0, 255, 0), RGBNumber(255, 0, 0)},
                          false);
}

std::shared_ptr<clsLegend> FallbackLegend(const colLegends& legends)
{
    // An entry that holds no legend counts as missing too. The replacement is not added to the
    // collection, so each such call makes another one.
    if (legends.Contains(kDefaultContinuousKey))
        if (std::shared_ptr<clsLegend> kept = legends.Item(kDefaultContinuousKey))
            return kept;
    return NewDefaultContinuousLegend();
}

void CreateDefaultLegends(PictureLegendKeyArray& legendKeys, colLegends& legends)
{
    // An array that already spans 1 to the count keeps its size; slot 0 is not written below.
    if (legendKeys.LBound() > 0 || legendKeys.UBound() < kPictureLegendKeyCount)
        legendKeys.ReDim(0, kPictureLegendKeyCount);
    for (long i = 1; i <= kPictureLegendKeyCount; ++i)
        legendKeys(i) = kDefaultContinuousKey;

    legends = colLegends();

    auto continuous = NewDefaultContinuousLegend();
    legends.Add(continuous, continuous->Key());

    auto categorical = NewDefaultCategoricalLegend();
    legends.Add(categorical, categorical->Key());

    AddScaleLegends(legends);
}

void AddScaleLegends(colLegends& legends)
{
    // The inner span is 0.001 - 0.000001 = 0.000999, so the virtual bottom lies slightly below
    // zero, at about -0.000049.
    auto risk = NewCategorical(QStringLiteral("Risk Scale"), {-1E+20, 1E-06, 1E-05, 1E-04, 0.001, 1E+20},
                               {RGBNumber(0, 0, 160), RGBNumber(0, 128, 255), RGBNumber(0, 196, 98),
                                RGBNumber(255, 255, 128), RGBNumber(255, 0, 0)},
                               true);
    legends.Add(risk, risk->Key());

    auto judgement = NewCategorical(
        QStringLiteral("Professional Judgment Scale"),
        {-1E+20, 0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1E+20},
        {RGBNumber(0, 0, 160), RGBNumber(0, 0, 255), RGBNumber(0, 128, 255), RGBNumber(0, 128, 0),
         RGBNumber(0, 196, 98), RGBNumber(0, 255, 0), RGBNumber(255, 255, 128), RGBNumber(255, 255, 0),
         RGBNumber(255, 155, 55), RGBNumber(255, 128, 0), RGBNumber(255, 0, 0), RGBNumber(255, 0, 0)},
        false);
    legends.Add(judgement, judgement->Key());
}

} // namespace graphics
