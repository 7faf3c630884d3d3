#pragma once

// The commands on the picture now shown: the tool keys of the main toolbar that make no
// picture of their own (open, save, print, export, report, copy, polygon tools, levels,
// information, statistics), the items of the picture's two pop-up menus, and the view,
// histogram, radius, data-level and 3-D commands of the Graphics and View menus.
//
// Each command is a function of the program state that reaches the windows through the
// interfaces below, so the commands run in tests against recording fakes. The polygon, report,
// statistics and export interfaces are optional: where the program installs none (a null
// pointer) the command does nothing of its own and ends as usual.

#include <QString>

class ProgramState;

namespace uilogic {

class ExportWriters;

// ---- The windows the picture commands reach in the program: the map window, the main
// window's menus, status bar and rule pass, and the dialogs of the picture.
class PictureWindows {
public:
    virtual ~PictureWindows() = default;

    // The map window: shown when hidden, restored when minimised.
    virtual void ShowAndRestore() = 0;
    // Draws the current picture again (in 2-D only when asked, else in the 3-D view while it is
    // on); true when it was drawn whole. A failure has been shown by the drawing itself.
    virtual bool Redraw(bool twoDimensionalOnly) = 0;
    // The legend box goes to the top-left corner of the picture's present scale.
    virtual void PlaceLegendAtTopLeft() = 0;
    // The map window's memory that the plan view with GIS layers was zoomed.
    virtual bool GISViewWasZoomed() = 0;
    virtual void setGISViewWasZoomed(bool value) = 0;
    // The lines of Shift Picture mode: the two cross lines and the line that follows a drag.
    virtual void SetShiftLinesVisible(bool visible) = 0;
    virtual void SetTraceLineVisible(bool visible) = 0;
    // The two lines over the cost-benefit picture.
    virtual void SetCostLinesVisible(bool visible) = 0;
    // The line controls of the working polygon of CurrentPolygonLevel.
    virtual void UnloadPolygonLineControls() = 0;
    virtual void LoadPolygonLineControls() = 0;
    // Shows the user-placed samples whose depth lies within the slice, hides the others.
    virtual void RevealJudgementalVertices(double zCrossMin, double zCrossMax) = 0;

    // The main window.
    virtual void ControlMenuAndToolBarPropertiesOfMainForm() = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetDefaultMousePointer() = 0;
    virtual void setEnableTheAddToReportButton(bool value) = 0;
    // The check mark of a menu item (by object name): "ZoomMenu", "mnuViewThreeD", ...
    virtual bool IsChecked(const QString& item) = 0;
    virtual void SetChecked(const QString& item, bool checked) = 0;
    // A message box with OK only.
    virtual void Tell(const QString& text) = 0;
    // File > Open and File > Save.
    virtual void OpenWorkspaceMenu_Click() = 0;
    virtual void SaveWorkspace_Click() = 0;

    // The picture's commands on the windows.
    // Draws the current picture on the printer; a printing error has been reported.
    virtual void PrintThePicture() = 0;
    // The format dialog for the picture's titles and formats, through the map or the graph
    // round trip.
    virtual void EditMapTitlesAndFormats(long pictureContent) = 0;
    virtual void EditGraphTitlesAndFormats(long pictureContent) = 0;
    virtual void ShowCostLineQuery() = 0;
    // "Set Plot Radius", modal; it edits RadiusMultiplier itself.
    virtual void ShowPlotRadiusDialog() = 0;
    // The map window's picture box onto the emptied clipboard as a bitmap.
    virtual void CopyPictureToClipboard() = 0;
    // The save dialog for a comma-delimited file; false when cancelled or refused (the user
    // has been told why).
    virtual bool GetCsvOutputFileName(QString& fileName) = 0;
};

// ---- The polygon tools and the polygon clipboard.
class PolygonCommands {
public:
    virtual ~PolygonCommands() = default;
    virtual void CopyThePolygon() = 0;
    virtual void PasteThePolygon() = 0;
    virtual void InsertAVertex() = 0;
    virtual void SelectToolControl() = 0;
    virtual void SpaceDefinitionManagerControl() = 0;
};

// Which picture goes into a report: the map window's 2-D picture box, the 3-D viewer's
// drawing, or none.
enum class ReportPicture { None, TwoDimensional, ThreeDimensional };

// ---- The report routines. The key is the documentation tracker's: the picture-content code
// as decimal text. Each routine fills its tracker and lets the user pick the report and the
// components in the documentation options window (modal).
class PictureReports {
public:
    virtual ~PictureReports() = default;
    virtual void AddResultToReport(const QString& key, ReportPicture picture) = 0;
    virtual void AddBayesianMapToReport(const QString& key, ReportPicture twoDimensional,
                                        ReportPicture threeDimensional) = 0;
    virtual void AddPriorMapToReport(const QString& key, ReportPicture twoDimensional,
                                     ReportPicture threeDimensional) = 0;
    virtual void AddCorrelationPlotToReport(const QString& key, ReportPicture picture) = 0;
    // Reports > "New Report": the viewer shown and a report offered; true when a report is
    // open afterwards.
    virtual bool mnuNewReport_Click() = 0;
    // Whether Reports > "Show Report Viewer" is checked, and its command (which toggles it).
    virtual bool ReportViewerIsShown() = 0;
    virtual void NoteBookMenu_Click() = 0;
};

// ---- The statistics window; gridContent 1 shows the current contaminant, 2 all of them.
class StatisticsDisplay {
public:
    virtual ~StatisticsDisplay() = default;
    virtual void ShowStatistics(long gridContent) = 0;
};

// ---- The information window over the current selection (modal).
class InformationWindow {
public:
    virtual ~InformationWindow() = default;
    virtual void ShowInformation() = 0;
};

// ---- The data-level dialog ("Data Layers"), one for each use: axis 0 easting, 1 northing,
// 2 depth; levels from 1.
class DataLevelsDialog {
public:
    virtual ~DataLevelsDialog() = default;
    virtual void SetNumberOfLevels(int axis, long count) = 0;
    virtual void SetLevel(int axis, long index, double value) = 0;
    virtual void SetDirectionBounds(int axis, double minimum, double maximum) = 0;
    // Shows the dialog modally; returns when the user is done.
    virtual void LaunchDataLevelsForm() = 0;
    virtual long NumberOfLevels(int axis) = 0;
    virtual double Level(int axis, long index) = 0;
    virtual void RemoveTheForm() = 0;
};

struct PictureCommandServices {
    PictureWindows& Windows;
    // Absent until their parts are wired: the commands that need them do nothing of their own.
    PolygonCommands* Polygons = nullptr;
    PictureReports* Reports = nullptr;
    StatisticsDisplay* Statistics = nullptr;
    ExportWriters* Writers = nullptr;
    InformationWindow* Information = nullptr;
};

// ---- Tool keys of the main toolbar ("OpenTool", "SaveTool", "PrintTool", "CopyToFileTool",
// "AddToReport", "CopyTool", "SelectTool", "SpaceDefinitionManagerTool", "InformationTool",
// "StatisticsTool", "HigherLevelTool", "LowerLevelTool"): the branch of the toolbar's handler.
// Every one but the two polygon tools first brings up the map window; every one ends with the
// rules, "Ready" and the default pointer, except "AddToReport" when no report could be opened,
// and "PrintTool", which keeps the status text the print left (where its file went), as the
// picture menu's Print does. Any other key only gets that ending.
void RunToolKey(const QString& key, PictureCommandServices& services, ProgramState& s);

// The statistics window's content for the picture shown: 2 (every contaminant) for a pooled
// item on the data map (1) or the block grid (7), else 1.
long StatisticsGridContent(const ProgramState& s);

// Which picture "AddToReport" hands to AddResultToReport: the 3-D one while the 3-D view is on
// for a contoured map or a data picture other than new samples (13), else the 2-D one.
ReportPicture ResultPictureForReport(long pictureContent, bool threeDViewIsOn);

// ---- The "PictureHelper" and "Polygon" pop-up menus.
void ZoomMenu_Click(PictureWindows& windows, ProgramState& s);
void ZoomOutMenu_Click(PictureWindows& windows, ProgramState& s);
void ShiftPictureMenu_Click(PictureWindows& windows, ProgramState& s);
void RestoreMenu_Click(PictureWindows& windows, ProgramState& s);
void PicturePrinter_Click(PictureWindows& windows);
void PictureFormat_Click(PictureWindows& windows, const ProgramState& s);
void mnuCostLinePointerOn_Click(PictureWindows& windows);
void mnuCostLineQuery_Click(PictureWindows& windows);
// "Copy Polygon", "Paste Polygon" (both menus) and "Insert a Vertex".
void CopyPolygonMenu_Click(PolygonCommands* polygons);
void PastePolygonMenu_Click(PolygonCommands* polygons);
void InsertAVertexMenu_Click(PolygonCommands* polygons);

// ---- Views, histogram, radius, 3-D view, data levels.
// Perspective 1 easting-northing, 2 easting-depth, 3 northing-depth; any other does nothing.
void ChangePerspective(int perspective, PictureWindows& windows, ProgramState& s);
// The picture Show Histogram turns a picture into: the data histogram (2) for 1, 7 and 18,
// the result histogram (6) for any other; 2 stays 2.
long HistogramOfPicture(long pictureContent);
void ShowHistogramMenu_Click(PictureWindows& windows, ProgramState& s);
void SetCircleRadiusMenu_Click(PictureWindows& windows);
void mnuViewThreeD_Click(PictureWindows& windows, ProgramState& s);
// Leaves the histogram view: only the rules run again.
void ReverseTheHistogramView(PictureWindows& windows);
// The data-level dialog over the state's levels and global extent; the counts and levels come
// back as the dialog left them.
void ShowDataLevelEditor(DataLevelsDialog& dialog, ProgramState& s);
// The dialog, then every view's data level 1 and the picture drawn again (2-D).
void SetDataLevelsMenu_Click(DataLevelsDialog& dialog, PictureWindows& windows, ProgramState& s);

} // namespace uilogic
