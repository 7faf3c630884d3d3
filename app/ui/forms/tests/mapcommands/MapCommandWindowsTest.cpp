/*
 * Sends map commands and toolbar key presses to a live main window and checks what they leave
 * behind: the message caption, item check marks, enabled states and the shared program state.
 * Start() comes first in each test, since the helpers reach through `main`. Tests about menu items
 * then create actions under known object names, run one command and look the same names up again.
 */
#include "FormsFixture.h"

#include "app/graphics/PictureProcedures.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/logic/mainwindow/MapsMenuMarks.h"
#include "app/ui/logic/mainwindow/ToolbarKeys.h"

#include <QAction>
#include <QStatusBar>

namespace {

struct MapCommands : FormsFixture {
    // Actions of these names stand in for the menus and keys the command surface will add.
    void AddActions(const std::vector<QString>& names)
    {
        for (const QString& name : names) {
            auto* action = new QAction(name, main.get());
            // Action() finds items by object name, not by their text, so the name has to be set
            // here as well as in the constructor.
            action->setObjectName(name);
            // A QAction that is not checkable ignores setChecked, and the check mark tests would
            // then read false whatever the command did.
            action->setCheckable(true);
            action->setEnabled(true);
        }
    }
    // Null when no action has this name. The tests dereference the result directly, so the name
    // must have been added first.
    QAction* Action(const QString& name) const { return main->findChild<QAction*>(name); }
    QString GeneralMessage() { return main->MapWindow()->Host().GeneralMessageLabel().caption; }
};

TEST_F(MapCommands, TheNullPictureShowsItsFixedTextWithTheMessageBelow)
{
    Start();
    bool shown = true;
    main->SetupANullPicture(shown, "An error has occured (X) ErrorId = 5 ErrorLocation = \\A");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(GeneralMessage().startsWith(QStringLiteral("Something happened that caused the picture not to draw. You might have canceled the process, had an "
                       "invalid parameter, or the model couldn't produce the results. To get rid of this screen, correct "
                       "any reported errors and/or try pushing another button, such as the data button.")));
    EXPECT_TRUE(GeneralMessage().endsWith("An error has occured (X) ErrorId = 5 ErrorLocation = \\A"));
    // With no error text the caption must equal the fixed text exactly, which also shows that the
    // earlier error was replaced and not appended to.
    main->SetupANullPicture(shown, "");
    EXPECT_EQ(GeneralMessage(), QStringLiteral("Something happened that caused the picture not to draw. You might have canceled the process, had an "
                       "invalid parameter, or the model couldn't produce the results. To get rid of this screen, correct "
                       "any reported errors and/or try pushing another button, such as the data button."));
}

TEST_F(MapCommands, TheMapsCheckMarkMovesOnTheMainWindowsItems)
{
    Start();
    AddActions(uilogic::MapsItemsInUncheckOrder());
    AddActions({"mnuPointDose", "mnuDoseMap"});
    // This mark is set by hand and must survive both presses: clearing is limited to the items in
    // the uncheck list.
    Action("mnuPointDose")->setChecked(true);
    main->AdjustMenuItemsAfterMappingButtonIsPressed("GridTool");
    EXPECT_TRUE(Action("GridMenu")->isChecked());
    main->AdjustMenuItemsAfterMappingButtonIsPressed("DoseMap");
    for (const QString& item : uilogic::MapsItemsInUncheckOrder())
        EXPECT_FALSE(Action(item)->isChecked()) << item.toStdString();
    EXPECT_TRUE(Action("mnuPointDose")->isChecked());
}

TEST_F(MapCommands, TheNullPictureRuleSetDisablesTheMainWindowsItems)
{
    Start();
    AddActions(uilogic::ControlsDisabledForANullPicture());
    // DataTool is the control: it starts enabled like the others and must stay so, which rules out
    // a command that disables everything.
    AddActions({"DataTool"});
    main->SetEnabledAndDisabledPropertiesForANullPicture();
    for (const QString& name : uilogic::ControlsDisabledForANullPicture())
        EXPECT_FALSE(Action(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(Action("DataTool")->isEnabled());
}

TEST_F(MapCommands, AKeyPressedWithoutACurrentItemEndsOnTheNullPicture)
{
    Start();
    // A value set beforehand, so that finding 1 afterwards shows the failed key left the picture
    // content alone.
    State().PictureContent = 1;
    main->TheMainToolBar_ButtonClick("EstimationTool");
    EXPECT_TRUE(State().ANullPictureIsPresent);
    EXPECT_EQ(State().PictureContent, 1);
    EXPECT_TRUE(GeneralMessage().endsWith("An error has occured (Invalid Parameter.) ErrorId = 0 ErrorLocation = NA"));
    EXPECT_EQ(main->StatusText(), "Ready.");
}

TEST_F(MapCommands, TheSamplingExtentKeyClearsTheNullPicture)
{
    Start();
    // A reference to the state's own flag, so SetupANullPicture marks the program state itself and
    // the key press has something to clear.
    bool& shown = State().ANullPictureIsPresent;
    main->SetupANullPicture(shown, "earlier failure");
    main->TheMainToolBar_ButtonClick("EmptyFilePlot");
    EXPECT_EQ(State().PictureContent, 11);
    EXPECT_FALSE(State().ANullPictureIsPresent);
    EXPECT_FALSE(main->MapWindow()->Host().GeneralMessageLabel().visible);
    EXPECT_EQ(main->StatusText(), "Ready.");
}

TEST_F(MapCommands, AKeyPressedByAnotherWindowRunsItsRoadOnceWhateverItsButtonShows)
{
    Start();
    // Reset to 1 before each press, so that reading 11 proves this press ran and not an earlier
    // one.
    State().PictureContent = 1;
    MainWindowCalls(main.get()).PressToolbarKey("EmptyFilePlot");
    EXPECT_EQ(State().PictureContent, 11);

    // The toolbar's key runs the same road when clicked; a press by the program does not
    // go through the button (no second run) and is not stopped by the rules' verdict on it.
    QAction* key = main->ToolbarKey("EmptyFilePlot");
    ASSERT_NE(key, nullptr);
    int triggered = 0;
    QObject::connect(key, &QAction::triggered, [&] { ++triggered; });
    // Qt ignores trigger() on a disabled action. A press routed through the button would therefore
    // leave the content at 1 and the counter at 0.
    key->setEnabled(false);
    State().PictureContent = 1;
    MainWindowCalls(main.get()).PressToolbarKey("EmptyFilePlot");
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(State().PictureContent, 11);
    key->setEnabled(true);
    State().PictureContent = 1;
    key->trigger();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(State().PictureContent, 11);
}

} // namespace
