#include "humanhealth/forms/HumanHealthRiskSetup.h"

#include "components/ulvane/Ulvane.h"
#include "humanhealth/forms/frmRiskSetup.h"
#include "humanhealth/forms/frmRiskWizardFiles.h"
#include "humanhealth/setup/RelinkCopy.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace humanhealth {

frmRiskSetupWizard::frmRiskSetupWizard(QWidget* parent)
    : risksetup::frmSetupProcessing(QStringLiteral("Risk Setup Wizard . . . Processing"), 320, 1000, parent)
{
}

void frmRiskSetupWizard::LaunchSetupWizard()
{
    BeginRun(false);
    const auto review = [this](setup::MatchReview& state) { return ReviewContaminantMatches(state); };
    const auto status = [this](const QString& label, double fraction) {
        StatusLabel()->setText(label);
        ProgressBar()->setValue(static_cast<int>(fraction * 1000));
        StatusLabel()->repaint();
        ProgressBar()->repaint();
    };
    Result = setup::RunRiskSetup(Inputs, review, status);
    EndRun();
    hide();
}

bool frmRiskSetupWizard::ReviewContaminantMatches(setup::MatchReview& review)
{
    return ShowReviewWindow<frmRiskSetup>(review);
}

void HumanHealthRiskSetup::ShowRiskWizard()
{
    if (!risksetup::ContaminantListsGiven(m_names, m_cas))
        return;
    QWidget* parent = QApplication::activeWindow();
    if (!AskToStart<frmRiskWizardStartup>(parent))
        return;
    frmRiskSetupWizard processing(parent);
    setup::RiskSetupInputs& in = processing.Inputs;
    in.workspace = m_workspace;
    if (!AskForFiles<frmRiskWizardToxicologicalFile, frmRiskWizardFiles>(parent))
        return;
    const bool first = !m_previouslySetup;
    in.resetToxicological = first || m_resetToxicological;
    in.resetScenario = first || m_resetScenario;
    in.chemicalDatabase = m_chemicalDatabase;
    in.scenarioDatabase = m_scenarioDatabase;
    if (in.resetToxicological) {
        AppendContaminants(in.names, in.casNumbers);
        in.namesGiven = true;
    }
    processing.LaunchSetupWizard();
    if (processing.RiskSetupComplete()) {
        if (first) {
            m_resetScenario = true;
            m_resetToxicological = true;
        }
        if (m_resetToxicological)
            TakeResults(processing.Result);
    }
    m_riskIsNowSetup = processing.RiskSetupComplete();
    m_setupCanceled = false;
}

void SingleToxicologicalRelink::ShowRelinkOptions()
{
    std::shared_ptr<ulvane::Ulvane> matcher = com::CreateObject<ulvane::Ulvane>(QString::fromLatin1(ulvane::kUlvaneClassId));
    qint32 casPosition = -1;
    qint32 namePosition = -1;
    try {
        dao::Database db = dao::DbEngine::OpenDatabase(m_database, true);
        dao::Recordset table = db.OpenRecordset(m_table, dao::RecordsetType::Table);
        for (int i = 0; i < table.FieldCount(); ++i) {
            const QString name = table.Fields(i).Name();
            if (casPosition < 0 && name == QLatin1String("CAS"))
                casPosition = i;
            if (namePosition < 0 && name == QLatin1String("Names"))
                namePosition = i;
        }
        table.Close();
        db.Close();
    } catch (const dao::DaoError&) {
        ui::MsgBox(QStringLiteral("Could not open the toxicological table within the database."));
        return;
    }
    if (!matcher)
        return;
    matcher->setCasNumber(m_casNumber);
    matcher->setChemicalName(m_chemicalName);
    matcher->setSourceDatabaseName(m_database);
    matcher->setSourceRecordSetName(m_table);
    matcher->setFieldWhereMatchingCASMayBeFound(casPosition);
    matcher->setThereIsACasNumberColumn(casPosition >= 0);
    matcher->setFieldWhereMatchingNameMayBeFound(namePosition);
    matcher->setCaptionForMatchupForm(QStringLiteral("Toxicological Relink"));
    matcher->ShowMatchupOptions();
    if (!matcher->ReplacementWasSelected()) {
        m_selected = false;
        return;
    }
    m_selected = true;
    m_replacementName = matcher->ReplacementName();
    m_replacementIndex = matcher->ReplacementIndex();
    m_replacementCas = matcher->ReplacementCasNumber();
    if (!m_workspace.IsOpen())
        return;
    qint32 row = m_userIndex;
    const QString failure = setup::CopyToxicologicalRecord(m_workspace, m_database, m_table, m_replacementIndex, row);
    if (!failure.isEmpty()) {
        ui::MsgBox(failure);
        m_selected = false;
        return;
    }
    m_userIndex = row;
}

} // namespace humanhealth
