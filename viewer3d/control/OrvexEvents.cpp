// What the control does when its view changes, when the view's value range changes or asks
// for the default camera, and for the options window's requests that change the text of the
// scene. The view announces every change from inside the change itself, so a reaction may run
// in the middle of another step: those that repaint hold back while painting is suspended.

#include "viewer3d/control/Orvex.h"

#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/OrvexScopes.h"
#include "viewer3d/control/frmOptions.h"

#include <cmath>

namespace viewer3d {

void Orvex::ViewChanged(CView3D* ViewProperties, enmPropertiesChangedThatCanBePassed enm)
{
    // Until the first whole picture, and while the view is being reset, nothing shows.
    if (!m_firstPaintDone || !m_respondToViewEvents || !ViewProperties)
        return;
    LoadPanelFromView(*ViewProperties);
    const auto repaintUnlessSuspended = [this] {
        if (!m_suspendPainting)
            pbxToDrawOn_Paint();
    };
    switch (enm) {
    case enmPropertiesChangedThatCanBePassed_bDrawGISMapWhenMoving:
    case enmPropertiesChangedThatCanBePassed_bDrawCubesWhenMoving:
        // They change only what a moving scene draws.
        if (m_sceneIsMoving)
            pbxToDrawOn_Paint();
        break;
    case enmPropertiesChangedThatCanBePassed_Alpha_for_Transparency:
        // The fixed alpha shows only while transparency does not follow the value.
        if (!m_view.bTransparencyDependsonValue())
            repaintUnlessSuspended();
        break;
    case enmPropertiesChangedThatCanBePassed_Scaling_ValuesChanged:
        FitScaledGridInFront();
        repaintUnlessSuspended();
        break;
    case enmPropertiesChangedThatCanBePassed_bDrawIsoSurface:
        m_arrays.FillStructuresNeededForIsosurfaces(&m_grid, m_view.dLevelToHitIfDrawingIsoSurface(),
                                                    m_view.bUseFancyVertexNormalCalculation());
        repaintUnlessSuspended();
        break;
    case enmPropertiesChangedThatCanBePassed_bUseFancyVertexNormalCalculation:
        if (m_view.bDrawIsoSurface()) {
            m_arrays.FillStructuresNeededForIsosurfaces(&m_grid, m_view.dLevelToHitIfDrawingIsoSurface(),
                                                        m_view.bUseFancyVertexNormalCalculation());
            repaintUnlessSuspended();
            if (m_picture)
                m_picture->setFocus();
        }
        break;
    case enmPropertiesChangedThatCanBePassed_bCullFace:
    case enmPropertiesChangedThatCanBePassed_WhichPlaneToPasteTextureOn:
        break;
    case enmPropertiesChangedThatCanBePassed_dLevelToHitIfDrawingIsoSurface:
        // The paint builds the surface of the new level when it is drawn.
        if (m_view.bDrawIsoSurface())
            repaintUnlessSuspended();
        break;
    case enmPropertiesChangedThatCanBePassed_bBackgroundColorChange:
        SetTitleBoxColors(m_view.BackgroundColor());
        repaintUnlessSuspended();
        break;
    case enmPropertiesChangedThatCanBePassed_LightingProperty:
    case enmPropertiesChangedThatCanBePassed_PointRange:
        repaintUnlessSuspended();
        break;
    default:
        if (enm < enmPropertiesChangedThatCanBePassed_bTransparencyDependsonValue
            || enm > enmPropertiesChangedThatCanBePassed_PointRange)
            break;
        RefreshZScaleBox();
        repaintUnlessSuspended();
        break;
    }
}

void Orvex::FitScaledGridInFront()
{
    const clsCube* cube = m_grid.BoundingCube();
    if (!cube)
        return;
    const double sx = m_view.Scaling().X().Value(), sy = m_view.Scaling().y().Value(), sz = m_view.Scaling().Z().Value();
    const cls3DPoint centre = cube->CenterPoint();
    const double radius = cube->RadiusforBoundingSphereCenteredAtMidPoint_Scaled(sx, sy, sz);
    const double fieldOfView = m_view.Perspective().FieldofView();
    CTranslation& t = m_view.Translation();
    t.X().SetValueQuietly(-sx * centre.x());
    t.y().SetValueQuietly(-sy * centre.yValue());
    t.Z().SetValueQuietly(-sz * centre.z() - 2 * radius / std::tan(fieldOfView * 0.017453292519943278 / 1.6));
}

void Orvex::NewMinimumViewValue(double)
{
    LoadValueToViewBox(1);
    LoadOtherValueToViewBox(0);
    if (m_firstPaintDone && m_respondToViewEvents)
        pbxToDrawOn_Paint();
}

void Orvex::NewMaximumViewValue(double)
{
    LoadValueToViewBox(0);
    LoadOtherValueToViewBox(1);
    if (m_firstPaintDone && m_respondToViewEvents)
        pbxToDrawOn_Paint();
}

void Orvex::SetViewtoDefault(CView3D*)
{
    HourglassThenBefore hourglass(*this);
    {
        // One paint for the whole reset, below.
        FlagScope quiet(m_respondToViewEvents, false);
        FlagScope suspend(m_suspendPainting);
        UpdateViewToDefault(false);
    }
    pbxToDrawOn_Paint();
    m_options->LoadValuesIntoControls(&m_view);
    if (m_picture)
        m_picture->setFocus();
}

void Orvex::FontScaleChange(double dNewFontScaleFactor)
{
    bool changed = false;
    for (const auto& fonts : {m_fontsMoving, m_fontsNotMoving})
        if (fonts->dFontScaleFactor() != dNewFontScaleFactor) {
            fonts->setdFontScaleFactor(dNewFontScaleFactor);
            changed = true;
        }
    if (changed)
        Refresh();
}

void Orvex::FontColorChange(long theColor)
{
    m_view.AxesForCube().SetColorPassLongColor(theColor);
    Refresh();
}

} // namespace viewer3d
