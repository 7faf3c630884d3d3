#pragma once

// The viewer's DXF line layer: reads a DXF file through the GIS library and draws its segments
// on a map surface or the printer. The program creates it by class identifier
// (graphics::kGISStructurePrintClassId); RegisterClasses puts its factory in the registry.

#include "app/picture/clsGISStructurePrint.h"
#include "platform/com/ComRegistry.h"

#include <QObject>
#include <QString>

#include <vector>

namespace viewer3d {

// A layer file of this size or more shows its reading in the status bar and the progress bar;
// reading takes about a tenth of a second a megabyte.
inline constexpr qint64 kLayerProgressBytes = qint64(4) << 20;

class clsGISStructurePrint : public QObject, public graphics::clsGISStructurePrint {
    Q_OBJECT
public:
    clsGISStructurePrint();

    void setPictureBox(draw::Surface* value) override { m_pictureBox = value; }
    draw::Surface* PictureBox() const override { return m_pictureBox; }
    QString KeyforClsGISStructurePrintsIAmIn() const override { return m_key; }
    void setKeyforClsGISStructurePrintsIAmIn(const QString& value) override { m_key = value; }
    void setAlphaforTransparency(double value) override { m_alpha = value; }
    double AlphaforTransparency() const override { return m_alpha; }
    void setLayerColor(draw::Color value) override;
    draw::Color LayerColor() const override { return m_color; }
    void setLayerOn(bool value) override { m_layerOn = value; }
    bool LayerOn() const override { return m_layerOn; }
    // Reads the file once, showing its progress when it is large (kLayerProgressBytes).
    void Translate() override;
    bool Translated() const override { return m_translated; }
    double MaxY() const override { return m_maxY; }
    double MaxX() const override { return m_maxX; }
    double MinY() const override { return m_minY; }
    double MinX() const override { return m_minX; }
    void setDXFFile(const QString& value) override;
    QString DXFFile() const override { return m_file; }
    void DrawMap() override;
    void PrintMap(draw::Surface* objPrinter, double xMin, double xMax, double yMin, double yMax, double ClipXMin,
                  double ClipXMax, double ClipYMin, double ClipYMax) override;
    void PrintorDraw(std::span<const draw::Segment> X, draw::Surface* pbx, draw::Color BorderColor,
                     draw::Color FillColor, bool bPrint = false, const graphics::PrintWindow& window = {},
                     draw::Pen PenStyle = draw::Pen::Solid, int nWidth = 0, std::int32_t Fillmode = 0) override;
    double Z() const override { return m_z; }
    void setZ(double value);

    // The segments of the last successful Translate.
    const std::vector<draw::Segment>& Segments() const override { return m_segments; }
    // Whether the 3-D scene must build its drawing of the layer again (file, colour or height
    // changed since it was last built).
    bool SceneDrawingStale() const override { return m_sceneDrawingStale; }
    void setSceneDrawingStale(bool value) override { m_sceneDrawingStale = value; }

signals:
    void NewDXFFile(viewer3d::clsGISStructurePrint* layer);

private:
    [[noreturn]] void Fail(const QString& description) const;

    draw::Surface* m_pictureBox = nullptr;
    QString m_key;
    double m_alpha = 1.0;
    draw::Color m_color = 0;
    bool m_layerOn = true;
    bool m_translated = false;
    QString m_file;
    double m_z = 0;
    double m_maxX = 0, m_maxY = 0, m_minX = 0, m_minY = 0;
    std::vector<draw::Segment> m_segments;
    bool m_sceneDrawingStale = true;
};

// The factory the registry keeps for the layer class.
com::Factory GISStructurePrintFactory();

// Registers the viewer's classes that the program creates by identifier. Registering twice
// keeps the first registration.
void RegisterClasses(com::Registry& registry = com::Registry::Instance());

} // namespace viewer3d
