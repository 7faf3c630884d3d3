#include "app/ui/forms/judgement/frmProfessionalJudgementDataEntry.h"

#include "app/graphics/PictureProcedures.h"
#include "app/picture/clsGISDraw.h"
#include "app/picture/clsMapStructure.h"
#include "app/picture/colAxisFormats.h"
#include "app/picture/colTitles.h"
#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "app/graphics/modMapStructureBuilders.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/maps/StateTitleKeywords.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WidgetProgressSink.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

constexpr int kPictureSize = 380;

// The order the certainty swatches are laid out in, left to right.
constexpr std::array<int, 4> kCertaintyLayout = {3, 2, 1, 0};

QColor ColorOf(const uilogic::PaintClass& c, const QWidget& window)
{
    return c.windowBackground ? window.palette().color(QPalette::Window) : QColor(c.red, c.green, c.blue);
}

QString SwatchStyle(const QColor& colour) { return QStringLiteral("background-color: %1;").arg(colour.name()); }

// The drawing routines read the values by (column)(row)(layer).
modGraphicFunctionsLibrary::ValueGrid3 ToValueGrid(const PriorBlockGrid& grid)
{
    const qint32 nx = grid.UBoundX(), ny = grid.UBoundY(), nz = grid.UBoundZ();
    modGraphicFunctionsLibrary::ValueGrid3 values(1, std::max<qint32>(nx, 1));
    for (qint32 x = 1; x <= nx; ++x) {
        values(x).ReDim(1, std::max<qint32>(ny, 1));
        for (qint32 y = 1; y <= ny; ++y) {
            values(x)(y).ReDim(1, std::max<qint32>(nz, 1));
            for (qint32 z = 1; z <= nz; ++z)
                values(x)(y)(z) = grid(x, y, z);
        }
    }
    return values;
}

} // namespace

// A brush outline laid over a picture: opaque in the class colour over the picture painted on,
// a black frame over the other one. It lets the mouse through to the picture.
class frmProfessionalJudgementDataEntry::BrushShape : public QWidget {
public:
    explicit BrushShape(const QString& name, QWidget* parent) : QWidget(parent)
    {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void Style(bool opaque, QColor colour)
    {
        m_opaque = opaque;
        m_colour = colour;
        update();
    }
    bool Opaque() const { return m_opaque; }
    QColor Colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        if (m_opaque) {
            painter.fillRect(rect(), m_colour);
            painter.setPen(m_colour);
        } else {
            painter.setPen(Qt::black);
        }
        painter.drawRect(r);
    }

private:
    bool m_opaque = false;
    QColor m_colour = Qt::black;
};

class frmProfessionalJudgementDataEntry::JudgementHost : public graphics::StoredMapWindowValues {
public:
    explicit JudgementHost(frmProfessionalJudgementDataEntry& window) : w(window) {}

    draw::Surface* GraphicsPictureBox() override { return &w.m_probabilityBox->Surface(); }

    draw::Surface* ColorLegendBox() override { return w.m_legendBox.get(); }
    double ColorLegendLeft() const override { return m_legend[0]; }
    double ColorLegendTop() const override { return m_legend[1]; }
    double ColorLegendWidth() const override { return m_legend[2]; }
    double ColorLegendHeight() const override { return m_legend[3]; }
    void setColorLegendLeft(double value) override { m_legend[0] = value; }
    void setColorLegendTop(double value) override { m_legend[1] = value; }
    void setColorLegendWidth(double value) override { m_legend[2] = value; }
    void setColorLegendHeight(double value) override { m_legend[3] = value; }

    double ReferenceCircleWidth() const override
    {
        return graphics::ReferenceCircleWidthIn(w.m_probabilityBox->Surface());
    }

    bool CostLineVisible(int index) const override { return m_costLines[index == 2 ? 1 : 0]; }
    void setCostLineVisible(int index, bool visible) override { m_costLines[index == 2 ? 1 : 0] = visible; }

    QString Caption() const override { return w.windowTitle(); }
    // The maps' titles are drawn on the pictures; the window keeps its own caption.
    void setCaption(const QString&) override {}

    graphics::OverlayLabel GeneralMessageLabel() const override { return m_labels[0]; }
    void setGeneralMessageLabel(const graphics::OverlayLabel& value) override { m_labels[0] = value; }
    graphics::OverlayLabel NullPictureLabel() const override { return m_labels[1]; }
    void setNullPictureLabel(const graphics::OverlayLabel& value) override { m_labels[1] = value; }

    bool ViewerVisible() const override { return false; }
    void setViewerVisible(bool) override {}

    void DrawPolygonOnPicture(graphics::clsMapStructure&) override {}
    void PositionPolygonLineControls() override {}
    void HidePolygonLineControls() override {}
    void ShowPolygonLineControls(bool) override {}

private:
    frmProfessionalJudgementDataEntry& w;
    double m_legend[4] = {0, 0, 0, 0};
    bool m_costLines[2] = {false, false};
    graphics::OverlayLabel m_labels[2];
};

frmProfessionalJudgementDataEntry::frmProfessionalJudgementDataEntry(QWidget* parent)
    : QDialog(parent), m_host(std::make_unique<JudgementHost>(*this))
{
    setObjectName("frmProfessionalJudgementDataEntry");
    setWindowTitle("Professional Judgement");
    setModal(true);
    setMouseTracking(true);

    m_probabilityBox = new draw::PictureBoxWidget("pbxProfessionalJudgementEntry");
    m_varianceBox = new draw::PictureBoxWidget("pbxProfessionalVariance");
    for (draw::PictureBoxWidget* box : {m_probabilityBox, m_varianceBox}) {
        box->setMinimumSize(kPictureSize, kPictureSize);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        box->setCursor(Qt::CrossCursor);
    }
    m_legendBox = std::make_unique<draw::ImageSurface>(53, 278, QStringLiteral("pbxColorLegend"));
    m_legendBox->setVisible(false);

    m_referenceCircle = new QFrame(m_probabilityBox);
    m_referenceCircle->setObjectName("shpReferenceCircle");
    m_varianceReferenceCircle = new QFrame(m_varianceBox);
    m_varianceReferenceCircle->setObjectName("shpVarianceReferenceCircle");
    for (QFrame* circle : {m_referenceCircle, m_varianceReferenceCircle}) {
        circle->setFixedSize(graphics::kReferenceCircleWidthPixels, graphics::kReferenceCircleHeightPixels);
        circle->hide();
    }
    m_probabilityBrush = new BrushShape("shpProbabilityBrush", m_probabilityBox);
    m_standardDeviationBrush = new BrushShape("shpStandardDeviationBrush", m_varianceBox);

    auto* layout = new QVBoxLayout(this);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(m_probabilityBox, 1);
    pictures->addWidget(m_varianceBox, 1);
    layout->addLayout(pictures, 1);

    // The probability legend: classes 0..10 left to right, "Erase" set apart at the right end.
    auto* probabilityFrame = new QGroupBox("Probability Legend");
    auto* probabilityGrid = new QGridLayout(probabilityFrame);
    probabilityGrid->setHorizontalSpacing(2);
    const auto& probabilityClasses = uilogic::ProbabilityClasses();
    for (int i = 0; i < int(probabilityClasses.size()); ++i) {
        auto* swatch = new QLabel;
        swatch->setObjectName(QStringLiteral("lblProbabilityColor(%1)").arg(i));
        swatch->setFixedSize(28, 20);
        swatch->setFrameShape(QFrame::Box);
        swatch->setStyleSheet(SwatchStyle(i == 11 ? QColor(Qt::white) : ColorOf(probabilityClasses[std::size_t(i)], *this)));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->installEventFilter(this);
        auto* caption = new QLabel(QString::fromLatin1(probabilityClasses[std::size_t(i)].caption));
        caption->setObjectName(QStringLiteral("lblProbabilityValue(%1)").arg(i));
        caption->setAlignment(Qt::AlignHCenter);
        const int column = i == 11 ? 12 : i;
        probabilityGrid->addWidget(swatch, 0, column, Qt::AlignHCenter);
        probabilityGrid->addWidget(caption, 1, column, Qt::AlignHCenter);
        m_probabilitySwatches[std::size_t(i)] = swatch;
    }
    probabilityGrid->setColumnMinimumWidth(11, 16);

    auto* certaintyFrame = new QGroupBox("Variance Legend");
    auto* certaintyGrid = new QGridLayout(certaintyFrame);
    const auto& certaintyClasses = uilogic::CertaintyClasses();
    for (int column = 0; column < int(kCertaintyLayout.size()); ++column) {
        const int i = kCertaintyLayout[std::size_t(column)];
        auto* swatch = new QLabel;
        swatch->setObjectName(QStringLiteral("lblVarianceColors(%1)").arg(i));
        swatch->setFixedSize(28, 20);
        swatch->setFrameShape(QFrame::Box);
        // The erasing swatch is white; it paints in the window's background colour.
        swatch->setStyleSheet(SwatchStyle(i == 0 ? QColor(Qt::white) : ColorOf(certaintyClasses[std::size_t(i)], *this)));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->installEventFilter(this);
        auto* caption = new QLabel(QString::fromLatin1(certaintyClasses[std::size_t(i)].caption));
        caption->setAlignment(Qt::AlignHCenter);
        certaintyGrid->addWidget(swatch, 0, column, Qt::AlignHCenter);
        certaintyGrid->addWidget(caption, 1, column, Qt::AlignHCenter);
        m_certaintySwatches[std::size_t(i)] = swatch;
    }

    auto* brushFrame = new QGroupBox("Brush Size");
    auto* brushGrid = new QGridLayout(brushFrame);
    const auto& brushCaptions = uilogic::BrushSizeCaptions();
    const int brushPixels[] = {6, 12, 20};
    for (int i = 0; i < int(brushCaptions.size()); ++i) {
        auto* swatch = new QLabel;
        swatch->setObjectName(QStringLiteral("lblBrushSize(%1)").arg(i));
        swatch->setFixedSize(26, 26);
        swatch->setAlignment(Qt::AlignCenter);
        QPixmap square(brushPixels[i], brushPixels[i]);
        square.fill(Qt::black);
        swatch->setPixmap(square);
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->installEventFilter(this);
        brushGrid->addWidget(swatch, 0, 2 * i);
        brushGrid->addWidget(new QLabel(QString::fromLatin1(brushCaptions[std::size_t(i)])), 0, 2 * i + 1);
        m_brushSwatches[std::size_t(i)] = swatch;
    }

    auto* controls = new QHBoxLayout;
    controls->addWidget(probabilityFrame);
    controls->addWidget(certaintyFrame);
    controls->addWidget(brushFrame);
    auto* depthColumn = new QGridLayout;
    m_depth = new QComboBox;
    m_depth->setObjectName("cmbDepth");
    m_depth->setMinimumWidth(90);
    depthColumn->addWidget(new QLabel("Depth"), 0, 0);
    depthColumn->addWidget(m_depth, 0, 1);
    auto* thresholdLabel = new QLabel("Threshold");
    thresholdLabel->hide();
    m_threshold = new QLineEdit;
    m_threshold->setObjectName("txtDecisionThreshold");
    m_threshold->hide();
    depthColumn->addWidget(thresholdLabel, 1, 0);
    depthColumn->addWidget(m_threshold, 1, 1);
    m_refresh = new QPushButton("Refresh");
    m_refresh->setObjectName("Command1");
    depthColumn->addWidget(m_refresh, 2, 0, 1, 2);
    controls->addLayout(depthColumn);
    controls->addStretch(1);
    layout->addLayout(controls);

    m_statusBar = new QStatusBar;
    m_statusBar->setObjectName("StatusBar1");
    m_statusBar->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar);
    m_statusSink = std::make_unique<ui::WidgetProgressSink>(m_statusBar);

    connect(m_depth, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbDepth_Click(); });
    connect(m_refresh, &QPushButton::clicked, this, &frmProfessionalJudgementDataEntry::Command1_Click);
    // A picture box that changes size has a fresh image: its map is drawn again.
    for (draw::PictureBoxWidget* box : {m_probabilityBox, m_varianceBox})
        connect(box, &draw::PictureBoxWidget::Resized, this, [this] {
            if (m_db)
                DrawAvailableData();
        });
    MarkChoices();
}

frmProfessionalJudgementDataEntry::~frmProfessionalJudgementDataEntry() = default;

graphics::MapWindowHost& frmProfessionalJudgementDataEntry::Host() { return *m_host; }

draw::Surface& frmProfessionalJudgementDataEntry::pbxColorLegend() const { return *m_legendBox; }
QWidget* frmProfessionalJudgementDataEntry::shpReferenceCircle() const { return m_referenceCircle; }
QWidget* frmProfessionalJudgementDataEntry::shpVarianceReferenceCircle() const { return m_varianceReferenceCircle; }
QWidget* frmProfessionalJudgementDataEntry::shpProbabilityBrush() const { return m_probabilityBrush; }
QWidget* frmProfessionalJudgementDataEntry::shpStandardDeviationBrush() const { return m_standardDeviationBrush; }

QColor frmProfessionalJudgementDataEntry::ProbabilityColor(int index) const
{
    return ColorOf(uilogic::ProbabilityClasses().at(std::size_t(index)), *this);
}

QColor frmProfessionalJudgementDataEntry::CertaintyColor(int index) const
{
    return ColorOf(uilogic::CertaintyClasses().at(std::size_t(index)), *this);
}

void frmProfessionalJudgementDataEntry::Fill(dao::Database& db, const QString& dataName, long plexaFileType,
                                             const clsGeospatialParameters& grid, const clsDataSpatialExtent& extent,
                                             const runtime::Array1<double>& verticalLayers,
                                             const PriorBlockGrid& probabilities,
                                             const PriorBlockGrid& standardDeviations, double threshold,
                                             const runtime::Array1<std::shared_ptr<clsGISDraw>>* gisLayers,
                                             const graphics::colAxisFormats& axisFormats,
                                             const graphics::colTitles& titleFormats)
{
    m_db = &db;
    m_dataName = dataName;
    m_plexaFileType = plexaFileType;
    m_grid = grid;
    m_extent = extent;
    m_axisFormats = &axisFormats;
    m_titleFormats = &titleFormats;
    m_gisShown = gisLayers && gisLayers->IsAllocated() && gisLayers->UBound() >= 1;
    m_gisLayers = m_gisShown ? *gisLayers : runtime::Array1<std::shared_ptr<clsGISDraw>>();

    m_verticalLayers = verticalLayers;
    m_probabilities = probabilities;
    m_standardDeviations = standardDeviations;

    m_picture = clsPictureProperties();
    m_picture.ShowingXY = true;
    if (const auto& program = State().PictureProperties) {
        m_picture.ShowingGIS = program->ShowingGIS;
        m_picture.RadiusMultiplier = program->RadiusMultiplier;
    }
    m_layer = 1;
    m_brushSize = 0;
    m_probabilityClass = 0;
    m_certaintyClass = 0;
    m_painting = false;
    MarkChoices();

    m_threshold->setText(runtime::GeneralNumberText(threshold));
    const QSignalBlocker quiet(m_depth);
    m_depth->clear();
    if (m_verticalLayers.IsAllocated())
        for (long i = m_verticalLayers.LBound(); i <= m_verticalLayers.UBound(); ++i)
            if (i >= 1)
                m_depth->addItem(runtime::GeneralNumberText(m_verticalLayers(i)));
    m_depth->setCurrentIndex(0);
    cmbDepth_Click();
}

void frmProfessionalJudgementDataEntry::ShowProfessionalJudgementForm(
    dao::Database& db, const QString& dataName, long plexaFileType, const clsGeospatialParameters& grid,
    const clsDataSpatialExtent& extent, const runtime::Array1<double>& verticalLayers,
    const PriorBlockGrid& probabilities, const PriorBlockGrid& standardDeviations, double threshold,
    const runtime::Array1<std::shared_ptr<clsGISDraw>>* gisLayers, const graphics::colAxisFormats& axisFormats,
    const graphics::colTitles& titleFormats)
{
    resize(sizeHint());
    modMiscellaneousCode::CenterTheForm(this);
    Fill(db, dataName, plexaFileType, grid, extent, verticalLayers, probabilities, standardDeviations, threshold,
         gisLayers, axisFormats, titleFormats);
    QApplication::restoreOverrideCursor();
    exec();
}

void frmProfessionalJudgementDataEntry::UnloadTheForm()
{
    m_unloadRequested = true;
    close();
}

void frmProfessionalJudgementDataEntry::DrawAvailableData()
{
    if (!m_titleFormats || !m_axisFormats)
        return;
    const ProgramState& s = State();
    StateTitleKeywords keywords;
    modMapStructureBuilders::JudgementPicture in;
    in.Extent = &m_extent;
    in.Picture = &m_picture;
    in.Grid = &m_grid;
    in.GISLayers = m_gisShown ? &m_gisLayers : nullptr;
    in.Layer = &m_layer;
    in.ThreeDimensional = s.ThreeDimensionalFramework || m_grid.NumberOfZ() > 1;
    in.Titles = m_titleFormats;
    in.AxisFormats = m_axisFormats;
    in.Keywords = &keywords;
    in.EcologicalDecisionBasis = s.EcologicalRiskParameters ? s.EcologicalRiskParameters->DecisionBasis() : 0;
    in.StatusBar = m_statusSink.get();
    in.Window = m_host.get();

    const auto draw = [&](bool probability) {
        const modGraphicFunctionsLibrary::ValueGrid3 values =
            ToValueGrid(probability ? m_probabilities : m_standardDeviations);
        in.Values = &values;
        in.Legend = probability ? uilogic::DevelopLegendForProbability() : uilogic::DevelopLegendForUncertainty();
        in.Surface = &(probability ? m_probabilityBox : m_varianceBox)->Surface();
        graphics::clsMapStructure map;
        try {
            if (probability)
                graphics::DrawProfessionalJudgementProbabilityMap(map, in);
            else
                graphics::DrawProfessionalJudgementUncertaintyMap(map, in);
        } catch (const std::exception& failure) {
            // A map that cannot be drawn leaves the painting possible: the reason goes to the status bar.
            m_statusBar->showMessage(QStringLiteral("The map could not be drawn (") +
                                     modTableBuilder::FailureDescription(failure) + QStringLiteral(")."));
        }
    };
    draw(true);
    draw(false);
}

void frmProfessionalJudgementDataEntry::PaintTheBox(const uilogic::BlockRange& range, draw::Surface& pictureBox,
                                                    QColor fillColor)
{
    if (range.Empty())
        return;
    const uilogic::SiteRect box = uilogic::BoxOfRange(m_grid, range);
    DrawABox(box.left, box.bottom, box.width, box.height, pictureBox, fillColor);
}

void frmProfessionalJudgementDataEntry::DrawABox(double beginningX, double beginningY, double xBlockSize,
                                                 double yBlockSize, draw::Surface& pictureBox, QColor fillColor)
{
    const draw::Color colour = draw::RGB(fillColor.red(), fillColor.green(), fillColor.blue());
    pictureBox.setFillStyle(draw::Fill::Solid);
    pictureBox.setFillColor(colour);
    pictureBox.FilledBox(beginningX, beginningY, beginningX + xBlockSize, beginningY + yBlockSize, colour);
    pictureBox.Refresh();
}

void frmProfessionalJudgementDataEntry::Paint(Picture picture, const uilogic::BlockRange& range)
{
    if (picture == Picture::Probability) {
        PaintTheBox(range, m_probabilityBox->Surface(), ProbabilityColor(m_probabilityClass));
        uilogic::UpdateTheProbabilityValue(m_layer, range, m_probabilities,
                                           uilogic::ProbabilityClasses()[std::size_t(m_probabilityClass)].value);
    } else {
        PaintTheBox(range, m_varianceBox->Surface(), CertaintyColor(m_certaintyClass));
        uilogic::UpdateTheStandardDeviationValue(m_layer, range, m_standardDeviations,
                                                 uilogic::CertaintyClasses()[std::size_t(m_certaintyClass)].value);
    }
}

void frmProfessionalJudgementDataEntry::PlaceOutline(BrushShape& shape, draw::PictureBoxWidget& box,
                                                     const uilogic::BrushOutline& outline)
{
    draw::Surface& surface = box.Surface();
    const QPointF a = surface.ToDevice({outline.left, outline.top});
    const QPointF b = surface.ToDevice({outline.left + outline.width, outline.top - outline.height});
    shape.setGeometry(QRectF(a, b).normalized().toRect());
    shape.show();
    shape.raise();
}

void frmProfessionalJudgementDataEntry::ShowBrushOutlines(Picture picture, const uilogic::BlockRange& range)
{
    const uilogic::BrushOutline outline = uilogic::BrushOutlineOf(m_grid, range, m_brushSize);
    const bool probability = picture == Picture::Probability;
    m_probabilityBrush->Style(probability, ProbabilityColor(m_probabilityClass));
    m_standardDeviationBrush->Style(!probability, CertaintyColor(m_certaintyClass));
    PlaceOutline(*m_probabilityBrush, *m_probabilityBox, outline);
    PlaceOutline(*m_standardDeviationBrush, *m_varianceBox, outline);
}

void frmProfessionalJudgementDataEntry::HideBrushOutlines()
{
    m_probabilityBrush->hide();
    m_standardDeviationBrush->hide();
}

void frmProfessionalJudgementDataEntry::PictureMouse(Picture picture, QEvent::Type type, const QPointF& pixel,
                                                     bool buttonDown)
{
    draw::PictureBoxWidget& box = picture == Picture::Probability ? *m_probabilityBox : *m_varianceBox;
    const QPointF site = box.Surface().FromDevice(pixel);
    const uilogic::BlockRange range = uilogic::DetermineRowAndColumnIDs(m_grid, site.x(), site.y(), m_brushSize);
    switch (type) {
    case QEvent::MouseButtonPress:
        m_painting = true;
        Paint(picture, range);
        break;
    case QEvent::MouseMove:
        // A press outside the window's pictures never reaches here; a button held since
        // another window does not paint.
        if (m_painting && buttonDown)
            Paint(picture, range);
        m_referenceCircle->hide();
        if (range.Empty())
            HideBrushOutlines();
        else
            ShowBrushOutlines(picture, range);
        m_statusBar->showMessage(QStringLiteral("(") + QString::number(float(site.x()), 'g', 7) +
                                 QStringLiteral(",") + QString::number(float(site.y()), 'g', 7) +
                                 QStringLiteral(")"));
        break;
    case QEvent::MouseButtonRelease:
        m_painting = false;
        break;
    default:
        break;
    }
}

bool frmProfessionalJudgementDataEntry::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_probabilityBox || watched == m_varianceBox) {
        const Picture picture = watched == m_probabilityBox ? Picture::Probability : Picture::Certainty;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            PictureMouse(picture, type, mouse->position(), mouse->buttons() != Qt::NoButton);
            return true;
        }
        if (type == QEvent::Leave)
            HideBrushOutlines();
        return QDialog::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress) {
        for (int i = 0; i < int(m_probabilitySwatches.size()); ++i)
            if (watched == m_probabilitySwatches[std::size_t(i)]) {
                lblProbabilityColor_Click(i);
                return true;
            }
        for (int i = 0; i < int(m_certaintySwatches.size()); ++i)
            if (watched == m_certaintySwatches[std::size_t(i)]) {
                lblVarianceColors_Click(i);
                return true;
            }
        for (int i = 0; i < int(m_brushSwatches.size()); ++i)
            if (watched == m_brushSwatches[std::size_t(i)]) {
                lblBrushSize_Click(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmProfessionalJudgementDataEntry::mouseMoveEvent(QMouseEvent* event)
{
    HideBrushOutlines();
    QDialog::mouseMoveEvent(event);
}

void frmProfessionalJudgementDataEntry::MarkChoices()
{
    // The chosen swatch of each frame is drawn with a raised, thicker border.
    const auto mark = [](QLabel* swatch, bool chosen) {
        if (!swatch)
            return;
        swatch->setFrameShape(QFrame::Box);
        swatch->setLineWidth(chosen ? 3 : 1);
    };
    for (int i = 0; i < int(m_probabilitySwatches.size()); ++i)
        mark(m_probabilitySwatches[std::size_t(i)], i == m_probabilityClass);
    for (int i = 0; i < int(m_certaintySwatches.size()); ++i)
        mark(m_certaintySwatches[std::size_t(i)], i == m_certaintyClass);
    for (int i = 0; i < int(m_brushSwatches.size()); ++i)
        mark(m_brushSwatches[std::size_t(i)], i == m_brushSize);
}

void frmProfessionalJudgementDataEntry::lblBrushSize_Click(int index)
{
    m_brushSize = index;
    MarkChoices();
}

void frmProfessionalJudgementDataEntry::lblProbabilityColor_Click(int index)
{
    m_probabilityClass = index;
    MarkChoices();
}

void frmProfessionalJudgementDataEntry::lblVarianceColors_Click(int index)
{
    m_certaintyClass = index;
    MarkChoices();
}

void frmProfessionalJudgementDataEntry::cmbDepth_Click()
{
    m_layer = m_depth->currentIndex() + 1;
    DrawAvailableData();
}

void frmProfessionalJudgementDataEntry::StoreTheGrids()
{
    if (!m_db)
        return;
    const TableStatus status = modDatabaseOperations::SavePriorStorageGrid(
        *m_db, m_dataName, m_probabilities, m_standardDeviations, m_grid.NumberOfX(), m_grid.NumberOfY(),
        m_grid.NumberOfZ());
    if (!status.ok())
        ui::MsgBox(status.message());
}

void frmProfessionalJudgementDataEntry::Command1_Click()
{
    DrawAvailableData();
    StoreTheGrids();
}

void frmProfessionalJudgementDataEntry::reject() { close(); }

void frmProfessionalJudgementDataEntry::closeEvent(QCloseEvent* event)
{
    // Closing stores what was painted once, whether the window then goes for good or only hides.
    if (!m_unloadRequested || isVisible())
        StoreTheGrids();
    m_painting = false;
    if (m_unloadRequested) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void SetUpTheProfessionalJudgmentView(dao::Database& db, const QString& name, QWidget* parent)
{
    modProfessionalJudgmentData::ProfessionalJudgmentView view;
    try {
        view = modProfessionalJudgmentData::PrepareProfessionalJudgmentView(db, name);
    } catch (const std::exception& failure) {
        ui::MsgBox(QStringLiteral("The professional judgment data ") + name + QStringLiteral(" cannot be shown (") +
                   modTableBuilder::FailureDescription(failure) + QStringLiteral(")."));
        return;
    }
    const ProgramState& s = State();
    if (!s.AxisFormats || !s.TitleFormats)
        return;
    frmProfessionalJudgementDataEntry window(parent);
    window.ShowProfessionalJudgementForm(db, view.Name, s.PlexaFileType, view.Grid, view.Extent, view.LayerValues,
                                         view.Probabilities, view.StandardDeviations, s.DecisionThreshold,
                                         &s.GISLayers, *s.AxisFormats, *s.TitleFormats);
}
