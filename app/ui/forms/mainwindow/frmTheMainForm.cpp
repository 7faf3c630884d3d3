#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/frmTheMainFormSelectors.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/PictureProcedures.h"
#include "app/ui/forms/mainwindow/frmAbout.h"
#include "app/ui/forms/mainwindow/frmHelpViewer.h"
#include "app/ui/forms/judgement/JudgementDialogsOnScreen.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/judgement/frmProfessionalJudgementDataEntry.h"
#include "app/ui/logic/controlpanel/PanelSetup.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/mapwindow/LayerControlModel.h"
#include "app/ui/forms/mapwindow/frmPageSetup.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"
#include "app/ui/forms/mainwindow/ControlStateBinder.h"
#include "app/ui/forms/mapcommands/MapCommandWindows.h"
#include "app/ui/logic/mainwindow/MapsMenuMarks.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/forms/mainwindow/modProgramSettings.h"
#include "app/ui/forms/mainwindow/modFileCommands.h"
#include "app/ui/forms/mainwindow/modLegendManagerHost.h"
#include "app/ui/logic/mainwindow/EnablementRules.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "platform/draw/painter/PdfFallback.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/ui/EventsWithinWork.h"
#include "platform/ui/WidgetProgressSink.h"
#include "platform/ui/UiServices.h"
#include "platform/runtime/ProgramFolder.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QUrl>

#include <utility>

namespace {

QPointer<frmTheMainForm>& TheInstance()
{
    static QPointer<frmTheMainForm> instance;
    return instance;
}

bool WorkspaceIsOpen() { return State().WorkspaceDatabase.IsOpen(); }

// The map's panel of the status bar: as wide as its text on one line while the bar has room for
// it beside the main panel's text, and wrapped onto more lines beyond, so that a long decision
// text and what the map left out are read whole rather than cut at the window's edge.
class StatusPanelLabel : public QLabel {
public:
    StatusPanelLabel() { setWordWrap(true); }

    // Follows the width of the bar it is placed on.
    void FollowTheBar(QWidget* bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            updateGeometry();
        return QLabel::eventFilter(watched, event);
    }

    QSize sizeHint() const override
    {
        const int width = std::max(minimumWidth(), std::min(OneLineWidth(), RoomBesideTheMainText()));
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int OneLineWidth() const
    {
        return fontMetrics().horizontalAdvance(text()) + 2 * margin() + contentsMargins().left()
               + contentsMargins().right() + 2;
    }
    // The main panel keeps a quarter of the bar, and at least the room of a gridding's progress
    // ("Calculating . . . 100% (0:0:59)") or a pooled map's "Processing 2 out of 3 (...)".
    int RoomBesideTheMainText() const
    {
        const QWidget* bar = parentWidget();
        const int whole = bar ? bar->width() : 800;
        const int mainText = fontMetrics().horizontalAdvance(QStringLiteral("Processing 10 out of 10 (Chromium VI)."));
        return std::max(minimumWidth(), whole - std::max(mainText + 20, whole / 4));
    }
};

} // namespace

class frmTheMainForm::DrawingWindowsOfMain : public graphics::DrawingWindows {
public:
    explicit DrawingWindowsOfMain(frmTheMainForm& main) : m_main(main) {}

    runtime::ProgressSink* MainStatusBar() override { return m_main.StatusBarSink(); }
    void setEnableTheAddToReportButton(bool value) override { m_main.mbEnableTheAddToReportButton = value; }
    void ControlMenuAndToolBarPropertiesOfMainForm() override { m_main.ControlMenuAndToolBarPropertiesOfMainForm(); }
    void SetupANullPicture(bool& nullPictureShown, const QString& message) override
    {
        m_main.SetupANullPicture(nullPictureShown, message);
    }
    // The map window's viewer; none where it cannot show a scene, and the map stays in 2-D.
    graphics::ThreeDView* ThreeDViewer() override
    {
        frmMap* map = m_main.MapWindow();
        graphics::ThreeDViewHandOff* handOff = map ? map->ThreeDHandOff() : nullptr;
        if (handOff && !handOff->ShowStatus)
            handOff->ShowStatus = [main = &m_main](const QString& text) { main->SetStatusText(text); };
        return handOff;
    }
    // The locations of the last design run from the toolbar, or stored by a judgemental Refresh.
    graphics::NewSampleDesign NewSampleDesignToShow() override { return graphics::NewSampleDesignOf(State()); }

private:
    frmTheMainForm& m_main;
};

class frmTheMainForm::JudgementWindowsOfMain : public modProfessionalJudgmentData::JudgementWindowCalls {
public:
    explicit JudgementWindowsOfMain(frmTheMainForm& main) : m_main(main) {}

    void SetupAnalyzeForm() override { m_main.ControlPanel()->SetupAnalyzeForm(); }
    void ControlMenuAndToolBarPropertiesOfMainForm() override { m_main.ControlMenuAndToolBarPropertiesOfMainForm(); }
    void TheMainToolBar_ButtonClick(const QString& key) override { MainWindowCalls(&m_main).PressToolbarKey(key); }

private:
    frmTheMainForm& m_main;
};

frmTheMainForm::frmTheMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmTheMainForm");
    TheInstance() = this;
    setWindowTitle("Plexa");
    m_mdiArea = new QMdiArea;
    m_mdiArea->setObjectName("MdiArea");
    setCentralWidget(m_mdiArea);
    auto* panel2 = new StatusPanelLabel;
    panel2->setObjectName("StatusPanel2");
    panel2->setMinimumWidth(220);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->addPermanentWidget(panel2);
    panel2->FollowTheBar(statusBar());
    m_statusPanel2 = panel2;
    BuildMenus();
    ConnectReportsMenu();
    BuildToolbars();
    ConnectPictureCommands();
    ConnectPictureReports();
    m_drawingWindows = std::make_unique<DrawingWindowsOfMain>(*this);
    m_judgementWindows = std::make_unique<JudgementWindowsOfMain>(*this);
    resize(1200, 800);
    modMiscellaneousCode::SetMainWindowHooks({
        [this] {
            ControlPanel()->ResetFormVariables();
            // The map window stays as the user left it: shown or hidden.
            MapWindow();
            ControlPanel()->DisableAll();
        },
        [this] { ControlMenuAndToolBarPropertiesOfMainForm(); },
        [this] { ControlPanel()->SetupAnalyzeForm(); },
    });
}

frmTheMainForm::~frmTheMainForm()
{
    // The legend manager goes with the frame; its unloading has no menu to clear any more.
    if (m_legendManager)
        disconnect(m_legendManager, nullptr, this, nullptr);
    for (QMdiSubWindow* frame : {m_mapFrame.data(), m_controlPanelFrame.data()})
        if (frame)
            frame->removeEventFilter(this);
    if (m_progressSink)
        runtime::SetProgressSink(nullptr);
    if (TheInstance() == this) {
        TheInstance() = nullptr;
        modMiscellaneousCode::SetMainWindowHooks({});
    }
}

frmTheMainForm* frmTheMainForm::Instance() { return TheInstance(); }

QAction* frmTheMainForm::AddItem(QMenu* menu, const QString& objectName, const QString& caption,
                                 const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(objectName);
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    return item;
}

QAction* frmTheMainForm::MenuItem(const QString& objectName) const
{
    for (QAction* item : findChildren<QAction*>())
        if (item->objectName() == objectName)
            return item;
    return nullptr;
}

frmControlPanel* frmTheMainForm::ControlPanel()
{
    if (!m_controlPanel) {
        // Loading the panel places it at the top of the frame and creates the global state.
        m_controlPanel = new frmControlPanel;
        m_controlPanelFrame = m_mdiArea->addSubWindow(m_controlPanel, Qt::Tool | Qt::WindowTitleHint);
        m_controlPanelFrame->setWindowTitle("Control Panel");
        m_controlPanelFrame->resize(m_controlPanel->size());
        m_controlPanelFrame->move(m_controlPanelFrame->x(), 0);
        m_controlPanelFrame->hide();
        m_controlPanelMenu->setChecked(false);
        m_controlPanelFrame->installEventFilter(this);
        // The load bar sits over the status bar's second panel.
        statusBar()->addPermanentWidget(m_controlPanel->LoadProgressBar());
        m_controlPanel->LoadProgressBar()->hide();
        auto sink = std::make_shared<ui::WidgetProgressSink>(statusBar(), m_controlPanel->LoadProgressBar());
        sink->setSecondPanel(m_statusPanel2);
        m_progressSink = sink;
        runtime::SetProgressSink(m_progressSink);
        ConnectPanelToSelectors();
    }
    return m_controlPanel;
}

QMdiSubWindow* frmTheMainForm::ControlPanelFrame()
{
    ControlPanel();
    return m_controlPanelFrame;
}

frmMap* frmTheMainForm::MapWindow()
{
    if (!m_map) {
        m_map = new frmMap;
        m_mapFrame = m_mdiArea->addSubWindow(m_map);
        m_mapFrame->setWindowTitle(m_map->windowTitle());
        // Beside the control panel, four fifths of the client area high.
        const QSize client = m_mdiArea->viewport()->size();
        const int panelWidth = m_controlPanelFrame ? m_controlPanelFrame->width() : 0;
        m_mapFrame->resize(std::max(320, int(client.width() - 1.05 * panelWidth)),
                           std::max(240, int(0.8 * client.height())));
        m_mapFrame->move(0, 0);
        connect(m_map, &frmMap::RedrawRequested, this, [this] {
            graphics::MasterGraphControl(m_map->Host(), m_map->GraphicsPictureBox()->Surface(), StatusBarSink(),
                                         nullptr, true, Drawing());
        });
        connect(m_map, &frmMap::LegendManagerRequested, this, [this] {
            // The "Legend Manager" command: its check mark shows or hides the manager.
            m_legendManagerMenu->setChecked(!m_legendManagerMenu->isChecked());
            mnuLegendManager_Click();
        });
        connect(m_map, &frmMap::StatusReadout, m_statusPanel2, &QLabel::setText);
        connect(m_map, &frmMap::PointInformationRequested, this,
                [this](float x, float y, double xTolerance, double yTolerance) {
                    ControlPanel()->ShowSinglePointID(x, y, xTolerance, yTolerance);
                });
        connect(m_map, &frmMap::EnablementMayHaveChanged, this,
                &frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainForm);
        // The panel's list takes the design the map window named, so the next design started
        // from the map continues it.
        connect(m_map, &frmMap::JudgementalDesignNamed, this,
                [this] { ControlPanel()->FillInTheJudgementalComboBox(); });
        m_mapFrame->hide();
        m_graphicsBoxMenu->setChecked(false);
        m_mapFrame->installEventFilter(this);
    }
    return m_map;
}

QMdiSubWindow* frmTheMainForm::MapFrame()
{
    MapWindow();
    return m_mapFrame;
}

void frmTheMainForm::ShowMapWindow()
{
    QMdiSubWindow* frame = MapFrame();
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    m_map->show();
}

void frmTheMainForm::ShowControlPanel()
{
    QMdiSubWindow* frame = ControlPanelFrame();
    frame->show();
    m_controlPanel->show();
    m_controlPanelMenu->setChecked(true);
}

void frmTheMainForm::SetStatusText(const QString& text)
{
    statusBar()->showMessage(text);
    statusBar()->repaint();
}

QString frmTheMainForm::StatusText() const { return statusBar()->currentMessage(); }

void frmTheMainForm::ClearStatusPanels()
{
    statusBar()->clearMessage();
    m_statusPanel2->clear();
}

QStringList frmTheMainForm::RecentWorkspaceItems() const
{
    QStringList paths;
    for (QAction* item : m_recentItems)
        if (item->isVisible())
            paths << item->data().toString();
    return paths;
}

QAction* frmTheMainForm::RecentWorkspaceItem(int index) const
{
    if (index < 1 || index > int(m_recentItems.size()))
        return nullptr;
    return m_recentItems[std::size_t(index - 1)];
}

void frmTheMainForm::LoadRecentWorkspaceList()
{
    const QStringList paths = modRecentWorkspaces::LoadRecentWorkspaceList();
    for (std::size_t i = 0; i < m_recentItems.size(); ++i) {
        QAction* item = m_recentItems[i];
        const bool shown = int(i) < paths.size();
        const QString path = shown ? paths[int(i)] : QString();
        item->setData(path);
        // An ampersand in a path is shown as itself, not as a keyboard accelerator.
        item->setText(QString(path).replace("&", "&&"));
        item->setVisible(shown);
    }
    m_recentSeparator->setVisible(!paths.isEmpty());
}

void frmTheMainForm::UpdateRecentWorkspaceList()
{
    modRecentWorkspaces::UpdateRecentWorkspaceList(modRecentWorkspaces::LoadRecentWorkspaceList(),
                                                  State().WorkspaceFileName);
    LoadRecentWorkspaceList();
}

modProfessionalJudgmentData::JudgementWindowCalls& frmTheMainForm::JudgementWindows() { return *m_judgementWindows; }

void frmTheMainForm::mnuAddProfessionalJudgmentData_Click()
{
    JudgementDialogsOnScreen dialogs(this);
    modProfessionalJudgmentData::AddNewProfessionalJudgmentData(dialogs, JudgementWindows());
}

void frmTheMainForm::mnuChangeSoftModel_Click()
{
    JudgementDialogsOnScreen dialogs(this);
    modProfessionalJudgmentData::ChangeHardData(dialogs, JudgementWindows());
}

void frmTheMainForm::SetUpTheProfessionalJudgmentView(dao::Database& db, const QString& name)
{
    ::SetUpTheProfessionalJudgmentView(db, name, this);
}

bool frmTheMainForm::CheckStoreAndSave()
{
    frmControlPanel* panel = ControlPanel();
    panel->HalfwayCheck();
    if (!State().LastCheckPassed)
        return false;
    panel->HalfwayLoad();
    return SaveTheWorkspace();
}

bool frmTheMainForm::OfferToSaveChanges()
{
    const ui::MsgResult answer =
        ui::MsgBox("Would you like to save the changes you made to " + State().WorkspaceFileName + "?",
                   ui::MsgButtons::YesNoCancel, {}, ui::MsgIcon::Question);
    if (answer == ui::MsgResult::Cancel)
        return false;
    if (answer == ui::MsgResult::Yes)
        // The panel's entries go in first, as with Save; a failed save keeps everything.
        return CheckStoreAndSave();
    return true;
}

void frmTheMainForm::NewMenu_Click()
{
    modMiscellaneousCode::ChangeToWorkingDirectory();
    if (WorkspaceIsOpen()) {
        if (!OfferToSaveChanges())
            return;
        modMiscellaneousCode::ResetWorkspaceState();
        m_closeMenu->setEnabled(false);
    }
    if (m_startupScreen)
        m_startupScreen->deleteLater();
    m_startupScreen = new frmWorkspaceCreationStartupScreen(this);
    m_startupScreen->show();
    modGlobalVariables::InitializeGlobalVariables();
}

void frmTheMainForm::OpenWorkspaceMenu_Click()
{
    modMiscellaneousCode::ChangeToWorkingDirectory();
    if (WorkspaceIsOpen()) {
        if (!OfferToSaveChanges())
            return;
        modMiscellaneousCode::ResetWorkspaceState();
    }
    QString path;
    if (!modFileCommands::AskForWorkspaceToOpen(path))
        return;
    State().WorkspaceFileName = path;
    const QString problem = modFileCommands::OpenProblemMessage(path);
    modMiscellaneousCode::RememberWorkingFolderOf(path);
    if (!problem.isEmpty()) {
        ui::MsgBox(problem);
        modGlobalVariables::InitializeGlobalVariables();
        // Nothing is open, so no name may suggest otherwise to Close or Exit.
        State().WorkspaceFileName.clear();
        return;
    }
    OpenTheWorkspace();
}

void frmTheMainForm::mnuPreviousWorkspaceNames_Click(int index)
{
    QAction* item = RecentWorkspaceItem(index);
    if (!item)
        return;
    const QString path = item->data().toString();
    modMiscellaneousCode::ChangeToWorkingDirectory();
    if (WorkspaceIsOpen()) {
        if (!OfferToSaveChanges())
            return;
        modMiscellaneousCode::ResetWorkspaceState();
    }
    State().WorkspaceFileName = path;
    OpenTheWorkspace();
}

void frmTheMainForm::CloseMenu_Click()
{
    if (!OfferToSaveChanges())
        return;
    modMiscellaneousCode::ResetWorkspaceState();
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::SaveWorkspace_Click()
{
    if (WorkspaceIsOpen())
        CheckStoreAndSave();
}

void frmTheMainForm::SaveAsMenu_Click()
{
    if (!WorkspaceIsOpen())
        return;
    modMiscellaneousCode::ChangeToWorkingDirectory();
    frmControlPanel* panel = ControlPanel();
    panel->HalfwayCheck();
    if (!State().LastCheckPassed)
        return;
    panel->HalfwayLoad();

    QString path;
    if (!modFileCommands::AskForSaveAsTarget(path))
        return;
    // Written beside the target and renamed over it only when complete; a failure keeps
    // the workspace's file name and says why.
    // A save that did not happen ends on a status that says so.
    if (!modFileCommands::SaveWorkspaceAs(path, m_progressSink.get()))
        return;
    SetStatusText(State().ReadyStatusText);
    ShowTheWorkspaceFileName();
}

void frmTheMainForm::ShowTheWorkspaceFileName()
{
    LoadRecentWorkspaceList();
    setWindowTitle("Plexa (" + State().WorkspaceFileName + ")");
    ControlPanel()->ShowWorkspaceName();
}

bool frmTheMainForm::ExitMenu_Click()
{
    // Cancel, or a save that failed, keeps the program running with the working copy.
    if (WorkspaceIsOpen() && !OfferToSaveChanges())
        return false;
    // With or without a workspace, this run's files leave the program folder.
    modFileCommands::CloseForExit();
    return true;
}

void frmTheMainForm::EndProgram()
{
    m_exiting = true;
    if (m_quitApplicationOnExit)
        QCoreApplication::quit();
}

void frmTheMainForm::closeEvent(QCloseEvent* event)
{
    // A close that comes while a command handles events as it goes (from a timer, a posted
    // event, the end of the session; a click waits with the user's input) would close the
    // workspace under the command, which then reads and writes what is gone. It is carried out
    // once the command has returned, with the usual question, so the user loses neither the
    // command's work nor the close asked for.
    if (!m_exiting && ui::CommandIsOnTheStack()) {
        event->ignore();
        if (!m_closeWaits) {
            m_closeWaits = true;
            ui::WhenTheCommandHasReturned(this, [this] {
                m_closeWaits = false;
                close();
            });
        }
        return;
    }
    if (m_exiting || ExitMenu_Click()) {
        event->accept();
        EndProgram();
        return;
    }
    // Cancel (or a save that failed) keeps the program and the workspace as they are.
    event->ignore();
}

void frmTheMainForm::ControlPanelMenu_Click()
{
    // The item has already flipped its check mark.
    if (m_controlPanelMenu->isChecked())
        ShowControlPanel();
    else
        ControlPanelFrame()->hide();
}

bool frmTheMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool frmTheMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // A window hidden along with the main window (minimised, say) still counts as shown.
        if (watched == m_mapFrame)
            m_graphicsBoxMenu->setChecked(!m_mapFrame->isHidden());
        else if (watched == m_controlPanelFrame)
            m_controlPanelMenu->setChecked(!m_controlPanelFrame->isHidden());
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmTheMainForm::GraphicsBoxMenu_Click()
{
    if (m_graphicsBoxMenu->isChecked())
        ShowMapWindow();
    else
        MapFrame()->hide();
}

void frmTheMainForm::mnuLegendManager_Click()
{
    if (!m_legendManagerMenu->isChecked()) {
        if (m_legendManagerFrame)
            m_legendManagerFrame->hide();
        return;
    }
    if (!m_legendManager) {
        m_legendManager = new frmLegendManager(modLegendManagerHost::ProgramSettings([this] {
            frmMap* map = MapWindow();
            graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), StatusBarSink(), nullptr,
                                         false, Drawing());
        }));
        m_legendManagerFrame =
            m_mdiArea->addSubWindow(m_legendManager, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        m_legendManagerFrame->setAttribute(Qt::WA_DeleteOnClose);
        m_legendManagerFrame->setWindowTitle(m_legendManager->windowTitle());
        m_legendManagerFrame->adjustSize();
        // Loading centres the window in the main window's client area.
        const QSize client = m_mdiArea->viewport()->size();
        m_legendManagerFrame->move(std::max(0, (client.width() - m_legendManagerFrame->width()) / 2),
                                   std::max(0, (client.height() - m_legendManagerFrame->height()) / 2));
        // Unloading, however it comes, clears the check mark.
        connect(m_legendManager, &frmLegendManager::Unloaded, this, [this] { m_legendManagerMenu->setChecked(false); });
    }
    m_legendManagerFrame->show();
    m_legendManager->show();
    m_legendManagerFrame->raise();
}

frmLegendManager* frmTheMainForm::LegendManager() const { return m_legendManager; }

void frmTheMainForm::UnloadLegendManager()
{
    if (m_legendManagerFrame)
        m_legendManagerFrame->close();
    delete m_legendManagerFrame;
    m_legendManagerMenu->setChecked(false);
}

void frmTheMainForm::ContentsandIndexMenu_Click()
{
    const QString helpFile = modProgramSettings::HelpFilePath();
    if (!QFileInfo(helpFile).isFile()) {
        ui::MsgBox("An error has occured accessing the help file (" + QDir::toNativeSeparators(helpFile) +
                   ").  Make sure that the file exists and is in the application directory (" +
                   QDir::toNativeSeparators(QFileInfo(helpFile).absolutePath()) + ").");
        return;
    }
    if (ui::OpenDocument(QUrl::fromLocalFile(helpFile)))
        return;
    // Where the desktop starts no browser, the user learns so and where the pages are, and the
    // program shows the help itself.
    ui::MsgBox("No web browser could be started to show the help.  Its contents page is " +
               QDir::toNativeSeparators(helpFile) + "; open it in a web browser to read the help there.  Plexa "
               "shows the help in its own window meanwhile.");
    if (!m_helpViewer)
        m_helpViewer = new frmHelpViewer(this);
    m_helpViewer->ShowHelp(helpFile);
}

frmHelpViewer* frmTheMainForm::HelpViewer() const { return m_helpViewer; }

void frmTheMainForm::mnuPlexaWebSite_Click()
{
    modMiscellaneousCode::OpenWebPage(modProgramSettings::WebSiteAddress(), "the Plexa web site");
}

void frmTheMainForm::mnuReportAProblem_Click()
{
    modMiscellaneousCode::OpenWebPage(modProgramSettings::ProblemReportAddress(), "the page for reporting a problem");
}

void frmTheMainForm::AboutPlexaMenu_Click()
{
    frmAbout about(this);
    about.ShowAboutInformation(WorkspaceIsOpen() ? &State().WorkspaceDatabase : nullptr, State().ProgramVersionText);
}

bool frmTheMainForm::OpenTheWorkspace()
{
    ControlPanel();
    // Each layer of the workspace goes to the map window's 3-D view too, as the layer control
    // adds one: under its key, without a redraw.
    frmMap* map = MapWindow();
    const modFileCommands::OpenOutcome outcome =
        modFileCommands::OpenWorkspace(m_progressSink.get(), [map](const std::shared_ptr<clsGISDraw>& layer) {
            viewer3d::clsGISStructurePrints::Layer asViewerLayer = clsGISDraw::AsGISStructurePrint(layer);
            map->AddGISLayer(asViewerLayer, uilogic::LayerControlModel::ThreeDViewKey(*layer), false);
        });
    SetStatusText(State().ReadyStatusText);
    if (!outcome.Opened) {
        modMiscellaneousCode::ResetWorkspaceState();
        if (outcome.OfferOpenAgain)
            OpenWorkspaceMenu_Click();
        return false;
    }
    setWindowTitle("Plexa (" + State().WorkspaceFileName + ")");
    // Exports and reports start beside the workspace, however it was opened.
    modMiscellaneousCode::RememberWorkingFolderOf(State().WorkspaceFileName);
    ControlPanel()->SetupAnalyzeForm();
    ControlMenuAndToolBarPropertiesOfMainForm();
    LoadRecentWorkspaceList();
    SetStatusText(State().ReadyStatusText);
    return true;
}

bool frmTheMainForm::SaveTheWorkspace()
{
    ControlPanel();
    const QString file = State().WorkspaceFileName;
    // A save that did not happen ends on a status that says so.
    if (!modFileCommands::SaveWorkspace(m_progressSink.get()))
        return false;
    SetStatusText(State().ReadyStatusText);
    // Saved as another file, as the user chose when this one had changed.
    if (State().WorkspaceFileName != file)
        ShowTheWorkspaceFileName();
    return true;
}

graphics::DrawingWindows& frmTheMainForm::Drawing() { return *m_drawingWindows; }

void frmTheMainForm::WithdrawAddToReport()
{
    mbEnableTheAddToReportButton = false;
    if (QAction* key = ToolbarKey(QStringLiteral("AddToReport")))
        key->setEnabled(false);
}

runtime::ProgressSink* frmTheMainForm::StatusBarSink()
{
    // The sink is made with the control panel, whose load bar it drives.
    ControlPanel();
    return m_progressSink.get();
}

void frmTheMainForm::SetupANullPicture(bool& nullPictureShown, const QString& message)
{
    nullPictureShown = true;
    graphics::ShowDrawingFailureMessage(MapWindow()->Host(), message);
}

void frmTheMainForm::SetupAnEmptyPicture(bool& nullPictureShown)
{
    // Marked as no picture, so nothing redraws or reports the previous content from values the
    // stopped step may have half replaced.
    nullPictureShown = true;
    graphics::ShowEmptyPicture(MapWindow()->Host());
}

void frmTheMainForm::AdjustMenuItemsAfterMappingButtonIsPressed(const QString& key)
{
    uilogic::ControlStateModel menus;
    uilogic::AdjustMenuItemsAfterMappingButtonIsPressed(key, menus);
    BindControlStates(menus, *this);
}

void frmTheMainForm::SetEnabledAndDisabledPropertiesForANullPicture()
{
    uilogic::ControlStateModel controls;
    uilogic::SetEnabledAndDisabledPropertiesForANullPicture(controls);
    BindControlStates(controls, *this);
}

void frmTheMainForm::TheMainToolBar_ButtonClick(const QString& key)
{
    if (!m_mapCommands)
        m_mapCommands = std::make_unique<MapCommandWindows>(*this);
    m_mapCommands->Press(key);
}

void frmTheMainForm::PrintMenu_Click()
{
    // The dialog starts on Page Setup's printer and paper orientation, which the picture is
    // printed in, and without a printer proposes the file beside the workspace that such a print
    // goes into.
    const QString withoutPrinter = draw::PdfFileWithoutPrinter(State().WorkspaceFileName, QStringLiteral("picture"));
    ui::PrintDialogRequest request;
    request.printerName = ui::ProgramPrinterName();
    const clsPictureProperties* picture = State().PictureProperties.get();
    request.landscape = !picture || picture->PaperStyle != 1;
    request.proposedFile = withoutPrinter;
    const ui::PrintDialogResult choice = ui::CurrentServices().ChoosePrinter(request);
    if (choice.cancelled)
        return;
    frmMap* map = MapWindow();
    QString failure;
    QString pdfFile;
    try {
        draw::PrinterSurface printer(choice, withoutPrinter);
        graphics::MasterGraphControl(map->Host(), printer, StatusBarSink(), &map->GraphicsPictureBox()->Surface(), true,
                                     Drawing());
        printer.EndDoc();
        failure = printer.FailureText();
        pdfFile = printer.OutputFile();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        ui::MsgBox("An error (" + failure + ") occurred while printing.  Terminating print job.");
        return;
    }
    draw::TellPrintedFile(pdfFile, QStringLiteral("picture"));
}
