#include "app/ui/forms/dialogs/frmNewSampleDesignName.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ui::Twips;

} // namespace

frmNewSampleDesignName::frmNewSampleDesignName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmNewSampleDesignName");
    setWindowTitle("New Sample Design Name");
    auto* label = new QLabel("New Sample Design Name", this);
    label->setObjectName("Label1");
    label->setGeometry(Twips(240, 240, 3855, 375));
    m_text = new QLineEdit(this);
    m_text->setObjectName("Text1");
    m_text->setGeometry(Twips(240, 600, 4455, 375));
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("cmdOK");
    m_ok->setGeometry(Twips(1080, 1080, 1095, 315));
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("cmdCancel");
    m_cancel->setGeometry(Twips(2520, 1080, 1095, 315));
    connect(m_ok, &QPushButton::clicked, this, &frmNewSampleDesignName::cmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmNewSampleDesignName::cmdCancel_Click);
    setFixedSize(5355 / 15, 1485 / 15);
    modMiscellaneousCode::CenterTheForm(this);
}

void frmNewSampleDesignName::ShowTheForm()
{
    m_text->clear();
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
