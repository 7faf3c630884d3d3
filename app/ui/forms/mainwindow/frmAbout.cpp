#include "app/ui/forms/mainwindow/frmAbout.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/forms/mainwindow/modProgramSettings.h"
#include "app/workspace/tables/modDatabaseOperations_Version.h"
#include "platform/dao/Database.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <exception>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmAbout");
    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel;
    icon->setObjectName("picIcon");
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    m_title = new QLabel;
    m_title->setObjectName("lblTitle");
    QFont bold = m_title->font();
    bold.setPointSize(bold.pointSize() + 4);
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title, 0, 1);
    m_version = new QLabel;
    m_version->setObjectName("lblVersion");
    layout->addWidget(m_version, 1, 1);
    auto* line1 = new QFrame;
    line1->setFrameShape(QFrame::HLine);
    layout->addWidget(line1, 2, 0, 1, 2);
    auto* heading = new QLabel("Your Plexa File Version History");
    heading->setObjectName("Label3");
    layout->addWidget(heading, 3, 0, 1, 2);
    m_history = new QListWidget;
    m_history->setObjectName("List1");
    layout->addWidget(m_history, 4, 0, 1, 2);
    m_link = new QLabel;
    m_link->setObjectName("Label4");
    m_link->setStyleSheet("color: blue; text-decoration: underline;");
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_link->setText(modProgramSettings::WebSiteInvitation());
    connect(m_link, &QLabel::linkActivated, this, [] {
        modMiscellaneousCode::OpenWebPage(modProgramSettings::WebSiteAddress(), "the Plexa web site");
    });
    layout->addWidget(m_link, 5, 0, 1, 2);
    auto* line2 = new QFrame;
    line2->setFrameShape(QFrame::HLine);
    layout->addWidget(line2, 6, 0, 1, 2);
    m_ok = new QPushButton("OK");
    m_ok->setObjectName("cmdOK");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_ok, 7, 1, Qt::AlignRight);
    resize(420, 340);
}

void frmAbout::FillAboutInformation(dao::Database* database, const QString& versionText)
{
    setWindowTitle("About Plexa");
    m_version->setText(versionText);
    m_title->setText("Plexa Contaminated-Site Decision Support System");
    // The link label is a link so a click opens the web page.
    m_link->setText(QString("<a href=\"%1\" style=\"color: blue;\">%2</a>")
                        .arg(modProgramSettings::WebSiteAddress().toHtmlEscaped(),
                             modProgramSettings::WebSiteInvitation().toHtmlEscaped()));
    m_history->clear();
    if (!database || !database->IsOpen())
        return;
    try {
        runtime::Array1<QString> versions;
        modDatabaseOperations::ReadVersionHistory(*database, versions);
        for (long i = 1; i <= versions.UBound(); ++i)
            m_history->addItem(versions(i));
    } catch (const std::exception&) {
        // An unreadable history leaves the list as far as it got.
    }
}

void frmAbout::ShowAboutInformation(dao::Database* database, const QString& versionText)
{
    FillAboutInformation(database, versionText);
    modMiscellaneousCode::CenterTheForm(this);
    exec();
}
