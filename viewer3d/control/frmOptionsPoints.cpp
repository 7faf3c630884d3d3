// The Points tab of the options window: the point groups of the control with the selected
// group's drawing options, and the filter that shows only the points whose value passes.

#include "platform/runtime/Array1.h"
#include "viewer3d/control/OptionsHost.h"
#include "viewer3d/control/OptionsNumbers.h"
#include "viewer3d/control/frmOptions.h"
#include "viewer3d/control/frmPointRanges.h"
#include "viewer3d/scene/CView3D.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace viewer3d {

using namespace optionsnumbers;

namespace {

// Filter option n is chosen by button kButtonOfOption[n].
constexpr int kButtonOfOption[] = {3, 0, 1, 2};

// The hourglass while the control repaints.
class HourglassWhileInScope {
public:
    HourglassWhileInScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassWhileInScope() { QApplication::restoreOverrideCursor(); }
    HourglassWhileInScope(const HourglassWhileInScope&) = delete;
    HourglassWhileInScope& operator=(const HourglassWhileInScope&) = delete;
};

} // namespace

void frmOptions::refreshDataPointGroupInfo()
{
    if (!m_listPointGroups)
        return;
    m_listPointGroups->clear();
    OptionsHost* host = OwningControl();
    if (!host) {
        m_listPointGroups->addItem(QStringLiteral("No Data Points"));
        m_listPointGroups->setEnabled(false);
        return;
    }
    // A list disabled while the view had no control comes back once it has one.
    m_listPointGroups->setEnabled(true);
    runtime::Array1<QString> names;
    host->PointGroupsCollection().getGroupNames(names);
    for (long i = 1; i <= names.UBound(); ++i)
        m_listPointGroups->addItem(names(i));
    m_listPointGroups->update();
}

std::shared_ptr<PointGroup> frmOptions::getCurrentlySelectedPointGroup() const
{
    OptionsHost* host = OwningControl();
    const QListWidgetItem* line = m_listPointGroups ? m_listPointGroups->currentItem() : nullptr;
    if (!host || !line)
        return nullptr;
    return host->PointGroupsCollection().getGroup(line->text());
}

void frmOptions::updateControlsForCurrentPointGroup()
{
    const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup();
    if (!group)
        return;
    // Showing the group's options must not write them back.
    const bool wasLoading = mvarLoadingValues;
    mvarLoadingValues = true;
    chkboxControl(idxChkPointGroupDraw)->setChecked(group->GroupVisible());
    chkboxControl(idxChkPointGroupDrawBorelines)->setChecked(group->getDrawBoreline());
    chkboxControl(idxChkPointGroupTransparency)->setChecked(group->getTransparencyBasedOnValue());
    txtControl(idxTxtPointSize)->setText(QString::number(group->PointSize_Pixels()));
    mvarLoadingValues = wasLoading;
}

void frmOptions::CommitPointGroupCheck(int index, bool checked)
{
    const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup();
    if (!group)
        return;
    if (index == idxChkPointGroupDraw)
        group->setGroupVisible(checked);
    else if (index == idxChkPointGroupDrawBorelines)
        group->setDrawBoreline(checked);
    else
        group->setTransparencyBasedOnValue(checked);
    if (OptionsHost* host = OwningControl())
        IgnoringErrors([host] { host->Refresh(); });
}

void frmOptions::CommitPointSize(double number)
{
    const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup();
    if (!group)
        return;
    const std::optional<long> size = RoundedWhole(number);
    // Below one pixel nothing shows, and very large points make the drawing crawl.
    if (!size || *size < 1 || *size > kMostRepeats) {
        updateControlsForCurrentPointGroup();
        return;
    }
    group->setPointSize_Pixels(*size);
    if (OptionsHost* host = OwningControl())
        IgnoringErrors([host] { host->Refresh(); });
}

void frmOptions::disablePointRangeTextBoxes()
{
    for (QLineEdit* box : {m_frmPointRanges->txtPointRange_AtLeast(), m_frmPointRanges->txtPointRange_AtMost(),
                           m_frmPointRanges->txtPointRange_Between(0), m_frmPointRanges->txtPointRange_Between(1)})
        box->setEnabled(false);
}

void frmOptions::EnablePointRangeBoxesOf(long option)
{
    // Each box is set once: a box with the focus that were disabled and enabled again would
    // lose the focus, and the user's place with it.
    m_frmPointRanges->txtPointRange_AtLeast()->setEnabled(option == 1);
    m_frmPointRanges->txtPointRange_AtMost()->setEnabled(option == 2);
    m_frmPointRanges->txtPointRange_Between(0)->setEnabled(option == 3);
    m_frmPointRanges->txtPointRange_Between(1)->setEnabled(option == 3);
}

void frmOptions::SelectPointRangeOption(long option)
{
    if (option >= 0 && option <= 3) {
        m_frmPointRanges->optPointRange(kButtonOfOption[option])->setChecked(true);
        return;
    }
    for (int button = 0; button < 4; ++button) {
        QRadioButton* choice = m_frmPointRanges->optPointRange(button);
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
    }
}

void frmOptions::loadPointRangeInfo(viewer3d::CView3D* view)
{
    if (!view || !mvarFormLoaded)
        return;
    CPointRange& range = view->PointRange();
    if (!mvarPointRangeInfoLoaded) {
        // Once in the window's life the bounds start from the range to view.
        range.setcurrentPointRangeAtLeast(view->MinimumValuetoView());
        range.setcurrentPointRangeBetween_Lower(view->MinimumValuetoView());
        range.setcurrentPointRangeAtMost(view->MaximumValuetoView());
        range.setcurrentPointRangeBetween_Upper(view->MaximumValuetoView());
        mvarPointRangeInfoLoaded = true;
    }
    m_frmPointRanges->chkPointRange_SyncWithLevel()->setChecked(view->bSyncPointRangeWithIsosurfaceLevel());
    m_frmPointRanges->txtPointRange_AtLeast()->setText(NumberText(range.currentPointRangeAtLeast()));
    m_frmPointRanges->txtPointRange_AtMost()->setText(NumberText(range.currentPointRangeAtMost()));
    m_frmPointRanges->txtPointRange_Between(0)->setText(NumberText(range.currentPointRangeBetween_Lower()));
    m_frmPointRanges->txtPointRange_Between(1)->setText(NumberText(range.currentPointRangeBetween_Upper()));
    const long option = range.currentPointRangeOption();
    SelectPointRangeOption(option);
    EnablePointRangeBoxesOf(option);
    if (view->bSyncPointRangeWithIsosurfaceLevel())
        m_frmPointRanges->txtPointRange_AtLeast()->setText(NumberText(view->dLevelToHitIfDrawingIsoSurface()));
}

void frmOptions::optPointRange_Click(int index)
{
    if (index < 0 || index > 3) {
        disablePointRangeTextBoxes();
        return;
    }
    // Button 3 shows all points; buttons 0, 1 and 2 are filter options 1, 2 and 3.
    const long option = index == 3 ? 0 : index + 1;
    EnablePointRangeBoxesOf(option);
    if (mvarCView3D)
        mvarCView3D->PointRange().setcurrentPointRangeOption(option);
}

void frmOptions::CommitPointRangeBound(QLineEdit* box)
{
    if (!mvarCView3D)
        return;
    CPointRange& range = mvarCView3D->PointRange();
    const bool atLeast = box == m_frmPointRanges->txtPointRange_AtLeast();
    const bool atMost = box == m_frmPointRanges->txtPointRange_AtMost();
    const bool lower = box == m_frmPointRanges->txtPointRange_Between(0);
    const std::optional<double> number = ReadNumber(box->text());
    if (!number) {
        box->setText(NumberText(atLeast  ? range.currentPointRangeAtLeast()
                                : atMost ? range.currentPointRangeAtMost()
                                : lower  ? range.currentPointRangeBetween_Lower()
                                         : range.currentPointRangeBetween_Upper()));
        return;
    }
    if (atLeast)
        range.setcurrentPointRangeAtLeast(*number);
    else if (atMost)
        range.setcurrentPointRangeAtMost(*number);
    else if (lower)
        range.setcurrentPointRangeBetween_Lower(*number);
    else
        range.setcurrentPointRangeBetween_Upper(*number);
}

void frmOptions::chkPointRange_SyncWithLevel_Click()
{
    if (!mvarCView3D)
        return;
    // The view's flag first: the option change below reloads the window, and that reload
    // must find the box as the user left it.
    mvarCView3D->setbSyncPointRangeWithIsosurfaceLevel(m_frmPointRanges->chkPointRange_SyncWithLevel()->isChecked());
    QRadioButton* atLeast = m_frmPointRanges->optPointRange(0);
    if (atLeast->isChecked())
        optPointRange_Click(0);
    else
        atLeast->setChecked(true);
    loadPointRangeInfo(mvarCView3D);
}

void frmOptions::cmdUpdatePlot_Click()
{
    HourglassWhileInScope hourglass;
    emit UserWantsToUpdatePlot(this);
}

} // namespace viewer3d
