#include "app/picture/clsGISDraw.h"

#include "platform/com/ComRegistry.h"
#include "platform/runtime/RuntimeFault.h"

#include <vector>

namespace {

// The number the language runtime gives a component that cannot be created.
constexpr qint32 kCannotCreateObject = 429;

std::vector<draw::Segment> SegmentsOf(std::span<const double> X, long n)
{
    if (n <= 0)
        return {};
    if (std::size_t(n) > X.size() / 4)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    std::vector<draw::Segment> segments(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < segments.size(); ++k)
        segments[k] = draw::Segment{X[4 * k], X[4 * k + 1], X[4 * k + 2], X[4 * k + 3]};
    return segments;
}

// Selects a pen on a surface for one drawing and puts the previous one back.
class PenSelection {
public:
    PenSelection(draw::Surface& surface, draw::Pen style, int width)
        : m_surface(surface), m_style(surface.DrawStyle()), m_width(surface.DrawWidth())
    {
        surface.setDrawStyle(style);
        surface.setDrawWidth(width < 1 ? 1 : width);
    }
    ~PenSelection()
    {
        m_surface.setDrawStyle(m_style);
        m_surface.setDrawWidth(m_width);
    }
    PenSelection(const PenSelection&) = delete;
    PenSelection& operator=(const PenSelection&) = delete;

private:
    draw::Surface& m_surface;
    draw::Pen m_style;
    int m_width;
};

} // namespace

class clsGISDraw::Forwarder : public graphics::clsGISStructurePrint {
public:
    explicit Forwarder(graphics::clsGISStructurePrint& wrapped) : w(wrapped) {}

    void setPictureBox(draw::Surface* value) override { w.setPictureBox(value); }
    draw::Surface* PictureBox() const override { return w.PictureBox(); }
    QString KeyforClsGISStructurePrintsIAmIn() const override { return w.KeyforClsGISStructurePrintsIAmIn(); }
    void setAlphaforTransparency(double value) override { w.setAlphaforTransparency(value); }
    double AlphaforTransparency() const override { return w.AlphaforTransparency(); }
    void setLayerColor(draw::Color value) override { w.setLayerColor(value); }
    draw::Color LayerColor() const override { return w.LayerColor(); }
    void setLayerOn(bool value) override { w.setLayerOn(value); }
    bool LayerOn() const override { return w.LayerOn(); }
    void Translate() override { w.Translate(); }
    bool Translated() const override { return w.Translated(); }
    double MaxY() const override { return w.MaxY(); }
    double MaxX() const override { return w.MaxX(); }
    double MinY() const override { return w.MinY(); }
    double MinX() const override { return w.MinX(); }
    void setDXFFile(const QString& value) override { w.setDXFFile(value); }
    QString DXFFile() const override { return w.DXFFile(); }
    void setKeyforClsGISStructurePrintsIAmIn(const QString& value) override { w.setKeyforClsGISStructurePrintsIAmIn(value); }
    void DrawMap() override { w.DrawMap(); }
    void PrintMap(draw::Surface* objPrinter, double xMin, double xMax, double yMin, double yMax, double ClipXMin,
                  double ClipXMax, double ClipYMin, double ClipYMax) override
    {
        w.PrintMap(objPrinter, xMin, xMax, yMin, yMax, ClipXMin, ClipXMax, ClipYMin, ClipYMax);
    }
    void PrintorDraw(std::span<const draw::Segment> X, draw::Surface* pbx, draw::Color BorderColor,
                     draw::Color FillColor, bool bPrint, const graphics::PrintWindow& window, draw::Pen PenStyle,
                     int nWidth, std::int32_t Fillmode) override
    {
        w.PrintorDraw(X, pbx, BorderColor, FillColor, bPrint, window, PenStyle, nWidth, Fillmode);
    }
    double Z() const override { return w.Z(); }
    void setZ(double value) override { w.setZ(value); }
    const std::vector<draw::Segment>& Segments() const override { return w.Segments(); }
    bool SceneDrawingStale() const override { return w.SceneDrawingStale(); }
    void setSceneDrawingStale(bool value) override { w.setSceneDrawingStale(value); }

private:
    graphics::clsGISStructurePrint& w;
};

clsGISDraw::clsGISDraw()
{
    QString error;
    m_wrappedLayer = com::CreateObject<graphics::clsGISStructurePrint>(graphics::kGISStructurePrintClassId, &error);
    if (!m_wrappedLayer)
        throw RuntimeFault(kCannotCreateObject, error);
    m_interface = std::make_unique<Forwarder>(*m_wrappedLayer);
}

clsGISDraw::~clsGISDraw() = default;

graphics::clsGISStructurePrint& clsGISDraw::GISStructurePrint() { return *m_interface; }

std::shared_ptr<graphics::clsGISStructurePrint> clsGISDraw::AsGISStructurePrint(const std::shared_ptr<clsGISDraw>& layer)
{
    if (!layer)
        return nullptr;
    return std::shared_ptr<graphics::clsGISStructurePrint>(layer, &layer->GISStructurePrint());
}

void clsGISDraw::DrawGisLines(std::span<const double> X, long n, draw::Surface* pbx, draw::Color BorderColor,
                              draw::Color FillColor, draw::Pen PenStyle, int nWidth, std::int32_t Fillmode)
{
    if (!pbx)
        return;
    const std::vector<draw::Segment> segments = SegmentsOf(X, n);
    if (segments.empty())
        return;
    PenSelection pen(*pbx, PenStyle, nWidth);
    graphics::DrawSegmentBatches(*pbx, segments, BorderColor);
}

void clsGISDraw::DrawGisLinesAlternate(std::span<const double> X, long n, draw::Surface* pbx, draw::Color BorderColor,
                                       draw::Color FillColor, draw::Pen PenStyle, int nWidth, std::int32_t Fillmode)
{
    if (!pbx)
        return;
    const std::vector<draw::Segment> segments = SegmentsOf(X, n);
    if (segments.empty())
        return;
    PenSelection pen(*pbx, PenStyle, nWidth);
    // y and its mirror image within the scale rectangle (top + height - (y - top)).
    const double mirror = 2 * pbx->ScaleTop() + pbx->ScaleHeight();
    for (const draw::Segment& s : segments)
        pbx->Line(s.x1, mirror - s.y1, s.x2, mirror - s.y2, BorderColor);
}
