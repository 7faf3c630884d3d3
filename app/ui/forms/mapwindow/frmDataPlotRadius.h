#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Set Plot Radius": the factor by which data points' posting circles are scaled. One
// instance serves the whole run; "OK" hides it, the close box keeps the factor as it was.
class frmDataPlotRadius : public QDialog {
    Q_OBJECT
public:
    // The kept instance, created at first use.
    static frmDataPlotRadius& Instance();
    explicit frmDataPlotRadius(QWidget* parent = nullptr);

    QLineEdit* radiuschoice() const { return m_radius; }
    QPushButton* Command1() const { return m_ok; }
    // "OK": a number greater than zero becomes the factor; anything else is refused.
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowTheFactor();
    QLineEdit* m_radius;
    QPushButton* m_ok;
};
