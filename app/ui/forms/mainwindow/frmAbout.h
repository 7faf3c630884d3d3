#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
namespace dao {
class Database;
}

// The About box: the program's version and the versions that have saved the open
// workspace file, oldest first.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitle() const { return m_title; }
    QLabel* lblVersion() const { return m_version; }
    QListWidget* List1() const { return m_history; }
    QLabel* Label4() const { return m_link; }

    // Fills the box (the history only when a workspace database is open) without showing it.
    void FillAboutInformation(dao::Database* database, const QString& versionText);
    // Fills the box and shows it modally.
    void ShowAboutInformation(dao::Database* database, const QString& versionText);

private:
    QLabel* m_title;
    QLabel* m_version;
    QListWidget* m_history;
    QLabel* m_link;
    QPushButton* m_ok;
};
