#pragma once

// The control-panel family: the panel window with its layout and connections, and the
// cut-off, data-level and date dialogs it opens.

#include "app/ui/forms/controlpanel/frmControlPanelConnections.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/controlpanel/DataTab.h"
#include "app/ui/logic/mainwindow/EnablementRules.h"
#include "app/ui/logic/controlpanel/PanelSetup.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class MainWindowCalls;
class QLabel;
class QProgressBar;
class QTabWidget;
namespace ui {
class EditableGrid;
}

// The control panel: the child window at the right of the main window in which the analyst
// edits every parameter of the current contaminant on six tabs ("Info", "Data", "Cov", "Geo",
// "Decision", "Sampling"). It keeps no values of its own: the panel model holds what its
// entries show, the procedures of the tabs work on that model, and the window copies the
// model to its widgets (with their signals blocked, so nothing a procedure writes raises a
// click) and each edit of the user back before the edit's handler runs.
//
// The panel is made once and never destroyed: its close box hides it.
class frmControlPanel : public QWidget, private uilogic::DataTabHandlers {
    Q_OBJECT
public:
    explicit frmControlPanel(QWidget* parent = nullptr);
    ~frmControlPanel() override;

    QProgressBar* LoadProgressBar() const { return m_loadProgressBar; }
    ui::EditableGrid* MultipleModelGrid() const { return m_multipleModelGrid; }
    ui::EditableGrid* grdPointInformation() const { return m_pointInformation; }
    QTabWidget* SSTab1() const { return m_tabs; }
    // The line that names the open workspace (not shown on the panel; the main window's
    // caption names the file).
    QLabel* WorkspaceCaption() const { return m_caption; }

    // Called by the workspace reset before it disables the panel; the panel exists afterwards.
    void ResetFormVariables();
    // Disables the panel's entries and the main window's analysis commands until the
    // enablement rules run again; values are left as they are.
    void DisableAll();
    // Sets the panel up for the open workspace and the current contaminant (fully when
    // State().ControlPanelNeedsSetup asks for it) and draws the first picture.
    void SetupAnalyzeForm();
    void ShowWorkspaceName();
    // What the panel's entries hold, without widgets; its procedures work on it. After
    // changing it from outside, ShowEntries puts it on screen.
    uilogic::ControlPanelModel& Model() { return m_model; }
    void ShowEntries();
    // The enabled, shown and caption state of the panel's controls.
    uilogic::ControlStateModel& ControlStates() { return m_states; }
    // The main window's selectors, the toolbar key presses and the main window's controls the
    // panel drives (see ControlPanelConnections).
    ControlPanelConnections& Connections() { return m_connections; }

    // Puts the text still being typed into a parameter-grid cell into the panel model.
    void CommitGridTyping();
    // The check of the panel's entries before a contaminant, medium or file change; sets
    // State().LastCheckPassed and shows the message of the first entry that fails.
    void HalfwayCheck();
    // Copies the panel's entries into the current contaminant's parameter objects.
    void HalfwayLoad();
    // Refills the judgemental design list from the state's stored designs and selects the
    // state's chosen one (after the map window has named a new design).
    void FillInTheJudgementalComboBox();
    // Fills MultipleModelGrid with the contaminants of the analyte selector for a pooled item.
    void FillTheMultipleModelGrid(const std::vector<long>& analyteSelectorIndexes);

    // The rules' verdict for the panel's controls, put on screen.
    void ApplyPanelRules();

    static QString NoWorkspaceText();

    // ---- "Data" tab.
    // Retrieves the data again under the current query, sets the panel up again and redraws.
    void NewDataQuery();
    // The panel's set-up again, ending by showing the chosen axis's levels.
    void ResetupTheAnalyzeForm();
    // What the tab's handlers reach: the panel model, the windows and the dialogs.
    uilogic::DataTabContext DataTab();

    // ---- "Info" tab.
    // Lists the samples under a click on the map at (x, y) in picture units, the tolerances
    // half the size of a posted datum.
    void ShowSinglePointID(float x, float y, double xTolerance, double yTolerance);
    // A press on cell (row, column) of the point information: a blue value cell opens the
    // rows behind its point. Returns whether a window was opened.
    bool grdPointInformation_MouseDown(long row, long column);
    // Empties the point information (two empty rows).
    void ClearPointInformation();

signals:
    // The user closed the panel with its close box: it was hidden.
    void HiddenByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class PanelWindows;
    class CutoffEditorOfPanel;
    class DataTabOfPanel;

    void BuildTabs();
    void ConnectEdits();
    void FirstPaint();
    // Runs after every edit: the model goes back on screen with what the handler changed.
    void AfterHandler();
    uilogic::ControlReadings Readings() const;
    void ConnectDataTab();
    void PointInformationPressedAt(const QPoint& position);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The "Data" tab's handlers the set-up runs.
    void cmbRecentDates_Click() override;
    void optAllDates_Click() override;
    void cmbIntervalType_Click() override;

    uilogic::ControlPanelModel m_model;
    uilogic::ControlStateModel m_states;
    uilogic::ControlStates m_ruleStates;
    ControlPanelConnections m_connections;
    std::unique_ptr<PanelWindows> m_windows;
    std::unique_ptr<DataTabOfPanel> m_dataTab;
    // The contaminant whose values the entries show; 0 before the first fill.
    long m_entriesShownFor = 0;
    bool m_showingEntries = false;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_caption = nullptr;
    QProgressBar* m_loadProgressBar = nullptr;
    ui::EditableGrid* m_multipleModelGrid = nullptr;
    ui::EditableGrid* m_pointInformation = nullptr;
    ui::EditableGrid* m_variographyGrid = nullptr;
    ui::EditableGrid* m_correlationGrid = nullptr;
    std::vector<class QButtonGroup*> m_optionGroups;
};
