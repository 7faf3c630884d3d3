#pragma once

#include "app/ui/logic/mapwindow/SpaceDefinitionManagerModel.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QPushButton;

// "Space Definition Manager": picks a stored space definition and applies, copies or deletes
// it, or starts a new one. Shown modally by the space-definition tool; "Apply" and "New" hide
// it, "Close" and the window frame unload it, which leaves the tool off and its key raised.
class frmSpaceDefinition : public QDialog {
    Q_OBJECT
public:
    // Without windows of its own choosing the manager acts on the main window and the map.
    explicit frmSpaceDefinition(QWidget* parent = nullptr, uilogic::SpaceDefinitionManagerWindows* windows = nullptr);
    ~frmSpaceDefinition() override;

    // The manager while one exists (shown or hidden); null otherwise.
    static frmSpaceDefinition* Loaded();

    void UpdateSpaceDefinitionForm();
    void EnabledCopyAndNew();
    QComboBox* Combo1() const { return m_combo; }
    // Button of that index: 0 "Apply", 1 "Copy", 3 "New", 4 "Delete", 6 "Close"; null otherwise.
    QPushButton* Command1(int index) const;
    const uilogic::SpaceDefinitionManagerModel& Model() const { return *m_model; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class ManagerWindowsOfMain;
    void ShowTheView();

    std::unique_ptr<ManagerWindowsOfMain> m_ownWindows;
    std::unique_ptr<uilogic::SpaceDefinitionManagerModel> m_model;
    QComboBox* m_combo = nullptr;
    std::array<QPushButton*, 7> m_buttons{};
    bool m_unloaded = false;
};
