#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// "New Prior Name": the name under which "Add As New Prior" keeps a Bayesian posterior. Made
// afresh for every question; the caller reads msName and mbCanceled once it returns, then
// unloads it.
class frmNewPriorName : public QDialog {
    Q_OBJECT
public:
    explicit frmNewPriorName(QWidget* parent = nullptr);

    // Empties the box and shows the dialog modally until it is hidden.
    void ShowTheForm();
    // Closes the dialog for good; the only close it does not refuse.
    void UnloadTheForm();

    QString msName;           // the accepted name
    bool mbCanceled = false;  // Cancel or the close box

    QLineEdit* Text1() const { return m_text; }
    QPushButton* Command1() const { return m_ok; }
    QPushButton* Command2() const { return m_cancel; }
    void Command1_Click();
    void Command2_Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloadRequested = false;
    QLineEdit* m_text;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
