#include "app/graphics/ThreeDViewHandOff.h"

#include <algorithm>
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

ThreeDViewHandOff::ThreeDViewHandOff(ThreeDViewerMembers& viewer, std::function<bool()> dataAreThreeDimensional)
    : m_viewer(viewer), m_dataAreThreeDimensional(std::move(dataAreThreeDimensional))
{
}

void ThreeDViewHandOff::SendResultToThreeDView(long pictureContent, MapWindowHost& window, clsMapStructure& map,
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
    // Every call is tried: one the viewer refuses leaves the others to do their part.
    const auto step = [&report](const char* what, const auto& call) {
        try {
            call();
        } catch (const std::exception& e) {
            report(QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
        }
    };
    const bool threeD = m_dataAreThreeDimensional && m_dataAreThreeDimensional();

    step("deletePointGroups", [&] { v.deletePointGroups(); });
    step("addPoint", [&] {
        // Samples of a plan have no depth: they lie on the top of the grid.
        for (long i = std::max(1L, eastings.LBound()); i <= eastings.UBound(); ++i) {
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
    step("setupGrid", [&] {
        const QString error = v.SetupGridForHandOff(grid.NumberOfX(), grid.NumberOfY(), grid.NumberOfZ(), grid.XBegin(),
                                                    grid.yBegin(), grid.ZBegin(), grid.XSize(), grid.YSize(),
                                                    grid.ZSize(), map.DataPlotMinimum(), map.DataPlotMaximum(), true,
                                                    map.UseDefaultThreeDView);
        if (!error.isEmpty())
            report(QStringLiteral("setupGrid: ") + error);
    });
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
    step("XAxisTitle", [&] { v.setXAxisTitle(map.TrueXAxisTitle); });
    step("YAxisTitle", [&] { v.setYAxisTitle(map.TrueYAxisTitle); });
    step("ZAxisTitle", [&] { v.setZAxisTitle(threeD ? map.TrueZAxisTitle : QString()); });
    step("cLegend", [&] {
        if (map.Legend)
            v.setcLegend(AsColorLegend(map.Legend));
    });
    step("Maintitle", [&] { v.setMaintitle(map.Maintitle); });
    step("Refresh", [&] { v.Refresh(); });
}

} // namespace graphics
