#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"

#include "app/ui/forms/newworkspace/frmColumnDefinitionsForm.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationMessageForm.h"
#include "app/ui/forms/dialogs/modCommonFileFunctions.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/forms/dataentry/modUserPicksTableFromDatabase.h"
#include "app/ui/forms/newworkspace/modWizardChecks.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

frmWorkspaceFileChoiceForm::frmWorkspaceFileChoiceForm(QWidget* parent) : WizardStepDialog(parent)
{
    setObjectName("frmWorkspaceFileChoiceForm");
    setWindowTitle("File Selection");
    auto* layout = new QGridLayout(this);
    auto* text = new QLabel("In the first text box, choose the file name of the comma delimited ascii file or "
                            "Microsoft Access 97 database you want to convert. In the second box, enter the name and "
                            "path of the new Plexa file.");
    text->setWordWrap(true);
    layout->addWidget(text, 0, 0, 1, 2);
    layout->addWidget(new QLabel("The comma delimited ascii file you want to convert is  . . ."), 1, 0, 1, 2);
    m_source = new QLineEdit;
    m_source->setObjectName("Text1_0");
    m_source->setMinimumWidth(420);
    layout->addWidget(m_source, 2, 0);
    m_browseSource = new QPushButton("Browse");
    layout->addWidget(m_browseSource, 2, 1);
    layout->addWidget(new QLabel("The name of your new Plexa file is  . . ."), 3, 0, 1, 2);
    m_target = new QLineEdit;
    m_target->setObjectName("Text1_1");
    layout->addWidget(m_target, 4, 0);
    m_browseTarget = new QPushButton("Browse");
    layout->addWidget(m_browseTarget, 4, 1);
    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton("Cancel");
    m_next = new QPushButton("Next >>");
    m_next->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_next);
    layout->addLayout(buttons, 5, 0, 1, 2);
    connect(m_browseSource, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(m_browseTarget, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(m_next, &QPushButton::clicked, this, [this] { Command2_Click(2); });

    FillInFileNames();
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

void frmWorkspaceFileChoiceForm::FillInFileNames()
{
    ProgramState& state = State();
    // The user's own folders, never the program's: where the last workspace or file was.
    const QString folder = QDir::toNativeSeparators(modMiscellaneousCode::DialogFolder());
    if (state.ImportFileName.isEmpty())
        state.ImportFileName = folder + QDir::separator();
    if (state.WorkspaceFileName.isEmpty())
        state.WorkspaceFileName = folder + QDir::separator() + "MyPlexaFile.pxa";
    m_source->setText(state.ImportFileName);
    m_target->setText(state.WorkspaceFileName);
}

QString frmWorkspaceFileChoiceForm::WithWorkspaceExtension(const QString& text)
{
    if (text.endsWith('/') || text.endsWith('\\') || text.endsWith(".pxa"))
        return text;
    return text + ".pxa";
}

void frmWorkspaceFileChoiceForm::Command1_Click(int index)
{
    const QString kind = index == 0 ? "csv" : "pxa";
    const QString filter = index == 0
                               ? "Comma Delimited (.csv)|*.csv|Microsoft Access 97 (.mdb)|*.mdb|All Files (*.*)|*.*"
                               : "Plexa (.pxa)|*.pxa|All Files (*.*)|*.*";
    QLineEdit* box = Text1(index);
    for (;;) {
        QString path = box->text();
        // The new file may not exist yet, so it is chosen with a save dialog.
        if (!modCommonFileFunctions::ShowFileDialog(index == 0, box->text(), path, filter))
            return;
        if (!modWizardChecks::CheckChosenFile(kind, path))
            continue;
        if (index == 0)
            State().ImportFileName = path;
        else
            State().WorkspaceFileName = path;
        box->setText(path);
        return;
    }
}

void frmWorkspaceFileChoiceForm::Command2_Click(int index)
{
    if (index == 1)
        QuitConversion();
    else if (index == 2)
        Next();
}

void frmWorkspaceFileChoiceForm::Next()
{
    m_target->setText(WithWorkspaceExtension(m_target->text()));
    if (!modWizardChecks::CheckChosenFile("csv", m_source->text()) ||
        !modWizardChecks::CheckChosenFile("pxa", m_target->text()))
        return;
    ProgramState& state = State();
    state.LastCheckPassed = true;
    state.ImportFileName = m_source->text();
    state.WorkspaceFileName = m_target->text();
    // The file as the user agreed to replace it: the new workspace replaces it only so, or as
    // the user answers when another program has written it meanwhile.
    state.NotedWorkspaceFile = state.WorkspaceFileName;
    state.NotedWorkspaceFileState = modWorkspaceFiles::StateOf(state.WorkspaceFileName);

    // This step is gone once handed on: the table picker's modal loop deletes it, so what comes
    // after the examination must not reach it.
    const QPointer<QWidget> owner = parentWidget();
    auto* waiting = new frmWorkspaceCreationMessageForm(owner);
    waiting->WorkspaceMessageBox()->setText("Plexa is now scanning you file for proper format and entry values.");
    HandOn();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waiting->show();
    waiting->repaint();

    modWizardChecks::SourceColumns source;
    const bool passed = modWizardChecks::ExamineImportSource(state.ImportFileName, source);
    QApplication::restoreOverrideCursor();
    waiting->hide();
    waiting->deleteLater();
    if (!passed) {
        modMiscellaneousCode::ResetWorkspaceState();
        return;
    }
    (new frmColumnDefinitionsForm(source, owner))->show();
}
