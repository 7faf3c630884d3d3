#pragma once

// The "Risk Scenario" dialog: analyte type, carcinogenic class and age side by side at the top,
// then land use, pathway and the components of a total below one another, and OK. It shows the
// dialog state and hands every click to it; the state holds the rules. OK is the only way out:
// the close box and Escape are refused, so the choices are always confirmed.

#include "humanhealth/model/RiskScenarioDialogState.h"

#include <QDialog>

#include <array>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace humanhealth {

class frmHumanHealthRiskScenario : public QDialog {
    Q_OBJECT
public:
    explicit frmHumanHealthRiskScenario(RiskScenarioDialogState& state, QWidget* parent = nullptr);
    ~frmHumanHealthRiskScenario() override;

    // Sets the options from the state's preset choices, then shows the dialog modally; returns
    // once OK has been accepted.
    void ShowScenarioOptions();
    // Shows the dialog modally over options already set.
    void ShowModally();

    QRadioButton* Option(RiskScenarioDialogState::Group group, int option) const;
    QCheckBox* ComponentBox(int box) const;
    QGroupBox* Frame(RiskScenarioDialogState::Group group) const;
    QGroupBox* ComponentsFrame() const { return m_componentsFrame; }
    QPushButton* TheOKButton() const { return m_ok; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Refresh();
    void OKClicked();

    RiskScenarioDialogState& m_state;
    std::array<QGroupBox*, 5> m_frames{};
    std::array<std::vector<QRadioButton*>, 5> m_options;
    std::array<QButtonGroup*, 5> m_groups{};
    QGroupBox* m_componentsFrame = nullptr;
    std::vector<QCheckBox*> m_boxes;
    QPushButton* m_ok = nullptr;
    bool m_refreshing = false;
};

} // namespace humanhealth
