#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"

#include <gtest/gtest.h>

#include <map>

using namespace uilogic;

namespace {

const std::vector<qint32> AllTypes = {0, 1, 2, 3};
// A structure column that passes the full check: "Major Range" to "Rotation".
const QStringList ValidModel = {"100", "50", "45", "1", "-30", "10", "90"};

struct ModelGrid {
    ControlPanelModel panel;

    ModelGrid()
    {
        for (const QString& list : {PanelControl::cmbFirstCorrelationModel, PanelControl::cmbSecondCorrelationModel}) {
            for (const char* item : {"Not Used", "Spherical", "Exponential", "Gaussian"})
                panel.AddItem(list, item);
        }
        Types(0, 0);
    }
    void Types(int first, int second)
    {
        panel.SetListIndex(PanelControl::cmbFirstCorrelationModel, first);
        panel.SetListIndex(PanelControl::cmbSecondCorrelationModel, second);
    }
    void Column(int column, const std::map<int, QString>& changes = {})
    {
        for (int row = 0; row < ValidModel.size(); ++row)
            panel.CorrelationModelGrid().SetCellText(row, column, changes.count(row) ? changes.at(row) : ValidModel.at(row));
    }
    QString Cell(int row, int column) const { return panel.CorrelationModelGrid().CellText(row, column); }
};

TEST(CorrelationModelGrid, AnUnsetModelShowsEmptyAndStoresBackUnset)
{
    ModelGrid g;
    g.Column(FirstStructureColumn);  // what a model shown before left behind
    g.Types(2, 3);
    g.panel.SetText(PanelControl::txtNugget, "0.3");
    clsBasicCorrelationModel unset;
    FillInCorrelationModelParameters(g.panel, &unset, AllTypes);
    EXPECT_EQ(g.panel.Text(PanelControl::txtNugget), "");
    for (int row = MajorRangeRow; row <= RotationRow; ++row) {
        EXPECT_EQ(g.Cell(row, FirstStructureColumn), "") << row;
        EXPECT_EQ(g.Cell(row, SecondStructureColumn), "") << row;
    }
    EXPECT_EQ(g.panel.ListText(PanelControl::cmbFirstCorrelationModel), "Not Used");
    EXPECT_EQ(g.panel.ListText(PanelControl::cmbSecondCorrelationModel), "Not Used");

    clsBasicCorrelationModel stored;
    stored.setNugget(1);
    stored.FirstModel().setStructureId(1);
    stored.SecondModel().setMajorRange(7);
    LoadCorrelationModelParameters(g.panel, stored, true, AllTypes);
    EXPECT_EQ(stored.Nugget(), -999);
    EXPECT_EQ(stored.FirstModel().StructureId(), -999);
    EXPECT_EQ(stored.SecondModel().StructureId(), -999);
    EXPECT_EQ(stored.SecondModel().MajorRange(), -999);
    EXPECT_TRUE(stored.ThreeDimensionalModel());

    // A missing model (no slot carries the key) shows the same way.
    g.Column(SecondStructureColumn);
    FillInCorrelationModelParameters(g.panel, nullptr, AllTypes);
    EXPECT_EQ(g.Cell(MajorRangeRow, SecondStructureColumn), "");
}

TEST(CorrelationModelGrid, ASetModelShowsAndStoresBackUnchanged)
{
    clsBasicCorrelationModel model;
    model.setNugget(0.25);
    model.FirstModel().setStructureId(3);
    model.FirstModel().setMajorRange(150.5);
    model.FirstModel().setMinorRange(1e-7);
    model.FirstModel().setHorizontalAngle(12);
    model.FirstModel().setContribution(0.75);
    model.FirstModel().setVerticalAngle(-10);
    model.FirstModel().setZRange(3);
    model.FirstModel().setRotationAboutMajorAxis(5);
    model.SecondModel().setStructureId(1);
    model.SecondModel().setContribution(2);

    ModelGrid g;
    FillInCorrelationModelParameters(g.panel, &model, AllTypes);
    EXPECT_EQ(g.panel.ListText(PanelControl::cmbFirstCorrelationModel), "Gaussian");
    EXPECT_EQ(g.panel.ListText(PanelControl::cmbSecondCorrelationModel), "Spherical");
    EXPECT_EQ(g.Cell(MinorRangeRow, FirstStructureColumn), "1E-07");

    clsBasicCorrelationModel stored;
    LoadCorrelationModelParameters(g.panel, stored, true, AllTypes);
    EXPECT_EQ(stored.Nugget(), 0.25);
    EXPECT_EQ(stored.FirstModel().StructureId(), 3);
    EXPECT_EQ(stored.FirstModel().MajorRange(), 150.5);
    EXPECT_EQ(stored.FirstModel().MinorRange(), 1e-7);
    EXPECT_EQ(stored.FirstModel().RotationAboutMajorAxis(), 5);
    EXPECT_EQ(stored.SecondModel().StructureId(), 1);
    EXPECT_EQ(stored.SecondModel().Contribution(), 2);
    EXPECT_EQ(stored.SecondModel().MajorRange(), -999);
    EXPECT_TRUE(stored.CompleteModelParameters() == model.CompleteModelParameters());
}

TEST(CorrelationModelGrid, TwoDimensionalStoringLeavesTheVerticalValuesAndLettersStoreUnset)
{
    ModelGrid g;
    g.Column(FirstStructureColumn, {{ZAngleRow, "-45"}, {ZRangeRow, "zz"}, {ContributionRow, "lots"}});
    g.Types(1, 0);
    g.panel.SetText(PanelControl::txtNugget, "n/a");
    clsBasicCorrelationModel model;
    model.setThreeDimensionalModel(true);
    model.FirstModel().setVerticalAngle(-5);
    model.FirstModel().setZRange(8);
    model.FirstModel().setRotationAboutMajorAxis(4);
    LoadCorrelationModelParameters(g.panel, model, false, AllTypes);
    EXPECT_FALSE(model.ThreeDimensionalModel());
    EXPECT_EQ(model.FirstModel().VerticalAngle(), -5);
    EXPECT_EQ(model.FirstModel().ZRange(), 8);
    EXPECT_EQ(model.FirstModel().RotationAboutMajorAxis(), 4);
    EXPECT_EQ(model.FirstModel().Contribution(), -999);
    EXPECT_EQ(model.Nugget(), -999);
    EXPECT_EQ(model.FirstModel().MajorRange(), 100);
}

TEST(CorrelationModelGrid, FullCheckRefusesTheNuggetAndTheUsedStructuresFirstFault)
{
    struct Case {
        const char* what;
        int first, second;
        QString nugget;
        bool threeDimensional;
        std::map<int, QString> firstColumn, secondColumn;
        QString message;  // empty: passes
    };
    const Case cases[] = {
        {"nothing used, any nugget", 0, 0, "letters", true, {{MajorRangeRow, ""}}, {}, ""},
        {"nugget empty", 1, 0, "", false, {}, {}, "You must enter a nugget value for the correlation model."},
        {"nugget letters", 0, 2, "abc", false, {}, {}, "You must enter a numerical nugget value for the correlation model."},
        {"nugget blanks", 1, 0, "  ", false, {}, {}, "You must enter a numerical nugget value for the correlation model."},
        {"nugget 0", 1, 0, "0", false, {}, {}, "Nugget values must be greater than zero for the correlation model."},
        {"nugget -1", 1, 0, "-1", false, {}, {}, "Nugget values must be greater than zero for the correlation model."},
        {"nugget 0.0001", 1, 0, "0.0001", true, {}, {}, ""},
        {"equal ranges", 1, 0, "1", false, {{MinorRangeRow, "100"}}, {}, ""},
        {"minor above major", 1, 0, "1", false, {{MinorRangeRow, "100.5"}}, {},
         "Minor range must be less than or equal to major range for a given model."},
        {"angles 0 and 180", 1, 1, "1", true, {{ModelAngleRow, "0"}, {RotationRow, "180"}}, {{ModelAngleRow, "180"}, {RotationRow, "0"}}, ""},
        {"angle 180.5", 1, 0, "1", false, {{ModelAngleRow, "180.5"}}, {}, "Correlation model angles must be between 0 and 180 degrees."},
        {"rotation 180.5", 1, 0, "1", true, {{RotationRow, "180.5"}}, {}, "Correlation model Rotation must be between 0 and 180 degrees."},
        {"Z angles 0 and -180", 1, 1, "1", true, {{ZAngleRow, "0"}}, {{ZAngleRow, "-180"}}, ""},
        {"Z angle 0.5", 1, 0, "1", true, {{ZAngleRow, "0.5"}}, {}, "Correlation model Z angles must be between 0 and -180 degrees."},
        {"Z angle -180.5", 0, 1, "1", true, {}, {{ZAngleRow, "-180.5"}}, "Correlation model Z angles must be between 0 and -180 degrees."},
        {"contribution 0", 1, 0, "1", false, {{ContributionRow, "0"}}, {}, "Correlation model contribution must be greater than 0."},
        {"major range empty", 1, 0, "1", false, {{MajorRangeRow, ""}}, {}, "Empty value for correlation model major range."},
        {"minor range letters", 1, 0, "1", false, {{MinorRangeRow, "x"}}, {}, "Non numeric value exists for correlation model minor range."},
        {"Z range empty", 1, 0, "1", true, {{ZRangeRow, ""}}, {}, "There is an empty value for correlation model parameter Z Range."},
        {"2-D skips the vertical rows", 1, 0, "1", false, {{ZRangeRow, ""}, {RotationRow, "x"}}, {}, ""},
        {"unused second column ignored", 1, 0, "1", true, {}, {{ModelAngleRow, "letters"}}, ""},
        {"used second column checked", 1, 3, "1", true, {}, {{ContributionRow, "-2"}}, "Correlation model contribution must be greater than 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelGrid g;
        g.Column(FirstStructureColumn, c.firstColumn);
        g.Column(SecondStructureColumn, c.secondColumn);
        g.Types(c.first, c.second);
        g.panel.SetText(PanelControl::txtNugget, c.nugget);
        clsErrorReport report;
        report.setErrorLocation("\\Step");
        report.setErrorID(5);  // a fault of an earlier run is cleared by the check
        const PanelCheck check = CheckCorrelationModelParameters(g.panel, c.threeDimensional, report);
        EXPECT_EQ(check.Ok, c.message.isEmpty());
        EXPECT_EQ(check.Message, c.message);
        EXPECT_EQ(report.ErrorID(), c.message.isEmpty() ? 0 : -1);
        EXPECT_EQ(report.ErrorDescription(), c.message);
        if (c.message.isEmpty())
            EXPECT_EQ(report.ErrorLocation(), "\\Step");
        else
            EXPECT_TRUE(report.ErrorLocation().startsWith("\\Step\\CheckCorrelationModelParameters"));
    }
}

TEST(CorrelationModelGrid, LightCheckReadsBothColumnsWhateverTheListsShow)
{
    ModelGrid g;
    g.Column(FirstStructureColumn, {{MajorRangeRow, ""}, {RotationRow, "x"}});
    g.Column(SecondStructureColumn, {{ModelAngleRow, "letters"}});
    EXPECT_TRUE(HalfwayCheckCorrelationModelParametersForParticularModel(g.panel, FirstStructureColumn, false).Ok);
    const PanelCheck first = HalfwayCheckCorrelationModelParametersForParticularModel(g.panel, FirstStructureColumn, true);
    EXPECT_EQ(first.Message, "Invalid value for correlation model rotation.");
    const PanelCheck second = HalfwayCheckCorrelationModelParametersForParticularModel(g.panel, SecondStructureColumn, false);
    EXPECT_FALSE(second.Ok);
    EXPECT_EQ(second.Message, "Invalid value for correlation model angle");
}

} // namespace
