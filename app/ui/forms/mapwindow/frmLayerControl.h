#pragma once

#include "app/ui/logic/mapwindow/LayerControlModel.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QScrollBar;
class QToolBar;
class QWidget;
class frmMap;

// "LayerControl": the program's GIS layers, one row each (name, show box, colour swatch),
// with the toolbar that opens, closes, moves and applies them. It edits the layer list in
// place and has no cancel; the logic lives in uilogic::LayerControlModel.
class frmLayerControl : public QDialog {
    Q_OBJECT
public:
    // map: the map window whose 3-D view and zoom memory the layers use (may be null);
    // showLayers: the main window's GIS > "Show Layers" item (may be null); redraw draws the
    // current picture again (may be empty).
    frmLayerControl(frmMap* map, QAction* showLayers, std::function<void()> redraw, QWidget* parent = nullptr);
    ~frmLayerControl() override;

    // The main window's "Layer Control" command: the window over the main window's map, modal.
    static void ShowTheLayerControl();

    uilogic::LayerControlModel& Model() { return *m_model; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    QAction* ToolbarButton(const QString& key) const;
    QWidget* LayerPictureBox() const { return m_pictureBox; }
    QScrollBar* VScroll1() const { return m_scroll; }
    // Row i's controls (1..N).
    QLabel* LayerLabel(int i) const;
    QCheckBox* LayerCheckBox(int i) const;
    QLabel* ColorLabel(int i) const;

    // The controls rewritten from the model (the show boxes without running their rule).
    void ShowTheRows();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Host;
    struct RowControls {
        QLabel* name = nullptr;
        QCheckBox* show = nullptr;
        QLabel* swatch = nullptr;
    };
    void MakeRows(int count);
    void ButtonPressed(const QString& key);

    std::unique_ptr<Host> m_host;
    std::unique_ptr<uilogic::LayerControlModel> m_model;
    QToolBar* m_toolbar = nullptr;
    QWidget* m_pictureBox = nullptr;
    QScrollBar* m_scroll = nullptr;
    std::vector<RowControls> m_rows;
    bool m_loaded = false;
};
