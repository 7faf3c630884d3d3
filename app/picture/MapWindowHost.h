#pragma once

// What the drawing pipeline reaches of the map window. The window implements it; tests use
// RecordingMapWindowHost. Positions and sizes of the child controls (legend box, labels) are in
// the scale units of the map picture box, since they sit inside it.

#include "platform/draw/DrawSurface.h"

#include <QString>

namespace graphics {

class clsMapStructure;

// The reference circle is a hidden shape of fixed size on screen (135 x 120 twips); its width
// read in map units sets the size of a posting circle at the current scale.
inline constexpr int kReferenceCircleWidthPixels = 9;
inline constexpr int kReferenceCircleHeightPixels = 8;

// The reference circle's width in the surface's current scale units (positive); 0 for a
// surface without width.
inline double ReferenceCircleWidthIn(const draw::Surface& surface)
{
    if (surface.Width() <= 0)
        return 0;
    const double perPixel = surface.ScaleWidth() / double(surface.Width());
    return kReferenceCircleWidthPixels * (perPixel < 0 ? -perPixel : perPixel);
}

// A label laid over the map picture (the null picture's texts).
struct OverlayLabel {
    QString caption;
    bool visible = false;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class MapWindowHost {
public:
    virtual ~MapWindowHost() = default;

    // The picture box maps and graphs are drawn on (its visibility through the surface).
    virtual draw::Surface* GraphicsPictureBox() = 0;

    // The colour-legend box: drawn on (and its own scale set) through the surface, placed and
    // sized in the map picture's scale units.
    virtual draw::Surface* ColorLegendBox() = 0;
    virtual double ColorLegendLeft() const = 0;
    virtual double ColorLegendTop() const = 0;
    virtual double ColorLegendWidth() const = 0;
    virtual double ColorLegendHeight() const = 0;
    virtual void setColorLegendLeft(double value) = 0;
    virtual void setColorLegendTop(double value) = 0;
    virtual void setColorLegendWidth(double value) = 0;
    virtual void setColorLegendHeight(double value) = 0;

    // The reference circle's width in the map picture's current scale units.
    virtual double ReferenceCircleWidth() const = 0;

    // The two vertical lines of the cost-benefit picture, 1 and 2.
    virtual bool CostLineVisible(int index) const = 0;
    virtual void setCostLineVisible(int index, bool visible) = 0;

    // Scale width and height of the picture at the last drawing; resizing rescales the zoom
    // rectangle by them.
    virtual double PlotTimeWidth() const = 0;
    virtual double PlotTimeHeight() const = 0;
    virtual void setPlotTimeWidth(double value) = 0;
    virtual void setPlotTimeHeight(double value) = 0;

    // The scale of the last drawing on screen. Callers ignore a failing assignment.
    virtual double PictureScaleLeft() const = 0;
    virtual double PictureScaleTop() const = 0;
    virtual double PictureScaleWidth() const = 0;
    virtual double PictureScaleHeight() const = 0;
    virtual void setPictureScaleLeft(double value) = 0;
    virtual void setPictureScaleTop(double value) = 0;
    virtual void setPictureScaleWidth(double value) = 0;
    virtual void setPictureScaleHeight(double value) = 0;

    // The value range handed to the 3-D view.
    virtual double AbsoluteMaximum() const = 0;
    virtual double AbsoluteMinimum() const = 0;
    virtual double MaximumEstimatedValue() const = 0;
    virtual double MinimumEstimatedValue() const = 0;
    virtual void setAbsoluteMaximum(double value) = 0;
    virtual void setAbsoluteMinimum(double value) = 0;
    virtual void setMaximumEstimatedValue(double value) = 0;
    virtual void setMinimumEstimatedValue(double value) = 0;

    virtual QString Caption() const = 0;
    virtual void setCaption(const QString& value) = 0;

    // The null picture's labels: the general message ("ERROR" as laid out) and the large one
    // ("Oops!" as laid out).
    virtual OverlayLabel GeneralMessageLabel() const = 0;
    virtual void setGeneralMessageLabel(const OverlayLabel& value) = 0;
    virtual OverlayLabel NullPictureLabel() const = 0;
    virtual void setNullPictureLabel(const OverlayLabel& value) = 0;

    // The 3-D viewer's container; the window shows either it or the picture box.
    virtual bool ViewerVisible() const = 0;
    virtual void setViewerVisible(bool value) = 0;

    // The working polygon. Drawing it on the structure's surface draws nothing unless the plan
    // view is shown, a polygon tool is on and the window holds a working polygon.
    virtual void DrawPolygonOnPicture(clsMapStructure& map) = 0;
    // Puts line control i - 1 on line i of the current level's working polygon and shows it.
    virtual void PositionPolygonLineControls() = 0;
    virtual void HidePolygonLineControls() = 0;
    virtual void ShowPolygonLineControls(bool visible) = 0;
};

// The members of a host that only keep what the drawing hands them: the plot-time size, the
// scale of the last drawing and the value range. Hosts derive from it and implement the rest.
class StoredMapWindowValues : public MapWindowHost {
public:
    double PlotTimeWidth() const override { return m_plotTime[0]; }
    double PlotTimeHeight() const override { return m_plotTime[1]; }
    void setPlotTimeWidth(double value) override { m_plotTime[0] = value; }
    void setPlotTimeHeight(double value) override { m_plotTime[1] = value; }

    double PictureScaleLeft() const override { return m_scale[0]; }
    double PictureScaleTop() const override { return m_scale[1]; }
    double PictureScaleWidth() const override { return m_scale[2]; }
    double PictureScaleHeight() const override { return m_scale[3]; }
    void setPictureScaleLeft(double value) override { setPictureScale(0, value); }
    void setPictureScaleTop(double value) override { setPictureScale(1, value); }
    void setPictureScaleWidth(double value) override { setPictureScale(2, value); }
    void setPictureScaleHeight(double value) override { setPictureScale(3, value); }

    double AbsoluteMaximum() const override { return m_range[0]; }
    double AbsoluteMinimum() const override { return m_range[1]; }
    double MaximumEstimatedValue() const override { return m_range[2]; }
    double MinimumEstimatedValue() const override { return m_range[3]; }
    void setAbsoluteMaximum(double value) override { m_range[0] = value; }
    void setAbsoluteMinimum(double value) override { m_range[1] = value; }
    void setMaximumEstimatedValue(double value) override { m_range[2] = value; }
    void setMinimumEstimatedValue(double value) override { m_range[3] = value; }

protected:
    // Keeps scale value `which` (left, top, width, height); a host that refuses an assignment
    // throws here.
    virtual void setPictureScale(int which, double value) { m_scale[which] = value; }

private:
    double m_plotTime[2] = {0, 0};
    double m_scale[4] = {0, 0, 0, 0};
    double m_range[4] = {0, 0, 0, 0};
};

} // namespace graphics
