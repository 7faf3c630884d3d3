#include "FormsFixture.h"

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/mainwindow/modProgramSettings.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/newworkspace/frmColumnDefinitionsForm.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"
#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"
#include "app/ui/logic/mainwindow/RuleControls.h"
#include "app/ui/logic/mainwindow/ToolbarKeys.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

struct CommandSurface : FormsFixture {
    // Creates (and so opens) a workspace over the fixture's soil samples.
    void OpenSoilWorkspace()
    {
        main->NewMenu_Click();
        auto* start = Shown<frmWorkspaceCreationStartupScreen>();
        ASSERT_NE(start, nullptr);
        start->Command1_Click(1);
        auto* files = Shown<frmWorkspaceFileChoiceForm>();
        ASSERT_NE(files, nullptr);
        files->Text1(0)->setText(WriteSamples());
        files->Text1(1)->setText(QDir(folder.path()).filePath("Site"));
        files->Command2_Click(2);
        auto* columns = Shown<frmColumnDefinitionsForm>();
        ASSERT_NE(columns, nullptr);
        SubmitTheDataEditorWhenShown();
        columns->Command3_Click(2);
        Flush();
        ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    }

    QStringList EnabledKeys() const
    {
        QStringList keys;
        for (QAction* key : main->TheMainToolBar()->actions())
            if (key->isEnabled())
                keys << key->objectName();
        return keys;
    }

    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    static void Choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    long IndexOf(const QString& name) const
    {
        const ProgramState& s = State();
        for (long i = 1; i <= s.NumberOfContaminants; ++i)
            if (s.ContaminantNames(i) == name)
                return i;
        return 0;
    }
};

TEST_F(CommandSurface, ToolbarsMenusAndTheStartUpRulePass)
{
    Start();
    // The 38 keys in order, with their tool tips.
    const QList<QAction*> keys = main->TheMainToolBar()->actions();
    ASSERT_EQ(keys.size(), 38);
    for (int i = 0; i < 38; ++i) {
        const uilogic::ToolbarKey& key = uilogic::ToolbarKeyTable()[std::size_t(i)];
        EXPECT_EQ(keys[i]->objectName(), key.Key);
        EXPECT_EQ(keys[i]->toolTip(), key.ToolTip) << key.Key.toStdString();
        EXPECT_EQ(keys[i]->objectName(), uilogic::ControlName(uilogic::ToolbarKeyControl(i + 1)));
    }
    EXPECT_TRUE(main->ToolbarKey("DataRiskTool")->toolTip().isEmpty());
    EXPECT_TRUE(main->ToolbarKey("SpaceDefinitionManagerTool")->isCheckable());
    EXPECT_EQ(main->AnalyteSelector()->toolTip(), "Analytes");
    EXPECT_EQ(main->MediaSelector()->toolTip(), "Data Type");
    EXPECT_EQ(main->AnalysisTypeSelector()->toolTip(), "Analysis Type");

    // Every control of the rules' registry exists under its name with its caption.
    for (int i = int(uilogic::Ctl::FileMenu); i < int(uilogic::Ctl::cmbAnalysisType); ++i) {
        const auto id = uilogic::Ctl(i);
        QAction* item = main->MenuItem(uilogic::ControlName(id));
        ASSERT_NE(item, nullptr) << uilogic::ControlName(id);
        const QString caption = uilogic::ControlCaption(id);
        if (!caption.isEmpty()) {
            EXPECT_EQ(QString(item->text()).remove('&'), caption) << uilogic::ControlName(id);
        }
    }
    QStringList titles;
    for (QAction* title : main->menuBar()->actions())
        titles << title->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Graphics", "&Maps", "&Setup", "&Human Health", "&Ecological",
                                   "&Custom", "G&IS", "&Reports", "&Tools", "&Help", "PictureHelper", "Polygon"}));
    // The analysis menus wait for their analysis; the pop-ups never show in the bar.
    for (const char* hidden : {"mnuHumanHealthRisk", "mnuEcological", "mnuCustom", "PictureHelper", "Polygon"})
        EXPECT_FALSE(main->MenuItem(hidden)->isVisible()) << hidden;
    EXPECT_NE(main->findChild<QMenu*>("picturehelp"), nullptr);
    EXPECT_NE(main->findChild<QMenu*>("PolygonMenu"), nullptr);

    // No workspace: only Open and the sampling extent can be pressed.
    EXPECT_EQ(EnabledKeys(), (QStringList{"OpenTool", "EmptyFilePlot"}));
    EXPECT_FALSE(main->ToolbarKey("DataTool")->isVisible());
    EXPECT_TRUE(main->ToolbarKey("EmptyFilePlot")->isVisible());
    for (const char* menu : {"MapsMenu", "ToolsMenu", "GraphicsMenu", "mnureports"})
        EXPECT_FALSE(main->MenuItem(menu)->isEnabled()) << menu;
    EXPECT_TRUE(main->MenuItem("FileMenu")->isEnabled());
    EXPECT_FALSE(main->MediaSelector()->isEnabled());
}

TEST_F(CommandSurface, ToolbarKeysShowPicturesOfTheIconTheme)
{
    const QString themeBefore = QIcon::themeName();
    bool installed = false;
    for (const QString& path : QIcon::themeSearchPaths())
        installed = installed || QFileInfo(QDir(path).filePath("oxygen/index.theme")).isFile();
    if (!installed)
        GTEST_SKIP() << "the oxygen icon theme that scripts/setup installs is not here";

    Start();
    EXPECT_EQ(QIcon::themeName(), "oxygen");
    for (const uilogic::ToolbarKey& key : uilogic::ToolbarKeyTable()) {
        const QIcon icon = main->ToolbarKey(key.Key)->icon();
        EXPECT_TRUE(uilogic::ThemeIconNamesFor(key.Key).contains(icon.name())) << key.Key.toStdString();
        EXPECT_FALSE(icon.pixmap(24, 24).isNull()) << key.Key.toStdString();
    }
    EXPECT_EQ(main->MenuItem("ShowHistogramMenu")->icon().name(), "view-object-histogram-linear");
    Keep(main->TheMainToolBar(), "toolbar-keys");

    // A theme named in plexa.ini that is not installed leaves the desktop's; keys whose names
    // that one lacks show their initials, drawn here, with no theme name.
    main.reset();
    QIcon::setThemeName("hicolor");
    modProgramSettings::SetIconThemeName("no-such-theme");
    Start();
    EXPECT_EQ(QIcon::themeName(), "hicolor");
    const QIcon letters = main->ToolbarKey("ProbabilityTool")->icon();
    EXPECT_TRUE(letters.name().isEmpty());
    EXPECT_FALSE(letters.pixmap(24, 24).isNull());
    QIcon::setThemeName(themeBefore);
}

TEST_F(CommandSurface, OpenSwitchAndMapEndToEnd)
{
    Start();
    OpenSoilWorkspace();
    const ProgramState& s = State();
    // The set-up filled the selectors and drew the data map of the first contaminant.
    EXPECT_EQ(Items(main->AnalyteSelector()), (QStringList{"Lead", "Zinc", "Pooled Data"}));
    EXPECT_EQ(main->AnalyteSelector()->currentText(), "Lead");
    EXPECT_EQ(main->AnalysisTypeSelector()->currentIndex(), 0);
    EXPECT_TRUE(main->MediaSelector()->isEnabled());
    EXPECT_EQ(s.CurrentContaminantIndex, IndexOf("Lead"));
    EXPECT_TRUE(main->ToolbarKey("DataTool")->isEnabled());
    EXPECT_TRUE(main->ToolbarKey("DataTool")->isVisible());

    // A key press runs the map road once: the data map, its Maps check mark.
    main->ToolbarKey("GridTool")->trigger();
    EXPECT_EQ(s.PictureContent, 7);
    EXPECT_TRUE(main->MenuItem("GridMenu")->isChecked());
    main->ToolbarKey("DataTool")->trigger();
    EXPECT_EQ(s.PictureContent, 1);
    EXPECT_TRUE(main->MenuItem("DataMenu")->isChecked());
    EXPECT_FALSE(main->MenuItem("GridMenu")->isChecked());
    EXPECT_FALSE(s.ANullPictureIsPresent);

    // A Maps item presses its key: the mark moves only with the command.
    main->MenuItem("GridMenu")->trigger();
    EXPECT_EQ(s.PictureContent, 7);
    EXPECT_TRUE(main->MenuItem("GridMenu")->isChecked());
    EXPECT_FALSE(main->MenuItem("DataMenu")->isChecked());

    // Another contaminant: its data and the data map.
    Choose(main->AnalyteSelector(), "Zinc");
    EXPECT_EQ(main->LastSwitchOutcome(), uilogic::SwitchOutcome::Switched);
    EXPECT_EQ(s.CurrentContaminantIndex, IndexOf("Zinc"));
    EXPECT_EQ(s.PictureContent, 1);
    EXPECT_TRUE(main->ControlPanel()->MultipleModelGrid()->isHidden());
    // The entry already loaded changes nothing.
    Choose(main->AnalyteSelector(), "Zinc");
    EXPECT_EQ(main->LastSwitchOutcome(), uilogic::SwitchOutcome::Unchanged);

    // "Pooled Data" is the pooled item of the current medium.
    Choose(main->AnalyteSelector(), "Pooled Data");
    EXPECT_EQ(s.CurrentContaminantIndex, s.NumberOfContaminants + s.MediaData->MediaID());
    EXPECT_FALSE(main->ControlPanel()->MultipleModelGrid()->isHidden());
    EXPECT_FALSE(main->ToolbarKey("Variography")->isEnabled());
    Choose(main->AnalyteSelector(), "Lead");
    EXPECT_TRUE(main->ControlPanel()->MultipleModelGrid()->isHidden());

    // Through the window interface a key press runs once, whatever its button shows.
    main->ToolbarKey("GridTool")->setEnabled(false);
    MainWindowCalls(main.get()).PressToolbarKey("GridTool");
    EXPECT_EQ(s.PictureContent, 7);

    // An entry the check refuses: the message, and the lists and picture stay as they were.
    main->ControlPanel()->Model().SetText("SizeBox(0)", "ten");
    answers->AnswerMessage(ui::MsgResult::Ok, "You must enter valid numerical values into the grid specifications.");
    Choose(main->AnalyteSelector(), "Zinc");
    EXPECT_EQ(main->LastSwitchOutcome(), uilogic::SwitchOutcome::RefusedByCheck);
    EXPECT_EQ(main->AnalyteSelector()->currentText(), "Lead");
    EXPECT_EQ(s.CurrentContaminantIndex, IndexOf("Lead"));
    EXPECT_EQ(s.PictureContent, 7);
    main->ControlPanel()->Model().SetText("SizeBox(0)", "10");
    MainWindowCalls(main.get()).PressToolbarKey("DataTool");
    EXPECT_EQ(s.PictureContent, 1);

    main->resize(1400, 950);
    main->show();
    Flush();
    Keep(main.get(), "main_window_data_map");
}

} // namespace

namespace {

// The map's panel of the status bar shows a long decision text whole, beside the main panel's
// text, on a narrow window as on a wide one; a short text stays on one line.
TEST_F(CommandSurface, TheMapsPanelOfTheStatusBarShowsALongTextWhole)
{
    const QString longText =
        "Cleanup Goal: 0.015/Blocks: 29 x 40 x 1=1160 Clean 99 blocks. Equivalent to 990000 cubic (square for 2d) "
        "units.  Decided at the Target Health Index (Noncarcinogens). Left out where its samples do not reach: "
        "Copper (770 of 1160 blocks).";
    Start();
    QLabel* panel = main->StatusPanel2();
    QStatusBar* bar = main->statusBar();
    main->show();
    main->SetStatusText("Ready.");
    for (const int width : {1600, 1000, 1200}) {
        for (const QString& text : {longText, QStringLiteral("Time Expired: 0:0:7")}) {
            SCOPED_TRACE(QString("%1 px, %2").arg(width).arg(text.left(12)).toStdString());
            main->resize(width, 800);
            panel->setText(text);
            // The bar takes the panel's new height one posted layout after another.
            for (int round = 0; round < 4; ++round)
                Flush();
            const QRect wrapped =
                panel->fontMetrics().boundingRect(QRect(0, 0, panel->width(), 10000), Qt::TextWordWrap, text);
            EXPECT_LE(wrapped.height(), panel->height()) << "the whole text fits in the panel";
            EXPECT_LE(panel->geometry().right(), bar->width());
            EXPECT_GT(panel->x(), bar->fontMetrics().horizontalAdvance("Calculating . . . 100% (0:0:59)"))
                << "the main panel keeps room for a gridding's progress";
            if (!text.startsWith("Cleanup"))
                EXPECT_LT(panel->height(), 2 * panel->fontMetrics().lineSpacing());
        }
    }
}

}  // namespace
