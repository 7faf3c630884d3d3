#include "app/ui/forms/mainwindow/modUserInterface.h"

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "platform/ui/EditableGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>

#include <vector>

namespace modUserInterface {

namespace {

void SetChecked(frmTheMainForm* main, const char* name, bool checked)
{
    if (QAction* item = main->MenuItem(name))
        item->setChecked(checked);
}

void SetEnabled(frmTheMainForm* main, const char* name, bool enabled)
{
    if (QAction* item = main->MenuItem(name))
        item->setEnabled(enabled);
}

void HideMenu(frmTheMainForm* main, const char* name)
{
    if (QMenu* menu = main->findChild<QMenu*>(name))
        menu->menuAction()->setVisible(false);
}

// Windows that belong to nobody but themselves go for good; a dialog its caller holds is
// hidden and left to that caller.
void Unload(QWidget* window)
{
    window->hide();
    if (window->testAttribute(Qt::WA_DeleteOnClose))
        window->deleteLater();
}

// The program's own windows (named after their form) that are open at the top level.
std::vector<QWidget*> LoadedForms()
{
    std::vector<QWidget*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName().startsWith("frm"))
            forms.push_back(widget);
    return forms;
}

void UncheckButton(QAbstractButton* button)
{
    // An option button of an exclusive group can only be unchecked with the group's rule
    // lifted for the moment.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

} // namespace

void ClearControls(QWidget* window)
{
    if (!window)
        return;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Emptying a control is no choice of the user's: its handlers would act on a window
        // (and a state) that is being torn down.
        const QSignalBlocker quiet(control);
        if (auto* grid = qobject_cast<ui::EditableGrid*>(control))
            grid->Clear();
        else if (auto* line = qobject_cast<QLineEdit*>(control)) {
            if (!qobject_cast<QComboBox*>(line->parentWidget()))
                line->clear();
        } else if (auto* text = qobject_cast<QTextEdit*>(control))
            text->clear();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->clear();
        else if (auto* list = qobject_cast<QListWidget*>(control))
            list->clear();
        else if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control) ||
                 (qobject_cast<QToolButton*>(control) && static_cast<QToolButton*>(control)->isCheckable()))
            UncheckButton(static_cast<QAbstractButton*>(control));
        else if (control->objectName() == "GraphicsPictureBox" || control->property("pictureBox").toBool()) {
            if (auto* picture = qobject_cast<draw::PictureBoxWidget*>(control))
                picture->Surface().Cls();
            else if (auto* label = qobject_cast<QLabel*>(control))
                label->clear();
            control->setEnabled(false);
        }
    }
}

void ResetUserInterface()
{
    frmTheMainForm* main = frmTheMainForm::Instance();
    frmMap* map = main ? main->MapWindow() : nullptr;
    frmControlPanel* panel = (main && main->ControlPanelIsLoaded()) ? main->ControlPanel() : nullptr;

    if (map) {
        map->RemoveAllJudgementalVertices();
        map->cmdRememberUserDefined()->hide();
    }
    if (main) {
        SetChecked(main, "mnuViewThreeD", false);
        SetChecked(main, "NoteBookMenu", false);
    }
    if (panel) {
        panel->MultipleModelGrid()->hide();
        panel->setWindowTitle("Control Panel");
        if (main && main->ControlPanelFrame())
            main->ControlPanelFrame()->setWindowTitle("Control Panel");
    }
    if (map) {
        map->setWindowTitle("");
        if (main->MapFrame())
            main->MapFrame()->setWindowTitle("");
        map->Label1()->hide();
        map->lblGeneralMessage()->hide();
        // The legend goes with the picture it explained.
        draw::Surface& legend = map->pbxColorLegend()->Surface();
        legend.Cls();
        legend.setVisible(false);
    }
    if (main) {
        main->setWindowTitle("Plexa");
        for (const char* name : {"ZoomMenu", "ZoomOutMenu", "RestoreMenu"})
            SetChecked(main, name, false);
        for (const char* name : {"CopyPolygonMenu", "PastePolygonMenu", "ShiftPictureMenu"})
            SetEnabled(main, name, false);
        for (const char* name : {"HumanHealthMenu", "EcologicalMenu", "CustomMenu"})
            HideMenu(main, name);
        main->ClearStatusPanels();
    }
    if (map)
        if (QWidget* viewer = map->findChild<QWidget*>("Orvex1"))
            viewer->hide();
    if (main)
        main->UnloadLegendManager();

    // Every window is visited once; all but the three main windows are unloaded.
    if (main)
        ClearControls(main);
    if (panel)
        ClearControls(panel);
    if (map)
        ClearControls(map);
    for (QWidget* form : LoadedForms()) {
        if (form == main)
            continue;
        ClearControls(form);
        Unload(form);
    }
}

} // namespace modUserInterface
