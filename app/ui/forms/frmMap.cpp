#include "app/ui/forms/frmMap.h"

#include "app/graphics/common/clsMapStructure.h"
#include "app/ui/logic/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Sizes of the controls at design, in pixels (15 twips each).
constexpr int kLegendWidthPixels = 53;    // 795 twips
constexpr int kLegendHeightPixels = 278;  // 4170 twips
// Until the user moves it, the legend box sits at these fractions of the picture box.
constexpr double kLegendLeftFraction = 0.7;
constexpr double kLegendTopFraction = 0.15;

const QColor kMessageGreen(0, 128, 0);

} // namespace

// The line controls of the working polygon, drawn over the picture in its current scale.
class frmMap::LineOverlay : public QWidget {
public:
    LineOverlay(frmMap& window, draw::PictureBoxWidget* picture) : QWidget(picture), m_window(window)
    {
        setObjectName("Line1");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        draw::ImageSurface& picture = m_window.m_picture->Surface();
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        for (const uilogic::OverlayLine& line : m_window.m_overlay.PolygonLineControls)
            if (line.Visible)
                painter.drawLine(picture.ToDevice({line.X1, line.Y1}), picture.ToDevice({line.X2, line.Y2}));
    }

private:
    frmMap& m_window;
};

class frmMap::WindowHost : public graphics::MapWindowHost {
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

    bool CostLineVisible(int index) const override { return !CostLine(index).isHidden(); }
    void setCostLineVisible(int index, bool visible) override { CostLine(index).setVisible(visible); }

    double PlotTimeWidth() const override { return w.m_plotTimeWidth; }
    double PlotTimeHeight() const override { return w.m_plotTimeHeight; }
    void setPlotTimeWidth(double value) override { w.m_plotTimeWidth = value; }
    void setPlotTimeHeight(double value) override { w.m_plotTimeHeight = value; }

    double PictureScaleLeft() const override { return w.m_pictureScale[0]; }
    double PictureScaleTop() const override { return w.m_pictureScale[1]; }
    double PictureScaleWidth() const override { return w.m_pictureScale[2]; }
    double PictureScaleHeight() const override { return w.m_pictureScale[3]; }
    void setPictureScaleLeft(double value) override { w.m_pictureScale[0] = value; }
    void setPictureScaleTop(double value) override { w.m_pictureScale[1] = value; }
    void setPictureScaleWidth(double value) override { w.m_pictureScale[2] = value; }
    void setPictureScaleHeight(double value) override { w.m_pictureScale[3] = value; }

    double AbsoluteMaximum() const override { return w.m_range[0]; }
    double AbsoluteMinimum() const override { return w.m_range[1]; }
    double MaximumEstimatedValue() const override { return w.m_range[2]; }
    double MinimumEstimatedValue() const override { return w.m_range[3]; }
    void setAbsoluteMaximum(double value) override { w.m_range[0] = value; }
    void setAbsoluteMinimum(double value) override { w.m_range[1] = value; }
    void setMaximumEstimatedValue(double value) override { w.m_range[2] = value; }
    void setMinimumEstimatedValue(double value) override { w.m_range[3] = value; }

    QString Caption() const override { return w.windowTitle(); }
    void setCaption(const QString& value) override
    {
        w.setWindowTitle(value);
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget()))
            frame->setWindowTitle(value);
    }

    graphics::OverlayLabel GeneralMessageLabel() const override { return LabelOf(*w.m_generalMessage); }
    void setGeneralMessageLabel(const graphics::OverlayLabel& value) override { SetLabel(*w.m_generalMessage, value); }
    graphics::OverlayLabel NullPictureLabel() const override { return LabelOf(*w.m_label1); }
    void setNullPictureLabel(const graphics::OverlayLabel& value) override { SetLabel(*w.m_label1, value); }

    bool ViewerVisible() const override { return !w.m_viewer->isHidden(); }
    void setViewerVisible(bool value) override { w.m_viewer->setVisible(value); }

    void DrawPolygonOnPicture(graphics::clsMapStructure& map) override { modPolygonalCode::DrawPolygonOnPicture(map); }

    void PositionPolygonLineControls() override
    {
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
    QFrame& CostLine(int index) const
    {
        QFrame* line = w.TheCostLines(index);
        if (!line)
            throw std::out_of_range("cost line index");
        return *line;
    }

    void SetLegend(int which, double value)
    {
        QRectF r = w.ScaleRectOf(*w.m_legend);
        double parts[4] = {r.left(), r.top(), r.width(), r.height()};
        parts[which] = value;
        w.PlaceInScale(*w.m_legend, parts[0], parts[1], parts[2], parts[3]);
        // The pipeline placed it: a resize no longer puts it back at its design place.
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
        label.raise();
    }

    frmMap& w;
};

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
    m_viewer = new QWidget;
    m_viewer->setObjectName("Orvex1");
    m_viewer->hide();
    layout->addWidget(m_viewer, 1);

    m_legend = m_picture->AddChild("pbxColorLegend");
    m_legend->resize(kLegendWidthPixels, kLegendHeightPixels);

    // The template of the posting circles and vertex markers: never shown, only measured.
    m_referenceCircle = new QWidget(m_picture);
    m_referenceCircle->setObjectName("shpReferenceCircle");
    m_referenceCircle->resize(graphics::kReferenceCircleWidthPixels, graphics::kReferenceCircleHeightPixels);
    m_referenceCircle->hide();

    for (int i = 0; i < 2; ++i) {
        m_costLines[i] = new QFrame(m_picture);
        m_costLines[i]->setObjectName(QString("TheCostLines%1").arg(i + 1));
        m_costLines[i]->setFrameShape(QFrame::VLine);
        m_costLines[i]->setGeometry(0, 0, 2, m_picture->height());
        m_costLines[i]->hide();
    }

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
    m_refresh->hide();

    connect(m_picture, &draw::PictureBoxWidget::Resized, this, [this] {
        m_lineOverlay->setGeometry(m_picture->rect());
        for (QFrame* line : m_costLines)
            line->resize(line->width(), m_picture->height());
        if (!m_legend->property("placed").toBool())
            m_legend->move(int(std::lround(kLegendLeftFraction * m_picture->width())),
                           int(std::lround(kLegendTopFraction * m_picture->height())));
    });
    m_host = std::make_unique<WindowHost>(*this);
    resize(640, 480);
}

frmMap::~frmMap() = default;

graphics::MapWindowHost& frmMap::Host() { return *m_host; }

QFrame* frmMap::TheCostLines(int index) const
{
    return index == 1 || index == 2 ? m_costLines[index - 1] : nullptr;
}

QRectF frmMap::ScaleRectOf(const QWidget& child) const
{
    draw::ImageSurface& picture = m_picture->Surface();
    const QRect g = child.geometry();
    const QPointF topLeft = picture.FromDevice(QPointF(g.topLeft()));
    const double perPixelX = picture.Width() > 0 ? std::abs(picture.ScaleWidth()) / picture.Width() : 0;
    const double perPixelY = picture.Height() > 0 ? std::abs(picture.ScaleHeight()) / picture.Height() : 0;
    return {topLeft.x(), topLeft.y(), g.width() * perPixelX, g.height() * perPixelY};
}

void frmMap::PlaceInScale(QWidget& child, double left, double top, double width, double height)
{
    draw::ImageSurface& picture = m_picture->Surface();
    if (picture.ScaleWidth() == 0 || picture.ScaleHeight() == 0)
        return;
    const QPointF topLeft = picture.ToDevice({left, top});
    const double pixelsX = picture.Width() / std::abs(picture.ScaleWidth());
    const double pixelsY = picture.Height() / std::abs(picture.ScaleHeight());
    const auto pixels = [](double v) {
        return std::isfinite(v) ? int(std::lround(std::clamp(v, -1e6, 1e6))) : 0;
    };
    child.setGeometry(pixels(topLeft.x()), pixels(topLeft.y()), std::max(0, pixels(std::abs(width) * pixelsX)),
                      std::max(0, pixels(std::abs(height) * pixelsY)));
}

void frmMap::AddJudgementalVertex(const QPoint& position)
{
    // A small circle marks the sample; the marker is a child of the picture so it moves with it.
    auto* marker = new QLabel(m_picture);
    marker->setObjectName("VertexCircle");
    marker->setFixedSize(9, 9);
    marker->setStyleSheet("border: 1px solid black; border-radius: 4px; background: transparent;");
    marker->move(position - QPoint(4, 4));
    marker->show();
    m_vertices.push_back(marker);
}

void frmMap::RemoveAllJudgementalVertices()
{
    for (QWidget* vertex : m_vertices)
        delete vertex;
    m_vertices.clear();
}

void frmMap::closeEvent(QCloseEvent* event)
{
    // Closing the map window only hides it.
    event->ignore();
    if (parentWidget())
        parentWidget()->hide();
    hide();
    emit HiddenByUser();
}
