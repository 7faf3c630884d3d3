// The main window's commands on the picture now shown: the tool keys of the main toolbar, the
// items of the map picture's pop-up menus "PictureHelper" and "Polygon", the Graphics menu's
// perspective, level, histogram and radius items, View > "View True 3d Model" and the
// data-level dialog. The commands themselves are uilogic's; here they meet the windows.

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/modFormatRoundTrip.h"
#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "app/ui/forms/mapcommands/MapCommandWindows.h"
#include "app/ui/forms/mapwindow/frmCostLineQuery.h"
#include "app/ui/forms/mapwindow/frmDataLevels.h"
#include "app/ui/forms/mapwindow/frmDataPlotRadius.h"
#include "app/ui/forms/mapwindow/frmFormat.h"
#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/dataentry/frmStatisticsDisplay.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/StateExportWriters.h"
#include "app/ui/forms/mapwindow/MapPictureEvents.h"
#include "app/ui/forms/dialogs/modCommonFileFunctions.h"
#include "app/ui/forms/mapwindow/modPictureBoxtoClipboard.h"
#include "app/ui/logic/mapcommands/MapCommandRunner.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalBlocker>

#include <functional>

namespace {

// The text shown when a map should go to the 3-D view and the program hosts none.
const char* const NoThreeDViewText = "The true 3-D view is not available: the picture is shown in 2-D.";

// The data-level dialog for one use.
class DataLevelsOnScreen final : public uilogic::DataLevelsDialog {
public:
    explicit DataLevelsOnScreen(QWidget* parent) : m_form(new frmDataLevels(parent)) {}
    ~DataLevelsOnScreen() override { delete m_form; }

    void SetNumberOfLevels(int axis, long count) override
    {
        axis == 0 ? m_form->setNumberOfXLevels(count) : axis == 1 ? m_form->setNumberOfYLevels(count)
                                                                  : m_form->setNumberOfZLevels(count);
    }
    void SetLevel(int axis, long index, double value) override
    {
        axis == 0 ? m_form->setXDataLevels(index, value) : axis == 1 ? m_form->setYDataLevels(index, value)
                                                                     : m_form->setZDataLevels(index, value);
    }
    void SetDirectionBounds(int axis, double minimum, double maximum) override
    {
        if (axis == 0) {
            m_form->setXDirectionMinimum(minimum);
            m_form->setXDirectionMaximum(maximum);
        } else if (axis == 1) {
            m_form->setYDirectionMinimum(minimum);
            m_form->setYDirectionMaximum(maximum);
        } else {
            m_form->setZDirectionMinimum(minimum);
            m_form->setZDirectionMaximum(maximum);
        }
    }
    void LaunchDataLevelsForm() override { m_form->LaunchDataLevelsForm(); }
    long NumberOfLevels(int axis) override
    {
        return axis == 0 ? m_form->NumberOfXLevels() : axis == 1 ? m_form->NumberOfYLevels() : m_form->NumberOfZLevels();
    }
    double Level(int axis, long index) override
    {
        return axis == 0 ? m_form->XDataLevels(index) : axis == 1 ? m_form->YDataLevels(index) : m_form->ZDataLevels(index);
    }
    void RemoveTheForm() override { m_form->RemoveTheForm(); }

private:
    frmDataLevels* m_form;
};

class InformationOnScreen final : public uilogic::InformationWindow {
public:
    explicit InformationOnScreen(frmTheMainForm& main) : m_main(main) {}
    void ShowInformation() override
    {
        ShowInformationWindow(&m_main, [this] { m_main.ShowMapWindow(); }, [this] { m_main.RefreshControlPanel(); });
    }

private:
    frmTheMainForm& m_main;
};

} // namespace

class frmTheMainForm::PictureWindowsOfMain final : public uilogic::PictureWindows {
public:
    explicit PictureWindowsOfMain(frmTheMainForm& main) : m_main(main) {}

    void ShowAndRestore() override { m_main.ShowMapWindow(); }

    bool Redraw(bool twoDimensionalOnly) override
    {
        frmMap* map = m_main.MapWindow();
        const ProgramState& s = State();
        const bool threeDForm = uilogic::IsAContouredMap(s.PictureContent) ||
                                modGraphicFunctionsLibrary::IsDataPictureState(s.PictureContent);
        if (!twoDimensionalOnly && s.ThreeDViewIsOn && threeDForm && !m_main.Drawing().ThreeDViewer()) {
            // The viewer cannot show a scene on this display: the map stays on the 2-D picture
            // and the status bar says why.
            graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), m_main.StatusBarSink(),
                                         nullptr, true, m_main.Drawing());
            m_main.mbEnableTheAddToReportButton = false;
            const QString why = map->ThreeDViewer().strCannotDisplay3D();
            m_main.SetStatusText(why.isEmpty() ? QString::fromLatin1(NoThreeDViewText) : why);
            return false;
        }
        return graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), m_main.StatusBarSink(),
                                            nullptr, twoDimensionalOnly, m_main.Drawing());
    }

    void PlaceLegendAtTopLeft() override
    {
        frmMap* map = m_main.MapWindow();
        const draw::Surface& picture = map->GraphicsPictureBox()->Surface();
        map->Host().setColorLegendLeft(picture.ScaleLeft());
        map->Host().setColorLegendTop(picture.ScaleTop());
    }
    bool GISViewWasZoomed() override { return m_main.MapWindow()->GISViewWasZoomed(); }
    void setGISViewWasZoomed(bool value) override { m_main.MapWindow()->setGISViewWasZoomed(value); }

    void SetShiftLinesVisible(bool visible) override { m_main.MapWindow()->SetShiftLinesVisible(visible); }
    void SetTraceLineVisible(bool visible) override { m_main.MapWindow()->SetTraceLineVisible(visible); }
    void SetCostLinesVisible(bool visible) override { m_main.MapWindow()->setCostLinePointerOn(visible); }
    void UnloadPolygonLineControls() override { m_main.MapWindow()->Host().HidePolygonLineControls(); }
    void LoadPolygonLineControls() override { m_main.MapWindow()->Host().PositionPolygonLineControls(); }
    void RevealJudgementalVertices(double zCrossMin, double zCrossMax) override
    {
        if (const auto& samples = State().UserSamples)
            m_main.MapWindow()->RevealJudgementalVertices(*samples, zCrossMin, zCrossMax);
    }

    void ControlMenuAndToolBarPropertiesOfMainForm() override { m_main.ControlMenuAndToolBarPropertiesOfMainForm(); }
    void SetStatusText(const QString& text) override { MapCommands().SetStatusText(text); }
    void SetDefaultMousePointer() override { MapCommands().SetDefaultMousePointer(); }
    void setEnableTheAddToReportButton(bool value) override { m_main.mbEnableTheAddToReportButton = value; }
    bool IsChecked(const QString& item) override
    {
        const QAction* action = m_main.MenuItem(item);
        return action && action->isChecked();
    }
    void SetChecked(const QString& item, bool checked) override
    {
        if (QAction* action = m_main.MenuItem(item)) {
            const QSignalBlocker blocker(action);
            action->setChecked(checked);
        }
    }
    void Tell(const QString& text) override { ui::MsgBox(text); }
    void OpenWorkspaceMenu_Click() override { m_main.OpenWorkspaceMenu_Click(); }
    void SaveWorkspace_Click() override { m_main.SaveWorkspace_Click(); }

    // The printer's surface, PaperStyle's orientation and the printing error's message are the
    // File > Print command's; on the printer no map goes to the 3-D view.
    void PrintThePicture() override { m_main.PrintMenu_Click(); }

    void EditMapTitlesAndFormats(long pictureContent) override
    {
        const ProgramState& s = State();
        if (!s.AxisFormats || !s.TitleFormats || !s.AnalysisTypes || !s.PictureProperties)
            return;
        frmFormat dialog(&m_main);
        const clsPictureProperties& p = *s.PictureProperties;
        graphics::EditMapTitlesAndFormats(pictureContent, s.UseAnalysisCriteria, *s.AxisFormats, DecisionBasis(),
                                          *s.TitleFormats, *s.AnalysisTypes, p.ShowingXY, p.ShowingXZ, p.ShowingYZ,
                                          s.SampleDesignMethod, dialog);
    }
    void EditGraphTitlesAndFormats(long pictureContent) override
    {
        const ProgramState& s = State();
        if (!s.AxisFormats || !s.TitleFormats || !s.AnalysisTypes)
            return;
        frmFormat dialog(&m_main);
        graphics::EditGraphTitlesAndFormats(pictureContent, *s.TitleFormats, *s.AxisFormats, *s.AnalysisTypes,
                                            DecisionBasis(), dialog);
    }
    void ShowCostLineQuery() override { frmCostLineQuery::Instance().exec(); }
    void ShowPlotRadiusDialog() override { frmDataPlotRadius::Instance().exec(); }
    void CopyPictureToClipboard() override
    {
        if (QClipboard* clipboard = QApplication::clipboard())
            clipboard->clear();
        modPictureBoxtoClipboard::CopyPictureBoxToClipboard(m_main.MapWindow()->GraphicsPictureBox(), false);
    }
    bool GetCsvOutputFileName(QString& fileName) override
    {
        return modCommonFileFunctions::GetCsvOutputFileName(fileName);
    }

private:
    MapCommandWindows& MapCommands()
    {
        if (!m_main.m_mapCommands)
            m_main.m_mapCommands = std::make_unique<MapCommandWindows>(m_main);
        return *m_main.m_mapCommands;
    }
    static long DecisionBasis()
    {
        const auto& eco = State().EcologicalRiskParameters;
        return eco ? eco->DecisionBasis() : 0;
    }

    frmTheMainForm& m_main;
};

namespace {

// The polygon items of the pop-ups edit the map window's working polygon; the two tool keys
// switch the main window's polygon tools.
class PolygonCommandsOfMain : public uilogic::PolygonCommands {
public:
    explicit PolygonCommandsOfMain(frmTheMainForm& main) : m_main(main) {}

    void CopyThePolygon() override
    {
        if (MapPictureEvents* events = Events())
            events->Editing().CopyThePolygon();
    }
    void PasteThePolygon() override
    {
        if (MapPictureEvents* events = Events())
            events->Editing().PasteThePolygon();
    }
    void InsertAVertex() override
    {
        if (MapPictureEvents* events = Events())
            events->Editing().InsertAVertex();
    }
    void SelectToolControl() override { m_main.SelectToolControl(); }
    void SpaceDefinitionManagerControl() override { m_main.SpaceDefinitionManagerControl(); }

private:
    MapPictureEvents* Events() const
    {
        frmMap* map = m_main.MapWindow();
        return map ? MapPictureEvents::Of(*map) : nullptr;
    }

    frmTheMainForm& m_main;
};

} // namespace

uilogic::PictureCommandServices& frmTheMainForm::PictureCommandParts()
{
    if (!m_pictureCommandParts) {
        m_pictureWindows = std::make_shared<PictureWindowsOfMain>(*this);
        m_informationWindow = std::make_shared<InformationOnScreen>(*this);
        m_pictureCommandParts = std::make_shared<uilogic::PictureCommandServices>(
            uilogic::PictureCommandServices{*m_pictureWindows});
        m_pictureCommandParts->Information = m_informationWindow.get();
        m_polygonCommands = std::make_shared<PolygonCommandsOfMain>(*this);
        m_pictureCommandParts->Polygons = m_polygonCommands.get();
        m_exportWriters = std::make_shared<StateExportWriters>();
        m_pictureCommandParts->Writers = m_exportWriters.get();
        m_statisticsDisplay = std::make_shared<StatisticsWindowOfMain>(this, [this] { ShowMapWindow(); });
        m_pictureCommandParts->Statistics = m_statisticsDisplay.get();
    }
    return *m_pictureCommandParts;
}

void frmTheMainForm::ConnectPictureCommands()
{
    // A checkable item has flipped its mark before its handler runs; the handler sets it.
    const auto connectItem = [this](const QString& name, std::function<void()> handler) {
        QAction* item = MenuItem(name);
        if (!item)
            return;
        connect(item, &QAction::triggered, this, [item, handler](bool checked) {
            if (item->isCheckable()) {
                const QSignalBlocker blocker(item);
                item->setChecked(!checked);
            }
            handler();
        });
    };
    connectItem("PictureFormat", [this] { PictureFormat_Click(); });
    connectItem("mnuCostLinePointerOn", [this] { mnuCostLinePointerOn_Click(); });
    connectItem("mnuCostLineQuery", [this] { mnuCostLineQuery_Click(); });
    connectItem("PicturePrinter", [this] { PicturePrinter_Click(); });
    connectItem("ZoomMenu", [this] { ZoomMenu_Click(); });
    connectItem("ZoomOutMenu", [this] { ZoomOutMenu_Click(); });
    connectItem("RestoreMenu", [this] { RestoreMenu_Click(); });
    connectItem("ShiftPictureMenu", [this] { ShiftPictureMenu_Click(); });
    for (const char* copy : {"CopyPolygonMenu", "CopyPolygonMenu2"})
        connectItem(copy, [this] { CopyPolygonMenu_Click(); });
    for (const char* paste : {"PastePolygonMenu", "PastePolygonMenu2"})
        connectItem(paste, [this] { PastePolygonMenu_Click(); });
    connectItem("InsertAVertexMenu", [this] { InsertAVertexMenu_Click(); });
    connectItem("EastingNorthingMenu", [this] { ChangePerspective(1); });
    connectItem("EastingDepthMenu", [this] { ChangePerspective(2); });
    connectItem("NorthingDepthMenu", [this] { ChangePerspective(3); });
    connectItem("HigherLevelMenu", [this] { TheMainToolBar_ButtonClick("HigherLevelTool"); });
    connectItem("LowerLevelMenu", [this] { TheMainToolBar_ButtonClick("LowerLevelTool"); });
    connectItem("ShowHistogramMenu", [this] { ShowHistogramMenu_Click(); });
    connectItem("SetCircleRadiusMenu", [this] { SetCircleRadiusMenu_Click(); });
    connectItem("mnuViewThreeD", [this] { mnuViewThreeD_Click(); });
}

void frmTheMainForm::RunToolKey(const QString& key) { uilogic::RunToolKey(key, PictureCommandParts(), State()); }

void frmTheMainForm::PictureFormat_Click()
{
    uilogic::PictureFormat_Click(PictureCommandParts().Windows, State());
}

void frmTheMainForm::mnuCostLinePointerOn_Click() { uilogic::mnuCostLinePointerOn_Click(PictureCommandParts().Windows); }

void frmTheMainForm::mnuCostLineQuery_Click() { uilogic::mnuCostLineQuery_Click(PictureCommandParts().Windows); }

void frmTheMainForm::PicturePrinter_Click() { uilogic::PicturePrinter_Click(PictureCommandParts().Windows); }

void frmTheMainForm::ZoomMenu_Click() { uilogic::ZoomMenu_Click(PictureCommandParts().Windows, State()); }

void frmTheMainForm::ZoomOutMenu_Click() { uilogic::ZoomOutMenu_Click(PictureCommandParts().Windows, State()); }

void frmTheMainForm::RestoreMenu_Click() { uilogic::RestoreMenu_Click(PictureCommandParts().Windows, State()); }

void frmTheMainForm::ShiftPictureMenu_Click()
{
    uilogic::ShiftPictureMenu_Click(PictureCommandParts().Windows, State());
}

void frmTheMainForm::CopyPolygonMenu_Click() { uilogic::CopyPolygonMenu_Click(PictureCommandParts().Polygons); }

void frmTheMainForm::PastePolygonMenu_Click() { uilogic::PastePolygonMenu_Click(PictureCommandParts().Polygons); }

void frmTheMainForm::InsertAVertexMenu_Click() { uilogic::InsertAVertexMenu_Click(PictureCommandParts().Polygons); }

void frmTheMainForm::ChangePerspective(int perspective)
{
    uilogic::ChangePerspective(perspective, PictureCommandParts().Windows, State());
}

void frmTheMainForm::ShowHistogramMenu_Click()
{
    uilogic::ShowHistogramMenu_Click(PictureCommandParts().Windows, State());
}

void frmTheMainForm::SetCircleRadiusMenu_Click() { uilogic::SetCircleRadiusMenu_Click(PictureCommandParts().Windows); }

void frmTheMainForm::mnuViewThreeD_Click() { uilogic::mnuViewThreeD_Click(PictureCommandParts().Windows, State()); }

void frmTheMainForm::ReverseTheHistogramView() { uilogic::ReverseTheHistogramView(PictureCommandParts().Windows); }

void frmTheMainForm::ShowDataLevelEditor()
{
    DataLevelsOnScreen dialog(this);
    uilogic::ShowDataLevelEditor(dialog, State());
}

void frmTheMainForm::SetDataLevelsMenu_Click()
{
    DataLevelsOnScreen dialog(this);
    uilogic::SetDataLevelsMenu_Click(dialog, PictureCommandParts().Windows, State());
}
