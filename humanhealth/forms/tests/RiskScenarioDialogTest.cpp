#include "humanhealth/forms/frmHumanHealthRiskScenario.h"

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

// Saves the dialog's picture when PLEXA_KEEP_SCREENSHOTS names a folder.
void Keep(QWidget* window, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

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

} // namespace
} // namespace humanhealth
