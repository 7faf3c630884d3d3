#pragma once

// A workspace of lead and zinc in soil (the samples of FormsFixture unless a test gives its own),
// set up for human health from the Setup menu over small reference databases in which both are
// noncarcinogenic metals.

#include "FormsFixture.h"

#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "components/quillet/Quillet.h"
#include "components/ulvane/Ulvane.h"
#include "humanhealth/forms/RegisterHumanHealthClasses.h"
#include "humanhealth/forms/frmRiskSetup.h"
#include "humanhealth/forms/frmRiskWizardFiles.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"

#include <QAction>
#include <QPushButton>

struct HumanHealthWorkspace : FormsFixture {
    // The comma-delimited samples the workspace is created from.
    virtual QString SiteSamples() const { return WriteSamples(); }

    void SetUp() override
    {
        humanhealth::RegisterHumanHealthClasses();
        ulvane::RegisterUlvaneClasses();
        quillet::RegisterQuilletClasses();
        const QString tox = folder.file("ToxicologicalProfiles.mdb");
        const QString scenario = folder.file("ScenarioParameters.mdb");
        dao::Database t = dao::DbEngine::CreateDatabase(tox);
        humanhealth::fixtures::CreateToxicologicalTable(
            t, {humanhealth::fixtures::ProfileRow(1, "Lead", "7439921", "Metals", "NO", "Noncarcinogen", {{1, 0.5}}),
                humanhealth::fixtures::ProfileRow(2, "Zinc", "7440666", "Metals", "NO", "Noncarcinogen", {{1, 0.3}})});
        t.Close();
        dao::Database s = dao::DbEngine::CreateDatabase(scenario);
        humanhealth::fixtures::BuildVersionTwoScenarioDatabase(s);
        s.Close();
        Start();
        ASSERT_EQ(CreateAndOpenWorkspace(SiteSamples()), "");
        WhenShown<humanhealth::frmRiskWizardStartup>([](auto* w) { w->YesButton()->click(); });
        WhenShown<humanhealth::frmRiskWizardFiles>([this, tox, scenario](auto* w) {
            answers->AnswerOpenFile(tox);
            w->BrowseButton(0)->click();
            answers->AnswerOpenFile(scenario);
            w->BrowseButton(1)->click();
            w->NextButton()->click();
        });
        WhenShown<humanhealth::frmRiskSetup>([](auto* w) {
            w->RegisterAllButton()->click();
            w->NextButton()->click();
        });
        main->MenuItem("mnuHumanHealthRiskSetup")->trigger();
    }
};
