#pragma once

#include "platform/dao/Database.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "New Sample Design Name": names a new judgemental design. A name is accepted as typed
// (blanks kept) when it is not empty and the workspace does not hold it yet.
class frmNewSampleDesignName : public QDialog {
    Q_OBJECT
public:
    explicit frmNewSampleDesignName(QWidget* parent = nullptr);

    void setPlexaFile(const dao::Database& db) { m_db = db; }
    // Empties the box and the name, then shows the dialog modally until it is hidden.
    void ShowTheForm();
    // The accepted name; empty when the dialog was cancelled.
    QString DesignName() const { return m_designName; }

    // Whether the name may name a new design: false when the workspace's design list holds it
    // (letter case ignored, as the workspace tells its tables apart) or cannot be read.
    static void CheckSampleDesignName(dao::Database& adbPlexaFile, const QString& asDesignName, bool& abOk);

    QLineEdit* Text1() const { return m_text; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    dao::Database m_db;
    QString m_designName;
    QLineEdit* m_text;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
