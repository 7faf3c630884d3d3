#pragma once

// The layer control window without its widgets: the rows it shows for the program's GIS layer
// list, the selection, the toolbar's enablement and every command of the window. The layer
// objects (State().GISLayers) are the one owner of a layer's file, colour and visibility; a row
// only mirrors them, with the text its name label shows and the state of its show box.

#include "app/picture/clsGISDraw.h"
#include "platform/draw/DrawSurface.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct ProgramState;

namespace uilogic {

// What the window reaches outside the layer list: questions to the user, the map window's
// 3-D view and zoom memory, the main window's "Show Layers" item and the redraw.
class LayerControlHost {
public:
    virtual ~LayerControlHost() = default;
    // A message box with an OK button.
    virtual void Message(const QString& text) = 0;
    // The open dialog (name "*.dxf", filter `filter`, its first pair shown); nothing on Cancel.
    virtual std::optional<QString> ChooseFile(const QString& defaultName, const QString& filter) = 0;
    // The folder of a chosen file becomes the one the user last worked in.
    virtual void RememberWorkingFolderOf(const QString& path) = 0;
    // The colour dialog starting from `initial`; nothing on Cancel.
    virtual std::optional<draw::Color> ChooseColor(draw::Color initial) = 0;
    // The hourglass while a file is read.
    virtual void SetBusy(bool busy) = 0;
    // The map window's 3-D view: whether it exists, handing a layer to it and taking it away.
    virtual bool HasThreeDView() const = 0;
    virtual void AddToThreeDView(const std::shared_ptr<clsGISDraw>& layer, const QString& key) = 0;
    virtual void RemoveFromThreeDView(const clsGISDraw& layer) = 0;
    // The main window's GIS > "Show Layers" item.
    virtual void SetShowLayersEnabled(bool enabled) = 0;
    virtual void SetShowLayersChecked(bool checked) = 0;
    // The zoom the map window remembered for the plan view with GIS layers.
    virtual bool GISViewWasZoomed() const = 0;
    // Draws the current picture again.
    virtual void Redraw() = 0;
};

// One row of the list: what its three controls show.
struct LayerRow {
    QString caption;  // the name label
    bool shown = false;  // the show box is marked
    draw::Color color = draw::kBlack;  // the swatch
};

// The toolbar's keys.
inline const QString kOpenDXFKey = QStringLiteral("opendxf");
inline const QString kCloseLayerKey = QStringLiteral("closelayer");
inline const QString kMoveLayerUpKey = QStringLiteral("movelayerup");
inline const QString kMoveLayerDownKey = QStringLiteral("movelayerdown");
inline const QString kApplyKey = QStringLiteral("apply");

inline const QString kAtLeastOneLayerVisibleText = QStringLiteral(
    "You must have at least one layer visible.  To turn off the the GIS view, deselect Show GIS from the GIS menu on "
    "the main menu.");

class LayerControlModel {
public:
    LayerControlModel(ProgramState& state, LayerControlHost& host);

    // The window opened: one row per layer, each visible layer's show box marked in turn (which
    // checks its overlap with the data), the first row selected.
    void Load();

    long RowCount() const { return long(m_rows.size()); }
    const LayerRow& Row(long i) const { return m_rows.at(std::size_t(i - 1)); }
    long SelectedLayer() const { return m_selectedLayer; }

    bool OpenEnabled() const { return true; }
    bool CloseEnabled() const { return m_closeEnabled; }
    bool MoveUpEnabled() const { return m_moveEnabled; }
    bool MoveDownEnabled() const { return m_moveEnabled; }
    bool ApplyEnabled() const { return true; }

    // The scroll bar: range 1..ScrollMaximum, and the first row shown.
    long ScrollMaximum() const { return m_scrollMaximum; }
    long ScrollValue() const { return m_scrollValue; }
    // The scroll bar moved: rows before v are hidden.
    void ShiftTheControlBoxes(long ShiftValue);
    // Where row i sits under the column headings, in row heights (1 for the row at the scroll
    // position); nothing for a row scrolled away.
    std::optional<long> RowSlot(long i) const;

    // A toolbar button pressed, by its key.
    void ToolbarButtonClick(const QString& key);
    // "opendxf": True in LastCheckPassed when a layer was added.
    void LoadDXF();
    void AddToTheLayerControlPanel(long alLayerID, const std::shared_ptr<clsGISDraw>& aTheGISLayer);
    void CloseDXF();
    void MoveLayerUp();
    void MoveLayerDown();
    void UpdateLayerControlPanel();
    void ToolBarControl();
    void Apply();

    // A click on row i's name label.
    void SelectLayer(long i);
    // The user marked or cleared row k's show box.
    void ShowBoxClicked(long k, bool marked);
    // A click on row k's colour swatch.
    void ChooseLayerColor(long k);

    // The text a name label shows for a path.
    static QString LayerLabelCaption(const QString& asLayerLabel);
    // The overlap warning's text, or "" when the GIS extent and the data box meet (touching
    // counts as meeting).
    static QString OverlapWarningText(double gisMinimumX, double gisMinimumY, double gisMaximumX, double gisMaximumY,
                                      double dataMinimumX, double dataMinimumY, double dataMaximumX,
                                      double dataMaximumY, const QString& path);
    // The key a layer is handed to the 3-D view under: its identity number as decimal text.
    static QString ThreeDViewKey(const clsGISDraw& layer);

private:
    void VisibilityRule(long k);
    void WarnIfLayerDoesNotOverlayData(const QString& path);
    void AppendRow(long i, const clsGISDraw& layer);
    void SwapLayers(long a, long b);

    ProgramState& s;
    LayerControlHost& host;
    std::vector<LayerRow> m_rows;
    long m_selectedLayer = 0;
    bool m_closeEnabled = false;
    bool m_moveEnabled = false;
    long m_scrollMaximum = 1;
    long m_scrollValue = 1;
    draw::Color m_lastColor = draw::kBlack;
};

} // namespace uilogic
