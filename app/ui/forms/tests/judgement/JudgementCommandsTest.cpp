#include "FormsFixture.h"

#include "app/ui/forms/judgement/frmChangeSoftModel.h"
#include "app/ui/forms/judgement/frmProfessionalJudgementDataEntry.h"
#include "app/ui/forms/judgement/frmProfessionalProbabilisticData.h"
#include "app/ui/forms/mainwindow/modProgramSettings.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "platform/draw/painter/PictureBoxWidget.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>

namespace {

struct JudgementCommands : FormsFixture {
    // As WhenShown, but answers only once the window's own modal loop runs: the painting window
    // draws while it is being shown, and drawing lets timers run before that loop has begun.
    template <class Form>
    static void WhenRunning(std::function<void(Form*)> answer)
    {
        WhenShown<Form>([answer](Form* form) {
            if (QThread::currentThread()->loopLevel() < 1)
                WhenRunning<Form>(answer);
            else
                answer(form);
        });
    }

    // A workspace of soil samples (Lead, Zinc) created and opened through the main window.
    void StartWithWorkspace()
    {
        Start();
        ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()).toStdString(), "");
    }

    long IndexOf(const QString& name) const
    {
        const ProgramState& s = State();
        for (long i = 1; i <= s.NumberOfContaminants; ++i)
            if (s.ContaminantNames(i) == name)
                return i;
        return 0;
    }

    // Paints one block of a picture with a press and a release at its centre.
    static void PaintBlock(frmProfessionalJudgementDataEntry* w, bool probability, double x, double y)
    {
        draw::PictureBoxWidget* box = probability ? w->pbxProfessionalJudgementEntry() : w->pbxProfessionalVariance();
        const QPoint p = box->Surface().ToDevice({x, y}).toPoint();
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, p);
    }
};

TEST(BayesianToolsSetting, IsOffUntilPlexaIniSwitchesItOn)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    modGlobalVariables::InitializeGlobalVariables();
    EXPECT_FALSE(State().ShowBayesianTools);
    EXPECT_FALSE(modProgramSettings::ShowBayesianTools());
    modProgramSettings::SetShowBayesianTools(true);
    EXPECT_FALSE(State().ShowBayesianTools);  // read when the state is created, not before
    modGlobalVariables::InitializeGlobalVariables();
    EXPECT_TRUE(State().ShowBayesianTools);
    // Written by hand: "-1" switches it on, "False" off.
    folder.write("plexa.ini", "[Tools]\nShowBayesianTools=-1\n");
    modGlobalVariables::InitializeGlobalVariables();
    EXPECT_TRUE(State().ShowBayesianTools);
    folder.write("plexa.ini", "[Tools]\nShowBayesianTools=False\n");
    modGlobalVariables::InitializeGlobalVariables();
    EXPECT_FALSE(State().ShowBayesianTools);
    modGlobalVariables::ReleaseGlobalVariables();
}

TEST_F(JudgementCommands, ToolsItemsStayHiddenWithoutTheSetting)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    EXPECT_EQ(main->MenuItem("mnuAddProfessionalJudgmentData"), main->mnuAddProfessionalJudgmentData());
    EXPECT_FALSE(main->mnuAddProfessionalJudgmentData()->isVisible());
    EXPECT_FALSE(main->mnuChangeSoftModel()->isVisible());
}

// A data set created from the Tools menu, painted on two layers, stored, opened again with its
// values, and tied to other hard data.
TEST_F(JudgementCommands, ADataSetIsCreatedPaintedReopenedAndTiedToHardData)
{
    modProgramSettings::SetShowBayesianTools(true);
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    ASSERT_TRUE(main->mnuAddProfessionalJudgmentData()->isVisible());
    ASSERT_TRUE(main->mnuAddProfessionalJudgmentData()->isEnabled());
    EXPECT_FALSE(main->mnuChangeSoftModel()->isVisible());  // only for professional-judgement items
    const long lead = IndexOf("Lead"), zinc = IndexOf("Zinc");
    ASSERT_GT(lead, 0);
    ASSERT_GT(zinc, 0);
    const long current = s.CurrentContaminantIndex;

    // Cancel first: nothing happens.
    WhenShown<frmProfessionalProbabilisticData>([](frmProfessionalProbabilisticData* d) {
        d->cmdCancelButton_Click();
    });
    const long before = s.NumberOfContaminants;
    main->mnuAddProfessionalJudgmentData()->trigger();
    EXPECT_EQ(s.NumberOfContaminants, before);

    // A name the storage table cannot carry is refused in the dialog, then a valid one taken.
    answers->AnswerMessage(ui::MsgResult::Ok, "cannot begin with a blank or contain any of the characters");
    WhenShown<frmProfessionalProbabilisticData>([](frmProfessionalProbabilisticData* d) {
        d->Box("txtName")->setText("Expert [v2]");
        d->Box("txtMinimumEasting")->setText("100");
        d->Box("txtMaximumEasting")->setText("160");
        d->Box("txtMinimumNorthing")->setText("200");
        d->Box("txtMaximumNorthing")->setText("260");
        d->Box("txtMinimumDepth")->setText("0");
        d->Box("txtMaximumDepth")->setText("4");
        d->Box("txtEastingResolution")->setText("3");
        d->Box("txtNorthingResolution")->setText("3");
        d->Box("txtDepthResolution")->setText("2");
        d->Box("txtThreshold")->setText("0.4");
        d->cmbMediaType()->setCurrentIndex(1);
        emit d->cmbMediaType()->activated(1);
        Keep(d, "new-judgement-data");
        d->Command1_Click();
        EXPECT_TRUE(d->isVisible());
        d->Box("txtName")->setText("Expert");
        d->Command1_Click();
    });
    main->mnuAddProfessionalJudgmentData()->trigger();
    const long item = IndexOf("Expert");
    ASSERT_EQ(item, before + 1);
    EXPECT_EQ(s.NumberOfContaminants, before + 1);
    EXPECT_EQ(s.CurrentContaminantIndex, current);
    EXPECT_EQ(s.SoftDataIndexes(item), lead);
    EXPECT_TRUE(s.WorkspaceDatabase.TableDefs().Contains("Expert Storage"));

    // Painted on both layers and closed: the grids go into the storage table.
    WhenRunning<frmProfessionalJudgementDataEntry>([](frmProfessionalJudgementDataEntry* w) {
        w->lblProbabilityColor_Click(9);
        PaintBlock(w, true, 110, 210);
        w->cmbDepth()->setCurrentIndex(1);
        emit w->cmbDepth()->activated(1);
        w->lblVarianceColors_Click(1);
        PaintBlock(w, false, 150, 250);
        Keep(w, "judgement-window");
        w->close();
    });
    main->SetUpTheProfessionalJudgmentView(s.WorkspaceDatabase, "Expert");
    const modProfessionalJudgmentData::ProfessionalJudgmentView view =
        modProfessionalJudgmentData::PrepareProfessionalJudgmentView(s.WorkspaceDatabase, "Expert");
    EXPECT_EQ(view.Probabilities(1, 1, 1), 0.9);
    EXPECT_EQ(view.StandardDeviations(3, 3, 2), 0.1);
    EXPECT_EQ(view.Probabilities(1, 1, 2), -1E+20);

    // Opened again, the window shows the stored values.
    double reopened = 0;
    WhenRunning<frmProfessionalJudgementDataEntry>([&](frmProfessionalJudgementDataEntry* w) {
        reopened = w->ProbabilityValues()(1, 1, 1);
        w->close();
    });
    main->SetUpTheProfessionalJudgmentView(s.WorkspaceDatabase, "Expert");
    EXPECT_EQ(reopened, 0.9);

    // The data set made current: "Change Hard Data" ties it to Zinc with a new threshold.
    s.CurrentContaminantIndex = item;
    s.MediaData->setMediaID(8);
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    ASSERT_TRUE(main->mnuChangeSoftModel()->isVisible());
    WhenShown<frmChangeSoftModel>([](frmChangeSoftModel* d) {
        EXPECT_EQ(d->cmbChemicalName()->currentText(), "Lead");
        d->Cancel_Click();
    });
    main->mnuChangeSoftModel()->trigger();
    EXPECT_EQ(s.SoftDataIndexes(item), lead);
    WhenShown<frmChangeSoftModel>([](frmChangeSoftModel* d) {
        d->cmbChemicalName()->setCurrentIndex(d->cmbChemicalName()->findText("Zinc"));
        d->txtThreshold()->setText("2.5E-1");
        Keep(d, "hard-data-support");
        d->OK_Click();
    });
    main->mnuChangeSoftModel()->trigger();
    EXPECT_EQ(s.SoftDataIndexes(item), zinc);
    clsDataSpatialExtent extent;
    qint32 nx = 0, ny = 0, nz = 0;
    double threshold = 0;
    modProfessionalJudgmentDefinitions::ReadProfessionalJudgmentDefinition(s.WorkspaceDatabase, "Expert", extent, nx,
                                                                            ny, nz, threshold);
    EXPECT_EQ(threshold, 0.25);
    EXPECT_EQ(nx * ny * nz, 18);
}

} // namespace
