#include "viewer3d/scene/CView3D.h"

namespace viewer3d {

CView3D::CView3D()
{
    m_perspective.ValuesChanged.connect([this] { Changed(enmPropertiesChangedThatCanBePassed_Perspective_ValuesChanged); });
    m_rotation.ValuesChanged.connect([this] { Changed(enmPropertiesChangedThatCanBePassed_Rotation_ValuesChanged); });
    m_orientation.ValuesChanged.connect(
        [this] { Changed(enmPropertiesChangedThatCanBePassed_OrientationOfObject_ValuesChanged); });
    m_scaling.ValuesChanged.connect([this] { Changed(enmPropertiesChangedThatCanBePassed_Scaling_ValuesChanged); });
    m_translation.ValuesChanged.connect(
        [this] { Changed(enmPropertiesChangedThatCanBePassed_Translation_ValuesChanged); });
    m_lighting.LightingPropertiesChanged.connect([this] { Changed(enmPropertiesChangedThatCanBePassed_LightingProperty); });
    m_clip.ValuesChanged.connect([this] { Changed(enmPropertiesChangedThatCanBePassed_ClippingPlaneProperties); });
    m_pointRange.ValuesChanged.connect([this] { Changed(enmPropertiesChangedThatCanBePassed_PointRange); });
    m_axes.AxesChanged.connect([this](AxesChange change) {
        Changed(change == AxesChange::NorthArrow ? enmPropertiesChangedThatCanBePassed_NorthArrowOptionsChanged
                                                 : enmPropertiesChangedThatCanBePassed_DrawingNumbersOptionsChanged);
    });
}

void CView3D::CreateViewOfView()
{
    m_viewOfView = std::make_unique<CView3D>();
    m_viewOfView->setParentControl(m_parent);
    m_viewOfView->SetMinandMaxValuetoViewQuietly(m_hostMinimum, m_hostMaximum);
}

void CView3D::setNumberTimesMirrorsReflect(long v)
{
    m_mirrorReflections = v;
    Changed(enmPropertiesChangedThatCanBePassed_bNumberTimesMirrorsReflect_IfUsingMirrorsChange);
}

QString CView3D::NumberFormatForLabels() const
{
    // Digits in all: one before the decimal mark, the rest after it.
    const long after = m_digits > 1 ? m_digits - 1 : 0;
    return (after > 0 ? QStringLiteral("0.") + QString(int(after), QLatin1Char('0')) : QStringLiteral("0"))
           + QStringLiteral("E+0");
}

void CView3D::setdLevelToHitIfDrawingIsoSurface(double v)
{
    if (v == m_isoLevel)
        return;
    m_isoLevel = v;
    if (m_syncPointRange)
        m_pointRange.setcurrentPointRangeAtLeast(v);
    Changed(enmPropertiesChangedThatCanBePassed_dLevelToHitIfDrawingIsoSurface);
}

void CView3D::setbSyncPointRangeWithIsosurfaceLevel(bool v)
{
    m_syncPointRange = v;
    if (v && m_pointRange.setPointRangeAtLeast_ReturnsTrueIfChanged(m_isoLevel))
        Changed(enmPropertiesChangedThatCanBePassed_PointRange);
}

void CView3D::setMinimumValuetoView(double v)
{
    if (v == m_minimum)
        return;
    m_minimum = v;
    if (m_viewOfView)
        m_viewOfView->setMinimumValuetoView(v);
    if (m_minimum < m_hostMinimum)
        m_minimum = m_hostMinimum;
    NewMinimumViewValue(m_minimum);
}

void CView3D::setMaximumValuetoView(double v)
{
    if (v == m_maximum)
        return;
    m_maximum = v;
    if (m_viewOfView)
        m_viewOfView->setMaximumValuetoView(v);
    if (m_maximum > m_hostMaximum)
        m_maximum = m_hostMaximum;
    NewMaximumViewValue(m_maximum);
}

void CView3D::SetMinandMaxValuetoViewQuietly(double minimum, double maximum)
{
    m_minimum = m_hostMinimum = minimum;
    m_maximum = m_hostMaximum = maximum;
    if (m_viewOfView)
        m_viewOfView->SetMinandMaxValuetoViewQuietly(minimum, maximum);
}

} // namespace viewer3d
