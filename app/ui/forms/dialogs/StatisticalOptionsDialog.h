#pragma once

#include <QDialog>

#include <map>

class QLabel;
class QPushButton;
class QRadioButton;

// The layout and behaviour the two statistic-choice dialogs share: five options, each named
// by the code of its statistic (6 "Maximum Value", 16 "Maximum Detected Value**", 18
// "UCL95**", 20 "Minimum of Max Detect and UCL95**", 17 "Mean**"), "OK" and "Cancel".
// Closing the dialog with its close box counts as Cancel.
class StatisticalOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The codes from the top option to the bottom one.
    static constexpr int Codes[] = {6, 16, 18, 20, 17};

    // current: the stored code in, 6 out when its option is not offered (16 and 20 need a
    // detection field). newCode: 6 then too; after OK the code last selected. canceled: Cancel
    // or the close box. A code none of the five selects no option, and OK gives it back.
    void ShowStatisticalOptions(qint32& current, qint32& newCode, bool detectionFieldIsAvailable, bool& canceled);
    // The dialog is only ever hidden; its owner deletes it.
    void UnloadTheForm() {}

    QRadioButton* optStatisticalOptions(int code) const;
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

protected:
    StatisticalOptionsDialog(const QString& objectName, const QString& caption, const QString& topLabel,
                             QWidget* parent);
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::map<int, QRadioButton*> m_options;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    qint32 m_lastSelected = 0;
    bool m_canceled = true;
};
