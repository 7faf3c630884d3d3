#pragma once

// How a map goes on paper: as the map window shows it on screen, scaled whole onto the page.
// The map is fitted to the screen picture box's shape, so the printed window is the screen's
// window; the page takes that window with one scale for x and y, and beside it, in a column
// of its own, the colour legend as wide and as high as the screen's legend box, where on
// screen it may lie over the map. Text and posted symbols grow with the window, so that each
// keeps the share of the map it has on screen. The window and the legend column together are
// centred on the page.
//
// Everything follows from the printer (its printable area in device pixels and resolution)
// and the map window's last screen drawing, so the builders can ask at each step and get the
// same answer.

#include "platform/draw/DrawSurface.h"

#include <QSizeF>

namespace graphics {

class MapWindowHost;

// A scale rectangle: left, top, width and height in user units (height negative when y runs up).
struct ScaleRectangle {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class PrintedMapPage {
public:
    // The page of `printer` for a map whose screen picture is the window's picture box; without
    // a window, or before the window was ever shown, a picture box of the usual size.
    PrintedMapPage(const draw::Surface& printer, MapWindowHost* window);

    // The screen picture box in pixels: a map fitted on paper is fitted to its shape.
    QSizeF PictureSize() const { return {m_pictureWidth, m_pictureHeight}; }

    struct Layout {
        // The printer's scale: the map window whole and centred with the legend beside it.
        ScaleRectangle scale;
        // Printer pixels that stand for one pixel of the screen picture.
        double pixelRatio = 1;
        // The factor on font sizes that keeps printed text in proportion to the map.
        double textMagnification = 1;
        // The legend column's left edge and the legend's colour band width, in user units.
        double legendLeft = 0;
        double legendBandWidth = 0;
    };
    // The page for the map window (left, top, width, height as the screen scale would be). A
    // page or a window without size leaves the window as the scale and nothing magnified.
    Layout For(double left, double top, double width, double height) const;

private:
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    double m_printerPixelsPerInch = 96;
    double m_pictureWidth = 0;
    double m_pictureHeight = 0;
    double m_screenPixelsPerInch = 96;
    double m_legendWidth = 0;
};

} // namespace graphics
