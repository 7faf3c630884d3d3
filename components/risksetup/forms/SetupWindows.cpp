#include "components/risksetup/forms/SetupWindows.h"

#include "platform/files/FileChecks.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace risksetup {

void FixedWindow(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QHBoxLayout* FileRow(QLineEdit*& text, QPushButton*& browse, int minimumWidth)
{
    auto* row = new QHBoxLayout;
    text = new QLineEdit;
    if (minimumWidth > 0)
        text->setMinimumWidth(minimumWidth);
    browse = new QPushButton(QStringLiteral("Browse"));
    row->addWidget(text);
    row->addWidget(browse);
    return row;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void AddYesNoRow(QDialog* dialog, QVBoxLayout* layout, QPushButton*& yes, QPushButton*& no,
                 const std::function<void(bool)>& answered)
{
    yes = new QPushButton(QStringLiteral("Yes"));
    no = new QPushButton(QStringLiteral("No"));
    layout->addLayout(ButtonRow({yes, no}));
    QObject::connect(yes, &QPushButton::clicked, dialog, [dialog, answered] {
        answered(true);
        dialog->hide();
    });
    QObject::connect(no, &QPushButton::clicked, dialog, [dialog, answered] {
        answered(false);
        dialog->hide();
    });
}

void frmSetupStart::AddAnswers(QVBoxLayout* layout)
{
    AddYesNoRow(this, layout, m_yes, m_no, [this](bool yes) { SetupCanceled = !yes; });
    m_yes->setDefault(true);
}

frmSetupProcessing::frmSetupProcessing(const QString& title, int barWidth, int barRange, QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(QStringLiteral("Risk Setup"));
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(barWidth, 12);
    m_progress->setRange(0, barRange);
    layout->addWidget(m_label);
    layout->addWidget(m_progress);
    setFixedSize(340, 80);
}

void frmSetupProcessing::BeginRun(bool centred)
{
    if (centred)
        ui::CenterTheForm(this);
    show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmSetupProcessing::EndRun()
{
    QApplication::restoreOverrideCursor();
}

void frmSetupProcessing::PointerForReview(bool shown)
{
    // The user reviews with the ordinary pointer.
    if (shown)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    else
        QApplication::restoreOverrideCursor();
}

frmSetupFile::frmSetupFile(const FileWindowLook& look, QWidget* parent) : QDialog(parent), m_look(look) {}

bool frmSetupFile::CheckTheFileName(const QString& path)
{
    const QString problem = QString::fromStdString(files::ReferenceFileProblem(path.toStdString()));
    if (problem.isEmpty())
        return true;
    ui::MsgBox(problem);
    return false;
}

QString frmSetupFile::BrowseDialogBox(const QString& boxText)
{
    ui::FileDialogRequest request;
    request.filter = m_look.filter;
    request.filterIndex = 1;
    // A folder entry opens the dialog in that folder with an empty name.
    const bool folder = boxText.endsWith(QLatin1Char('/')) || QFileInfo(boxText).isDir();
    if (!folder)
        request.defaultName = m_look.offerWholePath ? boxText : QFileInfo(boxText).fileName();
    request.initialFolder = folder ? boxText : QFileInfo(boxText).absolutePath();
    const ui::FileDialogResult result = ui::CurrentServices().OpenFile(request);
    return result.cancelled ? QString() : result.fileName;
}

QString frmSetupFile::BrowseCheckedFile(const QString& boxText)
{
    QString chosen;
    do {
        chosen = BrowseDialogBox(boxText);
        if (chosen.isEmpty())
            return {};
    } while (!CheckTheFileName(chosen));
    return chosen;
}

bool frmSetupFile::QuitConversion()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to terminate the risk setup now?"), ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return false;
    m_askOnClose = false;
    SetupCanceled = true;
    hide();
    return true;
}

QString frmSetupFile::StartFolder() const
{
    return !InstallationPath.isEmpty() ? InstallationPath : DefaultFolder() + QLatin1Char('/');
}

void frmSetupFile::ShowModally()
{
    if (m_look.centred)
        ui::CenterTheForm(this);
    exec();
}

void frmSetupFile::Accept()
{
    m_askOnClose = false;
    SetupCanceled = false;
    hide();
}

void frmSetupFile::reject()
{
    // The close box asks first; No keeps the window open in the same step.
    if (!m_askOnClose) {
        QDialog::reject();
        return;
    }
    QuitConversion();
}

frmResetOrSkip::frmResetOrSkip(const FileWindowLook& look, const ResetOrSkipLook& reset, QWidget* parent)
    : frmSetupFile(look, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(reset.introduction);
    text->setWordWrap(true);
    if (reset.introductionWidthIsMaximum)
        text->setMaximumWidth(reset.introductionWidth);
    else
        text->setMinimumWidth(reset.introductionWidth);
    layout->addWidget(text);
    m_stepLabel = new QLabel;
    layout->addWidget(m_stepLabel);
    layout->addLayout(FileRow(m_text, m_browse, reset.fileBoxMinimumWidth));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_reset = new QPushButton(QStringLiteral("Reset >>"));
    m_skip = new QPushButton(QStringLiteral("Skip >>"));
    layout->addLayout(reset.cancelFirst ? ButtonRow({m_cancel, m_reset, m_skip}) : ButtonRow({m_skip, m_reset, m_cancel}));
    FixedWindow(this);
    ShowStep(0);
    connect(m_browse, &QPushButton::clicked, this, &frmResetOrSkip::Browse);
    connect(m_reset, &QPushButton::clicked, this, &frmResetOrSkip::Reset);
    connect(m_skip, &QPushButton::clicked, this, &frmResetOrSkip::Skip);
    connect(m_cancel, &QPushButton::clicked, this, [this] { QuitConversion(); });
}

void frmResetOrSkip::ShowStep(int step)
{
    m_step = step;
    m_stepLabel->setText(step == 0 ? QStringLiteral("The toxicological database is . . .")
                                   : QStringLiteral("The scenario parameters database is . . ."));
    setWindowTitle(step == 0 ? QStringLiteral("Risk Setup Wizard - Toxicological Setup")
                             : QStringLiteral("Risk Setup Wizard - Scenario Setup"));
    if (step == 0)
        return;
    const QString start = ScenarioStartName();
    if (!start.isNull())
        m_text->setText(start);
}

void frmResetOrSkip::SelectFiles()
{
    if (ChemicalDatabaseName.isEmpty())
        ChemicalDatabaseName = StartFolder();
    m_text->setText(ChemicalDatabaseName);
    ShowStep(0);
    ShowModally();
}

void frmResetOrSkip::Browse()
{
    const QString chosen = BrowseDialogBox(m_text->text());
    if (!chosen.isEmpty())
        m_text->setText(chosen);
}

bool frmResetOrSkip::TakeScenarioFile(const QString&)
{
    return true;
}

void frmResetOrSkip::Reset()
{
    const QString path = m_text->text();
    if (!CheckTheFileName(path))
        return;
    if (m_step == 0) {
        ChemicalDatabaseName = path;
        ResetToxicologicalParameters = true;
        ShowStep(1);
        return;
    }
    if (!TakeScenarioFile(path))
        return;
    ResetScenarioParameters = true;
    Accept();
}

void frmResetOrSkip::Skip()
{
    if (m_step == 0) {
        ResetToxicologicalParameters = false;
        ShowStep(1);
        return;
    }
    ResetScenarioParameters = false;
    Accept();
}

} // namespace risksetup
