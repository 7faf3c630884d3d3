#include "app/graphics/ThreeDViewHandOff.h"

#include "platform/runtime/Progress.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace graphics {

namespace {

// The area-of-concern picture shows the blocks to remediate in grey, not the estimates.
constexpr long AreaOfConcernPicture = 10;
constexpr long RemediationGrey = 100 + 100 * 256 + 100 * 65536;

} // namespace

bool PictureShowsSamplesOnly(long pictureContent)
{
    return pictureContent == 1 || pictureContent == 19 || pictureContent == 20 || pictureContent == 32;
}

double PlanLayerThickness(double eastingExtent, double northingExtent)
{
    const double side = std::max(std::abs(eastingExtent), std::abs(northingExtent));
    return std::isfinite(side) && side > 0 ? side / 20 : 1.0;
}

ThreeDViewGrid GridForTheThreeDView(const clsGeospatialParameters& grid)
{
    ThreeDViewGrid shown{grid.NumberOfX(), grid.NumberOfY(), grid.NumberOfZ(), grid.XBegin(), grid.yBegin(),
                         grid.ZBegin(),     grid.XSize(),     grid.YSize(),     grid.ZSize(),  {}};
    const auto finite = [](double v) { return std::isfinite(v); };
    const struct {
        long count;
        double size;
        const char* along;
    } axes[] = {{shown.numberX, shown.xSize, "easting"}, {shown.numberY, shown.ySize, "northing"}};
    for (const auto& axis : axes) {
        if (axis.count < 1) {
            shown.problem = QStringLiteral("the block grid has no blocks along the %1").arg(QLatin1String(axis.along));
            return shown;
        }
        if (axis.size == 0 || !finite(axis.size)) {
            shown.problem = QStringLiteral("the blocks have no size along the %1").arg(QLatin1String(axis.along));
            return shown;
        }
    }
    if (!finite(shown.xBegin) || !finite(shown.yBegin) || !finite(shown.zBegin)) {
        shown.problem = QStringLiteral("the block grid has no origin");
        return shown;
    }
    if (shown.numberZ <= 1 && (shown.zSize == 0 || !finite(shown.zSize))) {
        shown.numberZ = 1;
        shown.zSize = PlanLayerThickness(double(shown.numberX) * shown.xSize, double(shown.numberY) * shown.ySize);
    } else if (shown.zSize == 0 || !finite(shown.zSize)) {
        shown.problem = QStringLiteral("the block grid has %1 layers of no thickness").arg(shown.numberZ);
    }
    return shown;
}

ThreeDViewHandOff::ThreeDViewHandOff(ThreeDViewerMembers& viewer, std::function<bool()> dataAreThreeDimensional)
    : m_viewer(viewer), m_dataAreThreeDimensional(std::move(dataAreThreeDimensional))
{
}

bool ThreeDViewHandOff::SendResultToThreeDView(long pictureContent, MapWindowHost& window, clsMapStructure& map,
                                               const runtime::Array1<bool>&, const runtime::Array1<double>&,
                                               const clsGeospatialParameters& grid,
                                               const runtime::Array1<double>& dataResultValues,
                                               const runtime::Array1<bool>& dataIncludeFlags,
                                               const runtime::Array1<double>& eastings,
                                               const runtime::Array1<double>& northings,
                                               const runtime::Array1<double>& depths)
{
    window.setCaption(map.Maintitle);
    ThreeDViewerMembers& v = m_viewer;
    const auto report = [this](const QString& text) {
        m_viewer.ReportHandOffError(text);
        if (ShowStatus)
            ShowStatus(QStringLiteral("3-D view: ") + text);
    };
    // What the user reads when the map goes to the 2-D picture instead.
    const auto cannotShow = [this](const QString& why) {
        const QString text =
            QStringLiteral("The 3-D view cannot show this map: %1. It is drawn in 2-D.").arg(why);
        m_viewer.ReportHandOffError(text);
        if (ShowStatus)
            ShowStatus(text);
    };
    const ThreeDViewGrid shown = GridForTheThreeDView(grid);
    if (!shown.problem.isEmpty()) {
        cannotShow(shown.problem);
        return false;
    }
    // Every other call is tried: one the viewer refuses leaves the others to do their part.
    const auto step = [&report](const char* what, const auto& call) {
        try {
            call();
        } catch (const std::exception& e) {
            report(QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
        }
    };
    const bool threeD = m_dataAreThreeDimensional && m_dataAreThreeDimensional();

    // Every setting below would paint the view as it is set: held, the closing Refresh paints
    // the picture once. The hold ends however the hand-off ends.
    struct PaintingHold {
        ThreeDViewerMembers& viewer;
        bool held = false;
        void Release()
        {
            if (held)
                viewer.HoldPainting(false);
            held = false;
        }
        ~PaintingHold()
        {
            try {
                Release();
            } catch (...) {
            }
        }
    } hold{v};
    step("HoldPainting", [&] {
        v.HoldPainting(true);
        hold.held = true;
    });
    step("deletePointGroups", [&] { v.deletePointGroups(); });
    step("addPoint", [&] {
        // Samples of a plan have no depth: they lie on the top of the grid.
        for (long i = std::max(1L, eastings.LBound()); i <= eastings.UBound(); ++i) {
            if (i % 4096 == 0)
                runtime::Pulse();
            if (i < dataIncludeFlags.LBound() || i > dataIncludeFlags.UBound() || !dataIncludeFlags(i))
                continue;
            if (i < northings.LBound() || i > northings.UBound() || i < dataResultValues.LBound()
                || i > dataResultValues.UBound())
                continue;
            const bool hasDepth = threeD && depths.IsAllocated() && i >= depths.LBound() && i <= depths.UBound();
            v.addPoint(eastings(i), northings(i), hasDepth ? -depths(i) : 0.0, dataResultValues(i),
                       QStringLiteral("Default"), QString(), true);
        }
    });
    step("blocksAndIsosurfaceEnabled", [&] { v.setblocksAndIsosurfaceEnabled(!PictureShowsSamplesOnly(pictureContent)); });
    step("FillContainer", [&] { v.setFillContainer(true); });
    step("AllowShowBasicOptionsFrame", [&] { v.setAllowShowBasicOptionsFrame(true); });

    window.setAbsoluteMaximum(map.DataPlotMaximum());
    window.setMaximumEstimatedValue(map.DataPlotMaximum());
    window.setAbsoluteMinimum(map.DataPlotMinimum());
    window.setMinimumEstimatedValue(map.DataPlotMinimum());
    const auto range = [&] {
        v.SetViewMinandMaxValuetoViewQuietly(window.MinimumEstimatedValue(), window.MaximumEstimatedValue());
    };
    step("SetMinandMaxValuetoViewQuietly", range);
    step("bLogMessagesToFile", [&] { v.setbLogMessagesToFile(false); });
    QString refused;
    step("setupGrid", [&] {
        refused = v.SetupGridForHandOff(shown.numberX, shown.numberY, shown.numberZ, shown.xBegin, shown.yBegin,
                                        shown.zBegin, shown.xSize, shown.ySize, shown.zSize, map.DataPlotMinimum(),
                                        map.DataPlotMaximum(), true, map.UseDefaultThreeDView);
    });
    // Without its grid the view shows nothing of the map: the 2-D picture takes its place,
    // and the next picture the view takes still opens on the default view when it was due.
    if (!refused.isEmpty()) {
        cannotShow(QStringLiteral("the view refused its block grid (%1)").arg(refused));
        return false;
    }
    map.UseDefaultThreeDView = false;
    step("SetMinandMaxValuetoViewQuietly", range);
    step("RemediationColor", [&] {
        if (pictureContent == AreaOfConcernPicture) {
            v.setRemediationColor(RemediationGrey);
            v.setbDrawRemediationBlocks(true);
            v.setbDrawKrigBlocks(false);
        } else {
            v.setbDrawRemediationBlocks(false);
            v.setbDrawKrigBlocks(true);
        }
    });
    // The legend labels its values as the map's legend does.
    step("pbxLegend", [&] { v.setLegendNumberFormat(map.LegendFontType); });
    step("XAxisTitle", [&] { v.setXAxisTitle(map.TrueXAxisTitle); });
    step("YAxisTitle", [&] { v.setYAxisTitle(map.TrueYAxisTitle); });
    step("ZAxisTitle", [&] { v.setZAxisTitle(threeD ? map.TrueZAxisTitle : QString()); });
    step("cLegend", [&] {
        if (map.Legend)
            v.setcLegend(AsColorLegend(map.Legend));
    });
    step("Maintitle", [&] { v.setMaintitle(map.Maintitle); });
    step("HoldPainting", [&] { hold.Release(); });
    step("Refresh", [&] { v.Refresh(); });
    return true;
}

} // namespace graphics
