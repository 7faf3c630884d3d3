#include "app/ui/forms/dialogs/frmNoDirectory.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QString& RequestedDirectoryText()
{
    return State().RequestedDirectory;
}

// The requested folder as the file system names it: both separators the check accepts
// become "/".
QString FolderPath(const QString& requested)
{
    QString path = requested;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace

frmNoDirectory::frmNoDirectory(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmNoDirectory");
    setWindowTitle("Directory not found");
    auto* layout = new QGridLayout(this);
    m_label = new QLabel("Requested directory does not exist.  Would you like me to create it?");
    m_label->setObjectName("Label1");
    layout->addWidget(m_label, 0, 0, 1, 4);
    auto* yes = new QPushButton("Yes");
    yes->setObjectName("Command1");
    auto* no = new QPushButton("No");
    no->setObjectName("Command2");
    layout->addWidget(yes, 1, 1);
    layout->addWidget(no, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(3, 1);
    connect(yes, &QPushButton::clicked, this, &frmNoDirectory::Command1_Click);
    connect(no, &QPushButton::clicked, this, &frmNoDirectory::Command2_Click);
}

QString frmNoDirectory::RequestedDirectory()
{
    return RequestedDirectoryText();
}

bool frmNoDirectory::ValidateFileName(const QString& outputFileName)
{
    ProgramState& state = State();
    state.LastCheckPassed = false;
    QString requested;
    QString message;
    const bool nameIsValid = modModeling::ValidateFileName(outputFileName, requested, message);
    if (!requested.isEmpty())
        RequestedDirectoryText() = requested;
    if (!nameIsValid) {
        ui::MsgBox(message);
        return false;
    }
    if (QFileInfo(FolderPath(requested)).isDir()) {
        state.LastCheckPassed = true;
        return true;
    }
    frmNoDirectory dialog(frmTheMainForm::Instance());
    dialog.m_outputFileName = outputFileName;
    dialog.exec();
    return state.LastCheckPassed;
}

void frmNoDirectory::showEvent(QShowEvent* event)
{
    m_label->setText("Directory " + RequestedDirectory() + " does not exist.  Would you like me to create it?");
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
    QDialog::showEvent(event);
}

void frmNoDirectory::Command1_Click()
{
    // One level only: a folder whose parent is missing is refused.
    const QString folder = QDir::cleanPath(FolderPath(RequestedDirectory()));
    const QFileInfo info(folder);
    const bool created = QDir(info.absolutePath()).mkdir(info.fileName());
    hide();
    if (!created) {
        ui::MsgBox("Drive doesn't exist.");
        done(QDialog::Rejected);
        return;
    }
    done(QDialog::Accepted);
    ValidateFileName(m_outputFileName);
}

void frmNoDirectory::Command2_Click()
{
    done(QDialog::Rejected);
}
