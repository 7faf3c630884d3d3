/*
 * Moves the variography numbers of one parameter set between the two direction columns of the
 * panel grid and the set's members, and checks the grid texts. Two tables of member pointers, one
 * for each direction, let the same code fill, store and test either column, with the grid row
 * choosing the member. Storing resets the numbers to kUnsetEntry first, so what is still unset
 * afterwards decides the two Parameterized flags, which cmbDirection can then only clear. The
 * checks read cells and change nothing; the 3-D flag settles whether the last three rows count.
 */
#include "app/ui/logic/controlpanel/VariographyGrid.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/CovarianceTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <array>
#include <stdexcept>

namespace uilogic {

namespace {

using V = clsVariographyParameters;

// The members one direction column maps to. The Double rows run from "Lag Distance" to
// "ZBand" in row order.
struct DirectionMembers {
    const QString& (V::*caption)() const;
    void (V::*setCaption)(const QString&);
    qint32 (V::*lagNumber)() const;
    void (V::*setLagNumber)(qint32);
    // Both arrays are indexed by NumberIndex, so entry 0 belongs to LagDistanceRow and entry 7 to
    // ZBandRow. The initializers are positional: a row added or moved in VariographyRow between
    // those two needs the same change in both arrays of both tables.
    std::array<double (V::*)() const, 8> number;
    std::array<void (V::*)(double), 8> setNumber;
};

const DirectionMembers MajorMembers{
    &V::MajorDirectionCaption,
    &V::setMajorDirectionCaption,
    &V::MajorDirectionLagNumber,
    &V::setMajorDirectionLagNumber,
    {&V::MajorDirectionLagLength, &V::MajorDirectionLagTolerance, &V::MajorDirectionHorizontalAngle,
     &V::MajorDirectionHorizontalAngleTolerance, &V::MajorDirectionHorizontalBandwidth, &V::MajorDirectionZAngle,
     &V::MajorDirectionZAngleTolerance, &V::MajorDirectionZBandwidth},
    {&V::setMajorDirectionLagLength, &V::setMajorDirectionLagTolerance, &V::setMajorDirectionHorizontalAngle,
     &V::setMajorDirectionHorizontalAngleTolerance, &V::setMajorDirectionHorizontalBandwidth,
     &V::setMajorDirectionZAngle, &V::setMajorDirectionZAngleTolerance, &V::setMajorDirectionZBandwidth},
};

const DirectionMembers MinorMembers{
    &V::MinorDirectionCaption,
    &V::setMinorDirectionCaption,
    &V::MinorDirectionLagNumber,
    &V::setMinorDirectionLagNumber,
    {&V::MinorDirectionLagLength, &V::MinorDirectionLagTolerance, &V::MinorDirectionHorizontalAngle,
     &V::MinorDirectionHorizontalAngleTolerance, &V::MinorDirectionHorizontalBandwidth, &V::MinorDirectionZAngle,
     &V::MinorDirectionZAngleTolerance, &V::MinorDirectionZBandwidth},
    {&V::setMinorDirectionLagLength, &V::setMinorDirectionLagTolerance, &V::setMinorDirectionHorizontalAngle,
     &V::setMinorDirectionHorizontalAngleTolerance, &V::setMinorDirectionHorizontalBandwidth,
     &V::setMinorDirectionZAngle, &V::setMinorDirectionZAngleTolerance, &V::setMinorDirectionZBandwidth},
};

// The last row a direction uses: "Band" for 2-D data, "ZBand" for 3-D data.
int LastDirectionRow(bool threeDimensional)
{
    // Band is row 7 and ZBand row 10, so the inclusive loops that start at LagDistanceRow visit
    // five rows for 2-D data and eight for 3-D.
    return threeDimensional ? ZBandRow : BandRow;
}

// Turns a grid row into an index of the number arrays: AngleRow is 5 and LagDistanceRow 3, which
// gives 2, the horizontal angle. The row must lie between LagDistanceRow and ZBandRow; a smaller
// one would wrap round in the cast to an unsigned type.
std::size_t NumberIndex(int row)
{
    return std::size_t(row - LagDistanceRow);
}

bool NumericCell(const ControlPanelModel& panel, int row, int column, double& value)
{
    return runtime::TryParseNumber(panel.VariographyGrid().CellText(row, column), value);
}

// The lag number a cell holds: numeric, rounded half to even into a Long. False for a text
// that is not numeric and for a number no Long can hold once rounded.
bool LagNumberInCell(const ControlPanelModel& panel, int column, qint32& lags)
{
    double value = 0;
    if (!NumericCell(panel, LagNumberRow, column, value))
        return false;
    // CLng raises overflow_error for a number outside the Long range, and that becomes an ordinary
    // false here. A text such as 3000000000 is numeric but exceeds 2147483647, so it is refused,
    // while 2.5 is accepted and gives 2.
    try {
        lags = runtime::CLng(value);
    } catch (const std::overflow_error&) {
        return false;
    }
    return true;
}

// The direction's complete flag from what was stored: every number the data use is set.
bool DirectionIsComplete(const V& p, const DirectionMembers& m, bool threeDimensional)
{
    // The lag number has its own member outside the array. A user who types the unset value itself
    // into a cell gets an incomplete direction, since the stored number cannot be told from an
    // empty cell.
    if ((p.*m.lagNumber)() == qint32(kUnsetEntry))
        return false;
    for (int row = LagDistanceRow; row <= LastDirectionRow(threeDimensional); ++row) {
        if ((p.*m.number[NumberIndex(row)])() == kUnsetEntry)
            return false;
    }
    return true;
}

// Everything is reset before any cell is read, because a cell that is empty or not numeric is
// simply skipped and would otherwise leave the number of an earlier store in place.
void StoreDirection(const ControlPanelModel& panel, V& p, const DirectionMembers& m, int column,
                    bool threeDimensional)
{
    (p.*m.setLagNumber)(qint32(kUnsetEntry));
    for (auto setter : m.setNumber)
        (p.*setter)(kUnsetEntry);

    qint32 lags = 0;
    if (LagNumberInCell(panel, column, lags))
        (p.*m.setLagNumber)(lags);
    for (int row = LagDistanceRow; row <= LastDirectionRow(threeDimensional); ++row) {
        double value = 0;
        if (NumericCell(panel, row, column, value))
            (p.*m.setNumber[NumberIndex(row)])(value);
    }
    // A column the tab emptied without filling (no set shown) keeps its old caption.
    const ParameterGridModel& grid = panel.VariographyGrid();
    if (!grid.CellText(VariographyNameRow, column).isEmpty())
        (p.*m.setCaption)(grid.CellText(VariographyCaptionRow, column));
    // These three assignments must follow the reset above, which set the vertical members to
    // kUnsetEntry. The vertical rows were not read for 2-D data, so whatever their cells hold has
    // no effect.
    if (!threeDimensional) {
        // 2-D data: a horizontal direction with an omnidirectional vertical window.
        (p.*m.setNumber[NumberIndex(DipRow)])(0);
        (p.*m.setNumber[NumberIndex(DipToleranceRow)])(90);
        (p.*m.setNumber[NumberIndex(ZBandRow)])(1e10);
    }
}

void FillDirection(ControlPanelModel& panel, const V& p, const DirectionMembers& m, int column,
                   const QString& name, bool threeDimensional)
{
    ParameterGridModel& grid = panel.VariographyGrid();
    grid.SetCellText(VariographyNameRow, column, name);
    grid.SetCellText(VariographyCaptionRow, column, (p.*m.caption)());
    if ((p.*m.lagNumber)() != qint32(kUnsetEntry))
        grid.SetCellLong(LagNumberRow, column, (p.*m.lagNumber)());
    for (int row = LagDistanceRow; row <= LastDirectionRow(threeDimensional); ++row) {
        const double value = (p.*m.number[NumberIndex(row)])();
        // An unset number is not written as text, so the cell keeps its content; a caller that
        // shows another set must empty the column first or old numbers would remain.
        if (value != kUnsetEntry)
            grid.SetCellNumber(row, column, value);
    }
}

QString DirectionSuffix(bool thisIsMajor)
{
    return thisIsMajor ? QStringLiteral("for major direction.") : QStringLiteral("for minor direction.");
}

} // namespace

QStringList VariographyRowCaptions()
{
    // The order must follow VariographyRow, as a caption's position is its row: "Angle" is at 5,
    // the value of AngleRow.
    return {"Name", "Caption", "Lag Number", "Lag Distance", "Lag Tol", "Angle", "Tol", "Band", "Dip", "ZTol", "ZBand"};
}

QStringList DirectionChoices()
{
    return {"Major", "Minor", "Both", "Neither"};
}

void FillInVariographyParameters(ControlPanelModel& panel, const clsVariographyParameters& parameters,
                                 bool threeDimensional)
{
    FillDirection(panel, parameters, MajorMembers, MajorDirectionColumn, QStringLiteral("Major"), threeDimensional);
    FillDirection(panel, parameters, MinorMembers, MinorDirectionColumn, QStringLiteral("Minor"), threeDimensional);
}

void LoadVariography(const ControlPanelModel& panel, clsSetOfVariographyParameters& set, long cutoffCounter,
                     bool threeDimensional, const clsIndicatorCutoffs& cutoffs, bool& showNumberOfPairs,
                     bool& includeZeroResults, bool& includeZeroPairs)
{
    // The set is looked up by the key made from the cut-off position, not by the position itself.
    // When the lookup finds none the cells are not stored, yet the check boxes below still are.
    const auto shown =
        set.VariographyParameterCollection()->VariographyParametersAssociatedWithAKey(CovarianceKey(cutoffCounter, cutoffs));
    if (shown)
        LoadVariographyParameters(panel, *shown, cutoffs, threeDimensional, cutoffCounter);
    set.setUseOnlySelectedDataForVariogram(panel.IsChecked(PanelControl::chkUseOnlySelectedData));
    showNumberOfPairs = panel.IsChecked(PanelControl::chkShowNumberOfPairedPoints);
    includeZeroResults = panel.IsChecked(PanelControl::chkIncludeZeroResults);
    includeZeroPairs = panel.IsChecked(PanelControl::chkIncludeZeroPairs);
}

void LoadVariographyParameters(const ControlPanelModel& panel, clsVariographyParameters& parameters,
                               const clsIndicatorCutoffs& cutoffs, bool threeDimensional, long cutoffCounter)
{
    StoreDirection(panel, parameters, MajorMembers, MajorDirectionColumn, threeDimensional);
    StoreDirection(panel, parameters, MinorMembers, MinorDirectionColumn, threeDimensional);

    bool majorComplete = DirectionIsComplete(parameters, MajorMembers, threeDimensional);
    bool minorComplete = DirectionIsComplete(parameters, MinorMembers, threeDimensional);
    // A positive counter names a cut-off, and one whose value is unset leaves neither direction
    // parameterized, however complete the cells are. A counter of 0 skips the lookup.
    if (cutoffCounter > 0 && cutoffs.CutoffValue(qint32(cutoffCounter)) == kUnsetEntry)
        majorComplete = minorComplete = false;
    switch (panel.ListIndex(PanelControl::cmbDirection)) {
    case MajorOnly:
        minorComplete = false;
        break;
    case MinorOnly:
        majorComplete = false;
        break;
    case NeitherDirection:
        majorComplete = minorComplete = false;
        break;
    // BothDirections lands here and keeps both results, and so does an index outside the four
    // choices.
    default:
        break;
    }
    parameters.setMajorDirectionParameterized(majorComplete);
    parameters.setMinorDirectionParameterized(minorComplete);
}

// Checks the chosen directions, major first, and returns the first failure, so the caller gets a
// single message. NeitherDirection, or an index outside the choices, passes without a cell being
// read.
PanelCheck CheckVariographyParameters(const ControlPanelModel& panel, bool threeDimensional)
{
    const int choice = panel.ListIndex(PanelControl::cmbDirection);
    if (choice == MajorOnly || choice == BothDirections) {
        const PanelCheck major = CheckParametersForSpecifiedDirection(panel, threeDimensional, true);
        if (!major.Ok)
            return major;
    }
    if (choice == MinorOnly || choice == BothDirections)
        return CheckParametersForSpecifiedDirection(panel, threeDimensional, false);
    return PanelCheck::Passed();
}

// Walks down the column and stops at the first cell that breaks its rule. The variable value is
// reused from row to row, so the comparisons after a read depend on the order of the statements.
PanelCheck CheckParametersForSpecifiedDirection(const ControlPanelModel& panel, bool threeDimensional,
                                                bool thisIsMajor)
{
    const int column = thisIsMajor ? MajorDirectionColumn : MinorDirectionColumn;
    const QString suffix = DirectionSuffix(thisIsMajor);
    const auto fail = [&](const QString& message) { return PanelCheck::Failed(message); };
    // The value of a cell that must be a number greater than 0.
    const auto positive = [&](int row, double& value) { return NumericCell(panel, row, column, value) && value > 0; };

    if (panel.VariographyGrid().CellText(VariographyNameRow, column).isEmpty())
        return fail("You must provide a descriptive name " + suffix);

    double value = 0;
    qint32 lags = 0;
    // Three tests are needed: 0 and -3 fail the first, 3000000000 the second, and 10.4 only the
    // third, because LagNumberInCell would round it to 10 and accept it.
    if (!positive(LagNumberRow, value) || !LagNumberInCell(panel, column, lags) || !modModeling::IsWholeNumber(value))
        return fail("You must provide a valid number of lags " + suffix);

    double lagDistance = 0;
    if (!positive(LagDistanceRow, lagDistance))
        return fail("You must provide a valid lag distance " + suffix);
    if (!positive(LagToleranceRow, value))
        return fail("You must provide a valid lag tolerance " + suffix);
    // Here value still holds the lag tolerance read just above. With a distance of 10, a tolerance
    // of 10 passes and 12 fails.
    if (lagDistance < value)
        return fail("Lag tolerance must be less than or equal to lag distance " + suffix);

    if (!NumericCell(panel, AngleRow, column, value))
        return fail("You must provide a valid angle " + suffix);
    if (value < 0 || value > 180)
        return fail("Angle must be between 0 and 180 degrees " + suffix);

    if (!positive(AngleToleranceRow, value))
        return fail("You must provide a valid angle tolerance " + suffix);
    if (value < 0 || value > 90)
        return fail("Angle tolerance must be between 0 and 90 degrees " + suffix +
                    " Entering 90 degrees produces an omnidirectional variogram.");

    if (!positive(BandRow, value))
        return fail("You must provide a valid angle bandwidth " + suffix);
    if (!threeDimensional)
        return PanelCheck::Passed();

    if (!NumericCell(panel, DipRow, column, value))
        return fail("You must provide a valid dip angle " + suffix);
    if (value > 0 || value < -180)
        return fail("The Dip must be between 0 and -180 degrees.  Zero is horizontal.");

    if (!NumericCell(panel, DipToleranceRow, column, value))
        return fail("You must provide a valid dip tolerance " + suffix);
    if (value < 0 || value > 90)
        return fail("Z tolerance must be between 0 and 90 degrees " + suffix +
                    " Entering 90 degrees produces an omnidirectional variogram.");

    if (!positive(ZBandRow, value))
        return fail("You must provide a valid ZBand " + suffix);
    return PanelCheck::Passed();
}

// Lets a half-filled column through: only cells holding some text are tested, and no range or
// comparison between cells is applied. A negative lag distance thus passes here and fails the full
// check.
PanelCheck HalfwayCheckVariographyParametersForSpecifiedDirection(const ControlPanelModel& panel,
                                                                  bool threeDimensional, bool thisIsMajor)
{
    // One entry per row from LagNumberRow to ZBandRow, picked by row - LagNumberRow: a bad cell in
    // BandRow, row 7, takes entry 5, the message about the lag angle bandwidth.
    static const QStringList firstParts = {
        "Invalid lag number ",      "Invalid lag distance ",         "Invalid lag tolerance ",
        "Invalid lag angle ",       "Invalid lag angle tolerance ",  "Invalid lag angle bandwidth ",
        "Invalid lag z angle ",     "Invalid lag z angle tolerance ", "Invalid lag z angle bandwidth ",
    };
    const int column = thisIsMajor ? MajorDirectionColumn : MinorDirectionColumn;
    const ParameterGridModel& grid = panel.VariographyGrid();
    for (int row = LagNumberRow; row <= LastDirectionRow(threeDimensional); ++row) {
        if (grid.CellText(row, column).isEmpty())
            continue;
        double value = 0;
        qint32 lags = 0;
        // A lag number is stored as a Long: one beyond its range could not be stored.
        const bool passes = row == LagNumberRow ? LagNumberInCell(panel, column, lags)
                                                : NumericCell(panel, row, column, value);
        if (!passes)
            return PanelCheck::Failed(firstParts.at(row - LagNumberRow) + DirectionSuffix(thisIsMajor));
    }
    return PanelCheck::Passed();
}

} // namespace uilogic
