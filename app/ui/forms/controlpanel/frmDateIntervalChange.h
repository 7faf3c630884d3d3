#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Set Date Range": the first and last date of a date-restricted data query. OK accepts two
// dates (in either order, the time of day dropped) and hands them back in order as short-date
// texts; Cancel and the close box leave the caller's dates as they were. The dialog only
// hides itself; its owner reads the answer and unloads it.
class frmDateIntervalChange : public QDialog {
    Q_OBJECT
public:
    explicit frmDateIntervalChange(QWidget* parent = nullptr);

    // Shows the dialog modally. On OK start and end take the two dates and ok is true;
    // otherwise ok is false and they are left unchanged.
    void ShowDateChangeForm(const QString& minimumDate, const QString& maximumDate, QString& start, QString& end,
                            bool& ok);
    // The filling alone (before the modal show) and the reading of the answer.
    void PrepareDates(const QString& minimumDate, const QString& maximumDate, const QString& start,
                      const QString& end);
    bool ReadDates(QString& start, QString& end) const;
    // Permits the unload and unloads the dialog.
    void UnloadDateChangeForm();

    // Reads both texts as dates and puts them in order as short-date texts; false when either
    // is not a date.
    static bool OrderedDates(const QString& fromText, const QString& toText, QString& earlier, QString& later);

    QLabel* Label1() const { return m_label; }
    QLineEdit* txtFrom() const { return m_from; }
    QLineEdit* txtTo() const { return m_to; }
    QPushButton* Command1() const { return m_ok; }
    QPushButton* Command2() const { return m_cancel; }
    bool Cancelled() const { return m_cancelled; }

    void Command1_Click();  // "OK"
    void Command2_Click();  // "Cancel"
    void reject() override { Command2_Click(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_label;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_cancelled = false;
    bool m_unloadPermitted = false;
};
