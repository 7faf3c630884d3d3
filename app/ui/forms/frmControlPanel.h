#pragma once

#include "app/ui/logic/ControlPanelModel.h"

#include <QWidget>

#include <memory>
#include <vector>

class MainWindowCalls;
class QLabel;
class QProgressBar;
namespace ui {
class EditableGrid;
}

// The control panel: the tabbed panel that edits the analysis parameters of the current
// contaminant. What start-up and the file commands need of it lives here: its load (which
// records the program folder as the working folder and creates the global state), the
// reset of its entries, disabling, the set-up for an opened workspace, the check and load
// of its entries before a save, and the progress bar laid over the main window's status
// bar while a workspace loads or saves. Its parameter pages join with their own issue.
class frmControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit frmControlPanel(QWidget* parent = nullptr);
    ~frmControlPanel() override;

    QProgressBar* LoadProgressBar() const { return m_loadProgressBar; }
    ui::EditableGrid* MultipleModelGrid() const { return m_multipleModelGrid; }
    // The line that names the open workspace.
    QLabel* WorkspaceCaption() const { return m_caption; }

    // Empties what the panel shows of the closed workspace.
    void ResetFormVariables();
    // The whole panel is disabled (no workspace open).
    void DisableAll();
    // The panel is set up for the open workspace when State().ControlPanelNeedsSetup asks
    // for it; the panel is enabled again.
    void SetupAnalyzeForm();
    // The caption names the workspace's file as it is now (after a Save As too).
    void ShowWorkspaceName();
    // What the panel's entries hold, without widgets; its procedures work on it.
    uilogic::ControlPanelModel& Model() { return m_model; }

    // The check of the panel's entries before a save; sets State().LastCheckPassed and
    // shows the message of the first entry that fails, with the focus on that entry.
    void HalfwayCheck();
    // Copies the panel's entries into the current contaminant's parameter objects.
    void HalfwayLoad();
    // Fills MultipleModelGrid with the contaminants of the analyte selector (its contaminant
    // indices in the selector's order) for a pooled item.
    void FillTheMultipleModelGrid(const std::vector<long>& analyteSelectorIndexes);

    static QString NoWorkspaceText();

signals:
    // The user closed the panel with its close box: it was hidden.
    void HiddenByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The main window's calls, made once the panel sits in the main window.
    MainWindowCalls& Calls();
    // Fills the entries for the current contaminant and remembers for which one.
    void ShowEntriesOfCurrentContaminant();

    uilogic::ControlPanelModel m_model;
    std::unique_ptr<MainWindowCalls> m_calls;
    // The contaminant whose values the entries show; 0 before the first fill.
    long m_entriesShownFor = 0;
    QLabel* m_caption;
    QProgressBar* m_loadProgressBar;
    ui::EditableGrid* m_multipleModelGrid;
};
