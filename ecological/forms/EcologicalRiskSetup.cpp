#include "ecological/forms/EcologicalRiskSetup.h"

#include "components/ulvane/Ulvane.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/UiServices.h"

#include <QApplication>

namespace ecological {

qint32 EcologicalRiskSetup::SetOfMediaTypes(qint32 alIndex) const
{
    return Entry(m_media, alIndex, 0);
}

void EcologicalRiskSetup::setSetOfMediaTypes(qint32 alIndex, qint32 value)
{
    if (alIndex < 1)
        return;
    if (static_cast<qint32>(m_media.size()) < alIndex)
        m_media.resize(alIndex, 0);
    m_media[alIndex - 1] = value;
}

void EcologicalRiskSetup::ShowRiskWizard()
{
    if (!risksetup::ContaminantListsGiven(m_names, m_cas))
        return;
    QWidget* parent = QApplication::activeWindow();
    if (!AskToStart<frmRiskWizardStartup_Step0>(parent))
        return;
    frmRiskWizardProcessing engine(parent);
    engine.PlexaFile = m_workspace;
    if (!AskForFiles<frmRiskWizardToxicologicalFile, frmRiskWizardFiles_Step1>(parent))
        return;
    // A repeated set-up that skips the benchmark part keeps its registration.
    const bool reset = !m_previouslySetup || m_resetToxicological;
    engine.Inputs.resetToxicological = reset;
    engine.Inputs.benchmarkDatabase = m_chemicalDatabase;
    if (reset)
        AppendContaminants(engine.Inputs.names, engine.Inputs.casNumbers);
    engine.LaunchSetupWizard();
    const bool complete = engine.RiskSetupComplete();
    if (complete) {
        if (!m_previouslySetup) {
            m_resetScenario = true;
            m_resetToxicological = true;
        }
        TakeResults(engine.Result);
    }
    m_riskIsNowSetup = complete;
    m_setupCanceled = !m_previouslySetup && !complete;
}

void EcologicalRiskSetup::SingleContaminantRematch(dao::Database& workspace, const QString& chemicalName,
                                                   const QString& casNumber, bool& replacementWasSelected,
                                                   QString& replacementName, QString& replacementCasNumber,
                                                   QString& failure)
{
    failure.clear();
    QString path;
    bool ok = false;
    ShowFileDialogInFolder(true, QStringLiteral("eco_toxdata.mdb"), path,
                           QStringLiteral("Microsoft Database(.mdb)|*.mdb|All Files (*.*)|*.*|"), ok, QString());
    if (!ok)
        return;
    std::shared_ptr<ulvane::Ulvane> matcher =
        com::CreateObject<ulvane::Ulvane>(QString::fromLatin1(ulvane::kUlvaneClassId));
    if (!matcher)
        return;
    try {
        dao::Database benchmark = dao::DbEngine::OpenDatabase(path, true);
        failure = ecosetup::BenchmarkTablesOpeningProblem(benchmark, path, workspace);
        if (!failure.isEmpty())
            return;
        // The matching window reads its list from a file of its own, never the user's database.
        ecosetup::ScratchAnalyteList list(benchmark, QStringLiteral("SW_SD_SO AnalyteCas Target"));
        benchmark.Close();
        matcher->setCasNumber(casNumber);
        matcher->setChemicalName(chemicalName);
        matcher->setSourceDatabaseName(list.path());
        matcher->setSourceRecordSetName(QStringLiteral("SW_SD_SO AnalyteCas Target"));
        matcher->setThereIsACasNumberColumn(true);
        matcher->setFieldWhereMatchingCASMayBeFound(0);
        matcher->setFieldWhereMatchingNameMayBeFound(1);
        matcher->setCaptionForMatchupForm(QStringLiteral("Ecological Risk - Benchmark Relink"));
        matcher->ShowMatchupOptions();
    } catch (const dao::DaoError& error) {
        failure = error.description() + QStringLiteral(" (") + path + QLatin1Char(')');
        return;
    }
    if (!matcher->ReplacementWasSelected())
        return;
    QStringList notes;
    failure = ecosetup::RelinkBenchmarkRows(workspace, path, chemicalName, matcher->ReplacementName(), notes);
    if (!failure.isEmpty())
        return;
    for (const QString& note : notes)
        ui::MsgBox(note);
    replacementWasSelected = true;
    replacementName = matcher->ReplacementName();
    replacementCasNumber = matcher->ReplacementCasNumber();
}

bool EcologicalRiskSetup::DeleteEcoSetup(dao::Database& workspace, bool queryForDelete)
{
    if (queryForDelete) {
        frmDeleteEcoSetup confirm(QApplication::activeWindow());
        confirm.exec();
        if (!confirm.mbContinue)
            return false;
    }
    for (const QString& table : EcologicalSetupTables()) {
        bool ok = false;
        modDatabaseRoutines::DropTableChecked(workspace, table, ok);
    }
    return true;
}

void EcologicalRiskSetup::CheckEcoVersion(dao::Database& workspace)
{
    frmCheckEcoVersion report(workspace, QApplication::activeWindow());
    report.exec();
}

}  // namespace ecological
