/*
 * Asks for a design name and checks it against those in the open database. The result is
 * m_designName alone: it is emptied before the question and on Cancel, and filled only when OK
 * accepts the name.
 */
#include "app/ui/forms/dialogs/frmNewSampleDesignName.h"

#include "app/ui/forms/dialogs/NamePrompt.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

frmNewSampleDesignName::frmNewSampleDesignName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmNewSampleDesignName");
    setWindowTitle("New Sample Design Name");
    const NamePromptControls c = LayOutNamePrompt(*this, "New Sample Design Name", "cmdOK", "cmdCancel");
    m_text = c.Text;
    m_ok = c.Ok;
    m_cancel = c.Cancel;
    connect(m_ok, &QPushButton::clicked, this, &frmNewSampleDesignName::cmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmNewSampleDesignName::cmdCancel_Click);
}

void frmNewSampleDesignName::ShowTheForm()
{
    m_text->clear();
    // Drops the name from an earlier question, so that an ending without OK leaves it empty.
    m_designName.clear();
    exec();
}

void frmNewSampleDesignName::CheckSampleDesignName(dao::Database& adbPlexaFile, const QString& asDesignName, bool& abOk)
{
    try {
        abOk = !modDatabaseOperations::UserDefinedSampleDesignNameExists(adbPlexaFile, asDesignName);
    } catch (...) {
        // A list that cannot be read cannot show the name is free.
        abOk = false;
    }
}

void frmNewSampleDesignName::cmdOK_Click()
{
    const QString name = m_text->text();
    if (name.isEmpty()) {
        ui::MsgBox("You must enter a valid name.");
        return;
    }
    // Starts as false, so a name passes only when the check has positively found it free. A failed
    // read of the database gives the same message as a name in use.
    bool ok = false;
    CheckSampleDesignName(m_db, name, ok);
    if (!ok) {
        ui::MsgBox("A problem has occured with your choice of design name. Either the name is already in use or the "
                   "name is invalid.");
        return;
    }
    m_designName = name;
    accept();
}

void frmNewSampleDesignName::cmdCancel_Click()
{
    m_designName.clear();
    reject();
}

void frmNewSampleDesignName::closeEvent(QCloseEvent* event)
{
    // The close box cancels, as "Cancel" does.
    m_designName.clear();
    QDialog::closeEvent(event);
}
