#pragma once

// The program's own window for the HTML help, for machines whose desktop opens no browser:
// the pages with their links, Back and Contents keys; a link out of the help (a web address)
// goes to the desktop.

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class frmHelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmHelpViewer(QWidget* parent = nullptr);

    // Shows the page of the help (the first page the Contents key returns to).
    void ShowHelp(const QString& contentsFile);

    QTextBrowser* Browser() const { return m_browser; }
    QPushButton* BackButton() const { return m_back; }
    QPushButton* ContentsButton() const { return m_contents; }

private:
    QTextBrowser* m_browser = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_contents = nullptr;
    QUrl m_contentsPage;
};
