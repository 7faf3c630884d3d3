#include "ecological/forms/EcoSetupForms.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

risksetup::FileWindowLook BenchmarkFileLook()
{
    risksetup::FileWindowLook look;
    look.filter = kBenchmarkFilter;
    look.offerWholePath = false;
    look.centred = true;
    return look;
}

risksetup::ResetOrSkipLook BenchmarkResetLook()
{
    risksetup::ResetOrSkipLook look;
    look.introduction = QStringLiteral(
        "Risk Setup Wizard has detected that you have already completed setting up the ecological risk component.  "
        "When prompted, if you do not wish to reset either the benchmark or scenario components, you may press Skip "
        "and this portion will not be reset.");
    look.introductionWidth = 480;
    return look;
}

}  // namespace

frmRiskWizardStartup_Step0::frmRiskWizardStartup_Step0(QWidget* parent) : risksetup::frmSetupStart(parent)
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
    AddAnswers(layout);
    risksetup::FixedWindow(this);
    CenterFormOnScreen(this);
}

frmRiskWizardFiles_Step1::frmRiskWizardFiles_Step1(QWidget* parent) : risksetup::frmSetupFile(BenchmarkFileLook(), parent)
{
    setWindowTitle(QStringLiteral("Ecological Risk Setup Wizard- Step 1 of 2- Identify Source Databases"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Identify the benchmark and scenario parameters databases.")));
    layout->addWidget(new QLabel(QStringLiteral("The benchmark database is  . . . (usually eco_toxdata.mdb)")));
    layout->addLayout(risksetup::FileRow(m_text, m_browse, 420));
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
    m_next = new QPushButton(QStringLiteral("Next >>"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_next->setDefault(true);
    layout->addLayout(risksetup::ButtonRow({m_next, m_cancel}));
    risksetup::FixedWindow(this);
    connect(m_browse, &QPushButton::clicked, this, &frmRiskWizardFiles_Step1::Browse);
    connect(m_next, &QPushButton::clicked, this, &frmRiskWizardFiles_Step1::Next);
    connect(m_cancel, &QPushButton::clicked, this, [this] { QuitSetup(); });
}

QString frmRiskWizardFiles_Step1::DefaultFolder() const
{
    return runtime::ProgramFolder();
}

void frmRiskWizardFiles_Step1::SelectTheFiles()
{
    if (ChemicalDatabaseName.isEmpty())
        ChemicalDatabaseName = StartFolder();
    m_text->setText(ChemicalDatabaseName);
    ShowModally();
}

void frmRiskWizardFiles_Step1::Browse()
{
    const QString chosen = BrowseCheckedFile(m_text->text());
    if (chosen.isEmpty())
        return;
    ChemicalDatabaseName = chosen;
    m_text->setText(chosen);
}

void frmRiskWizardFiles_Step1::Next()
{
    const QString path = m_text->text();
    if (!CheckTheFileName(path))
        return;
    ChemicalDatabaseName = path;
    Accept();
}

frmRiskWizardToxicologicalFile::frmRiskWizardToxicologicalFile(QWidget* parent)
    : risksetup::frmResetOrSkip(BenchmarkFileLook(), BenchmarkResetLook(), parent)
{
}

QString frmRiskWizardToxicologicalFile::DefaultFolder() const
{
    return runtime::ProgramFolder();
}

namespace {

risksetup::MatchingWindowLook RegistrationLook()
{
    risksetup::MatchingWindowLook look;
    look.title = QStringLiteral("Ecological Risk Setup Wizard: Step 2 of 2- Contaminant Matching Results");
    look.introduction = QStringLiteral(
        "An initial attempt has been made to match your contaminants with contaminants found in source file by Name "
        "and/or CAS number.  Accept (register) or modify the results below as needed.  To find a match, continually "
        "press the first letter of the contaminant you are looking for when the match dropdown box is open.");
    look.introductionMinimumWidth = 600;
    look.centred = true;
    return look;
}

}  // namespace

frmRiskWizardSetup_Step2::frmRiskWizardSetup_Step2(ecosetup::RegistrationRules& rules, QWidget* parent)
    : risksetup::frmContaminantMatching(rules, RegistrationLook(), parent)
{
}

frmRiskWizardProcessing::frmRiskWizardProcessing(QWidget* parent)
    : risksetup::frmSetupProcessing(QStringLiteral("Ecological Risk Setup Wizard . . . Processing"), 318, 100, parent)
{
}

void frmRiskWizardProcessing::LaunchSetupWizard()
{
    BeginRun(true);
    LabelProgress progress(StatusLabel(), ProgressBar());
    const auto presenter = [this](std::vector<ecosetup::DistinctContaminant>& distinct,
                                  const std::vector<ecosetup::AnalyteChoice>& choices) {
        ecosetup::RegistrationRules rules(distinct, choices);
        const bool completed = ShowReviewWindow<frmRiskWizardSetup_Step2>(rules);
        if (completed)
            distinct = rules.Contaminants();
        return completed;
    };
    Result = ecosetup::RunEcologicalSetup(Inputs, PlexaFile, presenter, progress);
    EndRun();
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
    risksetup::FixedWindow(this);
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
    risksetup::AddYesNoRow(this, layout, m_yes, m_no, [this](bool yes) { mbContinue = yes; });
    risksetup::FixedWindow(this);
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
    risksetup::FixedWindow(this);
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
