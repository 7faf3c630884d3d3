#include "app/ui/forms/mainwindow/frmHelpViewer.h"

#include "platform/ui/UiServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

frmHelpViewer::frmHelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("frmHelpViewer");
    setWindowTitle("Plexa Help");
    m_browser = new QTextBrowser;
    m_browser->setObjectName("HelpBrowser");
    m_browser->setOpenLinks(false);
    m_back = new QPushButton("Back");
    m_back->setObjectName("cmdBack");
    m_back->setEnabled(false);
    m_contents = new QPushButton("Contents");
    m_contents->setObjectName("cmdContents");
    auto* keys = new QHBoxLayout;
    keys->addWidget(m_back);
    keys->addWidget(m_contents);
    keys->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keys);
    layout->addWidget(m_browser);
    resize(820, 700);

    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.isLocalFile() || link.isRelative())
            m_browser->setSource(m_browser->source().resolved(link));
        else
            ui::OpenDocument(link);
    });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_contents, &QPushButton::clicked, this, [this] { m_browser->setSource(m_contentsPage); });
}

void frmHelpViewer::ShowHelp(const QString& contentsFile)
{
    m_contentsPage = QUrl::fromLocalFile(contentsFile);
    m_browser->setSource(m_contentsPage);
    show();
    raise();
    activateWindow();
}
