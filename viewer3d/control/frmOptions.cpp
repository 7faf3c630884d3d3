#include "viewer3d/control/frmOptions.h"

#include "viewer3d/Modules/modWindowOnTop.h"
#include "viewer3d/scene/CView3D.h"
#include "platform/ui/UiServices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>

#include <cfenv>
#include <cmath>

namespace viewer3d {

namespace {

// An index that no tab of the strip can have: an absent tab never matches the selection.
constexpr int kNoRotationTab = -7777;
constexpr int kNoLabelsTab = -7778;

// Digits beyond these show nothing a double holds.
constexpr long kFewestDigits = 1;
constexpr long kMostDigits = 15;

// The strip's height and the room below it.
constexpr int kTabStripHeight = 250;
constexpr int kFormMargin = 10;

} // namespace

frmOptions::frmOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmOptions");
    setWindowTitle(QStringLiteral("Options - 3D"));
    // A sizable tool window: no minimise or maximise box, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    resize(690, 579);
}

frmOptions::~frmOptions()
{
    if (mvarCView3DCurrentlyViewing)
        mvarCView3DCurrentlyViewing->CView3DChanged.disconnect(m_viewChangedConnection);
}

void frmOptions::setCView3D(viewer3d::CView3D* view)
{
    mvarCView3D = view;
    setCView3DCurrentlyViewing(view);
    LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
}

void frmOptions::setCView3DCurrentlyViewing(viewer3d::CView3D* view)
{
    if (mvarCView3DCurrentlyViewing)
        mvarCView3DCurrentlyViewing->CView3DChanged.disconnect(m_viewChangedConnection);
    mvarCView3DCurrentlyViewing = view;
    m_viewChangedConnection = 0;
    if (view)
        m_viewChangedConnection = view->CView3DChanged.connect(
            [this](viewer3d::CView3D* changed, enmPropertiesChangedThatCanBePassed) { LoadValuesIntoControls(changed); });
}

void frmOptions::setShowLabelsTab(bool value)
{
    mvarShowLabelsTab = value;
    AddRemoveLabelsTab();
}

void frmOptions::setShowRotationTab(bool value)
{
    mvarShowRotationTab = value;
    AddRemoveRotationTab();
}

void frmOptions::setKeepOnTop(bool value)
{
    mvarKeepOnTop = value;
    Load();
    modWindowOnTop::EnabledDisableMakeWindowonTop(this, value);
}

void frmOptions::setVisible(bool visible)
{
    Load();
    QDialog::setVisible(visible);
}

int frmOptions::TabIndex(Tab tab) const
{
    if (!m_tabstrip)
        return -1;
    for (int i = 0; i < m_tabstrip->count(); ++i)
        if (m_tabstrip->tabData(i).toInt() == int(tab))
            return i;
    return -1;
}

QGroupBox* frmOptions::frameControl(int index) const
{
    return index > 0 && index < int(m_frames.size()) ? m_frames[size_t(index)] : nullptr;
}

void frmOptions::AddTab(Tab tab, const QString& caption)
{
    const int index = m_tabstrip->addTab(caption);
    m_tabstrip->setTabData(index, int(tab));
    m_tabRefs[size_t(tab)] = tab;
}

void frmOptions::AddRemoveTab(bool wanted, Tab tab, const QString& caption, const QString& shownCaption)
{
    if (!mvarFormLoaded)
        return;
    auto& reference = m_tabRefs[size_t(tab)];
    if (!wanted) {
        if (!reference)
            return;
        const int index = TabIndex(tab);
        // The reference goes with the tab, so that asking for the tab again brings it back.
        reference.reset();
        if (index >= 0)
            m_tabstrip->removeTab(index);
        return;
    }
    if (reference)
        return;
    AddTab(tab, caption);
    m_tabstrip->setTabText(TabIndex(tab), shownCaption);
}

void frmOptions::AddRemoveLabelsTab()
{
    AddRemoveTab(mvarShowLabelsTab, Tab::Labels, QStringLiteral("Labels"), QStringLiteral("Label"));
}

void frmOptions::AddRemoveRotationTab()
{
    AddRemoveTab(mvarShowRotationTab, Tab::Rotation, QStringLiteral("Rotation"), QStringLiteral("Rotation"));
}

int frmOptions::NewFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("frameControl_%1").arg(m_frames.size()));
    frame->hide();
    m_frames.push_back(frame);
    return int(m_frames.size()) - 1;
}

QPushButton* frmOptions::NewButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void frmOptions::Load()
{
    if (mvarFormLoaded || m_loading)
        return;
    m_loading = true;
    CreateControls();
    AddRemoveRotationTab();
    AddRemoveLabelsTab();
    ArrangeControls();
    mvarFormLoaded = true;
    mvarModeAdvanced = true;
    if (mvarCView3DCurrentlyViewing)
        LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
    modWindowOnTop::EnabledDisableMakeWindowonTop(this, mvarKeepOnTop);
    m_loading = false;
}

int frmOptions::NewCheckBox(const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("chkboxControl_%1").arg(m_checkBoxes.size()));
    box->hide();
    m_checkBoxes.push_back(box);
    return int(m_checkBoxes.size()) - 1;
}

QLabel* frmOptions::MakeLabel(int index, const QString& caption, QWidget* parent)
{
    if (int(m_labels.size()) <= index)
        m_labels.resize(size_t(index) + 1, nullptr);
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("lblControl_%1").arg(index));
    label->hide();
    m_labels[size_t(index)] = label;
    return label;
}

QLineEdit* frmOptions::MakeText(int index, QWidget* parent)
{
    if (int(m_texts.size()) <= index)
        m_texts.resize(size_t(index) + 1, nullptr);
    auto* text = new QLineEdit(parent);
    text->setObjectName(QStringLiteral("txtControl_%1").arg(index));
    text->hide();
    m_texts[size_t(index)] = text;
    return text;
}

int frmOptions::NewLabel(const QString& caption, QWidget* parent)
{
    const int index = m_nextTextControlIndex++;
    MakeLabel(index, caption, parent);
    return index;
}

int frmOptions::NewText(QWidget* parent)
{
    const int index = m_nextTextControlIndex++;
    MakeText(index, parent);
    return index;
}

int frmOptions::NewPair(const QString& caption, QWidget* parent)
{
    const int index = m_nextTextControlIndex++;
    MakeLabel(index, caption, parent);
    MakeText(index, parent);
    return index;
}

void frmOptions::CreateControls()
{
    const QString axisLetters[] = {QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    m_lblForSizing = new QLabel(QStringLiteral("Label1"), this);
    m_lblForSizing->setObjectName("lblForSizing");
    m_lblForSizing->hide();

    idxChkRedrawMapMoving = NewCheckBox(QStringLiteral("Redraw &Map as moving"), this);
    idxChkRedrawCubesMoving = NewCheckBox(QStringLiteral("&Redraw Cubes as moving"), this);
    idxChkHideViewofView = NewCheckBox(QStringLiteral("&Hide View of View"), this);
    idxChkTransparencyBasedOnValue = NewCheckBox(QStringLiteral("&Transparency based on value"), this);
    idxChkAutoZNearZFar = NewCheckBox(QStringLiteral("Auto-ZNear/ZFar"), this);
    for (int axis = 1; axis <= 3; ++axis)
        idxChkAxisInclude[size_t(axis)] = NewCheckBox(QString(), this);

    m_tabstrip = new QTabBar(this);
    m_tabstrip->setObjectName("tabstripOptions");
    m_tabstrip->setExpanding(false);
    m_tabstrip->setDrawBase(true);
    AddTab(Tab::Basic, QStringLiteral("Basic"));
    if (mvarShowLabelsTab)
        AddTab(Tab::Labels, QStringLiteral("Labels"));
    AddTab(Tab::Points, QStringLiteral("Points"));
    AddTab(Tab::Slicing, QStringLiteral("Slicing"));
    AddTab(Tab::Axes, QStringLiteral("Axes"));
    AddTab(Tab::Scaling, QStringLiteral("Scaling"));
    AddTab(Tab::Mirrors, QStringLiteral("Mirrors"));
    AddTab(Tab::Translation, QStringLiteral("Translation"));
    AddTab(Tab::Perspective, QStringLiteral("Perspective"));
    connect(m_tabstrip, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index != m_tabstrip->currentIndex())
            m_tabstrip->setCurrentIndex(index);
        tabstripOptions_Click();
    });
    connect(m_tabstrip, &QTabBar::currentChanged, this, [this] { tabstripOptions_Click(); });

    idxFrameBasic = NewFrame(this);
    idxFrameLabels = NewFrame(this);
    idxFrameRotation = NewFrame(this);
    idxFrameAxes = NewFrame(this);
    idxFrameMirrors = NewFrame(this);
    idxFramePoints = NewFrame(this);
    idxFramePointGroupOptions = NewFrame(frameControl(idxFramePoints));
    idxFrameSlicing = NewFrame(this);

    // The axes grid: column headings, the end check boxes, one row of range boxes per axis.
    if (m_nextTextControlIndex == 0)
        m_nextTextControlIndex = 1;
    QGroupBox* axes = frameControl(idxFrameAxes);
    const struct {
        int column;
        const char* caption;
    } headings[] = {{4, "Include?"}, {1, "Min."}, {2, "Max."}, {3, "#Ticks"}, {5, "At Min?"}, {6, "At Max?"}};
    for (const auto& heading : headings) {
        const int index = NewLabel(QString::fromLatin1(heading.caption), axes);
        idxLblAxesColumnHeader[size_t(heading.column)] = index;
        lblControl(index)->setVisible(true);
    }
    for (auto* column : {&idxChkAxisAtMin, &idxChkAxisAtMax})
        for (int axis = 1; axis <= 3; ++axis) {
            (*column)[size_t(axis)] = NewCheckBox(QString(), axes);
            chkboxControl((*column)[size_t(axis)])->setVisible(true);
        }
    for (int axis = 1; axis <= 3; ++axis) {
        auto* name = new QLabel(axisLetters[axis], axes);
        name->setObjectName(QStringLiteral("lblAxesRowNames_%1").arg(axis));
        name->hide();
        m_lblAxesRowNames[size_t(axis)] = name;
        for (int column = 1; column <= 3; ++column) {
            auto* box = new QLineEdit(axes);
            box->setObjectName(QStringLiteral("txtControlAxes_%1").arg(3 * (axis - 1) + column));
            m_txtAxesGrid[size_t(axis)][size_t(column)] = box;
        }
    }
    idxChkShowClosestAxesOnly = NewCheckBox(QStringLiteral("Show closest axes only"), axes);
    {
        QCheckBox* closest = chkboxControl(idxChkShowClosestAxesOnly);
        m_lblForSizing->setText(closest->text());
        m_lblForSizing->adjustSize();
        closest->setVisible(true);
        closest->resize(m_lblForSizing->width() + 20, closest->sizeHint().height());
        m_lblForSizing->hide();
    }
    idxLblControlOverIndividualAxes = NewLabel(QStringLiteral("Control over individual axes"), axes);
    lblControl(idxLblControlOverIndividualAxes)->adjustSize();
    lblControl(idxLblControlOverIndividualAxes)->setVisible(true);
    for (int axis = 1; axis <= 3; ++axis) {
        idxLblIndividualAxisName[size_t(axis)] = NewLabel(axisLetters[axis], axes);
        lblControl(idxLblIndividualAxisName[size_t(axis)])->adjustSize();
        lblControl(idxLblIndividualAxisName[size_t(axis)])->setVisible(true);
        for (int member = 1; member <= 4; ++member) {
            const int index = NewCheckBox(QString(), axes);
            idxChkAxisMember[size_t(axis)][size_t(member)] = index;
            chkboxControl(index)->setVisible(true);
            chkboxControl(index)->resize(10, chkboxControl(index)->sizeHint().height());
        }
    }

    QGroupBox* rotation = frameControl(idxFrameRotation);
    for (int axis = 1; axis <= 3; ++axis)
        idxTxtRotationAngle[size_t(axis)] = NewPair(axisLetters[axis] + QStringLiteral("-axis"), rotation);
    for (int axis = 1; axis <= 3; ++axis)
        idxTxtRotationAngleDelta[size_t(axis)] =
            NewPair(QStringLiteral("Delta: ") + axisLetters[axis] + QStringLiteral("-axis"), rotation);

    idxFrameTranslation = NewFrame(this);
    QGroupBox* translation = frameControl(idxFrameTranslation);
    for (int axis = 1; axis <= 3; ++axis)
        idxTxtTranslationValue[size_t(axis)] = NewPair(axisLetters[axis] + QStringLiteral("-axis"), translation);
    for (int axis = 1; axis <= 3; ++axis)
        idxTxtTranslationDelta[size_t(axis)] =
            NewPair(QStringLiteral("Delta ") + axisLetters[axis] + QStringLiteral("-axis"), translation);

    idxFrameScaling = NewFrame(this);
    QGroupBox* scaling = frameControl(idxFrameScaling);
    for (int axis = 1; axis <= 3; ++axis)
        idxTxtScaling[size_t(axis)] = NewPair(axisLetters[axis], scaling);
    idxTxtScaling[4] = NewPair(QStringLiteral("Font"), scaling);
    txtControl(idxTxtScaling[4])->setText(QStringLiteral("font"));

    // The first two captions are padded to one length.
    const QString perspectiveCaptions[] = {QString(), QStringLiteral("Field of view (deg.)"),
                                           QStringLiteral("Aspect ratio        "), QStringLiteral("Znear"),
                                           QStringLiteral("Zfar")};
    idxFramePerspective = NewFrame(this);
    QGroupBox* perspective = frameControl(idxFramePerspective);
    for (int i = 1; i <= 4; ++i)
        idxTxtPerspective[size_t(i)] = NewPair(perspectiveCaptions[i], perspective);
    QCheckBox* autoZ = chkboxControl(idxChkAutoZNearZFar);
    autoZ->setParent(perspective);
    autoZ->hide();
    connect(autoZ, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked && !mvarLoadingValues && mvarCView3DCurrentlyViewing)
            mvarCView3DCurrentlyViewing->setbAutoUpdateZFar(true);
    });
    autoZ->setChecked(true);

    idxTxtAlphaForTransparency = NewPair(QStringLiteral("Alpha for transparency (0 to 1)"), this);

    const int viewValue = NewFrame(frameControl(idxFrameBasic));
    m_frameViewValue = frameControl(viewValue);
    idxTxtMinimumValuetoView = NewPair(QString(), m_frameViewValue);
    idxTxtMaximumValuetoView = NewPair(QString(), m_frameViewValue);
    for (int index : {idxTxtMinimumValuetoView, idxTxtMaximumValuetoView}) {
        lblControl(index)->setVisible(true);
        txtControl(index)->setVisible(true);
    }

    idxTxtTextureWidthRepeats = NewText(this);
    idxTxtTextureHeightRepeats = NewText(this);
    idxTxtNumberMirrorReflections = NewText(frameControl(idxFrameMirrors));

    QCheckBox* hideViewOfView = chkboxControl(idxChkHideViewofView);
    connect(hideViewOfView, &QCheckBox::toggled, this, [this](bool checked) {
        if (mvarLoadingValues)
            return;
        if (checked)
            emit HideViewofView();
        else
            emit ShowViewofView();
    });
    hideViewOfView->setChecked(true);

    idxChkUseMirrors = NewCheckBox(QStringLiteral("Use Mirrors"), this);
    idxChkTransparency = NewCheckBox(QStringLiteral("Transparency"), this);
    idxChkIsosurface = NewCheckBox(QStringLiteral("Isosurface"), this);
    idxChkDrawCubesMoving = NewCheckBox(QStringLiteral("Draw Cubes Moving"), this);
    idxChkDrawMapMoving = NewCheckBox(QStringLiteral("Draw Map Moving"), this);
    idxChkDrawNorthArrow = NewCheckBox(QStringLiteral("Draw North Arrow"), this);

    for (int i = 1; i <= 6; ++i) {
        m_txtLabels[size_t(i)] = new QLineEdit(QStringLiteral("labels"), this);
        m_txtLabels[size_t(i)]->setObjectName(QStringLiteral("txt_Labels_%1").arg(i));
        m_txtLabels[size_t(i)]->hide();
    }
    for (int i = 1; i <= 6; ++i) {
        m_lblLabels[size_t(i)] = new QLabel(QStringLiteral("labels"), this);
        m_lblLabels[size_t(i)]->setObjectName(QStringLiteral("lbl_Labels_%1").arg(i));
        m_lblLabels[size_t(i)]->hide();
    }

    idxChkPointGroupDraw = NewCheckBox(QStringLiteral("Draw"), this);
    idxChkPointGroupDrawBorelines = NewCheckBox(QStringLiteral("Draw Borelines"), this);
    idxChkPointGroupTransparency = NewCheckBox(QStringLiteral("Transparency"), this);
    idxTxtPointSize = idxLblPointSize = NewPair(QString(), this);

    for (int plane = 0; plane < 3; ++plane)
        idxChkClipPlaneEnabled[size_t(plane)] = NewCheckBox(QString(), this);
    for (int plane = 0; plane < 3; ++plane) {
        m_lblClippingPlanesName[size_t(plane)] = new QLabel(QStringLiteral("Plane %1").arg(plane), this);
        m_lblClippingPlanesName[size_t(plane)]->setObjectName(QStringLiteral("lblClippingPlanesName_%1").arg(plane));
    }
    for (int coefficient = 0; coefficient < 4; ++coefficient) {
        m_lblClippingPlanes[size_t(coefficient)] = new QLabel(QString(QChar(97 + coefficient)), this);
        m_lblClippingPlanes[size_t(coefficient)]->setObjectName(QStringLiteral("lblClippingPlanes_%1").arg(coefficient));
        idxLblClipCoefficient[size_t(coefficient)] = coefficient;
    }
    for (int plane = 0; plane < 3; ++plane)
        for (int coefficient = 0; coefficient < 4; ++coefficient)
            idxTxtClipCoefficient[size_t(plane)][size_t(coefficient)] = NewText(this);

    // The buttons of the window itself.
    QGroupBox* basic = frameControl(idxFrameBasic);
    m_cmdBackgroundColor = NewButton("cmdBackgroundColor", QStringLiteral("Bkgd Color"), basic);
    m_cmdBackgroundColor->setToolTip(QStringLiteral("Set the background color"));
    m_cmdZoomIn = NewButton("cmdZoomIn", QStringLiteral("Zoom &In"), basic);
    m_cmdZoomIn->setToolTip(QStringLiteral("Zoom in (Shift+Up will also zoom in)"));
    m_cmdZoomOut = NewButton("cmdZoomOut", QStringLiteral("Zoom &Out"), basic);
    m_cmdZoomOut->setToolTip(QStringLiteral("Zoom out (Shift+Down will also zoom out)"));
    m_cmdNumberDigits = NewButton("cmdNumberDigits", QStringLiteral("Di&gits:   2"), basic);
    connect(m_cmdBackgroundColor, &QPushButton::clicked, this, [this] { emit UserWantsToChangeBackgroundColor(); });
    connect(m_cmdZoomIn, &QPushButton::clicked, this, [this] { emit UserWantsToZoomIn(); });
    connect(m_cmdZoomOut, &QPushButton::clicked, this, [this] { emit UserWantsToZoomOut(); });
    connect(m_cmdNumberDigits, &QPushButton::clicked, this, [this] { cmdNumberDigits_Click(); });
}

void frmOptions::ArrangeControls()
{
    if (mvarArrangingControls)
        return;
    mvarArrangingControls = true;
    setWindowTitle(QStringLiteral("3D Options"));
    const int width = this->width() - 2 * kFormMargin / 2;
    m_tabstrip->setGeometry(kFormMargin / 2, kFormMargin / 2, width, m_tabstrip->sizeHint().height());
    // The tab frames lie over the client area below the bar, within the strip's height.
    const QRect client(kFormMargin / 2, m_tabstrip->geometry().bottom() + 1, width,
                       kTabStripHeight - m_tabstrip->height());
    for (int index : {idxFrameBasic, idxFrameLabels, idxFrameRotation, idxFrameAxes, idxFrameMirrors, idxFramePoints,
                      idxFrameSlicing, idxFrameTranslation, idxFrameScaling, idxFramePerspective})
        frameControl(index)->setGeometry(client);
    int y = 15;
    for (QPushButton* button : {m_cmdBackgroundColor, m_cmdZoomIn, m_cmdZoomOut, m_cmdNumberDigits}) {
        button->adjustSize();
        button->move(10, y);
        y += button->height() + 2;
    }
    resize(this->width(), kTabStripHeight + kFormMargin);
    mvarArrangingControls = false;
}

void frmOptions::tabstripOptions_Click()
{
    if (!m_tabstrip)
        return;
    for (int index : {idxFrameBasic, idxFrameLabels, idxFrameScaling, idxFramePerspective, idxFrameRotation,
                      idxFrameTranslation, idxFrameMirrors, idxFramePoints, idxFrameAxes, idxFrameSlicing})
        frameControl(index)->hide();
    const int rotation = HasTabReference(Tab::Rotation) ? TabIndex(Tab::Rotation) : kNoRotationTab;
    int labels = HasTabReference(Tab::Labels) ? TabIndex(Tab::Labels) : kNoLabelsTab;
    if (labels < 0)
        labels = kNoLabelsTab;
    const int selected = m_tabstrip->currentIndex();
    if (selected < 0)
        return;
    auto indexOf = [this](Tab tab) { return HasTabReference(tab) ? TabIndex(tab) : -1; };
    const std::pair<int, int> order[] = {
        {indexOf(Tab::Slicing), idxFrameSlicing},   {indexOf(Tab::Basic), idxFrameBasic},
        {labels, idxFrameLabels},                   {indexOf(Tab::Perspective), idxFramePerspective},
        {indexOf(Tab::Scaling), idxFrameScaling},   {rotation, idxFrameRotation},
        {indexOf(Tab::Translation), idxFrameTranslation}, {indexOf(Tab::Axes), idxFrameAxes},
        {indexOf(Tab::Mirrors), idxFrameMirrors},   {indexOf(Tab::Points), idxFramePoints},
    };
    for (const auto& [tabIndex, frameIndex] : order) {
        if (tabIndex != selected)
            continue;
        QGroupBox* frame = frameControl(frameIndex);
        frame->raise();
        frame->show();
        return;
    }
}

void frmOptions::cmdNumberDigits_Click()
{
    if (!mvarCView3D)
        return;
    const long current = mvarCView3D->NumberDigitsforLabels();
    const QString answer =
        ui::InputBox(QStringLiteral("Enter the number of digits to show (current value is %1) .").arg(current),
                     QStringLiteral("Get Number Digits for Labels"));
    bool ok = false;
    const double number = answer.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return;
    // Halves go to the even neighbour.
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(number);
    std::fesetround(previousMode);
    // A number too large for the count is refused like one too small.
    if (rounded < kFewestDigits || rounded > kMostDigits)
        return;
    const long digits = long(rounded);
    if (digits == current)
        return;
    mvarCView3D->setNumberDigitsforLabels(digits);
    UpdateNumberDigitsShownButton();
    emit NewNumberDigits(digits);
}

void frmOptions::UpdateNumberDigitsShownButton()
{
    if (m_cmdNumberDigits && mvarCView3D)
        m_cmdNumberDigits->setText(QStringLiteral("Di&gits:   %1").arg(mvarCView3D->NumberDigitsforLabels()));
}

void frmOptions::LoadValuesIntoControls(viewer3d::CView3D* view)
{
    if (!mvarFormLoaded || !view || mvarLoadingValues)
        return;
    mvarLoadingValues = true;
    UpdateNumberDigitsShownButton();
    mvarLoadingValues = false;
}

bool frmOptions::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
    return QDialog::event(event);
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    // The user's close hides the window through the control; it stays loaded.
    if (QCoreApplication::closingDown()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    emit UserRequestedClose(this);
}

} // namespace viewer3d
