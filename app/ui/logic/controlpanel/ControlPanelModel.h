#pragma once

// The control-panel family, window-free half: the panel's controls by name, its six tabs'
// logic and parameter grids, the cut-off slots, and the checks and loads around every step.

#include "app/ui/logic/controlpanel/ParameterGridModel.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <vector>

namespace uilogic {

// The control panel's controls by their names, as the panel window names its widgets.
namespace PanelControl {
// "Cov" tab.
inline const QString cmbCutoff = QStringLiteral("cmbCutoff");
inline const QString cmdEditIndicatorCutoffs = QStringLiteral("cmdEditIndicatorCutoffs");
inline const QString cmbDirection = QStringLiteral("cmbDirection");
inline const QString grdVariographyParameters = QStringLiteral("grdVariographyParameters");
inline const QString cmbFirstCorrelationModel = QStringLiteral("cmbFirstCorrelationModel");
inline const QString cmbSecondCorrelationModel = QStringLiteral("cmbSecondCorrelationModel");
inline const QString grdCorrelationModelParameters = QStringLiteral("grdCorrelationModelParameters");
inline const QString txtNugget = QStringLiteral("txtNugget");
// "Geo" tab. SizeBox and SearchParametersTextBox are control arrays
// (ControlStateModel::ElementName).
inline const QString chkUseOnlySelectedData = QStringLiteral("chkUseOnlySelectedData");
inline const QString cmbInterpolationMethod = QStringLiteral("cmbInterpolationMethod");
inline const QString SizeBox = QStringLiteral("SizeBox");
inline const QString SearchParametersTextBox = QStringLiteral("SearchParametersTextBox");
inline const QString PowerTextBox = QStringLiteral("PowerTextBox");
inline const QString chkAssumeLogNormal = QStringLiteral("chkAssumeLogNormal");
inline const QString chkStartEstimationAtDepthZero = QStringLiteral("chkStartEstimationAtDepthZero");
// "Data" tab.
inline const QString chkIncludeOnlyRegisteredContaminants = QStringLiteral("chkIncludeOnlyRegisteredContaminants");
// "Decision" tab. DecisionFrameworkOption is an option group (0 "Block", 1 "Site");
// CostParameterTextBox and CustomCleanupGoalTextBox are control arrays; the two ecological
// options are separate option buttons, selected when checked.
inline const QString txtDoseCriteria = QStringLiteral("txtDoseCriteria");
inline const QString optEcoDecisionBenchmarkBased = QStringLiteral("optEcoDecisionBenchmarkBased");
inline const QString optEcoDecisionDoseBased = QStringLiteral("optEcoDecisionDoseBased");
inline const QString txtPostRemedial = QStringLiteral("txtPostRemedial");
inline const QString RemedialConfidenceTextBox = QStringLiteral("RemedialConfidenceTextBox");
inline const QString DecisionFrameworkOption = QStringLiteral("DecisionFrameworkOption");
inline const QString CostParameterTextBox = QStringLiteral("CostParameterTextBox");
inline const QString CustomCleanupGoalTextBox = QStringLiteral("CustomCleanupGoalTextBox");
// "Sampling" tab. NewSamplesOption is an option group (1 to 6).
inline const QString cmbJudgementalDesign = QStringLiteral("cmbJudgementalDesign");
inline const QString NumberOfNewSamplesTextBox = QStringLiteral("NumberOfNewSamplesTextBox");
inline const QString NewSamplesOption = QStringLiteral("NewSamplesOption");
inline const QString PercentileRankParameterTextBox = QStringLiteral("PercentileRankParameterTextBox");
inline const QString NewSampleSeparationCheckbox = QStringLiteral("NewSampleSeparationCheckbox");
inline const QString NewSampleSeparationDistanceTextBox = QStringLiteral("NewSampleSeparationDistanceTextBox");
// The hidden frame "Options" on the "Decision" tab: the variogram options pass through it.
inline const QString chkShowNumberOfPairedPoints = QStringLiteral("chkShowNumberOfPairedPoints");
inline const QString chkIncludeZeroPairs = QStringLiteral("chkIncludeZeroPairs");
inline const QString chkIncludeZeroResults = QStringLiteral("chkIncludeZeroResults");
inline const QString chkUseOnlySelected = QStringLiteral("chkUseOnlySelected");
} // namespace PanelControl

// The element names of the panel's box arrays the checks and loads address, "SizeBox(2)" say.
inline QString SizeBoxName(int i) { return ControlStateModel::ElementName(PanelControl::SizeBox, i); }
inline QString SearchBoxName(int i) { return ControlStateModel::ElementName(PanelControl::SearchParametersTextBox, i); }
inline QString CostBoxName() { return ControlStateModel::ElementName(PanelControl::CostParameterTextBox, 0); }
inline QString GoalBoxName() { return ControlStateModel::ElementName(PanelControl::CustomCleanupGoalTextBox, 1); }

// The verdict of one of the panel's checks: the first failing rule's message, and the
// control that rule moves the keyboard focus to (empty: the focus stays where it is). The
// panel shows the message through the UI services; the checks themselves show nothing.
struct PanelCheck {
    bool Ok = true;
    QString Message;
    QString FocusControl;

    static PanelCheck Passed() { return {}; }
    static PanelCheck Failed(const QString& message, const QString& focusControl = {})
    {
        return {false, message, focusControl};
    }
};

// An entry of the recent date intervals, read once into the two dates of its text.
struct DateInterval {
    QString Text;
    QString StartingDate;
    QString EndingDate;
};

// The control panel without its widgets: what every box, check box, option group, list and
// parameter grid holds, and the panel's form-level state. The tabs' procedures read and
// write it; the panel window copies it to its widgets and puts the user's edits back.
// Controls are addressed by their names (an element of a control array as "SizeBox(2)",
// ControlStateModel::ElementName); a control never written reads empty, unchecked, without
// option, with an empty list. Changing a value here raises no click: a procedure that relies
// on a control's click handling calls the handler itself.
class ControlPanelModel {
public:
    ControlPanelModel();

    // Text boxes.
    QString Text(const QString& box) const;
    void SetText(const QString& box, const QString& text) { m_texts[box] = text; }

    // Check boxes.
    bool IsChecked(const QString& box) const;
    void SetChecked(const QString& box, bool checked) { m_checks[box] = checked; }

    // Shown or hidden, as the main window's rules decide; a control never written is shown.
    bool IsVisible(const QString& control) const;
    void SetVisible(const QString& control, bool visible) { m_visible[control] = visible; }

    // Option groups (the options of one frame, "NonDetectOption"): the index of the selected
    // option, -1 when none is.
    int SelectedOption(const QString& group) const;
    void SelectOption(const QString& group, int index) { m_options[group] = index; }

    // Drop-down lists and list boxes. Clearing a list also drops its selection.
    void ClearList(const QString& list);
    void AddItem(const QString& list, const QString& item);
    // Removes the item at index (ignored outside the list); the list then has no selection.
    void RemoveItem(const QString& list, int index);
    QStringList Items(const QString& list) const;
    int ListCount(const QString& list) const { return int(Items(list).size()); }
    // The list index: -1 when nothing is selected. Setting one outside -1..count-1 raises an
    // invalid-procedure-call fault and selects nothing new.
    int ListIndex(const QString& list) const;
    void SetListIndex(const QString& list, int index);
    // The selected item's text; "" when nothing is selected.
    QString ListText(const QString& list) const;

    // The parameter grids of the "Cov" tab: 11 x 3 and 7 x 3.
    ParameterGridModel& VariographyGrid() { return m_variographyGrid; }
    const ParameterGridModel& VariographyGrid() const { return m_variographyGrid; }
    ParameterGridModel& CorrelationModelGrid() { return m_correlationModelGrid; }
    const ParameterGridModel& CorrelationModelGrid() const { return m_correlationModelGrid; }

    // ---- Form-level state. Each guard flag is up only while its operation runs; the
    // handler it guards does nothing then.
    bool FillingInTheForm = false;
    bool IgnoreCutoffClick = false;
    bool SettingUpDuplicatesFrame = false;
    bool SettingUpNonDetectsFrame = false;
    // The entries of cmbRecentDates read into their dates, entry for entry.
    std::vector<DateInterval> RecentIntervals;
    // The list index of cmbIntervalType whose levels IntervaList shows.
    long SelectedDataLevelAxis = 0;
    // List position of the two model-type lists -> structure type code (element 0, "Not
    // Used", is 0); made by the covariance tab's set-up.
    std::vector<qint32> ModelTypeMap;

private:
    struct List {
        QStringList items;
        int index = -1;
    };

    std::map<QString, QString> m_texts;
    std::map<QString, bool> m_checks;
    std::map<QString, int> m_options;
    std::map<QString, bool> m_visible;
    std::map<QString, List> m_lists;
    ParameterGridModel m_variographyGrid;
    ParameterGridModel m_correlationModelGrid;
};

} // namespace uilogic
