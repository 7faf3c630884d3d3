/*
 * Changes the date query, the sample options and the data levels held in the shared program state,
 * then has the picture follow. Handlers read the panel model, write the state and ask through the
 * context's Calls for a new query, which retrieves the samples, sets the panel up again and
 * presses a toolbar key to redraw. Level edits first compare the outer levels with the box of the
 * last retrieval and skip the query when these agree. The recent-date list is mirrored by a cache
 * of parsed intervals, which is rebuilt before entries are added or removed.
 */
#include "app/ui/logic/controlpanel/DataTab.h"

#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modDataSpatialExtent.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <vector>

namespace uilogic {

namespace {

const QString WholeRangeSuffix = QStringLiteral(" (All)");
const QString Between = QStringLiteral(" to ");


QString RedrawKey(const ProgramState& s)
{
    // Professional-judgement data have their own toolbar key; any other medium is redrawn through
    // the data tool.
    return CurrentMedium(s) == modProfessionalJudgmentData::kProfessionalJudgmentMedium ? QStringLiteral("PriorMu") : QStringLiteral("DataTool");
}

bool RoleColumnExists(const ProgramState& s, long role)
{
    // HasElement comes first so that the array is not read outside its bounds. The column number
    // must then lie between 1 and the number of imported columns, so 0 counts as no column.
    return HasElement(s.PrimaryDataColumns, role) && s.PrimaryDataColumns(role) >= 1 &&
           s.PrimaryDataColumns(role) <= s.TotalNumberOfImportColumns;
}

// A date part of an entry as short-date text; a part that is no date stays as it stands.
QString NormalisedDate(const QString& part)
{
    QDate date;
    return runtime::TryParseDate(part, date) ? runtime::ShortDateText(date) : part.trimmed();
}

// The interval of list entry i: read once when the list was filled, read again only when
// the list was changed behind the panel's back.
DateInterval IntervalOfEntry(const ControlPanelModel& panel, int i)
{
    const QStringList items = panel.Items(DataTabControl::cmbRecentDates);
    if (i < 0 || i >= items.size())
        return {};
    // A cached interval counts only while its text equals the list entry at the same index; a
    // mismatch or a cache that is too short falls through to parsing.
    if (std::size_t(i) < panel.RecentIntervals.size() && panel.RecentIntervals[std::size_t(i)].Text == items[i])
        return panel.RecentIntervals[std::size_t(i)];
    return ParseDateInterval(items[i]);
}

void RereadIntervals(ControlPanelModel& panel)
{
    // Afterwards the cache has one interval per list entry in the same order, which adding or
    // erasing by list index depends on.
    panel.RecentIntervals.clear();
    for (const QString& item : panel.Items(DataTabControl::cmbRecentDates))
        panel.RecentIntervals.push_back(ParseDateInterval(item));
}

// Sets the query's dates; runs a new query when a date changed while the query is
// restricted by date.
void TakeQueryDates(DataTabContext& c, const QString& start, const QString& end)
{
    clsQueryParameters& query = *c.S.QueryParameters;
    // The comparison must come before the setters, which overwrite the old dates.
    const bool changed = start != query.StartingDate() || end != query.EndingDate();
    const bool byDate = query.QueryByDate();
    query.setStartingDate(start);
    query.setEndingDate(end);
    // The query runs after both dates are stored, so it sees the new interval. With the date
    // restriction off, the dates are kept but the samples would not change, so no query is run.
    if (changed && byDate)
        c.Calls.NewDataQuery();
}

// The requery-or-redraw end of every level change.
void RequeryOrRedraw(DataTabContext& c)
{
    ProgramState& s = c.S;
    // Without query parameters there is no earlier box to compare with, and the change only
    // redraws.
    if (s.QueryParameters && RequeryRequiredDueToDataLevelChange(s.XDataLevels, s.YDataLevels, s.ZDataLevels,
                                                                 s.DataLevelCounts, *s.QueryParameters))
        c.Calls.NewDataQuery();
    else
        RedrawDueToDataLevelChange(c);
}

void SetLevelCount(ProgramState& s, long axis, const runtime::Array1<double>& levels)
{
    // Testing the first and last index shows whether the counts cover all three axes. If not, they
    // are rebuilt from the level arrays before the changed axis is set.
    if (!HasElement(s.DataLevelCounts, 0) || !HasElement(s.DataLevelCounts, 2)) {
        s.DataLevelCounts.ReDim(0, 2);
        for (long a = 0; a <= 2; ++a)
            s.DataLevelCounts(a) = LevelsOfAxis(s, a)->UBound();
    }
    s.DataLevelCounts(axis) = levels.UBound();
}

// The number of levels of an axis as the counts give it; the array's own when they lack it.
long LevelCount(const runtime::Array1<long>& counts, long axis, const runtime::Array1<double>& levels)
{
    return HasElement(counts, axis) ? counts(axis) : levels.UBound();
}

void SetQueryBoxFromLevels(ProgramState& s)
{
    // The box must follow the levels before a requery, since the retrieval works from the query
    // parameters and not from the level arrays.
    if (s.QueryParameters)
        modDataManagerUtilities::SetQueryParametersFromLevels(*s.QueryParameters, s.XDataLevels, s.YDataLevels,
                                                              s.ZDataLevels);
}

} // namespace

// ---------------------------------------------------------------- recent date intervals

DateInterval ParseDateInterval(const QString& entry)
{
    DateInterval interval;
    interval.Text = entry;
    QString dates = entry;
    // The suffix has to go before the split, or it would stay attached to the end date and keep it
    // from being read as a date. "A to B (All)" becomes "A to B" and then the two parts A and B.
    if (dates.endsWith(WholeRangeSuffix))
        dates.chop(WholeRangeSuffix.size());
    const int at = dates.indexOf(Between);
    // An entry without the separator is a single day: start and end are the same.
    if (at < 0) {
        interval.StartingDate = NormalisedDate(dates);
        interval.EndingDate = interval.StartingDate;
        return interval;
    }
    interval.StartingDate = NormalisedDate(dates.left(at));
    interval.EndingDate = NormalisedDate(dates.mid(at + Between.size()));
    return interval;
}

QString DateIntervalText(const QString& start, const QString& end)
{
    // Both dates are normalised, so the same interval typed in different date formats gives the
    // same text and is found again in the list.
    return NormalisedDate(start) + Between + NormalisedDate(end);
}

void UpdateRecentDateComboBox(DataTabContext& c, const QString& start, const QString& end)
{
    ControlPanelModel& panel = c.Panel;
    const QString text = DateIntervalText(start, end);
    // Parsing the text just built gives dates in the same normalised form as those of the list
    // entries, so they can be compared as strings.
    const DateInterval wanted = ParseDateInterval(text);
    const int count = panel.ListCount(DataTabControl::cmbRecentDates);
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i) {
        const DateInterval entry = IntervalOfEntry(panel, i);
        // The whole-range entry carries its suffix and is never the same text.
        if (entry.Text == text ||
            (!entry.Text.endsWith(WholeRangeSuffix) && entry.StartingDate == wanted.StartingDate &&
             entry.EndingDate == wanted.EndingDate))
            found = i;
    }
    if (found < 0) {
        // The cache is brought level with the list first, so that the interval pushed below lands
        // at the same index as the appended entry.
        RereadIntervals(panel);
        panel.AddItem(DataTabControl::cmbRecentDates, text);
        panel.RecentIntervals.push_back(wanted);
        // The count was taken before the append, so it is the index of the new last entry: with 3
        // entries there before, the new one is entry 3.
        found = count;
    }
    panel.SetListIndex(DataTabControl::cmbRecentDates, found);
    cmbRecentDates_Click(c);
}

void UpdateRecentQueryDateArray(const ControlPanelModel& panel, runtime::Array1<QString>& recentQueryDates)
{
    const QStringList items = panel.Items(DataTabControl::cmbRecentDates);
    // An empty list erases the array, as bounds of 1 to 0 would describe no elements.
    if (items.isEmpty()) {
        recentQueryDates.Erase();
        return;
    }
    recentQueryDates.ReDim(1, items.size());
    for (int i = 0; i < items.size(); ++i)
        recentQueryDates(i + 1) = items[i];
}

// ---------------------------------------------------------------- the new data query

void RetrieveCurrentData(ProgramState& s)
{
    // The query, the media data, the duplicates data and the extent are dereferenced without a
    // test, so they must exist before this is called.
    clsQueryParameters& query = *s.QueryParameters;
    bool threeDimensional = s.DataIsThreeDimensional;
    modDataQuery::RetrievedSamples r = modDataQuery::RetrieveDataAndExtents(
        s.WorkspaceDatabase, *s.MediaData, *s.DuplicatesData, s.NumberOfContaminants, s.CurrentContaminantIndex, query,
        SelectedDataLayout::FromState(s), s.ThreeDimensionalFramework, threeDimensional);
    // A negative count is taken as no samples, which keeps the array bounds below valid.
    const long count = std::max<long>(r.Count, 0);
    s.NumberOfData = count;
    s.DataTableIndexer = std::move(r.TableIndexer);
    s.DataX = std::move(r.Easting);
    s.DataY = std::move(r.Northing);
    s.DataZ = std::move(r.Depth);
    s.DataValues = std::move(r.Value);
    s.DataIsDetected = std::move(r.Detected);
    // Samples sit at elements 1 to count and element 0 is a filler: 3 samples give bounds 0 to 3.
    // Each retrieval includes all samples again, so earlier exclusions do not carry over.
    s.DataIsIncluded.ReDim(0, count);
    for (long i = 1; i <= count; ++i)
        s.DataIsIncluded(i) = true;
    s.DataScreenFlags.ReDim(0, count);
    if (count == 0) {
        // Nothing under the query: the arrays hold element 0 only, as after any retrieval.
        for (auto* a : {&s.DataX, &s.DataY, &s.DataZ, &s.DataValues})
            a->ReDim(0, 0);
        s.DataTableIndexer.ReDim(0, 0);
        s.DataIsDetected.ReDim(0, 0);
    }
    // The extent is computed from the coordinate arrays, so it has to wait until they are filled
    // or, with no samples, cut down to element 0.
    modDataSpatialExtent::ComputeDataSpatialExtent(s.DataX, s.DataY, s.DataZ, s.ThreeDimensionalFramework,
                                                   threeDimensional, *s.DataSpatialExtent);
    s.DataIsThreeDimensional = threeDimensional;
    // Recorded last, once the samples are in place: later level changes are compared with this box
    // to decide between a query and a redraw.
    modDataQuery::RecordRetrievalBox(query);
}

// Before the data are queried or drawn anew: the polygon tools let go of their working
// polygons and the point information of the old picture goes.
static void ReleaseToolsAndPointInformation(DataTabContext& c)
{
    // Each tool is told only when it is on, while the point information is cleared in either case.
    const ProgramState& s = c.S;
    if (s.SpaceDefinitionToolOn)
        c.Windows.TurnOffSpaceDefinitionManagerForNewDataQuery();
    if (s.SelectToolOn)
        c.Windows.TurnOffSelectToolForNewDataQuery();
    c.Calls.ClearPointInformation();
}

void NewDataQuery(DataTabContext& c)
{
    ProgramState& s = c.S;
    // The tools are released while the old samples are still there, before the retrieval replaces
    // the arrays.
    ReleaseToolsAndPointInformation(c);
    // Professional-judgement data skip the retrieval but still go through the panel set-up and the
    // redraw.
    if (CurrentMedium(s) != modProfessionalJudgmentData::kProfessionalJudgmentMedium)
        c.Calls.RetrieveDataAndExtents();
    // The key is fixed before the set-up, so the redraw follows the medium as it stood at that
    // point. The key press comes last because it draws with the retrieved samples and the renewed
    // panel.
    const QString key = RedrawKey(s);
    c.Calls.ResetupTheAnalyzeForm();
    c.Windows.PressToolbarKey(key);
}

// ---------------------------------------------------------------- handlers

void cmbRecentDates_Click(DataTabContext& c)
{
    if (!c.S.QueryParameters)
        return;
    // With nothing selected the index is negative and the query keeps its dates.
    const int index = c.Panel.ListIndex(DataTabControl::cmbRecentDates);
    if (index < 0)
        return;
    const DateInterval interval = IntervalOfEntry(c.Panel, index);
    TakeQueryDates(c, interval.StartingDate, interval.EndingDate);
}

void optAllDates_Click(DataTabContext& c)
{
    ProgramState& s = c.S;
    // When the restriction is already off, a click changes nothing and costs no query.
    if (s.CurrentContaminantIndex <= 0 || !s.QueryParameters || !s.QueryParameters->QueryByDate())
        return;
    s.QueryParameters->setQueryByDate(false);
    c.Calls.NewDataQuery();
}

void optDateRange_Click(DataTabContext& c)
{
    ProgramState& s = c.S;
    if (s.CurrentContaminantIndex <= 0 || !s.QueryParameters)
        return;
    // The flag is set before the query is asked for, so the retrieval already restricts by date.
    s.QueryParameters->setQueryByDate(true);
    c.Calls.NewDataQuery();
}

void Command6_Click(DataTabContext& c)
{
    ProgramState& s = c.S;
    if (!s.QueryParameters)
        return;
    // The dialog works on copies, so cancelling leaves the query's dates alone.
    QString start = s.QueryParameters->StartingDate();
    QString end = s.QueryParameters->EndingDate();
    if (!c.Calls.ShowDateChangeForm(s.MinimumStartingDate, s.MaximumEndingDate, start, end))
        return;
    // The dates are stored before the list is updated. The list's selection handler then finds
    // them unchanged, so one "Add" runs at most one query and not two.
    TakeQueryDates(c, NormalisedDate(start), NormalisedDate(end));
    UpdateRecentDateComboBox(c, s.QueryParameters->StartingDate(), s.QueryParameters->EndingDate());
    // The state's array is refreshed from the list after the new entry is in it.
    UpdateRecentQueryDateArray(c.Panel, s.RecentDateQueries);
}

void Command7_Click(DataTabContext& c)
{
    ControlPanelModel& panel = c.Panel;
    const int index = panel.ListIndex(DataTabControl::cmbRecentDates);
    // The whole-range entry stays.
    if (index <= 0)
        return;
    // The cache may be shorter than the list or out of step with it. Rebuilding it makes the erase
    // by list index below valid.
    RereadIntervals(panel);
    panel.RemoveItem(DataTabControl::cmbRecentDates, index);
    panel.RecentIntervals.erase(panel.RecentIntervals.begin() + index);
    // The selection stays at the same index, now the following entry, or moves to the new last
    // one. Deleting index 3 of 4 entries leaves 3, and min(3, 2) selects index 2.
    panel.SetListIndex(DataTabControl::cmbRecentDates,
                       std::min(index, panel.ListCount(DataTabControl::cmbRecentDates) - 1));
    // The query takes over the dates of the entry now selected, which runs a new query if they
    // differ and the query is restricted by date.
    cmbRecentDates_Click(c);
    UpdateRecentQueryDateArray(panel, c.S.RecentDateQueries);
}

bool DataHaveDetectColumn(const ProgramState& s) { return RoleColumnExists(s, 6); }
bool DataHaveDateColumn(const ProgramState& s) { return RoleColumnExists(s, 8); }

void NonDetectOption_Click(DataTabContext& c, int index)
{
    // The flag keeps the panel's own set-up from being taken for a user's choice. As a new query
    // sets the panel up again, reacting to it could start query after query.
    if (!DataHaveDetectColumn(c.S) || c.Panel.SettingUpNonDetectsFrame)
        return;
    // The option goes to the workspace database and not to the state, so it must be saved before
    // the query.
    modDatabaseOperations::SaveNondetectOption(c.S.WorkspaceDatabase, index);
    c.Calls.NewDataQuery();
}

void optDuplicate_Click(DataTabContext& c, int index)
{
    // The same set-up flag guards both option groups of the duplicates frame.
    if (c.Panel.SettingUpDuplicatesFrame || !c.S.DuplicatesData)
        return;
    c.S.DuplicatesData->setDuplicateReductionOption(index);
    c.Calls.NewDataQuery();
}

void optValue_Click(DataTabContext& c, int index)
{
    if (c.Panel.SettingUpDuplicatesFrame || !c.S.DuplicatesData)
        return;
    c.S.DuplicatesData->setValueOption(index);
    c.Calls.NewDataQuery();
}

void chkIncludeOnlyRegisteredContaminants_Click(DataTabContext& c)
{
    ProgramState& s = c.S;
    if (s.WorkspaceFileName.isEmpty() || c.Panel.FillingInTheForm)
        return;
    // The state takes the check box first, because the analyte list is rebuilt from the state just
    // below.
    s.ShowOnlyRegisteredContaminants = c.Panel.IsChecked(PanelControl::chkIncludeOnlyRegisteredContaminants);
    SelectorList& analytes = c.Main.AnalyteComboBox();
    ChangeTheAnalysisType(analytes, s);
    // The rebuilt list may no longer hold the old choice, so the first analyte is selected and its
    // handler run. An empty list skips both.
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        c.Main.AnalyteComboBox_Click();
    }
    c.Windows.ApplyRules();
    c.Windows.PressToolbarKey(RedrawKey(s));
}

// ---------------------------------------------------------------- data levels

void RemoveDataLevel(long position, runtime::Array1<double>& levels)
{
    // A position outside the bounds is ignored and leaves the array as it is.
    const long upper = levels.UBound();
    if (position < levels.LBound() || position > upper)
        return;
    // The later levels move down one place and the spare last element is cut off: removing
    // position 2 from 10, 20, 30, 40 gives 10, 30, 40, 40 and then 10, 30, 40.
    for (long i = position + 1; i <= upper; ++i)
        levels(i - 1) = levels(i);
    // Removing the only level would leave an upper bound below the lower one, so the array is
    // erased instead of resized.
    if (upper - 1 < levels.LBound())
        levels.Erase();
    else
        levels.ReDimPreserve(upper - 1);
}

void InsertDataLevelInOrder(double value, runtime::Array1<double>& levels)
{
    // An array that was never allocated counts as empty, so the first level can be inserted as
    // well.
    std::vector<double> v = levels.IsAllocated() ? levels.ToVector() : std::vector<double>{};
    // The search relies on ascending levels: 30 put into 10, 20, 40 stops at 40 and goes in before
    // it. When no level is greater, the end is returned and the value is appended.
    const auto at = std::find_if(v.begin(), v.end(), [value](double level) { return level > value; });
    v.insert(at, value);
    levels = runtime::Array1<double>::FromVector(v, 1);
}

void ReplaceDataLevelAndSort(double value, long position, runtime::Array1<double>& levels)
{
    // The position is used unchecked, so the caller must have tested it against the bounds.
    levels(position) = value;
    std::vector<double> v = levels.ToVector();
    std::stable_sort(v.begin(), v.end());
    // The lower bound is read from the old array before the assignment, so the numbering of the
    // levels stays the same.
    levels = runtime::Array1<double>::FromVector(v, levels.LBound());
}

bool CheckNewDataLevelValue(double value, const runtime::Array1<double>& levels, WindowInterface& windows)
{
    bool ok = true;
    for (double level : levels) {
        // The comparison is exact, without a tolerance, so two values that differ slightly but
        // show as the same text both pass.
        if (level == value) {
            windows.Tell(QStringLiteral("Data level value of ") + PanelNumberText(value) +
                         QStringLiteral(" already exists."));
            ok = false;
        }
    }
    return ok;
}

bool RequeryRequiredDueToDataLevelChange(const runtime::Array1<double>& x, const runtime::Array1<double>& y,
                                         const runtime::Array1<double>& z, const runtime::Array1<long>& counts,
                                         const clsQueryParameters& query)
{
    // Only the first and last level of each axis matter. With X levels 0, 50, 100 and a box of 0
    // to 100, adding 75 leaves the box as it was, while adding 120 or deleting 100 moves its edge
    // and needs a query. Each axis must have at least one level, as element 1 is read without a
    // test.
    return query.OldMaximumEndingX() != x(LevelCount(counts, 0, x)) ||
           query.OldMaximumEndingY() != y(LevelCount(counts, 1, y)) ||
           query.OldMaximumEndingZ() != z(LevelCount(counts, 2, z)) || query.OldMinimumStartingX() != x(1) ||
           query.OldMinimumStartingY() != y(1) || query.OldMinimumStartingZ() != z(1);
}

void PopulateDataIntervalListBox(ControlPanelModel& panel, const runtime::Array1<double>& levels)
{
    // The levels are added in array order, so list index i stands for level i + 1; the edit and
    // delete handlers count on this.
    panel.ClearList(DataTabControl::IntervaList);
    for (double level : levels)
        panel.AddItem(DataTabControl::IntervaList, PanelNumberText(level));
}

runtime::Array1<double>* LevelsOfAxis(ProgramState& s, long axis)
{
    // The pointer leads into the state itself, so what a caller changes through it is changed for
    // the whole program.
    switch (axis) {
    case 0:
        return &s.XDataLevels;
    case 1:
        return &s.YDataLevels;
    case 2:
        return &s.ZDataLevels;
    default:
        return nullptr;
    }
}

void RedrawDueToDataLevelChange(DataTabContext& c)
{
    ProgramState& s = c.S;
    // The samples stay as they are here; the tools and the point information still have to go
    // because the picture is drawn anew.
    ReleaseToolsAndPointInformation(c);
    c.Windows.PressToolbarKey(RedrawKey(s));
}

void cmbIntervalType_Click(DataTabContext& c)
{
    if (c.S.WorkspaceFileName.isEmpty())
        return;
    const int axis = c.Panel.ListIndex(DataTabControl::cmbIntervalType);
    // The axis is remembered apart from the list box, and the edit handlers read it from here.
    // With no selection it is -1, for which LevelsOfAxis returns null, so they change no levels.
    c.Panel.SelectedDataLevelAxis = axis;
    if (const runtime::Array1<double>* levels = LevelsOfAxis(c.S, axis))
        PopulateDataIntervalListBox(c.Panel, *levels);
    // Refilling clears the selection, so the edit and delete buttons have to be set again.
    IntervaList_Click(c);
}

void IntervaList_Click(DataTabContext& c)
{
    const ProgramState& s = c.S;
    const bool selected = c.Panel.ListIndex(DataTabControl::IntervaList) >= 0;
    const bool open = s.PlexaFileType == 1;
    const bool toolOn = s.SelectToolOn || s.SpaceDefinitionToolOn;
    // Editing is also barred while a null picture is present, a condition that deleting does not
    // have.
    c.States.SetEnabled(QStringLiteral("cmdEditInterval"), selected && open && !s.ANullPictureIsPresent && !toolOn);
    // More than two entries are required because an axis must keep two levels after the deletion.
    c.States.SetEnabled(QStringLiteral("cmdDeleteInterval"),
                        selected && c.Panel.ListCount(DataTabControl::IntervaList) > 2 && open && !toolOn);
}

void cmdNewInterval_Click(DataTabContext& c)
{
    ProgramState& s = c.S;
    double value = -1E+20;
    if (c.Calls.ShowLevelEditor(value)) {
        const long axis = c.Panel.SelectedDataLevelAxis;
        if (runtime::Array1<double>* levels = LevelsOfAxis(s, axis)) {
            // A value that already exists is reported and nothing is stored, so the levels stay
            // free of the new duplicate.
            if (CheckNewDataLevelValue(value, *levels, c.Windows)) {
                InsertDataLevelInOrder(value, *levels);
                PopulateDataIntervalListBox(c.Panel, *levels);
                // The count must be renewed before the requery test, which finds the outermost
                // level through it. If 120 is added to 0, 50, 100 and the count stays 3, the test
                // would read 100 and miss the wider box.
                SetLevelCount(s, axis, *levels);
                SetQueryBoxFromLevels(s);
            }
        }
    }
    // The buttons and the picture are refreshed after a cancelled or refused entry too.
    IntervaList_Click(c);
    RequeryOrRedraw(c);
}

void EditSelectedDataLevel(DataTabContext& c)
{
    ProgramState& s = c.S;
    const int index = c.Panel.ListIndex(DataTabControl::IntervaList);
    runtime::Array1<double>* levels = LevelsOfAxis(s, c.Panel.SelectedDataLevelAxis);
    // The list index counts from 0 and the levels from 1, so index + 1 is the level to test and to
    // edit.
    if (index < 0 || !levels || index + 1 > levels->UBound())
        return;
    // The dialog opens with the present value. Confirming it unchanged is refused as already
    // existing, because the check compares with all levels, this one included.
    double value = (*levels)(index + 1);
    if (c.Calls.ShowLevelEditor(value) && CheckNewDataLevelValue(value, *levels, c.Windows)) {
        // The number of levels stays the same here, so the level counts need no update.
        ReplaceDataLevelAndSort(value, index + 1, *levels);
        PopulateDataIntervalListBox(c.Panel, *levels);
        SetQueryBoxFromLevels(s);
    }
    // This also runs when the dialog was cancelled; the unchanged levels are then compared with
    // the box as usual.
    RequeryOrRedraw(c);
}

void cmdEditInterval_Click(DataTabContext& c) { EditSelectedDataLevel(c); }

void cmdDeleteInterval_Click(DataTabContext& c)
{
    ProgramState& s = c.S;
    const int index = c.Panel.ListIndex(DataTabControl::IntervaList);
    const long axis = c.Panel.SelectedDataLevelAxis;
    runtime::Array1<double>* levels = LevelsOfAxis(s, axis);
    // An axis keeps at least two levels, whatever reached this handler.
    if (index < 0 || !levels || index + 1 > levels->UBound() || levels->UBound() <= 2)
        return;
    RemoveDataLevel(index + 1, *levels);
    // The count shrinks along with the array, or the requery test would read an element that is no
    // longer there.
    SetLevelCount(s, axis, *levels);
    PopulateDataIntervalListBox(c.Panel, *levels);
    SetQueryBoxFromLevels(s);
    IntervaList_Click(c);
    // Deleting an inner level only redraws, while deleting the first or last one moves the box and
    // leads to a new query.
    RequeryOrRedraw(c);
}

} // namespace uilogic
