/*
 * Carries titles, fonts, number formats and placements from a picture's stored sets into a flat
 * FormatFields, shows the dialog over it, and carries them back on OK. Each edit function settles
 * the text variant and axes once, before the dialog, then runs one exchange lambda in both
 * directions, so a value returns to the very place it was read from. EditTitlesAndFormatsOfPicture
 * picks the map or graph path from the picture code. The stored sets are reached by plain
 * references and pointers, so the collections must keep them alive while the dialog is up.
 */
#include "app/graphics/modFormatRoundTrip.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "platform/runtime/OneOf.h"
#include "platform/runtime/RuntimeFault.h"

#include <initializer_list>
#include <optional>

namespace graphics {

namespace {

// One variant of a clsPrimaryTitles.
struct Variant {
    enum Kind { Concentration, HumanHealth, Ecology, Custom } kind = Concentration;
    // Read only when kind is Ecology, as customKey is only for Custom; the builders below leave
    // the unused one at 0 or empty.
    int ecologyIndex = 0;
    QString customKey;

    QString Get(const clsPrimaryTitles& t) const
    {
        switch (kind) {
        case Concentration:
            return t.ConcentrationBased();
        case HumanHealth:
            return t.HumanHealthBased();
        case Ecology:
            return t.EcologyBased(ecologyIndex);
        case Custom:
            return t.CustomBased(customKey);
        }
        // Not reached for the four kinds above; it gives a stray value an empty text.
        return {};
    }
    // Must pick the same slot as Get for each kind, otherwise an edit would be shown from one
    // variant and stored into another.
    void Set(clsPrimaryTitles& t, const QString& text) const
    {
        switch (kind) {
        case Concentration:
            t.setConcentrationBased(text);
            break;
        case HumanHealth:
            t.setHumanHealthBased(text);
            break;
        case Ecology:
            t.setEcologyBased(ecologyIndex, text);
            break;
        case Custom:
            t.setCustomBased(customKey, text);
            break;
        }
    }
};

using MaybeVariant = std::optional<Variant>;

const Variant kConcentration{Variant::Concentration, 0, {}};
const Variant kHumanHealth{Variant::HumanHealth, 0, {}};
Variant Ecology(int index) { return {Variant::Ecology, index, {}}; }
Variant Custom(long analysis) { return {Variant::Custom, 0, CustomAnalysisKey(analysis)}; }

// A basis other than 1 or 2 names no ecology text. The result is then empty, not a default, so
// callers can keep an earlier choice or leave the text alone.
MaybeVariant EcologyOfBasis(long basis)
{
    if (basis == 1 || basis == 2)
        return Ecology(int(basis));
    return std::nullopt;
}

using runtime::OneOf;

// The variant of the picture title and legend format a map shows: the last rule that gives
// one. Rules that apply without a variant for the analysis leave an earlier rule's choice.
MaybeVariant MapTextVariant(long code, long A, long basis, bool analysisBased, long designMethod)
{
    MaybeVariant shown;
    // The order of the rules below matters, since each hit replaces the one before. Code 13 with
    // analysis 3, design method 3 and basis 2 first gets the concentration variant and then ends
    // on Ecology(2).
    const auto apply = [&](MaybeVariant v) {
        if (v)
            shown = v;
    };
    if (OneOf(code, {1, 7, 8, 13, 14, 20}) || (code >= 23 && code <= 31))
        apply(kConcentration);
    // For analysis 3 only codes 17 and 33 have a fixed ecology text here. Code 19 gets its own
    // from the basis rule below, while 18 and 32 end without a variant, as does analysis 1 for the
    // codes of this group.
    if (OneOf(code, {17, 18, 19, 32, 33})) {
        if (A == 2)
            apply(kHumanHealth);
        else if (A == 3)
            apply(code == 17 ? MaybeVariant(Ecology(1)) : code == 33 ? MaybeVariant(Ecology(2)) : std::nullopt);
        else if (A > 3)
            apply(Custom(A));
    }
    // Runs before the block for 9 and 10 so that block can overrule it: code 9 with analysis 3 and
    // basis 1 gets Ecology(1) here, and falls back to concentration when the decision analysis is
    // not analysis based.
    if (A == 3 && (OneOf(code, {9, 10, 12, 19}) || (code == 13 && designMethod == 3)))
        apply(EcologyOfBasis(basis));
    // Analysis 3 has no branch when analysis based, which leaves the ecology choice made just
    // above in force.
    if (OneOf(code, {9, 10})) {
        if (!analysisBased)
            apply(kConcentration);
        else if (A == 1)
            apply(kConcentration);
        else if (A == 2)
            apply(kHumanHealth);
        else if (A > 3)
            apply(Custom(A));
    }
    return shown;
}

// Graph texts: the variant of the picture title, legend format and x title (the y title is
// always the concentration one).
MaybeVariant GraphTextVariant(long code, long A, long basis)
{
    // These codes ignore the selected analysis; code 12 is the only graph whose texts follow it.
    if (OneOf(code, {2, 3, 4, 5, 6, 21, 22}))
        return kConcentration;
    if (code != 12)
        return std::nullopt;
    if (A == 1)
        return kConcentration;
    if (A == 2)
        return kHumanHealth;
    if (A == 3)
        return EcologyOfBasis(basis);
    if (A > 3)
        return Custom(A);
    return std::nullopt;
}

// What the dialog's pages hold of one data axis: its title set part and its format part.
struct AxisParts {
    // The pointers are borrowed from a clsTitles and a clsAxisFormats and own nothing, so an
    // AxisParts must not outlive either of them.
    clsPrimaryTitles* title = nullptr;
    QString* titleFontName = nullptr;
    long* titleFontSize = nullptr;
    bool* titleFontBold = nullptr;
    bool* titleFontItalic = nullptr;
    QString* fontName = nullptr;
    long* fontSize = nullptr;
    bool* fontBold = nullptr;
    bool* fontItalic = nullptr;
    QString* numberFormat = nullptr;
    clsGraphicalViews* titleXPosition = nullptr;
    clsGraphicalViews* titleYPosition = nullptr;
    clsGraphicalViews* axisXPosition = nullptr;
    clsGraphicalViews* axisYPosition = nullptr;
};

AxisParts XAxis(clsTitles& t, clsAxisFormats& a)
{
    // The list is positional and must follow the field order of AxisParts. Neighbours of one type,
    // such as the bold and italic flags or the four placements, would swap without a compile
    // error. The same holds for the Y and Z builders.
    return {&t.XTitle, &t.XTitleFontName, &t.XTitleFontSize, &t.XTitleFontBold, &t.XTitleFontItalic,
            &a.XAxisFontName, &a.XAxisFontSize, &a.XAxisFontBold, &a.XAxisFontItalic, &a.XAxisNumberFormat,
            &t.XTitleXPosition, &t.XTitleYPosition, &a.XAxisXPosition, &a.XAxisYPosition};
}
AxisParts YAxis(clsTitles& t, clsAxisFormats& a)
{
    return {&t.YTitle, &t.YTitleFontName, &t.YTitleFontSize, &t.YTitleFontBold, &t.YTitleFontItalic,
            &a.YAxisFontName, &a.YAxisFontSize, &a.YAxisFontBold, &a.YAxisFontItalic, &a.YAxisNumberFormat,
            &t.YTitleXPosition, &t.YTitleYPosition, &a.YAxisXPosition, &a.YAxisYPosition};
}
AxisParts ZAxis(clsTitles& t, clsAxisFormats& a)
{
    return {&t.ZTitle, &t.ZTitleFontName, &t.ZTitleFontSize, &t.ZTitleFontBold, &t.ZTitleFontItalic,
            &a.ZAxisFontName, &a.ZAxisFontSize, &a.ZAxisFontBold, &a.ZAxisFontItalic, &a.ZAxisNumberFormat,
            &t.ZTitleXPosition, &t.ZTitleYPosition, &a.ZAxisXPosition, &a.ZAxisYPosition};
}

using ViewMember = double clsGraphicalViews::*;

// The pages' fields of one side (horizontal or vertical), bound to one data axis in one view.
struct Side {
    // These pointers lead into a FormatFields, the dialog's end of the exchange, where AxisParts
    // is the stored end.
    QString* text;
    bool* titleBold;
    bool* titleItalic;
    QString* titleFontName;
    long* titleFontSize;
    double* titleXPosition;
    double* titleYPosition;
    bool* axisBold;
    bool* axisItalic;
    QString* axisFontName;
    long* axisFontSize;
    QString* numberFormat;
    double* axisPosition;
    bool horizontal;
};

// The last pointer is the one placement of the axis labels that the page offers, here the Y one,
// and the flag after it tells Exchange to pair it with the stored vertical offset. Both must
// change together.
Side Horizontal(FormatFields& f)
{
    return {&f.msXAxisTitle,   &f.mbXTitleFontBold,  &f.mbXTitleFontItalic,  &f.msXTitleFontName,    &f.mlXTitleFontSize,
            &f.mdXTitleXPosition, &f.mdXTitleYPosition, &f.mbXAxisBold,    &f.mbXAxisItalic,       &f.msXAxisFontName,
            &f.mlXAxisFontSize, &f.msXAxisNumberFormat, &f.mdXAxisYPosition, true};
}
Side Vertical(FormatFields& f)
{
    // The mirror case: the labels' placement is the X one and the flag is false.
    return {&f.msYAxisTitle,   &f.mbYTitleFontBold,  &f.mbYTitleFontItalic,  &f.msYTitleFontName,    &f.mlYTitleFontSize,
            &f.mdYTitleXPosition, &f.mdYTitleYPosition, &f.mbYAxisBold,    &f.mbYAxisItalic,       &f.msYAxisFontName,
            &f.mlYAxisFontSize, &f.msYAxisNumberFormat, &f.mdYAxisXPosition, false};
}

// Moves one side between the dialog and an axis: into the dialog when `in`, else back. The
// title text goes through `textVariant` (none: the text takes no part), the placements
// through the view value `view`; the horizontal side's axis position is the axis labels'
// vertical offset, the vertical side's their horizontal offset.
void Exchange(bool in, const Side& side, const AxisParts& axis, const MaybeVariant& textVariant, ViewMember view)
{
    // The first argument is always the dialog's field and the second the stored member. Swapping
    // them at a call would reverse both directions for that value.
    const auto move = [in](auto& field, auto& member) {
        if (in)
            field = member;
        else
            member = field;
    };
    // With no variant the dialog's text stays empty on the way in. Skipping it on the way out as
    // well keeps that blank from wiping the stored title.
    if (textVariant) {
        if (in)
            *side.text = textVariant->Get(*axis.title);
        else
            textVariant->Set(*axis.title, *side.text);
    }
    move(*side.titleBold, *axis.titleFontBold);
    move(*side.titleItalic, *axis.titleFontItalic);
    move(*side.titleFontName, *axis.titleFontName);
    move(*side.titleFontSize, *axis.titleFontSize);
    move(*side.axisBold, *axis.fontBold);
    move(*side.axisItalic, *axis.fontItalic);
    move(*side.axisFontName, *axis.fontName);
    move(*side.axisFontSize, *axis.fontSize);
    move(*side.numberFormat, *axis.numberFormat);
    // The view value selects one number out of each placement. With the easting-depth view the
    // vertical side is bound to the Z axis, so this reads or writes ZTitleXPosition.XZView and
    // leaves the placements of the other views as they were.
    move(*side.titleXPosition, (*axis.titleXPosition).*view);
    move(*side.titleYPosition, (*axis.titleYPosition).*view);
    clsGraphicalViews& labels = side.horizontal ? *axis.axisYPosition : *axis.axisXPosition;
    move(*side.axisPosition, labels.*view);
}

// The picture-title and legend fields every round trip carries, and the texts of the variant
// shown.
void ExchangeCommon(bool in, FormatFields& f, clsTitles& t, clsAxisFormats& a, const MaybeVariant& text,
                    bool withLegendPosition)
{
    const auto move = [in](auto& field, auto& member) {
        if (in)
            field = member;
        else
            member = field;
    };
    move(f.mbLegendFontbold, a.LegendAxisFontBold);
    move(f.mbLegendFontItalic, a.LegendAxisFontItalic);
    move(f.msLegendFontName, a.LegendAxisFontName);
    move(f.mlLegendFontSize, a.LegendAxisFontSize);
    // The map path passes true and the graph path false, so for a graph the field stays 0 in the
    // dialog and the stored position is not touched.
    if (withLegendPosition)
        move(f.mdLegendXPosition, a.LegendAxisXPosition);
    move(f.mbMainTitleFontBold, t.MainTitleFontBold);
    move(f.mbMainTitleFontItalic, t.MainTitleFontItalic);
    move(f.msMainTitleFontName, t.MainTitleFontName);
    move(f.mlMainTitleFontSize, t.MainTitleFontSize);
    move(f.mdMainTitleXPosition, t.MainTitleXPosition);
    move(f.mdMainTitleYPosition, t.MainTitleYPosition);
    // Fonts and placements have already moved by now; only the two texts depend on a variant, and
    // both use the same one.
    if (!text)
        return;
    if (in) {
        f.msMainTitle = text->Get(t.Maintitle);
        f.msLegendNumberFormat = text->Get(a.LegendNumberFormat);
    } else {
        text->Set(t.Maintitle, f.msMainTitle);
        text->Set(a.LegendNumberFormat, f.msLegendNumberFormat);
    }
}

template <class Set>
Set& SetOf(const std::shared_ptr<Set>& set)
{
    // Raised while the sets are looked up, before any field is filled or the dialog shown, so a
    // picture without its sets fails with nothing half edited.
    if (!set)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *set;
}

} // namespace

void EditMapTitlesAndFormats(long code, bool analysisBasedDecisionAnalysis, colAxisFormats& axisFormats,
                             long decisionBasis, colTitles& titles, const clsAnalysisTypes& analysisTypes,
                             bool showingXY, bool showingXZ, bool showingYZ, long newSampleDesignMethod,
                             FormatDialog& dialog)
{
    const long A = analysisTypes.SelectedAnalysis();
    // The sets are keyed by the code as decimal text: code 17 looks up "17".
    const QString key = QString::number(code);
    clsTitles& t = SetOf(titles.Item(key));
    clsAxisFormats& a = SetOf(axisFormats.Item(key));
    const MaybeVariant text = MapTextVariant(code, A, decisionBasis, analysisBasedDecisionAnalysis,
                                             newSampleDesignMethod);

    // The view plane shown decides which data axis each side carries and which view value
    // the placements are; with several flags the last one in this order is what is shown.
    struct View {
        AxisParts horizontal, vertical;
        ViewMember member;
    };
    // Stays empty when no view flag is set; the dialog then carries only the picture title and
    // legend values, and the axis pages start blank and are not stored.
    std::optional<View> view;
    if (showingXY)
        view = View{XAxis(t, a), YAxis(t, a), &clsGraphicalViews::XYView};
    if (showingXZ)
        view = View{XAxis(t, a), ZAxis(t, a), &clsGraphicalViews::XZView};
    // With this view northing is the horizontal axis, so the dialog's X fields hold the Y axis
    // data and its Y fields the Z axis data.
    if (showingYZ)
        view = View{YAxis(t, a), ZAxis(t, a), &clsGraphicalViews::YZView};

    FormatFields f;
    // Captures f by reference, so the second run reads the same fields the dialog has edited. Both
    // runs share the variant and view fixed above.
    const auto exchange = [&](bool in) {
        ExchangeCommon(in, f, t, a, text, true);
        if (view) {
            // Map axis titles use the concentration variant whatever the analysis; only the
            // picture title and legend format follow the variant computed above.
            Exchange(in, Horizontal(f), view->horizontal, kConcentration, view->member);
            Exchange(in, Vertical(f), view->vertical, kConcentration, view->member);
        }
    };
    exchange(true);
    if (dialog.ShowTheFormatForm(f))
        exchange(false);
}

void EditGraphTitlesAndFormats(long code, colTitles& titles, colAxisFormats& axisFormats,
                               const clsAnalysisTypes& analysisTypes, long decisionBasis, FormatDialog& dialog)
{
    const long A = analysisTypes.SelectedAnalysis();
    const QString key = QString::number(code);
    clsTitles& t = SetOf(titles.Item(key));
    clsAxisFormats& a = SetOf(axisFormats.Item(key));
    const MaybeVariant text = GraphTextVariant(code, A, decisionBasis);
    // Code 12 keeps the concentration y title whatever the analysis; other codes without a
    // text rule carry no axis texts.
    const MaybeVariant yText = code == 12 ? MaybeVariant(kConcentration) : text;

    FormatFields f;
    const auto exchange = [&](bool in) {
        ExchangeCommon(in, f, t, a, text, false);
        // Graphs have no view planes, so both sides use the single GeneralGraph placement.
        Exchange(in, Horizontal(f), XAxis(t, a), text, &clsGraphicalViews::GeneralGraph);
        Exchange(in, Vertical(f), YAxis(t, a), yText, &clsGraphicalViews::GeneralGraph);
    };
    exchange(true);
    if (dialog.ShowTheFormatForm(f))
        exchange(false);
}

FormatRoundTrip FormatRoundTripOfPicture(long code)
{
    // Keep this list in step with the codes GraphTextVariant knows. A graph code missing there
    // would open with blank texts, and one missing here would be edited as a map.
    if (OneOf(code, {2, 3, 4, 5, 6, 12, 21, 22}))
        return FormatRoundTrip::Graph;
    if (code == 11)
        return FormatRoundTrip::None;
    // Any number not named above lands here, unknown codes included; nothing checks the code
    // itself.
    return FormatRoundTrip::Map;
}

bool EditTitlesAndFormatsOfPicture(long code, const FormatContext& context, colAxisFormats& axisFormats,
                                   colTitles& titles, const clsAnalysisTypes& analysisTypes, FormatDialog& dialog)
{
    switch (FormatRoundTripOfPicture(code)) {
    case FormatRoundTrip::Graph:
        EditGraphTitlesAndFormats(code, titles, axisFormats, analysisTypes, context.DecisionBasis, dialog);
        return true;
    case FormatRoundTrip::Map:
        // Titles and axis formats come in the opposite order from the graph call above.
        EditMapTitlesAndFormats(code, context.AnalysisBasedDecisionAnalysis, axisFormats, context.DecisionBasis,
                                titles, analysisTypes, context.ShowingXY, context.ShowingXZ, context.ShowingYZ,
                                context.NewSampleDesignMethod, dialog);
        // True means that a dialog was shown, even if the user cancelled it; the caller cannot
        // tell from this whether anything was stored.
        return true;
    case FormatRoundTrip::None:
        break;
    }
    return false;
}

} // namespace graphics
