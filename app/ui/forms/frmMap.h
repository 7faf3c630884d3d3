#pragma once

#include "app/graphics/common/MapWindowHost.h"
#include "app/ui/logic/MapOverlayModel.h"
#include "platform/draw/painter/PictureBoxWidget.h"

#include <QWidget>

#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

// The map window (caption "Plot" when it loads; a workspace reset clears it and a picture
// puts its main title there): the picture box the maps are drawn on, with the colour-legend
// box, the reference circle, the two cost lines, the null picture's two labels and the
// working polygon's line controls laid over it, and the container of the 3-D view beside it.
// The drawing pipeline reaches it through Host().
class frmMap : public QWidget {
    Q_OBJECT
public:
    explicit frmMap(QWidget* parent = nullptr);
    ~frmMap() override;

    draw::PictureBoxWidget* GraphicsPictureBox() const { return m_picture; }
    draw::PictureBoxWidget* pbxColorLegend() const { return m_legend; }
    QWidget* shpReferenceCircle() const { return m_referenceCircle; }
    // Cost lines 1 and 2; null for any other index.
    QFrame* TheCostLines(int index) const;
    QWidget* Orvex1() const { return m_viewer; }
    QPushButton* cmdRememberUserDefined() const { return m_refresh; }
    QLabel* Label1() const { return m_label1; }
    QLabel* lblGeneralMessage() const { return m_generalMessage; }

    // What the drawing pipeline sees of the window.
    graphics::MapWindowHost& Host();

    // Scale width and height of the picture when it was last drawn.
    double PlotTimeWidth() const { return m_plotTimeWidth; }
    double PlotTimeHeight() const { return m_plotTimeHeight; }
    // The scale of the picture last drawn on screen.
    double PictureScaleLeft() const { return m_pictureScale[0]; }
    double PictureScaleTop() const { return m_pictureScale[1]; }
    double PictureScaleWidth() const { return m_pictureScale[2]; }
    double PictureScaleHeight() const { return m_pictureScale[3]; }

    // The line controls that show the working polygon of the current level, in map units, and
    // the circles on its vertices while it is edited.
    const uilogic::MapOverlayModel& Overlay() const { return m_overlay; }

    // Removes every user-placed sample point and its circle from the picture.
    void RemoveAllJudgementalVertices();
    // Places a user-defined sample marker at a picture position (picture pixels).
    void AddJudgementalVertex(const QPoint& position);
    int NumberOfJudgementalVertices() const { return int(m_vertices.size()); }

signals:
    // The user closed the window with its close box: it was hidden.
    void HiddenByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class WindowHost;
    class LineOverlay;
    friend class WindowHost;

    // A child of the picture box placed and sized in the picture's scale units; sizes are
    // positive whatever the direction of the scale.
    QRectF ScaleRectOf(const QWidget& child) const;
    void PlaceInScale(QWidget& child, double left, double top, double width, double height);

    draw::PictureBoxWidget* m_picture;
    draw::PictureBoxWidget* m_legend;
    QWidget* m_referenceCircle;
    QFrame* m_costLines[2];
    QWidget* m_viewer;
    QPushButton* m_refresh;
    QLabel* m_label1;
    QLabel* m_generalMessage;
    LineOverlay* m_lineOverlay;
    std::unique_ptr<WindowHost> m_host;
    std::vector<QWidget*> m_vertices;
    uilogic::MapOverlayModel m_overlay;
    double m_plotTimeWidth = 0;
    double m_plotTimeHeight = 0;
    double m_pictureScale[4] = {0, 0, 0, 0};
    double m_range[4] = {0, 0, 0, 0};
};
