// The main window's command surface: its menus, the main toolbar's 38 keys, the second
// toolbar with the selectors, and the rule pass bound to them.

#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/dataentry/DataCommandsOnScreen.h"
#include "app/ui/forms/judgement/NewPriorDialogsOnScreen.h"
#include "app/ui/forms/mainwindow/ControlStateBinder.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/frmTheMainFormSelectors.h"
#include "app/ui/forms/mapwindow/frmLayerControl.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mapwindow/frmPageSetup.h"
#include "app/ui/logic/mainwindow/RuleControls.h"
#include "app/ui/logic/mainwindow/ToolbarKeys.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modNewPrior.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>

namespace {

using uilogic::Ctl;

// A menu title: the menu's action carries the name the rules know it by; the pop-up itself
// is named apart, never by a name the rules set (a pop-up widget shown by the binder would
// pop up on its own).
QMenu* AddMenu(QWidget* owner, QMenuBar* bar, QMenu* parent, const QString& actionName, const QString& caption,
               const QString& popupName = {})
{
    // A menu with a parent nests inside it and otherwise goes on the bar. Either way Qt gives the
    // new menu to whichever created it, so callers keep the pointer just to fill it.
    QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
    // Without a given pop-up name the action's name gains "Items": FileMenu opens FileMenuItems. A
    // caller that passes a popupName must pick one that differs from actionName, or a lookup by
    // name could reach the pop-up instead of the title.
    menu->setObjectName(popupName.isEmpty() ? actionName + QStringLiteral("Items") : popupName);
    menu->menuAction()->setObjectName(actionName);
    Q_UNUSED(owner);
    return menu;
}

// The captions the registry holds, so the menus show what the rules' tables name.
QString Caption(Ctl control) { return QString::fromLatin1(uilogic::ControlCaption(control)); }

// Makes an item whose object name and caption both come from the registry. ReadBackControlStates
// asks for controls by that same ControlName, so an item named by hand would drop out of its
// reading. The item comes back unconnected; the caller or the key loop at the end of BuildMenus
// gives it its command.
QAction* Item(QMenu* menu, Ctl control, bool checkable = false)
{
    QAction* item = menu->addAction(Caption(control));
    item->setObjectName(QString::fromLatin1(uilogic::ControlName(control)));
    item->setCheckable(checkable);
    return item;
}

// The same for an item whose name and caption are given as text. Both are copied into a QString
// here, so the caller's buffers may be temporary, but they are read as Latin-1 and must hold no
// other characters.
QAction* Item(QMenu* menu, const char* name, const char* caption, bool checkable = false)
{
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(checkable);
    return item;
}

// The key's picture from the icon theme; where the theme has none of its names, the initials
// of its tool tip on a tile (a key shows its picture only).
QIcon KeyIcon(const uilogic::ToolbarKey& key)
{
    // The first name the theme knows wins, so the order of ThemeIconNamesFor is the order of
    // preference.
    for (const QString& name : uilogic::ThemeIconNamesFor(key.Key))
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    // Takes the first character of each word and passes over words that start with a sign: "Set
    // Circle Radius" gives SCR and "Data & Risk" gives DR. An empty tool tip falls back to "Risk
    // Table", hence RT. Skipping empty parts keeps at(0) valid when the tip has double spaces.
    QString initials;
    const QString basis = key.ToolTip.isEmpty() ? QStringLiteral("Risk Table") : key.ToolTip;
    for (const QString& word : basis.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.at(0).isLetterOrNumber())
            initials += word.at(0).toUpper();
    // Three letters are the most the tile holds; they are drawn at 9 pixels, while one or two get
    // 12.
    initials = initials.left(3);
    QPixmap tile(28, 28);
    // A new pixmap's contents are undefined, so the corners outside the rounded tile would show
    // garbage without this fill.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keys on the Map and ShortPlot roads get a blue tile, the others a grey one.
    const bool map = key.Road == uilogic::KeyRoad::Map || key.Road == uilogic::KeyRoad::ShortPlot;
    painter.setBrush(map ? QColor(70, 120, 180) : QColor(120, 120, 120));
    painter.setPen(Qt::NoPen);
    // The one-pixel inset leaves room for the smoothed edge inside the 28-pixel pixmap.
    painter.drawRoundedRect(QRectF(1, 1, 26, 26), 4, 4);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(initials.size() > 2 ? 9 : 12);
    painter.setFont(font);
    painter.drawText(tile.rect(), Qt::AlignCenter, initials);
    return QIcon(tile);
}

// Builds one drop-down and places it on the bar, which takes ownership. The list starts empty;
// SyncSelectorWidgets fills it later from the control panel's lists.
QComboBox* Selector(QToolBar* bar, const char* name, const char* tip, int minimumWidth)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    if (tip && *tip)
        box->setToolTip(QString::fromLatin1(tip));
    // The box grows with its longest entry, and the minimum keeps it from collapsing while the
    // list is empty.
    box->setMinimumWidth(minimumWidth);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A widget on a toolbar is shown and hidden through the action addWidget returns, not through
    // the widget itself. Naming that action after the box, cmbMedia and cmbMediaSlot for example,
    // is how ReadBackControlStates and the rule pass find it, so the suffix must stay the same in
    // all three places.
    bar->addWidget(box)->setObjectName(QString::fromLatin1(name) + QStringLiteral("Slot"));
    return box;
}

// The pictures whose data labels follow the label list.
bool PostsDataLabels(qint32 pictureContent)
{
    // These are values of PictureContent. A picture code that posts labels has to be added here,
    // or LabelCombo_Click will store a new choice without redrawing that picture.
    for (const qint32 code : {1, 7, 8, 9, 10, 13, 14, 17, 18, 19, 20, 23, 24, 25, 26, 32, 33})
        if (code == pictureContent)
            return true;
    return false;
}

} // namespace

// Creates the menus in the order the bar shows them, then connects their commands. Items without a
// connect of their own get one from the last loop if MenuItemsThatPressKeys names them. An item
// must not have both, or one click would run two commands. The function adds to the bar without
// clearing it, so it is meant to run once per window.
void frmTheMainForm::BuildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = AddMenu(this, bar, nullptr, "FileMenu", "&File");
    m_newMenu = AddItem(file, "NewMenu", "New", QKeySequence("Ctrl+N"));
    m_openMenu = AddItem(file, "OpenWorkspaceMenu", "Open", QKeySequence("Ctrl+O"));
    m_closeMenu = AddItem(file, "CloseMenu", "Close");
    m_importDataMenu = AddItem(file, "mnuImportData", "Import Data . . .");
    m_importDataMenu->setVisible(false);
    m_saveMenu = AddItem(file, "SaveWorkspace", "Save", QKeySequence("Ctrl+S"));
    m_saveAsMenu = AddItem(file, "SaveAsMenu", "Save As . . .");
    file->addSeparator();
    m_pageSetupMenu = AddItem(file, "PageSetupMenu", "Page Setup");
    connect(m_pageSetupMenu, &QAction::triggered, this, [this] {
        frmPageSetup dialog(this);
        dialog.exec();
    });
    m_printMenu = AddItem(file, "PrintMenu", "Print", QKeySequence("Ctrl+P"));
    file->addSeparator();
    // The numbering starts at 1 while m_recentItems starts at 0, so mnuPreviousWorkspaceNames1 is
    // m_recentItems[0]. The items are made up front with empty captions and stay hidden until
    // there is a name to show. The lambda copies i, so each item keeps its own number after the
    // loop has moved on.
    for (int i = 1; i <= modRecentWorkspaces::MaximumRecentWorkspaces; ++i) {
        QAction* item = AddItem(file, QString("mnuPreviousWorkspaceNames%1").arg(i), QString());
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { mnuPreviousWorkspaceNames_Click(i); });
        m_recentItems.push_back(item);
    }
    m_recentSeparator = file->addSeparator();
    m_recentSeparator->setObjectName("Separatorbar0");
    // Hidden along with the recent items, so with no names to list the separator above is the one
    // that parts Print from Exit.
    m_recentSeparator->setVisible(false);
    m_exitMenu = AddItem(file, "ExitMenu", "Exit");

    QMenu* view = AddMenu(this, bar, nullptr, "ViewMenu", "&View");
    m_controlPanelMenu = AddItem(view, "ControlPanelMenu", "Control Panel");
    m_controlPanelMenu->setCheckable(true);
    m_controlPanelMenu->setChecked(true);
    m_graphicsBoxMenu = AddItem(view, "GraphicsBoxMenu", "Graphics Box");
    m_graphicsBoxMenu->setCheckable(true);
    m_legendManagerMenu = AddItem(view, "mnuLegendManager", "Legend Manager");
    m_legendManagerMenu->setCheckable(true);
    m_legendManagerMenu->setEnabled(false);
    // The true 3-D view joins with its own window.
    m_viewThreeDMenu = AddItem(view, "mnuViewThreeD", "View True 3d Model");
    m_viewThreeDMenu->setCheckable(true);
    m_viewThreeDMenu->setEnabled(false);

    QMenu* graphics = AddMenu(this, bar, nullptr, "GraphicsMenu", "&Graphics");
    Item(graphics, Ctl::ShowHistogramMenu, true)->setIcon(QIcon::fromTheme("view-object-histogram-linear"));
    Item(graphics, Ctl::SetCircleRadiusMenu);
    graphics->addSeparator()->setObjectName("SeparatorBar5");
    QMenu* perspective = AddMenu(this, bar, graphics, "PerspectiveMenu", Caption(Ctl::PerspectiveMenu));
    Item(perspective, Ctl::EastingNorthingMenu, true);
    Item(perspective, Ctl::EastingDepthMenu, true);
    Item(perspective, Ctl::NorthingDepthMenu, true);
    Item(graphics, Ctl::LowerLevelMenu);
    Item(graphics, Ctl::HigherLevelMenu);

    // Every Maps item presses its key; the check mark is the road's to move.
    QMenu* maps = AddMenu(this, bar, nullptr, "MapsMenu", "&Maps");
    // The Maps menu is built from the same table the last loop connects, so a new Maps entry there
    // gets both its item and its key press. The temporary Latin-1 buffers live until Item returns,
    // which is long enough because Item copies them.
    for (const uilogic::MenuKeyPress& entry : uilogic::MenuItemsThatPressKeys())
        if (entry.Menu == QLatin1String("Maps"))
            Item(maps, entry.MenuItem.toLatin1().constData(), entry.Caption.toLatin1().constData(), true);

    QMenu* setup = AddMenu(this, bar, nullptr, "mnuSetup", "&Setup");
    connect(Item(setup, Ctl::mnuHumanHealthRiskSetup), &QAction::triggered, this,
            &frmTheMainForm::mnuHumanHealthRiskSetup_Click);
    connect(Item(setup, Ctl::mnuEcologicalRiskSetup), &QAction::triggered, this,
            &frmTheMainForm::mnuEcologicalRiskSetup_Click);
    connect(Item(setup, Ctl::mnuOstrel), &QAction::triggered, this, &frmTheMainForm::mnuOstrel_Click);

    // The pop-up gets a name of its own here, HumanHealthMenu, in place of the default
    // mnuHumanHealthRiskItems. The title's action stays mnuHumanHealthRisk.
    QMenu* health = AddMenu(this, bar, nullptr, "mnuHumanHealthRisk", "&Human Health", "HumanHealthMenu");
    connect(Item(health, Ctl::CalculateRBGsMenu), &QAction::triggered, this, &frmTheMainForm::CalculateRBGsMenu_Click);
    Item(health, Ctl::ScreenMenu);
    Item(health, Ctl::DataRiskMenu);
    // Despite its name this is a submenu and not a separator; it holds the settings of the health
    // analysis.
    QMenu* configureHealth = AddMenu(this, bar, health, "separatorbar23", Caption(Ctl::separatorbar23));
    connect(Item(configureHealth, Ctl::mnuTargetRisk), &QAction::triggered, this, &frmTheMainForm::mnuTargetRisk_Click);
    // Screening passes false and exposure passes true to the same form. The ecological and custom
    // menus do the same, but under object names of their own, so that a search by name finds a
    // single item.
    connect(Item(configureHealth, "mnuHHSetScreeningStatistics", "Set Screening Statistics"), &QAction::triggered,
            this, [this] { UseStatisticsOptionsForm(false); });
    connect(Item(configureHealth, "mnuHHSetExposureStatistics", "Set Exposure Statistics"), &QAction::triggered, this,
            [this] { UseStatisticsOptionsForm(true); });
    connect(Item(configureHealth, Ctl::ToxicologicalLinkMenu), &QAction::triggered, this,
            &frmTheMainForm::ToxicologicalLinkMenu_Click);
    connect(Item(configureHealth, Ctl::ScenarioParametersMenu), &QAction::triggered, this,
            &frmTheMainForm::ScenarioParametersMenu_Click);
    connect(Item(configureHealth, Ctl::ToxicologicalParametersMenu), &QAction::triggered, this,
            &frmTheMainForm::ToxicologicalParametersMenu_Click);
    connect(Item(configureHealth, "mnuDeleteHumanHealthAnalysis", "Delete Human Health Analysis"), &QAction::triggered,
            this, &frmTheMainForm::mnuDeleteHumanHealthAnalysis_Click);

    QMenu* ecological = AddMenu(this, bar, nullptr, "mnuEcological", "&Ecological", "EcologicalMenu");
    connect(Item(ecological, Ctl::mnuViewBenchmarks), &QAction::triggered, this,
            &frmTheMainForm::mnuViewBenchmarks_Click);
    connect(Item(ecological, Ctl::mnuBenchmarkScreen), &QAction::triggered, this,
            &frmTheMainForm::mnuBenchmarkScreen_Click);
    connect(Item(ecological, Ctl::mnuCalculateRatios), &QAction::triggered, this,
            &frmTheMainForm::mnuCalculateRatios_Click);
    connect(Item(ecological, Ctl::mnuShowBenchmarkHistogram), &QAction::triggered, this,
            &frmTheMainForm::mnuShowBenchmarkHistogram_Click);
    connect(Item(ecological, Ctl::mnuShowDailyExposureDose), &QAction::triggered, this,
            &frmTheMainForm::mnuShowDailyExposureDose_Click);
    QMenu* configureEco = AddMenu(this, bar, ecological, "mnuConfigureEcologicalRisk", "Configure Ecological Risk");
    connect(Item(configureEco, "mnuCheckEcoVersion", "Check Ecological Version"), &QAction::triggered, this,
            &frmTheMainForm::mnuCheckEcoVersion_Click);
    connect(Item(configureEco, "mnEcoScreeningStatistics", "Set Screening Statistics"), &QAction::triggered, this,
            [this] { UseStatisticsOptionsForm(false); });
    connect(Item(configureEco, "mnuEcoExposureStatistics", "Set Exposure Statistics"), &QAction::triggered, this,
            [this] { UseStatisticsOptionsForm(true); });
    connect(Item(configureEco, "mnusetPhysicalParameters", "Set Physical Parameters"), &QAction::triggered, this,
            &frmTheMainForm::mnusetPhysicalParameters_Click);
    connect(Item(configureEco, "mnuSetTerrestrialExposureParameters", "Set Terrestrial Exposure Parameters"),
            &QAction::triggered, this, &frmTheMainForm::mnuSetTerrestrialExposureParameters_Click);
    connect(Item(configureEco, "mnuSetTerrestrialContaminantParameters", "Set Terrestrial Contaminant Parameters"),
            &QAction::triggered, this, &frmTheMainForm::mnuSetTerrestrialContaminantParameters_Click);
    connect(Item(configureEco, Ctl::mnuSingleContaminantRematch), &QAction::triggered, this,
            &frmTheMainForm::mnuSingleContaminantRematch_Click);
    connect(Item(configureEco, "mnuDeleteEcologicalRisk", "Delete Ecological Risk"), &QAction::triggered, this,
            &frmTheMainForm::mnuDeleteEcologicalRisk_Click);
    QMenu* browse = AddMenu(this, bar, ecological, "mnuBrowse", "Browse");
    connect(Item(browse, "mnuViewAllBenchmarks", "Benchmark Table From ..."), &QAction::triggered, this,
            &frmTheMainForm::mnuViewAllBenchmarks_Click);
    connect(Item(browse, "mnuBrowseBenchmarkHistogramFrom", "Benchmark Histogram From ..."), &QAction::triggered,
            this, &frmTheMainForm::mnuBrowseBenchmarkHistogramFrom_Click);

    // The Custom menu's caption becomes the selected custom analysis's name.
    QMenu* custom = AddMenu(this, bar, nullptr, "mnuCustom", "&Custom", "CustomMenu");
    connect(Item(custom, Ctl::mnuViewCustomValues), &QAction::triggered, this, &frmTheMainForm::mnuViewCustomValues_Click);
    connect(Item(custom, Ctl::mnuScreenAgainstCustomValues), &QAction::triggered, this,
            &frmTheMainForm::mnuScreenAgainstCustomValues_Click);
    QMenu* configureCustom = AddMenu(this, bar, custom, "mnuConfigureCustomAnalysis", "Configure Custom Analysis");
    connect(Item(configureCustom, Ctl::mnuRematchThisContaminant), &QAction::triggered, this,
            &frmTheMainForm::mnuRematchThisContaminant_Click);
    connect(Item(configureCustom, "mnuCustScreeningStatistics", "Set Screening Statistics"), &QAction::triggered, this,
            [this] { UseStatisticsOptionsForm(false); });
    connect(Item(configureCustom, "mnuDeleteThisOstrel", "Delete This Analysis"), &QAction::triggered, this,
            &frmTheMainForm::mnuDeleteThisOstrel_Click);

    QMenu* gis = AddMenu(this, bar, nullptr, "GISMenu", "G&IS");
    QAction* layerControl = Item(gis, Ctl::LoadDXFMenu);
    QAction* showLayers = Item(gis, Ctl::ShowGISMenu, true);
    connect(layerControl, &QAction::triggered, this, [] { frmLayerControl::ShowTheLayerControl(); });
    connect(showLayers, &QAction::triggered, this, [this, showLayers](bool checked) {
        // The click has already flipped the mark; the command decides it from the state.
        const QSignalBlocker blocker(showLayers);
        // An unchecked item arrives here already checked, so checked is true and the mark goes
        // back to false; ShowGISMenu_Click then reads "not showing" and switches the layers on.
        // Without this step it would read the new mark as the old state and do the opposite. The
        // blocker lasts to the end of the lambda, so the mark the command sets is silent too.
        showLayers->setChecked(!checked);
        ShowGISMenu_Click();
    });

    QMenu* reports = AddMenu(this, bar, nullptr, "mnureports", "&Reports");
    for (const Ctl item : {Ctl::mnuNewReport, Ctl::mnuOpenReport, Ctl::mnuSaveReport, Ctl::mnuSaveAllReports,
                           Ctl::mnuCloseReport, Ctl::mnuUpdateReportWindow, Ctl::mnuPrintReport})
        Item(reports, item);
    reports->addSeparator();
    Item(reports, Ctl::NoteBookMenu);
    reports->addSeparator()->setObjectName("mnuReportNameSeparator");
    // The report-name items take the names of the open reports; item 0 is never shown.
    for (int i = 0; i < uilogic::ReportNameItemCount; ++i) {
        QAction* name = Item(reports, uilogic::ReportNameItem(i), true);
        name->setVisible(false);
    }

    QMenu* tools = AddMenu(this, bar, nullptr, "ToolsMenu", "&Tools");
    Item(tools, Ctl::SelectMenu, true);
    Item(tools, Ctl::SpaceDefinitionManagerMenu);
    Item(tools, Ctl::StatisticsMenu);
    Item(tools, Ctl::InformationMenu);
    tools->addSeparator();
    QAction* contaminantManager = Item(tools, Ctl::ContaminantMangerMenu);
    QAction* editData = Item(tools, Ctl::mnuEditData);
    QAction* addContaminant = Item(tools, Ctl::mnuAddANewContaminant);
    connect(contaminantManager, &QAction::triggered, this, [this] { ContaminantMangerMenu_Click(*this); });
    connect(editData, &QAction::triggered, this, [this] { mnuEditData_Click(*this); });
    connect(addContaminant, &QAction::triggered, this, [this] { mnuAddANewContaminant_Click(*this); });
    tools->addSeparator();
    m_changeHardDataMenu = Item(tools, Ctl::mnuChangeSoftModel);
    m_addJudgmentDataMenu = Item(tools, Ctl::mnuAddProfessionalJudgmentData);
    QAction* newPrior = Item(tools, Ctl::mnuAddAsNewPrior);
    for (QAction* item : {m_changeHardDataMenu, m_addJudgmentDataMenu, newPrior})
        item->setVisible(false);
    connect(m_addJudgmentDataMenu, &QAction::triggered, this, &frmTheMainForm::mnuAddProfessionalJudgmentData_Click);
    connect(m_changeHardDataMenu, &QAction::triggered, this, &frmTheMainForm::mnuChangeSoftModel_Click);
    connect(newPrior, &QAction::triggered, this, [this] {
        // The dialogs object lives on the stack for this one call, so AddAsNewPrior must be
        // finished with it when it returns.
        NewPriorDialogsOnScreen dialogs(this);
        modNewPrior::AddAsNewPrior(dialogs, JudgementWindows());
    });

    QMenu* help = AddMenu(this, bar, nullptr, "HelpMenu", "&Help");
    QAction* contents = AddItem(help, "ContentsandIndexMenu", "Contents and Index");
    QAction* webSite = AddItem(help, "mnuPlexaWebSite", "Plexa Web Site");
    QAction* problem = AddItem(help, "mnuReportAProblem", "Report A Problem");
    QAction* about = AddItem(help, "AboutPlexaMenu", "About Plexa");

    // The map window's two context menus are menus of this window that the bar never shows.
    QMenu* picture = AddMenu(this, bar, nullptr, "PictureHelper", "PictureHelper", "picturehelp");
    Item(picture, "PictureFormat", "Format");
    picture->addSeparator();
    Item(picture, "mnuCostLinePointerOn", "Cost Line Pointer On", true);
    Item(picture, "mnuCostLineQuery", "Cost Line Query");
    picture->addSeparator();
    Item(picture, "PicturePrinter", "Print");
    picture->addSeparator();
    Item(picture, Ctl::ZoomMenu, true);
    Item(picture, "ZoomOutMenu", "Zoom Out", true);
    Item(picture, "RestoreMenu", "Restore");
    Item(picture, "ShiftPictureMenu", "Shift Picture", true);
    picture->addSeparator();
    // This menu's copy and paste items end in 2 because the polygon menu below has its own pair,
    // and object names have to stay distinct for lookups.
    Item(picture, "CopyPolygonMenu2", "Copy Polygon");
    Item(picture, "PastePolygonMenu2", "Paste Polygon");
    QMenu* polygon = AddMenu(this, bar, nullptr, "Polygon", "Polygon", "PolygonMenu");
    Item(polygon, "InsertAVertexMenu", "Insert a Vertex");
    Item(polygon, "CopyPolygonMenu", "Copy Polygon");
    Item(polygon, "PastePolygonMenu", "Paste Polygon");
    // This hides the title on the bar only. The pop-up and its items stay usable and can still be
    // opened at the pointer.
    picture->menuAction()->setVisible(false);
    polygon->menuAction()->setVisible(false);

    connect(m_newMenu, &QAction::triggered, this, &frmTheMainForm::NewMenu_Click);
    connect(m_openMenu, &QAction::triggered, this, &frmTheMainForm::OpenWorkspaceMenu_Click);
    connect(m_closeMenu, &QAction::triggered, this, &frmTheMainForm::CloseMenu_Click);
    connect(m_saveMenu, &QAction::triggered, this, &frmTheMainForm::SaveWorkspace_Click);
    connect(m_saveAsMenu, &QAction::triggered, this, &frmTheMainForm::SaveAsMenu_Click);
    connect(m_printMenu, &QAction::triggered, this, &frmTheMainForm::PrintMenu_Click);
    // Exit closes the window, so the close box and the menu item take the same road.
    connect(m_exitMenu, &QAction::triggered, this, &QWidget::close);
    connect(m_controlPanelMenu, &QAction::triggered, this, &frmTheMainForm::ControlPanelMenu_Click);
    connect(m_graphicsBoxMenu, &QAction::triggered, this, &frmTheMainForm::GraphicsBoxMenu_Click);
    connect(m_legendManagerMenu, &QAction::triggered, this, &frmTheMainForm::mnuLegendManager_Click);
    connect(contents, &QAction::triggered, this, &frmTheMainForm::ContentsandIndexMenu_Click);
    connect(webSite, &QAction::triggered, this, &frmTheMainForm::mnuPlexaWebSite_Click);
    connect(problem, &QAction::triggered, this, &frmTheMainForm::mnuReportAProblem_Click);
    connect(about, &QAction::triggered, this, &frmTheMainForm::AboutPlexaMenu_Click);

    // The items that stand for a key press it; nothing else. A check mark a click flipped is
    // put back first: the road moves the Maps mark once the command has passed its check.
    for (const uilogic::MenuKeyPress& entry : uilogic::MenuItemsThatPressKeys()) {
        // The lookup goes by object name, so this loop has to come after all the menus are built.
        // An entry with no matching item is passed over.
        QAction* item = MenuItem(entry.MenuItem);
        if (!item)
            continue;
        // The key is copied into the lambda, which outlives this loop and must not refer to the
        // loop's entry.
        const QString key = entry.Key;
        connect(item, &QAction::triggered, this, [this, item, key](bool checked) {
            if (item->isCheckable()) {
                // The blocker ends with this block, before the key is pressed, so a mark the
                // command moves itself still sends its signals. An item that cannot be checked has
                // nothing to restore.
                const QSignalBlocker blocker(item);
                item->setChecked(!checked);
            }
            TheMainToolBar_ButtonClick(key);
        });
    }
}

// Builds the key bar from ToolbarKeyTable, in table order, and the selector bar on a row below it.
// It must run before the rule pass, which looks for the selectors' slots on m_toolbar1.
void frmTheMainForm::BuildToolbars()
{
    m_mainToolBar = addToolBar(QStringLiteral("Main"));
    m_mainToolBar->setObjectName("TheMainToolBar");
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setIconSize(QSize(24, 24));
    m_mainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const uilogic::ToolbarKey& key : uilogic::ToolbarKeyTable()) {
        // The action has no text because the bar shows icons only; the tool tip carries the
        // wording.
        QAction* button = m_mainToolBar->addAction(KeyIcon(key), QString());
        // The object name is the key's identity: ToolbarKey finds the button by it, and the click
        // hands the same string to TheMainToolBar_ButtonClick.
        button->setObjectName(key.Key);
        button->setToolTip(key.ToolTip);
        if (key.Key == QLatin1String("SpaceDefinitionManagerTool"))
            button->setCheckable(true);
        const QString name = key.Key;
        connect(button, &QAction::triggered, this, [this, name] { TheMainToolBar_ButtonClick(name); });
    }

    addToolBarBreak();
    m_toolbar1 = addToolBar(QStringLiteral("Selectors"));
    m_toolbar1->setObjectName("Toolbar1");
    m_toolbar1->setMovable(false);
    m_cmbAnalysisType = Selector(m_toolbar1, "cmbAnalysisType", "Analysis Type", 140);
    m_cmbMedia = Selector(m_toolbar1, "cmbMedia", "Data Type", 160);
    m_analyteCombo = Selector(m_toolbar1, "AnalyteComboBox", "Analytes", 200);
    m_labelCombo = Selector(m_toolbar1, "LabelCombo", "", 140);
    // Only the user's choices run a handler; a position set by code raises nothing.
    connect(m_cmbAnalysisType, &QComboBox::activated, this, [this](int index) {
        // The position goes into the list before the handler runs, because handlers read the list
        // and not the widget, as LabelCombo_Click does. The three connections below keep the same
        // order.
        ControlPanel()->Connections().cmbAnalysisType().ListIndex = index;
        cmbAnalysisType_Click();
    });
    connect(m_cmbMedia, &QComboBox::activated, this, [this](int index) {
        cmbMedia().ListIndex = index;
        cmbMedia_Click();
    });
    connect(m_analyteCombo, &QComboBox::activated, this, [this](int index) {
        AnalyteComboBox().ListIndex = index;
        AnalyteComboBox_Click();
    });
    connect(m_labelCombo, &QComboBox::activated, this, [this](int index) {
        LabelCombo().ListIndex = index;
        LabelCombo_Click();
    });
}

// Finds a key by its exact, case-sensitive name. The result is null for an unknown name and also
// before BuildToolbars has run, so callers have to check it.
QAction* frmTheMainForm::ToolbarKey(const QString& key) const
{
    if (!m_mainToolBar)
        return nullptr;
    for (QAction* button : m_mainToolBar->actions())
        if (button->objectName() == key)
            return button;
    return nullptr;
}

// Copies in one direction, from the control panel's lists to the toolbar's drop-downs. The lists
// are the source, so a change made only to a widget is overwritten on the next pass.
void frmTheMainForm::SyncSelectorWidgets()
{
    if (!m_controlPanel)
        return;
    ControlPanelConnections& lists = m_controlPanel->Connections();
    const std::pair<QComboBox*, const uilogic::SelectorList*> pairs[] = {
        {m_cmbAnalysisType, &lists.cmbAnalysisType()},
        {m_cmbMedia, &lists.cmbMedia()},
        {m_analyteCombo, &lists.AnalyteComboBox()},
        {m_labelCombo, &lists.LabelCombo()}};
    for (const auto& [box, list] : pairs) {
        // Clearing, refilling and moving the position would each raise change signals; none of
        // them is a choice by the user.
        const QSignalBlocker blocker(box);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        // The rule pass calls this often, so the box is rebuilt only when its entries differ from
        // the list's.
        if (shown != list->Items) {
            box->clear();
            box->addItems(list->Items);
        }
        // A position past the end selects nothing: with three entries, ListIndex 5 becomes -1. A
        // ListIndex of -1 passes the test unchanged and also means no selection.
        box->setCurrentIndex(list->ListIndex < box->count() ? list->ListIndex : -1);
    }
}

// Looks in this window first and then in the map window, and remembers what it finds. A remembered
// entry that has become null is searched for again. Misses are not stored, so a widget created
// later is still found the next time.
QWidget* frmTheMainForm::ControlWidget(const QString& name) const
{
    if (const auto known = m_controlWidgets.constFind(name); known != m_controlWidgets.constEnd() && *known)
        return known->data();
    QWidget* widget = findChild<QWidget*>(name);
    if (!widget && m_map)
        widget = m_map->findChild<QWidget*>(name);
    if (widget)
        m_controlWidgets.insert(name, widget);
    return widget;
}

// Reads what the screen shows now, as the starting point for the rules. It covers the ids before
// Label1_0, the same range the rule pass writes back. A name that matches neither an action nor a
// widget keeps the initial values of its state.
uilogic::ControlStates frmTheMainForm::ReadBackControlStates() const
{
    uilogic::ControlStates states;
    for (int i = 0; i < int(Ctl::Label1_0); ++i) {
        const Ctl id = Ctl(i);
        const QString name = QString::fromLatin1(uilogic::ControlName(id));
        uilogic::RuleControlState& state = states[id];
        // The first ToolbarKeyCount ids must be the toolbar keys, since the number alone decides
        // whether a name is sought on the toolbar or in the menus. Inserting another id among them
        // would send keys to the wrong search.
        if (QAction* action = i < uilogic::ToolbarKeyCount ? ToolbarKey(name) : MenuItem(name)) {
            // A hidden action reads as disabled whatever it was set to: its enabled state is
            // no prior, and writing that reading back would keep it disabled once shown.
            if (action->isVisible())
                state.Enabled = action->isEnabled() ? 1 : 0;
            state.Visible = action->isVisible() ? 1 : 0;
            state.Checked = action->isChecked() ? 1 : 0;
            continue;
        }
        if (QWidget* widget = ControlWidget(name)) {
            state.Enabled = widget->isEnabled() ? 1 : 0;
            // isHidden tells whether this widget itself was hidden. isVisible would also be false
            // while a parent is not on screen, for instance before the window is first shown, and
            // the rules would take that for a verdict.
            state.Visible = widget->isHidden() ? 0 : 1;
        }
        // A selector is shown or hidden through its place on the toolbar.
        if (QAction* slot = m_toolbar1 ? m_toolbar1->findChild<QAction*>(name + QStringLiteral("Slot")) : nullptr)
            state.Visible = slot->isVisible() ? 1 : 0;
    }
    return states;
}

// One full pass: refresh the selectors, let the panel apply its rules, read the controls back,
// have uilogic work out the new states, then write back those that belong to this window. The
// order matters because each step reads what the one before it has changed.
void frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainForm()
{
    // The log-normal box's handler applies the rules from inside the panel's pass; a deeper
    // nesting would only repeat the same verdict.
    if (m_rulePassDepth > 2)
        return;
    // Passes entered at depth 0, 1 and 2 run; a fourth nested one finds 3 and returns above.
    ++m_rulePassDepth;
    // Counts down on any way out, an exception included. A missed count would stay in
    // m_rulePassDepth and in time stop the rules from running at all.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{m_rulePassDepth};

    SyncSelectorWidgets();
    // The panel's controls first: its pass runs the log-normal handler, whose changes the
    // main window's rules then read.
    if (m_controlPanel)
        m_controlPanel->ApplyPanelRules();

    // Without a control panel the entry count keeps its default value.
    uilogic::ControlReadings readings;
    if (m_controlPanel)
        readings.AnalyteEntryCount = int(m_controlPanel->Connections().AnalyteComboBox().Items.size());
    // The qualifier matters: this is the uilogic function that works out the verdicts, and the
    // plain name would mean this member. The states are read back here, after the panel's pass, so
    // they include what that pass changed.
    const uilogic::RuleResult rules = uilogic::ControlMenuAndToolBarPropertiesOfMainForm(
        uilogic::SnapshotOf(State(), mbEnableTheAddToReportButton), ReadBackControlStates(), readings);

    uilogic::ControlStateModel all;
    uilogic::WriteTo(rules.Next, all);
    // The result is sorted into a second model holding just what the binder should set on this
    // window. Ids from Label1_0 on are left out.
    uilogic::ControlStateModel mine;
    for (const auto& [name, control] : all.Controls()) {
        const Ctl id = uilogic::ControlByName(name);
        if (id >= Ctl::Label1_0)
            continue;
        // A property with no value means the rules gave no verdict, so it is not passed on and the
        // control stays as it is.
        if (control.Enabled)
            mine.SetEnabled(name, *control.Enabled);
        if (control.Visible) {
            // Visibility of a selector goes straight to its toolbar slot and is kept out of the
            // model, since the toolbar governs the box through that action. Controls without a
            // slot go through the binder.
            if (QAction* slot = m_toolbar1->findChild<QAction*>(name + QStringLiteral("Slot")))
                slot->setVisible(*control.Visible);
            else
                mine.SetVisible(name, *control.Visible);
        }
        if (control.Checked)
            mine.SetChecked(name, *control.Checked);
        if (control.Caption)
            mine.SetCaption(name, *control.Caption);
    }
    // This name belongs to the title's action, so the text appears on the menu bar. When no
    // caption is set, the one already shown stays.
    if (rules.Next.CustomCaptionSet)
        mine.SetCaption(QStringLiteral("mnuCustom"), rules.Next.CustomMenuCaption);
    BindControlStates(mine, *this);
    // While no workspace is open the panel offers nothing to edit.
    if (m_controlPanel)
        m_controlPanel->setEnabled(State().WorkspaceDatabase.IsOpen());
}

// The choice is stored in any case, but the picture is redrawn only if it posts labels and a
// workspace is open. With PictureContent 8 a new choice redraws; with 11 it is just kept.
void frmTheMainForm::LabelCombo_Click()
{
    ProgramState& s = State();
    s.DataLabelChoice = LabelCombo().ListIndex;
    if (PostsDataLabels(s.PictureContent) && s.WorkspaceDatabase.IsOpen())
        RedrawPicture(false);
}

// Switches the GIS layers on or off. It expects the item's mark to show the state before the
// click, which is why the menu's lambda puts the mark back first. Without the item or the picture
// properties it returns and leaves that mark alone.
void frmTheMainForm::ShowGISMenu_Click()
{
    QAction* item = MenuItem(QStringLiteral("ShowGISMenu"));
    clsPictureProperties* picture = State().PictureProperties.get();
    if (!item || !picture)
        return;
    // This has to come before ShowingGIS changes, as it asks whether the layers were showing until
    // now. If so, the zoom mark belonged to the GIS view and is dropped.
    if (picture->ShowingXY && picture->ShowingGIS)
        picture->ThePictureIsZoomed = false;
    if (item->isChecked()) {
        picture->ShowingGIS = false;
    } else {
        // With no layer switched on there is nothing to show: the item stays unchecked.
        picture->ShowingGIS = modGraphicFunctionsLibrary::AnyGISLayerOn();
    }
    // The mark follows the outcome and not the click, so it stays off when no layer is on.
    item->setChecked(picture->ShowingGIS);
    // Here ShowingGIS is the new value. Switching on in the XY view takes the zoom mark from the
    // map window's GIS view; switching off fails this test and keeps the false set above.
    if (picture->ShowingXY && picture->ShowingGIS && m_map)
        picture->ThePictureIsZoomed = m_map->GISViewWasZoomed();
    RedrawPicture(false);
}

