#include "app/ui/logic/mainwindow/PictureCommands.h"

#include "app/graphics/modFormatRoundTrip.h"
#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mainwindow/LevelStepping.h"
#include "app/ui/logic/mainwindow/SetupExport.h"
#include "app/ui/logic/mainwindow/ToolbarKeys.h"
#include "app/ui/logic/mapcommands/MapCommandRunner.h"
#include "app/ui/logic/mapwindow/PictureZoomState.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/OneOf.h"

namespace uilogic {

namespace {


using runtime::OneOf;

// The status text is left alone where the command's own text must stay: a print says where
// its file went.
enum class Status { Ready, AsTheCommandLeftIt };

void CommonTail(PictureWindows& windows, const ProgramState& s, Status status = Status::Ready)
{
    windows.ControlMenuAndToolBarPropertiesOfMainForm();
    if (status == Status::Ready)
        windows.SetStatusText(s.ReadyStatusText);
    windows.SetDefaultMousePointer();
}

// Returns false when no report is open and none was opened: the command then ends at once.
bool AddToReport(PictureReports& reports, const ProgramState& s)
{
    const auto open = [&s] { return s.OpenReportList ? s.OpenReportList->alNumberOfReports : 0; };
    if (open() == 0 && (!reports.mnuNewReport_Click() || open() == 0))
        return false;
    const long code = s.PictureContent;
    const QString key = QString::number(code);
    const ReportPicture twoD = ReportPicture::TwoDimensional;
    const ReportPicture threeD =
        IsAContouredMap(code) && s.ThreeDViewIsOn ? ReportPicture::ThreeDimensional : ReportPicture::None;
    if (code == 5)
        reports.AddCorrelationPlotToReport(key, twoD);
    else if (code == 30 || code == 31)
        reports.AddPriorMapToReport(key, twoD, threeD);
    else if (code >= 23 && code <= 29)
        reports.AddBayesianMapToReport(key, twoD, threeD);
    else
        reports.AddResultToReport(key, ResultPictureForReport(code, s.ThreeDViewIsOn));
    if (!reports.ReportViewerIsShown())
        reports.NoteBookMenu_Click();
    return true;
}

void SetZoomMenus(PictureWindows& windows, const ProgramState& s)
{
    windows.SetChecked(QStringLiteral("ZoomMenu"), s.ZoomInMode);
    windows.SetChecked(QStringLiteral("ZoomOutMenu"), s.ZoomOutMode);
}

// Shift Picture mode off, with its item and its three lines.
void EndShiftMode(PictureWindows& windows, ProgramState& s)
{
    s.ShiftMode = false;
    windows.SetChecked(QStringLiteral("ShiftPictureMenu"), false);
    windows.SetTraceLineVisible(false);
    windows.SetShiftLinesVisible(false);
}

// "Zoom In" or "Zoom Out": its mode toggles with its mark, the other item ends unchecked.
void ToggleZoom(bool& mode, const char* item, bool& other, const char* otherItem, PictureWindows& windows,
                ProgramState& s)
{
    mode = !mode;
    windows.SetChecked(QLatin1String(item), mode);
    if (mode)
        other = false;
    windows.SetChecked(QLatin1String(otherItem), false);
    EndShiftMode(windows, s);
}

bool PolygonToolOn(const ProgramState& s) { return s.SelectToolOn || s.SpaceDefinitionToolOn; }

} // namespace

long StatisticsGridContent(const ProgramState& s)
{
    const bool pooled = s.CurrentContaminantIndex > s.NumberOfContaminants;
    return pooled && (s.PictureContent == 1 || s.PictureContent == 7) ? 2 : 1;
}

ReportPicture ResultPictureForReport(long pictureContent, bool threeDViewIsOn)
{
    const bool threeDForm = IsAContouredMap(pictureContent) ||
                            (modGraphicFunctionsLibrary::IsDataPictureState(pictureContent) && pictureContent != 13);
    return threeDViewIsOn && threeDForm ? ReportPicture::ThreeDimensional : ReportPicture::TwoDimensional;
}

void RunToolKey(const QString& key, PictureCommandServices& sv, ProgramState& s)
{
    PictureWindows& w = sv.Windows;
    if (KeyIs(key, "SelectTool") || KeyIs(key, "SpaceDefinitionManagerTool")) {
        if (sv.Polygons)
            KeyIs(key, "SelectTool") ? sv.Polygons->SelectToolControl() : sv.Polygons->SpaceDefinitionManagerControl();
        CommonTail(w, s);
        return;
    }
    w.ShowAndRestore();
    if (KeyIs(key, "OpenTool")) {
        w.OpenWorkspaceMenu_Click();
    } else if (KeyIs(key, "SaveTool")) {
        w.SaveWorkspace_Click();
    } else if (KeyIs(key, "PrintTool")) {
        PicturePrinter_Click(w);
        CommonTail(w, s, Status::AsTheCommandLeftIt);
        return;
    } else if (KeyIs(key, "CopyToFileTool")) {
        QString fileName;
        if (w.GetCsvOutputFileName(fileName) && sv.Writers)
            SetupExport(fileName, *sv.Writers, s, [&w](const QString& text) { w.Tell(text); });
    } else if (KeyIs(key, "AddToReport")) {
        if (sv.Reports && !AddToReport(*sv.Reports, s))
            return;
    } else if (KeyIs(key, "CopyTool")) {
        w.CopyPictureToClipboard();
    } else if (KeyIs(key, "InformationTool")) {
        if (sv.Information)
            sv.Information->ShowInformation();
    } else if (KeyIs(key, "StatisticsTool")) {
        if (sv.Statistics)
            sv.Statistics->ShowStatistics(StatisticsGridContent(s));
    } else if (KeyIs(key, "HigherLevelTool")) {
        StepTheLevel(LevelDirection::Higher, w, s);
    } else if (KeyIs(key, "LowerLevelTool")) {
        StepTheLevel(LevelDirection::Lower, w, s);
    }
    CommonTail(w, s);
}

void ZoomMenu_Click(PictureWindows& windows, ProgramState& s)
{
    ToggleZoom(s.ZoomInMode, "ZoomMenu", s.ZoomOutMode, "ZoomOutMenu", windows, s);
}

void ZoomOutMenu_Click(PictureWindows& windows, ProgramState& s)
{
    ToggleZoom(s.ZoomOutMode, "ZoomOutMenu", s.ZoomInMode, "ZoomMenu", windows, s);
}

void ShiftPictureMenu_Click(PictureWindows& windows, ProgramState& s)
{
    s.ShiftMode = !s.ShiftMode;
    windows.SetChecked(QStringLiteral("ShiftPictureMenu"), s.ShiftMode);
    windows.SetShiftLinesVisible(s.ShiftMode);
    if (s.ShiftMode) {
        s.ZoomInMode = false;
        s.ZoomOutMode = false;
        SetZoomMenus(windows, s);
    } else {
        windows.SetTraceLineVisible(false);
    }
}

void RestoreMenu_Click(PictureWindows& windows, ProgramState& s)
{
    clsPictureProperties* picture = s.PictureProperties.get();
    if (picture) {
        RestorePicture(*picture);
        if (picture->ShowingXY && picture->ShowingGIS)
            windows.setGISViewWasZoomed(false);
    }
    s.ZoomInMode = false;
    s.ZoomOutMode = false;
    SetZoomMenus(windows, s);
    s.ShiftMode = false;
    windows.SetChecked(QStringLiteral("ShiftPictureMenu"), false);
    windows.SetShiftLinesVisible(false);
    windows.PlaceLegendAtTopLeft();
    windows.Redraw(false);
    if (s.PictureContent == 11 || s.PictureContent == 12)
        return;
    if (picture && picture->ShowingXY && PolygonToolOn(s)) {
        // The lines are placed again for the restored scale.
        windows.UnloadPolygonLineControls();
        const modPolygonalCode::WorkingPolygonArrays& wp = s.WorkingPolygons;
        if (HasElement(wp.WorkingPolygonLineCount, wp.CurrentPolygonLevel) &&
            wp.WorkingPolygonLineCount(wp.CurrentPolygonLevel) > 0)
            windows.LoadPolygonLineControls();
    }
}

void PicturePrinter_Click(PictureWindows& windows) { windows.PrintThePicture(); }

void PictureFormat_Click(PictureWindows& windows, const ProgramState& s)
{
    switch (graphics::FormatRoundTripOfPicture(s.PictureContent)) {
    case graphics::FormatRoundTrip::Graph:
        windows.EditGraphTitlesAndFormats(s.PictureContent);
        break;
    case graphics::FormatRoundTrip::Map:
        windows.EditMapTitlesAndFormats(s.PictureContent);
        break;
    case graphics::FormatRoundTrip::None:
        break;
    }
    windows.Redraw(false);
}

void mnuCostLinePointerOn_Click(PictureWindows& windows)
{
    const QString item = QStringLiteral("mnuCostLinePointerOn");
    const bool on = !windows.IsChecked(item);
    windows.SetChecked(item, on);
    windows.SetCostLinesVisible(on);
}

void mnuCostLineQuery_Click(PictureWindows& windows) { windows.ShowCostLineQuery(); }

void CopyPolygonMenu_Click(PolygonCommands* polygons)
{
    if (polygons)
        polygons->CopyThePolygon();
}

void PastePolygonMenu_Click(PolygonCommands* polygons)
{
    if (polygons)
        polygons->PasteThePolygon();
}

void InsertAVertexMenu_Click(PolygonCommands* polygons)
{
    if (polygons)
        polygons->InsertAVertex();
}

void ChangePerspective(int perspective, PictureWindows& windows, ProgramState& s)
{
    windows.ShowAndRestore();
    if (perspective < 1 || perspective > 3 || !s.PictureProperties)
        return;
    const PicturePlane plane = perspective == 1   ? PicturePlane::EastingNorthing
                               : perspective == 2 ? PicturePlane::EastingDepth
                                                  : PicturePlane::NorthingDepth;
    uilogic::ChangePerspective(*s.PictureProperties, plane, windows.GISViewWasZoomed());
    windows.ControlMenuAndToolBarPropertiesOfMainForm();
    if (OneOf(s.PictureContent, {1, 13, 18})) {
        (perspective == 1 ? s.CurrentXYDataLevel : perspective == 2 ? s.CurrentXZDataLevel : s.CurrentYZDataLevel) = 1;
        windows.Redraw(true);
    } else if (OneOf(s.PictureContent, {7, 8, 9, 10, 14, 17})) {
        windows.Redraw(true);
    }
}

long HistogramOfPicture(long pictureContent)
{
    if (pictureContent == 2)
        return 2;
    return OneOf(pictureContent, {1, 7, 18}) ? 2 : 6;
}

void ShowHistogramMenu_Click(PictureWindows& windows, ProgramState& s)
{
    if (s.PictureContent == 2)
        return;
    s.PictureContent = qint32(HistogramOfPicture(s.PictureContent));
    windows.ControlMenuAndToolBarPropertiesOfMainForm();
    windows.Redraw(true);
}

void SetCircleRadiusMenu_Click(PictureWindows& windows)
{
    windows.ShowPlotRadiusDialog();
    windows.Redraw(false);
}

void mnuViewThreeD_Click(PictureWindows& windows, ProgramState& s)
{
    const QString item = QStringLiteral("mnuViewThreeD");
    const bool on = !windows.IsChecked(item);
    windows.SetChecked(item, on);
    s.ThreeDViewIsOn = on;
    windows.setEnableTheAddToReportButton(false);
    // The menu the item was chosen from has emptied the status bar: the command ends on the
    // idle text as the others do. Shown before the redraw, it leaves the last word to what the
    // drawing says (a map the view cannot show is drawn in 2-D, and why).
    windows.SetStatusText(s.ReadyStatusText);
    if (s.ANullPictureIsPresent) {
        // The last map command drew no map: the arrays still hold the map before it, which is
        // not the map the program holds now. As with no map drawn yet, the view the item
        // chooses takes the next map.
        windows.ControlMenuAndToolBarPropertiesOfMainForm();
        return;
    }
    if (on) {
        windows.Redraw(false);
        windows.ControlMenuAndToolBarPropertiesOfMainForm();
        return;
    }
    // Back to 2-D, whatever the viewer raises on the way.
    try {
        windows.Redraw(false);
    } catch (const std::exception&) {
    }
    try {
        windows.ControlMenuAndToolBarPropertiesOfMainForm();
    } catch (const std::exception&) {
    }
}

void ReverseTheHistogramView(PictureWindows& windows) { windows.ControlMenuAndToolBarPropertiesOfMainForm(); }

void ShowDataLevelEditor(DataLevelsDialog& dialog, ProgramState& s)
{
    runtime::Array1<double>* bounds[3] = {&s.XDataLevels, &s.YDataLevels, &s.ZDataLevels};
    const double minima[3] = {s.GlobalEastingMinimum, s.GlobalNorthingMinimum, s.GlobalVerticalMinimum};
    const double maxima[3] = {s.GlobalEastingMaximum, s.GlobalNorthingMaximum, s.GlobalVerticalMaximum};
    if (!s.DataLevelCounts.IsAllocated())
        s.DataLevelCounts.ReDim(0, 2);
    for (int axis = 0; axis < 3; ++axis) {
        const long count = HasElement(s.DataLevelCounts, axis) ? s.DataLevelCounts(axis) : 0;
        dialog.SetNumberOfLevels(axis, count);
        for (long i = 1; i <= count; ++i)
            dialog.SetLevel(axis, i, HasElement(*bounds[axis], i) ? (*bounds[axis])(i) : 0.0);
        dialog.SetDirectionBounds(axis, minima[axis], maxima[axis]);
    }
    dialog.LaunchDataLevelsForm();
    for (int axis = 0; axis < 3; ++axis) {
        const long count = std::max(0L, dialog.NumberOfLevels(axis));
        s.DataLevelCounts(axis) = count;
        runtime::Array1<double>& levels = *bounds[axis];
        if (count == 0) {
            levels.Erase();
            continue;
        }
        levels.ReDim(1, count);
        for (long i = 1; i <= count; ++i)
            levels(i) = dialog.Level(axis, i);
    }
    dialog.RemoveTheForm();
}

void SetDataLevelsMenu_Click(DataLevelsDialog& dialog, PictureWindows& windows, ProgramState& s)
{
    ShowDataLevelEditor(dialog, s);
    s.CurrentYZDataLevel = 1;
    s.CurrentXZDataLevel = 1;
    s.CurrentXYDataLevel = 1;
    windows.Redraw(true);
}

} // namespace uilogic
