#pragma once

// The 3-D viewer control. A host creates it, describes its block grid with setupGrid, answers
// its array requests inside its handlers with the Pass calls, and gets the scene painted into
// the control's picture. Everything runs in one synchronous chain on the user-interface
// thread: a request for arrays, the host's answer and the drawing with it all happen inside
// the paint that asked. Failing calls hand back the error (number, source "Orvex",
// description "text;detail") and change nothing; nothing is thrown through an event.
//
// Every longer step is bracketed by trace calls: an enter and a leave, each leave announced to
// the host (AnnounceMessage); with bLogMessagesToFile the trace goes to "3dControl.out" in the
// program's folder.

#include "app/picture/ColorLegend.h"
#include "app/picture/ThreeDViewerMembers.h"
#include "app/picture/clsMapStructure.h"
#include "app/picture/colLegends.h"
#include "platform/ui/EventsWithinWork.h"
#include "viewer3d/Modules/OrvexErrors.h"
#include "viewer3d/Modules/modSubclass.h"
#include "viewer3d/Modules/clsCStopWatch.h"
#include "viewer3d/clsGISStructurePrints.h"
#include "viewer3d/control/OptionsHost.h"
#include "viewer3d/control/OrvexArray.h"
#include "viewer3d/render/ScenePainter.h"
#include "viewer3d/scene/CHasArraysImpl.h"
#include "viewer3d/scene/CThreeDGrid.h"
#include "viewer3d/scene/CValueandDiff.h"
#include "viewer3d/scene/CView3D.h"
#include "viewer3d/scene/PointGroups.h"
#include "viewer3d/scene/clsImageTexture.h"
#include "viewer3d/scene/clsText3DOpenGL.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;
class frmLegendManager;

namespace draw {
class PictureBoxWidget;
}

namespace viewer3d {

class OrvexPicture;
class frmOptions;
struct OrvexPanelWidgets;

// The map file kinds addMapLayer reads.
enum MAPFILE_TYPE : long { MAPFILE_TYPE_DXF = 0 };

class Orvex : public QWidget, public graphics::ThreeDViewerMembers, public SubclassOwner, public OptionsHost {
    Q_OBJECT
public:
    using Layer = clsGISStructurePrints::Layer;

    explicit Orvex(QWidget* parent = nullptr);
    ~Orvex() override;

    // ---- Errors and logging
    static QString getErrorMessage(qint32 ErrorNum) { return OrvexErrors::getErrorMessage(ErrorNum); }
    bool bLogMessagesToFile() const { return m_logToFile; }
    void setbLogMessagesToFile(bool value) override { m_logToFile = value; }
    // "3dControl.out" in the program's folder.
    const QString& TraceFilePath() const { return m_traceFilePath; }

    // ---- Pictures and refresh
    // None where no OpenGL context can be made (bCanDisplay3D false).
    OrvexPicture* pbxToDrawOn() const { return m_picture; }
    // The host's arrays may have changed: the next paint asks for them again, and paints.
    void Refresh() override;
    // While held, nothing a host sets paints and setupGrid leaves its picture to the next
    // Refresh, with its "Loading..." label up until that first frame is drawn: a host that hands
    // a picture over in several calls has it painted once, at the Refresh that ends them.
    void HoldPainting(bool hold) override { m_paintingHeld = hold; }
    bool PaintingHeld() const { return m_paintingHeld; }
    // The full paints of the scene so far, for telling how many a host's calls made.
    long FramesPainted() const { return m_framesPainted; }
    // Lets go of what the view derived from the host's data to paint it: the blocks decided and
    // their faces and textures, the isosurface, the points and their arrays, the still picture.
    // Done when the control is hidden; the next picture a host hands over builds them again.
    void ReleaseSceneData();

    // ---- Titles; they lie over the picture, so a change paints nothing.
    QString Maintitle() const { return m_mainTitle; }
    void setMaintitle(const QString& value) override;
    QString Subtitle() const { return m_subtitle; }
    void setSubtitle(const QString& value);
    QString XAxisTitle() const { return m_axisTitle[0]; }
    void setXAxisTitle(const QString& value) override { SetAxisTitle(0, value); }
    QString YAxisTitle() const { return m_axisTitle[1]; }
    void setYAxisTitle(const QString& value) override { SetAxisTitle(1, value); }
    QString ZAxisTitle() const { return m_axisTitle[2]; }
    void setZAxisTitle(const QString& value) override { SetAxisTitle(2, value); }

    // ---- Legend
    std::shared_ptr<graphics::ColorLegend> cLegend() const { return m_arrays.ColorLegend(); }
    // Points are coloured by the legend: their lists are made again.
    void setcLegend(std::shared_ptr<graphics::ColorLegend> value) override;
    void setLegendTypeToDefault();
    bool bLetUserEditLegend() const { return m_letUserEditLegend; }
    // True: a click on the legend opens the control's own legend manager; false hides it.
    void setbLetUserEditLegend(bool value);
    // The control's legend manager, over the legends it offers; none until the user may edit.
    frmLegendManager* LegendManager() const { return m_legendManager; }
    graphics::colLegends& EditableLegends() { return *m_editableLegends; }
    // What a click on the legend box does: shows the legend manager while the user may edit.
    void pbxLegend_Click();

    // ---- Block drawing; a change paints once the first full paint has happened.
    bool bDrawKrigBlocks() const { return m_drawKrigBlocks; }
    void setbDrawKrigBlocks(bool value) override;
    bool bDrawRemediationBlocks() const { return m_drawRemediationBlocks; }
    void setbDrawRemediationBlocks(bool value) override;
    long RemediationColor() const { return m_grid.RemediationColor(); }
    void setRemediationColor(long value) override { m_grid.setRemediationColor(value); }
    bool bUseLighting();
    void setbUseLighting(bool value);
    bool blocksAndIsosurfaceEnabled() const { return m_blocksAndIsosurfaceEnabled; }
    void setblocksAndIsosurfaceEnabled(bool value) override;
    void updateBlocksAndIsosurfaceEnabledBasedOnValue();
    // The options window's entry for the number of mirror reflections, with its label; hidden
    // until a host lets the user set it.
    bool bAllowSettingNumberMirrorReflections() const;
    void setbAllowSettingNumberMirrorReflections(bool value);
    // The options dialog's labels tab.
    bool bShowLabelsTab() const;
    void setbShowLabelsTab(bool value);
    // The control's options window, created with the control and hidden until asked for.
    frmOptions* OptionsDialog() const { return m_options.get(); }
    // What the options key does: shows the options window, or hides it while it shows.
    void MoreOptions_Click();

    // ---- Scene objects, handed out to be edited in place
    CThreeDGrid& getCThreeDGrid() { return m_grid; }
    CView3D& getCView3D() { return m_view; }
    bool bBoundingRectangleforGISHasBeenDefined() const;
    // Each bound given is set; paints when painted.
    void SetGISBoundingRectangle(std::optional<double> left, std::optional<double> right, std::optional<double> top,
                                 std::optional<double> bottom);

    // ---- Points
    void addPoint(double X, double y, double Z, double Value, const QString& groupName = QStringLiteral("Default"),
                  const QString& pointName = {}, bool doNotRepaintYet = false) override;
    std::optional<ControlError> addPoints(const runtime::Array1<double>& X, const runtime::Array1<double>& y,
                                          const runtime::Array1<double>& Z, const runtime::Array1<double>& Value,
                                          bool bTreatZAsDepth, const QString& groupName = QStringLiteral("Default"));
    std::optional<ControlError> addPointsSpecifyInclude(const runtime::Array1<double>& X,
                                                        const runtime::Array1<double>& y,
                                                        const runtime::Array1<double>& Z,
                                                        const runtime::Array1<double>& Value,
                                                        const runtime::Array1<bool>& bIncludePoint, bool bTreatZAsDepth,
                                                        const QString& groupName = QStringLiteral("Default"));
    std::shared_ptr<IPointGroup> createPointGroup(const QString& groupName);
    std::shared_ptr<IPointGroup> getPointGroup(const QString& groupName) const;
    void deletePointGroup(const QString& groupName);
    void deletePointGroups() override;
    PointGroups& PointGroupsCollection() { return m_points; }
    void ForcePointGroupsDisplayListUpdate() { m_points.forceUpdateOfDisplayListNextPaint(); }

    // ---- Arrays and the grid
    std::optional<ControlError> PassArrays(const OrvexArray<double>& ValueArray_1D,
                                           const OrvexArray<bool>& bIncludeArray_1D,
                                           const OrvexArray<double>& RemediationArray_1D_NotUsedIfbRemediationIsFalse);
    std::optional<ControlError> PassValueAndIncludeArrays(const OrvexArray<double>& ValueArray_1D,
                                                          const OrvexArray<bool>& bIncludeArray_1D);
    std::optional<ControlError> PassValueArray(const OrvexArray<double>& ValueArray_1D);
    // Defines the grid and shows it: the arguments are checked first (counts positive, steps
    // not 0) and a failure changes nothing.
    std::optional<ControlError> setupGrid(long numberXValues, long numberYValues, long numberZValues, double xBegin,
                                          double yBegin, double zBegin, double xDelta, double yDelta, double zDelta,
                                          double dMintoView, double dMaxtoView, bool bInterpretPositiveZasNegativeZ,
                                          bool bUpdateViewToDefault = true, double XTwiddle = 0, double YTwiddle = 0,
                                          double ZTwiddle = 0);
    bool bGridSetUp() const { return m_gridSetUp; }

    // ---- What a host hands a map picture over with
    bool FillContainer() const { return m_fillContainer; }
    // The control takes the whole of its host window.
    void setFillContainer(bool value) override;
    bool AllowShowBasicOptionsFrame() const { return m_allowShowBasicOptionsFrame; }
    // Shows the column of the basic options (with the legend) or gives the scene its room.
    void setAllowShowBasicOptionsFrame(bool value) override;
    void SetViewMinandMaxValuetoViewQuietly(double minimum, double maximum) override
    {
        m_view.SetMinandMaxValuetoViewQuietly(minimum, maximum);
    }
    QString SetupGridForHandOff(long numberXValues, long numberYValues, long numberZValues, double xBegin,
                                double yBegin, double zBegin, double xDelta, double yDelta, double zDelta,
                                double dMintoView, double dMaxtoView, bool bInterpretPositiveZasNegativeZ,
                                bool bUpdateViewToDefault) override;
    // Into the trace, whether or not it goes to the file, and to the host.
    void ReportHandOffError(const QString& text) override;

    // ---- GIS layers
    clsGISStructurePrints& getClsGISLayers() { return m_layers; }
    // Adds the layer under the key and returns it; a layer already held is returned as it is.
    Layer AddGISLayer(const Layer& clsGIS, const QString& Key, bool bReDrawImmediatelY = false);
    // Reads a DXF file into a new layer at the grid's top and adds it.
    std::optional<ControlError> addMapLayer(const QString& FileName, long MapType, Layer& layer);
    Layer getMapLayer(const QString& IDName) const;
    void RemoveMapLayerIfThere(const QString& IDName);

    // ---- View
    // The default camera for the grid; nothing before the first setupGrid.
    void UpdateViewToDefault(bool bGetMinMaxViewValues = false);
    // Visits the control's children and changes nothing.
    void setBackgroundColorForControls(long newColor);
    // One paint of everything, whatever the movement says.
    void redrawAll_IgnoreIfSceneIsMovingOrNot();

    // ---- Painting
    void RefreshMainPictureandView(bool bUpdateTrianglesNoMatterWhat);
    void RefreshMainPicture(bool bSwapBuffers, bool bUpdateTrianglesNoMatterWhat);
    // The paint handler of the picture: what a window paint runs.
    void pbxToDrawOn_Paint();
    void repaintAfterResize() override;
    void CallGLSetupForWhateverViewPorttoUse();
    // The still picture: rendered off-screen, the main title burned in, kept by the picture.
    void DrawingTestingtoGetAutoRedrawTrue_ThisWorksButSlow();
    // One whole paint into the current context; picking paints the same scene in selection
    // mode within the pick region (window pixels, y upwards). False when the paint was given up
    // (a frame of blocks seen through let events run, and something asked for another).
    bool PaintMainPictureEvent(CView3D& view, bool bDrawAxes, bool bPicking, double pickX, double pickY,
                               double pickSize, bool bDrawBlocks);
    // Picks in the picture at a pixel from its top-left corner, in a box of 10 pixels: an axis
    // found has its numbers switched on or off (and the closest-only choice ends), true; a data
    // point found is announced by dataPointPicked. The picture is not painted again here.
    bool SeeIfAxisPicked(double px, double py);
    bool SeeIfDataPointPicked(double px, double py);

    // ---- Keys and mouse on the picture. Key codes are Qt's; shift holds 1 Shift, 2 Ctrl,
    // 4 Alt. Buttons: 1 left, 2 right, 4 middle. Positions in the picture's pixels from its
    // top-left corner.
    void pbxToDrawOn_KeyDown(int keyCode, int shift);
    void pbxToDrawOn_MouseDown(int button, int shift, double x, double y);
    void pbxToDrawOn_MouseMove(int button, int shift, double x, double y);
    void pbxToDrawOn_MouseUp(int button, int shift, double x, double y);
    // The view the arrow keys move: the main view, or its view of view while the options
    // dialog shows that one.
    CView3D& CView3DCurrentlyViewing() { return m_view; }
    // One step of the main view's camera along its depth, in or out.
    void ZoomInOrOut(bool zoomIn);
    // One hundredth of the host's value range up or down, kept within it.
    void BumpIsoLevel(bool up);
    // Blocks or isosurface; an isosurface needs two levels along each direction.
    void setModeDrawIsosurface(bool bNewVal);
    void ChooseBackgroundColor();

    // ---- The view of view: a second camera's picture, with the main camera's frustum, in the
    // top-left corner of the scene; painted after each refresh while it is shown.
    OrvexPicture* pbxYouAreHere() const { return m_youAreHere; }
    void PlaceViewOfViewInset();
    void RefreshViewOfView();
    // Shows or hides the inset (placed when shown).
    void ShowViewOfView(bool show);

    void showTheFormAsIfForFirstTime();
    // The picture gives way to the message.
    void showCannotDisplay3D(const QString& message);
    // Shows the picture at 16 bits per pixel or more, the colour-depth message below.
    void CheckDisplayColourDepth(int lBitsPerPixel);
    // Lays the control out: the toolbar's band along the top, the scene picture under it, at
    // its right the basic options with the colour legend under them, the lighting options
    // along the bottom, the titles over the top of the scene. Before any grid only "Nothing
    // Loaded" shows.
    void arrangeControls();
    void PlaceMainTitle();
    void PlaceSubtitle();
    // The legend of cLegend over the host's value range, into pbxLegend.
    void DrawColorLegend();
    // The legend's values, and the value-range boxes with them, are labelled in that number
    // format from now on.
    void setLegendNumberFormat(const QString& format) override;
    QString LegendNumberFormat() const override { return m_legendMap.LegendFontType; }
    // The box the colour legend is drawn in.
    draw::PictureBoxWidget* pbxLegend() const { return m_legendBox; }
    const graphics::clsMapStructure& LegendMapStructure() const { return m_legendMap; }
    // The width of the column at the right of the scene while the basic options are shown.
    static constexpr int kBasicPanelWidth = 160;

    bool SceneIsMoving() const { return m_sceneIsMoving; }
    void setSceneIsMoving(bool value) { m_sceneIsMoving = value; }
    bool bFirstPaintDone() const { return m_firstPaintDone; }
    bool bFirstShowDone() const { return m_firstShowDone; }
    bool bCanDisplay3D() const { return m_canDisplay3D; }
    const QString& strCannotDisplay3D() const { return m_cannotDisplay3D; }
    // Whether a context of that format can show the scene: OpenGL 2.1 or later, not the core
    // profile, at least 16 colour bits.
    static bool CanDisplay3DWith(const QSurfaceFormat& format);
    ScenePainter& Painter() { return m_painter; }
    const std::shared_ptr<clsText3DOpenGL>& CurrentFonts() const;
    const std::shared_ptr<clsImageTexture>& ImageTexture() const { return m_imageTexture; }
    QLabel* lblLoading() const { return m_loading; }
    QLabel* lblIncorrectResolution() const { return m_incorrectResolution; }
    QLineEdit* txtMainTitle() const { return m_mainTitleBox; }
    QLineEdit* txtSubTitle() const { return m_subTitleBox; }

    // ---- Option panels: the basic options at the right of the scene, the lighting options
    // along the bottom, and the two check boxes beside the toolbar that hide them. The view,
    // its lighting and the grid hold every value; the panels show and change them.
    OrvexPanelWidgets& Panels() const { return *m_panels; }
    // What a click on a check box of the panels does (by its index); nothing while the panel
    // is being loaded from the view.
    void chkbox_Click(int index);
    void optBlocks_Click();
    void optIsosurface_Click();
    // "Set:": asks for a level and draws the isosurface there (any number is taken).
    void cmdSetCurrentIsoLevel_Click();
    void ShowCurrentIsoLevel(double level);
    // 0 the maximum, 1 the minimum to view: the box shows the view's value.
    void LoadValueToViewBox(int index);
    // The same for the box of the range's other end, unless the user is typing into it.
    void LoadOtherValueToViewBox(int index);
    // The text a value-range box shows for the view's value: 0 the maximum, 1 the minimum.
    QString ValueToViewBoxText(int index) const;
    // 1 to 3: the axis scaling box shows the view's x, y or z scale.
    void LoadScalingBox(int index);
    void LoadScalingBoxes();
    // The value boxes apply when Enter is released in them and when they lose the focus; a
    // text that is no number is put back (z scale, value range) or left without effect
    // (lighting), silently.
    void ApplyZScaleBox();
    void RefreshZScaleBox();
    void ApplyValueToViewBox(int index);
    void ApplyLightPropertyBox(int index);
    // Sets every control of both panels from a view, without their effects.
    void LoadPanelFromView(CView3D& view);
    void LoadLightingPanel();
    bool bLoadingPanel() const { return m_loadingPanel; }
    // Shows the lighting frame of a tab (0 "Light Properties", 1 "Material Properties",
    // 2 "Fog Options", 3 "Lights Enabled"); another index shows nothing new.
    void ShowLightingFrameForTab(int index);
    // A click on a colour label: the colour dialog, then the colour goes where the label
    // stands for (0 fog, 1 to 3 the lights' ambient, diffusive and specular colours, 4 to 7
    // the material's ambient, diffusive, specular and emission colours).
    void lblColor_Click(int index);
    void ApplyColorLabel(int index, long colour);
    void ApplyBackgroundColor(long colour, bool repaint);
    void SetTitleBoxColors(long colour);
    void lockValueRangeControls(bool lock);
    void HideBasicOptions(bool hide);
    void HideLightingOptions(bool hide);
    bool LightingOptionsShown() const { return m_lightingPanelShown; }
    // Non-zero shows the check box that hides the panel; reads back -1 or 0.
    double showHideBasicOptionsCheckbox() const { return m_showHideBasicCheckbox; }
    void setshowHideBasicOptionsCheckbox(double value);
    double showHideLightingOptionsCheckbox() const { return m_showHideLightingCheckbox; }
    void setshowHideLightingOptionsCheckbox(double value);
    // False takes the lighting panel and its check box away; true lets the check box offer it.
    bool AllowChangeLightingOptions() const { return m_allowChangeLightingOptions; }
    void setAllowChangeLightingOptions(bool value);
    // The host's stored values: only "FillContainer" (false when absent) is read.
    void ReadProperties(const QVariantMap& store);
    // The window whose size the control follows while it fills it; none otherwise.
    QWidget* ContainerForm() const { return m_containerForm; }

    // ---- Reactions to the grid, the view and the options window
    void AllNumberValuesSetToAtLeastTwo();
    void NumberValuesSetToLessThanTwo();
    void ViewChanged(CView3D* ViewProperties, enmPropertiesChangedThatCanBePassed enm);
    void NewMinimumViewValue(double value);
    void NewMaximumViewValue(double value);
    void SetViewtoDefault(CView3D* ViewProperties);
    // Puts the scaled grid's centre back on the line of sight, at twice its scaled radius
    // over tan(field of view / 1.6) in front of the camera; the turn stays.
    void FitScaledGridInFront();
    bool bRespondToViewEvents() const { return m_respondToViewEvents; }
    // Shows the options window modeless or hides it; OptionsDialogShown tells the toolbar.
    // Coming out of hiding, the window stands beside the control.
    void ShowOptionsDialog(bool bShow);
    // Where a window of that outer size stands beside a view (both in screen pixels): at the
    // view's right where the screen has room, else at its left, else at the screen's right
    // edge; level with the view's top, within the screen, title bar never above its top.
    static QPoint OptionsPlaceBeside(const QRect& view, const QSize& window, const QRect& screen);
    void FontScaleChange(double dNewFontScaleFactor);
    void FontColorChange(long theColor);

    // ---- Toolbar, picture output and about box
    // The command strip along the top: "Redraw", "Print", "Copy", "Save", "MovementHelp",
    // "DefaultView", "MoreOptions" (each button named by its key).
    QToolBar* TheToolbar() const { return m_toolbar; }
    QToolButton* ToolbarButton(const QString& key) const;
    // What a button does, by its key (exact case); other keys do nothing.
    void TheToolbar_ButtonClick(const QString& key);
    // The panel of keys and mouse gestures, shown and hidden by "MovementHelp".
    QWidget* frameMouseMovementHelp() const { return m_movementHelp; }
    void ToggleMovementHelp();
    // Asks for a file and writes the complete picture into it as JPEG.
    void SavePictureToFile();
    // The picture as it leaves the control: drawn complete (not in its moving form), both
    // titles burned in; it becomes the picture's persistent picture.
    QImage PreparePictureForOutput();
    void CopyPictureToClipboard();
    void PrintPicture();
    // The file (the host's workspace) beside which the print dialog proposes "<name> picture.pdf"
    // where no printer is installed; without one it proposes "Plexa picture.pdf" in the
    // documents folder.
    void SetPrintSource(std::function<QString()> source) { m_printSource = std::move(source); }
    // The control's own about box, modal.
    void ShowAboutBox();
    // The main title's box sized to its text, and centred a twentieth of the width down.
    void sizeMainTitleToText();
    void centerMainTitle();
    // The bottom edge of the toolbar: where the scene picture begins.
    int ToolbarBottom() const;

    // ---- Trace and status
    void LogEnter(const QString& message);
    void LogLeaveAndAnnounce(const QString& message);
    void LogAndAnnounce(const QString& message);
    void LogAnnounceAtLevel(const QString& message);
    void WriteTraceLine(const QString& message);
    long TraceNestingLevel() const { return m_traceLevel; }
    // Covers the control with a status text and lets pending window events run, user input
    // held back.
    void fillMeWithMessage(const QString& message);
    void restoreStuffCoveredUpByStatusMessages();

signals:
    void NeedArrays();
    void NeedValueAndIncludeArrays();
    void NeedValueArray();
    void AnnounceMessage(viewer3d::Orvex* control, const QString& strMessage);
    // Declared for hosts that listen; the control never raises it.
    void CView3DChanged(viewer3d::Orvex* control, viewer3d::CView3D* ViewProperties, long enm);
    void dataPointPicked(std::shared_ptr<viewer3d::CDataPoint> point);
    // The options window was shown (true) or hidden through ShowOptionsDialog.
    void OptionsDialogShown(bool shown);

protected:
    void CreateLegendManager();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateToolbar();
    void CreateMovementHelp();
    void ConnectOutputRequests();
    void CreateOptionsDialog();
    // The panels' widgets, their reactions and those to the scene's events.
    void BuildPanelsAndReactions();
    void PrepareOptionPanelsForFirstShow();
    void ConnectLightingControls();
    void WriteTrace(const QString& line) override { WriteTraceLine(line); }
    // The toolbar's height, or without a toolbar the strip's while one of its check boxes
    // shows.
    int TopBandHeight() const;
    QWidget* Toolbar() const;
    void PlaceOptionPanels(int bandTop);
    void StopFollowingContainer();
    void SetAxisTitle(int axis, const QString& value);
    void ReloadOptionsFromMainView();
    // What the painter needs of the control to draw `view`.
    SceneToPaint SceneOf(CView3D* view);
    void ApplyTitleColours();
    void SizeTitleBoxes();
    void MovingPaint(bool bSwapBuffers);
    // While the host holds painting: true, and an isosurface asked for is kept for the next paint.
    bool PaintingHeldBack(bool bUpdateTrianglesNoMatterWhat);
    // What the paint of the main view needs that takes long (the blocks decided from the host's
    // arrays and their faces built, the points chosen and their arrays built), done before the
    // paint in steps, each a trace line, so that a "Loading..." label grows a dot and the window
    // handles its events between them.
    void PrepareScene();
    // A step of long work: a trace line with the text, at most every tenth of a second.
    void WorkStep(const QString& text);
    // Between the batches of a frame of blocks seen through, after the first and then at most every
    // tenth of a second: the label says the frame is being drawn, and the window's events run, the
    // user's input among them (what acts gives the frame up and is delivered once it is over).
    // False when the frame was given up meanwhile.
    bool FrameStep();
    // A paint, or anything that changes what a paint shows, asked for while a frame lets events
    // run: the frame is given up, and a paint follows once it is over.
    void AskedDuringFrame();
    // What changes the data a frame under way reads gives it up, whatever the frame is for.
    void GiveUpFrame();
    // A copy, print or save asked for while a frame lets events run (from a timer, say) waits
    // for that frame and is carried out once it is over: false when no frame is under way.
    bool WaitsForTheFrame(std::function<void()> command);
    // One paint from the event loop, however many are asked for before it runs.
    void PaintSoon();
    // The decided blocks are seen through, so that a frame of them takes long.
    bool SeeThroughFrames() const;
    // The paint after a key or the mouse moved the view: at once, or with blocks seen through
    // once the events waiting are handled, so that the latest view wins over every view asked for
    // before it and no frame is drawn for a view already left.
    void PaintForInput();
    void ShowDrawing();
    void HideDrawing();
    // After blocks seen through, the first paint of opaque ones draws in new contexts: the old
    // ones give back what the rasterizer kept for the frames seen through.
    void RenewContextsAfterSeeThrough();
    class FrameScope;
    // "Loading..." over the control, its dots growing with every trace line until the first
    // frame after it is drawn.
    void ShowLoading();
    // The scene picture's place, the inset's and the titles'; the picture's rectangle.
    QRect PlaceScenePicture();
    bool PaintViewOfView();
    // The name the paint in selection mode found at the pixel, with or without the axes; 0 for
    // none.
    long PickedName(double px, double py, bool withAxes, const QString& caller);
    // Repaints once the first full paint has happened (and, when idle is asked, outside a
    // running paint handler).
    void PaintWhenPainted();
    void RepaintWhenPaintedAndIdle();
    bool GridAndCubeExist() const { return m_grid.BoundingCube() != nullptr; }
    std::optional<ControlError> CheckValueArray(const OrvexArray<double>& array, const QString& name) const;
    std::optional<ControlError> CheckIncludeArray(const OrvexArray<bool>& array) const;

    // Scene
    std::shared_ptr<SelectionNames> m_names = std::make_shared<SelectionNames>();
    PointGroups m_points{m_names};
    CHasArraysImpl m_arrays;
    CThreeDGrid m_grid;
    CView3D m_view;
    clsGISStructurePrints m_layers;
    std::shared_ptr<clsText3DOpenGL> m_fontsMoving = std::make_shared<clsText3DOpenGL>();
    std::shared_ptr<clsText3DOpenGL> m_fontsNotMoving = std::make_shared<clsText3DOpenGL>();
    std::shared_ptr<clsImageTexture> m_imageTexture;
    std::array<CValueandDiff, 4> m_gisBounds;
    ScenePainter m_painter;

    // Windows
    OrvexPicture* m_picture = nullptr;
    OrvexPicture* m_youAreHere = nullptr;
    QLabel* m_loading = nullptr;
    QLabel* m_incorrectResolution = nullptr;
    QLineEdit* m_mainTitleBox = nullptr;
    QLineEdit* m_subTitleBox = nullptr;
    draw::PictureBoxWidget* m_legendBox = nullptr;
    QLabel* m_editLegendLabel = nullptr;
    graphics::clsMapStructure m_legendMap;
    std::shared_ptr<graphics::colLegends> m_editableLegends;
    frmLegendManager* m_legendManager = nullptr;
    // A top-level window of its own, so the control owns it.
    std::unique_ptr<frmOptions> m_options;
    QWidget* m_textureBox = nullptr;
    QToolBar* m_toolbar = nullptr;
    QWidget* m_movementHelp = nullptr;
    QLabel* m_lblForSizing = nullptr;

    // Properties
    QString m_mainTitle = QStringLiteral("Title");
    QString m_subtitle = QStringLiteral("Subtitle");
    std::array<QString, 3> m_axisTitle;
    bool m_letUserEditLegend = true;
    bool m_blocksAndIsosurfaceEnabled = true;
    bool m_drawKrigBlocks = true;
    bool m_drawRemediationBlocks = false;
    bool m_logToFile = false;
    bool m_fillContainer = false;
    bool m_allowShowBasicOptionsFrame = true;

    // Painting state
    bool m_sceneIsMoving = true;
    bool m_redrawAll = false;
    bool m_currentlyDrawingMainPicture = false;
    bool m_paintingMainPicture = false;
    bool m_inPaintEvent = false;
    bool m_suspendPainting = false;
    bool m_settingUpGrid = false;
    bool m_arrangingControls = false;
    bool m_gridSetUp = false;
    bool m_firstShowDone = false;
    bool m_firstShowComplete = false;
    bool m_firstPaintDone = false;
    bool m_paintingHeld = false;
    // An isosurface asked for while painting was held, built at the next paint.
    bool m_trianglesDue = false;
    // "Loading..." shows and grows a dot with every trace line.
    bool m_loadingShown = false;
    // A frame that may let events run is being drawn; its step is running them.
    bool m_frameInProgress = false;
    bool m_inFrameStep = false;
    // The user's input while a frame lets events run.
    ui::InputWithinWork m_frameInput;
    // The frame under way is the picture to copy, print or save: what is asked meanwhile does
    // not give it up.
    bool m_frameForOutput = false;
    std::vector<std::function<void()>> m_afterFrame;
    // The frame under way was given up; a paint is due once it is over.
    bool m_frameGivenUp = false;
    bool m_frameDue = false;
    // A paint from the event loop is waiting.
    bool m_paintSoonAsked = false;
    // The view was switched off while a frame was drawn: what it holds goes once the frame is over.
    bool m_releaseDue = false;
    double m_lastFrameStep = 0;
    // "Drawing..." shows over the top of the scene while a frame is drawn.
    bool m_drawingShown = false;
    // The pictures' contexts have drawn blocks seen through.
    bool m_contextsSawSeeThrough = false;
    long m_framesPainted = 0;
    double m_lastWorkStep = 0;
    bool m_canDisplay3D = true;
    QString m_cannotDisplay3D;
    bool m_forceFontUpdate = false;
    // North up the screen, looked at from the south thirty degrees off the vertical: the whole
    // extent shows from above at an angle, and a drag of a quarter of the picture either way
    // still shows a layer, not its edge.
    double m_defaultAngle[3] = {35, 0, -20};

    // Mouse anchors: the last left and right presses, moved along by each drag step.
    double m_leftButtonDownX = 0, m_leftButtonDownY = 0;
    double m_rightButtonDownX = 0, m_rightButtonDownY = 0;

    // Option panels
    std::unique_ptr<OrvexPanelWidgets> m_panels;
    bool m_loadingPanel = false;
    bool m_respondToViewEvents = true;
    bool m_lightingPanelShown = false;
    double m_showHideBasicCheckbox = 0;
    double m_showHideLightingCheckbox = 0;
    bool m_allowChangeLightingOptions = true;
    QPointer<QWidget> m_containerForm;
    bool m_subclassingContainer = false;

    std::function<QString()> m_printSource;

    // Trace
    long m_traceLevel = 0;
    double m_lastTraceTime = 0;
    QString m_traceFilePath;
    clsCStopWatch m_stopWatch;
    // Watches the panels' value boxes and colour labels; declared last, so it goes first.
    std::unique_ptr<QObject> m_panelEvents;
};

} // namespace viewer3d
