#pragma once

// The control panel's "Data" tab: the date query with its list of recent intervals, the
// non-detect and duplicate options, the registered-contaminants check box and the data-level
// lists. Every change that alters which samples a retrieval returns ends in a new data query
// (retrieve, set the panel up again, redraw); a level change that leaves the retrieval box as
// it was only redraws.
//
// The handlers work on the panel model and the program state; what they need of windows
// (the date and level dialogs, the panel's own set-up, the point information grid, the
// retrieval) sits behind DataTabCalls, so tests drive them with recording fakes.

#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/controlpanel/PanelSetup.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"

#include <QString>

namespace uilogic {

class DataTabCalls {
public:
    virtual ~DataTabCalls() = default;
    // "Set Date Range": From and To start as start and end; on OK they come back in order as
    // short-date texts and the result is true; on Cancel or the close box nothing changes.
    virtual bool ShowDateChangeForm(const QString& minimumDate, const QString& maximumDate, QString& start,
                                    QString& end) = 0;
    // "Edit Data Level": value in and out (-1E+20 asks for a new one); false when cancelled.
    virtual bool ShowLevelEditor(double& value) = 0;
    // The panel's set-up again, ending by showing the chosen axis's levels.
    virtual void ResetupTheAnalyzeForm() = 0;
    // Empties every cell of the point information grid.
    virtual void ClearPointInformation() = 0;
    // Retrieves the current item's samples under the current query into the state and
    // recomputes the data extent (RetrieveCurrentData).
    virtual void RetrieveDataAndExtents() = 0;
    // The new data query the handlers ask for; the panel runs NewDataQuery below.
    virtual void NewDataQuery() = 0;
};

// Everything the tab's handlers reach beyond the panel model.
struct DataTabContext {
    ControlPanelModel& Panel;
    ControlStateModel& States;
    WindowInterface& Windows;
    DataTabCalls& Calls;
    MainWindowSelectors& Main;
    ProgramState& S;
};

// ---- Recent date intervals.

// One entry of the recent-interval list read into its two dates: the text around " to ",
// the whole-range suffix " (All)" dropped, each date read and written again as short-date
// text. A part that is not a date is kept as it stands (the query layer refuses it).
DateInterval ParseDateInterval(const QString& entry);
// The list text of an interval: the two dates as short-date texts joined by " to ".
QString DateIntervalText(const QString& start, const QString& end);

// Selects the entry of these dates, or appends it and selects it; then runs the list's
// selection handler (which queries nothing, as the dates are those just set).
void UpdateRecentDateComboBox(DataTabContext& c, const QString& start, const QString& end);
// The array becomes the list: element i + 1 is entry i.
void UpdateRecentQueryDateArray(const ControlPanelModel& panel, runtime::Array1<QString>& recentQueryDates);

// ---- The new data query: releases the map tools, clears the point information, retrieves
// (not for professional-judgement data, medium 8), sets the panel up again and presses
// "DataTool" (or "PriorMu").
void NewDataQuery(DataTabContext& c);
// The retrieval itself over the state: the current item's samples under the query into the
// Data arrays, the data extent recomputed, and the box the data were retrieved under
// recorded as the query's extents. Database errors are raised.
void RetrieveCurrentData(ProgramState& s);

// ---- Handlers of the date query, the options and the check box.
void cmbRecentDates_Click(DataTabContext& c);
void optAllDates_Click(DataTabContext& c);
void optDateRange_Click(DataTabContext& c);
void Command6_Click(DataTabContext& c);  // "Add"
void Command7_Click(DataTabContext& c);  // "Delete"
void NonDetectOption_Click(DataTabContext& c, int index);
void optDuplicate_Click(DataTabContext& c, int index);
void optValue_Click(DataTabContext& c, int index);
void chkIncludeOnlyRegisteredContaminants_Click(DataTabContext& c);

// Whether the data carry a detect column (role 6) and a date column (role 8).
bool DataHaveDetectColumn(const ProgramState& s);
bool DataHaveDateColumn(const ProgramState& s);

// ---- Data levels: pure operations on a 1-based ascending level array.

// Removes element position; the array shrinks by one.
void RemoveDataLevel(long position, runtime::Array1<double>& levels);
// Inserts value before the first element greater than it, or at the end.
void InsertDataLevelInOrder(double value, runtime::Array1<double>& levels);
// Puts value at position and sorts the array ascending.
void ReplaceDataLevelAndSort(double value, long position, runtime::Array1<double>& levels);
// True when no level equals value; each equal level gets its own message
// "Data level value of <value> already exists.".
bool CheckNewDataLevelValue(double value, const runtime::Array1<double>& levels, WindowInterface& windows);
// Whether the outer levels differ from the box the data were last retrieved under.
bool RequeryRequiredDueToDataLevelChange(const runtime::Array1<double>& x, const runtime::Array1<double>& y,
                                         const runtime::Array1<double>& z, const runtime::Array1<long>& counts,
                                         const clsQueryParameters& query);
// Clears the list and fills it with the levels' texts; nothing selected.
void PopulateDataIntervalListBox(ControlPanelModel& panel, const runtime::Array1<double>& levels);

// ---- Handlers of the level editor.
void RedrawDueToDataLevelChange(DataTabContext& c);
void cmbIntervalType_Click(DataTabContext& c);
void IntervaList_Click(DataTabContext& c);
void cmdNewInterval_Click(DataTabContext& c);
void EditSelectedDataLevel(DataTabContext& c);
void cmdEditInterval_Click(DataTabContext& c);
void cmdDeleteInterval_Click(DataTabContext& c);

// The level array of an axis (0 X, 1 Y, 2 Z); null for any other.
runtime::Array1<double>* LevelsOfAxis(ProgramState& s, long axis);

} // namespace uilogic
