#include "app/graphics/modFormatRoundTrip.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace graphics;

namespace {

// Answers the dialog: records what it was shown, applies an edit and answers OK or Cancel.
class AnsweringDialog : public FormatDialog {
public:
    std::function<void(FormatFields&)> edit;
    bool ok = true;
    FormatFields shown;
    int calls = 0;

    bool ShowTheFormatForm(FormatFields& fields) override
    {
        ++calls;
        shown = fields;
        if (edit)
            edit(fields);
        return ok;
    }
};

// Title and format sets for codes 1..33 but 11, every variant of every text distinct and
// analysis-dependent, every placement distinct.
struct Sets {
    colTitles titles;
    colAxisFormats formats;
    clsAnalysisTypes analysis;

    Sets()
    {
        for (long code = 1; code <= 33; ++code) {
            if (code == 11)
                continue;
            auto t = std::make_shared<clsTitles>();
            auto a = std::make_shared<clsAxisFormats>();
            const auto fill = [](clsPrimaryTitles& p, const QString& name) {
                p.setAnalysisDependent(true);
                p.setConcentrationBased(name + " conc");
                p.setHumanHealthBased(name + " hh");
                p.setEcologyBased(1, name + " eco1");
                p.setEcologyBased(2, name + " eco2");
                p.setCustomBased("1", name + " custom1");
            };
            fill(t->Maintitle, "main");
            fill(t->XTitle, "x");
            fill(t->YTitle, "y");
            fill(t->ZTitle, "z");
            fill(a->LegendNumberFormat, "legend");
            t->MainTitleFontName = "MainFont";
            t->MainTitleXPosition = 0.5;
            t->XTitleFontName = "XFont";
            t->YTitleFontName = "YFont";
            t->ZTitleFontName = "ZFont";
            a->XAxisFontName = "XAxisFont";
            a->YAxisFontName = "YAxisFont";
            a->ZAxisFontName = "ZAxisFont";
            a->XAxisNumberFormat = "0.0";
            a->YAxisNumberFormat = "0.00";
            a->ZAxisNumberFormat = "0.000";
            a->LegendAxisFontName = "LegendFont";
            a->LegendAxisXPosition = 0.7;
            int k = 0;
            for (clsGraphicalViews* v : {&t->XTitleXPosition, &t->XTitleYPosition, &t->YTitleXPosition,
                                         &t->YTitleYPosition, &t->ZTitleXPosition, &t->ZTitleYPosition,
                                         &a->XAxisYPosition, &a->YAxisXPosition, &a->YAxisYPosition,
                                         &a->ZAxisXPosition}) {
                ++k;
                *v = {0.1 * k, 0.2 * k, 0.3 * k, 0.4 * k};
            }
            titles.Add(t, QString::number(code));
            formats.Add(a, QString::number(code));
        }
    }
    clsTitles& t(long code) { return *titles.Item(QString::number(code)); }
    clsAxisFormats& a(long code) { return *formats.Item(QString::number(code)); }
};

} // namespace

TEST(FormatRoundTrip, MapTitleVariantShownAndStoredIntoItAlone)
{
    struct Case {
        const char* name;
        long code, analysis, basis;
        bool analysisBased;
        long design;
        QString shown;  // "" : no text takes part
    };
    const std::vector<Case> cases = {
        {"estimates", 8, 2, 0, false, 0, "main conc"},
        {"risk, human health", 17, 2, 0, false, 0, "main hh"},
        {"risk, ecological", 17, 3, 0, false, 0, "main eco1"},
        {"dose, ecological", 33, 3, 0, false, 0, "main eco2"},
        {"risk, custom", 17, 4, 0, false, 0, "main custom1"},
        {"point risk, ecological", 18, 3, 1, false, 0, ""},
        {"screen, ecological", 19, 3, 2, false, 0, "main eco2"},
        {"new samples, uncertainty, ecological", 13, 3, 2, false, 3, "main eco2"},
        {"probability, by analysis", 9, 2, 0, true, 0, "main hh"},
        {"area, general, by analysis", 10, 1, 0, true, 0, "main conc"},
        {"probability, custom, by analysis", 9, 4, 0, true, 0, "main custom1"},
        {"probability, ecological, not by analysis", 9, 3, 1, false, 0, "main conc"},
        {"area, ecological, by analysis", 10, 3, 1, true, 0, "main eco1"},
        {"histogram", 2, 1, 0, false, 0, ""},
    };
    for (const Case& c : cases) {
        Sets s;
        s.analysis.setSelectedAnalysis(c.analysis);
        const clsTitles before = s.t(c.code);
        AnsweringDialog dialog;
        dialog.edit = [](FormatFields& f) {
            f.msMainTitle = "edited";
            f.msLegendNumberFormat = "0.0E+00";
        };
        EditMapTitlesAndFormats(c.code, c.analysisBased, s.formats, c.basis, s.titles, s.analysis, true, false,
                                false, c.design, dialog);
        EXPECT_EQ(dialog.shown.msMainTitle, c.shown) << c.name;
        // The edit lands in exactly the variant shown, of the title and of the legend format.
        for (const clsPrimaryTitles* p : {&s.t(c.code).Maintitle, &s.a(c.code).LegendNumberFormat}) {
            const QString edited = p == &s.t(c.code).Maintitle ? "edited" : "0.0E+00";
            int changed = 0;
            for (const QString& v : {p->ConcentrationBased(), p->HumanHealthBased(), p->EcologyBased(1),
                                     p->EcologyBased(2), p->CustomBased("1")})
                changed += v == edited;
            EXPECT_EQ(changed, c.shown.isEmpty() ? 0 : 1) << c.name;
        }
        if (c.shown.isEmpty())
            EXPECT_EQ(s.t(c.code).Maintitle, before.Maintitle) << c.name;
    }
}

TEST(FormatRoundTrip, MapAxesAndPlacementsFollowTheViewPlane)
{
    struct Case {
        const char* name;
        bool xy, xz, yz;
        QString horizontalTitle, verticalTitle, horizontalFormat, verticalFormat;
        double xTitleX;  // the view value of the horizontal title's x placement
    };
    const std::vector<Case> cases = {
        {"plan", true, false, false, "x conc", "y conc", "0.0", "0.00", 0.1},
        {"easting-depth", false, true, false, "x conc", "z conc", "0.0", "0.000", 0.2},
        {"northing-depth", false, false, true, "y conc", "z conc", "0.00", "0.000", 0.9},
    };
    for (const Case& c : cases) {
        Sets s;
        s.analysis.setSelectedAnalysis(2);
        const clsTitles titlesBefore = s.t(8);
        const clsAxisFormats formatsBefore = s.a(8);
        AnsweringDialog dialog;
        dialog.edit = [](FormatFields& f) {
            f.msXAxisTitle = "H";
            f.msYAxisTitle = "V";
            f.msYAxisNumberFormat = "#";
            f.mdXTitleXPosition = 9;
            f.mdYAxisXPosition = 8;
            f.mdMainTitleXPosition = 0.25;
        };
        EditMapTitlesAndFormats(8, false, s.formats, 0, s.titles, s.analysis, c.xy, c.xz, c.yz, 0, dialog);
        EXPECT_EQ(dialog.shown.msXAxisTitle, c.horizontalTitle) << c.name;
        EXPECT_EQ(dialog.shown.msYAxisTitle, c.verticalTitle) << c.name;
        EXPECT_EQ(dialog.shown.msXAxisNumberFormat, c.horizontalFormat) << c.name;
        EXPECT_EQ(dialog.shown.msYAxisNumberFormat, c.verticalFormat) << c.name;
        EXPECT_DOUBLE_EQ(dialog.shown.mdXTitleXPosition, c.xTitleX) << c.name;
        EXPECT_DOUBLE_EQ(dialog.shown.mdLegendXPosition, 0.7) << c.name;

        clsTitles& t = s.t(8);
        clsAxisFormats& a = s.a(8);
        // The title and placement of the shown axes only, in the shown view only.
        if (c.xz) {
            EXPECT_EQ(t.XTitle.ConcentrationBased(), "H");
            EXPECT_EQ(t.ZTitle.ConcentrationBased(), "V");
            EXPECT_EQ(a.ZAxisNumberFormat, "#");
            EXPECT_EQ(t.XTitleXPosition.XZView, 9);
            EXPECT_EQ(a.ZAxisXPosition.XZView, 8);
            EXPECT_EQ(t.YTitle, titlesBefore.YTitle);
            EXPECT_EQ(a.YAxisNumberFormat, formatsBefore.YAxisNumberFormat);
            EXPECT_EQ(t.XTitleXPosition.XYView, titlesBefore.XTitleXPosition.XYView);
            EXPECT_EQ(t.XTitleXPosition.YZView, titlesBefore.XTitleXPosition.YZView);
        }
        if (c.yz) {
            EXPECT_EQ(t.YTitle.ConcentrationBased(), "H");
            EXPECT_EQ(t.YTitleXPosition.YZView, 9);
            EXPECT_EQ(t.XTitle, titlesBefore.XTitle);
        }
        if (c.xy)
            EXPECT_EQ(t.YTitle.HumanHealthBased(), "y hh");  // axis titles take the concentration text
        // The main title's placement is one for every view.
        EXPECT_EQ(t.MainTitleXPosition, 0.25) << c.name;
    }

    // No view flag: the axis pages are empty and nothing comes back from them.
    Sets s;
    s.analysis.setSelectedAnalysis(1);
    const clsTitles before = s.t(8);
    AnsweringDialog dialog;
    dialog.edit = [](FormatFields& f) { f.msXAxisTitle = "lost"; };
    EditMapTitlesAndFormats(8, false, s.formats, 0, s.titles, s.analysis, false, false, false, 0, dialog);
    EXPECT_TRUE(dialog.shown.msXAxisTitle.isEmpty());
    EXPECT_TRUE(dialog.shown.msXAxisFontName.isEmpty());
    EXPECT_EQ(s.t(8), before);
}

TEST(FormatRoundTrip, CancelWritesNothingBack)
{
    Sets s;
    s.analysis.setSelectedAnalysis(1);
    const clsTitles titles = s.t(5);
    const clsAxisFormats formats = s.a(5);
    AnsweringDialog dialog;
    dialog.ok = false;
    dialog.edit = [](FormatFields& f) {
        f = FormatFields{};
        f.msMainTitle = "typed";
    };
    EditGraphTitlesAndFormats(5, s.titles, s.formats, s.analysis, 0, dialog);
    EditMapTitlesAndFormats(8, false, s.formats, 0, s.titles, s.analysis, true, false, false, 0, dialog);
    EXPECT_EQ(dialog.calls, 2);
    EXPECT_EQ(s.t(5), titles);
    EXPECT_EQ(s.a(5), formats);
    EXPECT_EQ(s.t(8).Maintitle.ConcentrationBased(), "main conc");
}

TEST(FormatRoundTrip, GraphTextsAxesAndPlacements)
{
    struct Case {
        const char* name;
        long code, analysis, basis;
        QString main, xTitle, yTitle;
    };
    const std::vector<Case> cases = {
        {"variogram", 5, 2, 0, "main conc", "x conc", "y conc"},
        {"cost, human health", 12, 2, 0, "main hh", "x hh", "y conc"},
        {"cost, ecological dose", 12, 3, 2, "main eco2", "x eco2", "y conc"},
        {"cost, ecological without basis", 12, 3, 0, "", "", "y conc"},
        {"cost, custom", 12, 4, 0, "main custom1", "x custom1", "y conc"},
    };
    for (const Case& c : cases) {
        Sets s;
        s.analysis.setSelectedAnalysis(c.analysis);
        AnsweringDialog dialog;
        dialog.edit = [](FormatFields& f) {
            f.msXAxisTitle = "new x";
            f.mdXAxisYPosition = 5;
            f.mdLegendXPosition = 6;
        };
        EditGraphTitlesAndFormats(c.code, s.titles, s.formats, s.analysis, c.basis, dialog);
        EXPECT_EQ(dialog.shown.msMainTitle, c.main) << c.name;
        EXPECT_EQ(dialog.shown.msXAxisTitle, c.xTitle) << c.name;
        EXPECT_EQ(dialog.shown.msYAxisTitle, c.yTitle) << c.name;
        EXPECT_EQ(dialog.shown.msXAxisFontName, "XAxisFont") << c.name;
        EXPECT_EQ(dialog.shown.msYTitleFontName, "YFont") << c.name;
        EXPECT_DOUBLE_EQ(dialog.shown.mdXTitleXPosition, 0.4) << c.name;  // GeneralGraph
        EXPECT_DOUBLE_EQ(dialog.shown.mdYAxisXPosition, 3.2) << c.name;
        EXPECT_EQ(dialog.shown.mdLegendXPosition, 0) << c.name;
        EXPECT_EQ(s.a(c.code).LegendAxisXPosition, 0.7) << c.name;
        EXPECT_EQ(s.a(c.code).XAxisYPosition.GeneralGraph, 5) << c.name;
        EXPECT_DOUBLE_EQ(s.a(c.code).XAxisYPosition.XYView, 0.7) << c.name;
        const clsPrimaryTitles& x = s.t(c.code).XTitle;
        int changed = 0;
        for (const QString& v : {x.ConcentrationBased(), x.HumanHealthBased(), x.EcologyBased(1), x.EcologyBased(2),
                                 x.CustomBased("1")})
            changed += v == "new x";
        EXPECT_EQ(changed, c.xTitle.isEmpty() ? 0 : 1) << c.name;
    }
}

TEST(FormatRoundTrip, PropagationAndNewCustomTexts)
{
    Sets s;
    s.t(17).Maintitle.setAnalysisDependent(false);
    s.analysis.setSelectedAnalysis(2);
    AnsweringDialog dialog;
    dialog.edit = [](FormatFields& f) { f.msMainTitle = "one for all"; };
    EditMapTitlesAndFormats(17, false, s.formats, 0, s.titles, s.analysis, true, false, false, 0, dialog);
    const clsPrimaryTitles& main = s.t(17).Maintitle;
    EXPECT_EQ(main.ConcentrationBased(), "one for all");
    EXPECT_EQ(main.EcologyBased(2), "one for all");

    // A custom analysis without a text of its own starts empty and keeps what is typed.
    s.analysis.setSelectedAnalysis(6);
    dialog.edit = [](FormatFields& f) { f.msMainTitle = "third custom"; };
    EditMapTitlesAndFormats(18, false, s.formats, 0, s.titles, s.analysis, true, false, false, 0, dialog);
    EXPECT_TRUE(dialog.shown.msMainTitle.isEmpty());
    EXPECT_EQ(s.t(18).Maintitle.CustomBased("3"), "third custom");
}

TEST(FormatRoundTrip, RoundTripByPicture)
{
    for (long code : {2, 3, 4, 5, 6, 12, 21, 22})
        EXPECT_EQ(FormatRoundTripOfPicture(code), FormatRoundTrip::Graph) << code;
    for (long code : {1, 7, 8, 9, 10, 13, 14, 17, 33})
        EXPECT_EQ(FormatRoundTripOfPicture(code), FormatRoundTrip::Map) << code;
    EXPECT_EQ(FormatRoundTripOfPicture(11), FormatRoundTrip::None);

    Sets s;
    s.analysis.setSelectedAnalysis(1);
    AnsweringDialog dialog;
    dialog.edit = [](FormatFields& f) { f.mdXTitleXPosition = 0.9; };
    FormatContext context;
    context.ShowingXY = true;
    EXPECT_TRUE(EditTitlesAndFormatsOfPicture(2, context, s.formats, s.titles, s.analysis, dialog));
    // A histogram's edit lands where graphs read it.
    EXPECT_EQ(s.t(2).XTitleXPosition.GeneralGraph, 0.9);
    EXPECT_EQ(s.t(2).XTitleXPosition.XYView, 0.1);
    EXPECT_FALSE(EditTitlesAndFormatsOfPicture(11, context, s.formats, s.titles, s.analysis, dialog));
    EXPECT_EQ(dialog.calls, 1);
}
