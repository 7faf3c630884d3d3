#include "viewer3d/control/frmOptions.h"

#include "viewer3d/Modules/modWindowOnTop.h"
#include "viewer3d/scene/CView3D.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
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

void frmOptions::CreateControls()
{
    m_tabstrip = new QTabBar(this);
    m_tabstrip->setObjectName("tabstripOptions");
    m_tabstrip->setExpanding(false);
    m_tabstrip->setDrawBase(true);

    idxFrameBasic = NewFrame(this);
    idxFrameLabels = NewFrame(this);
    idxFrameRotation = NewFrame(this);
    idxFrameAxes = NewFrame(this);
    idxFrameMirrors = NewFrame(this);
    idxFramePoints = NewFrame(this);
    idxFramePointGroupOptions = NewFrame(frameControl(idxFramePoints));
    idxFrameSlicing = NewFrame(this);
    idxFrameTranslation = NewFrame(this);
    idxFrameScaling = NewFrame(this);
    idxFramePerspective = NewFrame(this);
    m_frameViewValue = new QGroupBox(frameControl(idxFrameBasic));
    m_frameViewValue->setObjectName("frameViewValue");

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
