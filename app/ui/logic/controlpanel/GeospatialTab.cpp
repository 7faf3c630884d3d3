#include "app/ui/logic/controlpanel/GeospatialTab.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/reports/ReportRelevance.h"

#include <cmath>

namespace uilogic {

namespace {

const QString kGridTool = QStringLiteral("GridTool");
const QString kProbabilityMenu = QStringLiteral("ProbabilityMenu");
const QString kVarianceMenu = QStringLiteral("VarianceMenu");

// Writes the scheme into the current contaminant's parameters, when it has any.
void WriteScheme(ProgramState& s, qint32 scheme)
{
    if (const auto parameters = GeospatialParametersOf(s, s.CurrentContaminantIndex))
        parameters->setChosenInterpolationScheme(scheme);
}

bool ProbabilityOrVarianceShown(const WindowInterface& windows)
{
    return windows.MenuIsChecked(kProbabilityMenu) || windows.MenuIsChecked(kVarianceMenu);
}

void ShowGridWhen(bool pictureCannotBeMade, WindowInterface& windows)
{
    if (pictureCannotBeMade)
        windows.PressToolbarKey(kGridTool);
}

} // namespace

QStringList InterpolationMethodNames()
{
    return {"Nearest Neighbor", "Inverse Distance", "Ordinary Kriging", "Indicator Kriging", "Natural Neighbor"};
}

QString LogNormalNotice()
{
    return QStringLiteral("You may not assume a log normal distribution as some data values are less than or equal "
                          "to zero.  Plexa is now turning off this assumption.");
}

bool SomeDatumIsNotPositive(const ProgramState& s)
{
    for (long i = 1; i <= s.NumberOfData && HasElement(s.DataValues, i); ++i) {
        if (s.DataValues(i) <= 0)
            return true;
    }
    return false;
}

QString PooledMethodName() { return QStringLiteral("Not applicable"); }

std::shared_ptr<clsGeospatialParameters> GeospatialParametersOf(const ProgramState& s, long contaminantIndex)
{
    return s.GeospatialParameters ? s.GeospatialParameters->Find(QString::number(contaminantIndex)) : nullptr;
}

void ReadInTheInterpolationMethodFromTheComboBox(const ControlPanelModel& panel, long contaminantIndex,
                                                 long numberOfContaminants, clsGeospatialParameters& parameters)
{
    if (contaminantIndex > numberOfContaminants)
        parameters.setChosenInterpolationScheme(clsGeospatialParameters::NearestNeighbor);
    else
        parameters.setChosenInterpolationScheme(panel.ListIndex(PanelControl::cmbInterpolationMethod) + 1);
}

void cmbInterpolationMethod_Click(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s)
{
    const auto parameters = GeospatialParametersOf(s, s.CurrentContaminantIndex);
    if (!parameters)
        return;
    ReadInTheInterpolationMethodFromTheComboBox(panel, s.CurrentContaminantIndex, s.NumberOfContaminants, *parameters);
    // A mode may press a toolbar key whose map step reads the scheme again, so each test
    // reads it afresh.
    if (parameters->ChosenInterpolationScheme() == clsGeospatialParameters::OrdinaryKriging)
        OrdinaryMode(windows, s);
    if (parameters->ChosenInterpolationScheme() == clsGeospatialParameters::IndicatorKriging)
        IndicatorMode(windows, s);
    if (parameters->ChosenInterpolationScheme() == clsGeospatialParameters::NearestNeighbor)
        NearestNeighborMode(windows, s);
    if (parameters->ChosenInterpolationScheme() == clsGeospatialParameters::InverseDistance)
        InverseDistanceMode(windows, s);
    if (parameters->ChosenInterpolationScheme() == clsGeospatialParameters::NaturalNeighbor)
        NaturalNeighborMode(windows, s);
    if (InterpolationChangeWouldAffectAutoDocumetation(s.PictureContent, s.SampleDesignMethod))
        windows.WithdrawAddToReport();
    windows.ApplyRules();
}

void NearestNeighborMode(WindowInterface& windows, ProgramState& s)
{
    WriteScheme(s, clsGeospatialParameters::NearestNeighbor);
    windows.ApplyRules();
    ShowGridWhen(ProbabilityOrVarianceShown(windows), windows);
}

void InverseDistanceMode(WindowInterface& windows, ProgramState& s)
{
    WriteScheme(s, clsGeospatialParameters::InverseDistance);
    ShowGridWhen(ProbabilityOrVarianceShown(windows), windows);
}

void OrdinaryMode(WindowInterface&, ProgramState& s)
{
    // Ordinary kriging yields every map the Maps menu can mark.
    WriteScheme(s, clsGeospatialParameters::OrdinaryKriging);
}

void IndicatorMode(WindowInterface& windows, ProgramState& s)
{
    WriteScheme(s, clsGeospatialParameters::IndicatorKriging);
    ShowGridWhen(windows.MenuIsChecked(kVarianceMenu), windows);
}

void NaturalNeighborMode(WindowInterface& windows, ProgramState& s)
{
    WriteScheme(s, clsGeospatialParameters::NaturalNeighbor);
    windows.ApplyRules();
    ShowGridWhen(ProbabilityOrVarianceShown(windows), windows);
}

void chkAssumeLogNormal_Click(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s)
{
    if (s.WorkspaceFileName.isEmpty())
        return;
    const long c = s.CurrentContaminantIndex;
    const bool current = HasElement(s.ContaminantIsLogTransformed, c);
    const bool checked = panel.IsChecked(PanelControl::chkAssumeLogNormal);
    if (current)
        s.ContaminantIsLogTransformed(c) = checked;
    if (checked && SomeDatumIsNotPositive(s)) {
        windows.Tell(LogNormalNotice());
        panel.SetChecked(PanelControl::chkAssumeLogNormal, false);
        if (current)
            s.ContaminantIsLogTransformed(c) = false;
    }
    if (AChangeInAssumeLogNormalWouldAffectAutoDocumentation(s.PictureContent, CurrentInterpolationScheme(s),
                                                             s.SampleDesignMethod))
        windows.WithdrawAddToReport();
    windows.ApplyRules();
}

void chkStartEstimationAtDepthZero_Click(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s)
{
    s.StartEstimationAtDepthZero = !s.StartEstimationAtDepthZero;
    panel.SetChecked(PanelControl::chkStartEstimationAtDepthZero, s.StartEstimationAtDepthZero);
    windows.WithdrawAddToReport();
    windows.ApplyRules();
}

void chkUseOnlySelectedData_Click(WindowInterface& windows, ProgramState& s)
{
    if (InterpolationChangeWouldAffectAutoDocumetation(s.PictureContent, s.SampleDesignMethod))
        windows.WithdrawAddToReport();
    windows.ApplyRules();
}

std::array<int, 2> PooledContaminantGrid::ColumnWidths(int gridWidth)
{
    return {int(std::lround(0.6 * gridWidth)), int(std::lround(0.4 * gridWidth))};
}

PooledContaminantGrid FillTheMultipleModelGrid(const std::vector<long>& analyteSelectorIndexes, const ProgramState& s)
{
    PooledContaminantGrid grid;
    grid.Rows.push_back({QStringLiteral("Name"), QStringLiteral("Matched")});
    for (const long c : analyteSelectorIndexes) {
        const bool registered = HasElement(s.ContaminantIsRegisteredForCurrentAnalysis, c) &&
                                s.ContaminantIsRegisteredForCurrentAnalysis(c);
        const QString name = HasElement(s.ContaminantNames, c) ? s.ContaminantNames(c) : QString();
        grid.Rows.push_back({name, registered ? QStringLiteral("Yes") : QStringLiteral("No")});
    }
    return grid;
}

GeospatialCheck CheckGeospatialParameters(const ControlPanelModel& panel, const clsGeospatialParameters& p,
                                          colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs,
                                          bool threeDimensional, double missingValue,
                                          const std::vector<qint32>& modelTypeMap, long cutoffCounter,
                                          bool threeDimensionalModel, bool pooled)
{
    const auto fail = [](const char* message) { return GeospatialCheck{QString::fromUtf8(message), false}; };
    const qint32 scheme = p.ChosenInterpolationScheme();
    if (scheme == clsGeospatialParameters::NearestNeighbor || scheme == clsGeospatialParameters::NaturalNeighbor)
        return {};

    const auto missing = [missingValue](double value) { return value == missingValue; };
    if (missing(p.SearchRadiusAlongMajorAxis()))
        return fail("You must enter a numerical value for the EastWest Radius(Geo Tab)");
    if (missing(p.MajorAxisHorizontalSearchAngle()))
        return fail("You must enter a numerical value for the XY Angle(Geo Tab)");
    if (missing(p.SearchRadiusAlongMinorAxis()))
        return fail("You must enter a numerical value for the North South Radius(Geo Tab)");
    if (missing(p.Octant()))
        return fail("You must enter a numerical value for the Octant(Geo Tab)");
    if (missing(p.MinimumData()))
        return fail("You must enter a numerical value for the Min Data(Geo Tab)");
    if (missing(p.MaximumData()))
        return fail("You must enter a numerical value for the Max Data(Geo Tab)");
    if (threeDimensional && missing(p.MajorAxisVerticalSearchAngle()))
        return fail("You must enter a numerical value for the Z Angle(Geo Tab).");
    if (threeDimensional && missing(p.RotationAngleAboutMajorAxis()))
        return fail("You must enter a numerical value for the Rotation Angle(Geo Tab).");
    if (threeDimensional && missing(p.VerticalSearchRadius()))
        return fail("You must enter a numerical value for the Vertical Radius(Geo Tab).");
    if (scheme == clsGeospatialParameters::InverseDistance && missing(p.InverseDistancePower()))
        return fail("You must enter a numerical power value for inverse distance method(Geo Tab).");

    // The model of a cut-off key, with the shown grid stored into it first when the tab
    // shows that key; null when no model carries the key.
    const auto modelOf = [&](const QString& key, long slot) {
        const auto model = models.BasicModelAssociatedWithCutoffKey(key);
        if (model && !pooled && cutoffCounter == slot)
            LoadCorrelationModelParameters(panel, *model, threeDimensionalModel, modelTypeMap);
        return model;
    };
    if (scheme == clsGeospatialParameters::OrdinaryKriging) {
        const auto model = modelOf(modModeling::OrdinaryKrigingKey(), 0);
        if (!model || !model->CompleteModelParameters())
            return fail("You must provide a valid semi-variogram model for ordinary kriging (Cov tab)");
    } else if (scheme == clsGeospatialParameters::IndicatorKriging) {
        if (cutoffs.NumberOfCutoffs() == 0)
            return fail("You must have at least one cutoff to perform indicator kriging (Cov Tab).");
        for (qint32 i = 1; i <= cutoffs.NumberOfCutoffs(); ++i) {
            const auto model = modelOf(modModeling::CutoffKey(cutoffs.CutoffValue(i)), i);
            if (!model || !model->CompleteModelParameters())
                return fail("You must provide a valid semi-variogram model for each cutoff in indicator kriging (Cov tab)");
        }
    }

    const char* const tooLarge = "You must enter an value greater less than or equal to 1E+14 for each search radius (Geo Tab).";
    const char* const notPositive = "You must enter an value greater than zero for each search radius (Geo Tab).";
    constexpr double largestRadius = 1E+14;
    if (p.SearchRadiusAlongMajorAxis() > largestRadius)
        return fail(tooLarge);
    if (p.SearchRadiusAlongMajorAxis() <= 0)
        return fail(notPositive);
    if (p.SearchRadiusAlongMinorAxis() <= 0)
        return fail(notPositive);
    if (p.SearchRadiusAlongMinorAxis() > largestRadius)
        return fail(tooLarge);
    if (p.MinimumData() <= 0)
        return fail("You must enter an integer value greater than zero for the minimum number of data (Geo Tab).");
    if (p.MaximumData() <= 0)
        return fail("You must enter an integer value greater than zero for the maximum number of data(Geo Tab).");
    if (p.MinimumData() >= p.MaximumData())
        return fail("The minimum number of data points must be less than the maximum number of data points(Geo Tab).");
    if (p.Octant() < 0)
        return fail("You must enter an integer greater than or equal to 0 for the octant search option.  If you do "
                    "not want to use this option enter zero (Geo Tab).");
    if (p.MajorAxisHorizontalSearchAngle() < 0 || p.MajorAxisHorizontalSearchAngle() > 180)
        return fail("You must enter a positive value between 0 and 180 for the XY Angle, the angle of the major axis "
                    "(Geo Tab).");
    if (threeDimensional) {
        if (p.VerticalSearchRadius() > largestRadius)
            return fail(tooLarge);
        if (p.VerticalSearchRadius() <= 0)
            return fail(notPositive);
        if (p.MajorAxisVerticalSearchAngle() > 0 || p.MajorAxisVerticalSearchAngle() < -180)
            return fail("You must enter a value between 0 and -180 for the Z Angle.  This is the dip below the "
                        "horizontal(Geo Tab).");
        if (p.RotationAngleAboutMajorAxis() < 0 || p.RotationAngleAboutMajorAxis() > 180)
            return fail("You must enter a positive value between 0 and 180 for the rotation of the search ellipse on "
                        "its major axis(Geo Tab).");
    }
    if (scheme == clsGeospatialParameters::InverseDistance &&
        (p.InverseDistancePower() < 1 || p.InverseDistancePower() > 4))
        return fail("You must enter a power value between 1 and 4(Geo Tab).");
    return {};
}

} // namespace uilogic
