#pragma once

#include "app/picture/modLegendEditing.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "New Legend Name": makes a new legend as a copy of an existing one of the kind asked for,
// under a name the naming rule accepts, at the end of the legend set. Each showing starts
// with an empty name and a fresh list whose first entry is selected. OK, and the close box
// while the name is accepted, add the legend; Cancel (where the dialog has one) adds nothing.
class frmNewLegendName : public QDialog {
    Q_OBJECT
public:
    // The set to copy from and into; the rule that refuses names; whether there is a Cancel
    // button; whether the dialog centres itself on the screen as it loads.
    frmNewLegendName(graphics::colLegends& legends, graphics::LegendNameRule rule, bool withCancel = true,
                     bool centre = true, QWidget* parent = nullptr);

    // The kind of legend offered: 1 continuous, 2 categorical. Set before showing.
    void setTypeOfLegend(int alTypeOfLegend) { m_typeOfLegend = alTypeOfLegend; }
    int TypeOfLegend() const { return m_typeOfLegend; }

    // ok is false, and the refusal shown, when the rule refuses the name.
    void CheckLegendName(const graphics::colLegends& acolLegends, const QString& asName, bool& abOk);
    void BuildNewLegend(graphics::colLegends& acolLegends, const QString& asNewName, const QString& asBasisName);

    // True only when the last showing ended with Cancel.
    bool mbCanceled = false;

    QLineEdit* txtNewLegendName() const { return m_name; }
    QComboBox* cmbLegends() const { return m_list; }
    QPushButton* Command1() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    // "OK" and "Cancel".
    void Command1_Click();
    void cmdCancel_Click();
    // Escape is Cancel where there is one, and nothing otherwise.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Checks the name and adds the legend; false when refused.
    bool AcceptName();

    graphics::colLegends& m_legends;
    graphics::LegendNameRule m_rule;
    bool m_centre;
    int m_typeOfLegend = 1;
    bool mbClosedByButton = false;
    QLineEdit* m_name = nullptr;
    QComboBox* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
