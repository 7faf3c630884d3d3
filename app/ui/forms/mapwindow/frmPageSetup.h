#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

// "Page Setup": the printer the program prints on and the paper orientation (PaperStyle 1
// portrait, 2 landscape). Loaded afresh for each use; Cancel and the close box change nothing.
class frmPageSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmPageSetup(QWidget* parent = nullptr);

    // The printer chosen for printing: empty for the system's default printer.
    static QString CurrentPrinterName();
    static void setCurrentPrinterName(const QString& name);

    QComboBox* PrinterComboDropDown() const { return m_printers; }
    // Index 1 "Portrait", 2 "Landscape"; any other index gives null.
    QRadioButton* PaperStyleOptionButton(int index) const;
    QPushButton* OKButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    void OKButton_Click();

private:
    QComboBox* m_printers;
    QRadioButton* m_styles[2];
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
