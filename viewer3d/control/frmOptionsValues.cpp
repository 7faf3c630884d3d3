// Loading a view's values into the options window and committing what the user types or
// clicks straight into the view (or the control owning it). The view's own change events
// repaint the scene and bring the values back into the window.

#include "platform/runtime/Format.h"
#include "viewer3d/control/OptionsHost.h"
#include "viewer3d/control/OptionsNumbers.h"
#include "viewer3d/control/WholeNumberBox.h"
#include "viewer3d/control/frmOptions.h"
#include "viewer3d/control/frmPointRanges.h"
#include "viewer3d/scene/CView3D.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace viewer3d {

using namespace optionsnumbers;

namespace {

// Raises a flag for a scope and gives it back the value it found, on every way out.
class RaisedForScope {
public:
    explicit RaisedForScope(bool& flag) : m_flag(flag), m_found(flag) { m_flag = true; }
    ~RaisedForScope() { m_flag = m_found; }
    RaisedForScope(const RaisedForScope&) = delete;
    RaisedForScope& operator=(const RaisedForScope&) = delete;

private:
    bool& m_flag;
    bool m_found;
};

// A number of the view that an option box shows and sets.
struct ViewNumber {
    std::function<double()> get;
    std::function<void(double)> set;
};

ViewNumber OfValue(CValueandDiff& value)
{
    return {[&value] { return value.Value(); }, [&value](double v) { value.setValue(v); }};
}

ViewNumber OfStep(CValueandDiff& value)
{
    return {[&value] { return value.delta(); }, [&value](double v) { value.setdelta(v); }};
}

CValueandDiff& Coordinate(CXYZValues& values, int axis)
{
    return axis == 1 ? values.X() : axis == 2 ? values.y() : values.Z();
}

// The view's number behind an option box; none for a box without one (the mirror count, the
// texture repeats, the clipping coefficients and the point size have their own rules).
std::optional<ViewNumber> NumberOfBox(const frmOptions& f, CView3D& v, int index)
{
    if (index <= 0)
        return std::nullopt;
    if (index == f.idxTxtMinimumValuetoView)
        return ViewNumber{[&v] { return v.MinimumValuetoView(); }, [&v](double x) { v.setMinimumValuetoView(x); }};
    if (index == f.idxTxtMaximumValuetoView)
        return ViewNumber{[&v] { return v.MaximumValuetoView(); }, [&v](double x) { v.setMaximumValuetoView(x); }};
    if (index == f.idxTxtAlphaForTransparency)
        return ViewNumber{[&v] { return v.Alpha_for_Transparency(); },
                          [&v](double x) { v.setAlpha_for_Transparency(x); }};
    CRotation& rotation = v.Rotation();
    CPerspective& perspective = v.Perspective();
    for (int axis = 1; axis <= 3; ++axis) {
        const size_t a = size_t(axis);
        if (index == f.idxTxtRotationAngle[a]) {
            const double angles[] = {0, rotation.XAngle(), rotation.YAngle(), rotation.ZAngle()};
            return ViewNumber{[angle = angles[a]] { return angle; }, [&rotation, axis](double x) {
                                  axis == 1 ? rotation.setXAngle_Degrees(x)
                                            : axis == 2 ? rotation.setYAngle_Degrees(x) : rotation.setZAngle_Degrees(x);
                              }};
        }
        if (index == f.idxTxtRotationAngleDelta[a]) {
            const double steps[] = {0, rotation.getXangleDelta_Degrees(), rotation.getYAngleDelta_Degrees(),
                                    rotation.getZAngleDelta_Degrees()};
            return ViewNumber{[step = steps[a]] { return step; }, [&rotation, axis](double x) {
                                  axis == 1   ? rotation.setXangleDelta_Degrees(x)
                                  : axis == 2 ? rotation.setYAngleDelta_Degrees(x)
                                              : rotation.setZAngleDelta_Degrees(x);
                              }};
        }
        if (index == f.idxTxtTranslationValue[a])
            return OfValue(Coordinate(v.Translation(), axis));
        if (index == f.idxTxtTranslationDelta[a])
            return OfStep(Coordinate(v.Translation(), axis));
        if (index == f.idxTxtScaling[a])
            return OfValue(Coordinate(v.Scaling(), axis));
    }
    if (index == f.idxTxtScaling[4] && v.Text3D()) {
        clsText3DOpenGL& text = *v.Text3D();
        return ViewNumber{[&text] { return text.dFontScaleFactor(); }, [&text](double x) { text.setdFontScaleFactor(x); }};
    }
    if (index == f.idxTxtPerspective[1])
        return ViewNumber{[&perspective] { return perspective.FieldofView(); },
                          [&perspective](double x) { perspective.setFieldofView(x); }};
    if (index == f.idxTxtPerspective[2])
        return ViewNumber{[&perspective] { return perspective.Aspect(); },
                          [&perspective](double x) { perspective.setAspect(x); }};
    if (index == f.idxTxtPerspective[3])
        return ViewNumber{[&perspective] { return perspective.ZNear(); },
                          [&perspective](double x) { perspective.setZNear(x); }};
    if (index == f.idxTxtPerspective[4])
        return ViewNumber{[&perspective] { return perspective.ZFar(); },
                          [&perspective](double x) { perspective.setZFar(x); }};
    return std::nullopt;
}

// The limits the boxes' own tool tips and captions give: an aspect, a near plane and a depth
// range of zero would reach the projection as a division by zero or a collapsed depth range.
bool WithinItsLimits(const frmOptions& f, const CView3D& v, int index, double number)
{
    if (index == f.idxTxtAlphaForTransparency)
        return number >= 0 && number <= 1;
    if (index == f.idxTxtPerspective[2])
        return number > 0;
    if (index == f.idxTxtPerspective[3])
        return number > 0 && number < v.Perspective().ZFar();
    if (index == f.idxTxtPerspective[4])
        return number > v.Perspective().ZNear();
    return true;
}

// A count the drawing loops repeat: a whole number, at most kMostRepeats.
std::optional<long> RepeatCount(double number)
{
    const std::optional<long> whole = RoundedWhole(number);
    if (!whole || *whole > kMostRepeats)
        return std::nullopt;
    return whole;
}

QString WholeNumberText(long value)
{
    return QString::number(value);
}

bool IsValueRangeBox(const frmOptions& f, int index)
{
    return index > 0 && (index == f.idxTxtMinimumValuetoView || index == f.idxTxtMaximumValuetoView);
}

// The view's value range reads in the boxes as the legend of the control owning the view
// labels it, with the digits that tell its ends apart; a view without such a control has no
// legend and shows the general number form.
QString ValueRangeText(const CView3D& v, double value)
{
    const auto* host = dynamic_cast<const OptionsHost*>(v.ParentControl());
    return ValueToViewText(value, v.MinimumValuetoView(), v.MaximumValuetoView(),
                           host ? host->LegendNumberFormat() : QString());
}

// A value of the view's range (a bound, the isolevel) shown whole in its box as the legend
// labels it; true when a box's width changed.
bool ShowRangeValue(QLineEdit& box, const CView3D& v, double value, const std::vector<QLineEdit*>& alongside = {})
{
    return ShowWholeText(box, ValueRangeText(v, value), alongside);
}

// A box left as it was shown stands for the view's exact value, not for its rounded text.
bool ShowsRangeValue(const QLineEdit& box, const CView3D& v, double value)
{
    return box.text() == ValueRangeText(v, value);
}

void SetChecked(QCheckBox* box, bool checked)
{
    if (box)
        box->setChecked(checked);
}

} // namespace

OptionsHost* frmOptions::OwningControl() const
{
    return mvarCView3D ? dynamic_cast<OptionsHost*>(mvarCView3D->ParentControl()) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Loading

void frmOptions::LoadValuesIntoControls(viewer3d::CView3D* view)
{
    // A change the load itself sets off is shown by the load already running.
    if (mvarLoadingValues)
        return;
    RaisedForScope loading(mvarLoadingValues);
    if (!view || !mvarFormLoaded || !mvarCView3D)
        return;
    viewer3d::CView3D& main = *mvarCView3D;
    ShowIsoLevel();

    clsAxesForCube& axes = main.AxesForCube();
    for (int axis = 1; axis <= 3; ++axis) {
        const size_t a = size_t(axis);
        txtAxesGrid(axis, 1)->setText(WholeNumberText(axes.getAxisMinimum(axis)));
        txtAxesGrid(axis, 2)->setText(WholeNumberText(axes.getAxisMaximum(axis)));
        txtAxesGrid(axis, 3)->setText(WholeNumberText(axes.getAxisNumberTicks(axis)));
        SetChecked(chkboxControl(idxChkAxisAtMin[a]), axes.getIncludeNumberonAxisAtZMin(axis));
        SetChecked(chkboxControl(idxChkAxisAtMax[a]), axes.getIncludeNumberonAxisAtZMax(axis));
        for (int member = 1; member <= 4; ++member)
            SetChecked(chkboxControl(idxChkAxisMember[a][size_t(member)]), axes.getAxis(axis, member).bDrawNumbers);
    }
    // The grid's columns take the width their numbers need, and each number shows from its start.
    ArrangeAxesGrid();
    for (int axis = 1; axis <= 3; ++axis)
        for (int column = 1; column <= 3; ++column)
            txtAxesGrid(axis, column)->setCursorPosition(0);

    // The check boxes whose value the view keeps; the others keep theirs.
    const std::pair<int, bool> fromViews[] = {
        {idxChkDrawCubesMoving, main.bDrawCubesWhenMoving()},
        {idxChkDrawMapMoving, main.bDrawGISMapWhenMoving()},
        {idxChkDrawNorthArrow, main.bDrawNorthArrow()},
        {idxChkTransparency, main.bTransparencyDependsonValue()},
        {idxChkIsosurface, main.bDrawIsoSurface()},
        {idxChkShowClosestAxesOnly, axes.bShowClosestAxesOnly()},
        {idxChkAxisInclude[1], axes.bIsDrawingNumbers(1)},
        {idxChkAxisInclude[2], axes.bIsDrawingNumbers(2)},
        {idxChkAxisInclude[3], axes.bIsDrawingNumbers(3)},
        {idxChkRedrawCubesMoving, view->bDrawCubesWhenMoving()},
        {idxChkRedrawMapMoving, view->bDrawGISMapWhenMoving()},
        {idxChkTransparencyBasedOnValue, view->bTransparencyDependsonValue()},
    };
    for (int index = 1; index <= lastCheckBoxIndex(); ++index)
        for (const auto& [boxIndex, value] : fromViews)
            if (boxIndex == index) {
                SetChecked(chkboxControl(index), value);
                if (index == idxChkShowClosestAxesOnly)
                    EnableDisableDetailedAxesIncludeCheckboxes(!value);
                break;
            }

    const std::vector<QString> hostRange = runtime::DistinctNumberTexts(
        {view->HostMinimumValuetoView(), view->HostMaximumValuetoView()}, QStringLiteral("0.0E+0"));
    lblControl(idxTxtMinimumValuetoView)->setText(QStringLiteral("Min ") + hostRange[0]);
    lblControl(idxTxtMaximumValuetoView)->setText(QStringLiteral("Max ") + hostRange[1]);

    for (int index = 0; index < nextTextControlIndex(); ++index)
        if (txtControl(index))
            LoadTextBoxValue(view, index);

    IgnoringErrors([&] { LoadTextureCView3D(view); });
    IgnoringErrors([&] { LoadMirrorCView3D(view); });
    IgnoringErrors([&] { LoadClippingInfo(view); });
    IgnoringErrors([&] { LoadLabelsInfo(view); });
    IgnoringErrors([&] { loadPointRangeInfo(view); });
    if (view->Text3D())
        UpdateFontScaleButton(view->Text3D()->dFontScaleFactor());
    UpdateNumberDigitsShownButton(view->NumberDigitsforLabels());
}

void frmOptions::LoadTextBoxValue(viewer3d::CView3D* view, int index)
{
    QLineEdit* box = txtControl(index);
    if (!view || !box)
        return;
    const std::optional<ViewNumber> number = NumberOfBox(*this, *view, index);
    if (!number)
        return;
    if (!IsValueRangeBox(*this, index)) {
        box->setText(NumberText(number->get()));
        return;
    }
    // The two boxes keep one width; their frame keeps them inside, 5 px from its right edge.
    QLineEdit* other =
        txtControl(index == idxTxtMinimumValuetoView ? idxTxtMaximumValuetoView : idxTxtMinimumValuetoView);
    if (ShowRangeValue(*box, *view, number->get(), {other}) && m_frameViewValue)
        m_frameViewValue->resize(box->x() + box->width() + 5, m_frameViewValue->height());
}

void frmOptions::ShowIsoLevel()
{
    if (!ShowRangeValue(*m_txtIsoLevel, *mvarCView3D, mvarCView3D->dLevelToHitIfDrawingIsoSurface()))
        return;
    // The arrows stay at the box's right, and the column beside it steps aside where they reach it.
    m_upDownIsoLevel->move(m_txtIsoLevel->x() + m_txtIsoLevel->width(), m_txtIsoLevel->y());
    const int right = m_upDownIsoLevel->x() + m_upDownIsoLevel->width();
    for (QWidget* beside : {static_cast<QWidget*>(m_cmdZoomIn), static_cast<QWidget*>(m_cmdZoomOut)})
        if (beside->x() < right)
            beside->move(right, beside->y());
}

void frmOptions::LoadLabelsInfo(viewer3d::CView3D* view)
{
    if (!view || !mvarFormLoaded)
        return;
    if (auto* host = dynamic_cast<OptionsHost*>(view->ParentControl())) {
        const QString titles[] = {host->Maintitle(), host->Subtitle(), host->XAxisTitle(), host->YAxisTitle(),
                                  host->ZAxisTitle()};
        for (int i = 1; i <= 5; ++i)
            txt_Labels(i)->setText(titles[i - 1]);
    }
    if (view->Text3D())
        txt_Labels(6)->setText(NumberText(view->Text3D()->dFontScaleFactor()));
}

void frmOptions::LoadClippingInfo(viewer3d::CView3D* view)
{
    if (!view || !mvarFormLoaded)
        return;
    const CClippingPlaneInfo& planes = view->clipPlaneInfo();
    for (int plane = 0; plane < 3; ++plane) {
        const size_t p = size_t(plane);
        SetChecked(chkboxControl(idxChkClipPlaneEnabled[p]), planes.clipPlaneEnabled(plane));
        const double coefficients[] = {planes.getPlane_a(plane), planes.getPlane_b(plane), planes.getPlane_c(plane),
                                       planes.getPlane_d(plane)};
        for (int c = 0; c < 4; ++c)
            txtControl(idxTxtClipCoefficient[p][size_t(c)])->setText(NumberText(coefficients[c]));
    }
}

void frmOptions::LoadMirrorCView3D(viewer3d::CView3D* view)
{
    if (!view || !mvarFormLoaded)
        return;
    m_chkShowMirrors->setChecked(view->bShowMirrors());
    txtControl(idxTxtNumberMirrorReflections)->setText(WholeNumberText(view->NumberTimesMirrorsReflect()));
}

void frmOptions::LoadTextureCView3D(viewer3d::CView3D* view)
{
    if (!view || !mvarFormLoaded)
        return;
    txtTextureWidthRepeats()->setText(NumberText(view->NumberTimesTextureWidthFitsinBoundingCube()));
    txtTextureHeightRepeats()->setText(NumberText(view->NumberTimesTextureHeightFitsinBoundingCube()));
    const long plane = view->WhichPlaneToPasteTextureOn();
    if (plane >= 0 && plane <= 2) {
        m_optTexture[size_t(plane)]->setChecked(true);
        return;
    }
    // None selected: the buttons let go of each other for the moment.
    for (QRadioButton* button : m_optTexture) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void frmOptions::UpdateNumberDigitsShownButton(long digits)
{
    if (m_cmdNumberDigits)
        m_cmdNumberDigits->setText(QStringLiteral("Di&gits: ") + WholeNumberText(digits));
}

void frmOptions::UpdateFontScaleButton(double scale)
{
    if (m_cmdFontScale)
        m_cmdFontScale->setText(QStringLiteral("Axes Font Scale: ") + runtime::Format(scale, QStringLiteral("0.00E+0")));
}

void frmOptions::updateBlocksAndIsosurfaceEnabledBasedOnValue(bool enabled)
{
    // Kept for a window not loaded yet, which takes it when its controls are made.
    m_blocksAndIsosurfaceEnabled = enabled;
    if (!mvarFormLoaded)
        return;
    chkboxControl(idxChkIsosurface)->setEnabled(enabled);
    chkboxControl(idxChkIsosurface)->repaint();
    chkboxControl(idxChkDrawCubesMoving)->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_frameViewValue, lblControl(idxTxtMinimumValuetoView), txtControl(idxTxtMinimumValuetoView),
             lblControl(idxTxtMaximumValuetoView), txtControl(idxTxtMaximumValuetoView), m_lblIsoLevel, m_txtIsoLevel,
             m_upDownIsoLevel})
        control->setEnabled(enabled);
}

void frmOptions::EnableDisableDetailedAxesIncludeCheckboxes(bool enabled)
{
    for (int axis = 1; axis <= 3; ++axis)
        for (int member = 1; member <= 4; ++member)
            if (QCheckBox* box = chkboxControl(idxChkAxisMember[size_t(axis)][size_t(member)]))
                box->setEnabled(enabled);
}

QLineEdit* frmOptions::CurrentTextControl()
{
    Load();
    return txtControl(idxTxtNumberMirrorReflections);
}

// ---------------------------------------------------------------------------------------------
// Committing

void frmOptions::CommitOnFocusLoss(QLineEdit* box, std::function<void()> commit)
{
    m_focusCommits[box] = std::move(commit);
    box->installEventFilter(this);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Another window taking the activation, or the box's own menu, leaves the box as it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto commit = m_focusCommits.find(watched);
        if (commit != m_focusCommits.end() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commit->second();
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptions::WireCommits()
{
    for (int index = 1; index < nextTextControlIndex(); ++index)
        if (QLineEdit* box = txtControl(index)) {
            connect(box, &QLineEdit::returnPressed, this,
                    [this, index] { CommitOptionText(mvarCView3DCurrentlyViewing, index, true); });
            CommitOnFocusLoss(box, [this, index] { CommitOptionText(mvarCView3DCurrentlyViewing, index, false); });
        }
    for (int index = 1; index <= 6; ++index) {
        const auto commit = [this, index] { CommitLabelText(mvarCView3DCurrentlyViewing, index); };
        connect(txt_Labels(index), &QLineEdit::returnPressed, this, commit);
        CommitOnFocusLoss(txt_Labels(index), commit);
    }
    for (int axis = 1; axis <= 3; ++axis)
        for (int column = 1; column <= 3; ++column) {
            const auto commit = [this, axis, column] { CommitAxesText(axis, column); };
            connect(txtAxesGrid(axis, column), &QLineEdit::returnPressed, this, commit);
            CommitOnFocusLoss(txtAxesGrid(axis, column), commit);
        }
    // The level commits on Enter only: leaving the box keeps what was typed uncommitted.
    connect(m_txtIsoLevel, &QLineEdit::returnPressed, this, [this] { CommitIsoLevel(); });
    // Without a load guard: a load that changes them writes the same value back.
    connect(m_chkShowMirrors, &QCheckBox::toggled, this, [this](bool checked) {
        if (mvarCView3D)
            mvarCView3D->setbShowMirrors(checked);
    });
    for (int plane = 0; plane < 3; ++plane)
        connect(m_optTexture[size_t(plane)], &QRadioButton::toggled, this, [this, plane](bool checked) {
            if (checked)
                optTexture_Click(plane);
        });

    connect(m_listPointGroups, &QListWidget::currentRowChanged, this, [this] { updateControlsForCurrentPointGroup(); });
    for (int option = 0; option < 4; ++option)
        connect(m_frmPointRanges->optPointRange(option), &QRadioButton::toggled, this, [this, option](bool checked) {
            if (checked)
                optPointRange_Click(option);
        });
    connect(m_frmPointRanges->chkPointRange_SyncWithLevel(), &QCheckBox::toggled, this,
            [this] { chkPointRange_SyncWithLevel_Click(); });
    for (QLineEdit* bound : {m_frmPointRanges->txtPointRange_AtLeast(), m_frmPointRanges->txtPointRange_AtMost(),
                             m_frmPointRanges->txtPointRange_Between(0), m_frmPointRanges->txtPointRange_Between(1)}) {
        connect(bound, &QLineEdit::returnPressed, this, [this, bound] { CommitPointRangeBound(bound); });
        CommitOnFocusLoss(bound, [this, bound] { CommitPointRangeBound(bound); });
    }
    connect(m_frmPointRanges->cmdUpdatePlot(), &QPushButton::clicked, this, [this] { cmdUpdatePlot_Click(); });
}

void frmOptions::CommitOptionText(viewer3d::CView3D* view, int index, bool fromEnter)
{
    QLineEdit* box = txtControl(index);
    if (!view || !box)
        return;
    const std::optional<double> number = ReadNumber(box->text());
    if (!number) {
        IgnoringErrors([&] { LoadTextBoxValue(view, index); });
        return;
    }
    CClippingPlaneInfo& planes = view->clipPlaneInfo();
    for (int plane = 0; plane < 3; ++plane)
        for (int c = 0; c < 4; ++c)
            if (index == idxTxtClipCoefficient[size_t(plane)][size_t(c)]) {
                c == 0   ? planes.setPlane_a(plane, *number)
                : c == 1 ? planes.setPlane_b(plane, *number)
                : c == 2 ? planes.setPlane_c(plane, *number)
                         : planes.setPlane_d(plane, *number);
                return;
            }
    if (index == idxTxtPointSize) {
        if (fromEnter)
            CommitPointSize(*number);
        return;
    }
    if (index == idxTxtNumberMirrorReflections) {
        if (const std::optional<long> count = RepeatCount(*number))
            view->setNumberTimesMirrorsReflect(*count);
        else
            box->setText(WholeNumberText(view->NumberTimesMirrorsReflect()));
        return;
    }
    if (index == idxTxtTextureWidthRepeats) {
        view->setNumberTimesTextureWidthFitsinBoundingCube(*number);
        return;
    }
    if (index == idxTxtTextureHeightRepeats) {
        view->setNumberTimesTextureHeightFitsinBoundingCube(*number);
        return;
    }
    if (index == idxTxtScaling[4]) {
        if (view->Text3D() && *number != view->Text3D()->dFontScaleFactor()) {
            view->Text3D()->setdFontScaleFactor(*number);
            emit FontScaleChange(*number);
        }
        return;
    }
    const std::optional<ViewNumber> member = NumberOfBox(*this, *view, index);
    if (!member)
        return;
    // A range box shows its value rounded as the legend labels it; unchanged, it leaves the
    // view's exact value as it is.
    if (IsValueRangeBox(*this, index) && ShowsRangeValue(*box, *view, member->get()))
        return;
    if (!WithinItsLimits(*this, *view, index, *number)) {
        LoadTextBoxValue(view, index);
        return;
    }
    member->set(*number);
}

void frmOptions::CommitLabelText(viewer3d::CView3D* view, int index)
{
    auto* host = view ? dynamic_cast<OptionsHost*>(view->ParentControl()) : nullptr;
    if (!host)
        return;
    const QString text = txt_Labels(index)->text();
    switch (index) {
    case 1:
        host->setMaintitle(text);
        return;
    case 2:
        host->setSubtitle(text);
        return;
    case 3:
        host->setXAxisTitle(text);
        return;
    case 4:
        host->setYAxisTitle(text);
        return;
    case 5:
        host->setZAxisTitle(text);
        return;
    default:
        break;
    }
    const std::optional<double> number = ReadNumber(text);
    if (!number) {
        IgnoringErrors([&] { LoadLabelsInfo(view); });
        return;
    }
    if (view->Text3D() && *number != view->Text3D()->dFontScaleFactor()) {
        view->Text3D()->setdFontScaleFactor(*number);
        emit FontScaleChange(*number);
    }
}

void frmOptions::CommitAxesText(int axis, int column)
{
    if (!mvarCView3D)
        return;
    QLineEdit* box = txtAxesGrid(axis, column);
    const std::optional<double> number = ReadNumber(box->text());
    if (!number) {
        IgnoringErrors([&] { LoadValuesIntoControls(mvarCView3D); });
        return;
    }
    clsAxesForCube& axes = mvarCView3D->AxesForCube();
    if (column == 1)
        axes.setAxisMinimum(axis, *number);
    else if (column == 2)
        axes.setAxisMaximum(axis, *number);
    else if (const std::optional<long> ticks = RepeatCount(*number))
        axes.setAxisNumberTicks(axis, *ticks);
    else
        box->setText(WholeNumberText(axes.getAxisNumberTicks(axis)));
}

void frmOptions::CommitIsoLevel()
{
    if (!mvarCView3D)
        return;
    // Shown as the legend labels it, like the range; unchanged, it leaves the exact level.
    if (ShowsRangeValue(*m_txtIsoLevel, *mvarCView3D, mvarCView3D->dLevelToHitIfDrawingIsoSurface()))
        return;
    if (const std::optional<double> level = ReadNumber(m_txtIsoLevel->text()))
        IgnoringErrors([&] { mvarCView3D->setdLevelToHitIfDrawingIsoSurface(*level); });
    else
        ShowIsoLevel();
}

void frmOptions::chkboxControl_Click(int index)
{
    if (!mvarCView3D || mvarLoadingValues)
        return;
    QCheckBox* box = chkboxControl(index);
    if (!box)
        return;
    const bool checked = box->isChecked();
    viewer3d::CView3D& main = *mvarCView3D;
    clsAxesForCube& axes = main.AxesForCube();
    for (int plane = 0; plane < 3; ++plane)
        if (index == idxChkClipPlaneEnabled[size_t(plane)]) {
            main.clipPlaneInfo().setClipPlaneEnabled(plane, checked);
            return;
        }
    if (index == idxChkPointGroupDraw || index == idxChkPointGroupDrawBorelines ||
        index == idxChkPointGroupTransparency) {
        CommitPointGroupCheck(index, checked);
        return;
    }
    if (index == idxChkDrawCubesMoving)
        return main.setbDrawCubesWhenMoving(checked);
    if (index == idxChkDrawMapMoving)
        return main.setbDrawGISMapWhenMoving(checked);
    if (index == idxChkDrawNorthArrow)
        return main.setbDrawNorthArrow(checked);
    if (index == idxChkTransparency)
        return main.setbTransparencyDependsonValue(checked);
    if (index == idxChkIsosurface)
        return main.setbDrawIsoSurface(checked);
    if (index == idxChkUseMirrors)
        return main.setbShowMirrors(checked);
    if (index == idxChkShowClosestAxesOnly) {
        EnableDisableDetailedAxesIncludeCheckboxes(!checked);
        return axes.setbShowClosestAxesOnly(checked);
    }
    for (int axis = 1; axis <= 3; ++axis) {
        const size_t a = size_t(axis);
        if (index == idxChkAxisAtMin[a])
            return axes.setIncludeNumberonAxisAtZMin(axis, checked);
        if (index == idxChkAxisAtMax[a])
            return axes.setIncludeNumberonAxisAtZMax(axis, checked);
        if (index == idxChkAxisInclude[a])
            return axes.EnableorDisableDrawingNumbers(axis, checked);
    }
    viewer3d::CView3D* shown = mvarCView3DCurrentlyViewing;
    if (index == idxChkAutoZNearZFar) {
        if (shown)
            shown->setbAutoUpdateZFar(checked);
        return;
    }
    if (index == idxChkRedrawCubesMoving) {
        if (shown)
            shown->setbDrawCubesWhenMoving(checked);
        return;
    }
    if (index == idxChkRedrawMapMoving) {
        if (shown)
            shown->setbDrawGISMapWhenMoving(checked);
        return;
    }
    if (index == idxChkHideViewofView) {
        if (checked)
            emit HideViewofView();
        else
            emit ShowViewofView();
        return;
    }
    if (index == idxChkTransparencyBasedOnValue) {
        if (shown)
            shown->setbTransparencyDependsonValue(checked);
        return;
    }
    for (int axis = 1; axis <= 3; ++axis)
        for (int member = 1; member <= 4; ++member)
            if (index == idxChkAxisMember[size_t(axis)][size_t(member)])
                return axes.setAxisMemberInclude(axis, member, checked);
}

void frmOptions::optTexture_Click(int index)
{
    if (mvarCView3D && index >= 0 && index <= 2)
        mvarCView3D->setWhichPlaneToPasteTextureOn(index);
}

} // namespace viewer3d
