#include "humanhealth/forms/frmHumanHealthRiskScenario.h"

#include "humanhealth/IConvSPVOneToSPVTwo.h"
#include "humanhealth/IHumanHealthModel.h"
#include "humanhealth/IHumanHealthScenarioChoices.h"
#include "humanhealth/forms/RegisterHumanHealthClasses.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/WindowAnswers.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace humanhealth {
namespace {

using G = RiskScenarioDialogState::Group;

using testsupport::Keep;

// Acts on the dialog once it shows, as a user would; a dialog still open afterwards fails the
// test and is closed, so that a failing test never hangs.
bool RunDialog(frmHumanHealthRiskScenario& dialog, const std::function<void(frmHumanHealthRiskScenario&)>& act)
{
    bool shown = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &dialog)
            return;
        timer.stop();
        shown = true;
        act(dialog);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.done(0);
        }
    });
    timer.start();
    dialog.ShowScenarioOptions();
    return shown;
}

TEST(RiskScenarioDialogWindow, MirrorsTheStateAndLeavesOnlyByOK)
{
    ui::ScriptedAnswererGuard answers;
    RiskScenarioDialogState state;
    state.Caption = "Human Health Risk Scenario for Toluene";
    state.MediaId = 2;
    state.ScenarioId = 1;
    state.PathwayId = 1;
    state.Noncarcinogen = true;
    state.ShowMessage = [](const QString& text) { ui::MsgBox(text); };
    answers->AnswerMessage(ui::MsgResult::Ok, "When choosing Total you must specify at least one pathway.");
    frmHumanHealthRiskScenario dialog(state);
    EXPECT_TRUE(RunDialog(dialog, [](frmHumanHealthRiskScenario& d) {
        EXPECT_EQ(d.windowTitle(), "Human Health Risk Scenario for Toluene");
        QStringList frames;
        for (G group : {G::Analyte, G::Carcinogenic, G::Age, G::Scenario, G::Pathway})
            frames << d.Frame(group)->title();
        frames << d.ComponentsFrame()->title();
        EXPECT_EQ(frames, (QStringList{"Analyte", "Nonrad Type", "Age", "Landuse", "Pathway",
                                       "Total Pathway Components"}));
        EXPECT_TRUE(d.Option(G::Analyte, 2)->isChecked());
        EXPECT_FALSE(d.Frame(G::Analyte)->isEnabled());
        EXPECT_TRUE(d.Option(G::Carcinogenic, 2)->isChecked());
        EXPECT_TRUE(d.Option(G::Age, 2)->isChecked());
        EXPECT_TRUE(d.Option(G::Age, 1)->isEnabled());
        EXPECT_FALSE(d.Option(G::Pathway, 5)->isEnabled());
        EXPECT_FALSE(d.ComponentsFrame()->isEnabled());
        Keep(&d, "risk-scenario-open");

        // Neither the close box nor Escape leaves.
        d.close();
        static_cast<QDialog&>(d).reject(); // what Escape does
        EXPECT_TRUE(d.isVisible());

        d.Option(G::Age, 1)->click();
        EXPECT_TRUE(d.Option(G::Age, 1)->isChecked());
        EXPECT_FALSE(d.Option(G::Age, 2)->isChecked());
        // Clicking the chosen option again keeps it.
        d.Option(G::Age, 1)->click();
        EXPECT_TRUE(d.Option(G::Age, 1)->isChecked());

        d.Option(G::Pathway, 9)->click();
        EXPECT_TRUE(d.ComponentsFrame()->isEnabled());
        EXPECT_FALSE(d.ComponentBox(5)->isEnabled());
        EXPECT_FALSE(d.Option(G::Age, 1)->isEnabled());
        d.TheOKButton()->click();
        EXPECT_TRUE(d.isVisible());
        d.ComponentBox(3)->click();
        d.ComponentBox(1)->click();
        Keep(&d, "risk-scenario-total");
        d.TheOKButton()->click();
    }));
    EXPECT_TRUE(state.OK);
    EXPECT_EQ(state.PathwayId, 9);
    EXPECT_EQ(state.ComponentPathwayIDs(), (std::vector<qint32>{1, 3}));
}

// The dialog as the program reaches it: the scenario choices created by class identifier, preset
// by the caller, the dialog clicked through by a user.
TEST(RiskScenarioDialogWindow, TheScenarioChoicesShowTheDialogAndKeepWhatTheUserConfirmed)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "When choosing Total you must specify at least one pathway.");
    RegisterHumanHealthClasses();
    const auto choices =
        com::CreateObject<IHumanHealthScenarioChoices>(QString::fromLatin1(kHumanHealthScenarioChoicesClassId));
    ASSERT_NE(choices, nullptr);

    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    fixtures::CreateToxicologicalTable(db,
                                       {fixtures::ProfileRow(4, "Arsenic", "7440-38-2", "Inorganics", "NO", "Both"),
                                        fixtures::ProfileRow(9, "Lead", "7439-92-1", "Inorganics", "NO", "Both")},
                                       fixtures::kChemicalParametersTable);
    ASSERT_TRUE(choices->setTableOfToxicologicalProfiles(
        std::make_shared<dao::Recordset>(db.OpenRecordset("SELECT * FROM [Chemical Parameters]"))));
    choices->setMediaChoice(4);
    choices->setScenarioChoice(1);
    choices->setPathwayChoice(9);
    choices->setComponentPathways(1, 8);
    choices->setComponentPathways(2, 5);
    choices->setToxicologicalIndex(1, 9);
    choices->setToxicologicalIndex(2, 4);

    bool shown = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmHumanHealthRiskScenario*>(QApplication::activeModalWidget());
        if (!d)
            return;
        timer.stop();
        shown = true;
        EXPECT_EQ(d->windowTitle(), "Human Health Risk Scenario for Pooled Data");
        // Sediment under Residential: Fish is no component; the incoming Beef is.
        EXPECT_TRUE(d->Option(G::Pathway, 9)->isChecked());
        EXPECT_FALSE(d->ComponentBox(5)->isEnabled());
        EXPECT_TRUE(d->ComponentBox(8)->isChecked());
        EXPECT_TRUE(d->Frame(G::Carcinogenic)->isEnabled());
        Keep(d, "risk-scenario-pooled");
        d->close();
        EXPECT_TRUE(d->isVisible());
        d->ComponentBox(8)->click();
        d->TheOKButton()->click(); // no component: refused with the message
        EXPECT_TRUE(d->isVisible());
        d->Option(G::Carcinogenic, 2)->click();
        d->ComponentBox(7)->click();
        d->ComponentBox(2)->click();
        d->TheOKButton()->click();
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            d->done(0);
        }
    });
    timer.start();
    EXPECT_TRUE(choices->ShowScenarioChoices());
    EXPECT_TRUE(shown);
    EXPECT_EQ((std::vector<qint32>{choices->AnatypeChoice(), choices->CarcinogenicChoice(), choices->ScenarioChoice(),
                                   choices->PathwayChoice(), choices->AgeChoice()}),
              (std::vector<qint32>{2, 2, 1, 9, 2}));
    ASSERT_EQ(choices->NumberOfComponentPathways(), 2);
    EXPECT_EQ(choices->ComponentPathways(1), 2);
    EXPECT_EQ(choices->ComponentPathways(2), 7);
}

// The model as the program creates it; its message reaches the user through the program's
// message box.
TEST(HumanHealthComponent, TheModelIsCreatedByIdentifierAndTellsTheUserOfAMissingTable)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "An error (The database engine could not find the object 'Food Ingestion'.)");
    RegisterHumanHealthClasses();
    const auto model = com::CreateObject<IHumanHealthModel>(QString::fromLatin1(kHumanHealthModelClassId));
    ASSERT_NE(model, nullptr);
    EXPECT_NE(com::CreateObject<IConvSPVOneToSPVTwo>(QString::fromLatin1(kConvSPVOneToSPVTwoClassId)), nullptr);
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    fixtures::CreateToxicologicalTable(db, {fixtures::ProfileRow(4, "Arsenic", "", "Inorganics", "NO", "Both")},
                                       fixtures::kChemicalParametersTable);
    model->setScenarioDatabase(db);
    ASSERT_TRUE(model->setTableOfToxicologicalProfiles(
        std::make_shared<dao::Recordset>(db.OpenRecordset("SELECT * FROM [Chemical Parameters]"))));
    runtime::Array1<double> goals{1.0};
    model->ProducePRGValues(2, 1, 2, 1, 2, 1, runtime::Array1<qint32>(), 1E-6, 1, runtime::Array1<long>{4}, goals);
    EXPECT_FALSE(goals.IsAllocated());
    ASSERT_EQ(answers->Questions().size(), 1u);
    EXPECT_EQ(answers->Questions()[0].title, "Plexa Human Health");
}

} // namespace
} // namespace humanhealth
