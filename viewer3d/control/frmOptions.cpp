#include "viewer3d/control/frmOptions.h"

#include "viewer3d/Modules/modWindowOnTop.h"
#include "viewer3d/control/WholeNumberBox.h"
#include "viewer3d/control/frmPointRanges.h"
#include "viewer3d/scene/CView3D.h"
#include "platform/ui/UiServices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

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
constexpr int kTabStripWidth = 680;

// The frames made with the window rather than at its load keep these places in the frames.
constexpr int kTextureFrame = 15;
constexpr int kTexturePlaneFrame = 16;

// The sizes a created check box or text box starts with.
constexpr int kCheckBoxWidth = 160;
constexpr int kTextBoxWidth = 60;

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
    // The boxes go after this window's own members: their last focus changes commit nothing.
    for (const auto& entry : m_focusCommits)
        entry.first->removeEventFilter(this);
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
    if (index == kTextureFrame)
        return m_frameTexture;
    if (index == kTexturePlaneFrame)
        return m_frameTexturePlane;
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
    WireCommits();
    AddRemoveRotationTab();
    AddRemoveLabelsTab();
    ArrangeControls();
    mvarFormLoaded = true;
    EnableDisableModeAdvanced(false, true);
    updateBlocksAndIsosurfaceEnabledBasedOnValue(m_blocksAndIsosurfaceEnabled);
    if (mvarCView3DCurrentlyViewing)
        LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
    modWindowOnTop::EnabledDisableMakeWindowonTop(this, mvarKeepOnTop);
    m_loading = false;
}

int frmOptions::NewCheckBox(const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("chkboxControl_%1").arg(m_checkBoxes.size()));
    box->resize(kCheckBoxWidth, box->sizeHint().height());
    box->hide();
    m_checkBoxes.push_back(box);
    const int index = int(m_checkBoxes.size()) - 1;
    // A change made in code runs the handler too; loading values holds it back.
    connect(box, &QCheckBox::toggled, this, [this, index] { chkboxControl_Click(index); });
    return index;
}

QLabel* frmOptions::MakeLabel(int index, const QString& caption, QWidget* parent)
{
    if (int(m_labels.size()) <= index)
        m_labels.resize(size_t(index) + 1, nullptr);
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("lblControl_%1").arg(index));
    label->adjustSize();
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
    text->resize(kTextBoxWidth, text->sizeHint().height());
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
    m_lblIsoLevel = new QLabel(QStringLiteral("IsoLevel"), this);
    m_lblIsoLevel->setObjectName("lblIsoLevel");
    m_lblIsoLevel->hide();
    m_txtIsoLevel = new QLineEdit(this);
    m_txtIsoLevel->setObjectName("txtIsoLevel");
    m_txtIsoLevel->resize(kTextBoxWidth, m_txtIsoLevel->sizeHint().height());
    m_txtIsoLevel->hide();
    m_upDownIsoLevel = new UpDownControl(this);
    m_upDownIsoLevel->setObjectName("upDownIsoLevel");
    m_upDownIsoLevel->hide();
    connect(m_upDownIsoLevel->UpButton(), &QToolButton::clicked, this, [this] { emit UserWantsToBumpUpIsoLevel(); });
    connect(m_upDownIsoLevel->DownButton(), &QToolButton::clicked, this,
            [this] { emit UserWantsToBumpDownIsoLevel(); });
    // The buttons of this frame never show; the window keeps them for the advanced switch.
    m_frameButtons = new QWidget(this);
    m_frameButtons->setObjectName("frameButtons");
    m_frameButtons->hide();
    for (const char* name : {"cmdPrint", "cmdCopyToClipboard", "cmdSavetoFile", "cmdImageMovementHelp",
                             "cmdDefaultView", "cmdTitleFont", "cmdFontColor", "cmdFontScale"})
        NewButton(QString::fromLatin1(name), QString::fromLatin1(name).mid(3), m_frameButtons);
    m_cmdFontScale = m_frameButtons->findChild<QPushButton*>(QStringLiteral("cmdFontScale"));
    // The picture's output commands, raised to the control that owns the window.
    const auto requests = {std::pair{"cmdPrint", &frmOptions::PrintRequested},
                           std::pair{"cmdCopyToClipboard", &frmOptions::CopytoClipBoardRequested},
                           std::pair{"cmdSavetoFile", &frmOptions::SavetoFileRequested}};
    for (const auto& [name, request] : requests)
        connect(m_frameButtons->findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                request);
    m_cmdAdvanced = NewButton("cmdAdvanced", QStringLiteral("Adva&nced"), m_frameButtons);
    connect(m_cmdAdvanced, &QPushButton::clicked, this, [this] { cmdAdvanced_Click(); });

    // The Texture frame never shows: its picture key has no use here, but its boxes and plane
    // choice carry the view's texture values all the same.
    m_frameTexture = new QGroupBox(QStringLiteral("Texture"), this);
    m_frameTexture->setObjectName(QStringLiteral("frameControl_%1").arg(kTextureFrame));
    m_frameTexture->setGeometry(240, 48, 401, 183);
    m_frameTexture->hide();
    m_cmdTexture = NewButton("cmdTexture", QStringLiteral("Pick T&exture"), m_frameTexture);
    m_cmdTexture->setGeometry(12, 18, 103, 25);
    m_cmdTexture->hide();
    m_frameTexturePlane = new QGroupBox(m_frameTexture);
    m_frameTexturePlane->setObjectName(QStringLiteral("frameControl_%1").arg(kTexturePlaneFrame));
    m_frameTexturePlane->setGeometry(16, 104, 135, 63);
    const struct {
        const char* caption;
        QRect place;
    } planes[] = {{"xy", {8, 12, 63, 17}}, {"xz", {8, 38, 63, 17}}, {"yz", {86, 26, 31, 17}}};
    for (int plane = 0; plane < 3; ++plane) {
        auto* button = new QRadioButton(QString::fromLatin1(planes[plane].caption), m_frameTexturePlane);
        button->setObjectName(QStringLiteral("optTexture_%1").arg(plane));
        button->setGeometry(planes[plane].place);
        m_optTexture[size_t(plane)] = button;
    }
    m_frameMirrors = new QGroupBox(QStringLiteral("Mirrors"), m_frameTexture);
    m_frameMirrors->setObjectName("frameMirrors");
    m_frameMirrors->setGeometry(188, 72, 171, 93);
    m_chkShowMirrors = new QCheckBox(QStringLiteral("Show Mirrors"), m_frameMirrors);
    m_chkShowMirrors->setObjectName("chkShowMirrors");
    m_chkShowMirrors->setGeometry(14, 24, 69, 23);

    m_listPointGroups = new QListWidget(this);
    m_listPointGroups->setObjectName("listPointGroups");
    m_listPointGroups->hide();
    m_frmPointRanges = new viewer3d::frmPointRanges(this);
    m_frmPointRanges->hide();

    m_lblNumberOfMirrors = new QLabel(QStringLiteral("Label1"), this);
    m_lblNumberOfMirrors->setObjectName("lblNumberOfMirrors");
    m_lblPlaneReminder = new QLabel(this);
    m_lblPlaneReminder->setObjectName("lblPlaneReminder");
    for (QWidget* designed : std::initializer_list<QWidget*>{m_lblNumberOfMirrors, m_lblPlaneReminder})
        designed->hide();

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
            // As tall as a heading, so that the grid's rows, a heading's height apart, do not overlap.
            box->resize(kTextBoxWidth, name->sizeHint().height());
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
    // Checking it runs its handler: the view shown updates its near and far planes itself.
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

    // Checking it runs its handler: the control hides its view of view.
    chkboxControl(idxChkHideViewofView)->setChecked(true);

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
        m_lblClippingPlanesName[size_t(plane)]->hide();
    }
    for (int coefficient = 0; coefficient < 4; ++coefficient) {
        m_lblClippingPlanes[size_t(coefficient)] = new QLabel(QString(QChar(97 + coefficient)), this);
        m_lblClippingPlanes[size_t(coefficient)]->setObjectName(QStringLiteral("lblClippingPlanes_%1").arg(coefficient));
        m_lblClippingPlanes[size_t(coefficient)]->hide();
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

QRect frmOptions::TabStripClient() const
{
    const int barHeight = m_tabstrip ? m_tabstrip->sizeHint().height() : 0;
    return QRect(m_stripRect.left() + 2, m_stripRect.top() + barHeight, m_stripRect.width() - 4,
                 m_stripRect.height() - barHeight - 2);
}

void frmOptions::FrameOverTabStrip(QGroupBox* frame)
{
    frame->setParent(this);
    frame->setVisible(true);
    // Borderless, so its caption does not show.
    frame->setFlat(true);
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; margin: 0; padding: 0; }")
                             .arg(frame->objectName()));
    frame->setGeometry(TabStripClient());
}

namespace {

// A label measured with its caption: it fits the text in the window's font.
void AutoSize(QLabel* label)
{
    label->adjustSize();
}

int RightEdge(const QWidget* widget)
{
    return widget->x() + widget->width();
}

int BottomEdge(const QWidget* widget)
{
    return widget->y() + widget->height();
}

// Stacks the next control of a column under the previous one.
void PlaceBelow(QWidget* control, const QWidget* previous, int rowGap)
{
    control->move(previous->x(), BottomEdge(previous) + rowGap);
}

} // namespace

void frmOptions::ArrangeControls()
{
    if (mvarArrangingControls)
        return;
    mvarArrangingControls = true;
    int runningRight = -1;

    // Scaling rows: each label's box, then all boxes on the widest row's right edge.
    QGroupBox* scaling = frameControl(idxFrameScaling);
    scaling->setTitle(QStringLiteral("Scaling"));
    int scalingRight = 0;
    const QString axisLetters[] = {QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    for (int row = 1; row <= 4; ++row) {
        QLabel* label = lblControl(idxTxtScaling[size_t(row)]);
        QLineEdit* box = txtControl(idxTxtScaling[size_t(row)]);
        label->setToolTip(row <= 3 ? QStringLiteral("Multiply ") + axisLetters[row] +
                                         QStringLiteral(" values by this number prior to drawing (does not "
                                                        "affect actual values).")
                                   : QStringLiteral("Set scale for axes font relative to default size."));
        AutoSize(label);
        label->move(5, 15 + (2 * row - 2) * label->height());
        box->setToolTip(label->toolTip());
        box->setGeometry(RightEdge(label) + 5, label->y(), 50, label->height());
        label->setVisible(true);
        box->setVisible(true);
        scalingRight = std::max(scalingRight, RightEdge(box));
    }
    for (int row = 1; row <= 4; ++row) {
        QLineEdit* box = txtControl(idxTxtScaling[size_t(row)]);
        box->move(scalingRight - box->width(), box->y());
    }

    // Controls that stay hidden.
    chkboxControl(idxChkHideViewofView)->hide();
    AutoSize(lblControl(idxTxtAlphaForTransparency));
    lblControl(idxTxtAlphaForTransparency)->hide();
    txtControl(idxTxtAlphaForTransparency)->hide();
    m_frameButtons->hide();

    // The tab strip, and the window around it.
    m_stripRect = QRect(0, 0, kTabStripWidth, kTabStripHeight);
    m_tabstrip->setVisible(true);
    m_tabstrip->setGeometry(m_stripRect.left(), m_stripRect.top(), m_stripRect.width(), m_tabstrip->sizeHint().height());
    m_tabstrip->setCurrentIndex(0);
    resize(m_stripRect.width() + kFormMargin, m_stripRect.top() + m_stripRect.height() + kFormMargin);
    setWindowTitle(QStringLiteral("3D Options"));
    const int rowGap = 1;

    // Labels frame: six captions of one width, their boxes on one line right of them.
    QGroupBox* labelsFrame = frameControl(idxFrameLabels);
    FrameOverTabStrip(labelsFrame);
    const struct {
        const char* caption;
        const char* tip;
    } labelRows[] = {
        {"Main Title", "Set the main title for the image"},
        {"Subtitle", "Set the sub title for the image"},
        {"X-Axis", "Set the label for the X-axis"},
        {"Y-Axis", "Set the label for the Y-axis"},
        {"Z-Axis", "Set the label for the Z-axis"},
        {"Axes Font Scale", nullptr},
    };
    int widestLabel = -1;
    for (int k = 1; k <= 6; ++k) {
        QLabel* label = lbl_Labels(k);
        label->setParent(labelsFrame);
        label->setText(QString::fromLatin1(labelRows[k - 1].caption));
        label->setToolTip(labelRows[k - 1].tip ? QString::fromLatin1(labelRows[k - 1].tip)
                                                : txtControl(idxTxtScaling[4])->toolTip());
        AutoSize(label);
        label->setVisible(true);
        if (k == 1)
            label->move(0, 15);
        else
            label->move(lbl_Labels(k - 1)->x(), lbl_Labels(k - 1)->y() + 2 * lbl_Labels(k - 1)->height());
        widestLabel = std::max(widestLabel, label->width());
    }
    for (int k = 1; k <= 6; ++k)
        lbl_Labels(k)->resize(widestLabel, lbl_Labels(k)->height());
    for (int k = 1; k <= 6; ++k) {
        QLabel* label = lbl_Labels(k);
        QLineEdit* box = txt_Labels(k);
        box->setParent(labelsFrame);
        box->setToolTip(label->toolTip());
        box->setVisible(true);
        box->setGeometry(RightEdge(label) + 5, label->y() + label->height() / 2 - box->height() / 2,
                         labelsFrame->width() - label->width(), box->height());
    }

    // Basic frame: the check boxes, the value range below them, then two more columns.
    QGroupBox* basic = frameControl(idxFrameBasic);
    FrameOverTabStrip(basic);
    runningRight = -1;
    const struct {
        int index;
        const char* tip;
    } basicChecks[] = {
        {idxChkTransparency, "Set transparency of color based on value of block/isosurface level"},
        {idxChkIsosurface, "Draw isosurface if checked, else draw blocks"},
        {idxChkDrawCubesMoving, "Redraw cubes/isosurface every time the view is changed"},
        {idxChkDrawMapMoving, "Redraw map(s) every time the view is changed"},
        {idxChkDrawNorthArrow, "Draw a North Arrow"},
    };
    QWidget* previous = nullptr;
    for (const auto& check : basicChecks) {
        QCheckBox* box = chkboxControl(check.index);
        box->setParent(basic);
        box->setVisible(true);
        box->setToolTip(QString::fromLatin1(check.tip));
        if (previous)
            PlaceBelow(box, previous, rowGap);
        else
            box->move(0, 0);
        runningRight = std::max(runningRight, RightEdge(box));
        previous = box;
    }
    ArrangeFrametoViewValue(previous->x(), BottomEdge(previous) + 1, basic);

    const int secondColumn = runningRight;
    m_cmdBackgroundColor->setVisible(true);
    m_cmdBackgroundColor->move(secondColumn, 0);
    runningRight = std::max(runningRight, RightEdge(m_cmdBackgroundColor));
    previous = m_cmdBackgroundColor;
    for (QWidget* control : std::initializer_list<QWidget*>{m_cmdNumberDigits, m_lblIsoLevel, m_txtIsoLevel}) {
        control->setParent(basic);
        control->setVisible(true);
        PlaceBelow(control, previous, rowGap);
        if (control == m_lblIsoLevel)
            AutoSize(m_lblIsoLevel);
        runningRight = std::max(runningRight, RightEdge(control));
        previous = control;
    }
    m_lblIsoLevel->setToolTip(QStringLiteral("Set the current isolevel to view"));
    m_txtIsoLevel->setToolTip(m_lblIsoLevel->toolTip());
    m_upDownIsoLevel->setToolTip(QStringLiteral("Increase/decrease the current isolevel"));
    m_upDownIsoLevel->setParent(basic);
    m_upDownIsoLevel->setVisible(true);
    m_upDownIsoLevel->setGeometry(RightEdge(m_txtIsoLevel), m_txtIsoLevel->y(), m_upDownIsoLevel->width(),
                                  m_txtIsoLevel->height());
    m_upDownIsoLevel->setBuddyControl(m_txtIsoLevel);
    runningRight = std::max(runningRight, RightEdge(m_upDownIsoLevel));

    const int thirdColumn = runningRight;
    m_cmdZoomIn->move(thirdColumn, 0);
    m_cmdZoomIn->setVisible(true);
    PlaceBelow(m_cmdZoomOut, m_cmdZoomIn, rowGap);
    m_cmdZoomOut->setVisible(true);
    runningRight = std::max({runningRight, RightEdge(m_cmdZoomIn), RightEdge(m_cmdZoomOut)});

    ArrangePerspectiveRotationTranslationAxes();
    // The window takes in its lowest control before the mode sets its final height.
    for (QWidget* control : findChildren<QWidget*>())
        if (BottomEdge(control) > height())
            resize(width(), BottomEdge(control) + 5);
    SetSomeToolTips();
    ArrangeTextureFrame();
    ArrangeMirrorsPointsAndSlicing();
    EnableDisableModeAdvanced(true, true);
    tabstripOptions_Click();
    mvarArrangingControls = false;
    AddRemoveLabelsTab();
    AddRemoveRotationTab();
}

void frmOptions::SetSomeToolTips()
{
    const std::pair<const char*, const char*> buttons[] = {
        {"cmdImageMovementHelp", "Show help on how to move image."},
        {"cmdDefaultView", "Reset view, as well as all other options, to default."},
        {"cmdTitleFont", "Set font for title (does not affect axes font)."},
        {"cmdFontColor", "Set color for axes font."},
        {"cmdFontScale", "Set scale for axes font relative to default size."},
        {"cmdAdvanced", "Show/Hide additonal options."},
        {"cmdCopyToClipboard", "Copy image to clipboard."},
        {"cmdPrint", "Print the image."},
        {"cmdSavetoFile", "Save the image to a file (jpg format)."},
    };
    for (const auto& [name, tip] : buttons)
        if (auto* button = m_frameButtons->findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setToolTip(QString::fromLatin1(tip));
    m_cmdNumberDigits->setToolTip(QStringLiteral("Set the number of digits to display for axes"));
    chkboxControl(idxChkRedrawCubesMoving)
        ->setToolTip(QStringLiteral("Enable/disable redrawing blocks while changing view"));
    chkboxControl(idxChkRedrawMapMoving)->setToolTip(QStringLiteral("Enable/disable redrawing GIS map while changing view"));
    chkboxControl(idxChkTransparencyBasedOnValue)
        ->setToolTip(QStringLiteral("Enable/disable setting transparency of color based on value in block"));
    txtControl(idxTxtAlphaForTransparency)
        ->setToolTip(QStringLiteral(
            "Value (0 to 1) to use for transparency if 'Transparency Based on Value' is disabled."));
}

void frmOptions::ArrangeTextureFrame()
{
    // Right of the tab strip, where it would show if it were ever made visible.
    m_frameTexture->move(m_stripRect.left() + m_stripRect.width(), m_stripRect.top());
    QLineEdit* width = txtTextureWidthRepeats();
    QLineEdit* height = txtTextureHeightRepeats();
    width->setParent(m_frameTexture);
    width->setVisible(true);
    width->move(m_cmdTexture->x(), BottomEdge(m_cmdTexture));
    height->setParent(m_frameTexture);
    height->setVisible(true);
    height->move(width->x(), BottomEdge(width));
    m_frameTexturePlane->move(height->x(), BottomEdge(height));
}

void frmOptions::ArrangePointsFrame()
{
    // The list in the top left quarter, the selected group's options in the top right, the
    // value filter over the whole lower half.
    QGroupBox* points = frameControl(idxFramePoints);
    const int pw = points->width(), ph = points->height();
    m_listPointGroups->setParent(points);
    m_listPointGroups->setGeometry(0, 0, pw / 2, ph / 2);
    m_listPointGroups->setVisible(true);
    m_frmPointRanges->setParent(points);
    m_frmPointRanges->setGeometry(0, BottomEdge(m_listPointGroups), pw, ph - BottomEdge(m_listPointGroups));
    m_frmPointRanges->setVisible(true);
    QGroupBox* group = frameControl(idxFramePointGroupOptions);
    group->setParent(points);
    group->setFlat(true);
    group->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; margin: 0; padding: 0; }").arg(group->objectName()));
    group->setGeometry(RightEdge(m_listPointGroups), 0, pw - RightEdge(m_listPointGroups), m_frmPointRanges->y());
    group->setVisible(true);
    QWidget* previous = nullptr;
    for (int index : {idxChkPointGroupDraw, idxChkPointGroupDrawBorelines, idxChkPointGroupTransparency}) {
        QCheckBox* box = chkboxControl(index);
        box->setParent(group);
        box->setGeometry(0, previous ? BottomEdge(previous) : 0, previous ? previous->width() : group->width(),
                         box->height());
        box->setVisible(true);
        previous = box;
    }
    QLabel* sizeLabel = lblControl(idxLblPointSize);
    sizeLabel->setParent(group);
    sizeLabel->setText(QStringLiteral("Size (pixels)"));
    AutoSize(sizeLabel);
    sizeLabel->move(0, BottomEdge(previous));
    sizeLabel->setVisible(true);
    QLineEdit* sizeBox = txtControl(idxTxtPointSize);
    sizeBox->setParent(group);
    sizeBox->move(RightEdge(sizeLabel), sizeLabel->y());
    sizeBox->setVisible(true);
}

void frmOptions::ArrangeMirrorsPointsAndSlicing()
{
    // Mirrors: the switch, and the reflection count with its label only while the count shows.
    QGroupBox* mirrors = frameControl(idxFrameMirrors);
    QLineEdit* count = txtControl(idxTxtNumberMirrorReflections);
    m_chkShowMirrors->setParent(mirrors);
    m_chkShowMirrors->setToolTip(QStringLiteral("Enable/disable mirrors on opposite sides of bounding cube"));
    m_lblNumberOfMirrors->setParent(mirrors);
    m_lblNumberOfMirrors->setToolTip(QStringLiteral("How many times to reflect the image if mirrors are enabled"));
    count->setToolTip(m_lblNumberOfMirrors->toolTip());
    m_chkShowMirrors->move(0, 0);
    m_chkShowMirrors->setText(QStringLiteral("Mirrored"));
    m_chkShowMirrors->setVisible(true);
    m_lblNumberOfMirrors->setText(QStringLiteral("Number of times to reflect in mirror(s)"));
    AutoSize(m_lblNumberOfMirrors);
    m_lblNumberOfMirrors->setVisible(!count->isHidden());
    m_lblNumberOfMirrors->move(0, BottomEdge(m_chkShowMirrors));
    count->move(0, BottomEdge(m_lblNumberOfMirrors));

    ArrangePointsFrame();

    // Slicing: a row per plane, its switch and four coefficient boxes, headings above.
    QGroupBox* slicing = frameControl(idxFrameSlicing);
    FrameOverTabStrip(slicing);
    AutoSize(lblClippingPlanes(0));
    const auto measured = [this](const QString& sample) {
        m_lblForSizing->setText(sample);
        m_lblForSizing->adjustSize();
        return m_lblForSizing->width();
    };
    QLineEdit* firstBox = txtControl(idxTxtClipCoefficient[0][0]);
    for (int plane = 0; plane < 3; ++plane) {
        QLabel* name = lblClippingPlanesName(plane);
        name->setParent(slicing);
        AutoSize(name);
        name->setVisible(true);
        const int top = plane == 0 ? lblClippingPlanes(0)->height() + (firstBox->height() - name->height()) / 2
                                   : lblClippingPlanesName(plane - 1)->y() + firstBox->height();
        name->move(0, top);
    }
    for (int plane = 0; plane < 3; ++plane) {
        QLabel* name = lblClippingPlanesName(plane);
        const int centre = name->y() + name->height() / 2;
        QCheckBox* planeBox = chkboxControl(idxChkClipPlaneEnabled[size_t(plane)]);
        planeBox->setParent(slicing);
        planeBox->setText(QStringLiteral("12"));
        planeBox->setGeometry(int(name->x() + 1.25 * name->width()), centre - planeBox->height() / 2,
                              measured(QStringLiteral("12")), planeBox->height());
        planeBox->setText(QString());
        planeBox->setVisible(true);
        for (int coefficient = 0; coefficient < 4; ++coefficient) {
            QLineEdit* box = txtControl(idxTxtClipCoefficient[size_t(plane)][size_t(coefficient)]);
            box->setParent(slicing);
            const int left = coefficient == 0
                                 ? int(planeBox->x() + 1.25 * planeBox->width())
                                 : RightEdge(txtControl(idxTxtClipCoefficient[size_t(plane)][size_t(coefficient - 1)]));
            box->setGeometry(left, centre - box->height() / 2, measured(QStringLiteral("123456789")), box->height());
            box->setVisible(true);
        }
    }
    m_lblForSizing->hide();
    for (int coefficient = 0; coefficient < 4; ++coefficient) {
        QLabel* heading = lblClippingPlanes(coefficient);
        QLineEdit* column = txtControl(idxTxtClipCoefficient[0][size_t(coefficient)]);
        AutoSize(heading);
        heading->setParent(slicing);
        heading->move(column->x() + column->width() / 2 - heading->width() / 2, 0);
        heading->setVisible(true);
    }
    m_lblPlaneReminder->setParent(slicing);
    m_lblPlaneReminder->setText(QStringLiteral("Plane formula:  a * x + b * y + c * z  + d = 0"));
    for (const char* line : {"To use plane at height z=H, use a=b=0, c=1, d= - H",
                             "To use plane at x=L, use a=1, b=c=0, d= - L", "To use plane at y=W, use a=c=0, b=1, d= - W"})
        m_lblPlaneReminder->setText(m_lblPlaneReminder->text() + QStringLiteral("\r\n") + QString::fromLatin1(line));
    AutoSize(m_lblPlaneReminder);
    QLineEdit* lastRow = txtControl(idxTxtClipCoefficient[2][0]);
    m_lblPlaneReminder->move(0, int(lastRow->y() + 1.25 * lastRow->height()));
    m_lblPlaneReminder->setVisible(true);
}

void frmOptions::ArrangeValueAndStepRows(QGroupBox* frame, const std::array<int, 4>& values,
                                         const std::array<int, 4>& steps, const QString& valueTip,
                                         const QString& stepTip)
{
    FrameOverTabStrip(frame);
    frame->setTitle(QString());
    const QString axisLetters[] = {QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    for (int axis = 1; axis <= 3; ++axis) {
        QLabel* valueLabel = lblControl(values[size_t(axis)]);
        QLineEdit* valueBox = txtControl(values[size_t(axis)]);
        QLabel* stepLabel = lblControl(steps[size_t(axis)]);
        QLineEdit* stepBox = txtControl(steps[size_t(axis)]);
        valueLabel->setToolTip(valueTip.arg(axisLetters[axis]));
        AutoSize(valueLabel);
        valueLabel->move(0, (2 * axis - 2) * valueLabel->height());
        valueBox->setToolTip(valueLabel->toolTip());
        valueBox->setGeometry(RightEdge(valueLabel) + 5, valueLabel->y(), 50, valueLabel->height());
        stepLabel->setToolTip(stepTip);
        AutoSize(stepLabel);
        stepLabel->move(RightEdge(valueBox) + 15, valueLabel->y());
        stepBox->setToolTip(stepLabel->toolTip());
        stepBox->setGeometry(RightEdge(stepLabel) + 5, valueBox->y(), valueBox->width(), valueBox->height());
        for (QWidget* control : std::initializer_list<QWidget*>{valueLabel, valueBox, stepLabel, stepBox})
            control->setVisible(true);
    }
}

void frmOptions::ArrangePerspectiveRotationTranslationAxes()
{
    FrameOverTabStrip(frameControl(idxFrameScaling));
    QGroupBox* perspective = frameControl(idxFramePerspective);
    FrameOverTabStrip(perspective);

    QCheckBox* autoZ = chkboxControl(idxChkAutoZNearZFar);
    autoZ->setToolTip(
        QStringLiteral("Enable/disable automatic updating of front and back clipping planes for 3D view."));
    autoZ->setGeometry(0, 0, perspective->width() - 30, autoZ->height());
    autoZ->setChecked(true);
    autoZ->setVisible(true);
    QLabel* fieldLabel = lblControl(idxTxtPerspective[1]);
    QLabel* aspectLabel = lblControl(idxTxtPerspective[2]);
    fieldLabel->setToolTip(
        QStringLiteral("Set angle (degrees) that determines how wide the field of view is for viewing image."));
    aspectLabel->setToolTip(QStringLiteral("Set aspect ratio for view (must be > 0)"));
    AutoSize(fieldLabel);
    AutoSize(aspectLabel);
    fieldLabel->move(5, BottomEdge(autoZ));
    aspectLabel->move(5, BottomEdge(autoZ) + 2 * aspectLabel->height());
    for (int row = 1; row <= 2; ++row) {
        QLabel* label = lblControl(idxTxtPerspective[size_t(row)]);
        QLineEdit* box = txtControl(idxTxtPerspective[size_t(row)]);
        box->setToolTip(label->toolTip());
        box->setGeometry(RightEdge(fieldLabel) + 5, label->y(), 40, label->height());
    }
    const QString nearFarTips[] = {
        QStringLiteral("Set front clipping region for view (must be >0).  Objects that are closer than this value "
                       "will not be visible."),
        QStringLiteral("Set back clipping region for view (must be > ZNear).  Objects that are farther away than this "
                       "value will not be visible.")};
    QLineEdit* fieldBox = txtControl(idxTxtPerspective[1]);
    for (int row = 3; row <= 4; ++row) {
        QLabel* label = lblControl(idxTxtPerspective[size_t(row)]);
        QLineEdit* box = txtControl(idxTxtPerspective[size_t(row)]);
        label->setToolTip(nearFarTips[row - 3]);
        AutoSize(label);
        label->move(RightEdge(fieldBox) + 5, txtControl(idxTxtPerspective[size_t(row - 2)])->y());
        box->setToolTip(label->toolTip());
        box->setGeometry(RightEdge(label) + 5, label->y(), 80, label->height());
    }
    for (int row = 1; row <= 4; ++row) {
        lblControl(idxTxtPerspective[size_t(row)])->setVisible(true);
        txtControl(idxTxtPerspective[size_t(row)])->setVisible(true);
    }

    ArrangeValueAndStepRows(frameControl(idxFrameRotation), idxTxtRotationAngle, idxTxtRotationAngleDelta,
                            QStringLiteral("Set rotation about %1-axis (in degrees) for viewpoint."),
                            QStringLiteral("Set value by which angle will change for each move."));
    ArrangeValueAndStepRows(frameControl(idxFrameTranslation), idxTxtTranslationValue, idxTxtTranslationDelta,
                            QStringLiteral("Set offset from %1-axis origin for viewpoint."),
                            QStringLiteral("Set value by which translation will change for each move."));

    const struct {
        int index;
        const char* tip;
    } toolFrames[] = {{idxFrameAxes, "Set options on which axes have labels drawn."},
                      {idxFrameMirrors, "Set options for mirrors."},
                      {idxFramePoints, "Set options for data points."}};
    for (const auto& fitted : toolFrames) {
        QGroupBox* frame = frameControl(fitted.index);
        FrameOverTabStrip(frame);
        frame->setTitle(QString());
        frame->setToolTip(QString::fromLatin1(fitted.tip));
    }

    const AxesGridRows rows = ArrangeAxesGrid();
    int rowTop = rows.nextTop;
    const int rowHeight = rows.rowHeight;
    chkboxControl(idxChkShowClosestAxesOnly)->move(0, rowTop);
    rowTop += 2 * rowHeight;
    lblControl(idxLblControlOverIndividualAxes)->move(0, rowTop);
    // The four cube edges along each axis, named by the extremes of the two other coordinates.
    const char* others[] = {nullptr, "yz", "xz", "xy"};
    // 80 px each, or as wide as the widest caption needs where the window's font is wider, so
    // that no caption is cut off; the boxes of a row still touch.
    int edgeWidth = 80;
    for (int axis = 1; axis <= 3; ++axis)
        for (int edge = 1; edge <= 4; ++edge) {
            QCheckBox* box = chkboxControl(idxChkAxisMember[size_t(axis)][size_t(edge)]);
            const bool firstAtMax = edge == 2 || edge == 4, secondAtMax = edge >= 3;
            box->setText(QStringLiteral("(%1%2,%3%4)")
                             .arg(QChar(others[axis][0]), firstAtMax ? QStringLiteral("Max") : QStringLiteral("Min"),
                                  QChar(others[axis][1]), secondAtMax ? QStringLiteral("Max") : QStringLiteral("Min")));
            edgeWidth = std::max(edgeWidth, box->sizeHint().width());
        }
    double top = rowTop;
    for (int axis = 1; axis <= 3; ++axis) {
        top += 1.5 * rowHeight;
        QLabel* name = lblControl(idxLblIndividualAxisName[size_t(axis)]);
        name->move(0, int(top));
        int nextLeft = 2 * name->width();
        for (int edge = 1; edge <= 4; ++edge) {
            QCheckBox* box = chkboxControl(idxChkAxisMember[size_t(axis)][size_t(edge)]);
            box->setGeometry(nextLeft, int(top) - 6, edgeWidth, box->height());
            box->setVisible(true);
            nextLeft += box->width();
        }
    }
}

// The axes grid: one row per axis under six headings. Laid out again when its numbers are loaded.
frmOptions::AxesGridRows frmOptions::ArrangeAxesGrid()
{
    QGroupBox* axes = frameControl(idxFrameAxes);
    auto heading = [this](int column) { return lblControl(idxLblAxesColumnHeader[size_t(column)]); };
    int columnWidth = -1, rowHeight = -1;
    for (int column = 1; column <= 3; ++column) {
        AutoSize(heading(column));
        columnWidth = std::max(columnWidth, heading(column)->width());
        rowHeight = std::max(rowHeight, heading(column)->height());
    }
    // As wide as the widest heading, or as the widest number where it needs more, so that every
    // number shows whole.
    for (int axis = 1; axis <= 3; ++axis)
        for (int column = 1; column <= 3; ++column)
            columnWidth = std::max(columnWidth,
                                   WidthShowingWhole(*txtAxesGrid(axis, column), txtAxesGrid(axis, column)->text()));
    for (int column = 1; column <= 3; ++column)
        heading(column)->resize(columnWidth, heading(column)->height());
    for (int column = 1; column <= 6; ++column) {
        heading(column)->move(heading(column)->x(), 0);
        heading(column)->setVisible(true);
    }
    int rowTop = BottomEdge(heading(1)) + 5;
    const auto centreUnder = [](QWidget* box, const QLabel* over) {
        box->move(over->x() + over->width() / 2 - box->width() / 2, box->y());
    };
    for (int axis = 1; axis <= 3; ++axis) {
        QLabel* rowName = lblAxesRowNames(axis);
        AutoSize(rowName);
        rowName->setVisible(true);
        rowName->move(0, rowTop);
        double nextLeft = RightEdge(rowName);
        QLabel* include = heading(4);
        include->move(int(nextLeft), 0);
        AutoSize(include);
        include->setVisible(true);
        QCheckBox* includeBox = chkboxControl(idxChkAxisInclude[size_t(axis)]);
        includeBox->setText(QString());
        if (includeBox->parentWidget() != axes)
            includeBox->setParent(axes);
        includeBox->setVisible(true);
        includeBox->setGeometry(0, rowTop - 3, 20, includeBox->height());
        includeBox->move(int(nextLeft + include->width() / 2.0 - includeBox->width() / 2.0), rowTop - 3);
        nextLeft = includeBox->x() + 1.25 * includeBox->width();
        for (int column = 1; column <= 3; ++column) {
            QLabel* over = heading(column);
            over->setAlignment(Qt::AlignCenter);
            over->setVisible(true);
            over->move(int(nextLeft), 0);
            QLineEdit* box = txtAxesGrid(axis, column);
            box->setGeometry(0, rowTop, columnWidth, box->height());
            centreUnder(box, over);
            box->setVisible(true);
            nextLeft += columnWidth;
        }
        QLabel* atMin = heading(5);
        atMin->move(RightEdge(heading(3)), 0);
        atMin->setAlignment(Qt::AlignCenter);
        QCheckBox* atMinBox = chkboxControl(idxChkAxisAtMin[size_t(axis)]);
        atMinBox->setGeometry(0, rowTop - 3, 20, atMinBox->height());
        centreUnder(atMinBox, atMin);
        atMinBox->setVisible(true);
        QLabel* atMax = heading(6);
        atMax->move(int(atMin->x() + 1.25 * atMin->width()), 0);
        atMax->setAlignment(Qt::AlignCenter);
        QCheckBox* atMaxBox = chkboxControl(idxChkAxisAtMax[size_t(axis)]);
        atMaxBox->setGeometry(0, rowTop - 3, 20, atMaxBox->height());
        centreUnder(atMaxBox, atMax);
        atMaxBox->setVisible(true);
        rowTop += rowHeight;
    }
    return {rowTop, rowHeight};
}

void frmOptions::ArrangeFrametoViewValue(int dLeft, int dTop, QWidget* objContainer)
{
    QGroupBox* frame = m_frameViewValue;
    QLabel* lmin = lblControl(idxTxtMinimumValuetoView);
    QLineEdit* tmin = txtControl(idxTxtMinimumValuetoView);
    QLabel* lmax = lblControl(idxTxtMaximumValuetoView);
    QLineEdit* tmax = txtControl(idxTxtMaximumValuetoView);
    frame->setParent(objContainer);
    frame->setVisible(true);
    frame->move(dLeft, dTop);
    frame->setTitle(QStringLiteral("Blocks with Value Between..."));
    // Each label keeps the width of a longer text than its caption.
    for (const auto& [label, caption] : {std::pair{lmin, QStringLiteral("Minimum")}, {lmax, QStringLiteral("Maximum")}}) {
        label->setVisible(true);
        label->setText(caption + QStringLiteral("dddddd"));
        AutoSize(label);
        label->setText(caption);
        label->setAlignment(Qt::AlignCenter);
    }
    tmin->setVisible(true);
    tmax->setVisible(true);
    lmin->move(5, 15);
    tmin->setText(QStringLiteral("min"));
    tmin->setGeometry(RightEdge(lmin) + 5, lmin->y() - 2, std::max(lmin->width(), lmax->width()) + 5, lmin->height());
    lmax->move(lmin->x(), BottomEdge(lmin) + 10);
    tmax->setGeometry(tmin->x(), lmax->y() - 2, tmin->width(), lmax->height());
    tmax->setText(QStringLiteral("max"));
    frame->setToolTip(
        QStringLiteral("If isosurfaces are not being shown, set minimum and/or maximum block value to view"));
    lmin->setToolTip(QStringLiteral("Set the minimum value to view (if blocks are being drawn)"));
    tmin->setToolTip(lmin->toolTip());
    lmax->setToolTip(QStringLiteral("Set the maximum value to view(if blocks are being drawn)"));
    tmax->setToolTip(lmax->toolTip());
    QWidget::setTabOrder(tmin, tmax);
    frame->resize(RightEdge(tmax) + 5, BottomEdge(lmax) + 10);
}

void frmOptions::EnableDisableModeAdvanced(bool bToggle, bool bEnable)
{
    mvarModeAdvanced = bToggle ? !mvarModeAdvanced : bEnable;
    if (mvarModeAdvanced) {
        resize(width(), m_stripRect.top() + m_stripRect.height() + 20);
        m_cmdAdvanced->setText(QStringLiteral("Hide Adva&nced"));
    } else {
        resize(width(), m_stripRect.top() + 20);
        m_cmdAdvanced->setText(QStringLiteral("Adva&nced"));
    }
}

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down})
        button->setFocusPolicy(Qt::NoFocus);
    resize(17, 22);
}

void UpDownControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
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
        if (frameIndex == idxFramePoints) {
            refreshDataPointGroupInfo();
            if (m_listPointGroups->count() > 0)
                m_listPointGroups->setCurrentRow(0);
        }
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
    UpdateNumberDigitsShownButton(digits);
    emit NewNumberDigits(digits);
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
