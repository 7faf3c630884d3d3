// The control's option panels: what each check box, option button, button, value box and
// colour label does to the view, its lighting or the layout, and how the panels are loaded
// back from the view.

#include "viewer3d/control/Orvex.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"
#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/Modules/modUtilities.h"
#include "viewer3d/control/OrvexPanels.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/OrvexScopes.h"
#include "viewer3d/control/WholeNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace viewer3d {

namespace {

// Hands the events of the panels' value boxes and colour labels to the control.
class PanelEventRelay : public QObject {
public:
    std::function<bool(QObject*, QEvent*)> handler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return handler && handler(watched, event); }
};

// A stored single-precision value as the boxes show it: its seven significant digits, not the
// digits its widening to double adds.
QString SingleBoxText(float value)
{
    return ValueBoxText(QString::number(double(value), 'g', 7).toDouble());
}

void ShowColour(QLabel* label, long colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColorOfRGB(colour));
    palette.setColor(QPalette::WindowText, ColorOfRGB(modColorUtilities::ComplementColor(colour)));
    label->setPalette(palette);
}

// The bound of the view's value range the range box of the index shows: 0 the maximum, 1 the
// minimum.
double ValueToViewBound(const CView3D& view, int index)
{
    return index == 0 ? view.MaximumValuetoView() : view.MinimumValuetoView();
}

} // namespace

void Orvex::BuildPanelsAndReactions()
{
    m_panels = std::make_unique<OrvexPanelWidgets>();
    OrvexPanelWidgets& p = *m_panels;
    BuildOrvexPanels(this, p);
    p.FrameCheckBoxOptions->resize(kBasicPanelWidth, p.FrameCheckBoxOptions->sizeHint().height());

    for (int i = 0; i < int(p.chkbox.size()); ++i)
        connect(p.chkbox[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { chkbox_Click(i); });
    connect(p.optBlocks, &QRadioButton::clicked, this, [this] { optBlocks_Click(); });
    connect(p.optIsosurface, &QRadioButton::clicked, this, [this] { optIsosurface_Click(); });
    connect(p.cmdIsoUp, &QPushButton::clicked, this, [this] { BumpIsoLevel(true); });
    connect(p.cmdIsoDown, &QPushButton::clicked, this, [this] { BumpIsoLevel(false); });
    connect(p.cmdSetCurrentIsoLevel, &QPushButton::clicked, this, [this] { cmdSetCurrentIsoLevel_Click(); });
    connect(p.cmdZoomIn, &QPushButton::clicked, this, [this] { ZoomInOrOut(true); });
    connect(p.cmdZoomOut, &QPushButton::clicked, this, [this] { ZoomInOrOut(false); });
    connect(p.cmdBackgroundColor, &QPushButton::clicked, this, [this] { ChooseBackgroundColor(); });
    ConnectLightingControls();

    auto relay = std::make_unique<PanelEventRelay>();
    relay->handler = [this](QObject* watched, QEvent* event) {
        OrvexPanelWidgets& w = *m_panels;
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            const bool enter = event->type() == QEvent::KeyRelease
                               && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                                   || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
            if (!enter && event->type() != QEvent::FocusOut)
                return false;
            if (box == w.txtZScale)
                ApplyZScaleBox();
            for (int i = 0; i < 2; ++i)
                if (box == w.txtValuetoView[std::size_t(i)])
                    ApplyValueToViewBox(i);
            for (const auto& [index, lightBox] : w.txtLightProp)
                if (box == lightBox)
                    ApplyLightPropertyBox(index);
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            for (int i = 0; i < int(w.lblColor.size()); ++i)
                if (watched == w.lblColor[std::size_t(i)]) {
                    lblColor_Click(i);
                    return true;
                }
        return false;
    };
    p.txtZScale->installEventFilter(relay.get());
    for (QLineEdit* box : p.txtValuetoView)
        box->installEventFilter(relay.get());
    for (const auto& entry : p.txtLightProp)
        entry.second->installEventFilter(relay.get());
    for (QLabel* label : p.lblColor)
        label->installEventFilter(relay.get());
    m_panelEvents = std::move(relay);

    // The grid's and the view's events.
    m_grid.AllNumberValuesSetToAtLeastTwo.connect([this] { AllNumberValuesSetToAtLeastTwo(); });
    m_grid.NumberValuesSetToLessThanTwo.connect([this] { NumberValuesSetToLessThanTwo(); });
    m_view.CView3DChanged.connect(
        [this](CView3D* view, enmPropertiesChangedThatCanBePassed kind) { ViewChanged(view, kind); });
    m_view.NewMinimumViewValue.connect([this](double value) { NewMinimumViewValue(value); });
    m_view.NewMaximumViewValue.connect([this](double value) { NewMaximumViewValue(value); });
    m_view.SetViewtoDefault.connect([this](CView3D* view) { SetViewtoDefault(view); });
}

void Orvex::ConnectLightingControls()
{
    OrvexPanelWidgets& p = *m_panels;
    // Each writes one lighting value; the lighting announces the change, and the reaction to
    // it repaints and loads the panels again.
    const auto lighting = [this](const std::function<void(CLighting&)>& change) {
        if (m_loadingPanel)
            return;
        change(m_view.LightingProperties());
    };
    connect(p.chkEnableFog, &QCheckBox::clicked, this,
            [lighting](bool ticked) { lighting([&](CLighting& l) { l.setbFogEnabled(ticked); }); });
    for (int i = 0; i < 3; ++i)
        connect(p.optFogModel[std::size_t(i)], &QRadioButton::clicked, this,
                [lighting, i] { lighting([&](CLighting& l) { l.setenmFogModel(enmFogKind(i)); }); });
    for (int i = 0; i < 8; ++i)
        connect(p.chkEnableLight[std::size_t(i)], &QCheckBox::clicked, this,
                [lighting, i](bool ticked) { lighting([&](CLighting& l) { l.setbLightIsEnabled(i, ticked); }); });
    for (int i = 0; i < 2; ++i)
        connect(p.optShading[std::size_t(i)], &QRadioButton::clicked, this, [lighting, i] {
            lighting([&](CLighting& l) { l.setenmShadingModel(i == 0 ? enmShadingModel_Flat : enmShadingModel_Smooth); });
        });
    connect(p.chkUsePresetmaterial, &QCheckBox::clicked, this,
            [lighting](bool ticked) { lighting([&](CLighting& l) { l.setbUsePredefinedMaterial(ticked); }); });
    connect(p.cmbPresetMaterials, &QComboBox::activated, this, [this, lighting](int index) {
        const QVariant material = m_panels->cmbPresetMaterials->itemData(index);
        if (material.isValid())
            lighting([&](CLighting& l) {
                l.setCurrentSelectedmaterialIfbUsematerial(enmPredefinedMaterial(material.toLongLong()));
            });
    });
    connect(p.chkEnableShininess, &QCheckBox::clicked, this,
            [lighting](bool ticked) { lighting([&](CLighting& l) { l.setbEnableMaterialShininess(ticked); }); });
    // The fixed pipeline lets one material colour, or the ambient and diffuse pair, follow the
    // colour drawn: ticking a box makes its colour the one that follows (ambient with diffuse
    // ticked together makes the pair); unticking leaves the one still ticked, and the last
    // one stays ticked, for without it every block would take the same colour.
    for (int i = 0; i < 4; ++i)
        connect(p.chkTrackColorMatrial[std::size_t(i)], &QCheckBox::clicked, this, [this, lighting, i](bool ticked) {
            const auto& boxes = m_panels->chkTrackColorMatrial;
            std::vector<int> on;
            for (int j = 0; j < 4; ++j)
                if (boxes[std::size_t(j)]->isChecked())
                    on.push_back(j);
            std::optional<enmMaterialPropertiesWithRGBA> tracked;
            if (on == std::vector<int>{0, 1})
                tracked = enmMaterialProperty_AmbientAndDiffuse;
            else if (ticked)
                tracked = enmMaterialPropertiesWithRGBA(i);
            else if (on.size() == 1)
                tracked = enmMaterialPropertiesWithRGBA(on.front());
            if (tracked)
                lighting([&](CLighting& l) { l.setbTrackColorMaterial(*tracked); });
            FlagScope loading(m_loadingPanel);
            LoadLightingPanel();
        });
}

void Orvex::PrepareOptionPanelsForFirstShow()
{
    OrvexPanelWidgets& p = *m_panels;
    const bool developer = modUtilities::IsRunningInDevelopmentEnvironment();
    p.chkbox[5]->setVisible(developer);
    p.chkbox[7]->setVisible(developer);
    LoadPanelFromView(m_view);
    ShowLightingFrameForTab(1);
}

// ---------------------------------------------------------------------------------------------
// Check boxes, option buttons and buttons

void Orvex::chkbox_Click(int index)
{
    OrvexPanelWidgets& p = *m_panels;
    if (index < 0 || index >= int(p.chkbox.size()))
        return;
    HourglassThenBefore hourglass(*this);
    if (m_loadingPanel)
        return;
    const bool ticked = p.chkbox[std::size_t(index)]->isChecked();
    switch (index) {
    case 0:
        m_view.setbDrawCubesWhenMoving(ticked);
        break;
    case 1:
        m_view.setbDrawGISMapWhenMoving(ticked);
        break;
    case 2:
        m_view.setbTransparencyDependsonValue(ticked);
        break;
    case 3:
        setModeDrawIsosurface(ticked);
        return;
    case 4:
        HideBasicOptions(ticked);
        return;
    case 5: {
        {
            FlagScope suspend(m_suspendPainting);
            m_view.setbUseFancyVertexNormalCalculation(ticked);
        }
        pbxToDrawOn_Paint();
        break;
    }
    case 6:
        HideLightingOptions(ticked);
        return;
    case 7: {
        {
            FlagScope suspend(m_suspendPainting);
            m_view.setbCullFace(ticked);
        }
        pbxToDrawOn_Paint();
        break;
    }
    default:
        return;
    }
    if (m_picture)
        m_picture->setFocus();
}

void Orvex::optBlocks_Click()
{
    if (!m_loadingPanel)
        setModeDrawIsosurface(!m_panels->optBlocks->isChecked());
}

void Orvex::optIsosurface_Click()
{
    if (!m_loadingPanel)
        setModeDrawIsosurface(m_panels->optIsosurface->isChecked());
}

void Orvex::setModeDrawIsosurface(bool bNewVal)
{
    OrvexPanelWidgets& p = *m_panels;
    if (m_view.bDrawIsoSurface() == bNewVal && p.optIsosurface->isChecked() == bNewVal)
        return;
    HourglassThenBefore hourglass(*this);
    const auto showMode = [&p](bool isosurface) {
        (isosurface ? p.optIsosurface : p.optBlocks)->setChecked(true);
        p.chkbox[3]->setChecked(isosurface);
    };
    if (bNewVal && !m_view.bDrawIsoSurface()) {
        const long counts[3] = {m_grid.numberXValues(), m_grid.numberYValues(), m_grid.numberZValues()};
        QStringList shortOnes;
        for (int i = 0; i < 3; ++i)
            if (counts[i] <= 1)
                shortOnes << QStringLiteral("not enough %1 levels (%2)").arg(QLatin1Char("xyz"[i])).arg(counts[i]);
        if (!shortOnes.isEmpty()) {
            ui::MessageBoxRequest request;
            request.text = QStringLiteral("It is not possible to do isosurfaces because there are ")
                           + shortOnes.join(QStringLiteral(", and "))
                           + QStringLiteral(". There must be at least two levels in each direction.");
            request.buttons = ui::MsgButtons::OkOnly;
            ui::CurrentServices().MessageBox(request);
            // The panel keeps showing the blocks that are drawn.
            FlagScope loading(m_loadingPanel);
            showMode(false);
            return;
        }
    }
    {
        FlagScope suspend(m_suspendPainting);
        FlagScope loading(m_loadingPanel);
        showMode(bNewVal);
        m_view.setbDrawIsoSurface(bNewVal);
    }
    if (m_picture)
        m_picture->setFocus();
    pbxToDrawOn_Paint();
    lockValueRangeControls(m_drawRemediationBlocks || m_view.bDrawIsoSurface());
}

void Orvex::BumpIsoLevel(bool up)
{
    HourglassThenBefore hourglass(*this);
    double level;
    {
        FlagScope suspend(m_suspendPainting);
        const double top = m_view.HostMaximumValuetoView(), bottom = m_view.HostMinimumValuetoView();
        // Divided first where the width of a range across the doubles would overflow.
        const double width = top - bottom;
        const double step = std::isfinite(width) ? width / 100 : top / 100 - bottom / 100;
        level = m_view.dLevelToHitIfDrawingIsoSurface() + (up ? step : -step);
        level = modUtilities::Max(modUtilities::Min(level, top), bottom);
    }
    // The level's change repaints while the isosurface is drawn.
    m_view.setdLevelToHitIfDrawingIsoSurface(level);
    ShowCurrentIsoLevel(level);
}

void Orvex::cmdSetCurrentIsoLevel_Click()
{
    if (!m_view.bDrawIsoSurface()) {
        ui::MessageBoxRequest request;
        request.text = QStringLiteral("This will have an effect only if you have selected isosurfaces to be drawn, "
                                      "which is not currently the case.\r\nTo draw isosurfaces, click the "
                                      "'Isosurface' checkbox in the basic options frame.");
        request.title = QStringLiteral("Isosurfaces are not being drawn");
        request.buttons = ui::MsgButtons::OkOnly;
        ui::CurrentServices().MessageBox(request);
        return;
    }
    const double current = m_view.dLevelToHitIfDrawingIsoSurface();
    ui::InputBoxRequest request;
    request.prompt = QStringLiteral("Current level is ") + ValueBoxText(current) + QStringLiteral(".  Enter new level");
    const std::optional<QString> answer = ui::CurrentServices().InputBox(request);
    double level = 0;
    if (!answer || !ReadValueBox(*answer, level) || level == current)
        return;
    m_view.setdLevelToHitIfDrawingIsoSurface(level);
    ShowCurrentIsoLevel(level);
}

void Orvex::ShowCurrentIsoLevel(double level)
{
    OrvexPanelWidgets& p = *m_panels;
    const QString text = ViewerENotationText(level);
    p.cmdSetCurrentIsoLevel->setText(QStringLiteral("Set:"));
    p.lblIsoLevel->setText(text);
    p.lblIsoLevel->setToolTip(QStringLiteral("Currently shown isolevel is '") + text + QLatin1Char('\''));
    if (!modUtilities::IsRunningInDevelopmentEnvironment())
        return;
    // A developer sees the share of the volume above the level and of the volume without
    // missing values.
    const double volume = m_grid.MaximumVolumeIsosurface();
    if (volume > 0) {
        const double whole = m_grid.MaximumVolumeIsosurfaceIfNoBadPoints();
        p.lblIsoLevel->setText(text + QStringLiteral(", ")
                               + runtime::Format(m_grid.VolumeAboveCurrentLevel() / volume, QStringLiteral("0.0%"))
                               + QLatin1Char(',')
                               + (whole > 0 ? runtime::Format(volume / whole, QStringLiteral("0.0%")) : QStringLiteral("-")));
    } else {
        p.lblIsoLevel->setText(text + QStringLiteral(": MaximumVolumeIsosurface <=0! (")
                               + runtime::GeneralNumberText(volume) + QLatin1Char(')'));
    }
    p.lblIsoLevel->adjustSize();
}

void Orvex::ChooseBackgroundColor()
{
    ui::ColorDialogRequest request;
    request.title = QStringLiteral("Choose color for background");
    request.initial = ColorOfRGB(m_view.BackgroundColor());
    if (const std::optional<QColor> chosen = ui::CurrentServices().ChooseColor(request))
        ApplyBackgroundColor(RGBOfColor(*chosen), true);
}

void Orvex::ApplyBackgroundColor(long colour, bool repaint)
{
    SetTitleBoxColors(colour);
    {
        // One paint, below, for the whole change.
        FlagScope suspend(m_suspendPainting);
        m_view.setBackgroundColor(colour);
    }
    if (repaint) {
        m_suspendPainting = false;
        pbxToDrawOn_Paint();
    }
}

void Orvex::SetTitleBoxColors(long colour)
{
    for (QLineEdit* box : {m_mainTitleBox, m_subTitleBox}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, ColorOfRGB(colour));
        palette.setColor(QPalette::Text, ColorOfRGB(modColorUtilities::ReadableColorOn(colour)));
        box->setPalette(palette);
    }
}

void Orvex::lblColor_Click(int index)
{
    QLabel* label = m_panels->lblColor.at(std::size_t(index));
    ui::ColorDialogRequest request;
    request.initial = label->palette().color(QPalette::Window);
    const std::optional<QColor> chosen = ui::CurrentServices().ChooseColor(request);
    if (!chosen)
        return;
    ShowColour(label, RGBOfColor(*chosen));
    ApplyColorLabel(index, RGBOfColor(*chosen));
}

void Orvex::ApplyColorLabel(int index, long colour)
{
    using namespace modColorUtilities;
    const float red = float(RedFraction(colour)), green = float(GreenFraction(colour)), blue = float(BlueFraction(colour));
    CLighting& lighting = m_view.LightingProperties();
    switch (index) {
    case 0:
        lighting.setFogColor_SendRGB(red, green, blue);
        break;
    case 1:
        lighting.setLightComponentRGBForAllLights(enmLightingComponent_Ambient, red, green, blue);
        break;
    case 2:
        lighting.setLightComponentRGBForAllLights(enmLightingComponent_Diffuse, red, green, blue);
        break;
    case 3:
        lighting.setLightComponentRGBForAllLights(enmLightingComponent_Specular, red, green, blue);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        lighting.setMaterialPropertyRGB(enmMaterialPropertiesWithRGBA(index - 4), red, green, blue);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Value boxes

void Orvex::LoadValueToViewBox(int index)
{
    if (index != 0 && index != 1)
        return;
    // As the legend labels its values, whole and from the first character, in a box that keeps
    // its width: a number too long for it reads in E notation, so that no map's range widens the
    // column of the basic options over the scene.
    QLineEdit* box = m_panels->txtValuetoView[std::size_t(index)];
    if (ShowValueKeepingWidth(*box, ValueToViewBound(m_view, index), m_view.MinimumValuetoView(),
                              m_view.MaximumValuetoView(), m_legendMap.LegendFontType)
        && m_firstShowDone
        && !m_arrangingControls)
        arrangeControls();
    box->update();
}

void Orvex::LoadOtherValueToViewBox(int index)
{
    // The digits of both boxes are chosen from both ends of the range; a box the user is typing
    // into keeps what was typed.
    if ((index == 0 || index == 1) && !m_panels->txtValuetoView[std::size_t(index)]->isModified())
        LoadValueToViewBox(index);
}

QString Orvex::ValueToViewBoxText(int index) const
{
    return ValueToViewTextWithin(*m_panels->txtValuetoView[std::size_t(index)], ValueToViewBound(m_view, index),
                                 m_view.MinimumValuetoView(), m_view.MaximumValuetoView(), m_legendMap.LegendFontType);
}

void Orvex::LoadScalingBox(int index)
{
    if (index < 1 || index > 3)
        return;
    CScaling& scaling = m_view.Scaling();
    const CValueandDiff& axis = index == 1 ? scaling.X() : index == 2 ? scaling.y() : scaling.Z();
    m_panels->txtScaling[std::size_t(index)]->setText(ValueBoxText(axis.Value()));
}

void Orvex::LoadScalingBoxes()
{
    for (int i = 1; i <= 3; ++i)
        LoadScalingBox(i);
}

void Orvex::ApplyZScaleBox()
{
    double value = 0;
    if (ReadValueBox(m_panels->txtZScale->text(), value))
        m_view.Scaling().Z().setValue(value);
    else
        RefreshZScaleBox();
}

void Orvex::RefreshZScaleBox() { m_panels->txtZScale->setText(ValueBoxText(m_view.Scaling().Z().Value())); }

void Orvex::ApplyValueToViewBox(int index)
{
    if (index != 0 && index != 1)
        return;
    // The box shows the value rounded as the legend labels it; unchanged, it leaves the view's
    // exact value as it is.
    const QString text = m_panels->txtValuetoView[std::size_t(index)]->text();
    if (text == ValueToViewBoxText(index))
        return;
    double value = 0;
    if (!ReadValueBox(text, value)) {
        LoadValueToViewBox(index);
        return;
    }
    // The view keeps the value within the host's range and announces what it kept.
    if (index == 0)
        m_view.setMaximumValuetoView(value);
    else
        m_view.setMinimumValuetoView(value);
}

void Orvex::ApplyLightPropertyBox(int index)
{
    const auto found = m_panels->txtLightProp.find(index);
    if (found == m_panels->txtLightProp.end())
        return;
    double read = 0;
    if (!ReadValueBox(found->second->text(), read) || read < 0)
        return;
    const float value = float(read);
    CLighting& lighting = m_view.LightingProperties();
    if (index == 31) {
        lighting.setFogDensity_Exp_andExp2_Only(value);
        return;
    }
    if (index == 34) {
        lighting.setFogColorByRGBA(enmRGBA_Alpha, value);
        return;
    }
    for (int component = 0; component <= 2; ++component)
        for (int channel = 0; channel <= 3; ++channel)
            if (LightComponentBoxIndex(component, channel) == index) {
                lighting.setLightComponentRGBAForAllLights(enmLightingComponent(component), enmRGBA(channel), value);
                return;
            }
    if (index == 12) {
        lighting.setSpotCutOffForAllLights(value);
        return;
    }
    for (int property = 0; property <= 3; ++property)
        for (int channel = 0; channel <= 3; ++channel)
            if (MaterialPropertyBoxIndex(property, channel) == index) {
                lighting.setMaterialPropertyRGBA(enmMaterialPropertiesWithRGBA(property), enmRGBA(channel), value);
                return;
            }
    if (index == 13)
        lighting.setmaterialShininess_1_to_128_ShiniestIs128(value);
}

void Orvex::lockValueRangeControls(bool lock)
{
    OrvexPanelWidgets& p = *m_panels;
    p.FrameBlockViewValueRange->setEnabled(!lock);
    for (QLineEdit* box : p.txtValuetoView)
        box->setEnabled(!lock);
}

// ---------------------------------------------------------------------------------------------
// Loading the panels

void Orvex::LoadPanelFromView(CView3D& view)
{
    OrvexPanelWidgets& p = *m_panels;
    FlagScope loading(m_loadingPanel);
    p.chkbox[2]->setChecked(view.bTransparencyDependsonValue());
    p.chkbox[0]->setChecked(view.bDrawCubesWhenMoving());
    p.chkbox[1]->setChecked(view.bDrawGISMapWhenMoving());
    p.lblValuetoView[1]->setText(QStringLiteral("Min ")
                                 + runtime::Format(m_view.HostMinimumValuetoView(), QStringLiteral("0.0E+0")));
    p.lblValuetoView[0]->setText(QStringLiteral("Max ")
                                 + runtime::Format(m_view.HostMaximumValuetoView(), QStringLiteral("0.0E+0")));
    LoadValueToViewBox(1);
    LoadValueToViewBox(0);
    LoadScalingBoxes();
    // The mode shown is the one drawn.
    (view.bDrawIsoSurface() ? p.optIsosurface : p.optBlocks)->setChecked(true);
    p.chkbox[3]->setChecked(view.bDrawIsoSurface());
    ShowCurrentIsoLevel(view.dLevelToHitIfDrawingIsoSurface());
    lockValueRangeControls(view.bDrawIsoSurface() || m_drawRemediationBlocks);
    LoadLightingPanel();
}

void Orvex::LoadLightingPanel()
{
    OrvexPanelWidgets& p = *m_panels;
    FlagScope loading(m_loadingPanel);
    const CLighting& l = m_view.LightingProperties();
    for (int component = 0; component <= 2; ++component)
        p.txtLightProp.at(LightComponentBoxIndex(component, enmRGBA_Alpha))
            ->setText(SingleBoxText(l.getLightComponentRGBA(0, enmLightingComponent(component), enmRGBA_Alpha)));
    p.txtLightProp.at(12)->setText(SingleBoxText(l.lightSpotCutOff_0_to_180(0)));
    p.optShading[l.enmShadingModelValue() == enmShadingModel_Flat ? 0 : 1]->setChecked(true);
    for (int property = 0; property <= 3; ++property)
        p.txtLightProp.at(MaterialPropertyBoxIndex(property, enmRGBA_Alpha))
            ->setText(SingleBoxText(l.getMaterialPropertyRGBA(enmMaterialPropertiesWithRGBA(property), enmRGBA_Alpha)));
    const enmMaterialPropertiesWithRGBA tracked = l.bTrackColorMaterial();
    for (int property = 0; property <= 3; ++property)
        p.chkTrackColorMatrial[std::size_t(property)]->setChecked(
            tracked == property || (tracked == enmMaterialProperty_AmbientAndDiffuse && property <= 1));
    p.chkEnableShininess->setChecked(l.bEnableMaterialShininess());
    p.txtLightProp.at(13)->setText(SingleBoxText(l.materialShininess_1_to_128_ShiniestIs128()));
    p.chkEnableFog->setChecked(l.bFogEnabled());
    const long model = l.enmFogModel();
    p.optFogModel[model == enmFogKind_Linear ? 0 : model == enmFogKind_Exponential ? 1 : 2]->setChecked(true);
    p.txtLightProp.at(31)->setText(SingleBoxText(l.FogDensity_Exp_andExp2_Only()));
    p.txtLightProp.at(34)->setText(SingleBoxText(l.FogColorByRGBA(enmRGBA_Alpha)));

    using modColorUtilities::RGBFromFractions;
    ShowColour(p.lblColor[0], RGBFromFractions(l.FogColorByRGBA(enmRGBA_Red), l.FogColorByRGBA(enmRGBA_Green),
                                               l.FogColorByRGBA(enmRGBA_Blue)));
    const enmLightingComponent components[] = {enmLightingComponent_Ambient, enmLightingComponent_Diffuse,
                                               enmLightingComponent_Specular};
    for (int i = 0; i < 3; ++i)
        ShowColour(p.lblColor[std::size_t(i + 1)], RGBFromFractions(l.getLightComponentRGBA(0, components[i], enmRGBA_Red),
                                                                    l.getLightComponentRGBA(0, components[i], enmRGBA_Green),
                                                                    l.getLightComponentRGBA(0, components[i], enmRGBA_Blue)));
    for (int i = 0; i < 4; ++i) {
        const auto property = enmMaterialPropertiesWithRGBA(i);
        ShowColour(p.lblColor[std::size_t(i + 4)],
                   RGBFromFractions(l.getMaterialPropertyRGBA(property, enmRGBA_Red),
                                    l.getMaterialPropertyRGBA(property, enmRGBA_Green),
                                    l.getMaterialPropertyRGBA(property, enmRGBA_Blue)));
    }
    for (int i = 0; i < CLighting::kLights; ++i)
        p.chkEnableLight[std::size_t(i)]->setChecked(l.bLightIsEnabled(i));
    p.chkUsePresetmaterial->setChecked(l.bUsePredefinedMaterial());
    p.cmbPresetMaterials->clear();
    for (const auto& [name, material] : CLighting::FillMaterialsComboBox())
        p.cmbPresetMaterials->addItem(name, qlonglong(material));
    p.cmbPresetMaterials->setCurrentIndex(int(l.ComboIndexOfCurrentMaterial()));
}

void Orvex::ShowLightingFrameForTab(int index)
{
    if (index >= 0 && index < m_panels->tabstripLighting->count())
        m_panels->tabstripLighting->setCurrentIndex(index);
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding the panels

void Orvex::HideBasicOptions(bool hide)
{
    HourglassThenBefore hourglass(*this);
    {
        FlagScope loading(m_loadingPanel);
        m_panels->chkbox[4]->setChecked(hide);
    }
    m_panels->frameBasicControls->setVisible(!hide);
    arrangeControls();
    pbxToDrawOn_Paint();
}

void Orvex::HideLightingOptions(bool hide)
{
    HourglassThenBefore hourglass(*this);
    // While the host allows no change of the lighting, its panel stays away.
    m_lightingPanelShown = !hide && m_allowChangeLightingOptions;
    m_panels->frameLighting->setVisible(m_lightingPanelShown);
    arrangeControls();
    pbxToDrawOn_Paint();
}

void Orvex::setshowHideBasicOptionsCheckbox(double value)
{
    m_showHideBasicCheckbox = value != 0 ? -1 : 0;
    m_panels->chkbox[4]->setVisible(value != 0);
    if (m_firstShowDone)
        arrangeControls();
}

void Orvex::setshowHideLightingOptionsCheckbox(double value)
{
    m_showHideLightingCheckbox = value != 0 ? -1 : 0;
    m_panels->chkbox[6]->setVisible(value != 0 && m_allowChangeLightingOptions);
    if (m_firstShowDone)
        arrangeControls();
}

void Orvex::setAllowChangeLightingOptions(bool value)
{
    if (value == m_allowChangeLightingOptions)
        return;
    m_allowChangeLightingOptions = value;
    m_panels->chkbox[6]->setVisible(value && m_showHideLightingCheckbox != 0);
    if (!value)
        HideLightingOptions(true);
    else if (m_firstShowDone)
        arrangeControls();
}

void Orvex::ReadProperties(const QVariantMap& store)
{
    WriteTraceLine(QStringLiteral("UserControl_ReadProperties"));
    setFillContainer(store.value(QStringLiteral("FillContainer"), false).toBool());
    WriteTraceLine(QStringLiteral("Leaving UserControl_ReadProperties"));
}

// ---------------------------------------------------------------------------------------------
// The grid's levels

void Orvex::AllNumberValuesSetToAtLeastTwo()
{
    OrvexPanelWidgets& p = *m_panels;
    for (QWidget* control : std::initializer_list<QWidget*>{p.cmdSetCurrentIsoLevel, p.cmdIsoDown, p.cmdIsoUp,
                                                            p.optIsosurface}) {
        control->setEnabled(true);
        control->show();
    }
    // The isosurface check box is enabled; the layout keeps it out of sight.
    p.chkbox[3]->setEnabled(true);
    p.lblIsoLevel->show();
    p.lblLevelStep->show();
    p.lblCannotShowIsosurface->hide();
}

void Orvex::NumberValuesSetToLessThanTwo()
{
    OrvexPanelWidgets& p = *m_panels;
    for (QWidget* control :
         std::initializer_list<QWidget*>{p.chkbox[3], p.cmdSetCurrentIsoLevel, p.cmdIsoDown, p.cmdIsoUp}) {
        control->setEnabled(false);
        control->hide();
    }
    p.optIsosurface->hide();
    p.lblIsoLevel->hide();
    p.lblLevelStep->hide();
    p.lblCannotShowIsosurface->show();
    p.optIsosurface->setEnabled(false);
    // A grid one level thin along a direction has no isosurface: it shows its blocks.
    FlagScope suspend(m_suspendPainting);
    setModeDrawIsosurface(false);
}

} // namespace viewer3d
