#pragma once

// The colour band of the legend manager: a picture box the band is drawn on, with the lines of
// a continuous legend's interior control points and the two highlight boxes of the selected
// line over it. It speaks in band depth, the distance below its top edge divided by its height
// (0 at the top edge, 1 at the bottom, negative above), and reports presses, moves, releases
// and keys in that measure.

#include "platform/draw/painter/PictureBoxWidget.h"

#include <map>
#include <vector>

class LegendBandWidget : public draw::PictureBoxWidget {
    Q_OBJECT
public:
    explicit LegendBandWidget(QWidget* parent = nullptr);

    // Line elements 2 and up (CategoricalLine): loaded (an element already loaded is reused),
    // placed at a depth, shown; drawn black, or white while selected.
    void LoadLine(int index, double depth);
    void MoveLine(int index, double depth);
    void SetLineWhite(int index, bool white);
    void SetLineVisible(int index, bool visible);
    void UnloadLines();
    bool LineLoaded(int index) const { return m_lines.count(index) != 0; }
    bool LineVisible(int index) const;
    double LineDepth(int index) const;
    bool LineWhite(int index) const;
    // The loaded line elements, lowest index first.
    std::vector<int> LoadedLines() const;

    // The two highlight boxes (120 x 120 twips, light grey), centred on a depth: the left one
    // against the band's left edge, the right one against its right edge.
    void SetHighlightBoxes(bool visible, double depth);
    bool HighlightBoxesVisible() const { return m_boxesVisible; }
    double HighlightDepth() const { return m_boxDepth; }
    QRect HighlightLeft() const;
    QRect HighlightRight() const;

    double DepthAt(double y) const;
    int PixelRowOf(double depth) const;

signals:
    void MouseDown(Qt::MouseButton button, double depth);
    void MouseMove(Qt::MouseButtons buttons, double depth);
    void MouseUp(Qt::MouseButton button, double depth);
    void KeyDown(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Line {
        double depth = 0;
        bool visible = false;
        bool white = false;
    };
    std::map<int, Line> m_lines;
    bool m_boxesVisible = false;
    double m_boxDepth = 1;
};
