#include "viewer3d/Modules/clsGISStructurePrint.h"

#include "platform/gis/DXFReader.h"
#include "platform/runtime/Progress.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <new>

namespace viewer3d {

namespace {

const QString kSource = QStringLiteral("clsGISStructurePrint");

// Puts back the pen, scale and clip of a surface when a drawing ends, however it ends.
class SurfaceStateGuard {
public:
    explicit SurfaceStateGuard(draw::Surface& surface)
        : m_surface(surface), m_style(surface.DrawStyle()), m_width(surface.DrawWidth()),
          m_left(surface.ScaleLeft()), m_top(surface.ScaleTop()), m_scaleWidth(surface.ScaleWidth()),
          m_scaleHeight(surface.ScaleHeight()), m_clip(surface.Clip())
    {
    }
    ~SurfaceStateGuard()
    {
        if (m_clipChanged)
            m_surface.setClip(m_clip);
        if (m_scaleChanged)
            m_surface.setScale(m_left, m_top, m_scaleWidth, m_scaleHeight);
        m_surface.setDrawStyle(m_style);
        m_surface.setDrawWidth(m_width);
    }
    SurfaceStateGuard(const SurfaceStateGuard&) = delete;
    SurfaceStateGuard& operator=(const SurfaceStateGuard&) = delete;

    void ScaleChanged() { m_scaleChanged = true; }
    void ClipChanged() { m_clipChanged = true; }

private:
    draw::Surface& m_surface;
    draw::Pen m_style;
    int m_width;
    double m_left, m_top, m_scaleWidth, m_scaleHeight;
    draw::ClipState m_clip;
    bool m_scaleChanged = false;
    bool m_clipChanged = false;
};

} // namespace

clsGISStructurePrint::clsGISStructurePrint() = default;

void clsGISStructurePrint::Fail(const QString& description) const
{
    throw graphics::ComponentFault(graphics::ERR_CANNOT_TRANSLATE_DXF_FILE, kSource, description);
}

void clsGISStructurePrint::setLayerColor(draw::Color value)
{
    if (value != m_color)
        m_sceneDrawingStale = true;
    m_color = value;
}

void clsGISStructurePrint::setZ(double value)
{
    if (value != m_z)
        m_sceneDrawingStale = true;
    m_z = value;
}

void clsGISStructurePrint::setDXFFile(const QString& value)
{
    m_file = value;
    m_translated = false;
    m_sceneDrawingStale = true;
    emit NewDXFFile(this);
}

void clsGISStructurePrint::Translate()
{
    if (m_file.isEmpty() || !QFileInfo(m_file).isFile())
        Fail(graphics::kCannotTranslateDXFFileText + QStringLiteral(";File '") + m_file + QStringLiteral("' does not exist"));
    const std::filesystem::path path(QFile::encodeName(m_file).toStdString());

    const bool large = QFileInfo(m_file).size() >= kLayerProgressBytes;
    const runtime::ProgressReport report(large ? &runtime::CurrentProgress() : nullptr);
    const QString phrase = QStringLiteral("Loading . . . ") + QFileInfo(m_file).fileName() + QStringLiteral(" ");
    gis::DXFLines lines;
    const gis::DXFStatus read = gis::DXFRead(path, lines, [&](double fraction) {
        report.PhrasePercent(phrase, 100 * fraction);
        report.Percent(100 * fraction);
    });
    report.End();
    if (!read.ok)
        Fail(QStringLiteral("Could not load file (") + QString::fromStdString(read.message) + QStringLiteral(")"));
    if (lines.segments.empty())
        return;

    std::vector<draw::Segment> segments;
    try {
        segments.resize(lines.segments.size());
    } catch (const std::bad_alloc&) {
        Fail(QStringLiteral("Could not load file (there is not enough memory for its %1 lines)").arg(read.value));
    }
    std::transform(lines.segments.begin(), lines.segments.end(), segments.begin(),
                   [](const gis::DXFSegment& s) { return draw::Segment{s.x1, s.y1, s.x2, s.y2}; });
    m_segments = std::move(segments);
    m_minX = lines.minX;
    m_minY = lines.minY;
    m_maxX = lines.maxX;
    m_maxY = lines.maxY;
    m_translated = true;
    m_sceneDrawingStale = true;
}

void clsGISStructurePrint::DrawMap()
{
    if (!m_translated || !m_pictureBox)
        return;
    PrintorDraw(m_segments, m_pictureBox, m_color, m_color);
    m_pictureBox->Refresh();
}

void clsGISStructurePrint::PrintMap(draw::Surface* objPrinter, double xMin, double xMax, double yMin, double yMax,
                                    double ClipXMin, double ClipXMax, double ClipYMin, double ClipYMax)
{
    if (!m_translated || !objPrinter)
        return;
    PrintorDraw(m_segments, objPrinter, draw::kBlack, draw::kBlack, true,
                graphics::PrintWindow{xMin, xMax, yMin, yMax, ClipXMin, ClipXMax, ClipYMin, ClipYMax});
}

void clsGISStructurePrint::PrintorDraw(std::span<const draw::Segment> X, draw::Surface* pbx, draw::Color BorderColor,
                                       draw::Color FillColor, bool bPrint, const graphics::PrintWindow& window,
                                       draw::Pen PenStyle, int nWidth, std::int32_t Fillmode)
{
    if (!pbx || X.empty())
        return;
    const graphics::PrintWindow& w = window;
    const double windowWidth = w.xMax - w.xMin;
    const double windowHeight = w.yMax - w.yMin;
    if (bPrint && (windowWidth == 0 || windowHeight == 0))
        throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);

    SurfaceStateGuard guard(*pbx);
    pbx->setDrawStyle(PenStyle);
    pbx->setDrawWidth(std::max(1, nWidth));
    if (!bPrint) {
        graphics::DrawSegmentBatches(*pbx, X, BorderColor);
        return;
    }

    // On the page the window fills the printable area, yMax at the top edge; the segments are
    // placed in device pixels and the surface's scale is the page's pixels meanwhile.
    const double sx = pbx->Width() / windowWidth;
    const double sy = pbx->Height() / windowHeight;
    const auto column = [&](double x) { return (x - w.xMin) * sx; };
    const auto row = [&](double y) { return (w.yMax - y) * sy; };
    std::vector<draw::Segment> device(X.size());
    std::transform(X.begin(), X.end(), device.begin(), [&](const draw::Segment& s) {
        return draw::Segment{column(s.x1), row(s.y1), column(s.x2), row(s.y2)};
    });
    guard.ScaleChanged();
    pbx->setScale(0, 0, pbx->Width(), pbx->Height());
    guard.ClipChanged();
    pbx->setClip(draw::ClipState{
        true, QRectF(QPointF(column(w.ClipXMin), row(w.ClipYMax)), QPointF(column(w.ClipXMax), row(w.ClipYMin))).normalized()});
    graphics::DrawSegmentBatches(*pbx, device, BorderColor);
}

com::Factory GISStructurePrintFactory()
{
    return [] { return std::shared_ptr<QObject>(std::make_shared<clsGISStructurePrint>()); };
}

void RegisterClasses(com::Registry& registry)
{
    registry.Register(graphics::kGISStructurePrintClassId, GISStructurePrintFactory());
}

} // namespace viewer3d
