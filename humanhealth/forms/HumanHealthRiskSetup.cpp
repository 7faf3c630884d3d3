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

frmRiskSetupWizard::frmRiskSetupWizard(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Risk Setup Wizard . . . Processing"));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(QStringLiteral("Risk Setup"));
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(320, 12);
    m_progress->setRange(0, 1000);
    layout->addWidget(m_label);
    layout->addWidget(m_progress);
    setFixedSize(340, 80);
}

void frmRiskSetupWizard::LaunchSetupWizard()
{
    show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto review = [this](setup::MatchReview& state) { return ReviewContaminantMatches(state); };
    const auto status = [this](const QString& label, double fraction) {
        m_label->setText(label);
        m_progress->setValue(static_cast<int>(fraction * 1000));
        m_label->repaint();
        m_progress->repaint();
    };
    Result = setup::RunRiskSetup(Inputs, review, status);
    QApplication::restoreOverrideCursor();
    hide();
}

bool frmRiskSetupWizard::ReviewContaminantMatches(setup::MatchReview& review)
{
    // The user reviews with the ordinary pointer.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    frmRiskSetup dialog(review, this);
    const bool completed = dialog.ShowReview();
    QApplication::restoreOverrideCursor();
    return completed;
}

namespace {

template <class T>
T Entry(const std::vector<T>& list, qint32 alIndex, T fallback)
{
    return alIndex >= 1 && alIndex <= static_cast<qint32>(list.size()) ? list[alIndex - 1] : fallback;
}

QString Entry(const QStringList& list, qint32 alIndex)
{
    return alIndex >= 1 && alIndex <= list.size() ? list[alIndex - 1] : QString();
}

void Store(QStringList& list, qint32 alIndex, const QString& value)
{
    if (alIndex < 1)
        return;
    while (list.size() < alIndex)
        list << QString();
    list[alIndex - 1] = value;
}

} // namespace

bool HumanHealthRiskSetup::OfficiallyMatched(qint32 alIndex) const
{
    return Entry(m_results.registered, alIndex, false);
}

QString HumanHealthRiskSetup::ResultantContaminantNames(qint32 alIndex) const
{
    return Entry(m_results.resultantNames, alIndex);
}

QString HumanHealthRiskSetup::ResultantCasNumbers(qint32 alIndex) const
{
    return Entry(m_results.resultantCasNumbers, alIndex);
}

qint32 HumanHealthRiskSetup::SubsetRecordsetPointers(qint32 alIndex) const
{
    return Entry(m_results.tableIndexes, alIndex, 0);
}

QString HumanHealthRiskSetup::SetOfCasNumbers(qint32 alIndex) const
{
    return Entry(m_cas, alIndex);
}

void HumanHealthRiskSetup::setSetOfCasNumbers(qint32 alIndex, const QString& value)
{
    Store(m_cas, alIndex, value);
}

QString HumanHealthRiskSetup::SetOfContaminantNames(qint32 alIndex) const
{
    return Entry(m_names, alIndex);
}

void HumanHealthRiskSetup::setSetOfContaminantNames(qint32 alIndex, const QString& value)
{
    Store(m_names, alIndex, value);
}

void HumanHealthRiskSetup::FillResults(const setup::RiskSetupResult& result)
{
    const int n = static_cast<int>(m_cas.size());
    m_results = setup::RiskSetupResult();
    m_results.registered.assign(n, false);
    m_results.tableIndexes.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        m_results.resultantNames << Entry(result.resultantNames, i + 1);
        m_results.resultantCasNumbers << Entry(result.resultantCasNumbers, i + 1);
        m_results.tableIndexes[i] = Entry(result.tableIndexes, i + 1, 0);
        m_results.registered[i] = Entry(result.registered, i + 1, false);
    }
    m_resultsFilled = true;
}

void HumanHealthRiskSetup::ShowRiskWizard()
{
    if (m_names.isEmpty()) {
        ui::MsgBox(QStringLiteral("Property SetOfContaminantNames has not been properly set."));
        return;
    }
    if (m_cas.isEmpty()) {
        ui::MsgBox(QStringLiteral("Property SetOfCasNumbers has not been properly set."));
        return;
    }
    const int n = static_cast<int>(m_cas.size());
    QWidget* parent = QApplication::activeWindow();
    {
        frmRiskWizardStartup start(parent);
        start.exec();
        if (start.SetupCanceled) {
            m_setupCanceled = true;
            return;
        }
    }
    frmRiskSetupWizard processing(parent);
    setup::RiskSetupInputs& in = processing.Inputs;
    in.workspace = m_workspace;
    if (m_previouslySetup) {
        frmRiskWizardToxicologicalFile files(parent);
        files.ChemicalDatabaseName = m_chemicalDatabase;
        files.ScenarioDatabaseName = m_scenarioDatabase;
        files.InstallationPath = m_installationPath;
        files.SelectFiles();
        if (files.SetupCanceled) {
            m_setupCanceled = true;
            return;
        }
        m_resetScenario = files.ResetScenarioParameters;
        m_resetToxicological = files.ResetToxicologicalParameters;
        if (m_resetScenario)
            m_scenarioDatabase = files.ScenarioDatabaseName;
        if (m_resetToxicological)
            m_chemicalDatabase = files.ChemicalDatabaseName;
    } else {
        frmRiskWizardFiles files(parent);
        files.ChemicalDatabaseName = m_chemicalDatabase;
        files.ScenarioDatabaseName = m_scenarioDatabase;
        files.InstallationPath = m_installationPath;
        files.SelectTheFiles();
        if (files.SetupCanceled) {
            m_setupCanceled = true;
            return;
        }
        m_chemicalDatabase = files.ChemicalDatabaseName;
        m_scenarioDatabase = files.ScenarioDatabaseName;
    }
    const bool first = !m_previouslySetup;
    in.resetToxicological = first || m_resetToxicological;
    in.resetScenario = first || m_resetScenario;
    in.chemicalDatabase = m_chemicalDatabase;
    in.scenarioDatabase = m_scenarioDatabase;
    if (in.resetToxicological) {
        for (int i = 1; i <= n; ++i) {
            in.names << Entry(m_names, i);
            in.casNumbers << Entry(m_cas, i);
        }
        in.namesGiven = true;
    }
    processing.LaunchSetupWizard();
    if (processing.RiskSetupComplete()) {
        if (first) {
            m_resetScenario = true;
            m_resetToxicological = true;
        }
        if (m_resetToxicological)
            FillResults(processing.Result);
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
