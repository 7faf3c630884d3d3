#pragma once

// One GIS line layer of the program: the line work of one DXF file, drawn over the 2-D maps and
// shown in the 3-D view. It holds no geometry of its own: it creates one layer object of the
// viewer (through the component registry) and keeps it for its whole life, so that both views
// share one file, one reading, one colour and one set of extents. Its one state of its own is
// whether the 2-D map shows it (LayerOn, False in a new layer).
//
// Through the viewer's interface (GISStructurePrint) every member, LayerOn included, is the
// wrapped object's: that is how the viewer holds the program's layers in its collection.

#include "app/picture/clsGISStructurePrint.h"
#include "platform/draw/DrawSurface.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

class clsGISDraw {
public:
    // Creates the wrapped viewer layer. Raises RuntimeFault when the viewer's layer class cannot
    // be created; there is then no layer.
    clsGISDraw();
    ~clsGISDraw();
    clsGISDraw(const clsGISDraw&) = delete;
    clsGISDraw& operator=(const clsGISDraw&) = delete;

    // The colour in both views.
    void setLayerColor(draw::Color value) { m_wrappedLayer->setLayerColor(value); }
    draw::Color LayerColor() const { return m_wrappedLayer->LayerColor(); }
    // Whether the 2-D map shows the layer; the wrapped object's flag is not touched.
    void setLayerOn(bool value) { m_layerOn = value; }
    bool LayerOn() const { return m_layerOn; }
    // Draws n segments of X (four values each: x1, y1, x2, y2) on pbx with the pen given, handing
    // them to the surface in batches of at most 8192. FillColor and Fillmode do not apply to lines.
    void DrawGisLines(std::span<const double> X, long n, draw::Surface* pbx, draw::Color BorderColor,
                      draw::Color FillColor, draw::Pen PenStyle, int nWidth, std::int32_t Fillmode);
    // Draws each segment by itself, mirrored top to bottom within the scale rectangle.
    void DrawGisLinesAlternate(std::span<const double> X, long n, draw::Surface* pbx, draw::Color BorderColor,
                               draw::Color FillColor, draw::Pen PenStyle, int nWidth, std::int32_t Fillmode);
    void setPictureBox(draw::Surface* value) { m_wrappedLayer->setPictureBox(value); }
    draw::Surface* PictureBox() const { return m_wrappedLayer->PictureBox(); }
    void DrawMap() { m_wrappedLayer->DrawMap(); }
    void PrintMap(draw::Surface* objPrinter, double xMin, double xMax, double yMin, double yMax, double ClipXMin,
                  double ClipXMax, double ClipYMin, double ClipYMax)
    {
        m_wrappedLayer->PrintMap(objPrinter, xMin, xMax, yMin, yMax, ClipXMin, ClipXMax, ClipYMin, ClipYMax);
    }
    // Errors of the reading reach the caller unchanged (graphics::ComponentFault).
    void Translate() { m_wrappedLayer->Translate(); }
    bool Translated() const { return m_wrappedLayer->Translated(); }
    double MaxY() const { return m_wrappedLayer->MaxY(); }
    double MaxX() const { return m_wrappedLayer->MaxX(); }
    double MinY() const { return m_wrappedLayer->MinY(); }
    double MinX() const { return m_wrappedLayer->MinX(); }
    void setDXFFile(const QString& value) { m_wrappedLayer->setDXFFile(value); }
    QString DXFFile() const { return m_wrappedLayer->DXFFile(); }

    // The layer as the viewer's interface: every member forwards to the wrapped object.
    graphics::clsGISStructurePrint& GISStructurePrint();
    // The same, sharing the ownership of `layer`, for the viewer's layer collection.
    static std::shared_ptr<graphics::clsGISStructurePrint> AsGISStructurePrint(const std::shared_ptr<clsGISDraw>& layer);

private:
    class Forwarder;

    std::shared_ptr<graphics::clsGISStructurePrint> m_wrappedLayer;
    bool m_layerOn = false;
    std::unique_ptr<Forwarder> m_interface;
};
