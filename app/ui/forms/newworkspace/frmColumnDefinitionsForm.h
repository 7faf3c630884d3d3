#pragma once

#include "app/ui/forms/newworkspace/modWizardChecks.h"

#include "app/ui/forms/newworkspace/WizardStepDialog.h"

#include <array>

class QComboBox;
class QPushButton;

// "Matching Headers with Categories": the wizard's assignment of import columns to the
// information roles (State().PrimaryDataColumns, roles 0 to 8); its "Next >>" creates the
// workspace.
class frmColumnDefinitionsForm : public WizardStepDialog {
    Q_OBJECT
public:
    frmColumnDefinitionsForm(const modWizardChecks::SourceColumns& source, QWidget* parent = nullptr);

    // The role's list (role 0 name ... 8 date).
    QComboBox* Combo1(int role) const { return m_combos.at(std::size_t(role)); }
    // 0 "Cancel", 1 "<< Back", 2 "Next >>".
    QPushButton* Command3(int index) const { return m_buttons.at(std::size_t(index)); }
    void Command3_Click(int index);
    void Combo1_Click();

    // The caption of a role's row.
    static QString RoleCaption(int role);
    // Roles whose list ends with "(None)".
    static bool RoleMayBeMissing(int role);

private:
    void Next();

    modWizardChecks::SourceColumns m_source;
    std::array<QComboBox*, 9> m_combos{};
    std::array<QPushButton*, 3> m_buttons{};
};
