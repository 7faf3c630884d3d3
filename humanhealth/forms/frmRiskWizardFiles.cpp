#include "humanhealth/forms/frmRiskWizardFiles.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/setup/ReferenceDatabases.h"
#include "platform/ui/UiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace humanhealth {

namespace {

const QString kWizardCaption = QStringLiteral("Risk Setup Wizard");

constexpr int kFileBoxWidth = 420;

risksetup::FileWindowLook ReferenceFileLook()
{
    risksetup::FileWindowLook look;
    look.filter = setup::kReferenceDatabaseFilter;
    return look;
}

// Older scenario databases are converted in a folder of this process's own, never in the
// current directory.
QString ConversionWorkFolder()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("plexa-humanhealth-%1").arg(QCoreApplication::applicationPid()));
}

} // namespace

frmRiskWizardStartup::frmRiskWizardStartup(QWidget* parent) : risksetup::frmSetupStart(parent)
{
    setWindowTitle(kWizardCaption);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    top->addWidget(picture);
    top->addWidget(new QLabel(QStringLiteral("Would you like to continue with the human health risk setup?")));
    layout->addLayout(top);
    AddAnswers(layout);
    risksetup::FixedWindow(this);
}

namespace {

// An older scenario database is offered for conversion; true when the file is (now) of the
// current layout and may be used. A file that does not open ends the setup.
bool AcceptScenarioDatabase(risksetup::frmSetupFile& window, const QString& path)
{
    QString openError;
    if (!setup::IsVersionOneScenarioDatabase(path, &openError))
        return true;
    if (!openError.isEmpty()) {
        ui::MsgBox(QStringLiteral("An error (%1) occured while verifying the databases.  Terminating setup.").arg(openError));
        window.QuitConversion();
        return false;
    }
    if (ui::MsgBox(QStringLiteral("The selected scenario parameters database is Version 1.0.  To continue, it must be "
                                  "converted to Version 2.0. Would you like to continue?"),
                   ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return false;
    const QString failure = setup::ConvertVersionOneScenarioFile(path, ConversionWorkFolder());
    if (!failure.isEmpty()) {
        ui::MsgBox(failure);
        return false;
    }
    return true;
}

} // namespace

frmRiskWizardFiles::frmRiskWizardFiles(QWidget* parent) : risksetup::frmSetupFile(ReferenceFileLook(), parent)
{
    setWindowTitle(kWizardCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Identify the toxicological and scenario parameters databases.")));
    layout->addWidget(new QLabel(QStringLiteral("The toxicological database is  . . . (default is %1)").arg(setup::kToxicologicalDefaultName)));
    layout->addLayout(risksetup::FileRow(m_text[0], m_browse[0], kFileBoxWidth));
    layout->addWidget(new QLabel(QStringLiteral("The scenario parameters database is . . . (default is %1)").arg(setup::kScenarioDefaultName)));
    layout->addLayout(risksetup::FileRow(m_text[1], m_browse[1], kFileBoxWidth));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_next = new QPushButton(QStringLiteral("Next >>"));
    m_next->setDefault(true);
    layout->addLayout(risksetup::ButtonRow({m_cancel, m_next}));
    risksetup::FixedWindow(this);
    connect(m_browse[0], &QPushButton::clicked, this, [this] { Browse(0); });
    connect(m_browse[1], &QPushButton::clicked, this, [this] { Browse(1); });
    connect(m_next, &QPushButton::clicked, this, &frmRiskWizardFiles::Next);
    connect(m_cancel, &QPushButton::clicked, this, [this] { QuitConversion(); });
}

QString frmRiskWizardFiles::DefaultFolder() const
{
    return ComponentFolder();
}

void frmRiskWizardFiles::FillInFileNames()
{
    if (ChemicalDatabaseName.isEmpty())
        ChemicalDatabaseName = StartFolder();
    if (ScenarioDatabaseName.isEmpty())
        ScenarioDatabaseName = StartFolder();
    m_text[0]->setText(ChemicalDatabaseName);
    m_text[1]->setText(ScenarioDatabaseName);
}

void frmRiskWizardFiles::SelectTheFiles()
{
    FillInFileNames();
    exec();
}

void frmRiskWizardFiles::Browse(int box)
{
    const QString chosen = BrowseCheckedFile(m_text[box]->text());
    if (chosen.isEmpty())
        return;
    (box == 0 ? ChemicalDatabaseName : ScenarioDatabaseName) = chosen;
    FillInFileNames();
}

void frmRiskWizardFiles::Next()
{
    if (!CheckTheFileName(m_text[0]->text()) || !CheckTheFileName(m_text[1]->text()))
        return;
    if (!AcceptScenarioDatabase(*this, m_text[1]->text()))
        return;
    ChemicalDatabaseName = m_text[0]->text();
    ScenarioDatabaseName = m_text[1]->text();
    Accept();
}

namespace {

risksetup::ResetOrSkipLook RepeatedSetupLook()
{
    risksetup::ResetOrSkipLook look;
    look.introduction = QStringLiteral(
        "You have previously set up the human health risk component.  To update the setup, enter the name of the file to "
        "be setup.  If you do not wish to reset either the toxicological or scenario components, you may press Skip and "
        "this portion will not be reset.");
    look.introductionWidth = 520;
    look.introductionWidthIsMaximum = true;
    look.fileBoxMinimumWidth = kFileBoxWidth;
    look.cancelFirst = true;
    return look;
}

} // namespace

frmRiskWizardToxicologicalFile::frmRiskWizardToxicologicalFile(QWidget* parent)
    : risksetup::frmResetOrSkip(ReferenceFileLook(), RepeatedSetupLook(), parent)
{
}

QString frmRiskWizardToxicologicalFile::DefaultFolder() const
{
    return ComponentFolder();
}

QString frmRiskWizardToxicologicalFile::ScenarioStartName()
{
    if (ScenarioDatabaseName.isEmpty())
        ScenarioDatabaseName = StartFolder();
    return ScenarioDatabaseName;
}

bool frmRiskWizardToxicologicalFile::TakeScenarioFile(const QString& path)
{
    // A repeated setup checks the scenario database as the first one does.
    if (!AcceptScenarioDatabase(*this, path))
        return false;
    ScenarioDatabaseName = path;
    return true;
}

} // namespace humanhealth
