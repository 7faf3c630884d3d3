/*
 * Drives the legend manager inside the running main form, with a developed estimation on the map
 * and a fresh workspace database open. Menu triggers, button clicks and mouse presses go in
 * through the widgets, and the results are read back from the shared ProgramState, the current map
 * structure and grabbed pixels. A test calls StartWithPicture before it touches the map or the
 * menu item, and triggers the item before it uses the manager. Legend choices are held per picture
 * kind in LegendKeys, so most checks compare that array with what was really drawn.
 */
#include "FormsFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/legendmanager/frmLegendManager.h"
#include "app/graphics/legendmanager/frmNewLegendName.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/modUserInterface.h"
#include "app/workspace/tables/modDatabaseOperations_Legends.h"
#include "platform/dao/Database.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest/QTest>

#include <set>

namespace {

struct LegendManagerWindow : FormsFixture {
    // Both pointers belong to the current main form and stay null until StartWithPicture has run.
    frmMap* map = nullptr;
    QAction* item = nullptr;

    // A failed ASSERT leaves only this function, not the calling test, which would then carry on
    // with map or item possibly still null.
    void StartWithPicture()
    {
        Start();
        graphics::fixtures::BuildEstimationWorkspace();
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        ProgramState& s = State();
        s.PlexaFileType = 1;
        s.WorkspaceFileName = QDir(folder.path()).filePath("open.pxa");
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(s.WorkspaceFileName);
        // The per-item arrays the command rules read of the current contaminant.
        const long c = s.CurrentContaminantIndex;
        s.ContaminantIsRegisteredForCurrentAnalysis.ReDim(0, c);
        s.SoftDataIndexes.ReDim(0, c);
        s.ContaminantIsLogTransformed.ReDim(0, c);
        ASSERT_TRUE(s.GeospatialParameters && s.GeospatialParameters->Find(QString::number(c)));
        map = main->MapWindow();
        main->ShowMapWindow();
        main->MapFrame()->resize(820, 620);
        item = main->MenuItem("mnuLegendManager");
        ASSERT_TRUE(Draw());
        // The menu item's enabled state is worked out from ProgramState by this call, so it comes
        // after the state is filled and the picture is drawn.
        main->ControlMenuAndToolBarPropertiesOfMainForm();
    }

    void TearDown() override
    {
        // The database file lies in the fixture's folder, so it is closed before the base class
        // cleans up. The check covers a test that stopped before the database was created.
        if (State().WorkspaceDatabase.IsOpen())
            State().WorkspaceDatabase.Close();
        FormsFixture::TearDown();
    }

    bool Draw()
    {
        const bool drawn = graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(),
                                                        main->StatusBarSink(), nullptr, false, main->Drawing());
        // Delivers pending paint events, so that callers see the widgets as drawn.
        QCoreApplication::processEvents();
        return drawn;
    }

    // Null while no manager is loaded. Tests ask again after a close or reset instead of keeping
    // the pointer.
    frmLegendManager* Manager() const { return main->LegendManager(); }

    // Picks an entry as a user would. setCurrentIndex does not emit the signal for a user's pick,
    // so the handler is called directly. An entry that is not in the list gives index -1 and no
    // failure here.
    void Choose(const QString& entry)
    {
        QComboBox* list = Manager()->cmbLegends();
        list->setCurrentIndex(list->findText(entry));
        Manager()->cmbLegends_Click();
    }

    // The mask drops the alpha byte, so qRgb(0, 0, 160), which is 0xFF0000A0, is stored as
    // 0x0000A0. Expected colours need the same mask before they are looked up.
    static std::set<QRgb> ColoursOf(const QImage& image)
    {
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y) & 0xFFFFFF);
        return colours;
    }
};

} // namespace

TEST_F(LegendManagerWindow, TheViewItemAndTheLegendBoxToggleIt)
{
    Start();
    EXPECT_FALSE(main->MenuItem("mnuLegendManager")->isEnabled()) << "no workspace";
    // The first main form goes before StartWithPicture calls Start again, so map and item are
    // taken from the second one.
    main.reset();
    Flush();

    StartWithPicture();
    EXPECT_TRUE(item->isEnabled());
    State().ANullPictureIsPresent = true;
    // Setting the flag alone does not change the item; the rules have to be run again.
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    EXPECT_FALSE(item->isEnabled());
    State().ANullPictureIsPresent = false;
    main->ControlMenuAndToolBarPropertiesOfMainForm();

    item->trigger();
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Manager()->isVisible());
    EXPECT_EQ(Manager()->cmbLegends()->currentText(), "Default Continuous");
    frmLegendManager* loaded = Manager();
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Manager()->isVisible());
    EXPECT_EQ(Manager(), loaded) << "hiding keeps it loaded";

    // A right press on the map's legend box runs the same command.
    ASSERT_FALSE(map->pbxColorLegend()->isHidden());
    QTest::mousePress(map->pbxColorLegend(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(map->pbxColorLegend(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Manager()->isVisible());

    // The close box unloads it and clears the check mark.
    Manager()->parentWidget()->close();
    Flush();
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_FALSE(item->isChecked());

    // So does the workspace reset.
    item->trigger();
    ASSERT_NE(Manager(), nullptr);
    modUserInterface::ResetUserInterface();
    Flush();
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_FALSE(item->isChecked());
}

TEST_F(LegendManagerWindow, ApplyAndDeleteReachThePictureShown)
{
    StartWithPicture();
    ProgramState& s = State();
    ASSERT_EQ(s.PictureContent, 8);
    item->trigger();

    Choose("Default Categorical");
    Manager()->Command2()->click();
    EXPECT_EQ(s.LegendKeys(8), "Default Categorical");
    // The key above shows that the choice was stored; the key in the map structure shows that the
    // picture was drawn with it.
    EXPECT_EQ(graphics::CurrentMapStructure()->Legend->Key(), "Default Categorical") << "redrawn";

    // Before any picture, Apply keeps the choice in element 0, which no picture kind uses.
    s.PictureContent = 0;
    Choose("Risk Scale");
    Manager()->Command2()->click();
    EXPECT_EQ(s.LegendKeys(0), "Risk Scale");
    s.PictureContent = 8;

    // Deleting a legend two picture kinds use gives both the first legend; the picture shown
    // is redrawn when it was one of them, and only then.
    graphics::BuildNewLegend(*s.Legends, "Mine", "Risk Scale");
    graphics::BuildNewLegend(*s.Legends, "Other", "Risk Scale");
    s.LegendKeys(8) = "Mine";
    s.LegendKeys(9) = "Mine";
    s.LegendKeys(17) = "Other";
    ASSERT_TRUE(Draw());
    // The two legends went straight into the collection, so the list must be refilled before
    // Choose can find them.
    Manager()->UpdateLegendNames();
    Choose("Mine");
    Manager()->Command1()->click();
    EXPECT_EQ(s.LegendKeys(8), "Default Continuous");
    EXPECT_EQ(s.LegendKeys(9), "Default Continuous");
    EXPECT_FALSE(s.Legends->Contains("Mine"));
    EXPECT_EQ(graphics::CurrentMapStructure()->Legend->Key(), "Default Continuous") << "redrawn";

    // The key would read "Default Continuous" with or without a redraw, so the structure itself is
    // compared. Kind 17 is not the picture shown, which is still 8.
    const auto drawnBefore = graphics::CurrentMapStructure();
    Choose("Other");
    Manager()->Command1()->click();
    EXPECT_EQ(s.LegendKeys(17), "Default Continuous");
    EXPECT_EQ(graphics::CurrentMapStructure(), drawnBefore) << "not redrawn";
}

TEST_F(LegendManagerWindow, TheRendererDrawsTheBandWithoutLabels)
{
    StartWithPicture();
    item->trigger();
    QCoreApplication::processEvents();
    const QImage continuous = Manager()->pbxLegend()->grab().toImage();
    EXPECT_GE(ColoursOf(continuous).size(), 100u) << "the spectrum";
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        main->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/legend-manager-main.png");

    Choose("Professional Judgment Scale");
    QCoreApplication::processEvents();
    const QImage categorical = Manager()->pbxLegend()->grab().toImage();
    // Eleven classes in their colours and the frame, and no label text on the band.
    const std::set<QRgb> colours = ColoursOf(categorical);
    EXPECT_TRUE(colours.count(qRgb(0, 0, 160) & 0xFFFFFF));
    EXPECT_TRUE(colours.count(qRgb(255, 155, 55) & 0xFFFFFF));
    // Eleven classes and one frame colour make 12, which leaves room for two more. Smoothed label
    // text would add many blended shades and pass the limit.
    EXPECT_LE(colours.size(), 14u);
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        Manager()->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/legend-manager-categorical.png");
}

TEST_F(LegendManagerWindow, ANameNoColumnCanTakeSurvivesTheDialogASaveAndAReload)
{
    StartWithPicture();
    item->trigger();
    const QString odd = QStringLiteral("Odd ] \"name\"; DROP");
    // Set up before Choose, because the dialog opens and is answered while Choose runs.
    WhenShown<frmNewLegendName>([&](frmNewLegendName* dialog) {
        dialog->txtNewLegendName()->setText(odd);
        dialog->Command1()->click();
    });
    Choose("(New Categorical)");
    EXPECT_EQ(Manager()->cmbLegends()->currentText(), odd);

    answers->AnswerMessage(ui::MsgResult::Ok, "reserved");
    WhenShown<frmNewLegendName>([&](frmNewLegendName* dialog) {
        dialog->txtNewLegendName()->setText("TABLEINDEXER");
        dialog->Command1()->click();
        // A refused name leaves the dialog open, so it has to be cancelled before Choose can
        // return.
        EXPECT_TRUE(dialog->isVisible());
        dialog->cmdCancel()->click();
    });
    Choose("(New Continuous Palette)");

    dao::Database& db = State().WorkspaceDatabase;
    modDatabaseOperations::SaveLegendKeys(db, State().LegendKeys);
    modDatabaseOperations::SaveLegendCollection(db, *State().Legends);
    // Both start empty, so what is checked below comes from the database and not from
    // ProgramState.
    graphics::PictureLegendKeyArray keys;
    graphics::colLegends reloaded;
    modDatabaseOperations::LoadLegendTables(db, keys, reloaded);
    ASSERT_EQ(reloaded.Count(), 5);
    // Items count from 1, so the legend added last is number 5 of 5, and the refused name has
    // added none.
    EXPECT_EQ(reloaded.Item(5)->Key(), odd);
    EXPECT_EQ(reloaded.Item(5)->NumberOfCategories(), 5);
    EXPECT_FALSE(reloaded.Contains("TABLEINDEXER"));
}
