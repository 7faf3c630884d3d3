#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Cost Line Inquiry": for up to three scenarios the user types a cleanup level or a cleanup
// cost and the other is read off the cost-benefit curve. The dialog lives for the program's
// run: "Quit" and the close box hide it, so its boxes keep their texts.
class frmCostLineQuery : public QDialog {
    Q_OBJECT
public:
    static frmCostLineQuery& Instance();
    explicit frmCostLineQuery(QWidget* parent = nullptr);

    // Scenario j = 0, 1, 2; null for any other index.
    QLineEdit* txtXValue(int j) const;
    QLineEdit* txtYValue(int j) const;
    QPushButton* cmdApply() const { return m_apply; }
    QPushButton* Command1() const { return m_quit; }
    // "Calculate".
    void cmdApply_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* m_x[3];
    QLineEdit* m_y[3];
    QPushButton* m_apply;
    QPushButton* m_quit;
};
