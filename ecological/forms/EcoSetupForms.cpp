#include "ecological/forms/EcoSetupForms.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/files/FileChecks.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace ecological {

namespace {

const QString kWizardTitle = QStringLiteral("Ecological Risk Setup Wizard");
const QString kBenchmarkFilter = QStringLiteral("Microsoft Database(.mdb)|*.mdb|All Files (*.*)|*.*|");

void FixedDialog(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FillCombo(QComboBox* combo, const QStringList& entries, int current)
{
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(entries.isEmpty() ? -1 : current);
    combo->setEnabled(!entries.isEmpty());
}

// The engine's status reaches the processing window's label and bar at once.
class LabelProgress final : public runtime::ProgressSink {
public:
    LabelProgress(QLabel* label, QProgressBar* bar) : m_label(label), m_bar(bar) {}
    void SetStatusText(const QString& text, int = 1) override
    {
        m_label->setText(text);
        m_label->repaint();
    }
    void SetPercent(double percent) override
    {
        m_bar->setValue(static_cast<int>(runtime::HeldPercent(percent)));
        m_bar->repaint();
    }
    void EndProgress() override { m_bar->setValue(0); }

private:
    QLabel* m_label;
    QProgressBar* m_bar;
};

// The file dialog of both file steps, from the box's text; empty when cancelled.
QString BrowseBenchmarkFile(const QString& boxText)
{
    const bool folder = boxText.endsWith(QLatin1Char('/')) || QFileInfo(boxText).isDir();
    ui::FileDialogRequest request;
    request.filter = kBenchmarkFilter;
    request.filterIndex = 1;
    request.defaultName = folder ? QString() : QFileInfo(boxText).fileName();
    request.initialFolder = folder ? boxText : QFileInfo(boxText).absolutePath();
    const ui::FileDialogResult result = ui::CurrentServices().OpenFile(request);
    return result.cancelled ? QString() : result.fileName;
}

bool PassesFileCheck(const QString& path)
{
    const QString problem = QString::fromStdString(files::ReferenceFileProblem(path.toStdString()));
    if (!problem.isEmpty())
        ui::MsgBox(problem);
    return problem.isEmpty();
}

bool ConfirmQuit()
{
    return ui::MsgBox(QStringLiteral("Are you sure you want to terminate the risk setup now?"), ui::MsgButtons::YesNo)
           == ui::MsgResult::Yes;
}


// A row of Yes and No at the foot of a question; each hides the dialog after telling
// answered which was pressed.
void AddYesNoRow(QDialog* dialog, QVBoxLayout* layout, QPushButton*& yes, QPushButton*& no,
                 const std::function<void(bool)>& answered)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    yes = new QPushButton(QStringLiteral("Yes"));
    no = new QPushButton(QStringLiteral("No"));
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    QObject::connect(yes, &QPushButton::clicked, dialog, [dialog, answered] {
        answered(true);
        dialog->hide();
    });
    QObject::connect(no, &QPushButton::clicked, dialog, [dialog, answered] {
        answered(false);
        dialog->hide();
    });
}

}  // namespace

frmRiskWizardStartup_Step0::frmRiskWizardStartup_Step0(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kWizardTitle);
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel;
    picture->setFixedSize(360, 120);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #2e7d32, "
                                          "stop:1 #81c784); color: white; font-size: 16pt;"));
    picture->setText(QStringLiteral("Ecological Risk"));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    auto* text = new QLabel(QStringLiteral("Make sure that the units on your data are mg/L for surface water and mg/kg "
                                           "for other media.  Do you want to continue?"));
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPointSizeF(9.75);
    text->setFont(font);
    layout->addWidget(text);
    AddYesNoRow(this, layout, m_yes, m_no, [this](bool yes) { SetupCanceled = !yes; });
    m_yes->setDefault(true);
    FixedDialog(this);
    CenterFormOnScreen(this);
}

frmRiskWizardFiles_Step1::frmRiskWizardFiles_Step1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ecological Risk Setup Wizard- Step 1 of 2- Identify Source Databases"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Identify the benchmark and scenario parameters databases.")));
    layout->addWidget(new QLabel(QStringLiteral("The benchmark database is  . . . (usually eco_toxdata.mdb)")));
    auto* row = new QHBoxLayout;
    m_text = new QLineEdit;
    m_text->setMinimumWidth(420);
    m_browse = new QPushButton(QStringLiteral("Browse"));
    row->addWidget(m_text);
    row->addWidget(m_browse);
    layout->addLayout(row);
    // The scenario row of the human-health variant: the ecological set-up reads no scenario
    // database, so the row stays hidden.
    auto* scenario = new QWidget;
    auto* scenarioLayout = new QVBoxLayout(scenario);
    scenarioLayout->setContentsMargins(0, 0, 0, 0);
    scenarioLayout->addWidget(new QLabel(
        QStringLiteral("The scenario parameters database is . . . (usually eco_exposure_parameters.mdb)")));
    auto* scenarioRow = new QHBoxLayout;
    scenarioRow->addWidget(new QLineEdit(QStringLiteral("eco_exposure_parameters.mdb")));
    scenarioRow->addWidget(new QPushButton(QStringLiteral("Browse")));
    scenarioLayout->addLayout(scenarioRow);
    scenario->hide();
    layout->addWidget(scenario);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_next = new QPushButton(QStringLiteral("Next >>"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_next->setDefault(true);
    buttons->addWidget(m_next);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    FixedDialog(this);
    connect(m_browse, &QPushButton::clicked, this, &frmRiskWizardFiles_Step1::Browse);
    connect(m_next, &QPushButton::clicked, this, &frmRiskWizardFiles_Step1::Next);
    connect(m_cancel, &QPushButton::clicked, this, [this] { QuitSetup(); });
}

void frmRiskWizardFiles_Step1::SelectTheFiles()
{
    if (ChemicalDatabaseName.isEmpty())
        ChemicalDatabaseName = !InstallationPath.isEmpty() ? InstallationPath : runtime::ProgramFolder() + QLatin1Char('/');
    m_text->setText(ChemicalDatabaseName);
    CenterFormOnScreen(this);
    exec();
}

void frmRiskWizardFiles_Step1::Browse()
{
    for (;;) {
        const QString chosen = BrowseBenchmarkFile(m_text->text());
        if (chosen.isEmpty())
            return;
        if (PassesFileCheck(chosen)) {
            ChemicalDatabaseName = chosen;
            m_text->setText(chosen);
            return;
        }
    }
}

void frmRiskWizardFiles_Step1::Next()
{
    const QString path = m_text->text();
    if (!PassesFileCheck(path))
        return;
    ChemicalDatabaseName = path;
    SetupCanceled = false;
    m_askOnClose = false;
    hide();
}

bool frmRiskWizardFiles_Step1::QuitSetup()
{
    if (!ConfirmQuit())
        return false;
    SetupCanceled = true;
    m_askOnClose = false;
    hide();
    return true;
}

void frmRiskWizardFiles_Step1::reject()
{
    if (m_askOnClose)
        QuitSetup();
    else
        QDialog::reject();
}


frmRiskWizardToxicologicalFile::frmRiskWizardToxicologicalFile(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral(
        "Risk Setup Wizard has detected that you have already completed setting up the ecological risk component.  "
        "When prompted, if you do not wish to reset either the benchmark or scenario components, you may press Skip "
        "and this portion will not be reset."));
    intro->setWordWrap(true);
    intro->setMinimumWidth(480);
    layout->addWidget(intro);
    m_fileLabel = new QLabel;
    layout->addWidget(m_fileLabel);
    auto* row = new QHBoxLayout;
    m_text = new QLineEdit;
    m_browse = new QPushButton(QStringLiteral("Browse"));
    row->addWidget(m_text);
    row->addWidget(m_browse);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_skip = new QPushButton(QStringLiteral("Skip >>"));
    m_reset = new QPushButton(QStringLiteral("Reset >>"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    buttons->addWidget(m_skip);
    buttons->addWidget(m_reset);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    FixedDialog(this);
    connect(m_reset, &QPushButton::clicked, this, &frmRiskWizardToxicologicalFile::Reset);
    connect(m_skip, &QPushButton::clicked, this, &frmRiskWizardToxicologicalFile::Skip);
    connect(m_browse, &QPushButton::clicked, this, &frmRiskWizardToxicologicalFile::Browse);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!ConfirmQuit())
            return;
        SetupCanceled = true;
        m_askOnClose = false;
        hide();
    });
    ShowPage(1);
}

void frmRiskWizardToxicologicalFile::ShowPage(int page)
{
    m_page = page;
    setWindowTitle(page == 1 ? QStringLiteral("Risk Setup Wizard - Toxicological Setup")
                             : QStringLiteral("Risk Setup Wizard - Scenario Setup"));
    m_fileLabel->setText(page == 1 ? QStringLiteral("The toxicological database is . . .")
                                   : QStringLiteral("The scenario parameters database is . . ."));
}

void frmRiskWizardToxicologicalFile::SelectFiles()
{
    if (ChemicalDatabaseName.isEmpty())
        ChemicalDatabaseName = !InstallationPath.isEmpty() ? InstallationPath : runtime::ProgramFolder() + QLatin1Char('/');
    m_text->setText(ChemicalDatabaseName);
    ShowPage(1);
    CenterFormOnScreen(this);
    exec();
}

void frmRiskWizardToxicologicalFile::Reset()
{
    if (!PassesFileCheck(m_text->text()))
        return;
    if (m_page == 1) {
        ChemicalDatabaseName = m_text->text();
        ResetToxicologicalParameters = true;
        ShowPage(2);
        return;
    }
    ResetScenarioParameters = true;
    SetupCanceled = false;
    m_askOnClose = false;
    hide();
}

void frmRiskWizardToxicologicalFile::Skip()
{
    if (m_page == 1) {
        ResetToxicologicalParameters = false;
        ShowPage(2);
        return;
    }
    ResetScenarioParameters = false;
    SetupCanceled = false;
    m_askOnClose = false;
    hide();
}

void frmRiskWizardToxicologicalFile::Browse()
{
    const QString chosen = BrowseBenchmarkFile(m_text->text());
    if (!chosen.isEmpty())
        m_text->setText(chosen);
}

void frmRiskWizardToxicologicalFile::reject()
{
    if (!m_askOnClose) {
        QDialog::reject();
        return;
    }
    if (!ConfirmQuit())
        return;
    SetupCanceled = true;
    m_askOnClose = false;
    hide();
}

RegistrationTexts RegistrationTexts::Ecological()
{
    const QString caption = QStringLiteral("Ecological Risk Setup Wizard: Step 2 of 2- Contaminant Matching Results");
    return {caption, caption, caption,
            QStringLiteral("An initial attempt has been made to match your contaminants with contaminants found in source "
                           "file by Name and/or CAS number.  Accept (register) or modify the results below as needed.  "
                           "To find a match, continually press the first letter of the contaminant you are looking for "
                           "when the match dropdown box is open.")};
}

frmRiskWizardSetup_Step2::frmRiskWizardSetup_Step2(ecosetup::RegistrationRules& rules, QWidget* parent,
                                                   RegistrationTexts texts)
    : QDialog(parent), m_rules(rules), m_texts(std::move(texts))
{
    setWindowTitle(m_texts.openingCaption);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(m_texts.instruction);
    intro->setWordWrap(true);
    intro->setMinimumWidth(600);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    QFont bold = font();
    bold.setBold(true);
    auto* yours = new QLabel(QStringLiteral("Your Contaminants"));
    auto* match = new QLabel(QStringLiteral("Match"));
    yours->setFont(bold);
    match->setFont(bold);
    grid->addWidget(yours, 0, 2);
    grid->addWidget(match, 0, 3);
    const char* captions[3] = {"No Match", "Partial Match", "Matched"};
    int row = 1;
    for (int category : {2, 1, 0}) {
        m_marker[category] = new QLabel(QStringLiteral("\u25B6"));
        m_caption[category] = new QLabel(QString::fromLatin1(captions[category]));
        m_caption[category]->installEventFilter(this);
        m_contaminants[category] = new QComboBox;
        m_matches[category] = new QComboBox;
        m_contaminants[category]->setMinimumWidth(260);
        m_matches[category]->setMinimumWidth(300);
        m_contaminants[category]->installEventFilter(this);
        m_matches[category]->installEventFilter(this);
        grid->addWidget(m_marker[category], row, 0);
        grid->addWidget(m_caption[category], row, 1);
        grid->addWidget(m_contaminants[category], row, 2);
        grid->addWidget(m_matches[category], row, 3);
        connect(m_contaminants[category], &QComboBox::activated, this, [this, category](int index) {
            m_rules.SelectContaminant(category, index);
            Refresh();
        });
        connect(m_matches[category], &QComboBox::activated, this, [this, category](int index) {
            m_rules.SelectMatch(category, index);
            Refresh();
        });
        ++row;
    }
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Registered Contaminants")));
    m_registered = new QListWidget;
    m_registered->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_registered->setMinimumHeight(140);
    layout->addWidget(m_registered);
    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_unregister = new QPushButton(QStringLiteral("Unregister"));
    m_register = new QPushButton(QStringLiteral("Register"));
    m_registerAll = new QPushButton(QStringLiteral("Register All"));
    m_next = new QPushButton(QStringLiteral("Next >>"));
    for (QPushButton* b : {m_cancel, m_unregister, m_register, m_registerAll, m_next})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    FixedDialog(this);
    connect(m_cancel, &QPushButton::clicked, this, &frmRiskWizardSetup_Step2::QuitConversion);
    connect(m_unregister, &QPushButton::clicked, this, [this] {
        std::vector<int> rows;
        for (int i = 0; i < m_registered->count(); ++i)
            if (m_registered->item(i)->isSelected())
                rows.push_back(i);
        m_rules.Unregister(rows);
        Refresh();
    });
    connect(m_register, &QPushButton::clicked, this, [this] {
        m_rules.Register();
        Refresh();
    });
    connect(m_registerAll, &QPushButton::clicked, this, [this] {
        m_rules.RegisterAll();
        Refresh();
    });
    connect(m_next, &QPushButton::clicked, this, &frmRiskWizardSetup_Step2::Finish);
    setWindowTitle(m_texts.fillingCaption);
    Refresh();
    setWindowTitle(m_texts.filledCaption);
}

bool frmRiskWizardSetup_Step2::ShowRegistration()
{
    CenterFormOnScreen(this);
    exec();
    return m_completed;
}

void frmRiskWizardSetup_Step2::Refresh()
{
    m_refreshing = true;
    const int current = m_rules.CurrentCategory();
    for (int category : {0, 1, 2}) {
        FillCombo(m_contaminants[category], m_rules.CategoryEntries(category), m_rules.SelectedContaminantRow(category));
        FillCombo(m_matches[category], m_rules.MatchEntries(category), m_rules.SelectedMatch(category));
        const QString colour =
            category == current ? QStringLiteral("color: rgb(0, 0, 255);") : QStringLiteral("color: black;");
        m_caption[category]->setStyleSheet(colour);
        m_contaminants[category]->setStyleSheet(colour);
        m_matches[category]->setStyleSheet(colour);
        m_marker[category]->setVisible(category == current);
    }
    m_registered->clear();
    m_registered->addItems(m_rules.RegisteredEntries());
    m_register->setEnabled(m_rules.RegisterEnabled());
    m_registerAll->setEnabled(m_rules.RegisterAllEnabled());
    m_refreshing = false;
}

bool frmRiskWizardSetup_Step2::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_refreshing && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn))
        for (int category : {0, 1, 2})
            if (watched == m_caption[category] || watched == m_matches[category]) {
                if (m_rules.CurrentCategory() != category && m_matches[category]->isEnabled()) {
                    m_rules.SelectMatch(category, m_rules.SelectedMatch(category));
                    Refresh();
                }
                break;
            }
    return QDialog::eventFilter(watched, event);
}

void frmRiskWizardSetup_Step2::Finish()
{
    if (!m_rules.CanFinish()) {
        ui::MsgBox(QStringLiteral("You must register at least one contaminant."));
        return;
    }
    m_askOnClose = false;
    m_completed = true;
    hide();
}

void frmRiskWizardSetup_Step2::QuitConversion()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to terminate matching operations now?"), ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return;
    m_completed = false;
    m_askOnClose = false;
    hide();
}

void frmRiskWizardSetup_Step2::reject()
{
    if (m_askOnClose)
        QuitConversion();
    else
        QDialog::reject();
}

frmRiskWizardProcessing::frmRiskWizardProcessing(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ecological Risk Setup Wizard . . . Processing"));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(QStringLiteral("Risk Setup"));
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(318, 12);
    m_progress->setRange(0, 100);
    layout->addWidget(m_label);
    layout->addWidget(m_progress);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setFixedSize(340, 80);
}

void frmRiskWizardProcessing::LaunchSetupWizard()
{
    CenterFormOnScreen(this);
    show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LabelProgress progress(m_label, m_progress);
    const auto presenter = [this](std::vector<ecosetup::DistinctContaminant>& distinct,
                                  const std::vector<ecosetup::AnalyteChoice>& choices) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        ecosetup::RegistrationRules rules(distinct, choices);
        frmRiskWizardSetup_Step2 page(rules, this);
        const bool completed = page.ShowRegistration();
        QApplication::restoreOverrideCursor();
        if (completed)
            distinct = rules.Contaminants();
        return completed;
    };
    Result = ecosetup::RunEcologicalSetup(Inputs, PlexaFile, presenter, progress);
    QApplication::restoreOverrideCursor();
    if (!Result.failure.isEmpty())
        ui::MsgBox(Result.failure);
    hide();
}

QString frmCheckEcoVersion::WebPage()
{
    QSettings settings(runtime::ProgramFolder() + QStringLiteral("/plexa.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("Ecological/BenchmarkWebPage"),
                          QStringLiteral("https://www.plexa-software.org/ecological-benchmarks.html"))
        .toString();
}

QStringList frmCheckEcoVersion::PopulateLabels(dao::Database& database)
{
    QStringList texts;
    const QString versionTable = QString::fromLatin1(kBenchmarkVersion);
    QString version;
    QString date;
    bool okVersion = false;
    bool okDate = false;
    const bool hasVersion = database.TableDefs().Contains(versionTable);
    if (hasVersion) {
        modDatabaseRoutines::RetrieveStringByKey(QStringLiteral("1"), database, versionTable, QStringLiteral("ID"),
                                                 QStringLiteral("Version"), version, okVersion);
        modDatabaseRoutines::RetrieveStringByKey(QStringLiteral("1"), database, versionTable, QStringLiteral("ID"),
                                                 QStringLiteral("Date"), date, okDate);
    }
    bool keyed = false;
    if (hasVersion) {
        try {
            dao::Recordset rs = database.OpenRecordset(
                QStringLiteral("SELECT * FROM [%1] WHERE [ID] = '1'").arg(versionTable));
            keyed = !rs.IsEOF();
        } catch (const dao::DaoError&) {
        }
    }
    texts << (keyed ? QStringLiteral("Benchmark information is from eco_toxdata.mdb version ") + version
                          + QStringLiteral(". Dated ") + date + QStringLiteral(".")
                    : QStringLiteral("No benchmark version information was found."));

    const struct {
        const char* table;
        const char* present;
        const char* missing;
    } benchmarks[] = {
        {kSurfaceWaterBenchmarks, "Surface water benchmark information exists for %1 contaminants.",
         "No surface water benchmark information found."},
        {kSedimentBenchmarks, "Sediment benchmark information exists for %1 contaminants.",
         "No sediment benchmark information found."},
        {kSoilBenchmarks, "Soil benchmark information exists for %1 contaminants.", "No soil benchmark information found."},
    };
    for (const auto& b : benchmarks) {
        const QString table = QString::fromLatin1(b.table);
        if (!database.TableDefs().Contains(table)) {
            texts << QString::fromLatin1(b.missing);
            continue;
        }
        long count = 0;
        dao::Recordset rs = database.OpenRecordset(QStringLiteral("SELECT [Analyte] FROM [%1]").arg(table));
        if (!rs.IsEOF())
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
                if (!rs.Fields(0).Value().toString().isEmpty())
                    ++count;
        texts << QString::fromLatin1(b.present).arg(count);
    }
    const struct {
        const char* table;
        const char* what;
    } presence[] = {
        {kBenchmarkHierarchies, "Ecological benchmark hierarchy information is %1."},
        {kPhysicalParameters, "Physical parameters information is %1."},
        {kSurfaceWaterConversionFactors, "Surface water conversion factor information is %1."},
        {"Ecological SD Conversion Factors", "Sediment conversion factor information is %1."},
    };
    for (const auto& p : presence)
        texts << QString::fromLatin1(p.what).arg(database.TableDefs().Contains(QString::fromLatin1(p.table))
                                                     ? QStringLiteral("present")
                                                     : QStringLiteral("missing"));
    // The version line stands after the counts and presence checks on the window.
    texts.move(0, texts.size() - 1);
    return texts;
}

frmCheckEcoVersion::frmCheckEcoVersion(dao::Database& database, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Version Information for Ecological Risk"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& text : PopulateLabels(database)) {
        auto* label = new QLabel(text);
        m_labels << label;
        layout->addWidget(label);
    }
    auto* check = new QLabel(QStringLiteral("Check that your benchmark file version number and date of the benchmark "
                                            "file are the most current at the following website:"));
    check->setWordWrap(true);
    layout->addWidget(check);
    const QString page = WebPage();
    m_link = new QLabel(page);
    m_link->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); text-decoration: underline;"));
    m_link->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_link);
    setMinimumWidth(430);
    FixedDialog(this);
    CenterFormOnScreen(this);
    // A click opens the page with the desktop's handler; a failure is nobody's concern here.
    m_link->setOpenExternalLinks(false);
    m_link->setText(QStringLiteral("<a href=\"%1\" style=\"color: rgb(0, 0, 192);\">%1</a>").arg(page.toHtmlEscaped()));
    connect(m_link, &QLabel::linkActivated, this, [](const QString& url) { ui::OpenDocument(QUrl(url)); });
}

frmDeleteEcoSetup::frmDeleteEcoSetup(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete Ecological Setup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Are you sure you want to delete the ecological risk setup for this file?")));
    AddYesNoRow(this, layout, m_yes, m_no, [this](bool yes) { mbContinue = yes; });
    FixedDialog(this);
    CenterFormOnScreen(this);
}

frmHTMLOptions::frmHTMLOptions(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Report Names"));
    auto* layout = new QVBoxLayout(this);
    m_reports = new QComboBox;
    m_reports->setMinimumWidth(300);
    layout->addWidget(m_reports);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    FixedDialog(this);
    connect(m_reports, &QComboBox::currentIndexChanged, this, [this](int index) { m_ok->setEnabled(index >= 0); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_reports->currentIndex() < 0)
            return;
        ReportId = m_reports->currentIndex() + 1;
        Canceled = false;
        hide();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        Canceled = true;
        hide();
    });
}

void frmHTMLOptions::setReportNames(qint32 index, const QString& name)
{
    if (index < 1)
        return;
    while (m_names.size() < index)
        m_names << QString();
    m_names[index - 1] = name;
}

void frmHTMLOptions::ShowHTMLOptions()
{
    if (m_names.isEmpty()) {
        ui::MsgBox(QStringLiteral("You must specify the report names before using this feature."));
        return;
    }
    if (ReportId > m_names.size())
        ReportId = 1;
    m_reports->clear();
    m_reports->addItems(m_names);
    m_reports->setCurrentIndex(ReportId >= 1 ? ReportId - 1 : -1);
    m_ok->setEnabled(m_reports->currentIndex() >= 0);
    CenterFormOnScreen(this);
    exec();
}

void frmHTMLOptions::UnloadHTMLOptions()
{
    m_mayUnload = true;
    close();
}

void frmHTMLOptions::closeEvent(QCloseEvent* event)
{
    if (m_mayUnload)
        event->accept();
    else
        event->ignore();
}

void frmHTMLOptions::reject()
{
    // Escape and the close box leave the choice open; only OK and Cancel end it.
    if (m_mayUnload)
        QDialog::reject();
}

}  // namespace ecological
