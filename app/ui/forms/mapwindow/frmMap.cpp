/*
 * Shows one plot window: a 2-D picture box and a 3-D viewer share the layout, and the picture box
 * carries the legend, the messages, the buttons and the overlay as child widgets. Mouse events on
 * the picture pass through eventFilter to PictureMouseEvent, which turns pixels into the picture's
 * scale units and hands them to the interaction controller; what the gestures leave in m_overlay
 * is painted by LineOverlay. A new size runs through PictureResized, which corrects the scale
 * first, and then ResizeSteps, which places the children and may ask for a redraw. The plot is not
 * drawn again here: RedrawRequested asks for that. Three adapter classes give the drawing code and
 * the controller access to this window, the windows around it and the pop-up menus.
 */
#include "app/ui/forms/mapwindow/frmMap.h"

#include "app/ui/forms/mapwindow/MapPictureEvents.h"
#include "viewer3d/control/OrvexPicture.h"

#include "app/picture/clsMapStructure.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/dialogs/frmNewSampleDesignName.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mapwindow/CostLines.h"
#include "app/ui/logic/mapwindow/MapInteractionController.h"
#include "app/ui/logic/mapwindow/PolygonDoubleClick.h"
#include "app/ui/logic/mapwindow/PolygonEditing.h"
#include "app/ui/logic/mapwindow/MapWindowGeometry.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/ui/logic/mapwindow/modJudgementalSamples.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Sizes of the controls as laid out, in pixels (15 twips each).
constexpr int kLegendWidthPixels = 53;    // 795 twips
constexpr int kLegendHeightPixels = 278;  // 4170 twips
// Until the user moves it, the legend box sits at these fractions of the picture box.
constexpr double kLegendLeftFraction = 0.7;
constexpr double kLegendTopFraction = 0.15;

// Text colour of both message labels; the constructor puts it in their palettes.
const QColor kMessageGreen(0, 128, 0);
// Outline of a judgemental sample that is not picked; a picked one is outlined in its own blue.
const QColor kSampleBorder(0x40, 0x40, 0x40);

// The buttons of a Qt mouse event as the picture's handlers count them.
int ButtonCode(Qt::MouseButtons buttons)
{
    // The codes are bits, so held buttons add up: left and middle together give kLeftButton | 4,
    // and no button gives 0. A press passes the one button that went down, a move passes all that
    // are held.
    return (buttons & Qt::LeftButton ? uilogic::kLeftButton : 0) | (buttons & Qt::RightButton ? uilogic::kRightButton : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

// The line controls of the working polygon, drawn over the picture in its current scale.
class frmMap::LineOverlay : public QWidget {
public:
    // The overlay is a child of the picture, and PictureResized gives it the picture's full
    // rectangle. Its own pixels are therefore the picture's pixels, and ToDevice results can be
    // painted without a further offset.
    LineOverlay(frmMap& window, draw::PictureBoxWidget* picture) : QWidget(picture), m_window(window)
    {
        setObjectName("Line1");
        // Presses and moves must fall through to the picture box, whose event filter runs the
        // gestures; the overlay covers the whole picture and would otherwise take them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    // Reads m_overlay afresh on each paint and keeps nothing, so code that changes the model has
    // to call update() on this widget for the change to show. Later shapes cover earlier ones: the
    // sample points come last and lie on top.
    void paintEvent(QPaintEvent*) override
    {
        const draw::ImageSurface& picture = m_window.m_picture->Surface();
        const uilogic::MapOverlayModel& overlay = m_window.m_overlay;
        // The model holds scale units and is converted at paint time, so the shapes follow a
        // changed picture scale without being rewritten.
        const auto device = [&picture](double x, double y) { return picture.ToDevice({x, y}); };
        QPainter painter(this);
        const auto drawLine = [&](const uilogic::OverlayLine& line, Qt::PenStyle style) {
            if (!line.Visible)
                return;
            painter.setPen(QPen(draw::ToQColor(line.Colour), 1, style));
            painter.drawLine(device(line.X1, line.Y1), device(line.X2, line.Y2));
        };
        for (const uilogic::OverlayLine& line : overlay.PolygonLineControls)
            drawLine(line, Qt::SolidLine);
        // Vertex circles and the zoom box are outlines only; the brush stays empty until the
        // sample points set their own.
        painter.setBrush(Qt::NoBrush);
        for (const uilogic::OverlayCircle& circle : overlay.VertexCircle) {
            if (!circle.Visible)
                continue;
            painter.setPen(QPen(draw::ToQColor(circle.Colour), 1));
            // Heights are subtracted because the model's Y counts upwards: a circle with Top 50
            // and Height 4 spans Y from 50 down to 46. normalized() swaps the corners if the
            // picture's scale runs the other way and the width or height comes out negative.
            painter.drawEllipse(QRectF(device(circle.Left, circle.Top),
                                       device(circle.Left + circle.Width, circle.Top - circle.Height))
                                    .normalized());
        }
        if (overlay.ZoomBox.Visible) {
            const uilogic::OverlayBox& box = overlay.ZoomBox;
            painter.setPen(QPen(Qt::black, box.BorderWidth, box.Dashed ? Qt::DashLine : Qt::SolidLine));
            painter.drawRect(QRectF(device(box.Left, box.Top), device(box.Left + box.Width, box.Top - box.Height))
                                 .normalized());
        }
        drawLine(overlay.XShiftLine, Qt::SolidLine);
        drawLine(overlay.YShiftLine, Qt::SolidLine);
        drawLine(overlay.TraceLine, Qt::DotLine);
        // Turned on only now, so the one-pixel lines above stay sharp and just the round sample
        // points are smoothed.
        painter.setRenderHint(QPainter::Antialiasing);
        for (const uilogic::OverlaySamplePoint& point : overlay.JudgementalSamplePoint) {
            if (!point.Visible)
                continue;
            const QColor colour = point.Picked ? QColor(0, 0, 255) : QColor(Qt::black);
            painter.setPen(QPen(point.Picked ? colour : kSampleBorder, 1));
            painter.setBrush(QBrush(colour, Qt::DiagCrossPattern));
            // The centre is in scale units but the radii are in pixels, so a sample point keeps
            // its size on screen at any zoom.
            painter.drawEllipse(device(point.Easting, point.Northing), uilogic::kUserSamplePointPixels / 2.0,
                                uilogic::kUserSamplePointPixels / 2.0);
        }
    }

private:
    frmMap& m_window;
};

// The window as the drawing code sees it. Rectangles go in and out in the picture's scale units
// and are converted on each call from the widgets' present pixels. Values not overridden here,
// such as the plot-time size and the stored picture scale, are kept by the base class.
class frmMap::WindowHost : public graphics::StoredMapWindowValues {
public:
    explicit WindowHost(frmMap& window) : w(window) {}

    draw::Surface* GraphicsPictureBox() override { return &w.m_picture->Surface(); }

    draw::Surface* ColorLegendBox() override { return &w.m_legend->Surface(); }
    double ColorLegendLeft() const override { return w.ScaleRectOf(*w.m_legend).left(); }
    double ColorLegendTop() const override { return w.ScaleRectOf(*w.m_legend).top(); }
    double ColorLegendWidth() const override { return w.ScaleRectOf(*w.m_legend).width(); }
    double ColorLegendHeight() const override { return w.ScaleRectOf(*w.m_legend).height(); }
    void setColorLegendLeft(double value) override { SetLegend(0, value); }
    void setColorLegendTop(double value) override { SetLegend(1, value); }
    void setColorLegendWidth(double value) override { SetLegend(2, value); }
    void setColorLegendHeight(double value) override { SetLegend(3, value); }

    double ReferenceCircleWidth() const override
    {
        return graphics::ReferenceCircleWidthIn(w.m_picture->Surface());
    }

    // isHidden() reads the line's own show flag. isVisible() would also be false whenever the map
    // window or its frame is hidden, and the state read back would then be wrong.
    bool CostLineVisible(int index) const override { return !CostLine(index).isHidden(); }
    void setCostLineVisible(int index, bool visible) override { CostLine(index).setVisible(visible); }

    QString Caption() const override { return w.windowTitle(); }
    void setCaption(const QString& value) override
    {
        w.setWindowTitle(value);
        // Inside an MDI area the frame has a title of its own, so it is set as well; elsewhere the
        // cast gives null and only the window's title changes.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget()))
            frame->setWindowTitle(value);
    }

    graphics::OverlayLabel GeneralMessageLabel() const override { return LabelOf(*w.m_generalMessage); }
    void setGeneralMessageLabel(const graphics::OverlayLabel& value) override { SetLabel(*w.m_generalMessage, value); }
    graphics::OverlayLabel NullPictureLabel() const override { return LabelOf(*w.m_label1); }
    void setNullPictureLabel(const graphics::OverlayLabel& value) override { SetLabel(*w.m_label1, value); }

    bool ViewerVisible() const override { return !w.m_orvex->isHidden(); }
    void setViewerVisible(bool value) override { w.m_orvex->setVisible(value); }

    void DrawPolygonOnPicture(graphics::clsMapStructure& map) override { modPolygonalCode::DrawPolygonOnPicture(map); }

    void PositionPolygonLineControls() override
    {
        // The model is rewritten first and the repaint requested after; update() only queues a
        // paint, which then reads the finished model.
        modPolygonalCode::LoadPolygonLineControls(w.m_overlay);
        w.m_lineOverlay->update();
    }

    void HidePolygonLineControls() override
    {
        modPolygonalCode::HidePolygonLineControls(w.m_overlay);
        w.m_lineOverlay->update();
    }

    void ShowPolygonLineControls(bool visible) override
    {
        // Showing again brings back the lines of the polygon as it is now.
        if (visible)
            PositionPolygonLineControls();
        else
            HidePolygonLineControls();
    }

private:
    // The index counts from 1. TheCostLines gives null for anything but 1 and 2, and since the
    // callers need a reference, that becomes an exception here.
    QFrame& CostLine(int index) const
    {
        QFrame* line = w.TheCostLines(index);
        if (!line)
            throw std::out_of_range("cost line index");
        return *line;
    }

    // Changes one part of the legend's rectangle, numbered 0 left, 1 top, 2 width, 3 height, and
    // places it again with the other three as they are. With the legend at (10, 50, 20, 30),
    // SetLegend(2, 25) places (10, 50, 25, 30). The new value is rounded to whole pixels, so
    // reading it back may differ slightly.
    void SetLegend(int which, double value)
    {
        QRectF r = w.ScaleRectOf(*w.m_legend);
        double parts[4] = {r.left(), r.top(), r.width(), r.height()};
        parts[which] = value;
        w.PlaceInScale(*w.m_legend, parts[0], parts[1], parts[2], parts[3]);
        // The pipeline placed it: a resize no longer puts it back at its laid-out place.
        w.m_legend->setProperty("placed", true);
    }

    graphics::OverlayLabel LabelOf(const QLabel& label) const
    {
        const QRectF r = w.ScaleRectOf(label);
        return {label.text(), !label.isHidden(), r.left(), r.top(), r.width(), r.height()};
    }

    void SetLabel(QLabel& label, const graphics::OverlayLabel& value)
    {
        label.setText(value.caption);
        w.PlaceInScale(label, value.left, value.top, value.width, value.height);
        label.setVisible(value.visible);
        // The overlay and the cost lines are siblings of the label, and MoveTheCostLines raises
        // the lines; without raise() they could cover the message.
        label.raise();
    }

    frmMap& w;
};

// What the mouse gestures reach of the window and of the windows around it.
class frmMap::InteractionWindow : public uilogic::MapInteractionWindow {
public:
    explicit InteractionWindow(frmMap& window) : w(window) {}

    const draw::Surface& Picture() const override { return w.m_picture->Surface(); }
    uilogic::PictureScale StoredPictureScale() const override
    {
        return {w.PictureScaleLeft(), w.PictureScaleTop(), w.PictureScaleWidth(), w.PictureScaleHeight()};
    }
    void setGISViewWasZoomed(bool value) override { w.m_gisViewWasZoomed = value; }
    void HideLegendBorder() override
    {
        // During a drag the border stays on, whatever the gesture code asks for; m_legendDragging
        // is set and cleared in eventFilter.
        if (!w.m_legendDragging)
            w.m_legendBorder->hide();
    }
    // This and the point information below leave as signals, so the map window does not need to
    // know who shows them.
    void StatusReadout(const QString& text) override { emit w.StatusReadout(text); }
    void MoveTheCostLines(double x, double y) override { w.MoveTheCostLines(x, y); }
    void ShowSinglePointID(float x, float y, double xTolerance, double yTolerance) override
    {
        emit w.PointInformationRequested(x, y, xTolerance, yTolerance);
    }
    void DisableAll() override
    {
        if (frmControlPanel* panel = Panel())
            panel->DisableAll();
    }
    void ConfigureSpatialInclusions() override { uilogic::ConfigureSpatialInclusionsOfState(State()); }
    void RepaintPanelEntries() override
    {
        frmControlPanel* panel = Panel();
        if (!panel)
            return;
        // The boxes are looked up by object name and a missing one is skipped. Size boxes are
        // tried only for 0 to 2, so for i = 5 just SearchParametersTextBox(5) is looked for.
        for (int i = 0; i <= 8; ++i) {
            if (QWidget* box = panel->findChild<QWidget*>(QString("SearchParametersTextBox(%1)").arg(i)))
                box->update();
            if (QWidget* box = i <= 2 ? panel->findChild<QWidget*>(QString("SizeBox(%1)").arg(i)) : nullptr)
                box->update();
        }
    }

private:
    // Asked again on each call, because the panel may be loaded or unloaded while the map window
    // lives. Null means no main window or no loaded panel, and the callers then do nothing.
    static frmControlPanel* Panel()
    {
        frmTheMainForm* main = frmTheMainForm::Instance();
        return main && main->ControlPanelIsLoaded() ? main->ControlPanel() : nullptr;
    }

    frmMap& w;
};

// The main window's hidden pop-up menus, found by name among its children; a pop-up opens
// where the last press on the picture was and does not wait for the choice.
class frmMap::MainWindowMenus : public uilogic::MapPopupMenus {
public:
    explicit MainWindowMenus(frmMap& window) : w(window) {}

    void SetItemEnabled(const QString& item, bool enabled) override
    {
        if (QAction* action = Item(item))
            action->setEnabled(enabled);
    }
    void SetItemChecked(const QString& item, bool checked) override
    {
        if (QAction* action = Item(item))
            action->setChecked(checked);
    }
    void Popup(const QString& menu) override
    {
        if (QMenu* popup = Menu(menu))
            popup->popup(w.m_pressGlobal);
    }

private:
    // window() climbs to the top-level window that holds the map, so a menu is found only if it is
    // a descendant of that window.
    QMenu* Menu(const QString& name) const { return w.window()->findChild<QMenu*>(name); }
    // Looks only at the direct actions of the two named menus, the picture helper first. An item
    // in a submenu or in another menu gives null, and the setters above then leave everything as
    // it was.
    QAction* Item(const QString& name) const
    {
        for (const QString& menu : {uilogic::MapMenu::PictureHelper, uilogic::MapMenu::Polygon})
            if (QMenu* popup = Menu(menu))
                for (QAction* action : popup->actions())
                    if (action->objectName() == name)
                        return action;
        return nullptr;
    }

    frmMap& w;
};

// The order of construction matters: the child widgets must exist before the adapters are put to
// use, and the adapters before the controller, which is given references to them.
// setPolygonDoubleClick comes after the controller because it passes the handler on to it.
frmMap::frmMap(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmMap");
    setWindowTitle("Plot");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picture = new draw::PictureBoxWidget("GraphicsPictureBox");
    m_picture->setMinimumSize(200, 150);
    layout->addWidget(m_picture, 1);
    // The 3-D view is hosted here; the window shows either it or the picture box.
    m_orvex = new viewer3d::Orvex;
    m_orvex->setObjectName("Orvex1");
    m_orvex->hide();
    // A box layout gives no room to a hidden widget, so whichever of the picture and the viewer is
    // shown fills the window.
    layout->addWidget(m_orvex, 1);

    m_legend = m_picture->AddChild("pbxColorLegend");
    m_legend->resize(kLegendWidthPixels, kLegendHeightPixels);

    // The template of the posting circles and vertex markers: never shown, only measured.
    m_referenceCircle = new QWidget(m_picture);
    m_referenceCircle->setObjectName("shpReferenceCircle");
    m_referenceCircle->resize(graphics::kReferenceCircleWidthPixels, graphics::kReferenceCircleHeightPixels);
    m_referenceCircle->hide();

    // The cost lines: blue, 2 pixels wide, placed in the graph's units by MoveTheCostLines.
    for (int i = 0; i < 2; ++i) {
        m_costLines[i] = new QFrame(m_picture);
        m_costLines[i]->setObjectName(QString("TheCostLines%1").arg(i + 1));
        m_costLines[i]->setFrameShape(QFrame::NoFrame);
        // The frame draws no border; the line the user sees is the widget's filled background in
        // the palette's Window colour.
        m_costLines[i]->setAutoFillBackground(true);
        QPalette blue = m_costLines[i]->palette();
        blue.setColor(QPalette::Window, QColor(0, 0, 255));
        m_costLines[i]->setPalette(blue);
        // MoveTheCostLines puts these lines where the pointer is working; if they took mouse
        // events, the picture would stop getting the moves that drive them.
        m_costLines[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_costLines[i]->setGeometry(0, 0, 2, 2);
        m_costLines[i]->hide();
    }

    // Siblings stack in the order they are made: the overlay lies over the legend and the cost
    // lines, and the labels and buttons created below lie over the overlay, until one of them is
    // raised.
    m_lineOverlay = new LineOverlay(*this, m_picture);

    m_label1 = new QLabel("Oops!", m_picture);
    m_label1->setObjectName("Label1");
    QFont heading = m_label1->font();
    heading.setPointSizeF(18);
    heading.setBold(true);
    m_label1->setFont(heading);
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->resize(300, 40);
    m_label1->hide();
    m_generalMessage = new QLabel("ERROR", m_picture);
    m_generalMessage->setObjectName("lblGeneralMessage");
    QFont message = m_generalMessage->font();
    message.setPointSizeF(9.75);
    m_generalMessage->setFont(message);
    m_generalMessage->setWordWrap(true);
    m_generalMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_generalMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_generalMessage->hide();
    for (QLabel* label : {m_label1, m_generalMessage}) {
        // Green whether or not the picture box takes input at the moment.
        QPalette green = label->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
            green.setColor(QPalette::All, role, kMessageGreen);
            green.setColor(QPalette::Disabled, role, kMessageGreen);
        }
        label->setPalette(green);
    }

    m_refresh = new QPushButton("Refresh", m_picture);
    m_refresh->setObjectName("cmdRememberUserDefined");
    // At 15 twips to the pixel this is 65 by 25 pixels.
    m_refresh->resize(975 / 15, 375 / 15);
    m_refresh->hide();
    connect(m_refresh, &QPushButton::clicked, this, &frmMap::cmdRememberUserDefined_Click);
    m_finished = new QPushButton("Finished", m_picture);
    m_finished->setObjectName("cmdFinishedDrawingPolygon");
    m_finished->resize(990 / 15, 330 / 15);
    m_finished->hide();

    // The single-line border the legend box wears while the pointer is over it.
    m_legendBorder = new QFrame(m_legend);
    m_legendBorder->setObjectName("LegendBorder");
    m_legendBorder->setFrameShape(QFrame::Box);
    // The border fills the legend box, so it has to let the mouse through for the legend's event
    // filter to go on seeing it.
    m_legendBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_legendBorder->hide();
    // Without tracking, Qt sends moves only while a button is held. The legend needs moves with no
    // button down to show its border and record the grab point, and the picture needs them to pass
    // plain pointer movement to the controller.
    m_legend->setMouseTracking(true);
    m_legend->installEventFilter(this);
    m_picture->setMouseTracking(true);
    m_picture->installEventFilter(this);

    connect(m_picture, &draw::PictureBoxWidget::Resized, this, &frmMap::PictureResized);

    // The viewer asks for the block arrays while it builds or paints its grid; it is answered
    // at once with the arrays as they stand, and a refusal leaves it drawing with what it has.
    m_orvex->setbLetUserEditLegend(false);
    m_orvex->setSubtitle(QString());
    m_orvex->setbShowLabelsTab(false);
    // The map window keeps no stored values for the view.
    m_orvex->ReadProperties({});
    // Beside the view's toolbar the user may hide the basic options and open the lighting
    // options.
    m_orvex->setshowHideBasicOptionsCheckbox(-1);
    m_orvex->setshowHideLightingOptionsCheckbox(-1);
    // These handlers read State() at the moment of the request, so they pass the arrays that are
    // current then and not those present when the window was built.
    connect(m_orvex, &viewer3d::Orvex::NeedArrays, this, [this] {
        (void)m_orvex->PassArrays(State().ResultValues, State().IncludeFlags, State().ResultValues);
    });
    connect(m_orvex, &viewer3d::Orvex::NeedValueAndIncludeArrays, this, [this] {
        (void)m_orvex->PassValueAndIncludeArrays(State().ResultValues, State().IncludeFlags);
    });
    connect(m_orvex, &viewer3d::Orvex::NeedValueArray, this, [this] {
        (void)m_orvex->PassValueArray(State().ResultValues);
    });
    // A function is handed over and not the name itself, so the file name is looked up when it is
    // asked for.
    m_orvex->SetPrintSource([] { return State().WorkspaceFileName; });
    m_host = std::make_unique<WindowHost>(*this);
    m_interactionWindow = std::make_unique<InteractionWindow>(*this);
    m_mainWindowMenus = std::make_unique<MainWindowMenus>(*this);
    // The main window passed on is the one that exists while this window is being built.
    m_mainWindowCalls = std::make_unique<MainWindowCalls>(frmTheMainForm::Instance());
    m_interaction = std::make_unique<uilogic::MapInteractionController>(m_overlay, *m_interactionWindow,
                                                                         *m_mainWindowCalls, *m_mainWindowMenus);
    // The picture's drops, Delete key and double clicks go to the polygon editing.
    setPolygonDoubleClick(new MapPictureEvents(*this));
    resize(640, 480);
}

// Defined here, where WindowHost, InteractionWindow and MainWindowMenus are complete types, as
// unique_ptr requires in order to delete them.
frmMap::~frmMap() = default;

long frmMap::SelectedUserSample() const { return m_interaction->SelectedUserSample(); }

// Null puts the window's own MainWindowMenus back in charge; setWindows does the same with the
// main window calls.
void frmMap::setMenuOpener(uilogic::MapPopupMenus* menus)
{
    m_interaction->setMenus(menus ? *menus : static_cast<uilogic::MapPopupMenus&>(*m_mainWindowMenus));
}

void frmMap::setWindows(uilogic::WindowInterface* windows)
{
    m_interaction->setWindows(windows ? *windows : static_cast<uilogic::WindowInterface&>(*m_mainWindowCalls));
}

// The handler is kept in two places: PictureMouseEvent calls m_doubleClick for a left double
// click, and the controller has its own reference to it. The object must stay valid until another
// is set; null switches the double click off here.
void frmMap::setPolygonDoubleClick(uilogic::PolygonDoubleClick* handler)
{
    m_doubleClick = handler;
    m_interaction->setPolygonDoubleClick(handler);
}

graphics::MapWindowHost& frmMap::Host() { return *m_host; }

// These six are values stored in the host, not the picture's present scale. The two can differ
// after a resize, which is why ZoomTheGISPlanViewToTheWindow passes on both.
double frmMap::PlotTimeWidth() const { return m_host->PlotTimeWidth(); }
double frmMap::PlotTimeHeight() const { return m_host->PlotTimeHeight(); }
double frmMap::PictureScaleLeft() const { return m_host->PictureScaleLeft(); }
double frmMap::PictureScaleTop() const { return m_host->PictureScaleTop(); }
double frmMap::PictureScaleWidth() const { return m_host->PictureScaleWidth(); }
double frmMap::PictureScaleHeight() const { return m_host->PictureScaleHeight(); }

QFrame* frmMap::TheCostLines(int index) const
{
    return index == 1 || index == 2 ? m_costLines[index - 1] : nullptr;
}

// Gives a child's rectangle in the picture's scale units. The sizes are positive even where the
// scale counts upwards, so the lower edge is then top minus height and QRectF::bottom() must not
// be used for it. With 600 pixels showing 1200 units, a legend 53 pixels wide comes out 106 units
// wide. A picture without pixels gives sizes of 0.
QRectF frmMap::ScaleRectOf(const QWidget& child) const
{
    draw::ImageSurface& picture = m_picture->Surface();
    // geometry() is relative to the parent, so the child must sit directly in the picture box.
    const QRect g = child.geometry();
    const QPointF topLeft = picture.FromDevice(QPointF(g.topLeft()));
    const double perPixelX = picture.Width() > 0 ? std::abs(picture.ScaleWidth()) / picture.Width() : 0;
    const double perPixelY = picture.Height() > 0 ? std::abs(picture.ScaleHeight()) / picture.Height() : 0;
    return {topLeft.x(), topLeft.y(), g.width() * perPixelX, g.height() * perPixelY};
}

// The reverse of ScaleRectOf: 106 units at half a pixel per unit become 53 pixels. If the scale
// has no width or height the child stays where it is, since the division below would have no
// meaning.
void frmMap::PlaceInScale(QWidget& child, double left, double top, double width, double height)
{
    draw::ImageSurface& picture = m_picture->Surface();
    if (picture.ScaleWidth() == 0 || picture.ScaleHeight() == 0)
        return;
    const QPointF topLeft = picture.ToDevice({left, top});
    const double pixelsX = picture.Width() / std::abs(picture.ScaleWidth());
    const double pixelsY = picture.Height() / std::abs(picture.ScaleHeight());
    // std::lround has no defined result for NaN or for values out of its range, and the result
    // must also fit an int. Values are therefore held within a million pixels either way, and a
    // non-finite one becomes 0.
    const auto pixels = [](double v) {
        return std::isfinite(v) ? int(std::lround(std::clamp(v, -1e6, 1e6))) : 0;
    };
    child.setGeometry(pixels(topLeft.x()), pixels(topLeft.y()), std::max(0, pixels(std::abs(width) * pixelsX)),
                      std::max(0, pixels(std::abs(height) * pixelsY)));
}

viewer3d::clsGISStructurePrints::Layer frmMap::AddGISLayer(viewer3d::clsGISStructurePrints::Layer& clsGIS,
                                                           const QString& Key, bool bReDrawImmediatelY)
{
    return m_orvex->AddGISLayer(clsGIS, Key, bReDrawImmediatelY);
}

QWidget* frmMap::pbxToDrawOn() const { return m_orvex->pbxToDrawOn(); }

// Null as long as the viewer cannot display 3-D, which is tested on each call. The hand-off object
// is made at the first successful call and kept by the window, so later calls return the same one.
// It asks for the three-dimensional flag through a function and so sees later changes of it.
graphics::ThreeDViewHandOff* frmMap::ThreeDHandOff()
{
    if (!m_orvex->bCanDisplay3D())
        return nullptr;
    if (!m_threeDHandOff)
        m_threeDHandOff = std::make_unique<graphics::ThreeDViewHandOff>(
            *m_orvex, [] { return State().ThreeDimensionalFramework; });
    return m_threeDHandOff.get();
}

void frmMap::RemoveGISLayerIfThere(const graphics::clsGISStructurePrint* clsGIS)
{
    m_orvex->getClsGISLayers().RemoveGISLayerIfThere(clsGIS);
}

bool frmMap::Minimised() const
{
    // In an MDI area it is the frame that is minimised, not this widget, so the parent is asked
    // too.
    return isMinimized() || (parentWidget() && parentWidget()->isMinimized());
}

// The layout passes over a hidden widget, so the picture behind the 3-D view would keep its old
// size unless it is set by hand. A minimised window is left out because its small rectangle is not
// a size to fit to.
void frmMap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With the 3-D view shown the hidden picture is only refitted; nothing is drawn.
    if (m_picture->isHidden() && !Minimised())
        m_picture->setGeometry(rect());
}

void frmMap::MatchThePictureToTheForm()
{
    // The comparison also ends a possible loop: setGeometry can lead back here through Resized,
    // PictureResized and ResizeSteps, and the second time the rectangles already agree.
    if (!m_picture->isHidden() && m_picture->geometry() != rect())
        m_picture->setGeometry(rect());
    draw::ImageSurface& picture = m_picture->Surface();
    const uilogic::PictureScale scale{picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                                      picture.ScaleHeight()};
    const double unitsPerPixel = picture.Width() > 0 ? std::abs(scale.Width) / picture.Width() : 0;
    for (QPushButton* button : {m_finished, m_refresh}) {
        double left = 0, top = 0;
        // ButtonPlace works in scale units, so the button's pixel width is converted first: 66
        // pixels at 2 units per pixel are passed as 132.
        uilogic::ButtonPlace(scale, button->width() * unitsPerPixel, left, top);
        const QPointF at = picture.ToDevice({left, top});
        // A scale that gives no finite position leaves the button where it was.
        if (std::isfinite(at.x()) && std::isfinite(at.y()))
            button->move(int(std::lround(at.x())), int(std::lround(at.y())));
    }
}

void frmMap::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Remembers why the window went out of sight. After an ordinary hide the flag is false, and
    // showing the window again starts no redraw of its own.
    m_hiddenByMinimising = Minimised();
}

void frmMap::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restored from the minimised frame: the picture comes back at the same size, drawn again.
    if (m_hiddenByMinimising) {
        // Cleared before the steps run, so one restore leads to one pass.
        m_hiddenByMinimising = false;
        ResizeSteps();
    }
}

// Runs on each change of the picture box's size. The scale has to be put right before ResizeSteps,
// because the placing of the buttons and the legend converts through it.
void frmMap::PictureResized()
{
    draw::ImageSurface& picture = m_picture->Surface();
    const QSize now = m_picture->size();
    // The user scale keeps its origin and its unit size: a larger box shows more of the picture.
    const bool pixelScale = picture.ScaleLeft() == 0 && picture.ScaleTop() == 0 &&
                            picture.ScaleWidth() == now.width() && picture.ScaleHeight() == now.height();
    // Multiplying by the ratio of new to old size keeps the units per pixel: 1200 units over 600
    // pixels become 1800 over 900. A scale that already equals the new pixel size is left alone,
    // and on the first call there is no earlier size to compare with.
    if (!pixelScale && m_pictureSize.width() > 0 && m_pictureSize.height() > 0 && !now.isEmpty())
        picture.setScale(picture.ScaleLeft(), picture.ScaleTop(),
                         picture.ScaleWidth() * now.width() / m_pictureSize.width(),
                         picture.ScaleHeight() * now.height() / m_pictureSize.height());
    // An empty size is not remembered, so after shrinking to nothing and back the ratio is still
    // taken from the last real size.
    if (!now.isEmpty())
        m_pictureSize = now;
    m_lineOverlay->setGeometry(m_picture->rect());
    // An unset property reads as false. Until SetLegend or LegendDroppedAt sets it, the legend
    // follows its fractions: in a box of 600 by 400 it goes to (420, 60).
    if (!m_legend->property("placed").toBool())
        m_legend->move(int(std::lround(kLegendLeftFraction * m_picture->width())),
                       int(std::lround(kLegendTopFraction * m_picture->height())));
    ResizeSteps();
}

// With a null picture nothing is done at all, and with no picture content only the buttons are
// placed. Otherwise the legend is brought back inside before any redraw is asked for. While
// minimised no redraw is requested; showEvent runs these steps again on the restore.
void frmMap::ResizeSteps()
{
    ProgramState& s = State();
    if (s.ANullPictureIsPresent)
        return;
    MatchThePictureToTheForm();
    if (s.PictureContent <= 0)
        return;
    if (!Minimised() && !m_legend->isHidden())
        KeepTheLegendInside();
    // A GIS view in the XY plane is zoomed to follow the window, and ZoomTheGISPlanViewToTheWindow
    // asks for a redraw only if the zoom changed. Contents 2 and 12, other views and missing
    // properties take the plain redraw below.
    const clsPictureProperties* properties = s.PictureProperties.get();
    if (properties && properties->ShowingGIS && properties->ShowingXY && s.PictureContent != 2 &&
        s.PictureContent != 12) {
        ZoomTheGISPlanViewToTheWindow();
    } else if (!Minimised()) {
        emit RedrawRequested();
    }
    m_lineOverlay->update();
}

// Only the flags change; the lines appear at the coordinates the model already holds. The trace
// line works the same way.
void frmMap::SetShiftLinesVisible(bool visible)
{
    m_overlay.XShiftLine.Visible = visible;
    m_overlay.YShiftLine.Visible = visible;
    m_lineOverlay->update();
}

void frmMap::SetTraceLineVisible(bool visible)
{
    m_overlay.TraceLine.Visible = visible;
    m_lineOverlay->update();
}

// Does not mark the legend as placed, so one that nobody has moved goes back to its fractions at
// the next resize. It is moved only if KeepLegendInside changed its position.
void frmMap::KeepTheLegendInside()
{
    draw::ImageSurface& picture = m_picture->Surface();
    const QRectF r = ScaleRectOf(*m_legend);
    double left = r.left(), top = r.top();
    uilogic::KeepLegendInside({picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(), picture.ScaleHeight()},
                              r.width(), left, top);
    if (left != r.left() || top != r.top())
        PlaceInScale(*m_legend, left, top, r.width(), r.height());
}

// PictureProperties must not be null here; ResizeSteps tests it before calling.
void frmMap::ZoomTheGISPlanViewToTheWindow()
{
    if (Minimised())
        return;
    ProgramState& s = State();
    draw::ImageSurface& picture = m_picture->Surface();
    double plotTimeWidth = PlotTimeWidth();
    double plotTimeHeight = PlotTimeHeight();
    const bool zoomed = uilogic::FollowTheWindowWithTheZoom(
        *s.PictureProperties, picture.ScaleWidth(), picture.ScaleHeight(), plotTimeWidth, plotTimeHeight,
        {PictureScaleLeft(), PictureScaleTop(), PictureScaleWidth(), PictureScaleHeight()});
    // The plot-time sizes were handed over as local copies for FollowTheWindowWithTheZoom to
    // adjust, and are written back even when it reports no zoom.
    m_host->setPlotTimeWidth(plotTimeWidth);
    m_host->setPlotTimeHeight(plotTimeHeight);
    if (zoomed) {
        m_gisViewWasZoomed = true;
        emit RedrawRequested();
    }
}

bool frmMap::eventFilter(QObject* watched, QEvent* event)
{
    draw::ImageSurface& picture = m_picture->Surface();
    if (watched == m_legend) {
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse)
            return QWidget::eventFilter(watched, event);
        // The event's position is relative to the legend, so it goes to the picture's pixels first
        // and then to scale units, the form in which the grab point is kept.
        const QPointF inPicture = picture.FromDevice(m_legend->mapToParent(mouse->position()));
        switch (event->type()) {
        case QEvent::MouseMove:
            // The grab point follows the pointer only while no button is down. It therefore stands
            // still during a drag and holds the place where the legend was taken hold of.
            if (mouse->buttons() == Qt::NoButton) {
                m_legendBorder->setGeometry(m_legend->rect());
                m_legendBorder->show();
                m_legendGrabX = inPicture.x();
                m_legendGrabY = inPicture.y();
            }
            // Returning true ends the event here, so a move, press or release on the legend does
            // not also start a gesture on the picture under it.
            return true;
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::RightButton)
                emit LegendManagerRequested();
            else if (mouse->button() == Qt::LeftButton)
                m_legendDragging = true;
            return true;
        case QEvent::MouseButtonRelease:
            // Qt sends the release to the widget where the press began, so the pointer may by now
            // be outside the legend or even the picture. In the latter case the legend stays where
            // it was and only the drag ends.
            if (mouse->button() == Qt::LeftButton && m_legendDragging) {
                m_legendDragging = false;
                // Dropped where the pointer is, when that is on the picture.
                if (m_picture->rect().contains(m_legend->mapToParent(mouse->position()).toPoint()))
                    LegendDroppedAt(inPicture);
            }
            return true;
        default:
            return QWidget::eventFilter(watched, event);
        }
    }
    // The result is not used: the event goes on to the picture box as well, after the gesture code
    // has seen it.
    if (watched == m_picture)
        PictureMouseEvent(event);
    return QWidget::eventFilter(watched, event);
}

// Translates a mouse event into a controller call in scale units and returns false for other
// events. An exception from a gesture is caught here, so it does not pass through Qt's event
// handling, and the overlay is repainted to show what was changed up to then.
bool frmMap::PictureMouseEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    // The cast relies on the test above, which lets through only event types that Qt delivers as
    // QMouseEvent.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF at = m_picture->Surface().FromDevice(mouse->position());
    try {
        switch (type) {
        case QEvent::MouseButtonDblClick:
            // The second press of a left double click is the double click, not another press.
            if (mouse->button() == Qt::LeftButton) {
                if (m_doubleClick)
                    m_doubleClick->GraphicsPictureBox_DblClick();
                break;
            }
            [[fallthrough]];
        // A double click of another button arrives here too, so two quick right clicks count as
        // two presses.
        case QEvent::MouseButtonPress:
            // Stored before mouseDown, because a menu opened during that call pops up at this
            // point.
            m_pressGlobal = mouse->globalPosition().toPoint();
            m_interaction->mouseDown(ButtonCode(mouse->button()), at.x(), at.y());
            break;
        case QEvent::MouseMove:
            m_interaction->mouseMove(ButtonCode(mouse->buttons()), at.x(), at.y());
            break;
        // Only the release is left for this branch. Qt also sends a release after a double click,
        // so mouseUp can run without a mouseDown directly before it and must cope with that.
        default:
            m_interaction->mouseUp(at.x(), at.y());
            break;
        }
    } catch (const std::exception&) {
        // A gesture on a level or a line the arrays do not hold changes nothing further.
    }
    // Only the overlay is painted again; the picture under it is redrawn by the gestures
    // that change the view, once, at their release.
    m_lineOverlay->update();
    return true;
}

// The new place is worked out from the drop point, the grab point and the old corner; the size
// stays the same. The legend's scale gets a negative height so that its Y counts upwards like the
// picture's: with top 500 and height 100, its lower edge is 400.
void frmMap::LegendDroppedAt(const QPointF& point)
{
    const QRectF r = ScaleRectOf(*m_legend);
    double left = r.left(), top = r.top();
    uilogic::LegendDropPlace(point.x(), point.y(), m_legendGrabX, m_legendGrabY, left, top);
    PlaceInScale(*m_legend, left, top, r.width(), r.height());
    // From now on PictureResized leaves the legend where the user put it.
    m_legend->setProperty("placed", true);
    // The legend's own scale is its rectangle in the picture's units; it is not redrawn.
    m_legend->Surface().setScale(left, top, r.width(), -r.height());
}

// Turns a line in scale units into the rectangle of a thin widget. End points at pixels (120, 300)
// and (120, 40) give left 120, top 40, width 2 and height 260. If an end is not finite, the line
// keeps its former place.
void frmMap::PlaceCostLine(QFrame& line, const uilogic::OverlayLine& where)
{
    draw::ImageSurface& picture = m_picture->Surface();
    const QPointF a = picture.ToDevice({where.X1, where.Y1});
    const QPointF b = picture.ToDevice({where.X2, where.Y2});
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return;
    const auto px = [](double v) { return int(std::lround(std::clamp(v, -1e6, 1e6))); };
    // Two pixels across the line, its length along it.
    const int left = std::min(px(a.x()), px(b.x())), top = std::min(px(a.y()), px(b.y()));
    const int width = std::max(2, std::abs(px(a.x()) - px(b.x())));
    const int height = std::max(2, std::abs(px(a.y()) - px(b.y())));
    line.setGeometry(left, top, width, height);
}

// Both arguments go in as the pointer's position and come back as the point the lines were set to.
// InteractionWindow passes its own copies, so its caller does not see that change.
void frmMap::MoveTheCostLines(double& alTheX, double& alTheY)
{
    ProgramState& s = State();
    const uilogic::CostLinePointer p =
        uilogic::MoveTheCostLines(s.CostCurveLevels, s.CostCurveCosts, s.DecisionFramework, alTheX, alTheY);
    PlaceCostLine(*m_costLines[0], p.Vertical);
    PlaceCostLine(*m_costLines[1], p.Horizontal);
    for (QFrame* line : m_costLines) {
        // The lines are moved even while switched off, so they are in the right place once they
        // are shown; the status readout is sent in both cases.
        line->setVisible(m_costLinePointerOn);
        line->raise();
    }
    const clsPictureProperties* properties = s.PictureProperties.get();
    emit StatusReadout(uilogic::CostLineReadout(p.X, p.Y, properties ? properties->CurrentXAxisNumberFormat : QString(),
                                                properties ? properties->CurrentYAxisNumberFormat : QString()));
    alTheX = p.X;
    alTheY = p.Y;
}

// Shows or hides the lines where they last stood; only MoveTheCostLines moves them.
void frmMap::setCostLinePointerOn(bool on)
{
    m_costLinePointerOn = on;
    for (QFrame* line : m_costLines)
        line->setVisible(on);
}

// The sample methods from here on that change m_overlay end with a repaint request, since the
// model itself tells nobody of its changes. The conversion to sample arrays leaves the overlay
// alone and needs none.
void frmMap::AddJudgementalVertices(long alNumberofNewSamples, const runtime::Array1<double>& adNewX,
                                    const runtime::Array1<double>& adNewY, const runtime::Array1<double>& adNewZ,
                                    colUserSamples& acolUserSamples, bool abThreeDimensional)
{
    modJudgementalSamples::AddJudgementalVertices(alNumberofNewSamples, adNewX, adNewY, adNewZ, acolUserSamples,
                                                  abThreeDimensional, m_overlay);
    m_lineOverlay->update();
}

void frmMap::RevealJudgementalVertices(const colUserSamples& acolUserSamples, double adZCrossMin, double adZCrossMax)
{
    modJudgementalSamples::RevealJudgementalVertices(acolUserSamples, adZCrossMin, adZCrossMax, m_overlay);
    m_lineOverlay->update();
}

void frmMap::ConvertJudementalSampleCollectionToStandardNewSampleArrays(const colUserSamples& acolUserDefinedSamples,
                                                                        modSampleNodeQualification::NewSamples& out)
{
    modJudgementalSamples::ConvertJudementalSampleCollectionToStandardNewSampleArrays(acolUserDefinedSamples, out);
}

void frmMap::RemoveAllJudgementalVertices()
{
    modJudgementalSamples::RemoveAllJudgementalVertices(m_overlay);
    m_lineOverlay->update();
}

// Counts the points now shown, not the entries held: a point whose Visible flag is off is left
// out.
int frmMap::NumberOfJudgementalVertices() const
{
    int shown = 0;
    for (const uilogic::OverlaySamplePoint& point : m_overlay.JudgementalSamplePoint)
        shown += point.Visible ? 1 : 0;
    return shown;
}

// Takes a position in the picture's pixels and returns the key that PlaceUserSample gives. The
// collection is created with the first sample if the program state has none yet.
QString frmMap::PlaceJudgementalSample(const QPoint& position)
{
    ProgramState& s = State();
    if (!s.UserSamples)
        s.UserSamples = std::make_shared<colUserSamples>();
    const QPointF at = m_picture->Surface().FromDevice(QPointF(position));
    const clsPictureProperties* properties = s.PictureProperties.get();
    // In three dimensions the sample goes to the middle of the shown depth slice: limits of 2 and
    // 6 give 4. Otherwise, or without picture properties, the depth is 0.
    const double depth =
        s.ThreeDimensionalFramework && properties ? (properties->ZCrossMin + properties->ZCrossMax) / 2 : 0;
    const QString key = modJudgementalSamples::PlaceUserSample(*s.UserSamples, m_overlay, at.x(), at.y(), depth);
    m_lineOverlay->update();
    return key;
}

// Supplies the steps that need a window as functions, so RememberUserDefinedDesign can run the
// sequence without knowing the dialog, the message box or the signals behind them.
void frmMap::cmdRememberUserDefined_Click()
{
    modJudgementalSamples::RefreshCalls calls;
    calls.NameTheDesign = [this] {
        frmNewSampleDesignName dialog(this);
        // The database has to be set before the dialog is shown, and the name is read after
        // ShowTheForm returns, while the dialog still exists.
        dialog.setPlexaFile(State().WorkspaceDatabase);
        dialog.ShowTheForm();
        return dialog.DesignName();
    };
    calls.ShowMessage = [](const QString& text) { ui::MsgBox(text); };
    calls.FillInTheJudgementalComboBox = [this] { emit JudgementalDesignNamed(); };
    calls.ControlMenuAndToolBarProperties = [this] { emit EnablementMayHaveChanged(); };
    modJudgementalSamples::RememberUserDefinedDesign(State(), calls);
}

void frmMap::closeEvent(QCloseEvent* event)
{
    // Closing the map window only hides it.
    event->ignore();
    // The MDI frame is hidden as well, or it would stay behind empty. The signal goes out last,
    // when the window is already out of sight.
    if (parentWidget())
        parentWidget()->hide();
    hide();
    emit HiddenByUser();
}
