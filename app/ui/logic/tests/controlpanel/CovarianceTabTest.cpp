#include "app/ui/logic/controlpanel/CovarianceTab.h"

#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"
#include "app/ui/logic/controlpanel/VariographyGrid.h"
#include "CovarianceFixture.h"
#include "FakeWindows.h"

#include <gtest/gtest.h>

#include <functional>

using namespace uilogic;

namespace {

using CovarianceTab = CovarianceFixture;

QString VariographyCell(const ControlPanelModel& panel, int row, int column = MajorDirectionColumn)
{
    return panel.VariographyGrid().CellText(row, column);
}

void Pick(ControlPanelModel& panel, int entry)
{
    panel.SetListIndex(PanelControl::cmbCutoff, entry);
    cmbCutoff_Click(panel);
}

TEST_F(CovarianceTab, CutoffListShowsOrdinaryKrigingThenEachCutoffAndPickingOneShowsItsSet)
{
    SetupConeForm(panel);
    EXPECT_EQ(panel.Items(PanelControl::cmbCutoff), QStringList{"OK"});
    EXPECT_EQ(panel.ListIndex(PanelControl::cmbCutoff), 0);

    SetCutoffs({0.5, 2, 10});
    ModelOf("2")->setNugget(0.7);
    SetOf("2")->setMajorDirectionLagNumber(3);
    State().CurrentCutoffIndex = 3;
    SetupConeForm(panel);
    EXPECT_EQ(panel.Items(PanelControl::cmbCutoff), (QStringList{"OK", ".5", "2", "10"}));
    EXPECT_EQ(State().CurrentCutoffIndex, 0);
    EXPECT_FALSE(panel.IgnoreCutoffClick);

    Pick(panel, 2);
    EXPECT_EQ(State().CurrentCutoffIndex, 2);
    EXPECT_EQ(panel.Text(PanelControl::txtNugget), ".7");
    EXPECT_EQ(VariographyCell(panel, LagNumberRow), "3");
}

TEST_F(CovarianceTab, SwitchingAwayAndBackShowsTheEntriesTypedEvenInvalidOnes)
{
    SetCutoffs({1});
    SetupConeForm(panel);
    ParameterGridModel& grid = panel.VariographyGrid();
    grid.EditCell(VariographyCaptionRow, MajorDirectionColumn, "west");
    grid.EditCell(LagDistanceRow, MajorDirectionColumn, "10");
    grid.EditCell(LagToleranceRow, MajorDirectionColumn, "50");
    panel.CorrelationModelGrid().EditCell(ModelAngleRow, FirstStructureColumn, "500");
    panel.SetListIndex(PanelControl::cmbFirstCorrelationModel, 2);
    panel.SetText(PanelControl::txtNugget, "-1");

    Pick(panel, 1);
    EXPECT_EQ(VariographyCell(panel, LagToleranceRow), "");
    EXPECT_EQ(panel.Text(PanelControl::txtNugget), "");
    grid.EditCell(LagNumberRow, MajorDirectionColumn, "7");

    Pick(panel, 0);
    EXPECT_EQ(VariographyCell(panel, VariographyCaptionRow), "west");
    EXPECT_EQ(VariographyCell(panel, LagToleranceRow), "50");
    EXPECT_EQ(panel.CorrelationModelGrid().CellText(ModelAngleRow, FirstStructureColumn), "500");
    EXPECT_EQ(panel.ListText(PanelControl::cmbFirstCorrelationModel), "Exponential");
    EXPECT_EQ(panel.Text(PanelControl::txtNugget), "-1");
    // Each cut-off's entries went into its own slot.
    EXPECT_EQ(SetOf("1")->MajorDirectionLagNumber(), 7);
    EXPECT_EQ(SetOf("OK")->MajorDirectionLagNumber(), -999);

    // A click raised while the tab is rebuilt does nothing.
    panel.IgnoreCutoffClick = true;
    grid.EditCell(LagToleranceRow, MajorDirectionColumn, "1");
    Pick(panel, 1);
    EXPECT_EQ(State().CurrentCutoffIndex, 0);
    EXPECT_EQ(SetOf("OK")->MajorDirectionLagTolerance(), 50);
}

TEST_F(CovarianceTab, DirectionFollowsTheParameterizedFlagsAndOtherwiseStays)
{
    struct Case {
        bool major, minor;
        QString shown;
    };
    const Case cases[] = {{true, true, "Both"}, {false, true, "Minor"}, {true, false, "Major"}, {false, false, "Major"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        SetOf("OK")->setMajorDirectionParameterized(c.major);
        SetOf("OK")->setMinorDirectionParameterized(c.minor);
        SetupConeForm(panel);
        EXPECT_EQ(panel.ListText(PanelControl::cmbDirection), c.shown);
    }

    // A set with neither direction keeps the choice shown before.
    SetCutoffs({4});
    SetOf("OK")->setMajorDirectionParameterized(false);
    SetOf("OK")->setMinorDirectionParameterized(true);
    SetupConeForm(panel);
    Pick(panel, 1);
    EXPECT_EQ(panel.ListText(PanelControl::cmbDirection), "Minor");
}

TEST_F(CovarianceTab, VerticalRowsAreGreyAndLockedFor2DDataOnly)
{
    for (const bool threeDimensional : {false, true}) {
        SCOPED_TRACE(threeDimensional ? "3-D" : "2-D");
        State().DataIsThreeDimensional = threeDimensional;
        SetupConeForm(panel);
        const draw::Color vertical = threeDimensional ? ParameterGridModel::BlackCaption : ParameterGridModel::GreyedCaption;
        const struct {
            ParameterGridModel& grid;
            int firstVertical;
            int lockedRow;  // the variography grid's "Name" row
        } grids[] = {{panel.VariographyGrid(), DipRow, VariographyNameRow}, {panel.CorrelationModelGrid(), ZAngleRow, -1}};
        for (const auto& [grid, firstVertical, lockedRow] : grids) {
            for (int row = 0; row < grid.Rows(); ++row) {
                const bool isVertical = row >= firstVertical;
                EXPECT_EQ(grid.CaptionTextColor(row, 0), isVertical ? vertical : ParameterGridModel::BlackCaption) << row;
                EXPECT_FALSE(grid.EditCell(row, 0, "x")) << "caption column, row " << row;
                for (int column : {1, 2})
                    EXPECT_EQ(grid.CellIsReadOnly(row, column), row == lockedRow || (isVertical && !threeDimensional)) << row;
            }
        }
        EXPECT_EQ(panel.VariographyGrid().CellText(DipRow, 0), "Dip");
        EXPECT_EQ(panel.CorrelationModelGrid().CellText(RotationRow, 0), "Rotation");
        EXPECT_FALSE(panel.VariographyGrid().EditCell(VariographyNameRow, MajorDirectionColumn, "x"));
        EXPECT_EQ(VariographyCell(panel, VariographyNameRow, MinorDirectionColumn), "Minor");
    }
}

TEST_F(CovarianceTab, ProfessionalJudgementOffersOneExponentialStructure)
{
    State().MediaData->setMediaID(clsMediaData::ProfessionalJudgment);
    ModelOf("OK")->FirstModel().setStructureId(clsBaseCorrelationModelParameters::Gaussian);
    ModelOf("OK")->SecondModel().setStructureId(clsBaseCorrelationModelParameters::Exponential);
    SetupConeForm(panel);
    EXPECT_EQ(panel.Items(PanelControl::cmbFirstCorrelationModel), (QStringList{"Not Used", "Exponential"}));
    EXPECT_EQ(panel.Items(PanelControl::cmbSecondCorrelationModel), QStringList{"Not Used"});
    EXPECT_EQ(panel.ModelTypeMap, (std::vector<qint32>{0, 2}));
    EXPECT_EQ(panel.ListText(PanelControl::cmbFirstCorrelationModel), "Not Used");
    EXPECT_EQ(panel.ListText(PanelControl::cmbSecondCorrelationModel), "Not Used");

    StoreShownCovariance(panel);
    EXPECT_EQ(ModelOf("OK")->FirstModel().StructureId(), -999);
    EXPECT_EQ(ModelOf("OK")->SecondModel().StructureId(), -999);

    ModelOf("OK")->FirstModel().setStructureId(clsBaseCorrelationModelParameters::Exponential);
    SetupConeForm(panel);
    EXPECT_EQ(panel.ListText(PanelControl::cmbFirstCorrelationModel), "Exponential");

    State().MediaData->setMediaID(clsMediaData::Basic);
    SetupConeForm(panel);
    EXPECT_EQ(panel.Items(PanelControl::cmbSecondCorrelationModel),
              (QStringList{"Not Used", "Spherical", "Exponential", "Gaussian"}));
}

TEST_F(CovarianceTab, APooledItemEmptiesTheEntriesAndKeepsTheLists)
{
    SetCutoffs({1, 3});
    SetOf("OK")->setMajorDirectionParameterized(true);
    SetOf("OK")->setMinorDirectionParameterized(true);
    ModelOf("OK")->setNugget(0.2);
    ModelOf("OK")->FirstModel().setMajorRange(100);
    SetupConeForm(panel);
    Pick(panel, 2);

    State().CurrentContaminantIndex = State().NumberOfContaminants + 4;
    SetupConeForm(panel);
    EXPECT_EQ(panel.Text(PanelControl::txtNugget), "");
    for (const ParameterGridModel* grid : {&panel.VariographyGrid(), &panel.CorrelationModelGrid()}) {
        for (int row = 0; row < grid->Rows(); ++row) {
            EXPECT_EQ(grid->CellText(row, 1), "") << row;
            EXPECT_EQ(grid->CellText(row, 2), "") << row;
        }
    }
    EXPECT_EQ(panel.ListText(PanelControl::cmbCutoff), "3");
    EXPECT_EQ(panel.ListText(PanelControl::cmbDirection), "Both");
}

// The cut-off editor as the user drives it: adds the cut-off 5 into the first free slots.
struct FakeEditor : IndicatorCutoffEditor {
    QStringList& calls;
    std::function<void()> onShow;
    explicit FakeEditor(QStringList& c) : calls(c) {}

    void ShowCutoffEditor(colBasicCorrelationModels& models, clsIndicatorCutoffs& cutoffs,
                          clsSetOfVariographyParameters& variography) override
    {
        calls << "editor";
        if (onShow)
            onShow();
        const QString free = modModeling::PlaceholderCutoffKey();
        const qint32 count = cutoffs.NumberOfCutoffs();
        runtime::Array1<double> values;
        cutoffs.ReturnTheEntireArray(values);
        cutoffs.setNumberOfCutoffs(count + 1);
        for (qint32 i = 1; i <= count; ++i)
            cutoffs.setCutoffValue(i, values(i));
        cutoffs.setCutoffValue(count + 1, 5);
        variography.VariographyParameterCollection()->VariographyParametersAssociatedWithAKey(free)->setCutoffKey("5");
        models.BasicModelAssociatedWithCutoffKey(free)->setlsCutoffKey("5");
    }
    void UnloadTheForm() override { calls << "unload"; }
};

TEST_F(CovarianceTab, EditorHandOffStoresFirstThenShowsOrdinaryKrigingReleasesTheToolsAndRedraws)
{
    struct Case {
        qint32 medium;
        QString key;
    };
    SetCutoffs({2});
    for (const Case& c : {Case{clsMediaData::Basic, "DataTool"}, Case{clsMediaData::ProfessionalJudgment, "PriorMu"}}) {
        SCOPED_TRACE(c.key.toStdString());
        ProgramState& s = State();
        s.MediaData->setMediaID(c.medium);
        s.SelectToolOn = true;
        s.SpaceDefinitionToolOn = true;
        ControlPanelModel tab;
        SetupConeForm(tab);
        if (c.medium == clsMediaData::Basic)
            Pick(tab, 1);  // an indicator cut-off is shown when the editor opens
        const QString shownKey = CovarianceKey(s.CurrentCutoffIndex, *Covariance().Cutoffs);
        tab.VariographyGrid().EditCell(LagNumberRow, MajorDirectionColumn, "6");

        FakeWindows windows;
        FakeEditor editor(windows.calls);
        editor.onShow = [&] { EXPECT_EQ(SetOf(shownKey)->MajorDirectionLagNumber(), 6) << "stored before the editor opens"; };
        cmdEditIndicatorCutoffs_Click(tab, editor, windows);

        EXPECT_EQ(windows.calls, (QStringList{"editor", "unload", "manager off", "select off", "key " + c.key}));
        EXPECT_EQ(tab.ListText(PanelControl::cmbCutoff), "OK");
        EXPECT_EQ(tab.Items(PanelControl::cmbCutoff).last(), "5");
        EXPECT_EQ(s.CurrentCutoffIndex, 0);
        EXPECT_FALSE(tab.IgnoreCutoffClick);
    }

    // Without an active tool nothing is released.
    State().SelectToolOn = State().SpaceDefinitionToolOn = false;
    SetupConeForm(panel);
    FakeWindows windows;
    FakeEditor editor(windows.calls);
    cmdEditIndicatorCutoffs_Click(panel, editor, windows);
    EXPECT_EQ(windows.calls, (QStringList{"editor", "unload", "key PriorMu"}));
}

TEST_F(CovarianceTab, ASetOrModelThatNoSlotCarriesShowsEmptyAndTakesNoEntries)
{
    SetCutoffs({1});
    SetOf("1")->setMajorDirectionLagNumber(8);
    ModelOf("1")->setNugget(0.4);
    SetupConeForm(panel);
    Pick(panel, 1);
    // A damaged workspace: the keys no longer match the cut-off.
    SetOf("1")->setCutoffKey("1.0");
    ModelOf("1")->setlsCutoffKey("1.0");
    Pick(panel, 0);
    Pick(panel, 1);
    EXPECT_EQ(VariographyCell(panel, LagNumberRow), "");
    EXPECT_EQ(VariographyCell(panel, VariographyNameRow), "");
    EXPECT_EQ(panel.Text(PanelControl::txtNugget), "");
    EXPECT_EQ(panel.ListText(PanelControl::cmbFirstCorrelationModel), "Not Used");

    // The full check refuses the empty directions instead of running a variogram on nothing.
    EXPECT_EQ(CheckVariographyParameters(panel, false).Message, "You must provide a descriptive name for major direction.");

    panel.VariographyGrid().EditCell(LagNumberRow, MajorDirectionColumn, "12");
    panel.SetText(PanelControl::txtNugget, "0.9");
    Pick(panel, 0);
    for (const auto& slot : *Covariance().Variography->VariographyParameterCollection())
        EXPECT_NE(slot->MajorDirectionLagNumber(), 12) << slot->CutoffKey().toStdString();
    for (const auto& model : Covariance().Models->BasicCorrelationModels())
        EXPECT_NE(model->Nugget(), 0.9) << model->lsCutoffKey().toStdString();
    EXPECT_EQ(SetOf("1.0")->MajorDirectionLagNumber(), 8);
}

TEST_F(CovarianceTab, WithoutTheContaminantsObjectsTheTabShowsEmptyAndTheHandlersDoNothing)
{
    State().StructuralModels.reset();
    SetupConeForm(panel);
    EXPECT_EQ(VariographyCell(panel, VariographyNameRow), "");
    cmbCutoff_Click(panel);
    FakeWindows windows;
    FakeEditor editor(windows.calls);
    cmdEditIndicatorCutoffs_Click(panel, editor, windows);
    EXPECT_TRUE(windows.calls.isEmpty());
}

} // namespace
