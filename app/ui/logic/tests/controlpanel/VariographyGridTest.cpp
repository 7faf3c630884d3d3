/*
 * These tests pin down how the variography grid of a control panel is filled from parameters,
 * stored back into them and checked before use. Each test builds a panel through DirectionGrid,
 * writes a major and often a minor column as text, sets the direction choice where it matters,
 * then calls one of the grid functions and inspects the stored parameters or the returned
 * PanelCheck. Storing is lenient: an unusable number becomes -999, the unset value. The full check
 * is strict and looks only at the chosen directions, while the light check looks at one named
 * column and lets empty cells pass. In 2-D both checks skip the vertical rows, and storing
 * replaces them with fixed values.
 */
#include "app/ui/logic/controlpanel/VariographyGrid.h"

#include "app/modelling/parameters/modModeling.h"

#include <gtest/gtest.h>

#include <map>

using namespace uilogic;

namespace {

// A direction column that passes every full check: rows "Name" to "ZBand".
const QStringList ValidDirection = {"Major", "", "5", "10", "5", "0", "22.5", "100", "0", "10", "5"};

// A panel with only the direction list filled and both grid columns still empty, so a test writes
// just the cells it is about. Each test or case makes its own, because cells and the selection
// stay in the panel between calls.
struct DirectionGrid {
    ControlPanelModel panel;

    DirectionGrid()
    {
        // The entries go in before the selection is made, because the selection is an index into
        // this list.
        for (const QString& choice : DirectionChoices())
            panel.AddItem(PanelControl::cmbDirection, choice);
        // Both directions is the starting choice, so a test that never calls Choose has its major
        // and minor columns both taken into account.
        panel.SetListIndex(PanelControl::cmbDirection, BothDirections);
    }

    // Writes texts from row 0 downwards, taking the replacement from changes for a row that has
    // one. Rows past the end of texts are left alone, and a change for such a row is ignored:
    // {"Minor"} writes the name cell and nothing else. With ValidDirection and {{LagNumberRow,
    // "9"}}, the column is complete except that its lag number reads 9 instead of 5.
    void Column(int column, const QStringList& texts, const std::map<int, QString>& changes = {})
    {
        for (int row = 0; row < texts.size(); ++row)
            panel.VariographyGrid().SetCellText(row, column, changes.count(row) ? changes.at(row) : texts.at(row));
    }
    void Choose(int direction) { panel.SetListIndex(PanelControl::cmbDirection, direction); }
    QString Cell(int row, int column) const { return panel.VariographyGrid().CellText(row, column); }
};

TEST(VariographyGrid, FillingShowsSetNumbersOnlyAndStoringTheSameGridKeepsThem)
{
    DirectionGrid g;
    clsVariographyParameters unset;
    unset.setMajorDirectionCaption("East-west");
    FillInVariographyParameters(g.panel, unset, true);
    EXPECT_EQ(g.Cell(VariographyNameRow, MajorDirectionColumn), "Major");
    EXPECT_EQ(g.Cell(VariographyNameRow, MinorDirectionColumn), "Minor");
    EXPECT_EQ(g.Cell(VariographyCaptionRow, MajorDirectionColumn), "East-west");
    // An unset number must show as an empty cell, not as -999. The loop relies on the number rows
    // being contiguous from LagNumberRow to ZBandRow.
    for (int row = LagNumberRow; row <= ZBandRow; ++row) {
        EXPECT_EQ(g.Cell(row, MajorDirectionColumn), "") << row;
        EXPECT_EQ(g.Cell(row, MinorDirectionColumn), "") << row;
    }

    // Values that need all fifteen digits, an exponent and a fraction come back unchanged.
    clsVariographyParameters set;
    set.setMajorDirectionLagNumber(12);
    set.setMajorDirectionLagLength(0.1);
    set.setMajorDirectionLagTolerance(123456789.012345);
    set.setMajorDirectionHorizontalAngle(45);
    set.setMajorDirectionHorizontalAngleTolerance(22.5);
    set.setMajorDirectionHorizontalBandwidth(1e10);
    set.setMajorDirectionZAngle(-30);
    set.setMajorDirectionZAngleTolerance(10);
    set.setMajorDirectionZBandwidth(2.5e-5);
    FillInVariographyParameters(g.panel, set, true);
    // The cell holds a typed 32-bit integer, not just its text, so comparing against
    // QVariant(qint32(12)) also fails if the type changes.
    EXPECT_EQ(g.panel.VariographyGrid().CellValue(LagNumberRow, MajorDirectionColumn), QVariant(qint32(12)));

    clsVariographyParameters stored;
    clsIndicatorCutoffs cutoffs;
    // Stores from the very cells the fill wrote. The comparisons below are exact on purpose: any
    // digit lost on the way through the grid would show in 0.1 or 123456789.012345.
    LoadVariographyParameters(g.panel, stored, cutoffs, true, 0);
    EXPECT_EQ(stored.MajorDirectionLagNumber(), 12);
    EXPECT_EQ(stored.MajorDirectionLagLength(), 0.1);
    EXPECT_EQ(stored.MajorDirectionLagTolerance(), 123456789.012345);
    EXPECT_EQ(stored.MajorDirectionHorizontalBandwidth(), 1e10);
    EXPECT_EQ(stored.MajorDirectionZAngle(), -30);
    EXPECT_EQ(stored.MajorDirectionZBandwidth(), 2.5e-5);
    // The major column now has every number, so its flag is raised. The minor column has a name
    // but no numbers, which leaves its flag down although both directions are chosen.
    EXPECT_TRUE(stored.MajorDirectionParameterized());
    EXPECT_FALSE(stored.MinorDirectionParameterized());
}

TEST(VariographyGrid, StoringAnEmptyGridUnsetsEveryNumberAndGives2DDataAFlatWindow)
{
    for (const bool threeDimensional : {false, true}) {
        SCOPED_TRACE(threeDimensional ? "3-D" : "2-D");
        DirectionGrid g;
        // The name is present, so this counts as a filled column whose caption was cleared. The
        // text "dip?" is not a number: in 3-D it is stored as -999 like an empty cell, and in 2-D
        // it is overridden by the flat value 0.
        g.Column(MajorDirectionColumn, {"Major", "", "", "", "", "", "", "", "dip?", "", ""});
        g.Column(MinorDirectionColumn, {"Minor"});
        clsVariographyParameters p;
        // The parameters start with values and a raised flag, so the expectations show that
        // storing overwrites old content rather than skipping empty cells.
        p.setMajorDirectionCaption("old caption");
        p.setMajorDirectionLagNumber(4);
        p.setMinorDirectionHorizontalAngle(90);
        p.setMajorDirectionParameterized(true);
        clsIndicatorCutoffs cutoffs;
        LoadVariographyParameters(g.panel, p, cutoffs, threeDimensional, 0);

        EXPECT_EQ(p.MajorDirectionCaption(), "") << "an emptied caption is stored empty";
        EXPECT_EQ(p.MajorDirectionLagNumber(), -999);
        EXPECT_EQ(p.MinorDirectionHorizontalAngle(), -999);
        EXPECT_EQ(p.MinorDirectionLagLength(), -999);
        // For 2-D data the vertical window is fixed whatever the cells say: angle 0, tolerance 90
        // and a bandwidth of 1e10, which is wide enough to exclude nothing in practice.
        EXPECT_EQ(p.MajorDirectionZAngle(), threeDimensional ? -999 : 0);
        EXPECT_EQ(p.MinorDirectionZAngleTolerance(), threeDimensional ? -999 : 90);
        EXPECT_EQ(p.MajorDirectionZBandwidth(), threeDimensional ? -999 : 1e10);
        EXPECT_FALSE(p.MajorDirectionParameterized());
        EXPECT_FALSE(p.MinorDirectionParameterized());
    }

    // A column emptied without being filled (no name) keeps the caption it had.
    DirectionGrid g;
    clsVariographyParameters p;
    p.setMinorDirectionCaption("kept");
    clsIndicatorCutoffs cutoffs;
    LoadVariographyParameters(g.panel, p, cutoffs, false, 0);
    EXPECT_EQ(p.MinorDirectionCaption(), "kept");
}

TEST(VariographyGrid, ParameterizedFlagsFollowCompleteColumnsTheDirectionChoiceAndTheCutoff)
{
    struct Case {
        int direction;
        long counter;
        bool major, minor;
    };
    // With complete columns the flags follow the choice, and an index of -1, no selection, acts
    // like both directions. The counter matters too: 0 needs no cutoff, 1 finds the value 5 set
    // below, and 2 has no value, so both flags stay down even with both directions chosen.
    const Case cases[] = {
        {MajorOnly, 0, true, false}, {MinorOnly, 0, false, true},  {BothDirections, 0, true, true},
        {NeitherDirection, 0, false, false}, {-1, 0, true, true},  {BothDirections, 1, true, true},
        {BothDirections, 2, false, false},  // a position whose cut-off value is unset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " counter " << c.counter);
        DirectionGrid g;
        g.Column(MajorDirectionColumn, ValidDirection);
        g.Column(MinorDirectionColumn, ValidDirection, {{VariographyNameRow, "Minor"}});
        g.Choose(c.direction);
        clsIndicatorCutoffs cutoffs;
        cutoffs.setNumberOfCutoffs(1);
        cutoffs.setCutoffValue(1, 5);
        clsVariographyParameters p;
        LoadVariographyParameters(g.panel, p, cutoffs, false, c.counter);
        EXPECT_EQ(p.MajorDirectionParameterized(), c.major);
        EXPECT_EQ(p.MinorDirectionParameterized(), c.minor);
        EXPECT_EQ(p.MinorDirectionLagNumber(), 5) << "values are stored whatever the choice";
    }

    // 3-D data need the vertical rows too.
    DirectionGrid g;
    // Only the vertical bandwidth is empty. The same column would be complete for 2-D data, where
    // that row is not read.
    g.Column(MajorDirectionColumn, ValidDirection, {{ZBandRow, ""}});
    clsIndicatorCutoffs cutoffs;
    clsVariographyParameters p;
    LoadVariographyParameters(g.panel, p, cutoffs, true, 0);
    EXPECT_FALSE(p.MajorDirectionParameterized());
}

TEST(VariographyGrid, LagNumbersRoundHalfToEvenAndOnesNoLongHoldsAreNotStored)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and surrounding blanks are
    // ignored. The range counts after rounding: 2147483647 is the largest value that fits, while
    // 2147483647.5 rounds up to 2147483648 and is stored as -999. Storing takes 2.5 and -3 as they
    // come; refusing a fractional lag number is left to the full check.
    const std::pair<QString, qint32> cases[] = {
        {"2.5", 2}, {"3.5", 4}, {" 7 ", 7}, {"-3", -3}, {"2147483647", 2147483647}, {"1E+12", -999}, {"2147483647.5", -999},
    };
    for (const auto& [text, stored] : cases) {
        DirectionGrid g;
        g.Column(MajorDirectionColumn, ValidDirection, {{LagNumberRow, text}});
        clsVariographyParameters p;
        clsIndicatorCutoffs cutoffs;
        LoadVariographyParameters(g.panel, p, cutoffs, false, 0);
        EXPECT_EQ(p.MajorDirectionLagNumber(), stored) << text.toStdString();
    }
}

TEST(VariographyGrid, LoadVariographyStoresIntoTheSetOfTheShownKeyAlone)
{
    DirectionGrid g;
    g.Column(MajorDirectionColumn, ValidDirection, {{LagNumberRow, "9"}});
    g.panel.SetChecked(PanelControl::chkUseOnlySelectedData, true);
    g.panel.SetChecked(PanelControl::chkIncludeZeroResults, true);

    clsSetOfVariographyParameters set;
    clsIndicatorCutoffs cutoffs;
    cutoffs.setNumberOfCutoffs(1);
    cutoffs.setCutoffValue(1, 2.5);
    // The target is found by cutoff key and not by position: counter 1 leads to the cutoff value
    // 2.5, whose key is placed on item "3". Item "0" must therefore keep its unset lag number.
    set.VariographyParameterCollection()->Item("3")->setCutoffKey(modModeling::CutoffKey(2.5));
    // Each flag starts as the opposite of what is expected, so an output the call failed to write
    // would be noticed.
    bool pairs = true, zeroResults = false, zeroPairs = true;
    LoadVariography(g.panel, set, 1, false, cutoffs, pairs, zeroResults, zeroPairs);
    EXPECT_EQ(set.VariographyParameterCollection()->Item("3")->MajorDirectionLagNumber(), 9);
    EXPECT_EQ(set.VariographyParameterCollection()->Item("0")->MajorDirectionLagNumber(), -999);
    EXPECT_TRUE(set.UseOnlySelectedDataForVariogram());
    EXPECT_FALSE(pairs);
    EXPECT_TRUE(zeroResults);
    EXPECT_FALSE(zeroPairs);

    // No set carries the key: nothing of the grid is stored anywhere, the boxes still are.
    set.VariographyParameterCollection()->Item("3")->setCutoffKey("damaged");
    // A new number, 11, tells this call apart from the earlier one, which left 9 in item "3".
    g.panel.VariographyGrid().SetCellText(LagNumberRow, MajorDirectionColumn, "11");
    g.panel.SetChecked(PanelControl::chkUseOnlySelectedData, false);
    LoadVariography(g.panel, set, 1, false, cutoffs, pairs, zeroResults, zeroPairs);
    for (const auto& slot : *set.VariographyParameterCollection())
        EXPECT_NE(slot->MajorDirectionLagNumber(), 11);
    EXPECT_FALSE(set.UseOnlySelectedDataForVariogram());
}

// Each case changes a few cells of two otherwise valid columns and expects the exact message, or
// an empty one when the check passes. Limits are tried on both sides: with a lag distance of 10, a
// tolerance of 10 passes and 10.5 fails. An angle tolerance of 0 is reported as not valid, but
// 90.5 as out of range. When both directions are chosen, the major column is reported first and
// the minor one only once the major passes.
TEST(VariographyGrid, FullCheckRefusesTheFirstFaultOfTheChosenDirections)
{
    struct Case {
        const char* what;
        int direction;
        bool threeDimensional;
        std::map<int, QString> major;
        std::map<int, QString> minor;
        QString message;  // empty: passes
    };
    const QString forMajor = "for major direction.";
    const Case cases[] = {
        {"valid", BothDirections, true, {}, {}, ""},
        {"lag tolerance = lag distance", MajorOnly, false, {{LagToleranceRow, "10"}}, {}, ""},
        {"lag tolerance > lag distance", MajorOnly, false, {{LagToleranceRow, "10.5"}}, {},
         "Lag tolerance must be less than or equal to lag distance " + forMajor},
        {"angle tolerance 0", MajorOnly, false, {{AngleToleranceRow, "0"}}, {},
         "You must provide a valid angle tolerance " + forMajor},
        {"angle tolerance 90", MajorOnly, false, {{AngleToleranceRow, "90"}}, {}, ""},
        {"angle tolerance 90.5", MajorOnly, false, {{AngleToleranceRow, "90.5"}}, {},
         "Angle tolerance must be between 0 and 90 degrees " + forMajor +
             " Entering 90 degrees produces an omnidirectional variogram."},
        {"angle 0 and 180", BothDirections, false, {{AngleRow, "0"}}, {{AngleRow, "180"}}, ""},
        {"angle 180.5", MajorOnly, false, {{AngleRow, "180.5"}}, {}, "Angle must be between 0 and 180 degrees " + forMajor},
        {"dip 0 and -180", BothDirections, true, {{DipRow, "0"}}, {{DipRow, "-180"}}, ""},
        {"dip 0.5", MajorOnly, true, {{DipRow, "0.5"}}, {}, "The Dip must be between 0 and -180 degrees.  Zero is horizontal."},
        {"2-D ignores the vertical rows", BothDirections, false, {{DipRow, ""}, {ZBandRow, "x"}}, {{DipToleranceRow, ""}}, ""},
        {"ZBand 0", MajorOnly, true, {{ZBandRow, "0"}}, {}, "You must provide a valid ZBand " + forMajor},
        {"lag number 2.5", MajorOnly, false, {{LagNumberRow, "2.5"}}, {}, "You must provide a valid number of lags " + forMajor},
        {"lag number 0", MajorOnly, false, {{LagNumberRow, "0"}}, {}, "You must provide a valid number of lags " + forMajor},
        {"lag number beyond a Long", MajorOnly, false, {{LagNumberRow, "3E+09"}}, {},
         "You must provide a valid number of lags " + forMajor},
        {"no name", MajorOnly, false, {{VariographyNameRow, ""}}, {}, "You must provide a descriptive name " + forMajor},
        {"lag distance letters", MajorOnly, false, {{LagDistanceRow, "ten"}}, {}, "You must provide a valid lag distance " + forMajor},
        {"band empty", MajorOnly, false, {{BandRow, ""}}, {}, "You must provide a valid angle bandwidth " + forMajor},
        {"neither passes anything", NeitherDirection, true, {{LagNumberRow, "abc"}}, {{VariographyNameRow, ""}}, ""},
        {"major ignores the minor column", MajorOnly, true, {}, {{LagDistanceRow, "-1"}}, ""},
        {"minor alone", MinorOnly, true, {{LagNumberRow, "abc"}}, {{DipToleranceRow, "95"}},
         "Z tolerance must be between 0 and 90 degrees for minor direction. Entering 90 degrees produces an omnidirectional variogram."},
        {"both: only the major message", BothDirections, false, {{LagToleranceRow, ""}}, {{AngleRow, "x"}},
         "You must provide a valid lag tolerance " + forMajor},
        {"both: then the minor column", BothDirections, false, {}, {{AngleRow, "x"}},
         "You must provide a valid angle for minor direction."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirectionGrid g;
        g.Column(MajorDirectionColumn, ValidDirection, c.major);
        auto minor = c.minor;
        // ValidDirection carries the name "Major", so the minor column gets its own. emplace does
        // not replace an existing entry, which keeps a case's deliberately empty name intact.
        minor.emplace(VariographyNameRow, "Minor");
        g.Column(MinorDirectionColumn, ValidDirection, minor);
        g.Choose(c.direction);
        const PanelCheck check = CheckVariographyParameters(g.panel, c.threeDimensional);
        EXPECT_EQ(check.Ok, c.message.isEmpty());
        EXPECT_EQ(check.Message, c.message);
    }
}

// This check is looser than the full one: 2.5 lags and a lag distance of -4 pass because they are
// numbers. 1E+12 lags is still refused, being too large for the integer it is stored in, and "1,5"
// fails because a comma is not a decimal separator here. The caption may hold any text.
TEST(VariographyGrid, LightCheckWantsEveryNumberCellEmptyOrNumeric)
{
    struct Case {
        bool major;
        bool threeDimensional;
        int row;
        QString text;
        QString message;  // empty: passes
    };
    const Case cases[] = {
        {true, false, LagNumberRow, "abc", "Invalid lag number for major direction."},
        {true, false, LagNumberRow, "2.5", ""},
        {true, false, LagNumberRow, "1E+12", "Invalid lag number for major direction."},
        {false, false, LagDistanceRow, "-4", ""},
        {false, false, AngleToleranceRow, "1,5", "Invalid lag angle tolerance for minor direction."},
        {true, false, VariographyCaptionRow, "any text", ""},
        {true, false, ZBandRow, "x", ""},
        {false, true, ZBandRow, "x", "Invalid lag z angle bandwidth for minor direction."},
        {true, true, DipRow, "down", "Invalid lag z angle for major direction."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        DirectionGrid g;
        // Only the column under test is written. The column is picked by the last argument of the
        // check, not by the direction list, which stays on both.
        g.Column(c.major ? MajorDirectionColumn : MinorDirectionColumn, ValidDirection, {{c.row, c.text}});
        const PanelCheck check = HalfwayCheckVariographyParametersForSpecifiedDirection(g.panel, c.threeDimensional, c.major);
        EXPECT_EQ(check.Ok, c.message.isEmpty());
        EXPECT_EQ(check.Message, c.message);
    }
    // An untouched grid passes even in 3-D, since an empty cell means a number not given yet.
    DirectionGrid empty;
    EXPECT_TRUE(HalfwayCheckVariographyParametersForSpecifiedDirection(empty.panel, true, false).Ok);
}

} // namespace
