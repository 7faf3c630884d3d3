#pragma once

// The main-window family: the frame with its menus, toolbars and selectors and the members
// behind them, start-up, the splash and about boxes, the program settings, the file commands
// and the helpers the windows share.

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"
#include "app/ui/logic/mainwindow/ContextSelectors.h"
#include "app/ui/logic/mainwindow/EnablementRules.h"
#include "app/ui/logic/mainwindow/PictureCommands.h"

#include <QMainWindow>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QToolBar;
class frmHelpViewer;
class frmLegendManager;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class MapCommandWindows;
namespace com {
class ReportHandOver;
}
namespace dao {
class Database;
class Recordset;
}
namespace humanhealth {
class IToxicologicalEditor;
}
namespace graphics {
class DrawingWindows;
}
namespace modProfessionalJudgmentData {
class JudgementWindowCalls;
}
namespace runtime {
class ProgressSink;
}

// The main window: a multiple-document frame (the map window and the control panel live in
// its centre) with the menus, the main toolbar of 38 keys, the second toolbar with the
// analysis-type, medium, contaminant and label selectors, and the status bar. The File
// commands run the workspace lifecycle; every question they ask goes through the UI services.
// Every key and every menu item that stands for one runs the map-command road; one rule pass
// decides what is enabled, shown and checked.
//
// The control panel's set-up drives the selectors through MainWindowSelectors; the window
// answers with the selector controller and keeps the drop-downs showing its lists.
//
// One main window exists at a time; Instance() reaches it from the shared procedures.
class frmTheMainForm : public QMainWindow, public uilogic::MainWindowSelectors {
    Q_OBJECT
public:
    explicit frmTheMainForm(QWidget* parent = nullptr);
    ~frmTheMainForm() override;

    static frmTheMainForm* Instance();

    QMdiArea* MdiArea() const { return m_mdiArea; }
    // The control panel, created (and so loaded) on first use.
    frmControlPanel* ControlPanel();
    bool ControlPanelIsLoaded() const { return m_controlPanel != nullptr; }
    QMdiSubWindow* ControlPanelFrame();
    frmMap* MapWindow();
    QMdiSubWindow* MapFrame();
    void ShowMapWindow();
    void ShowControlPanel();

    // Status bar: panel 1 carries the status text, panel 2 is where the load progress bar sits.
    void SetStatusText(const QString& text);
    QString StatusText() const;
    void ClearStatusPanels();
    QLabel* StatusPanel2() const { return m_statusPanel2; }

    // Menu items by the names the commands know them by ("NewMenu", "CloseMenu", ...).
    QAction* MenuItem(const QString& objectName) const;
    QAction* NewMenu() const { return m_newMenu; }
    QAction* OpenWorkspaceMenu() const { return m_openMenu; }
    QAction* CloseMenu() const { return m_closeMenu; }
    QAction* SaveWorkspace() const { return m_saveMenu; }
    QAction* SaveAsMenu() const { return m_saveAsMenu; }
    QAction* ExitMenu() const { return m_exitMenu; }
    QAction* ControlPanelMenu() const { return m_controlPanelMenu; }
    QAction* GraphicsBoxMenu() const { return m_graphicsBoxMenu; }
    // The recent-workspace items shown (captions are the paths), newest first.
    QStringList RecentWorkspaceItems() const;
    QAction* RecentWorkspaceItem(int index) const; // 1-based
    QAction* Separatorbar0() const { return m_recentSeparator; }

    // The File menu's recent items rebuilt from the recent-workspace store.
    void LoadRecentWorkspaceList();
    // The open workspace moves to the top of the store; the menu is rebuilt.
    void UpdateRecentWorkspaceList();

    // The one rule pass over every menu item, key and selector (and, through the panel, the
    // panel's controls): the pressed and checked states it reads are read back from the
    // window first, its verdict is bound to the actions and widgets after.
    void ControlMenuAndToolBarPropertiesOfMainForm();
    // The states the pass reads of this window's controls, as they are now.
    uilogic::ControlStates ReadBackControlStates() const;

    // The two toolbars and the selectors on the second one.
    QToolBar* TheMainToolBar() const { return m_mainToolBar; }
    QToolBar* Toolbar1() const { return m_toolbar1; }
    QAction* ToolbarKey(const QString& key) const;
    QComboBox* AnalysisTypeSelector() const { return m_cmbAnalysisType; }
    QComboBox* MediaSelector() const { return m_cmbMedia; }
    QComboBox* AnalyteSelector() const { return m_analyteCombo; }
    QComboBox* LabelSelector() const { return m_labelCombo; }

    // The selector controller over the lists the panel fills; its outcome of the last choice.
    uilogic::ContextSelectors& Selectors();
    uilogic::SwitchOutcome LastSwitchOutcome() const { return m_lastSwitch; }
    // A choice in the analysis-type list (the list already shows it).
    void cmbAnalysisType_Click();

    // The selector interface the control panel's set-up drives.
    uilogic::SelectorList& cmbMedia() override;
    uilogic::SelectorList& AnalyteComboBox() override;
    uilogic::SelectorList& LabelCombo() override;
    void cmbMedia_Click() override;
    void AnalyteComboBox_Click() override;
    // The posted data label follows the list; the pictures that post labels are redrawn.
    void LabelCombo_Click() override;
    void FillInTheAnalysisTypeComboBox() override;
    void ChangeTheMedia(qint32 mediaId) override;
    void MakeSpaceDefinitionKeyACheckButton() override;
    void CheckMenuItem(const QString& menu) override;
    void EnableGraphicsPictureBox() override;
    void SetupReportWindowsMenu() override;
    void DisableControls(const QStringList& names) override;

    // Redraws the picture now shown on the map window without recomputing it.
    void RedrawPicture(bool twoDimensionalOnly);
    // GIS > "Show Layers": the layers on or off over the picture, which is drawn again.
    void ShowGISMenu_Click();
    // The control panel shows the current state again.
    void RefreshControlPanel();
    // The drop-downs show the selector lists again (signals blocked).
    void SyncSelectorWidgets();

    // Set by the drawing dispatcher when a picture has been drawn whole: the picture may go
    // into a report.
    bool mbEnableTheAddToReportButton = false;
    // A setting the picture shown was made with has changed: the picture may no longer go
    // into a report, and the "AddToReport" key shows so at once (as the next rule pass would).
    void WithdrawAddToReport();
    // The map window shows the null picture: `nullPictureShown` becomes true and the failure
    // text (with `message` below it) replaces the map.
    void SetupANullPicture(bool& nullPictureShown, const QString& message);
    void SetupAnEmptyPicture(bool& nullPictureShown);
    // Moves the Maps menu's check mark to the item of the map command just started (none for
    // a key without a Maps item).
    void AdjustMenuItemsAfterMappingButtonIsPressed(const QString& key);
    // Disables the commands that need a result picture. The general rules read the null
    // picture's flag instead, so nothing calls this.
    void SetEnabledAndDisabledPropertiesForANullPicture();
    // The main toolbar's handler: runs the command of the key (exact text) through the
    // map-command road. Menu items, the control panel and the selectors press keys here.
    void TheMainToolBar_ButtonClick(const QString& key);
    // What the drawing dispatcher reaches of this window.
    graphics::DrawingWindows& Drawing();
    // The main status bar as the drawing and long work report to it.
    runtime::ProgressSink* StatusBarSink();
    QAction* PrintMenu() const { return m_printMenu; }

    // The File commands.
    void NewMenu_Click();
    void OpenWorkspaceMenu_Click();
    void CloseMenu_Click();
    void SaveWorkspace_Click();
    void SaveAsMenu_Click();
    // Draws the current picture on the printer the user chooses (into a PDF file where no
    // printer is set up), in 2-D even while the 3-D view is on; Cancel prints nothing.
    void PrintMenu_Click();
    // True when the program may end (no workspace, or the save prompt was not cancelled and
    // nothing was lost).
    bool ExitMenu_Click();
    void mnuPreviousWorkspaceNames_Click(int index);

    // The View and Help commands.
    void ControlPanelMenu_Click();
    void GraphicsBoxMenu_Click();
    // Shows or hides the legend manager as the "Legend Manager" check mark says, loading it
    // first when it is not loaded.
    void mnuLegendManager_Click();
    QAction* LegendManagerMenu() const { return m_legendManagerMenu; }
    // The legend manager while it is loaded, else null.
    frmLegendManager* LegendManager() const;
    // Unloads the legend manager (the workspace reset does): its check mark clears.
    void UnloadLegendManager();
    // Opens the HTML help in the desktop's browser, else in the program's help window; a
    // missing help file is named in a message.
    void ContentsandIndexMenu_Click();
    frmHelpViewer* HelpViewer() const;
    void mnuPlexaWebSite_Click();
    void mnuReportAProblem_Click();
    void AboutPlexaMenu_Click();

    // The Tools commands of professional-judgement data sets, shown only while the Bayesian
    // tools are switched on ("plexa.ini").
    QAction* mnuAddProfessionalJudgmentData() const { return m_addJudgmentDataMenu; }
    QAction* mnuChangeSoftModel() const { return m_changeHardDataMenu; }
    void mnuAddProfessionalJudgmentData_Click();
    // Setup > "Human Health Risk": the setup wizard, then the human-health links and the
    // analysis selector brought up to date.
    void mnuHumanHealthRiskSetup_Click();
    // Human Health > "Configure Human Health" > "Rematch This Contaminant".
    void ToxicologicalLinkMenu_Click();
    // Human Health > "Configure Human Health" > "Scenario Parameters": the editor over the
    // scenario tables of the current medium, with the open reports handed over.
    void ScenarioParametersMenu_Click();
    // Human Health > "Configure Human Health" > "Toxicological Parameters": the editor over
    // "Chemical Parameters", with the open reports handed over.
    void ToxicologicalParametersMenu_Click();
    // Hands the editor the table, the keys of the current contaminant (every contaminant of the
    // medium for its pooled item), the reports of the hand-over, shows it, closes the table and
    // notes the reports it appended to.
    void EditToxicologicalParameters(humanhealth::IToxicologicalEditor& editor,
                                     const std::shared_ptr<dao::Recordset>& table, com::ReportHandOver& reports);
    std::vector<long> ToxicologicalIndexesToShow() const;
    // The report hand-over's two steps on the main window's side: the viewer's text into the
    // current report's working file (false with the cause when it could not be written; true
    // with no report open), and the viewer reloaded from it.
    bool UpdateHTMLTempFileBeforeTurningControlOverToExternalDll(QString& error);
    void LoadTheCurrentReport();
    // Runs a component's window between those two steps, the open reports handed over; a failure
    // of the hand-over is told.
    void RunWithReportHandOver(const std::function<void(com::ReportHandOver&)>& run);
    // A new human-health table object in the state's slot, its report events handled here.
    void NewHumanHealthTable();
    // Human Health > "PRG Table": the goals of the current item's contaminants for the target
    // values, in a new human-health table object, with the open reports handed over.
    void CalculateRBGsMenu_Click();
    // Human Health > "Configure Human Health" > "Target Risk": the "Target Values" dialog; a
    // picture that depends on the targets may not be added to a report until it is redrawn.
    void mnuTargetRisk_Click();
public slots:
    // A report a component appended to while its window was open: reloaded when it is current,
    // the viewer shown. One handler per component object the state holds.
    void mhScenarioParameterEditor_PlexaHTMLReportWasUpdated(long alReportId);
    void mhToxicologicalEditor_PlexaHTMLReportWasUpdated(long alReportId);
    void mhHumanHealthTable_PlexaHTMLReportWasUpdated(long alReportId);
    void mOstrelViewer_PlexaHTMLReportWasUpdated(long alReportId);
    void mCustomScreenViewer_PlexaHTMLReportWasUpdated(long alReportId);

public:
    // The selectors, the label list and the picture after analyses were set up or removed.
    void RefreshAfterAnalysisChange();
    // After a set-up or a removal: the analysis selected, its first analyte shown.
    void ShowAnalysisAfterSetup(qint32 analysis);
    // The analyte selector refilled for the selected analysis, its first analyte shown.
    void ShowFirstAnalyteOfAnalysis();
    // Asks, then redoes the contaminant matching of the selected custom analysis. No menu item
    // or event runs it: it is kept for a later command.
    void ResetThisCustomAnalysis();
    // After the current contaminant was linked to another record of the analysis: the analytes
    // refilled from the first, the picture redrawn, the commands brought up to date.
    void ShowAnalytesAfterRematch(qint32 analysis);
    // A link table of the workspace that could not be read or written, with the cause.
    static void TellTableFailure(const QString& cause, const QString& table);
    // Setup > "Ecological Risk": the set-up wizard, "Ecological Indexes" and the analysis
    // selector brought up to date.
    void mnuEcologicalRiskSetup_Click();
    // Ecological > "Configure Ecological Risk": the version report, the rematch of the current
    // contaminant and the removal of the analysis.
    void mnuCheckEcoVersion_Click();
    // Ecological > "Benchmark Table" and "Configure Ecological Risk" > "Set Physical Parameters".
    void mnuViewBenchmarks_Click();
    void mnusetPhysicalParameters_Click();
    // Ecological > "Benchmark Screens", "Benchmark Ratios" and "Show Daily Exposure Dose" (the
    // first two also the table keys under the ecological analysis): the representative
    // concentrations of the item shown against the benchmarks or the terrestrial doses.
    void mnuBenchmarkScreen_Click();
    void mnuCalculateRatios_Click();
    void mnuShowDailyExposureDose_Click();
    // Ecological > "Benchmark Histogram": the chart of the current contaminant's benchmarks.
    void mnuShowBenchmarkHistogram_Click();
    // Ecological > "Browse" > "Benchmark Table From ..." and "Benchmark Histogram From ...": the
    // tables or histograms of a benchmark database the user picks, opening on the medium shown.
    void mnuViewAllBenchmarks_Click();
    void mnuBrowseBenchmarkHistogramFrom_Click();
    // Ecological > "Configure Ecological Risk" > "Set Terrestrial Exposure Parameters" and
    // "Set Terrestrial Contaminant Parameters".
    void mnuSetTerrestrialExposureParameters_Click();
    void mnuSetTerrestrialContaminantParameters_Click();
    void mnuSingleContaminantRematch_Click();
    void mnuDeleteEcologicalRisk_Click();
    // Setup > "Custom . . .": the import of a custom analysis, recorded in the analysis list.
    void mnuOstrel_Click();
    // Custom > "Configure Custom Analysis" > "Delete This Analysis".
    void mnuDeleteThisOstrel_Click();
    // Custom > "Custom Values Table": the matched rows in the component's spreadsheet window.
    void mnuViewCustomValues_Click();
    // Custom > "Custom Screen Table" (and the "Risk Screen Table" key under a custom analysis):
    // the representative concentrations screened against the analysis' values.
    void mnuScreenAgainstCustomValues_Click();
    // Custom > "Configure Custom Analysis" > "Rematch This Contaminant": another row of the
    // analysis' values for the current contaminant.
    void mnuRematchThisContaminant_Click();
    // The statistic-choice dialogs of the selected analysis: Custom > "Configure Custom
    // Analysis" > "Set Screening Statistics", Human Health > "Configure Human Health" > "Set
    // Screening Statistics" and "Set Exposure Statistics". The list is saved at once.
    void UseStatisticsOptionsForm(bool exposure);
    // Human Health > "Configure Human Health" > "Delete Human Health Analysis".
    void mnuDeleteHumanHealthAnalysis_Click();
    void mnuChangeSoftModel_Click();
    // Opens the painting window on the named professional-judgement data set.
    void SetUpTheProfessionalJudgmentView(dao::Database& db, const QString& name);
    // The windows the judgement commands end in: the control panel, the rules, the toolbar.
    modProfessionalJudgmentData::JudgementWindowCalls& JudgementWindows();

    // Opens State().WorkspaceFileName; on success the caption, the recent list and the
    // commands follow. False when it failed (the state has been reset).
    bool OpenTheWorkspace();
    // Saves the open workspace over State().WorkspaceFileName; false when it failed (its
    // message has been shown and the working copy kept).
    bool SaveTheWorkspace();
    // The caption, the recent list and the panel name the workspace's file.
    void ShowTheWorkspaceFileName();

    // The wizard's first screen, created by New.
    frmWorkspaceCreationStartupScreen* WorkspaceCreationStartupScreen() const { return m_startupScreen; }

    // ---- The polygon tools of the map window: Select and the space definitions.
    void SelectToolControl();
    void SpaceDefinitionManagerControl();
    void TurnOffSelectToolForNewDataQuery();
    void TurnOffSpaceDefinitionManagerForNewDataQuery();
    void SiteScaleWarningDueToSpaceDefinitionChange();
    void SetupPolygonalViewState();
    // ---- End of the polygon tools.

    // --- The Reports menu (frmTheMainFormReports.cpp) ---
    // Each command checks "Show Report Viewer", shows the viewer and runs its command.
    void mnuNewReport_Click();
    void mnuOpenReport_Click();
    void mnuSaveReport_Click();
    void mnuSaveAllReports_Click();
    void mnuCloseReport_Click();
    void mnuUpdateReportWindow_Click();
    void mnuPrintReport_Click();
    // Nothing when the report is current (its item checked); else the viewer switches to it.
    void mnuReportName_Click(int index);
    // "Show Report Viewer": its check mark inverted, then the viewer shown or closed.
    void NoteBookMenu_Click();
    // Creates the report viewer when the state holds none, and shows it.
    void ShowTheReportViewer();
    void SetTheCheckPropertyOnReportNames(long alReportId);
    // The list of open reports under the Reports menu, rebuilt from the open-report list.
    void SetupReportNameItems();
    // The report item of the index (0 is the hidden template), or null.
    QAction* ReportNameMenuItem(int index) const;
    // Binds the Reports menu's items to the commands above (the constructor does, once).
    void ConnectReportsMenu();
    // "Add to Report" of the toolbar reaches the report routines (the constructor does, once).
    void ConnectPictureReports();
    // --- end of the Reports menu ---

    // While true, Exit (and closing the window) ends by closing the window instead of
    // quitting the application; tests use it.
    void SetQuitApplicationOnExit(bool quit) { m_quitApplicationOnExit = quit; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The View items' check marks follow their windows, however those were shown or hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The program's items have no status tips: the mouse passing over a menu or a toolbar leaves
    // the status bar's text, which may name the file a command wrote, as it is.
    bool event(QEvent* event) override;

private:
    // What every component's report event does.
    void ComponentReportWasUpdated(long alReportId);

    class DrawingWindowsOfMain;
    class JudgementWindowsOfMain;
    class SelectorCallsOfMain;
    void BuildMenus();
    void BuildToolbars();
    void ConnectPanelToSelectors();
    void AfterSelectorChoice(uilogic::SwitchOutcome outcome);
    QAction* AddItem(QMenu* menu, const QString& objectName, const QString& caption, const QKeySequence& shortcut = {});
    // The save question of New, Open, Close, Exit and the recent items; false on Cancel or
    // when the save failed.
    bool OfferToSaveChanges();
    // The panel's entries are checked and stored, then the workspace is saved.
    bool CheckStoreAndSave();
    void EndProgram();

    QMdiArea* m_mdiArea = nullptr;
    QPointer<frmControlPanel> m_controlPanel;
    QPointer<QMdiSubWindow> m_controlPanelFrame;
    QPointer<frmMap> m_map;
    QPointer<QMdiSubWindow> m_mapFrame;
    // The widget of a control's name that the rules read back, found once while it lives: a
    // search of every child at each pass goes through whatever windows and pages the frame holds.
    QWidget* ControlWidget(const QString& name) const;
    mutable QHash<QString, QPointer<QWidget>> m_controlWidgets;
    QPointer<frmWorkspaceCreationStartupScreen> m_startupScreen;
    QPointer<frmLegendManager> m_legendManager;
    QPointer<QMdiSubWindow> m_legendManagerFrame;
    QPointer<frmHelpViewer> m_helpViewer;
    QLabel* m_statusPanel2 = nullptr;
    std::shared_ptr<runtime::ProgressSink> m_progressSink;
    std::unique_ptr<DrawingWindowsOfMain> m_drawingWindows;
    std::unique_ptr<JudgementWindowsOfMain> m_judgementWindows;

    QAction* m_newMenu = nullptr;
    QAction* m_openMenu = nullptr;
    QAction* m_closeMenu = nullptr;
    QAction* m_importDataMenu = nullptr;
    QAction* m_saveMenu = nullptr;
    QAction* m_saveAsMenu = nullptr;
    QAction* m_pageSetupMenu = nullptr;
    QAction* m_printMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::vector<QAction*> m_recentItems;
    QAction* m_exitMenu = nullptr;
    QAction* m_controlPanelMenu = nullptr;
    QAction* m_graphicsBoxMenu = nullptr;
    QAction* m_legendManagerMenu = nullptr;
    QAction* m_viewThreeDMenu = nullptr;
    QAction* m_addJudgmentDataMenu = nullptr;
    QAction* m_changeHardDataMenu = nullptr;
    std::unique_ptr<MapCommandWindows> m_mapCommands;
    QToolBar* m_mainToolBar = nullptr;
    QToolBar* m_toolbar1 = nullptr;
    QComboBox* m_cmbAnalysisType = nullptr;
    QComboBox* m_cmbMedia = nullptr;
    QComboBox* m_analyteCombo = nullptr;
    QComboBox* m_labelCombo = nullptr;
    std::unique_ptr<SelectorCallsOfMain> m_selectorCalls;
    std::unique_ptr<uilogic::ContextSelectors> m_selectors;
    uilogic::SwitchOutcome m_lastSwitch = uilogic::SwitchOutcome::Unchanged;
    int m_rulePassDepth = 0;
    bool m_quitApplicationOnExit = true;
    bool m_exiting = false;
    // A close asked for while a command ran waits for the command's return.
    bool m_closeWaits = false;

    // ---- Picture commands (frmTheMainFormPictureCommands.cpp): the tool keys' branch of the
    // toolbar, the picture's two pop-up menus, the Graphics menu's views, levels, histogram and
    // radius, View > "View True 3d Model" and the data-level dialog.
public:
    // A tool key of the main toolbar ("OpenTool", "AddToReport", "HigherLevelTool", ...).
    void RunToolKey(const QString& key);
    void PictureFormat_Click();
    void mnuCostLinePointerOn_Click();
    void mnuCostLineQuery_Click();
    void PicturePrinter_Click();
    void ZoomMenu_Click();
    void ZoomOutMenu_Click();
    void RestoreMenu_Click();
    void ShiftPictureMenu_Click();
    void CopyPolygonMenu_Click();
    void PastePolygonMenu_Click();
    void InsertAVertexMenu_Click();
    // 1 "Easting-Northing", 2 "Easting-Depth", 3 "Northing-Depth".
    void ChangePerspective(int perspective);
    void ShowHistogramMenu_Click();
    void SetCircleRadiusMenu_Click();
    void mnuViewThreeD_Click();
    void ReverseTheHistogramView();
    // No menu item reaches these two: the data levels are edited on the control panel.
    void SetDataLevelsMenu_Click();
    void ShowDataLevelEditor();
    // The polygon tools, the report routines, the statistics window and the export writers
    // the commands call; each stays null (its command does nothing) until its part is wired.
    uilogic::PictureCommandServices& PictureCommandParts();

private:
    class PictureWindowsOfMain;
    void ConnectPictureCommands();
    std::shared_ptr<PictureWindowsOfMain> m_pictureWindows;
    std::shared_ptr<uilogic::InformationWindow> m_informationWindow;
    std::shared_ptr<uilogic::PolygonCommands> m_polygonCommands;
    std::shared_ptr<uilogic::PictureReports> m_pictureReports;
    std::shared_ptr<uilogic::ExportWriters> m_exportWriters;
    std::shared_ptr<uilogic::StatisticsDisplay> m_statisticsDisplay;
    std::shared_ptr<uilogic::PictureCommandServices> m_pictureCommandParts;
    // ---- End of the picture commands.
};
