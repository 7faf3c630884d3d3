#pragma once

// The 3-D viewer's DXF line-layer interface: one object per layer, which reads the DXF file and
// holds its segments, extents, colour, drawing surface, height and transparency, and draws the
// layer on a map or a printed page. The viewer implements it and registers its class under
// kGISStructurePrintClassId; the program's own layers (clsGISDraw) implement it too, so that the
// viewer can hold them in its layer collection. It lives in the picture model because both the
// program and the viewer link this library.
//
// The 3-D scene draws a layer from its segments and rebuilds its drawing while the layer says
// it is stale; the drawing itself stays with the viewer.

#include "platform/draw/DrawSurface.h"
#include "platform/runtime/RuntimeFault.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace graphics {

// The class identifier under which the viewer's layer class is created.
inline const QString kGISStructurePrintClassId = QStringLiteral("Orvex.clsGISStructurePrint");

// The viewer's error number for a DXF file that cannot be read, and its text.
constexpr qint32 ERR_CANNOT_TRANSLATE_DXF_FILE = qint32(0x80040204u);
inline const QString kCannotTranslateDXFFileText = QStringLiteral("Error translating DXF file");

// A numbered error raised by a component, with the name of the class that raised it.
class ComponentFault : public RuntimeFault {
public:
    ComponentFault(qint32 number, const QString& source, const QString& description)
        : RuntimeFault(number, description), source_(source)
    {
    }
    const QString& source() const { return source_; }

private:
    QString source_;
};

// The world window mapped onto the printable page (yMax at its top edge) and the clip window.
struct PrintWindow {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double ClipXMin = 0, ClipXMax = 0, ClipYMin = 0, ClipYMax = 0;
};

class clsGISStructurePrint {
public:
    virtual ~clsGISStructurePrint() = default;

    // The drawing surface of DrawMap; not owned.
    virtual void setPictureBox(draw::Surface* value) = 0;
    virtual draw::Surface* PictureBox() const = 0;
    virtual QString KeyforClsGISStructurePrintsIAmIn() const = 0;
    virtual void setAlphaforTransparency(double value) = 0;
    virtual double AlphaforTransparency() const = 0;
    // A whole RGB number; 0 (black) in a new layer.
    virtual void setLayerColor(draw::Color value) = 0;
    virtual draw::Color LayerColor() const = 0;
    // Whether the 3-D scene draws the layer.
    virtual void setLayerOn(bool value) = 0;
    virtual bool LayerOn() const = 0;
    // Reads the file named by DXFFile. Raises ComponentFault ERR_CANNOT_TRANSLATE_DXF_FILE when
    // the file does not exist or cannot be read; a file without lines leaves the layer unread.
    virtual void Translate() = 0;
    virtual bool Translated() const = 0;
    virtual double MaxY() const = 0;
    virtual double MaxX() const = 0;
    virtual double MinY() const = 0;
    virtual double MinX() const = 0;
    // Setting the file makes the layer unread until the next successful Translate; the
    // extents keep their values until then.
    virtual void setDXFFile(const QString& value) = 0;
    virtual QString DXFFile() const = 0;
    virtual void setKeyforClsGISStructurePrintsIAmIn(const QString& value) = 0;
    // Draws the segments on PictureBox in LayerColor; nothing while unread or without a surface.
    virtual void DrawMap() = 0;
    // Maps the window xMin..xMax, yMax (top) .. yMin (bottom) onto the whole printable page of
    // objPrinter, clips to the clip window and draws the segments in black, one pixel wide;
    // nothing while unread. The surface's scale, clip and pen are as they were afterwards.
    virtual void PrintMap(draw::Surface* objPrinter, double xMin, double xMax, double yMin, double yMax,
                          double ClipXMin, double ClipXMax, double ClipYMin, double ClipYMax) = 0;
    // Draws segments on pbx in BorderColor with the pen given (width 0 is one pixel), in batches
    // of at most 8192; on a printer (bPrint) through `window` as PrintMap does. FillColor and
    // Fillmode do not apply to lines.
    virtual void PrintorDraw(std::span<const draw::Segment> X, draw::Surface* pbx, draw::Color BorderColor,
                             draw::Color FillColor, bool bPrint = false, const PrintWindow& window = {},
                             draw::Pen PenStyle = draw::Pen::Solid, int nWidth = 0, std::int32_t Fillmode = 0) = 0;
    virtual double Z() const = 0;
    virtual void setZ(double value) = 0;

    // The segments of the last successful Translate; none in a layer that holds no lines.
    virtual const std::vector<draw::Segment>& Segments() const
    {
        static const std::vector<draw::Segment> none;
        return none;
    }
    // Whether the 3-D scene must build its drawing of the layer again (file, colour or height
    // changed since it was last built); a layer without lines never is.
    virtual bool SceneDrawingStale() const { return false; }
    virtual void setSceneDrawingStale(bool) {}
};

// The largest number of segments handed to the surface in one call.
constexpr std::size_t kSegmentsPerBatch = 8192;

// Hands segments to the surface in batches of at most kSegmentsPerBatch, in order.
inline void DrawSegmentBatches(draw::Surface& surface, std::span<const draw::Segment> segments, draw::Color color)
{
    for (std::size_t first = 0; first < segments.size(); first += kSegmentsPerBatch)
        surface.Lines(segments.subspan(first, std::min(kSegmentsPerBatch, segments.size() - first)), color);
}

} // namespace graphics
