#include "viewer3d/control/Orvex.h"

#include "platform/runtime/Format.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/Modules/modFileUtilities.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/render/modOpenGLState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QResizeEvent>

#include <GL/gl.h>

#include <cmath>

namespace viewer3d {

namespace {

// Sets a flag for the life of a scope and gives it back its earlier value on every way out.
class FlagScope {
public:
    FlagScope(bool& flag, bool value = true) : m_flag(flag), m_before(flag) { m_flag = value; }
    ~FlagScope() { m_flag = m_before; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

// Shows the hourglass for the life of a scope.
class WaitCursor {
public:
    explicit WaitCursor(QWidget& widget) : m_widget(widget), m_before(widget.cursor()) { widget.setCursor(Qt::WaitCursor); }
    ~WaitCursor() { m_widget.setCursor(m_before); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& m_widget;
    QCursor m_before;
};

QString Tabs(long level) { return QString(int(std::max(0L, level)), QLatin1Char('\t')); }

QColor ColourOf(long rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }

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

    // Without OpenGL there is no picture: an OpenGL widget in a window that cannot have one
    // would take the whole window down with it.
    if (m_canDisplay3D) {
        m_picture = new OrvexPicture(this);
        m_picture->PaintScene = [this] { PaintMainPictureEvent(m_view, true, false, 0, 0, 0, true); };
        m_picture->PaintRequested = [this] { pbxToDrawOn_Paint(); };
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

    // The picture the texture of the cube is taken from.
    m_textureBox = new QWidget(this);
    m_textureBox->setObjectName("pbxTexture");
    m_textureBox->hide();

    WriteTraceLine(QStringLiteral("Leaving UserControl_Initialize"));
}

Orvex::~Orvex()
{
    // The picture's paints reach back into the control: none may run while it goes.
    if (m_picture) {
        m_picture->PaintScene = nullptr;
        m_picture->PaintRequested = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Trace and status

void Orvex::WriteTraceLine(const QString& message)
{
    if (m_settingUpGrid)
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_loading->repaint();
}

void Orvex::restoreStuffCoveredUpByStatusMessages() { m_loading->hide(); }

// ---------------------------------------------------------------------------------------------
// Titles, legend and drawing switches

void Orvex::setMaintitle(const QString& value)
{
    m_mainTitle = value;
    m_mainTitleBox->setText(value);
    SizeTitleBoxes();
}

void Orvex::setSubtitle(const QString& value)
{
    m_subtitle = value;
    m_subTitleBox->setText(value);
    SizeTitleBoxes();
}

void Orvex::SizeTitleBoxes()
{
    const QRect picture = m_picture ? m_picture->geometry() : rect();
    int top = picture.top();
    for (QLineEdit* box : {m_mainTitleBox, m_subTitleBox}) {
        const QFontMetrics metrics(box->font());
        const int width = std::min(picture.width(), metrics.horizontalAdvance(box->text()) + 12);
        const int height = metrics.height() + 4;
        box->setGeometry(picture.left() + (picture.width() - width) / 2, top, width, height);
        box->setVisible(!box->text().isEmpty());
        top += height;
    }
}

void Orvex::ApplyTitleColours()
{
    const long background = m_view.BackgroundColor();
    for (QLineEdit* box : {m_mainTitleBox, m_subTitleBox}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, ColourOf(background));
        palette.setColor(QPalette::Text, ColourOf(modColorUtilities::ComplementColor(background)));
        box->setPalette(palette);
    }
}

void Orvex::SetAxisTitle(int axis, const QString& value)
{
    if (value == m_axisTitle[std::size_t(axis)])
        return;
    m_axisTitle[std::size_t(axis)] = value;
    clsAxesForCube& axes = m_view.AxesForCube();
    (axis == 0 ? axes.XAxisTitle : axis == 1 ? axes.YAxisTitle : axes.ZAxisTitle) = value;
    RepaintWhenPaintedAndIdle();
}

void Orvex::setcLegend(std::shared_ptr<graphics::ColorLegend> value)
{
    m_arrays.setColorLegend(std::move(value));
    m_points.forceUpdateOfDisplayListNextPaint();
}

void Orvex::setLegendTypeToDefault()
{
    m_arrays.SetLegendToDefault();
    setcLegend(m_arrays.ColorLegend());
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
        Refresh();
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
        Refresh();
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
    Refresh();
}

void Orvex::deletePointGroups()
{
    m_points.clearGroups();
    m_points.ResetPointSelectionNames();
    Refresh();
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
        LogEnter(QStringLiteral("fillMeWithMessage "));
        fillMeWithMessage(QStringLiteral("Loading..."));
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
        m_view.setdLevelToHitIfDrawingIsoSurface((m_view.MaximumValuetoView() + m_view.MinimumValuetoView()) / 2);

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
        RefreshMainPictureandView(true);
        LogLeaveAndAnnounce(QStringLiteral("RefreshMainPictureandView bUpdateTrianglesNoMatterWhat:=True "));
        LogEnter(QStringLiteral("restoreStuffCoveredUpByStatusMessages "));
        restoreStuffCoveredUpByStatusMessages();
        LogLeaveAndAnnounce(QStringLiteral("restoreStuffCoveredUpByStatusMessages "));
        m_gridSetUp = true;
    }
    // The trace lines of the last steps brought the status back while the grid was set up.
    restoreStuffCoveredUpByStatusMessages();
    return std::nullopt;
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
        const double dx = std::abs(cube->xleft() - cube->xRight()), dy = std::abs(cube->ytop() - cube->yBottom());
        m_view.setAlpha_for_Transparency(1.0);
        const double fieldOfView = 22.5;
        const double zFar = dx > dy ? 10 * dx : 10 * dy;
        m_view.Perspective().SetValuesQuietly(1.0, fieldOfView, zFar / 100, zFar);
        CTranslation& t = m_view.Translation();
        t.Z().SetValueQuietly(-(cube->LengthOfDiagonal() / std::tan(fieldOfView * 3.14159265358979 / 180 / 1.6)));
        t.Z().setdelta(zFar / 100);
        t.X().SetValueQuietly(-(cube->LengthOfDiagonal_XY_Plane() / 2.5 + cube->xleft()));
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
    pbxToDrawOn_Paint();
}

// ---------------------------------------------------------------------------------------------
// Painting

void Orvex::RefreshMainPictureandView(bool bUpdateTrianglesNoMatterWhat)
{
    RefreshMainPicture(true, bUpdateTrianglesNoMatterWhat);
}

void Orvex::RefreshMainPicture(bool bSwapBuffers, bool bUpdateTrianglesNoMatterWhat)
{
    if (!GridAndCubeExist())
        return;
    if (!m_picture) {
        showCannotDisplay3D(m_cannotDisplay3D);
        return;
    }
    WaitCursor hourglass(*this);
    LogEnter(QStringLiteral("entering RefreshMainPicture"));
    if (m_currentlyDrawingMainPicture) {
        // Refused; the call under way keeps its flag and ends as it began.
        LogLeaveAndAnnounce(QStringLiteral("LEAVING RefreshMainPicture because bCurrentlyDrawingMainPicture=true"));
        LogLeaveAndAnnounce(QStringLiteral("DONE in RefreshMainPicture"));
        return;
    }
    {
        FlagScope drawing(m_currentlyDrawingMainPicture);
        if (bUpdateTrianglesNoMatterWhat)
            m_arrays.FillStructuresNeededForIsosurfaces(&m_grid, m_view.dLevelToHitIfDrawingIsoSurface(),
                                                        m_view.bUseFancyVertexNormalCalculation());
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
    if (m_settingUpGrid || m_suspendPainting || m_inPaintEvent || m_arrangingControls)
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
    if (!m_picture || !m_picture->context())
        return 0;
    m_picture->makeCurrent();
    SelectionPick pick;
    pick.Begin();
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

void Orvex::PaintMainPictureEvent(CView3D& view, bool bDrawAxes, bool bPicking, double pickX, double pickY,
                                  double pickSize, bool bDrawBlocks)
{
    if (m_paintingMainPicture || m_arrangingControls || !m_firstShowDone)
        return;
    if (!m_canDisplay3D) {
        showCannotDisplay3D(m_cannotDisplay3D);
        return;
    }
    // Too few colours: the message shows, and the paint goes on into the hidden picture.
    CheckDisplayColourDepth(m_picture->depth());
    FlagScope painting(m_paintingMainPicture);
    LogEnter(QStringLiteral("In PaintMainPictureEvent"));
    try {
        ApplyTitleColours();
        if (!m_firstPaintDone)
            UpdateViewToDefault(true);
        const QSize size = m_picture->PixelSize();
        SceneToPaint scene;
        scene.view = &view;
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
        PaintRequest request;
        request.width = size.width();
        request.height = size.height();
        request.drawAxes = bDrawAxes;
        request.picking = bPicking;
        request.pickX = pickX;
        request.pickY = pickY;
        request.pickSize = pickSize;
        request.drawBlocks = bDrawBlocks;
        m_painter.PaintMainPicture(scene, request);
    } catch (...) {
        // The frame stays as far as it was drawn; nothing goes on to the caller.
        RecoverFromFailedPaint();
        glFlush();
        LogLeaveAndAnnounce(QStringLiteral("DONE PaintMainPictureEvent"));
        return;
    }
    LogLeaveAndAnnounce(QStringLiteral("DONE PaintMainPictureEvent"));
    m_firstPaintDone = true;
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
    {
        QOpenGLFramebufferObject target(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        target.bind();
        LogEnter(QStringLiteral("About to call CallGLSetupForWhateverViewPorttoUse"));
        CallGLSetupForWhateverViewPorttoUse();
        LogLeaveAndAnnounce(QStringLiteral("DONE calling CallGLSetupForWhateverViewPorttoUse"));
        LogEnter(QStringLiteral("Calling PaintMainPictureEvent in DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow"));
        PaintMainPictureEvent(m_view, true, false, 0, 0, 0, true);
        LogLeaveAndAnnounce(
            QStringLiteral("DONE Calling PaintMainPictureEvent in DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow"));
        glFinish();
        image = target.toImage().convertToFormat(QImage::Format_RGB32);
        target.release();
    }
    if (own)
        own->doneCurrent();
    else
        m_picture->doneCurrent();

    // The main title burned in where it lies over the picture.
    if (!m_mainTitleBox->isHidden() && !m_mainTitleBox->text().isEmpty()) {
        QPainter painter(&image);
        const qreal ratio = m_picture->devicePixelRatioF();
        painter.scale(ratio, ratio);
        m_mainTitleBox->render(&painter, m_mainTitleBox->pos() - m_picture->pos());
    }
    image.setDevicePixelRatio(m_picture->devicePixelRatioF());
    m_picture->setPicture(image);
    // Drawing the title box may have left the window's own composition context current: every
    // paint makes current what it needs, so none stays.
    if (QOpenGLContext* current = QOpenGLContext::currentContext())
        current->doneCurrent();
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

        // White titles on a black scene.
        m_view.setBackgroundColor(0);
        ApplyTitleColours();

        // Lighting on, cubes drawn while moving, and the isosurface as the drawing mode.
        m_view.LightingProperties().setIsLightingEnabled(true);
        m_view.setbDrawCubesWhenMoving(true);
        m_view.setbDrawIsoSurface(true);
        m_firstShowDone = true;
    }
    arrangeControls();
    m_fontsMoving->setdFontScaleFactor(0.5);
    m_fontsNotMoving->setdFontScaleFactor(0.5);
    LogEnter(QStringLiteral("RefreshMainPictureandView"));
    RefreshMainPictureandView(false);
    LogLeaveAndAnnounce(QStringLiteral("RefreshMainPictureandView"));
    LogLeaveAndAnnounce(QStringLiteral("show the form as if first time..."));
    m_firstShowComplete = true;
}

void Orvex::arrangeControls()
{
    FlagScope arranging(m_arrangingControls);
    WriteTraceLine(QStringLiteral("arrangeControls"));
    if (m_picture)
        m_picture->setGeometry(rect());
    m_incorrectResolution->setGeometry(rect());
    SizeTitleBoxes();
    if (!m_gridSetUp && !m_settingUpGrid)
        fillMeWithMessage(QStringLiteral("Nothing Loaded"));
    else if (!m_settingUpGrid)
        m_loading->setGeometry(rect());
}

void Orvex::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LogEnter(QStringLiteral("UserControl_Show"));
    showTheFormAsIfForFirstTime();
    LogLeaveAndAnnounce(QStringLiteral("Leaving UserControl_Show"));
}

void Orvex::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_firstShowDone)
        return;
    arrangeControls();
    if (m_firstPaintDone)
        pbxToDrawOn_Paint();
}

} // namespace viewer3d
