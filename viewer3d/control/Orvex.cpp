#include "viewer3d/control/Orvex.h"

#include "platform/runtime/Format.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/Modules/modAPIRoutines.h"
#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/Modules/modFileUtilities.h"
#include "viewer3d/Modules/modUtilities.h"
#include "viewer3d/Modules/modViewerLegend.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "app/graphics/legendmanager/frmLegendManager.h"
#include "app/picture/modDefaultLegends.h"
#include "viewer3d/control/OrvexPanels.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/OrvexScopes.h"
#include "viewer3d/control/frmOptions.h"
#include "platform/ui/EventsWithinWork.h"
#include "platform/ui/UiServices.h"
#include "viewer3d/render/modOpenGLState.h"
#include "viewer3d/scene/UnProjectToEye.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTimer>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace viewer3d {

namespace {

QString Tabs(long level) { return QString(int(std::max(0L, level)), QLatin1Char('\t')); }

// Whether a context of the window's format can be made on this display, and why not.
bool CheckContext(QString& message)
{
    QOpenGLContext context;
    QSurfaceFormat format = SurfaceFormatFor(false);
    format.setVersion(2, 1);
    context.setFormat(format);
    if (context.create() && Orvex::CanDisplay3DWith(context.format()))
        return true;
    message = QStringLiteral("Cannot display 3D. An OpenGL 2.1 compatibility context is not available.");
    return false;
}

} // namespace

bool Orvex::CanDisplay3DWith(const QSurfaceFormat& format)
{
    return DrawsFixedPipelineInColour(format);
}

Orvex::Orvex(QWidget* parent) : QWidget(parent)
{
    setObjectName("Orvex");
    m_traceFilePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("3dControl.out"));
    WriteTraceLine(QStringLiteral("In UserControl_Initialize"));

    m_arrays.PassArraysRequested.connect([this] { emit NeedArrays(); });
    m_arrays.PassValueAndIncludeArraysRequested.connect([this] { emit NeedValueAndIncludeArrays(); });
    m_arrays.PassValueArrayRequested.connect([this] { emit NeedValueArray(); });
    m_canDisplay3D = CheckContext(m_cannotDisplay3D);

    m_view.setParentControl(this);
    m_view.setText3D(m_fontsMoving);
    m_view.CreateViewOfView();
    m_view.ViewOfView()->setText3D(m_fontsMoving);
    m_view.setAlpha_for_Transparency(1.0);
    m_view.Perspective().SetValuesQuietly(1.0, 22.5, 1000, 100000);
    {
        FlagScope suspend(m_suspendPainting);
        CView3D& inset = *m_view.ViewOfView();
        inset.setAlpha_for_Transparency(0.1);
        inset.Perspective().SetValuesQuietly(1.0, 22.5, 2000, 200000);
        inset.Rotation().setZAngle_Degrees(-110);
        inset.Rotation().setYAngle_Degrees(0);
        inset.Rotation().setXAngle_Degrees(-90);
        inset.Rotation().setXangleDelta_Degrees(2.5);
        inset.Rotation().setYAngleDelta_Degrees(2.5);
        inset.Rotation().setZAngleDelta_Degrees(2.5);
        for (CValueandDiff* s : {&inset.Scaling().X(), &inset.Scaling().y(), &inset.Scaling().Z()})
            s->SetValueQuietly(1);
        inset.Translation().X().SetValueQuietly(0);
        inset.Translation().y().SetValueQuietly(0);
        inset.Translation().Z().SetValueQuietly(-10000);
        inset.Translation().X().setdelta(100);
        inset.Translation().y().setdelta(100);
        inset.Translation().Z().setdelta(1000);
    }
    m_fontsMoving->CreateDisplayListforUsetoDraw3DFonts(0, 2000, enmFont_Polygons, 0, 0);
    m_fontsNotMoving->CreateDisplayListforUsetoDraw3DFonts(0, 1000, enmFont_Polygons, 0, 0);

    // Without OpenGL there is no picture to draw into.
    if (m_canDisplay3D) {
        m_picture = new OrvexPicture(this);
        m_picture->PaintScene = [this] { return PaintMainPictureEvent(m_view, true, false, 0, 0, 0, true); };
        m_picture->PaintRequested = [this] {
            pbxToDrawOn_Paint();
            return !m_frameGivenUp;
        };
        m_picture->BeforeContextGoes = [this] { m_painter.ReleaseBlockTextures(); };
        m_picture->setFocusPolicy(Qt::StrongFocus);
        m_picture->installEventFilter(this);
        m_youAreHere = new OrvexPicture(m_picture);
        m_youAreHere->setObjectName("pbxYouAreHere");
        m_youAreHere->setFocusPolicy(Qt::NoFocus);
        m_youAreHere->PaintScene = [this] { return PaintViewOfView(); };
        m_youAreHere->PaintRequested = [this] { return PaintViewOfView(); };
        m_youAreHere->BeforeContextGoes = [this] { m_painter.ReleaseBlockTextures(); };
        m_youAreHere->hide();
    }

    m_mainTitleBox = new QLineEdit(this);
    m_mainTitleBox->setObjectName("txtMainTitle");
    m_mainTitleBox->setFrame(false);
    m_mainTitleBox->setReadOnly(true);
    m_mainTitleBox->setAlignment(Qt::AlignCenter);
    m_subTitleBox = new QLineEdit(this);
    m_subTitleBox->setObjectName("txtSubTitle");
    m_subTitleBox->setFrame(false);
    m_subTitleBox->setReadOnly(true);
    m_subTitleBox->setAlignment(Qt::AlignCenter);

    m_incorrectResolution = new QLabel(this);
    m_incorrectResolution->setObjectName("lblIncorrectResolution");
    m_incorrectResolution->setWordWrap(true);
    m_incorrectResolution->hide();

    m_loading = new QLabel(QStringLiteral("Loading"), this);
    m_loading->setObjectName("lblLoading");
    QFont bold = m_loading->font();
    bold.setBold(true);
    bold.setItalic(true);
    bold.setPointSize(12);
    m_loading->setFont(bold);
    m_loading->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_loading->setAutoFillBackground(true);
    m_loading->hide();

    m_legendBox = new draw::PictureBoxWidget(QStringLiteral("pbxLegendOrvex"), this);
    m_legendBox->hide();
    m_editLegendLabel = new QLabel(QStringLiteral("Click Legend to Edit"), m_legendBox);
    m_editLegendLabel->setObjectName("lblEditLegend");
    QFont italic = m_editLegendLabel->font();
    italic.setItalic(true);
    m_editLegendLabel->setFont(italic);
    m_editLegendLabel->adjustSize();
    m_editLegendLabel->move(0, 0);
    m_legendMap.LegendHeightFactor = 0.8;
    m_legendMap.LegendLeftBorder = 0.1;
    m_legendMap.LegendWidthFactor = 0.25;
    m_legendMap.LegendTopBorder = 0.05;
    m_legendMap.LegendFontType = QStringLiteral("0.00E+0");
    connect(m_legendBox, &draw::PictureBoxWidget::Resized, this, [this] { DrawColorLegend(); });
    m_legendBox->installEventFilter(this);

    // The picture the texture of the cube is taken from.
    m_textureBox = new QWidget(this);
    m_textureBox->setObjectName("pbxTexture");
    m_textureBox->hide();

    CreateToolbar();
    BuildPanelsAndReactions();
    CreateOptionsDialog();
    ConnectOutputRequests();
    WriteTraceLine(QStringLiteral("Leaving UserControl_Initialize"));
}

Orvex::~Orvex()
{
    StopFollowingContainer();
    // The options window edits the control's view: it goes first.
    m_options.reset();
    // The picture's paints reach back into the control: none may run while it goes.
    for (OrvexPicture* picture : {m_picture, m_youAreHere})
        if (picture) {
            picture->PaintScene = nullptr;
            picture->PaintRequested = nullptr;
            picture->BeforeContextGoes = nullptr;
        }
}

// ---------------------------------------------------------------------------------------------
// Trace and status

void Orvex::WriteTraceLine(const QString& message)
{
    if (m_loadingShown)
        fillMeWithMessage(m_loading->text() + QLatin1Char('.'));
    if (!m_logToFile)
        return;
    const double t = m_stopWatch.Elapsed_Seconds();
    const double delta = t - m_lastTraceTime;
    const QString line = runtime::Format(t, QStringLiteral("0.000")) + QLatin1Char('\t')
                         + runtime::Format(delta, QStringLiteral("0.000")) + QLatin1Char('\t') + message
                         + QStringLiteral("\r\n");
    bool failed = false;
    QString error;
    modFileUtilities::WriteTextToFile(m_traceFilePath, line, failed, error, false);
    m_lastTraceTime = m_stopWatch.Elapsed_Seconds();
}

void Orvex::LogEnter(const QString& message)
{
    ++m_traceLevel;
    WriteTraceLine(Tabs(m_traceLevel) + QString::number(m_traceLevel) + QStringLiteral("->") + message);
}

void Orvex::LogLeaveAndAnnounce(const QString& message)
{
    if (m_traceLevel <= 0)
        m_traceLevel = 1;
    emit AnnounceMessage(this, Tabs(m_traceLevel) + message);
    WriteTraceLine(Tabs(m_traceLevel) + QString::number(m_traceLevel) + QStringLiteral("<-") + message);
    --m_traceLevel;
}

void Orvex::LogAndAnnounce(const QString& message)
{
    emit AnnounceMessage(this, message);
    WriteTraceLine(message);
}

void Orvex::LogAnnounceAtLevel(const QString& message)
{
    if (m_traceLevel <= 0)
        m_traceLevel = 1;
    emit AnnounceMessage(this, Tabs(m_traceLevel) + message);
    WriteTraceLine(QString::number(m_traceLevel) + Tabs(m_traceLevel) + message);
}

void Orvex::fillMeWithMessage(const QString& message)
{
    m_loading->setText(message);
    m_loading->setGeometry(rect());
    m_loading->show();
    m_loading->raise();
    // Drawing the window would make another context current in the middle of the scene's
    // paint: the text shows once the paint is over.
    if (m_paintingMainPicture)
        return;
    m_loading->repaint();
    // A click or a key would reach the half set-up control; the window's own events may run.
    ui::HandleEventsWithinWork();
    m_loading->repaint();
}

void Orvex::restoreStuffCoveredUpByStatusMessages()
{
    m_loading->hide();
    m_loadingShown = false;
}

void Orvex::ShowLoading()
{
    fillMeWithMessage(QStringLiteral("Loading..."));
    m_loadingShown = true;
}

void Orvex::WorkStep(const QString& text)
{
    const double now = m_stopWatch.Elapsed_Seconds();
    if (now - m_lastWorkStep < 0.1)
        return;
    m_lastWorkStep = now;
    // Long work the host did not announce shows that it goes on, as loading does.
    if (!m_loadingShown && !m_paintingMainPicture)
        ShowLoading();
    WriteTraceLine(text);
}

// For the life of a frame that may let the window's events run: the pictures keep their contexts
// (a hidden picture lets its own go once the frame is over), and what was asked for meanwhile is
// done when the outermost frame ends.
class Orvex::FrameScope {
public:
    explicit FrameScope(Orvex& orvex) : m_orvex(orvex), m_outer(!orvex.m_frameInProgress)
    {
        if (!m_outer)
            return;
        orvex.m_frameInProgress = true;
        orvex.m_frameGivenUp = false;
        // The first step lets events run at once: a frame of several batches answers after its
        // first, whatever the machine.
        orvex.m_lastFrameStep = -1;
        for (OrvexPicture* picture : {orvex.m_picture, orvex.m_youAreHere})
            if (picture)
                picture->HoldContext(true);
    }
    ~FrameScope()
    {
        if (!m_outer)
            return;
        Orvex& o = m_orvex;
        o.m_frameInProgress = false;
        o.HideDrawing();
        if (o.m_releaseDue) {
            o.m_releaseDue = false;
            o.ReleaseSceneData();
        }
        for (OrvexPicture* picture : {o.m_picture, o.m_youAreHere})
            if (picture)
                picture->HoldContext(false);
        // What the user did meanwhile arrives before the paint it may change, and a picture asked
        // for meanwhile is taken after the frame it waited for.
        o.m_frameInput.Release();
        for (auto& command : std::exchange(o.m_afterFrame, {}))
            QMetaObject::invokeMethod(&o, std::move(command), Qt::QueuedConnection);
        if (o.m_frameDue) {
            o.m_frameDue = false;
            o.PaintSoon();
        }
    }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    bool GivenUp() const { return m_orvex.m_frameGivenUp; }

private:
    Orvex& m_orvex;
    bool m_outer;
};

bool Orvex::FrameStep()
{
    if (m_inFrameStep)
        return !m_frameGivenUp;
    const double now = m_stopWatch.Elapsed_Seconds();
    if (m_lastFrameStep < 0 || now - m_lastFrameStep >= 0.1) {
        m_lastFrameStep = now;
        ShowDrawing();
        FlagScope stepping(m_inFrameStep);
        // The window paints, timers and posted events run and menus open; what they ask of the
        // view gives the frame up. A click or a key that acts gives it up too and is delivered
        // once the frame is over: run in the middle of it, it could start anything.
        m_frameInput.HandleEvents([this] { AskedDuringFrame(); });
    }
    return !m_frameGivenUp;
}

void Orvex::ShowDrawing()
{
    if (m_loadingShown) {
        // An opening's label goes on growing.
        m_loading->setText(m_loading->text() + QLatin1Char('.'));
        return;
    }
    // Over the top of the last frame, which stays in sight below it.
    m_loading->setText(m_drawingShown ? m_loading->text() + QLatin1Char('.') : QStringLiteral("Drawing..."));
    const QRect scene = m_picture ? m_picture->geometry() : rect();
    m_loading->setGeometry(scene.left(), scene.top(), scene.width(), m_loading->sizeHint().height());
    m_loading->show();
    m_loading->raise();
    m_drawingShown = true;
}

void Orvex::HideDrawing()
{
    if (!m_drawingShown)
        return;
    m_drawingShown = false;
    if (!m_loadingShown)
        m_loading->hide();
}

void Orvex::AskedDuringFrame()
{
    // A picture to copy, print or save is drawn whole: what was asked meanwhile follows it.
    if (!m_frameForOutput)
        m_frameGivenUp = true;
    m_frameDue = true;
}

void Orvex::GiveUpFrame()
{
    m_frameGivenUp = true;
    m_frameDue = true;
}

bool Orvex::WaitsForTheFrame(std::function<void()> command)
{
    if (!m_frameInProgress)
        return false;
    m_afterFrame.push_back(std::move(command));
    return true;
}

void Orvex::PaintSoon()
{
    if (m_paintSoonAsked)
        return;
    m_paintSoonAsked = true;
    QTimer::singleShot(0, this, [this] {
        m_paintSoonAsked = false;
        pbxToDrawOn_Paint();
    });
}

bool Orvex::SeeThroughFrames() const
{
    const DecidedBlocks& values = m_grid.Decided(false);
    const DecidedBlocks& remediation = m_grid.Decided(true);
    return (m_drawKrigBlocks && !m_grid.ShowsIsosurface() && values.Decided() && !values.Opaque())
           || (m_drawRemediationBlocks && remediation.Decided() && !remediation.Opaque());
}

void Orvex::RenewContextsAfterSeeThrough()
{
    const bool seeThrough = SeeThroughFrames();
    if (m_contextsSawSeeThrough && !seeThrough)
        for (OrvexPicture* picture : {m_picture, m_youAreHere})
            if (picture)
                picture->RenewContext();
    m_contextsSawSeeThrough = seeThrough;
}

void Orvex::PaintForInput()
{
    if (SeeThroughFrames())
        PaintSoon();
    else
        pbxToDrawOn_Paint();
}

// ---------------------------------------------------------------------------------------------
// Titles, legend and drawing switches

void Orvex::setMaintitle(const QString& value)
{
    m_mainTitle = value;
    m_mainTitleBox->setText(value);
    SizeTitleBoxes();
    ReloadOptionsFromMainView();
}

void Orvex::setSubtitle(const QString& value)
{
    m_subtitle = value;
    m_subTitleBox->setText(value);
    SizeTitleBoxes();
    ReloadOptionsFromMainView();
}

// The options window shows the titles too.
void Orvex::ReloadOptionsFromMainView()
{
    if (m_options)
        m_options->LoadValuesIntoControls(&m_view);
}

void Orvex::SizeTitleBoxes()
{
    for (QLineEdit* box : {m_mainTitleBox, m_subTitleBox}) {
        const QFontMetrics metrics(box->font());
        box->resize(metrics.horizontalAdvance(box->text()) + 5, metrics.height() + 5);
        box->setVisible(!box->text().isEmpty());
    }
    PlaceMainTitle();
}

void Orvex::PlaceMainTitle()
{
    const QRect picture = m_picture ? m_picture->geometry() : rect();
    // Five hundredths of the width below the top, so the title keeps its place as the scene
    // grows taller.
    m_mainTitleBox->move(picture.left() + picture.width() / 2 - m_mainTitleBox->width() / 2,
                         picture.top() + int(std::lround(0.05 * picture.width())));
    PlaceSubtitle();
}

void Orvex::PlaceSubtitle()
{
    const QRect main = m_mainTitleBox->geometry();
    m_subTitleBox->move(main.left() + main.width() / 2 - m_subTitleBox->width() / 2,
                        main.top() + int(std::lround(1.2 * main.height())));
}

void Orvex::setbLetUserEditLegend(bool value)
{
    m_letUserEditLegend = value;
    if (value)
        CreateLegendManager();
    else if (m_legendManager && m_legendManager->isVisible())
        m_legendManager->hide();
    if (m_firstShowDone)
        arrangeControls();
}

void Orvex::CreateLegendManager()
{
    if (m_legendManager)
        return;
    if (!m_editableLegends) {
        m_editableLegends = std::make_shared<graphics::colLegends>();
        graphics::PictureLegendKeyArray keys;
        graphics::CreateDefaultLegends(keys, *m_editableLegends);
    }
    LegendManagerSettings settings;
    settings.Legends = [this] { return m_editableLegends.get(); };
    // "Apply": the legend shown colours the scene and the points.
    settings.Apply = [this](const QString& key) {
        if (!m_editableLegends->Contains(key))
            return;
        setcLegend(graphics::AsColorLegend(m_editableLegends->Item(key)));
        ForcePointGroupsDisplayListUpdate();
        Refresh();
    };
    settings.ResetToDefault = [this] {
        graphics::PictureLegendKeyArray defaultKeys;
        m_editableLegends = std::make_shared<graphics::colLegends>();
        graphics::CreateDefaultLegends(defaultKeys, *m_editableLegends);
        setLegendTypeToDefault();
        Refresh();
    };
    settings.DrawBand = [](graphics::clsMapStructure& map) {
        if (map.Legend)
            modViewerLegend::DrawColorLegend(map, map.Legend->AsColorLegend());
    };
    // The control's manager is a window of its own, kept with the control.
    m_legendManager = new frmLegendManager(std::move(settings), this);
    m_legendManager->setWindowFlag(Qt::Window);
    m_legendManager->hide();
}

void Orvex::pbxLegend_Click()
{
    if (!m_letUserEditLegend)
        return;
    CreateLegendManager();
    m_legendManager->show();
    m_legendManager->raise();
}

void Orvex::setAllowShowBasicOptionsFrame(bool value)
{
    if (value == m_allowShowBasicOptionsFrame)
        return;
    m_allowShowBasicOptionsFrame = value;
    m_panels->chkbox[4]->setVisible(value);
    HideBasicOptions(!value);
}

void Orvex::DrawColorLegend()
{
    if (!m_legendMap.ColorLegendPictureBox || m_legendBox->isHidden())
        return;
    m_legendMap.setDataPlotMinimum(m_view.HostMinimumValuetoView());
    m_legendMap.setDataPlotMaximum(m_view.HostMaximumValuetoView());
    draw::Surface& box = m_legendBox->Surface();
    box.Cls();
    if (const auto legend = m_arrays.ColorLegend())
        modViewerLegend::DrawColorLegend(m_legendMap, *legend);
    m_legendBox->update();
}

void Orvex::setLegendNumberFormat(const QString& format)
{
    if (format == m_legendMap.LegendFontType)
        return;
    m_legendMap.LegendFontType = format;
    DrawColorLegend();
    LoadValueToViewBox(1);
    LoadValueToViewBox(0);
    ReloadOptionsFromMainView();
}

void Orvex::ApplyTitleColours() { SetTitleBoxColors(m_view.BackgroundColor()); }

void Orvex::SetAxisTitle(int axis, const QString& value)
{
    if (value == m_axisTitle[std::size_t(axis)])
        return;
    m_axisTitle[std::size_t(axis)] = value;
    clsAxesForCube& axes = m_view.AxesForCube();
    (axis == 0 ? axes.XAxisTitle : axis == 1 ? axes.YAxisTitle : axes.ZAxisTitle) = value;
    ReloadOptionsFromMainView();
    RepaintWhenPaintedAndIdle();
}

void Orvex::setcLegend(std::shared_ptr<graphics::ColorLegend> value)
{
    m_arrays.setColorLegend(std::move(value));
    m_points.forceUpdateOfDisplayListNextPaint();
    DrawColorLegend();
}

void Orvex::setLegendTypeToDefault()
{
    m_arrays.SetLegendToDefault();
    setcLegend(m_arrays.ColorLegend());
    if (!m_legendManager)
        return;
    if (m_legendManager->isVisible()) {
        m_legendManager->resetMeToDefault();
        return;
    }
    // A hidden manager would come back on the legend it showed last: a new one starts on the
    // default, over the same legends.
    m_legendManager->deleteLater();
    m_legendManager = nullptr;
    CreateLegendManager();
}

void Orvex::PaintWhenPainted()
{
    if (m_firstPaintDone)
        pbxToDrawOn_Paint();
}

void Orvex::RepaintWhenPaintedAndIdle()
{
    if (m_firstPaintDone && !m_inPaintEvent)
        RefreshMainPictureandView(false);
}

void Orvex::setbDrawKrigBlocks(bool value)
{
    if (value == m_drawKrigBlocks)
        return;
    m_drawKrigBlocks = value;
    PaintWhenPainted();
}

void Orvex::setbDrawRemediationBlocks(bool value)
{
    if (value == m_drawRemediationBlocks)
        return;
    m_drawRemediationBlocks = value;
    PaintWhenPainted();
}

bool Orvex::bUseLighting() { return m_view.LightingProperties().getIsLightingEnabled(); }

void Orvex::setbUseLighting(bool value)
{
    if (value == bUseLighting())
        return;
    m_view.LightingProperties().setIsLightingEnabled(value);
    PaintWhenPainted();
}

void Orvex::setblocksAndIsosurfaceEnabled(bool value)
{
    if (value == m_blocksAndIsosurfaceEnabled)
        return;
    m_blocksAndIsosurfaceEnabled = value;
    updateBlocksAndIsosurfaceEnabledBasedOnValue();
    RepaintWhenPaintedAndIdle();
}

void Orvex::updateBlocksAndIsosurfaceEnabledBasedOnValue()
{
    // The frame of the block and isosurface choice follows the flag; the paint reads the flag.
    if (QWidget* frame = findChild<QWidget*>(QStringLiteral("FrameBlocksIsosurface")))
        frame->setEnabled(m_blocksAndIsosurfaceEnabled);
    if (m_options)
        m_options->updateBlocksAndIsosurfaceEnabledBasedOnValue(m_blocksAndIsosurfaceEnabled);
}

bool Orvex::bBoundingRectangleforGISHasBeenDefined() const
{
    for (const CValueandDiff& bound : m_gisBounds)
        if (!bound.bValueHasBeenSet())
            return false;
    return true;
}

void Orvex::SetGISBoundingRectangle(std::optional<double> left, std::optional<double> right, std::optional<double> top,
                                    std::optional<double> bottom)
{
    const std::optional<double> given[4] = {left, right, top, bottom};
    for (std::size_t i = 0; i < 4; ++i)
        if (given[i])
            m_gisBounds[i].setValue(*given[i]);
    PaintWhenPainted();
}

// ---------------------------------------------------------------------------------------------
// Points

void Orvex::addPoint(double X, double y, double Z, double Value, const QString& groupName, const QString& pointName,
                     bool doNotRepaintYet)
{
    m_points.addPoint(X, y, Z, Value, groupName, pointName);
    if (!doNotRepaintYet)
        RefreshMainPictureandView(false);
}

std::optional<ControlError> Orvex::addPoints(const runtime::Array1<double>& X, const runtime::Array1<double>& y,
                                             const runtime::Array1<double>& Z, const runtime::Array1<double>& Value,
                                             bool bTreatZAsDepth, const QString& groupName)
{
    LogEnter(QStringLiteral("addPoints.."));
    auto error = m_points.addPoints(X, y, Z, Value, bTreatZAsDepth, groupName);
    if (!error)
        pbxToDrawOn_Paint();
    LogLeaveAndAnnounce(QStringLiteral("done addPoints"));
    return error;
}

std::optional<ControlError> Orvex::addPointsSpecifyInclude(const runtime::Array1<double>& X,
                                                           const runtime::Array1<double>& y,
                                                           const runtime::Array1<double>& Z,
                                                           const runtime::Array1<double>& Value,
                                                           const runtime::Array1<bool>& bIncludePoint,
                                                           bool bTreatZAsDepth, const QString& groupName)
{
    auto error = m_points.addPointsSpecifyInclude(X, y, Z, Value, bIncludePoint, bTreatZAsDepth, groupName);
    if (!error)
        RefreshMainPictureandView(false);
    return error;
}

std::shared_ptr<IPointGroup> Orvex::createPointGroup(const QString& groupName)
{
    LogEnter(QStringLiteral("createPointGroup.."));
    auto group = m_points.createGroup(groupName);
    group->setParentControl(this);
    LogLeaveAndAnnounce(QStringLiteral("DONE createPointGroup.."));
    return group;
}

std::shared_ptr<IPointGroup> Orvex::getPointGroup(const QString& groupName) const { return m_points.getGroup(groupName); }

void Orvex::deletePointGroup(const QString& groupName)
{
    m_points.deleteGroup(groupName);
    RefreshMainPictureandView(false);
}

void Orvex::deletePointGroups()
{
    m_points.clearGroups();
    m_points.ResetPointSelectionNames();
    RefreshMainPictureandView(false);
}

// ---------------------------------------------------------------------------------------------
// Arrays and the grid

std::optional<ControlError> Orvex::CheckValueArray(const OrvexArray<double>& array, const QString& name) const
{
    if (array.Dimensions() != 1)
        return OrvexErrors::MakeControlError(ERR_ARRAY_HAS_WRONG_DIMENSIONS, QStringLiteral("Orvex"),
                                             QStringLiteral("Expected array of dimension 1, but passed ") + name
                                                 + QStringLiteral(" array has ") + QString::number(array.Dimensions())
                                                 + QStringLiteral(" dimensions"));
    if (array.UBound() != m_grid.Numberpoints())
        return OrvexErrors::MakeControlError(ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID, QStringLiteral("Orvex"),
                                             name + QStringLiteral(" array has upper bound of ")
                                                 + QString::number(array.UBound()) + QStringLiteral(", expected ")
                                                 + QString::number(m_grid.Numberpoints()));
    return std::nullopt;
}

std::optional<ControlError> Orvex::CheckIncludeArray(const OrvexArray<bool>& array) const
{
    if (array.Dimensions() != 1)
        return OrvexErrors::MakeControlError(ERR_ARRAY_HAS_WRONG_DIMENSIONS, QStringLiteral("Orvex"),
                                             QStringLiteral("Expected array of dimension 1, but passed Include array has ")
                                                 + QString::number(array.Dimensions()) + QStringLiteral(" dimensions"));
    if (array.UBound() != m_grid.Numberpoints())
        return OrvexErrors::MakeControlError(ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID, QStringLiteral("Orvex"),
                                             QStringLiteral("Include array has upper bound of ")
                                                 + QString::number(array.UBound()) + QStringLiteral(", expected ")
                                                 + QString::number(m_grid.Numberpoints()));
    return std::nullopt;
}

std::optional<ControlError> Orvex::PassArrays(const OrvexArray<double>& ValueArray_1D,
                                              const OrvexArray<bool>& bIncludeArray_1D,
                                              const OrvexArray<double>& RemediationArray_1D_NotUsedIfbRemediationIsFalse)
{
    if (auto error = CheckValueArray(ValueArray_1D, QStringLiteral("Value")))
        return error;
    if (auto error = CheckIncludeArray(bIncludeArray_1D))
        return error;
    if (auto error = CheckValueArray(RemediationArray_1D_NotUsedIfbRemediationIsFalse, QStringLiteral("Remediation")))
        return error;
    return m_arrays.PassArrays(*ValueArray_1D.OneDimensional(), *bIncludeArray_1D.OneDimensional(),
                               *RemediationArray_1D_NotUsedIfbRemediationIsFalse.OneDimensional());
}

std::optional<ControlError> Orvex::PassValueAndIncludeArrays(const OrvexArray<double>& ValueArray_1D,
                                                             const OrvexArray<bool>& bIncludeArray_1D)
{
    if (auto error = CheckValueArray(ValueArray_1D, QStringLiteral("Value")))
        return error;
    if (auto error = CheckIncludeArray(bIncludeArray_1D))
        return error;
    return m_arrays.PassValueAndIncludeArrays(*ValueArray_1D.OneDimensional(), *bIncludeArray_1D.OneDimensional());
}

std::optional<ControlError> Orvex::PassValueArray(const OrvexArray<double>& ValueArray_1D)
{
    if (auto error = CheckValueArray(ValueArray_1D, QStringLiteral("Value")))
        return error;
    return m_arrays.PassValueArray(*ValueArray_1D.OneDimensional());
}

std::optional<ControlError> Orvex::setupGrid(long numberXValues, long numberYValues, long numberZValues, double xBegin,
                                             double yBegin, double zBegin, double xDelta, double yDelta, double zDelta,
                                             double dMintoView, double dMaxtoView, bool bInterpretPositiveZasNegativeZ,
                                             bool bUpdateViewToDefault, double XTwiddle, double YTwiddle,
                                             double ZTwiddle)
{
    // A frame under way draws the grid as it was: it is given up, and the new one follows it.
    if (m_inFrameStep)
        GiveUpFrame();
    const struct {
        bool bad;
        const char* detail;
    } checks[] = {
        {numberXValues <= 0, " Number of X values must be positive"},
        {numberYValues <= 0, " Number of Y values must be positive"},
        {numberZValues <= 0, " Number of Z values must be positive"},
        {xDelta == 0, " xDelta must be nonzero"},
        {yDelta == 0, " yDelta must be nonzero"},
        {zDelta == 0, " zDelta must be nonzero"},
    };
    for (const auto& check : checks)
        if (check.bad)
            return OrvexErrors::MakeControlError(ERR_ILLEGAL_GRID_SETUP_PARAMETER, QStringLiteral("Orvex"),
                                                 QString::fromLatin1(check.detail));

    m_gridSetUp = false;
    {
        FlagScope settingUp(m_settingUpGrid);
        // Each set-up starts its label afresh: the dots of an earlier one, or "Nothing Loaded",
        // gain none.
        m_loadingShown = false;
        LogEnter(QStringLiteral("fillMeWithMessage "));
        ShowLoading();
        LogLeaveAndAnnounce(QStringLiteral("fillMeWithMessage "));

        LogEnter(QStringLiteral("setupGrid_NoCubeCollection "));
        m_grid.SetupGridGeometry(numberXValues, xBegin, xDelta, numberYValues, yBegin, yDelta, numberZValues, zBegin,
                                 zDelta, bInterpretPositiveZasNegativeZ, XTwiddle, YTwiddle, ZTwiddle);
        m_view.SetMinandMaxValuetoViewQuietly(dMintoView, dMaxtoView);
        LogLeaveAndAnnounce(QStringLiteral("setupGrid_NoCubeCollection "));

        m_view.setbZValuesShouldbeDisplayedNegativeofValue(bInterpretPositiveZasNegativeZ);
        LogEnter(QStringLiteral(".CView3D.clsAxesForCube.SetThingsUpUsingClsCube "));
        m_view.AxesForCube().SetThingsUpUsingClsCube(*m_grid.BoundingCube(), false);
        LogLeaveAndAnnounce(QStringLiteral(".CView3D.clsAxesForCube.SetThingsUpUsingClsCube "));
        // Halved first where the sum of ends near the largest double would overflow.
        const double top = m_view.MaximumValuetoView(), bottom = m_view.MinimumValuetoView();
        const double middle = (top + bottom) / 2;
        m_view.setdLevelToHitIfDrawingIsoSurface(std::isfinite(middle) ? middle : top / 2 + bottom / 2);

        if (bUpdateViewToDefault) {
            LogEnter(QStringLiteral("UpdateViewToDefault "));
            UpdateViewToDefault(true);
            m_sceneIsMoving = true;
            if (m_picture)
                m_picture->setAutoRedraw(true);
            LogLeaveAndAnnounce(QStringLiteral("UpdateViewToDefault "));
        }
        LogEnter(QStringLiteral("showTheFormAsIfForFirstTime call in setupGrid "));
        showTheFormAsIfForFirstTime();
        LogLeaveAndAnnounce(QStringLiteral("DONE showTheFormAsIfForFirstTime call in setupGrid "));
        LogEnter(QStringLiteral("arrangeControls call in setupGrid "));
        arrangeControls();
        LogLeaveAndAnnounce(QStringLiteral("DONE arrangeControls call in setupGrid "));
        LogEnter(QStringLiteral("RefreshMainPictureandView bUpdateTrianglesNoMatterWhat:=True "));
        // A host that holds painting paints at its Refresh; the label stays up until then.
        m_trianglesDue = true;
        RefreshMainPictureandView(true);
        LogLeaveAndAnnounce(QStringLiteral("RefreshMainPictureandView bUpdateTrianglesNoMatterWhat:=True "));
        if (!m_paintingHeld) {
            LogEnter(QStringLiteral("restoreStuffCoveredUpByStatusMessages "));
            restoreStuffCoveredUpByStatusMessages();
            LogLeaveAndAnnounce(QStringLiteral("restoreStuffCoveredUpByStatusMessages "));
        }
        m_gridSetUp = true;
    }
    // The trace lines of the last steps brought the status back while the grid was set up.
    if (!m_paintingHeld)
        restoreStuffCoveredUpByStatusMessages();
    m_options->setKeepOnTop(false);
    return std::nullopt;
}

void Orvex::CreateOptionsDialog()
{
    // A window of the control's: it stays in front of the program's window, and goes with it.
    m_options = std::make_unique<frmOptions>(this);
    m_options->setCView3D(&m_view);
    m_options->setclsImageTexture(m_imageTexture);
    frmOptions* options = m_options.get();
    connect(options, &frmOptions::UserWantsToUpdatePlot, this, [this] { RefreshMainPictureandView(false); });
    connect(options, &frmOptions::UserRequestedClose, this, [this] { ShowOptionsDialog(false); });
    connect(options, &frmOptions::HideViewofView, this, [this] { ShowViewOfView(false); });
    connect(options, &frmOptions::ShowViewofView, this, [this] { ShowViewOfView(true); });
    connect(options, &frmOptions::TitleFontChange, this, [this](const QFont& font) {
        QFont title = m_mainTitleBox->font();
        title.setFamily(font.family());
        title.setBold(font.bold());
        title.setItalic(font.italic());
        title.setPointSizeF(font.pointSizeF());
        title.setUnderline(font.underline());
        m_mainTitleBox->setFont(title);
        m_mainTitleBox->update();
    });
    connect(options, &frmOptions::FontScaleChange, this, [this](double factor) { FontScaleChange(factor); });
    connect(options, &frmOptions::FontColorChange, this, [this](long colour) { FontColorChange(colour); });
    // The view already holds the new number.
    connect(options, &frmOptions::NewNumberDigits, this, [this] { Refresh(); });
    connect(options, &frmOptions::UserWantsToChangeBackgroundColor, this, [this] { ChooseBackgroundColor(); });
    connect(options, &frmOptions::UserWantsToBumpUpIsoLevel, this, [this] { BumpIsoLevel(true); });
    connect(options, &frmOptions::UserWantsToBumpDownIsoLevel, this, [this] { BumpIsoLevel(false); });
    connect(options, &frmOptions::UserWantsToZoomIn, this, [this] { ZoomInOrOut(true); });
    connect(options, &frmOptions::UserWantsToZoomOut, this, [this] { ZoomInOrOut(false); });
}

bool Orvex::bAllowSettingNumberMirrorReflections() const
{
    return m_options && !m_options->CurrentTextControl()->isHidden();
}

void Orvex::setbAllowSettingNumberMirrorReflections(bool value)
{
    if (!m_options)
        return;
    m_options->CurrentTextControl()->setVisible(value);
    m_options->lblNumberOfMirrors()->setVisible(value);
}

bool Orvex::bShowLabelsTab() const
{
    return m_options->ShowLabelsTab();
}

void Orvex::setbShowLabelsTab(bool value)
{
    m_options->setShowLabelsTab(value);
}

void Orvex::MoreOptions_Click() { TheToolbar_ButtonClick(QStringLiteral("MoreOptions")); }

QString Orvex::SetupGridForHandOff(long numberXValues, long numberYValues, long numberZValues, double xBegin,
                                   double yBegin, double zBegin, double xDelta, double yDelta, double zDelta,
                                   double dMintoView, double dMaxtoView, bool bInterpretPositiveZasNegativeZ,
                                   bool bUpdateViewToDefault)
{
    const auto error = setupGrid(numberXValues, numberYValues, numberZValues, xBegin, yBegin, zBegin, xDelta, yDelta,
                                 zDelta, dMintoView, dMaxtoView, bInterpretPositiveZasNegativeZ, bUpdateViewToDefault);
    return error ? error->description : QString();
}

void Orvex::ReportHandOffError(const QString& text) { LogAndAnnounce(text); }

void Orvex::setFillContainer(bool value)
{
    m_fillContainer = value;
    if (!value) {
        StopFollowingContainer();
        return;
    }
    QWidget* container = parentWidget();
    if (!container)
        return;
    m_containerForm = container;
    if (!m_subclassingContainer) {
        modSubclass::StartSubclassing(this, container);
        m_subclassingContainer = true;
    }
    // A control in a layout is sized by it; one placed by hand takes its container's area.
    if (!container->layout() || container->layout()->indexOf(this) < 0)
        setGeometry(container->rect());
    if (m_firstShowDone)
        arrangeControls();
}

void Orvex::StopFollowingContainer()
{
    if (!m_subclassingContainer)
        return;
    // One window is followed in the process: let go of it only while it is still this
    // control's.
    if (TheHostWindowFollower().owner() == this) {
        modSubclass::SetSubclassOwner(nullptr);
        modSubclass::UnhookWindow(m_containerForm);
    }
    m_subclassingContainer = false;
}

// ---------------------------------------------------------------------------------------------
// GIS layers

Orvex::Layer Orvex::AddGISLayer(const Layer& clsGIS, const QString& Key, bool bReDrawImmediatelY)
{
    LogEnter(QStringLiteral("Adding GIS Layer at ") + QDateTime::currentDateTime().toString());
    if (clsGIS && m_layers.Holds(clsGIS.get())) {
        LogLeaveAndAnnounce(QStringLiteral("Done adding GIS Layer at ") + QDateTime::currentDateTime().toString());
        return clsGIS;
    }
    if (clsGIS) {
        m_layers.Add(clsGIS, Key);
        clsGIS->setKeyforClsGISStructurePrintsIAmIn(Key);
    }
    LogLeaveAndAnnounce(QStringLiteral("Done adding GIS Layer at ") + QDateTime::currentDateTime().toString());
    if (bReDrawImmediatelY)
        pbxToDrawOn_Paint();
    return clsGIS;
}

std::optional<ControlError> Orvex::addMapLayer(const QString& FileName, long MapType, Layer& layer)
{
    layer.reset();
    if (MapType != MAPFILE_TYPE_DXF)
        return OrvexErrors::MakeControlError(ERR_UNSUPPORTED_MAPFILE_TYPE, QStringLiteral("Orvex"),
                                             QStringLiteral(" No support for type = ") + QString::number(MapType));
    auto made = std::make_shared<clsGISStructurePrint>();
    made->setDXFFile(FileName);
    try {
        made->Translate();
    } catch (const graphics::ComponentFault& fault) {
        return ControlError{fault.number(), fault.source(), fault.description()};
    }
    made->setZ(m_grid.zMax());
    const QString key = QStringLiteral("_") + QString::number(quintptr(made.get()));
    m_layers.Add(made, key);
    made->setKeyforClsGISStructurePrintsIAmIn(key);
    layer = made;
    Refresh();
    return std::nullopt;
}

Orvex::Layer Orvex::getMapLayer(const QString& IDName) const
{
    for (int i = 1; i <= m_layers.Count(); ++i)
        if (m_layers.Item(i)->KeyforClsGISStructurePrintsIAmIn() == IDName)
            return m_layers.Item(i);
    return {};
}

void Orvex::RemoveMapLayerIfThere(const QString& IDName)
{
    if (const Layer held = getMapLayer(IDName))
        m_layers.RemoveGISLayerIfThere(held.get());
}

// ---------------------------------------------------------------------------------------------
// View

void Orvex::UpdateViewToDefault(bool)
{
    const clsCube* cube = m_grid.BoundingCube();
    if (!cube)
        return;
    {
        FlagScope suspend(m_suspendPainting);
        // The reactions to the view's changes would fit the camera to the scale being reset
        // and reload the panels at every step: they wait, and the panels load once below.
        FlagScope quiet(m_respondToViewEvents, false);
        const double dx = std::abs(cube->xleft() - cube->xRight()), dy = std::abs(cube->ytop() - cube->yBottom());
        m_view.setAlpha_for_Transparency(1.0);
        const double fieldOfView = 22.5;
        const double zFar = dx > dy ? 10 * dx : 10 * dy;
        m_view.Perspective().SetValuesQuietly(1.0, fieldOfView, zFar / 100, zFar);
        CTranslation& t = m_view.Translation();
        t.Z().SetValueQuietly(-(cube->LengthOfDiagonal() / std::tan(fieldOfView * 3.14159265358979 / 180 / 1.6)));
        t.Z().setdelta(zFar / 100);
        // The extent's middle on the line of sight.
        t.X().SetValueQuietly(-cube->xMidPoint());
        t.X().setdelta(dx / 20);
        t.y().SetValueQuietly(-cube->yMidPoint());
        t.y().setdelta(dy / 20);
        CRotation& r = m_view.Rotation();
        r.resetQuaternionToDefault();
        r.setXangleDelta_Degrees(2.5);
        r.setXAngle_Degrees(m_defaultAngle[0]);
        r.setYAngleDelta_Degrees(2.5);
        r.setYAngle_Degrees(m_defaultAngle[1]);
        r.setZAngleDelta_Degrees(2.5);
        r.setZAngle_Degrees(m_defaultAngle[2]);
        for (CValueandDiff* s : {&m_view.Scaling().X(), &m_view.Scaling().y(), &m_view.Scaling().Z()})
            s->setValue(1);

        CView3D& inset = *m_view.ViewOfView();
        inset.Perspective().SetValuesQuietly(1.0, 22.5, zFar * 10 / 1000, zFar * 10);
        inset.Translation().Z().setValue(t.Z().Value());
        inset.Translation().X().setValue(t.X().Value());
        inset.Translation().y().setValue(t.y().Value());
        inset.Rotation().setXAngle_Degrees(r.XAngle());
        inset.Rotation().setYAngle_Degrees(r.YAngle());
        inset.Rotation().setZAngle_Degrees(r.ZAngle());
        for (CValueandDiff* s : {&inset.Scaling().X(), &inset.Scaling().y(), &inset.Scaling().Z()})
            s->setValue(1);
        LoadPanelFromView(m_view);
    }
    if (!m_settingUpGrid)
        pbxToDrawOn_Paint();
}

void Orvex::setBackgroundColorForControls(long)
{
    // Hosts call it with their own background; every child keeps its colours, and the title
    // boxes take the scene's background at each paint.
}

void Orvex::redrawAll_IgnoreIfSceneIsMovingOrNot()
{
    FlagScope all(m_redrawAll);
    HourglassThenBefore hourglass(*this);
    pbxToDrawOn_Paint();
}

// ---------------------------------------------------------------------------------------------
// Painting

bool Orvex::PaintingHeldBack(bool bUpdateTrianglesNoMatterWhat)
{
    if (m_paintingHeld)
        m_trianglesDue = m_trianglesDue || bUpdateTrianglesNoMatterWhat;
    return m_paintingHeld;
}

void Orvex::Refresh()
{
    m_grid.ArraysChanged();
    RefreshMainPictureandView(false);
}

void Orvex::RefreshMainPictureandView(bool bUpdateTrianglesNoMatterWhat)
{
    if (PaintingHeldBack(bUpdateTrianglesNoMatterWhat))
        return;
    RefreshMainPicture(true, bUpdateTrianglesNoMatterWhat);
    if (m_youAreHere && m_youAreHere->isVisible())
        RefreshViewOfView();
}

void Orvex::PlaceViewOfViewInset()
{
    if (!m_youAreHere)
        return;
    m_youAreHere->setGeometry(0, 0, int(width() / 3.5), int(height() / 3.5));
}

void Orvex::ShowViewOfView(bool show)
{
    if (!m_youAreHere)
        return;
    m_youAreHere->setVisible(show);
    if (show) {
        PlaceViewOfViewInset();
        m_youAreHere->raise();
        if (m_firstPaintDone && !m_inPaintEvent)
            RefreshViewOfView();
    }
}

void Orvex::RefreshViewOfView()
{
    if (!m_youAreHere || !GridAndCubeExist())
        return;
    m_youAreHere->PaintSceneNow();
}

SceneToPaint Orvex::SceneOf(CView3D* view)
{
    SceneToPaint scene;
    scene.view = view;
    scene.grid = &m_grid;
    scene.holder = &m_arrays;
    scene.points = &m_points;
    scene.layers = &m_layers;
    scene.names = m_names.get();
    scene.stillTexture = m_imageTexture.get();
    scene.movingText = m_fontsMoving;
    scene.stillText = m_fontsNotMoving;
    scene.sceneIsMoving = m_sceneIsMoving;
    scene.redrawAll = m_redrawAll;
    scene.drawKrigBlocks = m_drawKrigBlocks;
    scene.drawRemediationBlocks = m_drawRemediationBlocks;
    scene.blocksAndIsosurfaceEnabled = m_blocksAndIsosurfaceEnabled;
    scene.forceFontUpdate = m_forceFontUpdate;
    scene.enter = [this](const QString& step) { LogEnter(step); };
    scene.leave = [this](const QString& step) { LogLeaveAndAnnounce(step); };
    scene.frameStep = [this] { return FrameStep(); };
    return scene;
}

bool Orvex::PaintViewOfView()
{
    if (m_arrangingControls || !m_firstShowDone || !m_view.ViewOfView())
        return true;
    if (m_inFrameStep) {
        AskedDuringFrame();
        return false;
    }
    FrameScope frame(*this);
    bool whole = true;
    LogEnter(QStringLiteral("In PaintViewOfView"));
    try {
        const QSize size = m_youAreHere->PixelSize();
        // The inset shows neither the points nor the still picture's texture.
        SceneToPaint scene = SceneOf(m_view.ViewOfView());
        scene.grid = GridAndCubeExist() ? &m_grid : nullptr;
        scene.points = nullptr;
        scene.stillTexture = nullptr;
        scene.forceFontUpdate = false;
        PaintRequest request;
        request.width = size.width();
        request.height = size.height();
        whole = m_painter.PaintViewOfView(scene, m_view, request) && !frame.GivenUp();
    } catch (...) {
        // The inset stays as far as it was drawn; the main picture is not touched.
        RecoverFromFailedPaint();
        glFlush();
    }
    LogLeaveAndAnnounce(QStringLiteral("DONE PaintViewOfView"));
    return whole;
}

void Orvex::RefreshMainPicture(bool bSwapBuffers, bool bUpdateTrianglesNoMatterWhat)
{
    if (!GridAndCubeExist())
        return;
    if (!m_picture) {
        showCannotDisplay3D(m_cannotDisplay3D);
        return;
    }
    if (PaintingHeldBack(bUpdateTrianglesNoMatterWhat))
        return;
    if (m_inFrameStep) {
        // A frame (the main picture's or the inset's) is letting events run: it is given up for
        // the paint they asked for, which follows it, never drawn inside it.
        m_trianglesDue = m_trianglesDue || bUpdateTrianglesNoMatterWhat;
        AskedDuringFrame();
        return;
    }
    bUpdateTrianglesNoMatterWhat = bUpdateTrianglesNoMatterWhat || m_trianglesDue;
    HourglassThenBefore hourglass(*this);
    LogEnter(QStringLiteral("entering RefreshMainPicture"));
    if (m_currentlyDrawingMainPicture) {
        // Refused; the call under way keeps its flag and ends as it began.
        LogLeaveAndAnnounce(QStringLiteral("LEAVING RefreshMainPicture because bCurrentlyDrawingMainPicture=true"));
        LogLeaveAndAnnounce(QStringLiteral("DONE in RefreshMainPicture"));
        return;
    }
    {
        FlagScope drawing(m_currentlyDrawingMainPicture);
        m_trianglesDue = false;
        const long framesBefore = m_framesPainted;
        m_lastWorkStep = m_stopWatch.Elapsed_Seconds();
        m_grid.setWorkStep([this] { WorkStep(QStringLiteral("Building the isosurface")); });
        if (bUpdateTrianglesNoMatterWhat)
            m_arrays.FillStructuresNeededForIsosurfaces(&m_grid, m_view.dLevelToHitIfDrawingIsoSurface(),
                                                        m_view.bUseFancyVertexNormalCalculation());
        PrepareScene();
        m_grid.setWorkStep(nullptr);
        RenewContextsAfterSeeThrough();
        FrameScope frame(*this);
        if (!m_sceneIsMoving) {
            LogEnter(QStringLiteral("Scene Is not moving in RefreshMainPicture"));
            if (!m_picture->AutoRedraw()) {
                LogEnter(QStringLiteral(
                    "setting up in RefreshMainPicture because UserControl.pbxToDrawOn.AutoRedraw = FALSE"));
                m_picture->setAutoRedraw(true);
                LogLeaveAndAnnounce(QStringLiteral("DONE setting up in RefreshMainPicture"));
            }
            LogEnter(QStringLiteral(
                "calling DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow  in refreshmainpicture"));
            DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow();
            LogLeaveAndAnnounce(QStringLiteral(
                "DONE calling DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow  in refreshmainpicture"));
            LogLeaveAndAnnounce(QStringLiteral("DONE Scene Is not moving in RefreshMainPicture"));
        } else {
            MovingPaint(bSwapBuffers);
        }
        // A "Loading..." label stays until a frame is drawn (a picture not yet on the screen
        // draws at its first exposure).
        if (!m_loadingShown || m_framesPainted != framesBefore)
            restoreStuffCoveredUpByStatusMessages();
    }
    LogLeaveAndAnnounce(QStringLiteral("DONE in RefreshMainPicture"));
}

void Orvex::MovingPaint(bool)
{
    LogEnter(QStringLiteral("Scene Is moving in RefreshMainPicture"));
    if (m_picture->AutoRedraw()) {
        LogEnter(QStringLiteral(
            "must set up stuff in RefreshMainPicture because UserControl.pbxToDrawOn.AutoRedraw = false"));
        m_picture->setAutoRedraw(false);
        LogEnter(QStringLiteral("setting up PixelFormat in RefreshMainPicture"));
        const bool formatOk = !m_picture->context() || CanDisplay3DWith(m_picture->context()->format());
        LogLeaveAndAnnounce(QStringLiteral("DONE setting up PixelFormat in RefreshMainPicture"));
        LogLeaveAndAnnounce(QStringLiteral(
            "DONE setting up stuff in RefreshMainPicture because UserControl.pbxToDrawOn.AutoRedraw = true"));
        if (!formatOk) {
            showCannotDisplay3D(QStringLiteral("Could not set up pixel format : AutoRedraw=false and moving."));
            LogLeaveAndAnnounce(QStringLiteral("DONE Scene Is moving in RefreshMainPicture"));
            return;
        }
    }
    LogEnter(QStringLiteral("Calling PaintMainPictureEvent in RefreshMainPicture"));
    // The widget swaps its buffers itself once its paint is over.
    m_picture->PaintSceneNow();
    LogLeaveAndAnnounce(QStringLiteral("DONE Calling PaintMainPictureEvent in RefreshMainPicture"));
    LogLeaveAndAnnounce(QStringLiteral("DONE Scene Is moving in RefreshMainPicture"));
}

void Orvex::pbxToDrawOn_Paint()
{
    if (m_inFrameStep) {
        AskedDuringFrame();
        return;
    }
    if (m_settingUpGrid || m_suspendPainting || m_inPaintEvent || m_arrangingControls || m_paintingHeld)
        return;
    FlagScope painting(m_inPaintEvent);
    LogEnter(QStringLiteral("Painting in pbxToDrawOn_Paint"));
    try {
        RefreshMainPictureandView(false);
    } catch (...) {
        glFlush();
    }
    LogLeaveAndAnnounce(QStringLiteral("Done Painting in pbxToDrawOn_Paint"));
}

void Orvex::repaintAfterResize()
{
    if (!m_firstPaintDone)
        return;
    if (m_inFrameStep) {
        // Not in the context of the frame under way: it is given up and drawn at the new size.
        AskedDuringFrame();
        return;
    }
    LogEnter(QStringLiteral("In repaintAfterResize: Arranging controls"));
    arrangeControls();
    LogLeaveAndAnnounce(QStringLiteral("In repaintAfterResize: DONE Arranging controls"));
    LogEnter(QStringLiteral("In repaintAfterResize: CallGLSetupForWhateverViewPorttoUse"));
    if (m_picture && m_picture->context()) {
        m_picture->makeCurrent();
        CallGLSetupForWhateverViewPorttoUse();
        m_picture->doneCurrent();
    }
    LogLeaveAndAnnounce(QStringLiteral("In repaintAfterResize: DONE CallGLSetupForWhateverViewPorttoUse"));
    LogEnter(QStringLiteral("In repaintAfterResize: Calling pbxToDrawOn_Paint"));
    pbxToDrawOn_Paint();
    LogLeaveAndAnnounce(QStringLiteral("In repaintAfterResize: DONE Calling pbxToDrawOn_Paint"));
}

void Orvex::CallGLSetupForWhateverViewPorttoUse()
{
    const QSize size = m_picture->PixelSize();
    InitializeOpenGLState(size.width(), size.height(), !m_view.bTransparencyDependsonValue(), true, false, true, true,
                          true);
}

long Orvex::PickedName(double px, double py, bool withAxes, const QString& caller)
{
    if (!m_picture || !m_picture->context() || m_inFrameStep)
        return 0;
    m_picture->makeCurrent();
    SelectionPick pick;
    pick.Begin(m_names->NamesGiven());
    const double h = m_picture->PixelSize().height();
    LogEnter(QStringLiteral("Calling PaintMainPictureEvent in ") + caller);
    PaintMainPictureEvent(m_view, withAxes, true, px, h - py, 10, false);
    LogLeaveAndAnnounce(QStringLiteral("DONE Calling PaintMainPictureEvent in ") + caller);
    const long name = pick.End();
    m_picture->doneCurrent();
    return name;
}

bool Orvex::SeeIfAxisPicked(double px, double py)
{
    const long name = PickedName(px, py, true, QStringLiteral("SeeIfAxisPicked"));
    clsAxesForCube& axes = m_view.AxesForCube();
    clsaxis* axis = name ? axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere(name) : nullptr;
    if (!axis)
        return false;
    const bool numbers = !axis->bDrawNumbers;
    axis->bDrawNumbers = numbers;
    axis->bNumbersDrawnLastTime = numbers;
    if (axes.bShowClosestAxesOnly())
        axes.setbShowClosestAxesOnly(false);
    return true;
}

bool Orvex::SeeIfDataPointPicked(double px, double py)
{
    const long name = PickedName(px, py, false, QStringLiteral("SeeIfDataPointPicked"));
    if (name)
        if (auto point = m_points.GetDataPointByOpenGLName(name))
            emit dataPointPicked(point);
    return false;
}

void Orvex::showCannotDisplay3D(const QString& message)
{
    if (m_picture)
        m_picture->hide();
    m_incorrectResolution->setText(message);
    m_incorrectResolution->show();
}

void Orvex::CheckDisplayColourDepth(int lBitsPerPixel)
{
    if (!m_picture)
        return;
    if (lBitsPerPixel >= 16) {
        m_picture->show();
        m_incorrectResolution->hide();
        return;
    }
    m_picture->hide();
    m_incorrectResolution->setText(
        QStringLiteral("Cannot display 3D.  Display resolution must be at least 16 bit true color, but current value is ")
        + QString::number(lBitsPerPixel) + QStringLiteral(" bit."));
    m_incorrectResolution->show();
}

const std::shared_ptr<clsText3DOpenGL>& Orvex::CurrentFonts() const
{
    return m_sceneIsMoving ? m_fontsMoving : m_fontsNotMoving;
}

bool Orvex::PaintMainPictureEvent(CView3D& view, bool bDrawAxes, bool bPicking, double pickX, double pickY,
                                  double pickSize, bool bDrawBlocks)
{
    if (m_paintingMainPicture || m_arrangingControls || !m_firstShowDone)
        return true;
    if (!m_canDisplay3D) {
        showCannotDisplay3D(m_cannotDisplay3D);
        return true;
    }
    // Too few colours: the message shows, and the paint goes on into the hidden picture.
    CheckDisplayColourDepth(m_picture->depth());
    FlagScope painting(m_paintingMainPicture);
    FrameScope frame(*this);
    bool whole = true;
    LogEnter(QStringLiteral("In PaintMainPictureEvent"));
    try {
        ApplyTitleColours();
        if (!m_firstPaintDone)
            UpdateViewToDefault(true);
        const QSize size = m_picture->PixelSize();
        SceneToPaint scene = SceneOf(&view);
        PaintRequest request;
        request.width = size.width();
        request.height = size.height();
        request.drawAxes = bDrawAxes;
        request.picking = bPicking;
        request.pickX = pickX;
        request.pickY = pickY;
        request.pickSize = pickSize;
        request.drawBlocks = bDrawBlocks;
        whole = m_painter.PaintMainPicture(scene, request) && !frame.GivenUp();
    } catch (...) {
        // The frame stays as far as it was drawn; nothing goes on to the caller.
        RecoverFromFailedPaint();
        glFlush();
        LogLeaveAndAnnounce(QStringLiteral("DONE PaintMainPictureEvent"));
        return true;
    }
    if (!whole) {
        // Given up for a newer paint, which follows: this one is no frame.
        LogLeaveAndAnnounce(QStringLiteral("GIVEN UP PaintMainPictureEvent"));
        return false;
    }
    LogLeaveAndAnnounce(QStringLiteral("DONE PaintMainPictureEvent"));
    m_firstPaintDone = true;
    if (!bPicking)
        ++m_framesPainted;
    return true;
}

void Orvex::PrepareScene()
{
    if (!GridAndCubeExist() || !m_firstShowDone)
        return;
    // What a moving paint leaves out is not asked for.
    if (m_sceneIsMoving && !m_redrawAll && !m_view.bDrawCubesWhenMoving())
        return;
    SceneToPaint scene = SceneOf(&m_view);
    m_grid.setBlockAlphaForTransparency(m_view.Alpha_for_Transparency());
    m_grid.setWorkStep([this] { WorkStep(QStringLiteral("Colouring the blocks")); });
    try {
        m_painter.PrepareBlocks(scene, [this] { WorkStep(QStringLiteral("Building the blocks' faces")); });
        if (const auto legend = m_arrays.ColorLegend())
            m_painter.Points().Prepare(m_points, m_view, *legend, m_view.HostMinimumValuetoView(),
                                       m_view.HostMaximumValuetoView(), m_grid.zMax(),
                                       [this] { WorkStep(QStringLiteral("Colouring the points")); });
    } catch (...) {
        // A host whose answer failed: the paint asks again and draws what it can, as a paint
        // whose answer fails does.
    }
}

void Orvex::ReleaseSceneData()
{
    if (m_frameInProgress) {
        // The frame under way still reads it: it is given up, and this runs when it is over.
        m_releaseDue = true;
        m_frameGivenUp = true;
        return;
    }
    m_grid.ReleaseDecisions();
    m_points.clearGroups();
    m_points.ResetPointSelectionNames();
    // Textures live in the contexts that drew them.
    for (OrvexPicture* picture : {m_picture, m_youAreHere})
        if (picture && picture->context()) {
            picture->makeCurrent();
            m_painter.ReleaseBlocks();
            picture->doneCurrent();
        }
    m_painter.ReleaseBlocks();
    m_painter.Points().Release();
    if (m_picture)
        m_picture->setPicture(QImage());
}

void Orvex::DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow()
{
    if (!m_picture)
        return;
    const QSize size = m_picture->PixelSize();
    if (size.isEmpty())
        return;
    // The picture's own context when it has one; before the picture was first shown, one made
    // for this paint alone.
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLContext> own;
    if (m_picture->context()) {
        m_picture->makeCurrent();
    } else {
        QSurfaceFormat format = SurfaceFormatFor(true);
        format.setVersion(2, 1);
        surface.setFormat(format);
        surface.create();
        own = std::make_unique<QOpenGLContext>();
        own->setFormat(format);
        if (!own->create() || !own->makeCurrent(&surface))
            return;
    }
    QImage image;
    bool whole = true;
    {
        // The frame lets events run while its blocks are seen through: the context it draws in and
        // this framebuffer stay until the frame is over.
        FrameScope frame(*this);
        QOpenGLFramebufferObject target(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        target.bind();
        LogEnter(QStringLiteral("About to call CallGLSetupForWhateverViewPorttoUse"));
        CallGLSetupForWhateverViewPorttoUse();
        LogLeaveAndAnnounce(QStringLiteral("DONE calling CallGLSetupForWhateverViewPorttoUse"));
        LogEnter(QStringLiteral("Calling PaintMainPictureEvent in DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow"));
        whole = PaintMainPictureEvent(m_view, true, false, 0, 0, 0, true) && !frame.GivenUp();
        LogLeaveAndAnnounce(
            QStringLiteral("DONE Calling PaintMainPictureEvent in DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow"));
        // The steps may have made another context current.
        if (own)
            own->makeCurrent(&surface);
        else
            m_picture->makeCurrent();
        target.bind();
        glFinish();
        if (whole)
            image = target.toImage().convertToFormat(QImage::Format_RGB32);
        target.release();
    }
    if (own)
        own->doneCurrent();
    else if (m_picture->context())
        m_picture->doneCurrent();
    if (!whole) {
        if (QOpenGLContext* current = QOpenGLContext::currentContext())
            current->doneCurrent();
        return;
    }

    image.setDevicePixelRatio(m_picture->devicePixelRatioF());
    // The main title burned in where it lies over the picture.
    modAPIRoutines::CopyTextBoxImageToPicture(image, *m_picture, *m_mainTitleBox);
    m_picture->setPicture(image);
    // Every paint makes current what it needs, so no context stays current after this one.
    if (QOpenGLContext* current = QOpenGLContext::currentContext())
        current->doneCurrent();
}

// ---------------------------------------------------------------------------------------------
// Keys and mouse

void Orvex::ZoomInOrOut(bool zoomIn)
{
    {
        FlagScope suspend(m_suspendPainting);
        CValueandDiff& z = m_view.Translation().Z();
        if (zoomIn)
            z.IncrementByDelta();
        else
            z.DecrementByDelta();
        m_sceneIsMoving = true;
    }
    PaintForInput();
}

void Orvex::pbxToDrawOn_KeyDown(int keyCode, int shift)
{
    if ((keyCode == Qt::Key_U || keyCode == Qt::Key_D) && m_view.bDrawIsoSurface()) {
        BumpIsoLevel(keyCode == Qt::Key_U);
        return;
    }
    if (keyCode == Qt::Key_L) {
        HourglassThenBefore hourglass(*this);
        {
            FlagScope suspend(m_suspendPainting);
            m_view.LightingProperties().setIsLightingEnabled(!bUseLighting());
            arrangeControls();
        }
        pbxToDrawOn_Paint();
        return;
    }
    if (keyCode == Qt::Key_B) {
        ChooseBackgroundColor();
        return;
    }
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        redrawAll_IgnoreIfSceneIsMovingOrNot();
        return;
    }
    if (keyCode == Qt::Key_O) {
        MoreOptions_Click();
        return;
    }
    if (keyCode == Qt::Key_R) {
        // Back to where the scene opened, without the toolbar button's question: a turn or a
        // zoom that lost the grid is undone with one key.
        UpdateViewToDefault(false);
        return;
    }
    if (keyCode == Qt::Key_V) {
        // A developer's shortcut to the inset; users reach it through the options window.
        if (modUtilities::IsRunningInDevelopmentEnvironment())
            ShowViewOfView(m_youAreHere && m_youAreHere->isHidden());
        return;
    }
    const bool isArrow =
        keyCode == Qt::Key_Left || keyCode == Qt::Key_Right || keyCode == Qt::Key_Up || keyCode == Qt::Key_Down;
    const bool withShift = shift & 1, withCtrl = shift & 2, withAlt = shift & 4;
    if (isArrow && !(withShift && withCtrl)) {
        if (withShift && (keyCode == Qt::Key_Up || keyCode == Qt::Key_Down)) {
            ZoomInOrOut(keyCode == Qt::Key_Up);
        } else {
            CView3D& view = CView3DCurrentlyViewing();
            {
                FlagScope suspend(m_suspendPainting);
                CRotation& r = view.Rotation();
                CRotation& o = view.OrientationOfObject();
                CTranslation& t = view.Translation();
                switch (keyCode) {
                case Qt::Key_Left:
                    if (withShift)
                        r.setYAngle_Degrees(r.YAngle() - r.getYAngleDelta_Degrees());
                    else if (withCtrl)
                        t.X().DecrementByDelta();
                    else if (withAlt)
                        o.setYAngle_Degrees(o.YAngle() - o.getYAngleDelta_Degrees());
                    else
                        r.setZAngle_Degrees(r.ZAngle() - r.getZAngleDelta_Degrees());
                    break;
                case Qt::Key_Right:
                    if (withShift)
                        r.setYAngle_Degrees(r.YAngle() + r.getYAngleDelta_Degrees());
                    else if (withCtrl)
                        t.X().IncrementByDelta();
                    else if (withAlt)
                        o.setZAngle_Degrees(o.ZAngle() + o.getZAngleDelta_Degrees());
                    else
                        r.setZAngle_Degrees(r.ZAngle() + r.getZAngleDelta_Degrees());
                    break;
                case Qt::Key_Up:
                    if (withCtrl)
                        t.y().IncrementByDelta();
                    else if (withAlt)
                        o.setXAngle_Degrees(o.XAngle() - o.getXangleDelta_Degrees());
                    else
                        r.setXAngle_Degrees(r.XAngle() - r.getXangleDelta_Degrees());
                    break;
                default: // Down
                    if (withCtrl)
                        t.y().DecrementByDelta();
                    else if (withAlt)
                        o.setXAngle_Degrees(o.XAngle() + o.getXangleDelta_Degrees());
                    else
                        r.setXAngle_Degrees(r.XAngle() + r.getXangleDelta_Degrees());
                    break;
                }
                m_sceneIsMoving = true;
            }
            PaintForInput();
        }
    }
}

void Orvex::pbxToDrawOn_MouseDown(int button, int, double x, double y)
{
    if (button == 2) {
        LogEnter(QStringLiteral("START RightButtonDown"));
        m_rightButtonDownX = x;
        m_rightButtonDownY = y;
        if (!SeeIfAxisPicked(std::abs(x), std::abs(y)))
            SeeIfDataPointPicked(std::abs(x), std::abs(y));
        LogLeaveAndAnnounce(QStringLiteral("DONE RightButtonDown"));
    } else if (button == 1) {
        LogEnter(QStringLiteral("START LeftButtonDown"));
        m_leftButtonDownX = x;
        m_leftButtonDownY = y;
        LogLeaveAndAnnounce(QStringLiteral("DONE LeftButtonDown (Axis picked)"));
    }
}

void Orvex::pbxToDrawOn_MouseMove(int button, int, double x, double y)
{
    if (!m_picture || (button != 1 && button != 2))
        return;
    const QSize size = m_picture->size();
    const double w = std::max(1, size.width()), h = std::max(1, size.height());
    if (button == 2) {
        m_sceneIsMoving = true;
        // Both points on the near plane of the view's own projection: the shift is the
        // pointer's movement in eye units there, with or without a drawing context.
        const QSize pixels = m_picture->PixelSize();
        const double sx = pixels.width() / w, sy = pixels.height() / h;
        const cls3DPoint start = UnProjectToEye(m_view.Perspective(), pixels.width(), pixels.height(),
                                                std::lround(m_rightButtonDownX * sx),
                                                std::lround(std::abs(m_rightButtonDownY) * sy), 0);
        const cls3DPoint end = UnProjectToEye(m_view.Perspective(), pixels.width(), pixels.height(),
                                              std::lround(x * sx), std::lround(std::abs(y) * sy), 0);
        const cls3DPoint shiftBy = end.SubtractPointValues(start);
        LogAndAnnounce(shiftBy.strWriteOut());
        m_view.Translation().TranslateByPoint(&shiftBy, false);
        m_rightButtonDownX = x;
        m_rightButtonDownY = y;
        LogEnter(QStringLiteral("calling pbxToDrawOn_Paint directly in MouseMove"));
        PaintForInput();
        LogLeaveAndAnnounce(QStringLiteral("DONE calling pbxToDrawOn_Paint directly in MouseMove"));
        return;
    }
    LogEnter(QStringLiteral("START LeftButtonDown MOUSEMOVE"));
    m_sceneIsMoving = true;
    const double x1 = 2 * m_leftButtonDownX / w - 1, y1 = 1 - 2 * m_leftButtonDownY / h;
    const double x2 = 2 * x / w - 1, y2 = 1 - 2 * y / h;
    Quaternion q = kIdentityQuaternion;
    CRotation& r = m_view.Rotation();
    Trackball(q, r.TrackballSize(), x1, y1, x2, y2);
    LogEnter(QStringLiteral("updating quaternion CView3D in MouseMove"));
    r.AddQuaternion(q);
    LogLeaveAndAnnounce(QStringLiteral("DONE updating quaternion CView3D in MouseMove"));
    m_leftButtonDownX = x;
    m_leftButtonDownY = y;
    LogEnter(QStringLiteral("calling pbxToDrawOn_Paint directly in MouseMove"));
    PaintForInput();
    LogLeaveAndAnnounce(QStringLiteral("DONE calling pbxToDrawOn_Paint directly in MouseMove"));
    LogLeaveAndAnnounce(QStringLiteral("DONE LeftButtonDown MOUSEMOVE"));
}

void Orvex::pbxToDrawOn_MouseUp(int button, int, double, double)
{
    WriteTraceLine(QStringLiteral("in pbxToDrawOn_MouseUp"));
    if (button == 1 || button == 2) {
        LogEnter(QStringLiteral("Calling pbxToDrawOn_Paint in pbxToDrawOn_MouseUp"));
        PaintForInput();
        LogLeaveAndAnnounce(QStringLiteral("DONE Calling pbxToDrawOn_Paint in pbxToDrawOn_MouseUp"));
    }
    LogLeaveAndAnnounce(QStringLiteral("LEAVING pbxToDrawOn_MouseUp"));
}

namespace {

int ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

int ButtonsOf(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
           | (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

bool Orvex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_legendBox && event->type() == QEvent::MouseButtonRelease) {
        pbxLegend_Click();
        return true;
    }
    if (watched != m_picture)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        pbxToDrawOn_KeyDown(key->key(), ShiftStateOf(key->modifiers()));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = ButtonsOf(mouse->button());
        const QPointF at = mouse->position();
        if (event->type() == QEvent::MouseButtonPress) {
            m_picture->setFocus(Qt::MouseFocusReason);
            pbxToDrawOn_MouseDown(button, ShiftStateOf(mouse->modifiers()), at.x(), at.y());
        } else {
            pbxToDrawOn_MouseUp(button, ShiftStateOf(mouse->modifiers()), at.x(), at.y());
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        pbxToDrawOn_MouseMove(ButtonsOf(mouse->buttons()), ShiftStateOf(mouse->modifiers()), at.x(), at.y());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// ---------------------------------------------------------------------------------------------
// Life

void Orvex::showTheFormAsIfForFirstTime()
{
    if (m_firstShowComplete)
        return;
    LogEnter(QStringLiteral("show the form as if first time..."));
    {
        FlagScope suspend(m_suspendPainting);
        LogEnter(QStringLiteral("setting UserControl.txtMainTitle "));
        setMaintitle(m_mainTitle);
        setSubtitle(m_subtitle);
        LogLeaveAndAnnounce(QStringLiteral("setting UserControl.txtMainTitle "));

        LogEnter(QStringLiteral("setting up text pbx"));
        m_imageTexture = std::make_shared<clsImageTexture>();
        m_imageTexture->setobjContainer(m_textureBox);
        LogLeaveAndAnnounce(QStringLiteral("DONE setting up text pbx"));
        m_grid.setImageTexture(m_imageTexture);
        m_options->setclsImageTexture(m_imageTexture);
        m_options->setVisible(false);

        // White titles on a black scene.
        ApplyBackgroundColor(0, false);

        // Lighting on, cubes drawn while moving, and the isosurface as the drawing mode.
        m_view.LightingProperties().setIsLightingEnabled(true);
        m_view.setbDrawCubesWhenMoving(true);
        const bool thin = GridAndCubeExist() && std::min({m_grid.numberXValues(), m_grid.numberYValues(),
                                                          m_grid.numberZValues()}) < 2;
        m_view.setbDrawIsoSurface(!thin);
        PrepareOptionPanelsForFirstShow();
        m_firstShowDone = true;
    }
    arrangeControls();
    PlaceViewOfViewInset();
    if (m_letUserEditLegend)
        CreateLegendManager();
    m_fontsMoving->setdFontScaleFactor(0.5);
    m_fontsNotMoving->setdFontScaleFactor(0.5);
    LogEnter(QStringLiteral("RefreshMainPictureandView"));
    RefreshMainPictureandView(false);
    LogLeaveAndAnnounce(QStringLiteral("RefreshMainPictureandView"));
    LogLeaveAndAnnounce(QStringLiteral("show the form as if first time..."));
    m_firstShowComplete = true;
}

QWidget* Orvex::Toolbar() const { return findChild<QWidget*>(QStringLiteral("TheToolbar"), Qt::FindDirectChildrenOnly); }

int Orvex::TopBandHeight() const
{
    if (const QWidget* toolbar = Toolbar())
        return toolbar->height();
    // Without a toolbar the strip of the hiding check boxes is the band, while it holds one.
    if (m_showHideBasicCheckbox != 0 || (m_showHideLightingCheckbox != 0 && m_allowChangeLightingOptions))
        return m_panels->frameIsoSurface->sizeHint().height();
    return 0;
}

QRect Orvex::PlaceScenePicture()
{
    const int w = width(), h = height();
    QWidget* toolbar = Toolbar();
    if (toolbar)
        toolbar->setGeometry(0, 0, toolbar->sizeHint().width(), ToolbarBottom());
    const int top = (toolbar ? toolbar->y() : 0) + TopBandHeight();
    const bool lightingShown = !m_panels->frameLighting->isHidden();
    const bool basicShown = !m_panels->frameBasicControls->isHidden();
    const QRect before = m_picture ? m_picture->geometry() : m_incorrectResolution->geometry();
    int pictureHeight = before.height();
    if (h - top <= 0)
        pictureHeight = 10;
    else if (!lightingShown)
        pictureHeight = h - top;
    else if (m_panels->frameLighting->y() - top > 0)
        pictureHeight = m_panels->frameLighting->y() - top;
    const int basicWidth = m_panels->FrameCheckBoxOptions->width();
    const int pictureWidth = !basicShown ? w : (w - basicWidth > 0 ? w - basicWidth : 10);
    const QRect picture(0, top, pictureWidth, pictureHeight);
    if (m_picture)
        m_picture->setGeometry(picture);
    m_incorrectResolution->setGeometry(picture);
    PlaceViewOfViewInset();
    PlaceMainTitle();
    return picture;
}

void Orvex::PlaceOptionPanels(int bandTop)
{
    OrvexPanelWidgets& p = *m_panels;
    const int w = width(), h = height();
    // The lighting panel along the bottom, as high as its highest frame and the tabs.
    p.frameLighting->setVisible(m_lightingPanelShown);
    p.chkbox[6]->setChecked(!m_lightingPanelShown);
    p.frameAxisScaling->hide();
    int frameHeight = 0;
    for (QWidget* frame : p.frameLight)
        frameHeight = std::max(frameHeight, frame->sizeHint().height());
    const int lightingHeight = frameHeight + 30;
    p.frameLighting->setGeometry(0, h - lightingHeight, w, lightingHeight);
    p.tabstripLighting->setGeometry(0, 0, w, lightingHeight);

    // The strip of the hiding check boxes at the toolbar's right.
    const QWidget* toolbar = Toolbar();
    p.FrameCheckBoxOptions->move(0, 0);
    p.chkbox[4]->setVisible(m_showHideBasicCheckbox != 0);
    p.chkbox[6]->setVisible(m_showHideLightingCheckbox != 0 && m_allowChangeLightingOptions);
    p.chkbox[3]->hide();
    // An empty strip would cover the scene's corner.
    p.frameIsoSurface->setVisible(!p.chkbox[4]->isHidden() || !p.chkbox[6]->isHidden());
    p.frameIsoSurface->adjustSize();
    p.frameIsoSurface->move(toolbar ? toolbar->geometry().right() + 1 : 0, bandTop);
    p.frameIsoSurface->raise();
}

void Orvex::arrangeControls()
{
    if (!m_gridSetUp && !m_settingUpGrid) {
        fillMeWithMessage(QStringLiteral("Nothing Loaded"));
        return;
    }
    if (!m_settingUpGrid)
        m_loading->hide();
    if (QWidget* toolbar = Toolbar())
        toolbar->show();
    m_panels->frameIsoSurface->show();
    if (!m_firstShowDone || m_arrangingControls)
        return;
    // A layout puts the key help away.
    m_movementHelp->hide();
    FlagScope arranging(m_arrangingControls);
    WriteTraceLine(QStringLiteral("In arrange controls"));
    QWidget* toolbar = Toolbar();
    if (toolbar)
        toolbar->setGeometry(0, 0, toolbar->sizeHint().width(), ToolbarBottom());
    // Filling a container placed by hand: the control takes the container's area.
    if (m_fillContainer && m_containerForm
        && (!m_containerForm->layout() || m_containerForm->layout()->indexOf(this) < 0))
        setGeometry(m_containerForm->rect());
    FlagScope suspend(m_suspendPainting);
    const int bandTop = toolbar ? toolbar->y() : 0;
    PlaceOptionPanels(bandTop);

    // The basic options at the right, under the band, as high as their frame: the column's
    // width, or the value-range boxes' where their numbers need more. The frame's wrapped texts
    // take the lines the width gives them.
    OrvexPanelWidgets& p = *m_panels;
    const bool basicShown = !p.frameBasicControls->isHidden();
    // A box that took another width has its frames measure again, from the inside out.
    for (QWidget* frame : std::initializer_list<QWidget*>{p.FrameBlockViewValueRange, p.FrameBlocksIsosurface,
                                                          p.FrameCheckBoxOptions})
        if (QLayout* layout = frame->layout())
            layout->activate();
    const int basicWidth = std::max(kBasicPanelWidth, p.FrameCheckBoxOptions->minimumSizeHint().width());
    const int basicHeight = p.FrameCheckBoxOptions->hasHeightForWidth()
                                ? p.FrameCheckBoxOptions->heightForWidth(basicWidth)
                                : p.FrameCheckBoxOptions->sizeHint().height();
    p.FrameCheckBoxOptions->resize(basicWidth, basicHeight);

    const QRect picture = PlaceScenePicture();
    const int top = picture.top();
    // Filling its host window, the control sizes the main title to its text and centres it.
    if (m_fillContainer) {
        sizeMainTitleToText();
        centerMainTitle();
    }
    if (basicShown)
        p.frameBasicControls->setGeometry(width() - basicWidth, top, basicWidth, basicHeight);

    // The legend box under the basic options, as wide as their column.
    const int legendLeft = picture.left() + picture.width();
    const int legendTop = top + (basicShown ? basicHeight : 0);
    const int legendWidth = basicShown ? basicWidth : 0;
    const int legendHeight = std::max(picture.top() + picture.height() - legendTop, 10);
    m_legendBox->setGeometry(legendLeft, legendTop, legendWidth, legendHeight);
    m_legendBox->setVisible(legendWidth > 0);
    draw::Surface& box = m_legendBox->Surface();
    box.setScale(0, 0, std::max(legendWidth, 1), -legendHeight);
    m_editLegendLabel->setVisible(m_letUserEditLegend);
    // In the box's upward scale the label's height is its distance below the top edge.
    const double labelDrop = m_letUserEditLegend ? -double(m_editLegendLabel->height()) : 0;
    m_legendMap.ColorLegendPictureBox = &box;
    m_legendMap.LegendTop = box.ScaleTop() + labelDrop + 0.1 * box.ScaleHeight();
    m_legendMap.LegendHeight = 0.8 * box.ScaleHeight() - labelDrop;
    m_legendMap.LegendLeft = box.ScaleLeft();
    m_legendMap.LegendWidth = 0.5 * box.ScaleWidth();
    const QFont font = m_legendBox->font();
    m_legendMap.LegendFontBold = font.bold();
    m_legendMap.LegendFontName = font.family();
    m_legendMap.LegendFontSize = std::lround(font.pointSizeF());
    m_legendMap.LegendFontItalic = font.italic();
    DrawColorLegend();

    setMaintitle(m_mainTitle);
    setSubtitle(m_subtitle);
    RefreshZScaleBox();
}

void Orvex::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LogEnter(QStringLiteral("UserControl_Show"));
    showTheFormAsIfForFirstTime();
    LogLeaveAndAnnounce(QStringLiteral("Leaving UserControl_Show"));
}

void Orvex::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden itself, not only with its window: the host has switched the view off.
    if (isHidden())
        ReleaseSceneData();
}

void Orvex::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture follows the control's size from the start, so that its window and its
    // framebuffer have their size by the time the first grid is drawn.
    if (!m_gridSetUp && !m_settingUpGrid)
        PlaceScenePicture();
    if (!m_firstShowDone)
        return;
    arrangeControls();
    if (m_firstPaintDone)
        pbxToDrawOn_Paint();
}

} // namespace viewer3d
