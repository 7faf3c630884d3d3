#pragma once

// The map-window family: the map window and its picture events, the polygon tools' windows,
// the layer control, the Format, Data Layers, plot radius, cost-line and Page Setup dialogs, and
// the picture on the clipboard.

#include "app/graphics/ThreeDViewHandOff.h"
#include "app/picture/MapWindowHost.h"
#include "app/ui/logic/mapwindow/MapOverlayModel.h"
#include "platform/runtime/Array1.h"
#include "viewer3d/control/Orvex.h"
#include "platform/draw/painter/PictureBoxWidget.h"

#include <QWidget>

#include <memory>
#include <vector>

class QFrame;
class colUserSamples;
namespace modSampleNodeQualification {
struct NewSamples;
}
class QLabel;
class QPushButton;
class MainWindowCalls;
namespace uilogic {
class MapInteractionController;
class MapPopupMenus;
class PolygonDoubleClick;
class WindowInterface;
}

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
    viewer3d::Orvex* Orvex1() const { return m_orvex; }
    QPushButton* cmdRememberUserDefined() const { return m_refresh; }
    QPushButton* cmdFinishedDrawingPolygon() const { return m_finished; }
    QLabel* Label1() const { return m_label1; }
    QLabel* lblGeneralMessage() const { return m_generalMessage; }

    // What the drawing pipeline sees of the window.
    graphics::MapWindowHost& Host();

    // Scale width and height of the picture when it was last drawn.
    double PlotTimeWidth() const;
    double PlotTimeHeight() const;
    // The scale of the picture last drawn on screen.
    double PictureScaleLeft() const;
    double PictureScaleTop() const;
    double PictureScaleWidth() const;
    double PictureScaleHeight() const;

    // The line controls that show the working polygon of the current level, in map units, and
    // the circles on its vertices while it is edited.
    const uilogic::MapOverlayModel& Overlay() const { return m_overlay; }
    // The cross-hair and the trace line of Shift Picture mode, shown or hidden by the picture
    // commands that end or start the mode; only the overlay is repainted.
    void SetShiftLinesVisible(bool visible);
    void SetTraceLineVisible(bool visible);
    uilogic::MapOverlayModel& Overlay() { return m_overlay; }
    // The legend box moves so that the point where it was grabbed lies under this point.
    void LegendDroppedAt(const QPointF& point);

    // The 3-D viewer control hosted in the window, as Orvex1.
    viewer3d::Orvex& ThreeDViewer() { return *m_orvex; }
    // Hands map pictures to Orvex1; none when the viewer cannot show a scene on this display.
    graphics::ThreeDViewHandOff* ThreeDHandOff();
    // Passes a GIS layer to the viewer's one layer list; the result is the layer the viewer
    // keeps, also when it held that very object already.
    viewer3d::clsGISStructurePrints::Layer AddGISLayer(viewer3d::clsGISStructurePrints::Layer& clsGIS,
                                                       const QString& Key, bool bReDrawImmediatelY);
    void RemoveGISLayerIfThere(const graphics::clsGISStructurePrint* clsGIS);
    // The viewer's picture.
    QWidget* pbxToDrawOn() const;

    // The plan view with GIS layers was zoomed (by a resize or a zoom gesture); only Restore clears it.
    bool GISViewWasZoomed() const { return m_gisViewWasZoomed; }
    void setGISViewWasZoomed(bool value) { m_gisViewWasZoomed = value; }

    // Fits the picture to the client area and puts "Finished" and "Refresh" near its top-right corner.
    void MatchThePictureToTheForm();

    // The cost-line pointer at pointer level alTheX: both are replaced by the curve point the
    // lines start from; the read-out goes to StatusReadout.
    void MoveTheCostLines(double& alTheX, double& alTheY);
    // "Cost Line Pointer On": the two lines are shown while it is checked.
    bool CostLinePointerOn() const { return m_costLinePointerOn; }
    void setCostLinePointerOn(bool on);

    // The points of a judgemental design on the picture (see modJudgementalSamples).
    void AddJudgementalVertices(long alNumberofNewSamples, const runtime::Array1<double>& adNewX,
                                const runtime::Array1<double>& adNewY, const runtime::Array1<double>& adNewZ,
                                colUserSamples& acolUserSamples, bool abThreeDimensional);
    void RevealJudgementalVertices(const colUserSamples& acolUserSamples, double adZCrossMin, double adZCrossMax);
    void ConvertJudementalSampleCollectionToStandardNewSampleArrays(const colUserSamples& acolUserDefinedSamples,
                                                                    modSampleNodeQualification::NewSamples& out);
    // Removes every user-placed sample point from the picture (the design is kept).
    void RemoveAllJudgementalVertices();
    // A point placed at a picture position (pixels) into the state's design; returns its key.
    QString PlaceJudgementalSample(const QPoint& position);
    int NumberOfJudgementalVertices() const;
    // "Refresh": names, stores and converts the design of the state.
    void cmdRememberUserDefined_Click();

    // The mouse on the picture: presses, moves and releases go to this controller in map units.
    uilogic::MapInteractionController& Interaction() { return *m_interaction; }
    // The user-placed sample picked last, 0 when none: the one the Delete key removes.
    long SelectedUserSample() const;
    // Where the gestures open the pop-up menus and set their items; null for the main
    // window's own hidden menus.
    void setMenuOpener(uilogic::MapPopupMenus* menus);
    // Whom the gestures ask, tell, redraw and apply the rules through; null for the main window.
    void setWindows(uilogic::WindowInterface* windows);
    // A double click on the picture goes here (it ends drawing, starts and ends editing); null
    // ignores it. The 300th edge of a polygon ends the drawing through it too.
    void setPolygonDoubleClick(uilogic::PolygonDoubleClick* handler);

signals:
    // The user closed the window with its close box: it was hidden.
    void HiddenByUser();
    // The current picture wants drawing again, in 2-D whatever the view (after a resize).
    void RedrawRequested();
    // A right press on the legend box: the main window's "Legend Manager" command.
    void LegendManagerRequested();
    // Text for the last panel of the main window's status bar.
    void StatusReadout(const QString& text);
    // A new judgemental design was named: the control panel's list takes it and selects it.
    void JudgementalDesignNamed();
    // The state changed what the commands may do: the main window applies its rules again.
    void EnablementMayHaveChanged();
    // A plain click on a picture of samples, in picture units, with half the size of a posted
    // datum as tolerances: the control panel lists the samples there.
    void PointInformationRequested(float x, float y, double xTolerance, double yTolerance);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class WindowHost;
    class LineOverlay;
    class InteractionWindow;
    class MainWindowMenus;
    friend class WindowHost;

    // A child of the picture box placed and sized in the picture's scale units; sizes are
    // positive whatever the direction of the scale.
    QRectF ScaleRectOf(const QWidget& child) const;
    void PlaceInScale(QWidget& child, double left, double top, double width, double height);
    bool Minimised() const;
    // The picture box has a new size: keep the scale's unit size, then the resize steps.
    void PictureResized();
    // The resize steps after the picture was fitted: buttons, legend, zoom, redraw.
    void ResizeSteps();
    void KeepTheLegendInside();
    void ZoomTheGISPlanViewToTheWindow();
    void PlaceCostLine(QFrame& line, const uilogic::OverlayLine& where);
    // A mouse event on the picture, handed to the controller; true when it was one.
    bool PictureMouseEvent(QEvent* event);

    draw::PictureBoxWidget* m_picture;
    draw::PictureBoxWidget* m_legend;
    QWidget* m_referenceCircle;
    QFrame* m_costLines[2];
    QPushButton* m_refresh;
    QPushButton* m_finished;
    QFrame* m_legendBorder;
    QLabel* m_label1;
    QLabel* m_generalMessage;
    LineOverlay* m_lineOverlay;
    std::unique_ptr<WindowHost> m_host;
    viewer3d::Orvex* m_orvex;
    std::unique_ptr<graphics::ThreeDViewHandOff> m_threeDHandOff;
    uilogic::MapOverlayModel m_overlay;
    bool m_gisViewWasZoomed = false;
    bool m_costLinePointerOn = false;
    QSize m_pictureSize;  // the picture's size when its scale was last kept
    // The last pointer position over the legend box, in the picture's units.
    double m_legendGrabX = 0;
    double m_legendGrabY = 0;
    bool m_legendDragging = false;
    bool m_hiddenByMinimising = false;
    std::unique_ptr<InteractionWindow> m_interactionWindow;
    std::unique_ptr<MainWindowMenus> m_mainWindowMenus;
    std::unique_ptr<MainWindowCalls> m_mainWindowCalls;
    std::unique_ptr<uilogic::MapInteractionController> m_interaction;
    uilogic::PolygonDoubleClick* m_doubleClick = nullptr;
    // Where the last press on the picture was on the screen: a pop-up menu opens there.
    QPoint m_pressGlobal;
};
