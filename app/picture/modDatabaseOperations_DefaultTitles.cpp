/*
 * Builds the built-in title sets that modApplyTitles reads and expands. CreateTitlesCollection
 * must run first, because SetDefaultTitles looks up each set by key and fills it in place.
 * Pictures with one wording for all analyses come from a table; maps whose main title varies go
 * through SetDependentMain, and code 12 is written out by hand since its x title varies as well. A
 * last pass over the whole collection gives every set the same fonts and positions.
 */
#include "app/picture/modDatabaseOperations_DefaultTitles.h"

namespace modDatabaseOperations {

using graphics::clsPrimaryTitles;
using graphics::clsTitles;

namespace {

// Words between bars are keywords, replaced when a picture's titles are applied. The three map
// axes share this one template, so the title kind passed to ExpandTitleTemplate is what tells
// easting, northing and depth apart.
const QString kDirection = QStringLiteral("|Database Direction|");
const QString kHealthPath = QStringLiteral("|Analyte Name|/|Scenario|/|Pathway|/|Carc/Noncarc|/|Age|/|Media|");
const QString kBenchmark = QStringLiteral("|Benchmark Name| = |Benchmark Value|");
const QString kDose = QStringLiteral("Dose for |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day)");
const QString kCriteria = QStringLiteral("|Custom Criteria Name| = |Custom Criteria Value|");

// The texts of one analysis-dependent title; an empty optional text is left unset.
struct DependentTexts {
    QString concentration;
    QString humanHealth;
    QString ecology1;
    QString ecology2;
    QString custom;
    // When false, as for codes 17, 18, 32 and 33, the custom entries are not written at all.
    bool hasCustom = false;
};

void SetCustomEntries(clsPrimaryTitles& title, const QString& text, long customCount)
{
    // Custom entries are keyed from "1" whatever the analysis number; a count of 2 fills "1" and
    // "2", and 0 fills none.
    for (long i = 1; i <= customCount; ++i)
        title.setCustomBased(QString::number(i), text);
}

void SetDependent(clsPrimaryTitles& title, const DependentTexts& t, long customCount)
{
    // These four are written whether or not the text is empty; only the custom entries are
    // conditional.
    title.setConcentrationBased(t.concentration);
    title.setHumanHealthBased(t.humanHealth);
    title.setEcologyBased(1, t.ecology1);
    title.setEcologyBased(2, t.ecology2);
    if (t.hasCustom)
        SetCustomEntries(title, t.custom, customCount);
}

struct IndependentSet {
    const char* key;
    QString main;
    QString x, y, z;
    // Copies the main text to the custom entries as well, although the title stays marked as
    // independent of the analysis; codes 6 and 23 use it.
    bool mainForCustom = false;
};

// Sets whose titles do not depend on the analysis.
std::vector<IndependentSet> IndependentSets()
{
    const QString d = kDirection;
    // Columns are key, main title, x, y and z, then the optional mainForCustom. Graph rows name
    // their axes outright, and map rows use the direction keyword.
    return {
        {"1", "|Analyte Name| Sample Locations", d, d, d},
        {"2", "|Analyte Name| Histogram", "Values", "Frequency", ""},
        {"3", "|Analyte Name| Variography", "Distance", "Semivariogram", ""},
        {"4", "|Analyte Name| Histogram", "Values", "Frequency", ""},
        {"5", "|Analyte Name| Correlation Model", "Distance", "Semivariogram", ""},
        {"6", "|Analyte Name| Histogram", "Values", "Frequency", "", true},
        {"7", "|Analyte Name| Grid Overlay", d, d, d},
        {"8", "|Analyte Name| Estimates (|Interpolant|)", d, d, d},
        {"13", "New |Analyte Name| Samples (|Sample Scheme|)", d, d, ""},
        {"14", "|Analyte Name| Variance Map", d, d, d},
        {"20", "Screen: |Analyte Name|", d, d, d},
        {"21", "|Analyte Name| Variography: IK Cutoff |IK Cutoff Value|", "Distance", "Semivariogram", ""},
        {"22", "|Analyte Name| Model: Cutoff |IK Cutoff Value|", "Distance", "Semivariogram", ""},
        {"23", "|Analyte Name| Geobayesian Probability Map", d, d, d, true},
        {"24", "|Analyte Name| Geobayesian Variance Map", d, d, d},
        {"25", "|Analyte Name| Iterim Ordinary Kriging Probability Map for Geobayesian Update Model", d, d, d},
        {"26", "|Analyte Name| Iterim Ordinary Kriging Variance Map for Geobayesian Update Model", d, d, d},
        {"27", "|Analyte Name| Geobayesian Alpha Map", d, d, d},
        {"28", "|Analyte Name| Geobayesian Beta Map", d, d, d},
        {"29", "|Analyte Name| Geobayesian Pseudo Samples Map", d, d, d},
        {"30", "|Analyte Name| Geobayesian Prior Map", d, d, d},
        {"31", "|Analyte Name| Geobayesian Prior Sigma Map", d, d, d},
    };
}

void SetFlags(clsTitles& set, bool main, bool x)
{
    set.Maintitle.setAnalysisDependent(main);
    set.XTitle.setAnalysisDependent(x);
    // No set here varies its y or z title, which matches modApplyTitles, where both are read as
    // concentration text.
    set.YTitle.setAnalysisDependent(false);
    set.ZTitle.setAnalysisDependent(false);
}

void SetAxes(clsTitles& set, const QString& x, const QString& y, const QString& z)
{
    // Only the concentration text is written, which is all that an axis title needs while its
    // dependent flag is off.
    set.XTitle.setConcentrationBased(x);
    set.YTitle.setConcentrationBased(y);
    set.ZTitle.setConcentrationBased(z);
}

void SetDependentMain(graphics::colTitles& titles, const char* key, const DependentTexts& main, long customCount)
{
    clsTitles& set = *titles.Item(QString::fromLatin1(key));
    SetFlags(set, true, false);
    SetDependent(set.Maintitle, main, customCount);
    SetAxes(set, kDirection, kDirection, kDirection);
}

void SetFontsAndPositions(clsTitles& set)
{
    const QString font = QStringLiteral("Times New Roman");
    set.MainTitleFontName = font;
    set.MainTitleFontSize = 10;
    set.MainTitleFontBold = true;
    set.MainTitleFontItalic = false;
    set.MainTitleXPosition = 0.5;
    set.MainTitleYPosition = 0.5;

    set.XTitleFontName = font;
    set.XTitleFontSize = 8;
    set.XTitleFontBold = true;
    set.XTitleFontItalic = false;
    set.YTitleFontName = font;
    set.YTitleFontSize = 8;
    set.YTitleFontBold = true;
    set.YTitleFontItalic = false;
    set.ZTitleFontName = font;
    set.ZTitleFontSize = 8;
    set.ZTitleFontBold = true;
    set.ZTitleFontItalic = false;

    // In each view the horizontal axis title sits at (0.5, 0.75), the vertical one at
    // (0.9, 0.25) and the title of the axis the view does not show at (0, 0).
    set.XTitleXPosition.GeneralGraph = 0.5;
    set.XTitleYPosition.GeneralGraph = 0.75;
    set.XTitleXPosition.XYView = 0.5;
    set.XTitleYPosition.XYView = 0.75;
    set.XTitleXPosition.XZView = 0.5;
    set.XTitleYPosition.XZView = 0.75;
    // The zeros have no effect on a map: for a northing-depth view ApplyMapTitlesAndFormats reads
    // the Y and Z title positions, never the X ones.
    set.XTitleXPosition.YZView = 0;
    set.XTitleYPosition.YZView = 0;

    set.YTitleXPosition.GeneralGraph = 0.9;
    set.YTitleYPosition.GeneralGraph = 0.25;
    set.YTitleXPosition.XYView = 0.9;
    set.YTitleYPosition.XYView = 0.25;
    set.YTitleXPosition.XZView = 0;
    set.YTitleYPosition.XZView = 0;
    // Northing is the horizontal axis in this view, so its title takes the (0.5, 0.75) place that
    // X has in plan.
    set.YTitleXPosition.YZView = 0.5;
    set.YTitleYPosition.YZView = 0.75;

    set.ZTitleXPosition.XYView = 0;
    set.ZTitleYPosition.XYView = 0;
    set.ZTitleXPosition.XZView = 0.9;
    set.ZTitleYPosition.XZView = 0.25;
    set.ZTitleXPosition.YZView = 0.9;
    set.ZTitleYPosition.YZView = 0.25;
}

} // namespace

const QStringList& TitleSetKeys()
{
    // Holds the same codes as AxisFormatSetKeys but places 15 and 16 after 20 instead of after 23,
    // so one list can't replace the other without changing the order of a collection.
    static const QStringList keys = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "12",
                                     "13", "14", "17", "18", "19", "20", "15", "16", "21", "22", "23",
                                     "24", "27", "28", "25", "26", "29", "30", "31", "32", "33"};
    return keys;
}

void CreateTitlesCollection(graphics::colTitles& titles)
{
    titles = graphics::colTitles();
    for (const QString& key : TitleSetKeys())
        titles.Add(std::make_shared<clsTitles>(), key);
}

void SetDefaultTitles(graphics::colTitles& titles, long customCount)
{
    for (const IndependentSet& s : IndependentSets()) {
        clsTitles& set = *titles.Item(QString::fromLatin1(s.key));
        SetFlags(set, false, false);
        set.Maintitle.setConcentrationBased(s.main);
        if (s.mainForCustom)
            SetCustomEntries(set.Maintitle, s.main, customCount);
        SetAxes(set, s.x, s.y, s.z);
    }

    const QString probability = QStringLiteral("|Analyte Name| Probability Map");
    SetDependentMain(titles, "9",
                     {probability + " (|Interpolant|)", probability + "  (|Interpolant|) " + kHealthPath,
                      probability + "  (|Interpolant|) " + kBenchmark, probability + " " + kDose,
                      probability + " (|Interpolant|) " + kCriteria, true},
                     customCount);

    const QString concern = QStringLiteral("|Analyte Name| Area of Concern (|Interpolant|) |Decision Scale| |Decision Basis|");
    SetDependentMain(titles, "10",
                     {concern, concern + " " + kHealthPath, concern + " " + kBenchmark, concern + " " + kDose,
                      concern + " " + kCriteria, true},
                     customCount);

    {
        clsTitles& set = *titles.Item(QStringLiteral("12"));
        // Both flags are on because ApplyGraphTitlesAndFormats picks the x title by variant too:
        // analysis 3 with basis 2 gives "Dose Cleanup Goal".
        SetFlags(set, true, true);
        SetDependent(set.XTitle,
                     {"Concentration Cleanup Goal", "Risk Goal", "Benchmark Ratio Cleanup Goal", "Dose Cleanup Goal",
                      "Cleanup Goal", true},
                     customCount);
        const QString cost = QStringLiteral("|Analyte Name| Cost/Decision |Decision Scale| |Decision Basis|");
        SetDependent(set.Maintitle,
                     {cost, cost + " " + kHealthPath, cost + " " + kBenchmark, cost + " " + kDose,
                      cost + " |Custom Criteria Name|", true},
                     customCount);
        set.YTitle.setConcentrationBased(QStringLiteral("Cost $"));
        set.ZTitle.setConcentrationBased(QString());
    }

    // For codes 17 and 18 MapMainVariant gives no variant in analysis 1 and index 1 in analysis 3,
    // so it never asks for their concentration or dose text.
    SetDependentMain(titles, "17",
                     {"", kHealthPath + " (|Interpolant|)", "|Analyte Name|/|Benchmark Name|=|Benchmark Value| (|Interpolant|)",
                      "", "", false},
                     customCount);
    SetDependentMain(titles, "18",
                     {"", kHealthPath, "|Analyte Name|/|Benchmark Name|=|Benchmark Value|", "", "", false},
                     customCount);
    // Here the decision basis chooses between the benchmark and the dose wording, unlike codes 17
    // and 18.
    SetDependentMain(titles, "19",
                     {"", "Screen: " + kHealthPath, "Benchmark Screen: |Analyte Name|/|Benchmark Name|=|Benchmark Value|",
                      "Dose Screen: |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day)",
                      "Screen: |Analyte Name| " + kCriteria, true},
                     customCount);
    // MapMainVariant fixes analysis 3 to index 2 for codes 32 and 33, so of the two ecological
    // texts only the dose one is used.
    SetDependentMain(titles, "32", {"", "", "", "|Analyte Name| " + kDose, "", false}, customCount);
    SetDependentMain(titles, "33",
                     {"", "", "", "|Analyte Name|" + kDose + ", Interpolant = |Interpolant|", "", false},
                     customCount);

    // Walking the collection rather than the tables above also reaches codes 15 and 16, which
    // receive no wording here.
    for (const auto& set : titles)
        SetFontsAndPositions(*set);
}

} // namespace modDatabaseOperations
