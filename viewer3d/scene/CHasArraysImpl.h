#pragma once

// The array holder between a paint and the host: a paint that needs the grid's arrays leaves
// its request here and raises the event that makes the host answer; the host's answer (one of
// the Pass calls, made inside its handler) goes with the stored request to the grid. The
// holder keeps no array. It also holds the current colour legend.

#include "app/picture/ViewerColorLegend.h"
#include "platform/runtime/Array1.h"
#include "viewer3d/Modules/OrvexErrors.h"
#include "viewer3d/scene/SceneEvent.h"

#include <memory>
#include <optional>

namespace viewer3d {

class CThreeDGrid;
class CView3D;

// What the host calls to hand its arrays over.
class ClsHasNeededArrays {
public:
    virtual ~ClsHasNeededArrays() = default;
    virtual std::optional<ControlError> PassArrays(const runtime::Array1<double>& values,
                                                   const runtime::Array1<bool>& includes,
                                                   const runtime::Array1<double>& remediation) = 0;
    // The values serve as the remediation array too.
    virtual std::optional<ControlError> PassValueAndIncludeArrays(const runtime::Array1<double>& values,
                                                                  const runtime::Array1<bool>& includes) = 0;
    virtual std::optional<ControlError> PassValueArray(const runtime::Array1<double>& values) = 0;
};

class CHasArraysImpl : public ClsHasNeededArrays {
public:
    CHasArraysImpl();

    const std::shared_ptr<graphics::ColorLegend>& ColorLegend() const { return m_legend; }
    // A legend set (even the same one again, edited) counts as a new one for what was decided.
    void setColorLegend(std::shared_ptr<graphics::ColorLegend> value)
    {
        m_legend = std::move(value);
        ++m_legendStamp;
    }
    quint64 LegendStamp() const { return m_legendStamp; }
    // The viewer's two default legends made again; the continuous one becomes current.
    void SetLegendToDefault();
    const std::shared_ptr<graphics::ViewerColorLegend>& DefaultContinuousLegend() const { return m_continuous; }
    const std::shared_ptr<graphics::ViewerColorLegend>& DefaultCategoricalLegend() const { return m_categorical; }

    // Stores the request and asks for the arrays: all three for remediation blocks, values and
    // includes otherwise.
    void SpitOutOpenGLCode(CThreeDGrid* grid, long Viewpoint_XScreen_Pixels, long Viewpoint_YScreen_Pixels,
                           const CView3D* view, bool bRemediationBlocks, long RGBColor, long HowToPaste);
    // Whether the grid's decision for that drawing step holds for the view and the legend as they
    // stand, so that a paint can draw it again without asking for the arrays.
    bool DecidedFor(const CThreeDGrid& grid, const CView3D& view, bool bRemediationBlocks, long RGBColor) const;
    // Stores the request and asks for the values.
    void FillStructuresNeededForIsosurfaces(CThreeDGrid* grid, double isoLevel, bool fancyNormals);

    std::optional<ControlError> PassArrays(const runtime::Array1<double>& values, const runtime::Array1<bool>& includes,
                                           const runtime::Array1<double>& remediation) override;
    std::optional<ControlError> PassValueAndIncludeArrays(const runtime::Array1<double>& values,
                                                          const runtime::Array1<bool>& includes) override;
    std::optional<ControlError> PassValueArray(const runtime::Array1<double>& values) override;

    SceneEvent<> PassValueArrayRequested;
    SceneEvent<> PassValueAndIncludeArraysRequested;
    SceneEvent<> PassArraysRequested;

private:
    struct BlockRequest {
        CThreeDGrid* grid = nullptr;
        long x = 0, y = 0;
        const CView3D* view = nullptr;
        bool remediation = false;
        long colour = 0;
        long howToPaste = 0;
    };
    struct SurfaceRequest {
        CThreeDGrid* grid = nullptr;
        double level = 0;
        bool fancy = false;
    };

    std::shared_ptr<graphics::ColorLegend> m_legend;
    std::shared_ptr<graphics::ViewerColorLegend> m_continuous;
    std::shared_ptr<graphics::ViewerColorLegend> m_categorical;
    BlockRequest m_blocks;
    quint64 m_legendStamp = 1;
    SurfaceRequest m_surface;
};

} // namespace viewer3d
