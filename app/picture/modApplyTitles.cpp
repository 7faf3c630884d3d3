/*
 * Fills the title, font, number-format and placement fields of a map or graph. The picture's code
 * selects a title set from the collection, and code, analysis and decision basis select one text
 * variant within it; the chosen template is then expanded with keywords taken from state. A map
 * takes its placements from its own attached title set, a graph from the collection's set. The
 * sets are looked up before the first field is written, so a failed lookup leaves the picture as
 * it was. Where no variant applies, the earlier main title and legend format stay.
 */
#include "app/picture/modApplyTitles.h"

#include "app/picture/modTitleKeywords.h"

#include <optional>
#include <stdexcept>

namespace graphics {

namespace {

// Which text variant of a clsPrimaryTitles a picture uses: an analysis number and, for the
// ecological analysis, the decision basis.
struct Variant {
    long analysis;
    // Stays 0 outside analysis 3; there 1 picks the benchmark text and 2 the dose text.
    long ecologicalIndex;
};

constexpr Variant kConcentration{1, 0};

// Every number outside 1 to 3 counts as custom, zero and negatives included, and is passed on
// unchanged in the variant.
bool IsCustomAnalysis(long analysis)
{
    return analysis != 1 && analysis != 2 && analysis != 3;
}

std::optional<Variant> Ecological(long basis)
{
    // Any other basis gives no variant, so the caller leaves the title and legend format alone
    // instead of falling back to the concentration text.
    if (basis != 1 && basis != 2)
        return std::nullopt;
    return Variant{3, basis};
}

// The variant of the main title and legend number format of a map; nothing leaves both as
// the caller left them.
std::optional<Variant> MapMainVariant(long code, long analysis, long basis, long sampleDesignMethod)
{
    const bool custom = IsCustomAnalysis(analysis);
    switch (code) {
    case 1: case 7: case 8: case 14: case 20:
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31:
        return kConcentration;
    case 13:
        // Code 13 with analysis 3, method 3 and basis 2 gives {3, 2}; with method 1 it gives the
        // concentration variant.
        if (analysis == 3 && sampleDesignMethod == 3)
            return Ecological(basis);
        return kConcentration;
    case 9: case 10: case 17: case 18: case 19: case 32: case 33:
        break;
    default:
        return std::nullopt;
    }
    // Tested ahead of the per-code rules below, so code 17 with analysis 5 gives {5, 0} rather
    // than a benchmark variant.
    if (custom)
        return Variant{analysis, 0};
    if (analysis == 2)
        return Variant{2, 0};
    // Codes 17, 18, 19, 32 and 33 get no variant in analysis 1, which leaves their main title as
    // it stands.
    if (analysis == 1)
        return (code == 9 || code == 10) ? std::optional<Variant>(kConcentration) : std::nullopt;
    // The ecological analysis: risk and point-risk maps are benchmark pictures, dose pictures
    // dose pictures, whatever the decision basis.
    if (code == 17 || code == 18)
        return Variant{3, 1};
    if (code == 32 || code == 33)
        return Variant{3, 2};
    // Only codes 9, 10 and 19 with analysis 3 arrive here, the ones whose wording follows the
    // basis.
    return Ecological(basis);
}

QString Text(const clsPrimaryTitles& titles, const Variant& v)
{
    return titles.ForAnalysis(v.analysis, v.ecologicalIndex);
}

double ViewValue(const clsGraphicalViews& views, int view)
{
    switch (view) {
    case 0:
        return views.XYView;
    case 1:
        return views.XZView;
    default:
        return views.YZView;
    }
}

// The label font and number format members of one axis of an axis-format set.
struct AxisLabels {
    // Pointers to members let one copying routine serve whichever data axis lies along a screen
    // direction; in a northing-depth view the Y members feed the horizontal labels.
    bool clsAxisFormats::*bold;
    bool clsAxisFormats::*italic;
    QString clsAxisFormats::*name;
    long clsAxisFormats::*size;
    QString clsAxisFormats::*format;
};

constexpr AxisLabels kXLabels{&clsAxisFormats::XAxisFontBold, &clsAxisFormats::XAxisFontItalic,
                              &clsAxisFormats::XAxisFontName, &clsAxisFormats::XAxisFontSize,
                              &clsAxisFormats::XAxisNumberFormat};
constexpr AxisLabels kYLabels{&clsAxisFormats::YAxisFontBold, &clsAxisFormats::YAxisFontItalic,
                              &clsAxisFormats::YAxisFontName, &clsAxisFormats::YAxisFontSize,
                              &clsAxisFormats::YAxisNumberFormat};
constexpr AxisLabels kZLabels{&clsAxisFormats::ZAxisFontBold, &clsAxisFormats::ZAxisFontItalic,
                              &clsAxisFormats::ZAxisFontName, &clsAxisFormats::ZAxisFontSize,
                              &clsAxisFormats::ZAxisNumberFormat};

// The picture's horizontal-axis labels from one axis of the set.
void HorizontalLabels(clsPictureTitleFormats& target, const clsAxisFormats& formats, const AxisLabels& axis)
{
    target.XAxisFontBold = formats.*axis.bold;
    target.XAxisFontItalic = formats.*axis.italic;
    target.XAxisFontName = formats.*axis.name;
    target.XAxisFontSize = formats.*axis.size;
    // The FontType field carries the number format of the labels, not a typeface.
    target.XAxisFontType = formats.*axis.format;
}

// The picture's vertical-axis labels from one axis of the set.
void VerticalLabels(clsPictureTitleFormats& target, const clsAxisFormats& formats, const AxisLabels& axis)
{
    target.YAxisFontBold = formats.*axis.bold;
    target.YAxisFontItalic = formats.*axis.italic;
    target.YAxisFontName = formats.*axis.name;
    target.YAxisFontSize = formats.*axis.size;
    target.YAxisFontType = formats.*axis.format;
}

// LegendFontType is not set here because it depends on the variant, which the callers work out.
void LegendFont(clsPictureTitleFormats& target, const clsAxisFormats& formats)
{
    target.LegendFontBold = formats.LegendAxisFontBold;
    target.LegendFontItalic = formats.LegendAxisFontItalic;
    target.LegendFontName = formats.LegendAxisFontName;
    target.LegendFontSize = formats.LegendAxisFontSize;
}

void RequireSets(const clsPictureTitleFormats& picture)
{
    if (!picture.AxisFormat || !picture.TitleInformation)
        throw std::invalid_argument("The picture has no title set or axis-format set");
}

} // namespace

void ApplyMapTitlesAndFormats(long code, long /*reserved*/, clsMapTitleFormats& map, const colTitles& titles,
                              long selectedAnalysis, const PictureViewFlags& picture, long decisionBasis,
                              const TitleKeywordSource& state)
{
    RequireSets(map);
    const clsAxisFormats& formats = *map.AxisFormat;
    const clsTitles& placements = *map.TitleInformation;
    // Wording comes from the collection's set for the code, while the placements above come from
    // the set attached to the map; the two may be different objects.
    const clsTitles& texts = *titles.Item(QString::number(code));

    LegendFont(map, formats);
    map.LegendHorizontalPosition = formats.LegendAxisXPosition;

    if (const auto variant = MapMainVariant(code, selectedAnalysis, decisionBasis, state.NewSampleDesignMethod())) {
        map.Maintitle = ExpandTitleTemplate(Text(texts.Maintitle, *variant), kMainTitle, state);
        map.LegendFontType = Text(formats.LegendNumberFormat, *variant);
    }
    // Placed after the variant step so that it wins: code 9 with analysis 2 gets the title for
    // analysis 2 but still shows its legend in the concentration format.
    if (code == 9)
        map.LegendFontType = formats.LegendNumberFormat.ConcentrationBased();

    // Placements of the views shown, in the order plan, easting-depth, northing-depth.
    const bool shown[3] = {picture.ShowingXY, picture.ShowingXZ, picture.ShowingYZ};
    // Each view shown overwrites the same six fields, so when several flags are set the last one
    // in this order stands.
    for (int view = 0; view < 3; ++view) {
        if (!shown[view])
            continue;
        const bool plan = view == 0;
        const bool northingDepth = view == 2;
        // Northing runs horizontally only in the northing-depth view, and depth is vertical in
        // both depth views, so each position is read from the data axis lying in that direction.
        map.XAxisVerticalPosition = ViewValue(northingDepth ? formats.YAxisYPosition : formats.XAxisYPosition, view);
        map.YAxisHorizontalPosition = ViewValue(plan ? formats.YAxisXPosition : formats.ZAxisXPosition, view);
        map.XAxisTitleHorizontalPosition =
            ViewValue(northingDepth ? placements.YTitleXPosition : placements.XTitleXPosition, view);
        map.XAxisTitleVerticalPosition =
            ViewValue(northingDepth ? placements.YTitleYPosition : placements.XTitleYPosition, view);
        map.YAxisTitleHorizontalPosition =
            ViewValue(plan ? placements.YTitleXPosition : placements.ZTitleXPosition, view);
        map.YAxisTitleVerticalPosition = ViewValue(plan ? placements.YTitleYPosition : placements.ZTitleYPosition, view);
    }

    const QString eastingTitle = texts.XTitle.ConcentrationBased();
    const QString northingTitle = texts.YTitle.ConcentrationBased();
    const QString depthTitle = texts.ZTitle.ConcentrationBased();
    // The True titles stay tied to easting, northing and depth, whereas XAxisTitle and YAxisTitle
    // below follow the screen direction.
    map.TrueXAxisTitle = ExpandTitleTemplate(eastingTitle, kEastingAxisTitle, state);
    map.TrueYAxisTitle = ExpandTitleTemplate(northingTitle, kNorthingAxisTitle, state);
    map.TrueZAxisTitle = ExpandTitleTemplate(depthTitle, kDepthAxisTitle, state);

    // With no view flag set, the axis titles and label formats keep their earlier values.
    if (picture.ShowingXY || picture.ShowingXZ) {
        map.XAxisTitle = ExpandTitleTemplate(eastingTitle, kEastingAxisTitle, state);
        HorizontalLabels(map, formats, kXLabels);
    } else if (picture.ShowingYZ) {
        map.XAxisTitle = ExpandTitleTemplate(northingTitle, kNorthingAxisTitle, state);
        HorizontalLabels(map, formats, kYLabels);
    }

    if (picture.ShowingXY) {
        map.YAxisTitle = ExpandTitleTemplate(northingTitle, kNorthingAxisTitle, state);
        VerticalLabels(map, formats, kYLabels);
    } else if (picture.ShowingXZ || picture.ShowingYZ) {
        map.YAxisTitle = ExpandTitleTemplate(depthTitle, kDepthAxisTitle, state);
        VerticalLabels(map, formats, kZLabels);
    }
}

void ApplyGraphTitlesAndFormats(long code, clsPictureTitleFormats& graph, const colTitles& titles,
                                long selectedAnalysis, long /*reserved*/, long decisionBasis,
                                const TitleKeywordSource& state)
{
    if (!graph.AxisFormat)
        throw std::invalid_argument("The picture has no axis-format set");
    const clsAxisFormats& formats = *graph.AxisFormat;
    const clsTitles& set = *titles.Item(QString::number(code));

    LegendFont(graph, formats);
    HorizontalLabels(graph, formats, kXLabels);
    VerticalLabels(graph, formats, kYLabels);

    graph.XAxisTitleHorizontalPosition = set.XTitleXPosition.GeneralGraph;
    graph.YAxisTitleHorizontalPosition = set.YTitleXPosition.GeneralGraph;
    graph.XAxisTitleVerticalPosition = set.XTitleYPosition.GeneralGraph;
    graph.YAxisTitleVerticalPosition = set.YTitleYPosition.GeneralGraph;
    graph.XAxisVerticalPosition = formats.XAxisYPosition.GeneralGraph;
    graph.YAxisHorizontalPosition = formats.YAxisXPosition.GeneralGraph;

    // The variant of the main title, x title and legend format; the y title is always the
    // concentration text.
    std::optional<Variant> variant;
    switch (code) {
    case 2: case 3: case 4: case 5: case 6: case 21: case 22:
        variant = kConcentration;
        break;
    // Analysis 3 with basis 2 gives {3, 2} and analysis 5 gives {5, 0}; a basis other than 1 or 2
    // leaves the variant empty.
    case 12:
        if (selectedAnalysis == 3)
            variant = Ecological(decisionBasis);
        else
            variant = Variant{selectedAnalysis, 0};
        break;
    default:
        // Other codes end with fonts, label formats and placements set but their titles and legend
        // format untouched.
        return;
    }
    if (variant) {
        graph.Maintitle = ExpandTitleTemplate(Text(set.Maintitle, *variant), kMainTitle, state);
        graph.XAxisTitle = ExpandTitleTemplate(Text(set.XTitle, *variant), kEastingAxisTitle, state);
        graph.LegendFontType = Text(formats.LegendNumberFormat, *variant);
    }
    // Outside the test above, so the y title is written even when code 12 has no usable basis.
    graph.YAxisTitle = ExpandTitleTemplate(set.YTitle.ConcentrationBased(), kNorthingAxisTitle, state);
}

} // namespace graphics
