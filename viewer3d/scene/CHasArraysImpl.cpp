#include "viewer3d/scene/CHasArraysImpl.h"

#include "app/picture/modDefaultLegends.h"
#include "viewer3d/scene/CThreeDGrid.h"
#include "viewer3d/scene/CView3D.h"

namespace viewer3d {

CHasArraysImpl::CHasArraysImpl() { SetLegendToDefault(); }

void CHasArraysImpl::SetLegendToDefault()
{
    m_continuous = std::make_shared<graphics::ViewerColorLegend>();
    m_categorical = std::make_shared<graphics::ViewerColorLegend>();
    // The categorical default is the program's own, made as its default set makes it (not looked
    // up by name), so both sides class values alike.
    m_categorical->CopyFrom(*graphics::NewDefaultCategoricalLegend());
    m_legend = m_continuous;
    ++m_legendStamp;
}

bool CHasArraysImpl::DecidedFor(const CThreeDGrid& grid, const CView3D& view, bool bRemediationBlocks,
                                long RGBColor) const
{
    return grid.DecidedFor(view, bRemediationBlocks, RGBColor, m_legendStamp);
}

void CHasArraysImpl::SpitOutOpenGLCode(CThreeDGrid* grid, long Viewpoint_XScreen_Pixels,
                                       long Viewpoint_YScreen_Pixels, const CView3D* view, bool bRemediationBlocks,
                                       long RGBColor, long HowToPaste)
{
    m_blocks = BlockRequest{grid, Viewpoint_XScreen_Pixels, Viewpoint_YScreen_Pixels, view, bRemediationBlocks,
                            RGBColor, HowToPaste};
    if (bRemediationBlocks)
        PassArraysRequested();
    else
        PassValueAndIncludeArraysRequested();
}

void CHasArraysImpl::FillStructuresNeededForIsosurfaces(CThreeDGrid* grid, double isoLevel, bool fancyNormals)
{
    m_surface = SurfaceRequest{grid, isoLevel, fancyNormals};
    PassValueArrayRequested();
}

std::optional<ControlError> CHasArraysImpl::PassArrays(const runtime::Array1<double>& values,
                                                       const runtime::Array1<bool>& includes,
                                                       const runtime::Array1<double>& remediation)
{
    if (!m_blocks.grid || !m_blocks.view || !m_legend)
        return std::nullopt;
    return m_blocks.grid->DrawBlocksWithArrays(values, includes, remediation, *m_legend, m_blocks.x, m_blocks.y,
                                               *m_blocks.view, m_blocks.remediation, m_blocks.colour,
                                               m_blocks.howToPaste, m_legendStamp);
}

std::optional<ControlError> CHasArraysImpl::PassValueAndIncludeArrays(const runtime::Array1<double>& values,
                                                                      const runtime::Array1<bool>& includes)
{
    return PassArrays(values, includes, values);
}

std::optional<ControlError> CHasArraysImpl::PassValueArray(const runtime::Array1<double>& values)
{
    if (!m_surface.grid)
        return std::nullopt;
    return m_surface.grid->PrepareIsosurface(values, m_surface.level, m_surface.fancy);
}

} // namespace viewer3d
