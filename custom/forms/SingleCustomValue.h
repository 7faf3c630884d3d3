#pragma once

// A custom value as a decision goal: the window lists the analysis' criterion columns, the
// user picks one and the contaminant's value in it is read.

#include "custom/OstrelComponent.h"

#include <QDialog>
#include <QObject>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace ostrel {

class frmAnalysisBasedDecisionGoal : public QDialog {
    Q_OBJECT
public:
    explicit frmAnalysisBasedDecisionGoal(QWidget* parent = nullptr);

    // Lists the columns, shows the window modally and gives what the user chose; an error
    // before the window shows gives its message, 0 and ok false.
    void RetrieveTheSelectedValue(dao::Database& workspace, qint32 key, const QString& analysisName,
                                  qint32 namesFieldIndex, qint32 casNumbersFieldIndex, qint32& selectedField,
                                  double& selectedValue, QString& fieldName, bool& ok);

    QListWidget* List() const { return m_list; }
    QLabel* Label() const { return m_label; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override;

private:
    void Confirm();

    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    dao::Database m_workspace;
    QString m_analysisName;
    qint32 m_key = 0;
    std::vector<qint32> m_fields;
    qint32 m_selectedField = 0;
    double m_selectedValue = 0;
    QString m_fieldName;
    bool m_valueRead = false;
};

class SingleCustomValue : public QObject, public ISingleCustomValue {
    Q_OBJECT
public:
    void GetCustomCriteria(dao::Database& workspace, qint32 key, const QString& analysisName, qint32 namesFieldIndex,
                           qint32 casNumbersFieldIndex, qint32& selectedField, double& selectedValue,
                           QString& fieldName, bool& ok) override;
};

} // namespace ostrel
