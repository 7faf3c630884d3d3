#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "New Spatial Defintion": names the space definition that CurrentSpaceDefinition points at.
// Only an accepted name ends it: OK refuses an empty name and one already stored (letter case
// counts), and neither the close box nor Escape closes it.
class frmNewDefinitionName : public QDialog {
    Q_OBJECT
public:
    explicit frmNewDefinitionName(QWidget* parent = nullptr);

    // Shows the dialog modally until a name is accepted and written into the slot.
    static void AskForName(QWidget* parent = nullptr);

    QLineEdit* Text1() const { return m_text; }
    QPushButton* Command1() const { return m_ok; }
    // "OK".
    void Command1_Click();
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_label;
    QLineEdit* m_text;
    QPushButton* m_ok;
    bool m_accepted = false;
};
