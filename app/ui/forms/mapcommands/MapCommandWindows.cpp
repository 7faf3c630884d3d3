#include "app/ui/forms/mapcommands/MapCommandWindows.h"
#include "app/risk/modRiskFunctions.h"
#include "humanhealth/IHumanHealthTable.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/PictureProcedures.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QPushButton>
#include "app/ui/forms/dialogs/frmSummedRiskReport.h"

#include <QLabel>
#include <QStatusBar>

#include <cmath>


MapCommandWindows::MapCommandWindows(frmTheMainForm& main)
    : m_main(main), m_calls(&main),
      m_pooled([this](const std::vector<std::array<QString, 3>>& rows) {
          frmSummedRiskReport::ShowSummedRiskReport(&m_main, rows);
      }, [this](int panel, const QString& text) { StatusBar()(panel, text); }),
      m_dialogs(&main), m_routines(m_risk, &m_pooled),
      m_riskRoutines(m_risk, [](const QString& text) { ui::MsgBox(text); }, &m_pooled), m_hardData(m_dialogs)
{
}

MapCommandWindows::~MapCommandWindows() = default;

void MapCommandWindows::Press(const QString& key)
{
    // Any key may start minutes of work; its road puts the default pointer back at its end.
    const ui::ScopedWaitCursor hourglass;
    frmControlPanel* panel = m_main.ControlPanel();
    uilogic::StepCheckServices checks{m_calls, m_risk, m_data};
    uilogic::PanelStepCalls steps(panel->Model(), checks);
    // The tool keys are the main window's picture commands.
    auto toolKeys = [this](const QString& tool) { m_main.RunToolKey(tool); };
    uilogic::MapCommandServices services{steps,          m_routines, m_bayesian,  m_riskRoutines, m_hardData,
                                         *this,          *this,      *this,       *this,          toolKeys};
    uilogic::TheMainToolBar_ButtonClick(key, services, State());
}

void MapCommandWindows::MasterGraphControl(bool twoDimensionalOnly)
{
    frmMap* map = m_main.MapWindow();
    graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), m_main.StatusBarSink(), nullptr,
                                 twoDimensionalOnly, m_main.Drawing());
}

void MapCommandWindows::ClearNullPictureMessage() { graphics::ClearNullPictureMessage(m_main.MapWindow()->Host()); }

void MapCommandWindows::ReverseTheHistogramView() { m_main.ControlMenuAndToolBarPropertiesOfMainForm(); }

void MapCommandWindows::ShowAndRestore() { m_main.ShowMapWindow(); }

void MapCommandWindows::HideRefreshButton() { m_main.MapWindow()->cmdRememberUserDefined()->setVisible(false); }

void MapCommandWindows::RemoveAllJudgementalVertices() { m_main.MapWindow()->RemoveAllJudgementalVertices(); }

void MapCommandWindows::AddJudgementalVertices(long count, const runtime::Array1<double>& x,
                                               const runtime::Array1<double>& y, const runtime::Array1<double>& z,
                                               colUserSamples& samples, bool threeDimensional)
{
    m_main.MapWindow()->AddJudgementalVertices(count, x, y, z, samples, threeDimensional);
}

void MapCommandWindows::RevealJudgementalVertices(const colUserSamples& samples, double zCrossMin, double zCrossMax)
{
    m_main.MapWindow()->RevealJudgementalVertices(samples, zCrossMin, zCrossMax);
}

uilogic::PictureScale MapCommandWindows::PictureScale()
{
    const draw::ImageSurface& picture = m_main.MapWindow()->GraphicsPictureBox()->Surface();
    return {picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(), picture.ScaleHeight()};
}

double MapCommandWindows::RefreshButtonWidth()
{
    frmMap* map = m_main.MapWindow();
    const draw::ImageSurface& picture = map->GraphicsPictureBox()->Surface();
    const double unitsPerPixel = picture.Width() > 0 ? std::abs(picture.ScaleWidth()) / picture.Width() : 0;
    return map->cmdRememberUserDefined()->width() * unitsPerPixel;
}

void MapCommandWindows::ShowRefreshButtonAt(double left, double top)
{
    frmMap* map = m_main.MapWindow();
    const QPointF at = map->GraphicsPictureBox()->Surface().ToDevice({left, top});
    QPushButton* refresh = map->cmdRememberUserDefined();
    if (std::isfinite(at.x()) && std::isfinite(at.y()))
        refresh->move(int(std::lround(at.x())), int(std::lround(at.y())));
    refresh->setVisible(true);
    refresh->raise();
}

void MapCommandWindows::AdjustMenuItemsAfterMappingButtonIsPressed(const QString& key)
{
    m_main.AdjustMenuItemsAfterMappingButtonIsPressed(key);
}

void MapCommandWindows::SetupANullPicture(bool& nullPictureShown, const QString& message)
{
    m_main.SetupANullPicture(nullPictureShown, message);
}

void MapCommandWindows::SetupAnEmptyPicture(bool& nullPictureShown)
{
    m_main.SetupAnEmptyPicture(nullPictureShown);
}

void MapCommandWindows::ControlMenuAndToolBarPropertiesOfMainForm()
{
    m_main.ControlMenuAndToolBarPropertiesOfMainForm();
}

void MapCommandWindows::SetStatusText(const QString& text)
{
    m_main.SetStatusText(text);
    m_main.statusBar()->repaint();
}

void MapCommandWindows::SetDefaultMousePointer()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

void MapCommandWindows::setEnableTheAddToReportButton(bool value) { m_main.mbEnableTheAddToReportButton = value; }

void MapCommandWindows::Tell(const QString& text) { ui::MsgBox(text); }

modMapProducts::StatusText MapCommandWindows::StatusBar()
{
    return [this](int panel, const QString& text) {
        if (panel <= 1)
            SetStatusText(text);
        else if (m_main.StatusPanel2())
            m_main.StatusPanel2()->setText(text);
    };
}

bool MapCommandWindows::UpdateHTMLTempFileBeforeTurningControlOverToExternalDll(QString& error)
{
    return m_main.UpdateHTMLTempFileBeforeTurningControlOverToExternalDll(error);
}

void MapCommandWindows::NewHumanHealthTable()
{
    m_main.NewHumanHealthTable();
}

namespace {

// The risk or screen table of the state's human-health table object; a message the table
// procedure has for the user is shown as it arises.
void PresentHumanHealthTable(const uilogic::RiskTableRequest& request, bool screen, long& modifiedCount,
                             runtime::Array1<long>& modified)
{
    modifiedCount = 0;
    ProgramState& s = State();
    auto* table = dynamic_cast<humanhealth::IHumanHealthTable*>(s.HumanHealthTable.get());
    if (!table) {
        ui::MsgBox(modRiskFunctions::HumanHealthTableNotAvailableText());
        return;
    }
    const auto tell = [](const QString& text) { ui::MsgBox(text); };
    const modRiskFunctions::TableOutcome outcome =
        screen ? modRiskFunctions::PresentScreenTableForSampleData(*table, s, request.Contoured, request.Statistic,
                                                                   request.TargetRisk, request.TargetIndex,
                                                                   request.Reports, tell)
               : modRiskFunctions::PresentRiskTableForSampleData(*table, s, request.Contoured, request.Statistic,
                                                                 request.Reports, tell);
    modifiedCount = outcome.ModifiedCount;
    modified = outcome.Modified;
}

} // namespace

void MapCommandWindows::PresentScreenTableForSampleData(const uilogic::RiskTableRequest& request, long& modifiedCount,
                                                        runtime::Array1<long>& modified)
{
    PresentHumanHealthTable(request, true, modifiedCount, modified);
}

void MapCommandWindows::PresentRiskTableForSampleData(const uilogic::RiskTableRequest& request, long& modifiedCount,
                                                      runtime::Array1<long>& modified)
{
    PresentHumanHealthTable(request, false, modifiedCount, modified);
}

void MapCommandWindows::LoadTheFile()
{
    m_main.LoadTheCurrentReport();
}

void MapCommandWindows::mnuBenchmarkScreen_Click()
{
    m_main.mnuBenchmarkScreen_Click();
}

void MapCommandWindows::mnuCalculateRatios_Click()
{
    m_main.mnuCalculateRatios_Click();
}

void MapCommandWindows::mnuScreenAgainstCustomValues_Click()
{
    m_main.mnuScreenAgainstCustomValues_Click();
}
