// The main window's side of the map window's two polygon tools: the Select tool and the
// space-definition tool with its manager.

#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/mapwindow/MapPictureEvents.h"
#include "app/ui/forms/mapwindow/frmPolygons.h"
#include "app/ui/forms/mapwindow/frmSpaceDefinition.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mapwindow/PolygonTools.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace {

// The windows as the tools reach them: the map window's polygon operations, and the main
// window's menus, keys, pointers, status bar and dialogs.
class PolygonToolWindowsOfMain : public uilogic::PolygonToolWindows {
public:
    explicit PolygonToolWindowsOfMain(frmTheMainForm& main) : m_main(main), m_map(*main.MapWindow()) {}

    void ConfigureSpatialInclusions() override { Map().ConfigureSpatialInclusions(); }
    void DisableAll() override { Map().DisableAll(); }
    void SetFinishedEnabled(bool enabled) override { Map().SetFinishedEnabled(enabled); }
    void SetFinishedVisible(bool visible) override { Map().SetFinishedVisible(visible); }
    void DefaultScreenPointer() override { Map().DefaultScreenPointer(); }
    void ReferenceCircleSize(double& width, double& height) override { Map().ReferenceCircleSize(width, height); }
    void OverlayChanged() override { Map().OverlayChanged(); }
    std::shared_ptr<clsPolygons> CollectionPolygons() override { return Map().CollectionPolygons(); }
    long SelectedUserSample() const override { return Map().SelectedUserSample(); }
    void ForgetSelectedUserSample() override { Map().ForgetSelectedUserSample(); }

    void ShowAndRestoreMap() override { m_main.ShowMapWindow(); }
    void SetSelectMenuChecked(bool checked) override
    {
        if (QAction* item = m_main.MenuItem(QStringLiteral("SelectMenu")))
            item->setChecked(checked);
    }
    void SetToolbarKeyPressed(const QString& key, bool pressed) override
    {
        if (QAction* button = m_main.ToolbarKey(key))
            button->setChecked(pressed);
    }
    void LeaveShiftPicture() override
    {
        if (QAction* item = m_main.MenuItem(QStringLiteral("ShiftPictureMenu")))
            item->setChecked(false);
        for (const char* name : {"XShiftLine", "YShiftLine", "TraceLine"})
            if (QWidget* line = m_map.findChild<QWidget*>(QLatin1String(name)))
                line->hide();
    }
    void CrossHairPointer() override { m_map.GraphicsPictureBox()->setCursor(Qt::CrossCursor); }
    void HourglassPointer() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
    void DefaultPointers() override
    {
        Map().DefaultScreenPointer();
        m_map.GraphicsPictureBox()->unsetCursor();
    }
    void ShowSpaceDefinitionManager() override
    {
        frmSpaceDefinition manager(&m_main);
        manager.exec();
    }
    void UnloadPolygonCollection() override { frmPolygons::UnloadTheCollection(); }
    void SetStatusText(const QString& text) override { m_main.SetStatusText(text); }
    void CriticalWarning(const QString& text, const QString& title) override
    {
        ui::MsgBox(text, ui::MsgButtons::OkOnly, title, ui::MsgIcon::Critical);
    }

private:
    uilogic::PolygonWindows& Map() const { return MapPictureEvents::Of(m_map)->Windows(); }

    frmTheMainForm& m_main;
    frmMap& m_map;
};

// Runs one tool operation over the map window's overlay.
template <class Operation>
void WithTools(frmTheMainForm& main, Operation operation)
{
    PolygonToolWindowsOfMain windows(main);
    MainWindowCalls calls(&main);
    uilogic::PolygonTools tools(main.MapWindow()->Overlay(), calls, windows, State());
    operation(tools);
}

} // namespace

void frmTheMainForm::SelectToolControl()
{
    WithTools(*this, [](uilogic::PolygonTools& tools) { tools.SelectToolControl(); });
}

void frmTheMainForm::SpaceDefinitionManagerControl()
{
    WithTools(*this, [](uilogic::PolygonTools& tools) { tools.SpaceDefinitionManagerControl(); });
}

void frmTheMainForm::TurnOffSelectToolForNewDataQuery()
{
    WithTools(*this, [](uilogic::PolygonTools& tools) { tools.TurnOffSelectToolForNewDataQuery(); });
}

void frmTheMainForm::TurnOffSpaceDefinitionManagerForNewDataQuery()
{
    WithTools(*this, [](uilogic::PolygonTools& tools) { tools.TurnOffSpaceDefinitionManagerForNewDataQuery(); });
}

void frmTheMainForm::SiteScaleWarningDueToSpaceDefinitionChange()
{
    WithTools(*this, [](uilogic::PolygonTools& tools) { tools.SiteScaleWarningDueToSpaceDefinitionChange(); });
}

void frmTheMainForm::SetupPolygonalViewState()
{
    WithTools(*this, [](uilogic::PolygonTools& tools) { tools.SetupPolygonalViewState(); });
}

