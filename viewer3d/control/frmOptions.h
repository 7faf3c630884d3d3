#pragma once

// The options window of the 3-D viewer control: one per control, modeless, hidden rather than
// destroyed when the user closes it. It shows one view of the scene in a frame per tab and
// hands every request only the control can carry out to the control as a signal; each signal
// is delivered directly, so the control has acted when the emitting call returns.
//
// The window is cheap to create: its controls are made the first time it is shown, its
// handle is needed (KeepOnTop) or Load is called. Until then the tab routines and the value
// loader do nothing.

#include "viewer3d/scene/clsImageTexture.h"

#include <QDialog>
#include <QFont>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;

namespace viewer3d {

class CView3D;
class OptionsHost;
class PointGroup;
class frmPointRanges;

// A spin control: two stacked arrow buttons beside the text box they step.
class UpDownControl : public QWidget {
public:
    explicit UpDownControl(QWidget* parent = nullptr);
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }
    QWidget* BuddyControl() const { return m_buddy; }
    void setBuddyControl(QWidget* buddy) { m_buddy = buddy; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QWidget* m_buddy = nullptr;
};

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    // ---- The views edited and the texture
    viewer3d::CView3D* CView3D() const { return mvarCView3D; }
    // The main view; the view shown becomes it too, and its values are loaded.
    void setCView3D(viewer3d::CView3D* view);
    viewer3d::CView3D* CView3DCurrentlyViewing() const { return mvarCView3DCurrentlyViewing; }
    // Only stores the view; its changes reload the controls from then on.
    void setCView3DCurrentlyViewing(viewer3d::CView3D* view);
    const std::shared_ptr<clsImageTexture>& getclsImageTexture() const { return mvarclsImageTexture; }
    void setclsImageTexture(std::shared_ptr<clsImageTexture> texture) { mvarclsImageTexture = std::move(texture); }

    // ---- Tabs and window
    bool ShowLabelsTab() const { return mvarShowLabelsTab; }
    void setShowLabelsTab(bool value);
    bool ShowRotationTab() const { return mvarShowRotationTab; }
    void setShowRotationTab(bool value);
    bool KeepOnTop() const { return mvarKeepOnTop; }
    // Needs the window, so loads it.
    void setKeepOnTop(bool value);
    bool FormLoaded() const { return mvarFormLoaded; }
    bool ModeAdvanced() const { return mvarModeAdvanced; }
    // Creates the controls and lays them out; once.
    void Load();
    void setVisible(bool visible) override;

    // ---- Loading the view's values into the controls. Check boxes set while loading do not
    // write back; the flag is restored to what it was on every way out.
    // Shows every value of the view again; nothing before the load or without a view.
    void LoadValuesIntoControls(viewer3d::CView3D* view);
    // Rewrites one option box from the view; boxes without a number of the view are left alone.
    void LoadTextBoxValue(viewer3d::CView3D* view, int index);
    void LoadLabelsInfo(viewer3d::CView3D* view);
    void LoadClippingInfo(viewer3d::CView3D* view);
    void LoadMirrorCView3D(viewer3d::CView3D* view);
    void LoadTextureCView3D(viewer3d::CView3D* view);
    void UpdateNumberDigitsShownButton(long digits);
    void UpdateFontScaleButton(double scale);
    // The isosurface and block-range controls follow the control's own switch.
    void updateBlocksAndIsosurfaceEnabledBasedOnValue(bool enabled);
    void EnableDisableDetailedAxesIncludeCheckboxes(bool enabled);
    // The mirror-count box, which the control shows or hides with its label; loads the window.
    QLineEdit* CurrentTextControl();
    bool LoadingValues() const { return mvarLoadingValues; }

    // ---- Point groups and the point-range filter
    void refreshDataPointGroupInfo();
    // The group the selected line names; none without a selection, an owning control or such
    // a group.
    std::shared_ptr<PointGroup> getCurrentlySelectedPointGroup() const;
    void updateControlsForCurrentPointGroup();
    void loadPointRangeInfo(viewer3d::CView3D* view);
    void disablePointRangeTextBoxes();

    // ---- What the user presses
    void tabstripOptions_Click();
    void cmdNumberDigits_Click();

    // ---- Controls, reached through their index variables
    QTabBar* tabstripOptions() const { return m_tabstrip; }
    // Frames 15 and 16 are the Texture frame and its plane frame, made with the window.
    QGroupBox* frameControl(int index) const;
    int lastFrameIndex() const { return int(m_frames.size()) - 1; }
    int idxFrameBasic = 0, idxFrameLabels = 0, idxFrameRotation = 0, idxFrameAxes = 0, idxFrameMirrors = 0,
        idxFramePoints = 0, idxFramePointGroupOptions = 0, idxFrameSlicing = 0, idxFrameTranslation = 0,
        idxFrameScaling = 0, idxFramePerspective = 0;
    QGroupBox* frameViewValue() const { return m_frameViewValue; }

    // Check boxes from 1; labels and text boxes share an index from 1, either may be absent.
    QCheckBox* chkboxControl(int index) const { return At(m_checkBoxes, index); }
    QLabel* lblControl(int index) const { return At(m_labels, index); }
    QLineEdit* txtControl(int index) const { return At(m_texts, index); }
    int lastCheckBoxIndex() const { return int(m_checkBoxes.size()) - 1; }
    int nextTextControlIndex() const { return m_nextTextControlIndex; }
    QLabel* lblForSizing() const { return m_lblForSizing; }
    QLineEdit* txtAxesGrid(int axis, int column) const { return m_txtAxesGrid[size_t(axis)][size_t(column)]; }
    QLabel* lblAxesRowNames(int axis) const { return m_lblAxesRowNames[size_t(axis)]; }
    QLineEdit* txt_Labels(int index) const { return m_txtLabels[size_t(index)]; }
    QLabel* lbl_Labels(int index) const { return m_lblLabels[size_t(index)]; }
    QLabel* lblClippingPlanesName(int plane) const { return m_lblClippingPlanesName[size_t(plane)]; }
    QLabel* lblClippingPlanes(int coefficient) const { return m_lblClippingPlanes[size_t(coefficient)]; }
    QLineEdit* txtTextureWidthRepeats() const { return txtControl(idxTxtTextureWidthRepeats); }
    QLineEdit* txtTextureHeightRepeats() const { return txtControl(idxTxtTextureHeightRepeats); }

    int idxChkRedrawMapMoving = 0, idxChkRedrawCubesMoving = 0, idxChkHideViewofView = 0,
        idxChkTransparencyBasedOnValue = 0, idxChkAutoZNearZFar = 0, idxChkUseMirrors = 0, idxChkTransparency = 0,
        idxChkIsosurface = 0, idxChkDrawCubesMoving = 0, idxChkDrawMapMoving = 0, idxChkDrawNorthArrow = 0,
        idxChkShowClosestAxesOnly = 0, idxChkPointGroupDraw = 0, idxChkPointGroupDrawBorelines = 0,
        idxChkPointGroupTransparency = 0;
    std::array<int, 4> idxChkAxisInclude{}, idxChkAxisAtMin{}, idxChkAxisAtMax{};
    std::array<std::array<int, 5>, 4> idxChkAxisMember{};
    std::array<int, 3> idxChkClipPlaneEnabled{};
    int idxTxtAlphaForTransparency = 0, idxTxtMinimumValuetoView = 0, idxTxtMaximumValuetoView = 0,
        idxTxtTextureWidthRepeats = 0, idxTxtTextureHeightRepeats = 0, idxTxtNumberMirrorReflections = 0,
        idxLblPointSize = 0, idxTxtPointSize = 0, idxLblControlOverIndividualAxes = 0;
    std::array<int, 5> idxTxtPerspective{}, idxTxtScaling{};
    std::array<int, 4> idxTxtRotationAngle{}, idxTxtRotationAngleDelta{}, idxTxtTranslationValue{},
        idxTxtTranslationDelta{}, idxLblIndividualAxisName{};
    std::array<int, 7> idxLblAxesColumnHeader{};
    std::array<int, 4> idxLblClipCoefficient{};
    std::array<std::array<int, 4>, 3> idxTxtClipCoefficient{};
    QPushButton* cmdBackgroundColor() const { return m_cmdBackgroundColor; }
    QPushButton* cmdZoomIn() const { return m_cmdZoomIn; }
    QPushButton* cmdZoomOut() const { return m_cmdZoomOut; }
    QPushButton* cmdNumberDigits() const { return m_cmdNumberDigits; }
    QLabel* lblIsoLevel() const { return m_lblIsoLevel; }
    QLineEdit* txtIsoLevel() const { return m_txtIsoLevel; }
    UpDownControl* upDownIsoLevel() const { return m_upDownIsoLevel; }
    QWidget* frameButtons() const { return m_frameButtons; }
    QPushButton* cmdAdvanced() const { return m_cmdAdvanced; }
    QCheckBox* chkShowMirrors() const { return m_chkShowMirrors; }
    QLabel* lblNumberOfMirrors() const { return m_lblNumberOfMirrors; }
    QLabel* lblPlaneReminder() const { return m_lblPlaneReminder; }
    QPushButton* cmdFontScale() const { return m_cmdFontScale; }
    QPushButton* cmdTexture() const { return m_cmdTexture; }
    QRadioButton* optTexture(int index) const { return m_optTexture[size_t(index)]; }
    QGroupBox* frameMirrors() const { return m_frameMirrors; }
    QListWidget* listPointGroups() const { return m_listPointGroups; }
    viewer3d::frmPointRanges* frmPointRanges() const { return m_frmPointRanges; }
    // The tab strip's whole rectangle: the bar and the client area below it.
    QRect TabStripRect() const { return m_stripRect; }
    QRect TabStripClient() const;

    // The advanced mode only moves the window's bottom edge: in basic mode the tab strip lies
    // below it.
    void EnableDisableModeAdvanced(bool bToggle, bool bEnable);
    void cmdAdvanced_Click() { EnableDisableModeAdvanced(true, false); }
    // Builds the value-range frame at that place of the container.
    void ArrangeFrametoViewValue(int dLeft, int dTop, QWidget* objContainer);
    // The layout pass; a call while one runs changes nothing.
    void ArrangeControls();
    bool ArrangingControls() const { return mvarArrangingControls; }

    // The tabs the strip can hold; a reference to a tab is its key, empty while the tab is not
    // in the strip.
    enum class Tab { Basic, Labels, Points, Slicing, Axes, Scaling, Mirrors, Translation, Perspective, Rotation };
    // The strip's index of the tab; -1 while it is not in the strip.
    int TabIndex(Tab tab) const;
    bool HasTabReference(Tab tab) const { return m_tabRefs[size_t(tab)].has_value(); }

signals:
    void UserWantsToUpdatePlot(viewer3d::frmOptions* frmOptions);
    void UserRequestedClose(viewer3d::frmOptions* frmOptions);
    void ToggleImageMovementHelp(viewer3d::frmOptions* frmOptions);
    void HideViewofView();
    void ShowViewofView();
    void TitleFontChange(const QFont& DialogBoxWithFontProperties);
    void FontScaleChange(double dNewFontScaleFactor);
    void FontColorChange(long theColor);
    void NewNumberDigits(long NewNumberDigits);
    void PrintRequested();
    void CopytoClipBoardRequested();
    void SavetoFileRequested();
    void UserWantsToChangeBackgroundColor();
    void UserWantsToBumpUpIsoLevel();
    void UserWantsToBumpDownIsoLevel();
    void UserWantsToZoomIn();
    void UserWantsToZoomOut();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape is no shortcut of this window: it neither hides nor closes it.
    void reject() override {}

private:
    void AddRemoveLabelsTab();
    void AddRemoveRotationTab();
    void AddRemoveTab(bool wanted, Tab tab, const QString& caption, const QString& shownCaption);
    void AddTab(Tab tab, const QString& caption);
    int NewFrame(QWidget* parent);
    int NewCheckBox(const QString& caption, QWidget* parent);
    int NewLabel(const QString& caption, QWidget* parent);
    int NewText(QWidget* parent);
    int NewPair(const QString& caption, QWidget* parent);
    // Label and text box go to the next shared index.
    QLabel* MakeLabel(int index, const QString& caption, QWidget* parent);
    QLineEdit* MakeText(int index, QWidget* parent);
    template <typename W>
    static W* At(const std::vector<W*>& controls, int index)
    {
        return index > 0 && index < int(controls.size()) ? controls[size_t(index)] : nullptr;
    }
    void CreateControls();
    void FrameOverTabStrip(QGroupBox* frame);
    void ArrangePerspectiveRotationTranslationAxes();
    struct AxesGridRows {
        int nextTop = 0;   // the top of the first row under the grid
        int rowHeight = 0; // the row pitch of the Axes frame
    };
    AxesGridRows ArrangeAxesGrid();
    void ArrangeMirrorsPointsAndSlicing();
    void SetSomeToolTips();
    void ArrangeTextureFrame();
    void ArrangePointsFrame();
    // The control owning the main view, when it is one the window can ask.
    OptionsHost* OwningControl() const;

    // Committing what the user typed or clicked.
    void WireCommits();
    // Commits also when the box loses the focus to another control of this window.
    void CommitOnFocusLoss(QLineEdit* box, std::function<void()> commit);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void CommitOptionText(viewer3d::CView3D* view, int index, bool fromEnter);
    void CommitLabelText(viewer3d::CView3D* view, int index);
    void CommitAxesText(int axis, int column);
    void CommitIsoLevel();
    // The main view's isolevel in its box, as the legend labels it.
    void ShowIsoLevel();
    void chkboxControl_Click(int index);
    void optTexture_Click(int index);
    void CommitPointGroupCheck(int index, bool checked);
    void CommitPointSize(double number);
    void optPointRange_Click(int index);
    void CommitPointRangeBound(QLineEdit* box);
    void chkPointRange_SyncWithLevel_Click();
    void cmdUpdatePlot_Click();
    // Enables the bound boxes of a filter option, the others disabled.
    void EnablePointRangeBoxesOf(long option);
    // Selects the option button of a filter option; none for another number.
    void SelectPointRangeOption(long option);
    // One row per axis: the value pair, then the step pair right of it.
    void ArrangeValueAndStepRows(QGroupBox* frame, const std::array<int, 4>& values, const std::array<int, 4>& steps,
                                 const QString& valueTip, const QString& stepTip);
    QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent);

    viewer3d::CView3D* mvarCView3D = nullptr;
    viewer3d::CView3D* mvarCView3DCurrentlyViewing = nullptr;
    int m_viewChangedConnection = 0;
    std::shared_ptr<clsImageTexture> mvarclsImageTexture;

    bool mvarShowLabelsTab = true;
    bool mvarShowRotationTab = false;
    bool mvarFormLoaded = false;
    bool mvarModeAdvanced = false;
    bool mvarKeepOnTop = false;
    bool mvarLoadingValues = false;
    bool mvarArrangingControls = false;
    bool mvarPointRangeInfoLoaded = false;
    bool m_loading = false;
    bool m_blocksAndIsosurfaceEnabled = true;
    std::map<QObject*, std::function<void()>> m_focusCommits;

    QTabBar* m_tabstrip = nullptr;
    std::array<std::optional<Tab>, 10> m_tabRefs;
    // Element 0 stands for the template frame and is never created.
    std::vector<QGroupBox*> m_frames{nullptr};
    QGroupBox* m_frameViewValue = nullptr;
    std::vector<QCheckBox*> m_checkBoxes{nullptr};
    std::vector<QLabel*> m_labels{nullptr};
    std::vector<QLineEdit*> m_texts{nullptr};
    int m_nextTextControlIndex = 0;
    QLabel* m_lblForSizing = nullptr;
    std::array<std::array<QLineEdit*, 7>, 4> m_txtAxesGrid{};
    std::array<QLabel*, 4> m_lblAxesRowNames{};
    std::array<QLineEdit*, 7> m_txtLabels{};
    std::array<QLabel*, 7> m_lblLabels{};
    std::array<QLabel*, 3> m_lblClippingPlanesName{};
    std::array<QLabel*, 4> m_lblClippingPlanes{};
    QPushButton* m_cmdBackgroundColor = nullptr;
    QPushButton* m_cmdZoomIn = nullptr;
    QPushButton* m_cmdZoomOut = nullptr;
    QPushButton* m_cmdNumberDigits = nullptr;
    QLabel* m_lblIsoLevel = nullptr;
    QLineEdit* m_txtIsoLevel = nullptr;
    UpDownControl* m_upDownIsoLevel = nullptr;
    QWidget* m_frameButtons = nullptr;
    QPushButton* m_cmdAdvanced = nullptr;
    QRect m_stripRect;
    QCheckBox* m_chkShowMirrors = nullptr;
    QLabel* m_lblNumberOfMirrors = nullptr;
    QLabel* m_lblPlaneReminder = nullptr;
    QPushButton* m_cmdFontScale = nullptr;
    QGroupBox* m_frameTexture = nullptr;
    QGroupBox* m_frameTexturePlane = nullptr;
    QPushButton* m_cmdTexture = nullptr;
    std::array<QRadioButton*, 3> m_optTexture{};
    QGroupBox* m_frameMirrors = nullptr;
    QListWidget* m_listPointGroups = nullptr;
    viewer3d::frmPointRanges* m_frmPointRanges = nullptr;
};

} // namespace viewer3d
