/*
 * Builds the analysis panel from a layout table and keeps its widgets in step with a model that
 * holds the entries. A user's edit is written to the model first, then a handler works on the
 * model and the program state, and ShowEntries copies the model back to the widgets. Whether a
 * control is enabled or visible is worked out by a separate rule pass and kept in a state model
 * that is bound to the widgets by object name. The set-up runs during construction and again after
 * the first paint. Clicks on the point information grid lead from a cell to the sample behind it.
 */
#include "app/ui/forms/controlpanel/frmControlPanel.h"

#include "app/ui/forms/controlpanel/frmControlPanelLayout.h"
#include "app/ui/forms/controlpanel/frmDateIntervalChange.h"
#include "app/ui/forms/controlpanel/frmEditDataInterval.h"
#include "app/ui/forms/controlpanel/frmIndicatorCutoffEditor.h"
#include "app/ui/forms/dataentry/frmShowDuplicateData.h"
#include "app/ui/forms/dataentry/frmShowPooledDataPointInformation.h"
#include "app/ui/forms/dataentry/modPointInformationGrid.h"
#include "app/ui/forms/mainwindow/ControlStateBinder.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/logic/controlpanel/CovarianceTab.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/HalfwayProtocol.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/controlpanel/PanelFill.h"
#include "app/ui/logic/controlpanel/PointInformation.h"
#include "app/ui/logic/controlpanel/StepProtocol.h"
#include "app/ui/logic/mainwindow/RuleControls.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/query/modDataQuery.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace {

using panellayout::Kind;

using ui::Twips;

// "NewSamplesOption(6)" -> ("NewSamplesOption", 6); a plain name gives index -1.
std::pair<QString, int> ArrayElement(const QString& name)
{
    // The expression is static, so it is compiled once although names are split on each click and
    // each refresh. It is anchored at both ends: a name with anything after the closing bracket
    // counts as a plain name.
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto match = element.match(name);
    if (!match.hasMatch())
        return {name, -1};
    return {match.captured(1), match.captured(2).toInt()};
}

// The option buttons that are not members of an indexed group: they pair up within their frame.
QString PartnerOption(const QString& name)
{
    // Each pair is entered in both directions so that either button finds the other. A name
    // without a partner gives an empty string, which the click handler takes as nothing to clear.
    static const std::map<QString, QString> partners{
        {QStringLiteral("optAllDates"), QStringLiteral("optDateRange")},
        {QStringLiteral("optDateRange"), QStringLiteral("optAllDates")},
        {QStringLiteral("optEcoDecisionBenchmarkBased"), QStringLiteral("optEcoDecisionDoseBased")},
        {QStringLiteral("optEcoDecisionDoseBased"), QStringLiteral("optEcoDecisionBenchmarkBased")},
    };
    const auto found = partners.find(name);
    return found == partners.end() ? QString() : found->second;
}

// Depends on the order of the Ctl enumeration: identifiers from Label1_0 onward count as the
// panel's. A control added before that point would be skipped by the panel's rule pass. Count is
// the answer for an unknown name and has to be ruled out first, because it is also a large value.
bool IsPanelControl(const QString& name)
{
    const uilogic::Ctl id = uilogic::ControlByName(name);
    return id != uilogic::Ctl::Count && std::size_t(id) >= std::size_t(uilogic::Ctl::Label1_0);
}

} // namespace

// The windows as the panel's procedures reach them: the main window's calls, with the rule
// pass also putting the panel's controls right and the key presses going through the panel's
// toolbar dispatcher.
class frmControlPanel::PanelWindows : public MainWindowCalls {
public:
    // The main window is looked up once, here, and may be null; the base class checks for that
    // before it uses the pointer.
    explicit PanelWindows(frmControlPanel& panel) : MainWindowCalls(frmTheMainForm::Instance()), m_panel(panel) {}

    // Replaces the search through toolbar actions: the key goes to the panel's own dispatcher.
    void PressToolbarKey(const QString& key) override { m_panel.m_connections.TheMainToolBar_ButtonClick(key); }
    void ApplyRules() override
    {
        // The main window's pass puts the panel's controls right too.
        if (frmTheMainForm::Instance())
            MainWindowCalls::ApplyRules();
        else
            m_panel.ApplyPanelRules();
    }
    void RefreshControlPanel() override { m_panel.ShowEntries(); }

private:
    // A reference is enough because the panel owns this object and so outlives it.
    frmControlPanel& m_panel;
};

// The "Data" tab's dialogs, the panel's own set-up and the retrieval, as its handlers reach them.
class frmControlPanel::DataTabOfPanel : public uilogic::DataTabCalls {
public:
    explicit DataTabOfPanel(frmControlPanel& panel) : m_panel(panel) {}

    bool ShowDateChangeForm(const QString& minimumDate, const QString& maximumDate, QString& start,
                            QString& end) override
    {
        frmDateIntervalChange dialog(&m_panel);
        // Starts as false, so a dialog that ends without setting it counts as dismissed and the
        // handler keeps the old dates.
        bool ok = false;
        dialog.ShowDateChangeForm(minimumDate, maximumDate, start, end, ok);
        dialog.UnloadDateChangeForm();
        return ok;
    }
    bool ShowLevelEditor(double& value) override
    {
        frmEditDataInterval dialog(&m_panel);
        // Starts as true for the same reason, with the sense turned round: the level counts as
        // changed only if the dialog clears the flag.
        bool canceled = true;
        dialog.ShowLevelEditor(value, canceled);
        dialog.UnloadTheForm();
        return !canceled;
    }
    void ResetupTheAnalyzeForm() override { m_panel.ResetupTheAnalyzeForm(); }
    void ClearPointInformation() override { m_panel.ClearPointInformation(); }
    void NewDataQuery() override
    {
        // The callback is set in ConnectDataTab and leads to the panel's NewDataQuery, which also
        // refreshes the entries. Before that connection is made, the request does nothing.
        if (m_panel.m_connections.newDataQuery)
            m_panel.m_connections.newDataQuery();
    }
    void RetrieveDataAndExtents() override
    {
        // The handlers run from Qt signals, and an exception must not travel through Qt's event
        // loop. It is turned into a message here.
        try {
            uilogic::RetrieveCurrentData(State());
        } catch (const std::exception& fault) {
            // The data held stay as they were; the picture redrawn after shows them.
            ui::MsgBox(QStringLiteral("The data could not be retrieved: %1").arg(QString::fromUtf8(fault.what())));
        }
    }

private:
    frmControlPanel& m_panel;
};

// The point information grid as the cell finder measures it: rows and columns in viewport pixels.
class PointInformationGeometry : public modDataManagerUtilities::GridGeometry {
public:
    // Holds the grid by reference for the length of one lookup; the caller passes a temporary
    // object.
    explicit PointInformationGeometry(const ui::EditableGrid& grid) : m_grid(grid) {}
    long Rows() const override { return m_grid.Rows(); }
    long Cols() const override { return m_grid.Cols(); }
    double RowPos(long row) const override { return m_grid.RowPos(int(row)); }
    double ColPos(long col) const override { return m_grid.ColPos(int(col)); }
    double RowHeight(long row) const override { return m_grid.RowHeight(int(row)); }
    double ColWidth(long col) const override { return m_grid.ColWidth(int(col)); }

private:
    const ui::EditableGrid& m_grid;
};

// Both helpers receive the panel while it is still being constructed. They may only store the
// reference at this point, as the widgets do not exist until BuildTabs has run.
frmControlPanel::frmControlPanel(QWidget* parent)
    : QWidget(parent), m_windows(std::make_unique<PanelWindows>(*this)), m_dataTab(std::make_unique<DataTabOfPanel>(*this))
{
    setObjectName("frmControlPanel");
    setWindowTitle("Control Panel");
    QFont small = font();
    // The layout's captions are measured for a narrow 8-point face; the same sizes need a
    // smaller point size in the wider faces of this platform.
    small.setPointSizeF(7);
    setFont(small);
    setBackgroundRole(QPalette::Window);

    // Must come before the set-up and the connections, which find the widgets by object name and
    // use the grid pointers that BuildTabs stores.
    BuildTabs();
    // The panel's outer size in the layout: 3750 x 6945 twips.
    setFixedSize(3750 / panellayout::TwipsPerPixel, 6945 / panellayout::TwipsPerPixel);

    m_caption = new QLabel(NoWorkspaceText(), this);
    m_caption->setObjectName("WorkspaceCaption");
    m_caption->hide();
    // The bar is laid over the main window's status bar while a workspace loads or saves.
    m_loadProgressBar = new QProgressBar;
    m_loadProgressBar->setObjectName("LoadProgressBar");
    m_loadProgressBar->setRange(0, 100);
    m_loadProgressBar->hide();

    // Loading the panel: the program folder becomes the working folder, the panel is set up
    // (no workspace is open, so only the space-definition key changes) and the global state
    // is created; the first paint sets it up again.
    modMiscellaneousCode::SetWorkingFolder(runtime::ProgramFolder());
    SetupAnalyzeForm();
    modGlobalVariables::InitializeGlobalVariables();
    State().ControlPanelSetupSuppressed = false;
    // The two flags work together: the pending flag makes paintEvent queue FirstPaint, and the
    // suppression flag must be false for FirstPaint to run the set-up again.
    State().PanelFirstPaintPending = true;
    // Connected after the first set-up, so none of the handlers runs while the panel is still
    // being filled.
    ConnectEdits();
    ConnectDataTab();
    ShowEntries();
}

frmControlPanel::~frmControlPanel() = default;

// Creates one widget for each row of the layout table, then groups the option buttons, sets the
// starting selections and stores the grid pointers. The object names come from the table and are
// the link between widgets, model and rules, so renaming a row also affects each place that uses
// the name.
void frmControlPanel::BuildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("SSTab1");
    m_tabs->setTabPosition(QTabWidget::East);
    m_tabs->setGeometry(0, 0, 3675 / panellayout::TwipsPerPixel, 6960 / panellayout::TwipsPerPixel);
    std::map<QString, QWidget*> containers;
    for (const char* caption : panellayout::Tabs) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Tab%1").arg(caption));
        m_tabs->addTab(page, QString::fromLatin1(caption));
        containers[QString::fromLatin1(caption)] = page;
    }
    for (const panellayout::Control& c : panellayout::Controls) {
        // A container must stand in the table before the controls inside it: at() throws for a
        // name that has not been registered yet.
        QWidget* container = containers.at(QString::fromLatin1(c.Container));
        const QString caption = QString::fromLatin1(c.Caption);
        QWidget* widget = nullptr;
        switch (c.Type) {
        case Kind::Frame:
            widget = new QGroupBox(caption, container);
            break;
        case Kind::BorderlessFrame:
            widget = new QWidget(container);
            break;
        case Kind::Option:
            widget = new QRadioButton(caption, container);
            break;
        case Kind::Check:
            widget = new QCheckBox(caption, container);
            break;
        case Kind::Text:
            widget = new QLineEdit(container);
            break;
        case Kind::Combo:
            widget = new QComboBox(container);
            break;
        case Kind::List:
            widget = new QListWidget(container);
            break;
        case Kind::Button:
            widget = new QPushButton(caption, container);
            break;
        case Kind::Label:
        case Kind::RightLabel: {
            auto* label = new QLabel(caption, container);
            // Only labels taller than 300 twips have room for a second line, so only those wrap.
            label->setWordWrap(c.Height > 300);
            if (c.Type == Kind::RightLabel)
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case Kind::Grid: {
            auto* grid = new ui::EditableGrid(container);
            // A lower minimum lets ShowEntries make columns as narrow as the small grid requires;
            // Qt would otherwise hold them at its style's own minimum.
            grid->horizontalHeader()->setMinimumSectionSize(10);
            widget = grid;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(c.Name));
        widget->setToolTip(QString::fromLatin1(c.ToolTip));
        widget->setGeometry(Twips(c.Left, c.Top, c.Width, c.Height));
        // Frames are registered under their own name, which allows later rows to place controls,
        // or further frames, inside them.
        if (c.Type == Kind::Frame || c.Type == Kind::BorderlessFrame)
            containers[widget->objectName()] = widget;
    }
    // Option buttons of one frame exclude each other; a separate frame is a group of its own.
    std::map<QWidget*, QButtonGroup*> groups;
    for (auto* option : findChildren<QRadioButton*>()) {
        // Qt's automatic exclusion is switched off in favour of explicit button groups, because
        // ShowEntries must be able to release a group for a moment in order to show no selection.
        option->setAutoExclusive(false);
        // A reference into the map: the first button of a frame finds a null pointer there and
        // stores the new group, and the buttons after it find that group.
        QButtonGroup*& group = groups[option->parentWidget()];
        if (!group) {
            group = new QButtonGroup(option->parentWidget());
            m_optionGroups.push_back(group);
        }
        group->addButton(option);
    }
    // Drop-down lists take no typing; the Cov tab's lists show in Times New Roman.
    for (const char* name : {"cmbCutoff", "cmbDirection", "cmbFirstCorrelationModel", "cmbSecondCorrelationModel"}) {
        // The four names must stay in the layout table, as the list found is used directly.
        auto* list = findChild<QComboBox*>(QString::fromLatin1(name));
        QFont times(QStringLiteral("Times New Roman"));
        times.setPointSizeF(8.25);
        list->setFont(times);
    }

    // Shown for a pooled item in place of the search entries.
    m_multipleModelGrid = new ui::EditableGrid(containers.at("SearchDesignFrame"));
    m_multipleModelGrid->setObjectName("MultipleModelGrid");
    m_multipleModelGrid->setGeometry(Twips(120, 240, 2655, 1515));
    m_multipleModelGrid->hide();

    findChild<QWidget*>("Options")->hide();
    findChild<QWidget*>("chkStartEstimationAtDepthZero")->hide();
    // setChecked does not emit clicked, so these selections run no handler. The model has to be
    // given the same ones separately.
    findChild<QRadioButton*>("optAllDates")->setChecked(true);
    findChild<QRadioButton*>("optValue(0)")->setChecked(true);
    findChild<QRadioButton*>("DecisionFrameworkOption(0)")->setChecked(true);
    findChild<QRadioButton*>("optEcoDecisionDoseBased")->setChecked(true);
    // The model starts with the layout's initial selections.
    m_model.SetChecked("optAllDates", true);
    // Without these entries the first ShowEntries would copy an empty selection over the buttons
    // that were just checked.
    m_model.SelectOption("optValue", 0);
    m_model.SelectOption(uilogic::PanelControl::DecisionFrameworkOption, 0);
    m_model.SetChecked(uilogic::PanelControl::optEcoDecisionDoseBased, true);

    m_pointInformation = findChild<ui::EditableGrid*>("grdPointInformation");
    m_variographyGrid = findChild<ui::EditableGrid*>("grdVariographyParameters");
    m_correlationGrid = findChild<ui::EditableGrid*>("grdCorrelationModelParameters");
    // No row or column is fixed, because the captions are ordinary cells here. ShowEntries locks
    // them one by one as the model says.
    for (ui::EditableGrid* grid : {m_variographyGrid, m_correlationGrid}) {
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        grid->SetEditable(true);
    }
    m_tabs->setCurrentIndex(4);  // "Decision"
}

// The line edits, buttons and drop-down lists are connected through signals that Qt sends for user
// actions only, so the panel's own refreshes do not run handlers. The interval list and the grids
// also signal changes made by code and are guarded by m_showingEntries or a signal blocker. Each
// handler stores the new entry in the model before it calls the logic, which reads the model and
// not the widgets.
void frmControlPanel::ConnectEdits()
{
    using namespace uilogic;
    for (auto* box : findChildren<QLineEdit*>()) {
        // Typing updates the model on each keystroke but does not refresh the panel, so the box is
        // not rewritten while the user is in it.
        connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
            m_model.SetText(box->objectName(), text);
            // Only typing changes the distance: the panel's own fills withdraw nothing.
            if (box->objectName() == PanelControl::NewSampleSeparationDistanceTextBox)
                NewSampleSeparationDistanceTextBox_Change(*m_windows);
        });
    }
    for (auto* box : findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) {
            const QString name = box->objectName();
            // The entry must be in the model before the handlers below are called, since several
            // of them read it from there.
            m_model.SetChecked(name, checked);
            if (name == PanelControl::chkAssumeLogNormal)
                chkAssumeLogNormal_Click(m_model, *m_windows);
            else if (name == PanelControl::chkStartEstimationAtDepthZero)
                chkStartEstimationAtDepthZero_Click(m_model, *m_windows);
            else if (name == PanelControl::chkUseOnlySelectedData)
                chkUseOnlySelectedData_Click(*m_windows);
            else if (name == uilogic::chkPrintLayerWithNewSampleLocation)
                uilogic::chkPrintLayerWithNewSampleLocation_Click(m_model);
            else if (name == PanelControl::NewSampleSeparationCheckbox)
                NewSampleSeparationCheckbox_Click(*m_windows);
            else if (name == PanelControl::chkIncludeOnlyRegisteredContaminants) {
                // The context needs a name because the handlers take it by non-const reference,
                // which a temporary cannot bind to.
                auto c = DataTab();
                chkIncludeOnlyRegisteredContaminants_Click(c);
            }
            AfterHandler();
        });
    }
    for (auto* option : findChildren<QRadioButton*>()) {
        connect(option, &QRadioButton::clicked, this, [this, option] {
            // For example, optValue(1) gives the group optValue and index 1, and the model keeps
            // one index for the whole group. optDateRange gives index -1, so it is kept as a check
            // state of its own and its partner has to be cleared by hand.
            const auto [group, index] = ArrayElement(option->objectName());
            if (index >= 0) {
                m_model.SelectOption(group, index);
            } else {
                m_model.SetChecked(group, true);
                if (const QString partner = PartnerOption(group); !partner.isEmpty())
                    m_model.SetChecked(partner, false);
            }
            if (group == DataTabControl::optAllDates) {
                optAllDates_Click();
            } else if (group == DataTabControl::optDateRange) {
                auto c = DataTab();
                uilogic::optDateRange_Click(c);
            } else if (group == DataTabControl::NonDetectOption) {
                auto c = DataTab();
                uilogic::NonDetectOption_Click(c, index);
            } else if (group == DataTabControl::optDuplicate) {
                auto c = DataTab();
                uilogic::optDuplicate_Click(c, index);
            } else if (group == DataTabControl::optValue) {
                auto c = DataTab();
                uilogic::optValue_Click(c, index);
            } else if (group == PanelControl::NewSamplesOption) {
                NewSamplesOption_Click(*m_windows);
            } else if (group == PanelControl::DecisionFrameworkOption) {
                DecisionFrameworkOption_Click(*m_windows);
            }
            AfterHandler();
        });
    }
    for (auto* list : findChildren<QComboBox*>()) {
        // The activated signal also comes when the user picks the entry that is already current,
        // so the handler runs again in that case.
        connect(list, &QComboBox::activated, this, [this, list](int index) {
            const QString name = list->objectName();
            m_model.SetListIndex(name, index);
            if (name == PanelControl::cmbCutoff)
                cmbCutoff_Click(m_model);
            else if (name == PanelControl::cmbInterpolationMethod)
                cmbInterpolationMethod_Click(m_model, *m_windows);
            else if (name == DataTabControl::cmbRecentDates)
                cmbRecentDates_Click();
            else if (name == DataTabControl::cmbIntervalType)
                cmbIntervalType_Click();
            AfterHandler();
        });
    }
    auto* levels = findChild<QListWidget*>(DataTabControl::IntervaList);
    connect(levels, &QListWidget::currentRowChanged, this, [this](int row) {
        // ShowEntries blocks the list's signals, but other steps of a refresh may also move the
        // row. The flag keeps such changes from being taken for a choice by the user.
        if (m_showingEntries)
            return;
        m_model.SetListIndex(DataTabControl::IntervaList, row);
        auto c = DataTab();
        IntervaList_Click(c);
        // Only the control states are bound again here. The list is in the middle of reporting its
        // change, and its contents are left alone.
        BindControlStates(m_states, *this);
    });
    // Each grid is paired with the address of its model, which the lambdas keep. This holds
    // because the models are part of m_model, a member that lives as long as the panel.
    for (auto [grid, model] : {std::pair{m_variographyGrid, &m_model.VariographyGrid()},
                               std::pair{m_correlationGrid, &m_model.CorrelationModelGrid()}}) {
        connect(grid, &ui::EditableGrid::CellEdited, this, [this, grid, model](int row, int column) {
            if (m_showingEntries)
                return;
            // A refused edit (a caption, a greyed row) shows the model's cell again.
            if (!model->EditCell(row, column, grid->TextMatrix(row, column))) {
                // Writing the old text back would otherwise raise another edit signal for the same
                // cell.
                const QSignalBlocker blocker(grid);
                grid->SetTextMatrix(row, column, model->CellText(row, column));
            }
        });
    }
    connect(findChild<QPushButton*>(PanelControl::cmdEditIndicatorCutoffs), &QPushButton::clicked, this, [this] {
        // Text in an open cell editor has not reached the model yet. It is committed first so that
        // the cutoff handler sees it and the refresh at the end does not overwrite it.
        CommitGridTyping();
        frmIndicatorCutoffEditor editor(this);
        // Passed in beforehand, because the editor is a separate window and does not read the
        // panel's check box.
        editor.useOnlySelectedData = m_model.IsChecked(PanelControl::chkUseOnlySelectedData);
        cmdEditIndicatorCutoffs_Click(m_model, editor, *m_windows);
        AfterHandler();
    });
}

void frmControlPanel::AfterHandler() { ShowEntries(); }

// Copies in one direction, from the model to the widgets. Signals are blocked widget by widget,
// and m_showingEntries covers those that still get through, so a refresh is not mistaken for user
// input. A value that exists in a widget but was never put in the model is lost here.
void frmControlPanel::ShowEntries()
{
    m_showingEntries = true;
    for (auto* box : findChildren<QLineEdit*>()) {
        const QString text = m_model.Text(box->objectName());
        // The text is set only when it differs, because setText moves the cursor to the end and
        // drops the selection and the undo history.
        if (box->text() != text) {
            const QSignalBlocker blocker(box);
            box->setText(text);
        }
    }
    for (auto* box : findChildren<QCheckBox*>()) {
        const QSignalBlocker blocker(box);
        box->setChecked(m_model.IsChecked(box->objectName()));
    }
    for (QButtonGroup* options : m_optionGroups) {
        // An exclusive group cannot show no selection: it is released while it is written.
        options->setExclusive(false);
        for (QAbstractButton* option : options->buttons()) {
            // A member of an indexed group is selected when its index equals the group's one
            // stored index. A plain button has a check state of its own in the model.
            const auto [group, index] = ArrayElement(option->objectName());
            const bool selected = index >= 0 ? m_model.SelectedOption(group) == index : m_model.IsChecked(group);
            const QSignalBlocker blocker(option);
            option->setChecked(selected);
        }
        options->setExclusive(true);
    }
    for (auto* list : findChildren<QComboBox*>()) {
        const QSignalBlocker blocker(list);
        const QStringList items = m_model.Items(list->objectName());
        QStringList shown;
        // The present items are collected and compared as a whole, including their order, so the
        // list is rebuilt only when something really changed.
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        if (shown != items) {
            list->clear();
            list->addItems(items);
        }
        // Set after the items, because clearing and refilling changes the current entry. An index
        // of -1 leaves the list without a selection.
        list->setCurrentIndex(m_model.ListIndex(list->objectName()));
    }
    for (auto* list : findChildren<QListWidget*>()) {
        const QSignalBlocker blocker(list);
        const QStringList items = m_model.Items(list->objectName());
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        if (shown != items) {
            list->clear();
            list->addItems(items);
        }
        list->setCurrentRow(m_model.ListIndex(list->objectName()));
    }
    for (auto [grid, model] : {std::pair{m_variographyGrid, &m_model.VariographyGrid()},
                               std::pair{m_correlationGrid, &m_model.CorrelationModelGrid()}}) {
        const QSignalBlocker blocker(grid);
        grid->SetRows(model->Rows());
        grid->SetCols(model->Columns());
        // Every row and column shows within the designed size, as the grid control did.
        const int inner = grid->width() - 2 * grid->frameWidth();
        // The caption column gets two fifths and the others share the rest. With an inner width of
        // 200 and three columns that is 80, then (200 - 80) / 2 = 60 each. Integer division can
        // leave a few pixels over but does not exceed the width.
        const int captionWidth = inner * 2 / 5;
        grid->SetColWidth(0, captionWidth);
        for (int c = 1; c < model->Columns(); ++c)
            grid->SetColWidth(c, (inner - captionWidth) / std::max(1, model->Columns() - 1));
        // The rows share the height equally but get at least 12 pixels: 100 pixels over five rows
        // gives 20 each, while twelve rows would give 8 and are raised to 12. The inner max avoids
        // a division by 0.
        for (int r = 0; r < model->Rows(); ++r)
            grid->SetRowHeight(r, std::max(12, (grid->height() - 2 * grid->frameWidth()) / std::max(1, model->Rows())));
        for (int r = 0; r < model->Rows(); ++r) {
            for (int c = 0; c < model->Columns(); ++c) {
                grid->SetTextMatrix(r, c, model->CellText(r, c));
                const draw::Color colour = model->CaptionTextColor(r, c);
                // The model's colour keeps red in the lowest byte, then green, then blue. QColor
                // wants them as separate numbers, so 0x0000FF becomes (255, 0, 0), which is red.
                grid->SetCellForeColor(r, c, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
                grid->SetCellLocked(r, c, model->CellIsReadOnly(r, c));
            }
        }
        // Two conditions must agree: the grid model's own flag and the state that the rule pass
        // keeps under the grid's name.
        grid->setEnabled(model->Enabled() && m_states.IsEnabled(grid->objectName()));
    }
    // Bound while the flag is still set, since enabling or hiding a control can move the current
    // row or cell.
    BindControlStates(m_states, *this);
    m_showingEntries = false;
}

void frmControlPanel::CommitGridTyping()
{
    // Moving the current cell closes an open cell editor and commits its text.
    for (ui::EditableGrid* grid : {m_variographyGrid, m_correlationGrid}) {
        // The current cell is remembered and set again, so that the user finds the cursor where it
        // was. If there was none, both numbers are -1 and nothing is restored.
        const int row = grid->currentRow();
        const int column = grid->currentColumn();
        grid->setCurrentCell(-1, -1);
        if (row >= 0 && column >= 0)
            grid->setCurrentCell(row, column);
    }
}

QString frmControlPanel::NoWorkspaceText() { return "Open or create a Plexa file to set the analysis parameters."; }

// Clears what the panel shows outside its model: the caption, the pooled grid and the progress
// bar. The entries in m_model are not touched here.
void frmControlPanel::ResetFormVariables()
{
    m_caption->setText(NoWorkspaceText());
    m_multipleModelGrid->Clear();
    m_multipleModelGrid->SetRows(0);
    m_loadProgressBar->setValue(0);
    m_loadProgressBar->hide();
}

// The controls are disabled in two places. The logic call changes the states that the widgets
// show, and the loop changes the states from which the next rule pass starts. Without the loop
// that pass would begin with controls still marked as enabled.
void frmControlPanel::DisableAll()
{
    uilogic::DisableAll(m_model, m_states, m_connections);
    for (const QString& name : uilogic::ControlsDisabledByDisableAll().Panel) {
        const uilogic::Ctl id = uilogic::ControlByName(name);
        // Names unknown to the enumeration give Count, which is no valid position among the rule
        // states.
        if (id != uilogic::Ctl::Count)
            m_ruleStates[id].Enabled = 0;
    }
    ShowEntries();
}

void frmControlPanel::SetupAnalyzeForm()
{
    ProgramState& state = State();
    // The connections object is passed twice because it fills two of the roles that the set-up
    // asks for, and the panel itself fills the last one.
    const uilogic::PanelSetupCalls calls{*m_windows, m_connections, m_connections, *this};
    uilogic::SetupAnalyzeForm(m_model, m_states, calls, state);
    // Remembers whose values the entries now show. HalfwayLoad compares this with the current
    // contaminant before it stores anything, so the number is recorded only if that contaminant
    // has parameters to show.
    if (state.CurrentContaminantIndex > 0 && uilogic::GeospatialParametersOf(state, state.CurrentContaminantIndex))
        m_entriesShownFor = state.CurrentContaminantIndex;
    ShowWorkspaceName();
    ShowEntries();
}

uilogic::ControlReadings frmControlPanel::Readings() const
{
    uilogic::ControlReadings readings;
    // AnalyteComboBox is not a const method, hence the cast; only the number of its items is read.
    readings.AnalyteEntryCount = int(const_cast<ControlPanelConnections&>(m_connections).AnalyteComboBox().Items.size());
    readings.IntervalListIndex = m_model.ListIndex(uilogic::DataTabControl::IntervaList);
    readings.IntervalListCount = m_model.ListCount(uilogic::DataTabControl::IntervaList);
    return readings;
}

// Works out anew what is enabled, visible and checked. A snapshot of the program state, the
// previous rule states and a few list readings go in; the new states are kept for the next pass,
// copied to the state model and the entry model, and then shown.
void frmControlPanel::ApplyPanelRules()
{
    using namespace uilogic;
    const frmTheMainForm* main = frmTheMainForm::Instance();
    // Without a main window the report button's flag counts as off.
    const bool addToReport = main && main->mbEnableTheAddToReportButton;
    RuleResult result = ControlMenuAndToolBarPropertiesOfMainForm(SnapshotOf(State(), addToReport), m_ruleStates, Readings());
    if (result.LogNormalChanged) {
        m_model.SetChecked(PanelControl::chkAssumeLogNormal, result.Next.IsChecked(Ctl::chkAssumeLogNormal));
        // The handler may call for the rules itself; this pass then continues from its states.
        m_ruleStates = result.Next;
        // The handler may come back into this method through ApplyRules, which is why the new
        // states were stored first. A nested pass then finds the check box already settled.
        chkAssumeLogNormal_Click(m_model, *m_windows);
        // Computed again from a fresh snapshot, because the handler may have changed the program
        // state on which the first result was based.
        result = ControlMenuAndToolBarPropertiesOfMainForm(SnapshotOf(State(), addToReport), m_ruleStates, Readings());
    }
    m_ruleStates = result.Next;
    ControlStateModel all;
    // The result covers the main window's controls too. It is written to a temporary model, from
    // which the loop takes only those that belong to the panel.
    WriteTo(result.Next, all);
    for (const auto& [name, control] : all.Controls()) {
        if (!IsPanelControl(name))
            continue;
        // Enabled, Visible and Checked are each optional. One that is not set means the rules say
        // nothing about it, and the present state stays.
        if (control.Enabled)
            m_states.SetEnabled(name, *control.Enabled);
        if (control.Visible)
            m_states.SetVisible(name, *control.Visible);
        if (control.Checked) {
            // For the sample options only a checked member is passed on: NewSamplesOption(2) being
            // checked selects index 2, whereas an unchecked member does not tell which one is
            // selected instead.
            const auto [group, index] = ArrayElement(name);
            if (index >= 0 && group == PanelControl::NewSamplesOption) {
                if (*control.Checked)
                    m_model.SelectOption(group, index);
            } else if (index < 0 && findChild<QCheckBox*>(name)) {
                m_model.SetChecked(name, *control.Checked);
            }
        }
    }
    WriteVisibilityTo(result.Next, m_model);
    for (const char* grid : {"grdVariographyParameters", "grdCorrelationModelParameters"}) {
        // The grid models keep an enabled flag of their own, which has to follow the rules as
        // well, or ShowEntries would combine the new state with an old flag.
        const bool enabled = m_states.IsEnabled(QString::fromLatin1(grid));
        (QLatin1String(grid) == QLatin1String("grdVariographyParameters") ? m_model.VariographyGrid()
                                                                           : m_model.CorrelationModelGrid())
            .SetEnabled(enabled);
    }
    ShowEntries();
}

void frmControlPanel::ShowWorkspaceName()
{
    const ProgramState& state = State();
    m_caption->setText(state.WorkspaceDatabase.IsOpen() ? QString("Plexa file: %1\nContaminants: %2")
                                                              .arg(QDir::toNativeSeparators(state.WorkspaceFileName))
                                                              .arg(state.NumberOfContaminants)
                                                        : NoWorkspaceText());
}

// Commits open cell text, lets the logic check the entries, and shows the panel again before any
// message, so that the user sees the entries as the check left them.
void frmControlPanel::HalfwayCheck()
{
    CommitGridTyping();
    const uilogic::PanelCheck verdict = uilogic::HalfwayCheck(m_model, *m_windows, State());
    ShowEntries();
    if (verdict.Ok)
        return;
    ui::MsgBox(verdict.Message);
    // A box the panel does not show cannot take the focus; the message suffices then.
    if (!verdict.FocusControl.isEmpty()) {
        // The name comes from the logic and may stand for a control that is hidden or disabled at
        // the moment, hence the three conditions before the focus is moved.
        if (auto* box = findChild<QWidget*>(verdict.FocusControl); box && box->isVisible() && box->isEnabled())
            box->setFocus();
    }
}

void frmControlPanel::HalfwayLoad()
{
    // Entries never filled for the current contaminant would store empties over its values.
    if (m_entriesShownFor < 1 || m_entriesShownFor != State().CurrentContaminantIndex)
        return;
    // Must come before the values are stored, or the text in a cell that is still being edited
    // would be missing from them.
    CommitGridTyping();
    uilogic::HalfwayLoad(m_model, State());
}

void frmControlPanel::FillInTheJudgementalComboBox()
{
    const ProgramState& s = State();
    uilogic::FillInTheJudgementalComboBox(m_model, s.UserDefinedSampleDesignNames, s.JudgmentalDesignName);
    ShowEntries();
}

// Fills the list of pooled contaminants, with row 0 as the fixed heading. It does not show the
// grid; it only prepares the contents.
void frmControlPanel::FillTheMultipleModelGrid(const std::vector<long>& analyteSelectorIndexes)
{
    const uilogic::PooledContaminantGrid contents = uilogic::FillTheMultipleModelGrid(analyteSelectorIndexes, State());
    ui::EditableGrid& grid = *m_multipleModelGrid;
    grid.Clear();
    grid.SetCols(2);
    grid.SetFixedCols(0);
    // The row count comes from the contents, heading included, before the first row is fixed and
    // the cells are written.
    grid.SetRows(int(contents.Rows.size()));
    grid.SetFixedRows(1);
    for (int row = 0; row < int(contents.Rows.size()); ++row) {
        for (int col = 0; col < 2; ++col) {
            grid.SetTextMatrix(row, col, contents.Rows[std::size_t(row)][std::size_t(col)]);
            grid.SetCellBold(row, col, false);
        }
    }
    // The widths are worked out from the grid's present width, so they have to be set again if the
    // grid is resized.
    const auto widths = uilogic::PooledContaminantGrid::ColumnWidths(grid.width());
    grid.SetColWidth(0, widths[0]);
    grid.SetColWidth(1, widths[1]);
}

bool frmControlPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        // The panel's frame has a fixed border around the designed size: the frame is fitted
        // to the panel once it holds it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The cast gives null when the new parent is not an MDI frame, or when there is
                // none, and then no size is changed.
                if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
                    frame->adjustSize();
                    // Fixed at the size just reached, so the user cannot stretch the frame around
                    // a panel that does not grow with it.
                    frame->setFixedSize(frame->size());
                }
            },
            Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void frmControlPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The set-up changes widgets, which a paint must not: it runs right after this paint.
    if (State().PanelFirstPaintPending)
        QMetaObject::invokeMethod(this, [this] { FirstPaint(); }, Qt::QueuedConnection);
}

// Several paints can occur before the queued call arrives, and each queues another one. The first
// call does the work, and the others leave at the check of the pending flag.
void frmControlPanel::FirstPaint()
{
    ProgramState& s = State();
    if (!s.PanelFirstPaintPending)
        return;
    // Cleared before the set-up, because the set-up changes widgets and so causes new paints,
    // which must not queue it again.
    s.PanelFirstPaintPending = false;
    const uilogic::SelectorList& analytes = m_connections.AnalyteComboBox();
    if (!analytes.Items.isEmpty()) {
        // The selector lists its contaminants by name: its entry stands for the contaminant
        // the alphabetized indices give, not for the medium's contaminant at that position.
        const long entry = analytes.ListIndex + 1;
        // The list index counts from 0 and the array from 1. With ListIndex 2 the entry is 3, and
        // if shown(3) is 5, contaminant 5 becomes current. With no selection the index is -1, the
        // entry is 0, and the test entry >= 1 keeps the current contaminant.
        const auto& shown = s.TableIndexersCorrespondingToAlphabetizedNames;
        if (uilogic::HasElement(shown, entry) && entry >= 1 && shown(entry) != s.CurrentContaminantIndex)
            s.CurrentContaminantIndex = shown(entry);
        s.ControlPanelSetupSuppressed = false;
    }
    // The flag is cleared just above only when the selector has entries. For an empty selector,
    // the value it already had decides.
    if (!s.ControlPanelSetupSuppressed)
        SetupAnalyzeForm();
    // Set whether or not the set-up ran, so the flag is true from here on until other code clears
    // it.
    s.ControlPanelSetupSuppressed = true;
}

// Gathers what the handlers of the "Data" tab work with. It is made anew for each call, so State()
// is asked each time and no handler keeps an older context.
uilogic::DataTabContext frmControlPanel::DataTab()
{
    return {m_model, m_states, *m_windows, *m_dataTab, m_connections, State()};
}

void frmControlPanel::cmbRecentDates_Click()
{
    auto c = DataTab();
    uilogic::cmbRecentDates_Click(c);
}

void frmControlPanel::optAllDates_Click()
{
    auto c = DataTab();
    uilogic::optAllDates_Click(c);
}

void frmControlPanel::cmbIntervalType_Click()
{
    auto c = DataTab();
    uilogic::cmbIntervalType_Click(c);
}

// This is where the newDataQuery callback ends. The logic changes the model, and the refresh
// afterwards brings the result to the widgets.
void frmControlPanel::NewDataQuery()
{
    uilogic::DataTabContext c = DataTab();
    uilogic::NewDataQuery(c);
    ShowEntries();
}

// The interval handler runs after the set-up, so that it works on the interval type the set-up has
// just chosen. ShowEntries comes last to show what that handler changed.
void frmControlPanel::ResetupTheAnalyzeForm()
{
    SetupAnalyzeForm();
    cmbIntervalType_Click();
    ShowEntries();
}

void frmControlPanel::ConnectDataTab()
{
    using Handler = void (*)(uilogic::DataTabContext&);
    const std::pair<const char*, Handler> buttons[] = {
        {"Command6", &uilogic::Command6_Click},
        {"Command7", &uilogic::Command7_Click},
        {"cmdNewInterval", &uilogic::cmdNewInterval_Click},
        {"cmdEditInterval", &uilogic::cmdEditInterval_Click},
        {"cmdDeleteInterval", &uilogic::cmdDeleteInterval_Click},
    };
    for (const auto& [name, handler] : buttons) {
        // The pointer is copied into the lambda under its own name: a structured binding cannot be
        // captured directly in older C++ standards, and the local array is gone when a button is
        // pressed.
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this, [this, handler = handler] {
            auto c = DataTab();
            handler(c);
            AfterHandler();
        });
    }
    m_connections.newDataQuery = [this] { NewDataQuery(); };
    // Mouse presses on an item view arrive at its viewport, not at the grid itself, so the filter
    // has to be installed there.
    m_pointInformation->viewport()->installEventFilter(this);
    m_pointInformation->SetCols(2);
    ClearPointInformation();
}

// Keeps two empty rows instead of none. The column count set at connection time stays as it is.
void frmControlPanel::ClearPointInformation()
{
    m_pointInformation->SetRows(2);
    m_pointInformation->Clear();
}

// Finds the samples under a click, records them in the program state, reads their stored rows and
// lays them out in the grid. The recorded list matters later: a click in the grid is traced back
// to a sample through it.
void frmControlPanel::ShowSinglePointID(float x, float y, double xTolerance, double yTolerance)
{
    ProgramState& s = State();
    // A plan view stands in when no picture properties exist yet. It is static and is therefore
    // built once.
    static const clsPictureProperties planView = [] {
        clsPictureProperties p;
        p.ShowingXY = true;
        return p;
    }();
    const std::vector<long> found =
        uilogic::FindSamplesUnderClick(x, y, xTolerance, yTolerance, s.DataX, s.DataY, s.DataZ, s.NumberOfData,
                                       s.DataIsThreeDimensional, s.PictureProperties ? *s.PictureProperties : planView);
    // The count and the indices are set together, and an empty result erases the earlier ones, so
    // a later grid click cannot open a sample from the click before.
    s.NumberOfIdentifiedData = long(found.size());
    if (found.empty())
        s.IdentifiedDataIndices.Erase();
    else
        s.IdentifiedDataIndices = runtime::Array1<long>::FromVector(found, 1);

    uilogic::PointInformationSource source = uilogic::PointInformationSource::FromState(s);
    // Reads one stored row when the layout asks for it. The reference to the state is enough
    // because the source is used only within this method. A row that does not exist gives nullopt,
    // not an error.
    source.ReadStoredRow = [&s](long tableIndexer) -> std::optional<std::vector<dao::Value>> {
        dao::Recordset row = modDataQuery::OpenSelectedDataRecord(
            s.WorkspaceDatabase, *s.MediaData, s.NumberOfContaminants, s.CurrentContaminantIndex, tableIndexer,
            *s.QueryParameters, SelectedDataLayout::FromState(s));
        if (row.IsEOF())
            return std::nullopt;
        row.MoveFirst();
        // The values are copied out before the recordset is closed, as its fields are not to be
        // read after that.
        std::vector<dao::Value> fields;
        for (int f = 0; f < row.FieldCount(); ++f)
            fields.push_back(row.Fields(f).Value());
        row.Close();
        return fields;
    };
    uilogic::PointInformationLayout layout;
    try {
        layout = uilogic::LayoutPointInformation(found, source);
    } catch (const std::exception& fault) {
        // The grid is emptied so that it does not go on showing the previous sample next to the
        // error message.
        ClearPointInformation();
        ui::MsgBox(QStringLiteral("The sample could not be read: %1").arg(QString::fromUtf8(fault.what())));
        return;
    }
    ui::EditableGrid& grid = *m_pointInformation;
    // The grid is first brought to two rows, so that one can be fixed with another left over, and
    // takes its real size afterwards.
    grid.SetRows(2);
    grid.Clear();
    grid.SetCols(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetRows(layout.RowCount());
    grid.Clear();
    for (int r = 0; r < layout.RowCount(); ++r) {
        for (int col = 0; col < 2; ++col) {
            const uilogic::PointInformationCell& cell = layout.Rows[std::size_t(r)][std::size_t(col)];
            grid.SetTextMatrix(r, col, cell.Text);
            // The colour is more than decoration: grdPointInformation_MouseDown accepts a click
            // only on a cell with exactly this text colour. A change must be made in GroupColor,
            // which both places use.
            if (cell.Blue)
                grid.SetCellForeColor(r, col, modPointInformationGrid::GroupColor());
        }
    }
    const int line = grid.fontMetrics().height() + 4;
    for (int r = 0; r < layout.RowCount(); ++r)
        grid.SetRowHeight(r, line);
    const int inner = grid.viewport()->width();
    // The second column takes what the first leaves, so rounding loses nothing: a width of 203
    // gives 81 and 122.
    grid.SetColWidth(0, inner * 2 / 5);
    grid.SetColWidth(1, inner - inner * 2 / 5);
}

// Opens the window with the rows behind a value and returns true only if it did so. The cell has
// to lie in the value column, carry the group colour and belong to a sample identified earlier;
// any other cell returns false without a message.
bool frmControlPanel::grdPointInformation_MouseDown(long row, long column)
{
    ui::EditableGrid& grid = *m_pointInformation;
    // Also turns away the -1 that stands for a click outside the cells, before the numbers are
    // used as a position.
    if (row < 0 || row >= grid.Rows() || column != 1)
        return false;
    grid.SetCurrentCell(int(row), int(column));
    if (grid.CellForeColor(int(row), int(column)) != modPointInformationGrid::GroupColor())
        return false;
    ProgramState& s = State();
    // The grid lists several samples one below the other, and the number of import columns decides
    // how many rows belong to each. The position found may lie past the list, so it is tested
    // before it is used.
    const long p = uilogic::PointOfGridRow(row, s.TotalNumberOfImportColumns);
    if (!uilogic::HasElement(s.IdentifiedDataIndices, p))
        return false;
    const long i = s.IdentifiedDataIndices(p);
    // An index up to the number of contaminants is a single one, and anything above it is the
    // pooled item. With three contaminants, 3 opens the window of duplicates and 4 the pooled one.
    if (s.CurrentContaminantIndex <= s.NumberOfContaminants) {
        frmShowDuplicateData window(this);
        window.ShowDuplicateData(s.WorkspaceDatabase, i, *s.MediaData, s.NumberOfContaminants,
                                 s.CurrentContaminantIndex, *s.QueryParameters, SelectedDataLayout::FromState(s),
                                 *s.DuplicatesData);
        return true;
    }
    frmShowPooledDataPointInformation window(frmTheMainForm::Instance());
    // Depth counts only in a three-dimensional workspace that holds a depth for this sample;
    // otherwise 0 is passed.
    const double depth = s.ThreeDimensionalFramework && uilogic::HasElement(s.DataZ, i) ? s.DataZ(i) : 0.0;
    window.ShowPooledDataPointNew(s.WorkspaceDatabase, modPointInformationGrid::PointInformationContext::FromState(s),
                                  s.DataX(i), s.DataY(i), depth, *s.DuplicatesData);
    return true;
}

// Row and column start at -1, so a press that hits no cell is refused by the handler. Reading the
// rows can throw, and the exception is caught here because the call comes from an event filter.
void frmControlPanel::PointInformationPressedAt(const QPoint& position)
{
    long row = -1;
    long column = -1;
    modDataManagerUtilities::FindGridCellAtPoint(position.x(), position.y(), PointInformationGeometry(*m_pointInformation),
                                                 row, column);
    try {
        grdPointInformation_MouseDown(row, column);
    } catch (const std::exception& fault) {
        ui::MsgBox(QStringLiteral("The rows behind this value could not be read: %1").arg(QString::fromUtf8(fault.what())));
    }
}

bool frmControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The event's position is relative to the viewport, the same coordinates in which
    // PointInformationGeometry gives rows and columns.
    if (watched == m_pointInformation->viewport() && event->type() == QEvent::MouseButtonPress) {
        PointInformationPressedAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Returning false lets the grid handle the press too, so selecting a cell still works.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// Because the event is ignored, Qt does not close the panel, and its entries and connections stay
// alive.
void frmControlPanel::closeEvent(QCloseEvent* event)
{
    // The close box only hides the panel; it is still needed by every command.
    event->ignore();
    // The surrounding frame is hidden as well, or an empty frame would remain on the screen.
    if (parentWidget())
        parentWidget()->hide();
    hide();
    // Sent last, when the panel is already hidden, so that a receiver asking for its visibility
    // gets the new state.
    emit HiddenByUser();
}
