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

void FixedWindow(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QHBoxLayout* FileRow(QLineEdit*& text, QPushButton*& browse)
{
    auto* row = new QHBoxLayout;
    text = new QLineEdit;
    text->setMinimumWidth(420);
    browse = new QPushButton(QStringLiteral("Browse"));
    row->addWidget(text);
    row->addWidget(browse);
    return row;
}

// Older scenario databases are converted in a folder of this process's own, never in the
// current directory.
QString ConversionWorkFolder()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("plexa-humanhealth-%1").arg(QCoreApplication::applicationPid()));
}

} // namespace

frmRiskWizardStartup::frmRiskWizardStartup(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kWizardCaption);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    top->addWidget(picture);
    top->addWidget(new QLabel(QStringLiteral("Would you like to continue with the human health risk setup?")));
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_yes = new QPushButton(QStringLiteral("Yes"));
    m_no = new QPushButton(QStringLiteral("No"));
    m_yes->setDefault(true);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    layout->addLayout(buttons);
    FixedWindow(this);
    connect(m_yes, &QPushButton::clicked, this, [this] {
        SetupCanceled = false;
        hide();
    });
    connect(m_no, &QPushButton::clicked, this, [this] {
        SetupCanceled = true;
        hide();
    });
}

RiskWizardFileWindow::RiskWizardFileWindow(QWidget* parent) : QDialog(parent) {}

bool RiskWizardFileWindow::CheckTheFileName(const QString& path)
{
    const QString message = setup::CheckTheFileName(path);
    if (message.isEmpty())
        return true;
    ui::MsgBox(message);
    return false;
}

QString RiskWizardFileWindow::BrowseDialogBox(const QString& boxText)
{
    ui::FileDialogRequest request;
    request.filter = setup::kReferenceDatabaseFilter;
    request.filterIndex = 1;
    // A folder entry opens the dialog in that folder with an empty name.
    const bool folder = boxText.endsWith(QLatin1Char('/')) || QFileInfo(boxText).isDir();
    request.defaultName = folder ? QString() : boxText;
    request.initialFolder = folder ? boxText : QFileInfo(boxText).absolutePath();
    const ui::FileDialogResult result = ui::CurrentServices().OpenFile(request);
    return result.cancelled ? QString() : result.fileName;
}

bool RiskWizardFileWindow::QuitConversion()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to terminate the risk setup now?"), ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return false;
    m_askOnClose = false;
    SetupCanceled = true;
    hide();
    return true;
}

bool RiskWizardFileWindow::AcceptScenarioDatabase(const QString& path)
{
    QString openError;
    if (!setup::IsVersionOneScenarioDatabase(path, &openError))
        return true;
    if (!openError.isEmpty()) {
        ui::MsgBox(QStringLiteral("An error (%1) occured while verifying the databases.  Terminating setup.").arg(openError));
        QuitConversion();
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

void RiskWizardFileWindow::FillInFileNamesDefaults()
{
    const QString folder = !InstallationPath.isEmpty() ? InstallationPath : ComponentFolder() + QLatin1Char('/');
    if (ChemicalDatabaseName.isEmpty())
        ChemicalDatabaseName = folder;
    if (ScenarioDatabaseName.isEmpty())
        ScenarioDatabaseName = folder;
}

void RiskWizardFileWindow::Accept()
{
    m_askOnClose = false;
    SetupCanceled = false;
    hide();
}

void RiskWizardFileWindow::reject()
{
    // The close box asks first; No keeps the window open in the same step.
    if (!m_askOnClose) {
        QDialog::reject();
        return;
    }
    QuitConversion();
}

frmRiskWizardFiles::frmRiskWizardFiles(QWidget* parent) : RiskWizardFileWindow(parent)
{
    setWindowTitle(kWizardCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Identify the toxicological and scenario parameters databases.")));
    layout->addWidget(new QLabel(QStringLiteral("The toxicological database is  . . . (default is %1)").arg(setup::kToxicologicalDefaultName)));
    layout->addLayout(FileRow(m_text[0], m_browse[0]));
    layout->addWidget(new QLabel(QStringLiteral("The scenario parameters database is . . . (default is %1)").arg(setup::kScenarioDefaultName)));
    layout->addLayout(FileRow(m_text[1], m_browse[1]));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_next = new QPushButton(QStringLiteral("Next >>"));
    m_next->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_next);
    layout->addLayout(buttons);
    FixedWindow(this);
    connect(m_browse[0], &QPushButton::clicked, this, [this] { Browse(0); });
    connect(m_browse[1], &QPushButton::clicked, this, [this] { Browse(1); });
    connect(m_next, &QPushButton::clicked, this, &frmRiskWizardFiles::Next);
    connect(m_cancel, &QPushButton::clicked, this, [this] { QuitConversion(); });
}

void frmRiskWizardFiles::FillInFileNames()
{
    FillInFileNamesDefaults();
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
    QString chosen;
    do {
        chosen = BrowseDialogBox(m_text[box]->text());
        if (chosen.isEmpty())
            return;
    } while (!CheckTheFileName(chosen));
    (box == 0 ? ChemicalDatabaseName : ScenarioDatabaseName) = chosen;
    FillInFileNames();
}

void frmRiskWizardFiles::Next()
{
    if (!CheckTheFileName(m_text[0]->text()) || !CheckTheFileName(m_text[1]->text()))
        return;
    if (!AcceptScenarioDatabase(m_text[1]->text()))
        return;
    ChemicalDatabaseName = m_text[0]->text();
    ScenarioDatabaseName = m_text[1]->text();
    Accept();
}

frmRiskWizardToxicologicalFile::frmRiskWizardToxicologicalFile(QWidget* parent) : RiskWizardFileWindow(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral(
        "You have previously set up the human health risk component.  To update the setup, enter the name of the file to "
        "be setup.  If you do not wish to reset either the toxicological or scenario components, you may press Skip and "
        "this portion will not be reset."));
    text->setWordWrap(true);
    text->setMaximumWidth(520);
    layout->addWidget(text);
    m_stepLabel = new QLabel;
    layout->addWidget(m_stepLabel);
    layout->addLayout(FileRow(m_text, m_browse));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_reset = new QPushButton(QStringLiteral("Reset >>"));
    m_skip = new QPushButton(QStringLiteral("Skip >>"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_reset);
    buttons->addWidget(m_skip);
    layout->addLayout(buttons);
    FixedWindow(this);
    SetupTheForm();
    connect(m_browse, &QPushButton::clicked, this, &frmRiskWizardToxicologicalFile::Browse);
    connect(m_reset, &QPushButton::clicked, this, &frmRiskWizardToxicologicalFile::Reset);
    connect(m_skip, &QPushButton::clicked, this, &frmRiskWizardToxicologicalFile::Skip);
    connect(m_cancel, &QPushButton::clicked, this, [this] { QuitConversion(); });
}

void frmRiskWizardToxicologicalFile::SetupTheForm()
{
    m_stepLabel->setText(m_step == 0 ? QStringLiteral("The toxicological database is . . .")
                                     : QStringLiteral("The scenario parameters database is . . ."));
    setWindowTitle(m_step == 0 ? QStringLiteral("Risk Setup Wizard - Toxicological Setup")
                               : QStringLiteral("Risk Setup Wizard - Scenario Setup"));
}

void frmRiskWizardToxicologicalFile::FillInFileNames()
{
    FillInFileNamesDefaults();
    m_text->setText(m_step == 0 ? ChemicalDatabaseName : ScenarioDatabaseName);
}

void frmRiskWizardToxicologicalFile::SelectFiles()
{
    SetupTheForm();
    FillInFileNames();
    exec();
}

void frmRiskWizardToxicologicalFile::Browse()
{
    const QString chosen = BrowseDialogBox(m_text->text());
    if (!chosen.isEmpty())
        m_text->setText(chosen);
}

void frmRiskWizardToxicologicalFile::NextStep()
{
    m_step = 1;
    SetupTheForm();
    FillInFileNames();
}

void frmRiskWizardToxicologicalFile::Reset()
{
    const QString path = m_text->text();
    if (!CheckTheFileName(path))
        return;
    if (m_step == 0) {
        ChemicalDatabaseName = path;
        ResetToxicologicalParameters = true;
        NextStep();
        return;
    }
    // A repeated setup checks the scenario database as the first one does.
    if (!AcceptScenarioDatabase(path))
        return;
    ScenarioDatabaseName = path;
    ResetScenarioParameters = true;
    Accept();
}

void frmRiskWizardToxicologicalFile::Skip()
{
    if (m_step == 0) {
        ResetToxicologicalParameters = false;
        NextStep();
        return;
    }
    ResetScenarioParameters = false;
    Accept();
}

} // namespace humanhealth
