#pragma once

// A map window for tests: recording surfaces for the picture box and the legend box, plain
// stored values for the rest, and a log of the polygon calls in order. Any setter can be made
// to fail, as a window that refuses an assignment would.

#include "app/picture/MapWindowHost.h"
#include "platform/draw/RecordingSurface.h"

#include <QStringList>

#include <stdexcept>

namespace graphics {

class RecordingMapWindowHost : public StoredMapWindowValues {
public:
    // The picture box `width` x `height` device pixels; the legend box as laid out
    // (795 x 4170 twips), hidden.
    explicit RecordingMapWindowHost(int width = 600, int height = 400)
        : pictureBox(width, height, false, QStringLiteral("GraphicsPictureBox")),
          legendBox(53, 278, false, QStringLiteral("pbxColorLegend"))
    {
        legendBox.setVisible(false);
    }

    draw::RecordingSurface pictureBox;
    draw::RecordingSurface legendBox;
    // When set, the PictureScale setters throw.
    bool refusePictureScale = false;
    // The calls of the polygon members, by name, in order.
    QStringList polygonCalls;
    bool polygonLinesVisible = false;

    draw::Surface* GraphicsPictureBox() override { return &pictureBox; }

    draw::Surface* ColorLegendBox() override { return &legendBox; }
    double ColorLegendLeft() const override { return m_legendLeft; }
    double ColorLegendTop() const override { return m_legendTop; }
    double ColorLegendWidth() const override { return m_legendWidth; }
    double ColorLegendHeight() const override { return m_legendHeight; }
    void setColorLegendLeft(double value) override { m_legendLeft = value; }
    void setColorLegendTop(double value) override { m_legendTop = value; }
    void setColorLegendWidth(double value) override { m_legendWidth = value; }
    void setColorLegendHeight(double value) override { m_legendHeight = value; }

    double ReferenceCircleWidth() const override { return ReferenceCircleWidthIn(pictureBox); }

    bool CostLineVisible(int index) const override { return m_costLines[CostLine(index)]; }
    void setCostLineVisible(int index, bool visible) override { m_costLines[CostLine(index)] = visible; }

    QString Caption() const override { return m_caption; }
    void setCaption(const QString& value) override { m_caption = value; }

    OverlayLabel GeneralMessageLabel() const override { return m_generalMessage; }
    void setGeneralMessageLabel(const OverlayLabel& value) override { m_generalMessage = value; }
    OverlayLabel NullPictureLabel() const override { return m_nullPicture; }
    void setNullPictureLabel(const OverlayLabel& value) override { m_nullPicture = value; }

    bool ViewerVisible() const override { return m_viewerVisible; }
    void setViewerVisible(bool value) override { m_viewerVisible = value; }

    void DrawPolygonOnPicture(clsMapStructure&) override { polygonCalls << QStringLiteral("DrawPolygonOnPicture"); }
    void PositionPolygonLineControls() override
    {
        polygonCalls << QStringLiteral("PositionPolygonLineControls");
        polygonLinesVisible = true;
    }
    void HidePolygonLineControls() override
    {
        polygonCalls << QStringLiteral("HidePolygonLineControls");
        polygonLinesVisible = false;
    }
    void ShowPolygonLineControls(bool visible) override
    {
        polygonCalls << QStringLiteral("ShowPolygonLineControls");
        polygonLinesVisible = visible;
    }

protected:
    void setPictureScale(int which, double value) override
    {
        if (refusePictureScale)
            throw std::runtime_error("the window refuses the scale");
        StoredMapWindowValues::setPictureScale(which, value);
    }

private:
    static int CostLine(int index)
    {
        if (index < 1 || index > 2)
            throw std::out_of_range("cost line index");
        return index - 1;
    }

    double m_legendLeft = 0, m_legendTop = 0, m_legendWidth = 0, m_legendHeight = 0;
    bool m_costLines[2] = {false, false};
    QString m_caption;
    OverlayLabel m_generalMessage{QStringLiteral("ERROR")};
    OverlayLabel m_nullPicture{QStringLiteral("Oops!")};
    bool m_viewerVisible = false;
};

} // namespace graphics
