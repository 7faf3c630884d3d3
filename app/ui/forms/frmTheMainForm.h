#pragma once

#include "app/ui/forms/frmControlPanel.h"
#include "app/ui/forms/frmMap.h"
#include "app/ui/forms/frmWorkspaceCreationStartupScreen.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class frmLegendManager;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class MapCommandWindows;
namespace dao {
class Database;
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
// its centre) with the File, View and Help menus and the status bar. The File commands run
// the workspace lifecycle; every question they ask goes through the UI services.
//
// One main window exists at a time; Instance() reaches it from the shared procedures.
class frmTheMainForm : public QMainWindow {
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

    // Enables every command by the state: commands that need a workspace only while one is
    // open, and the control panel with them; Print while a picture is shown.
    void ControlMenuAndToolBarPropertiesOfMainForm();

    // Set by the drawing dispatcher when a picture has been drawn whole: the picture may go
    // into a report.
    bool mbEnableTheAddToReportButton = false;
    // The map window shows the null picture: `nullPictureShown` becomes true and the failure
    // text (with `message` below it) replaces the map.
    void SetupANullPicture(bool& nullPictureShown, const QString& message);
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
    void ContentsandIndexMenu_Click();
    void mnuPlexaWebSite_Click();
    void mnuReportAProblem_Click();
    void AboutPlexaMenu_Click();

    // The Tools commands of professional-judgement data sets, shown only while the Bayesian
    // tools are switched on ("plexa.ini").
    QAction* mnuAddProfessionalJudgmentData() const { return m_addJudgmentDataMenu; }
    QAction* mnuChangeSoftModel() const { return m_changeHardDataMenu; }
    void mnuAddProfessionalJudgmentData_Click();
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

    // The wizard's first screen, created by New.
    frmWorkspaceCreationStartupScreen* WorkspaceCreationStartupScreen() const { return m_startupScreen; }

    // While true, Exit (and closing the window) ends by closing the window instead of
    // quitting the application; tests use it.
    void SetQuitApplicationOnExit(bool quit) { m_quitApplicationOnExit = quit; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The View items' check marks follow their windows, however those were shown or hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class DrawingWindowsOfMain;
    class JudgementWindowsOfMain;
    void BuildMenus();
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
    QPointer<frmWorkspaceCreationStartupScreen> m_startupScreen;
    QPointer<frmLegendManager> m_legendManager;
    QPointer<QMdiSubWindow> m_legendManagerFrame;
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
    bool m_quitApplicationOnExit = true;
    bool m_exiting = false;
};
