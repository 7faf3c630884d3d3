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
#include <memory>
#include <optional>
#include <vector>

class QGroupBox;
class QPushButton;
class QTabBar;

namespace viewer3d {

class CView3D;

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

    // Shows every value of the view again; nothing before the load or without a view.
    void LoadValuesIntoControls(viewer3d::CView3D* view);
    void UpdateNumberDigitsShownButton();

    // ---- What the user presses
    void tabstripOptions_Click();
    void cmdNumberDigits_Click();

    // ---- Controls, reached through their index variables
    QTabBar* tabstripOptions() const { return m_tabstrip; }
    QGroupBox* frameControl(int index) const;
    int lastFrameIndex() const { return int(m_frames.size()) - 1; }
    int idxFrameBasic = 0, idxFrameLabels = 0, idxFrameRotation = 0, idxFrameAxes = 0, idxFrameMirrors = 0,
        idxFramePoints = 0, idxFramePointGroupOptions = 0, idxFrameSlicing = 0, idxFrameTranslation = 0,
        idxFrameScaling = 0, idxFramePerspective = 0;
    QGroupBox* frameViewValue() const { return m_frameViewValue; }
    QPushButton* cmdBackgroundColor() const { return m_cmdBackgroundColor; }
    QPushButton* cmdZoomIn() const { return m_cmdZoomIn; }
    QPushButton* cmdZoomOut() const { return m_cmdZoomOut; }
    QPushButton* cmdNumberDigits() const { return m_cmdNumberDigits; }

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
    void CreateControls();
    void ArrangeControls();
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

    QTabBar* m_tabstrip = nullptr;
    std::array<std::optional<Tab>, 10> m_tabRefs;
    // Element 0 stands for the template frame and is never created.
    std::vector<QGroupBox*> m_frames{nullptr};
    QGroupBox* m_frameViewValue = nullptr;
    QPushButton* m_cmdBackgroundColor = nullptr;
    QPushButton* m_cmdZoomIn = nullptr;
    QPushButton* m_cmdZoomOut = nullptr;
    QPushButton* m_cmdNumberDigits = nullptr;
};

} // namespace viewer3d
