/*
 * Runs the list of GIS layers in the program state and a parallel list of display rows, where row
 * i stands for layer i, both counted from 1. Toolbar commands arrive by key in ToolbarButtonClick,
 * change the layer list and then bring rows, selection, scroll range and button states back in
 * line. Marking or clearing a show box goes through VisibilityRule, which keeps a layer visible,
 * passes the mark to the layer and checks the GIS extent against the data. Dialogs, the 3-D view
 * and redrawing are reached through the host. Apply carries the layers' visibility over to the
 * picture and redraws it.
 */
#include "app/ui/logic/mapwindow/LayerControlModel.h"

#include "app/picture/modGISLayerExtent.h"
#include "app/ui/logic/mapwindow/PictureZoomState.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsPictureProperties.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

namespace uilogic {

namespace {

const QString kDXFFilter = QStringLiteral("Data eXchange Format (.dxf)|*.dxf");

// The message for a file that cannot be opened for reading, by its cause.
QString FileOpenMessage(modRecentWorkspaces::FileOpenOutcome outcome)
{
    using modRecentWorkspaces::FileOpenOutcome;
    // An empty text means the file opens, and LoadDXF relies on that to tell success from failure.
    // A missing file, a missing path and a denied access share one message.
    switch (outcome) {
    case FileOpenOutcome::Opens:
        return {};
    case FileOpenOutcome::BadFileName:
        return QStringLiteral("File name was invalid. Try again.");
    case FileOpenOutcome::FileNotFound:
    case FileOpenOutcome::PathNotFound:
    case FileOpenOutcome::AccessDenied:
        return QStringLiteral("File was not found. Try again.");
    case FileOpenOutcome::OtherError:
        break;
    }
    return QStringLiteral("An error has occured.  Please check the format of the file and file path and retry");
}

} // namespace

// Both references are kept, so the state and the host must outlive the model.
LayerControlModel::LayerControlModel(ProgramState& state, LayerControlHost& host) : s(state), host(host) {}

QString LayerControlModel::LayerLabelCaption(const QString& asLayerLabel)
{
    if (asLayerLabel.size() <= 30)
        return asLayerLabel;
    // Keeps 7 characters from the start and 17 from the end around a 7-character gap, 31 in all,
    // so the drive or root and the file name's end stay readable.
    return asLayerLabel.left(7) + QStringLiteral(" . . . ") + asLayerLabel.right(17);
}

QString LayerControlModel::ThreeDViewKey(const clsGISDraw& layer)
{
    // The key is the object's address, so it is unique among layers alive at the same time and
    // stays the same for as long as the layer exists.
    return QString::number(quint64(reinterpret_cast<std::uintptr_t>(&layer)));
}

QString LayerControlModel::OverlapWarningText(double gisMinimumX, double gisMinimumY, double gisMaximumX,
                                              double gisMaximumY, double dataMinimumX, double dataMinimumY,
                                              double dataMaximumX, double dataMaximumY, const QString& path)
{
    // The boxes meet when their ranges overlap on both axes. GIS X 0 to 10 and data X 10 to 20
    // touch at 10 and pass; data X starting at 11 fails and gives the warning, whatever the Y
    // ranges are.
    if (dataMinimumX <= gisMaximumX && dataMaximumX >= gisMinimumX && dataMinimumY <= gisMaximumY &&
        dataMaximumY >= gisMinimumY)
        return {};
    const auto n = [](double v) { return runtime::GeneralNumberText(v); };
    return QStringLiteral("The layer ") + path +
           QStringLiteral(" does not even partially overlay your data and may not be viewable on the screen.  The "
                          "GISLayer occupies a block from (") +
           n(gisMinimumX) + "," + n(gisMinimumY) + ") to (" + n(gisMaximumX) + "," + n(gisMaximumY) +
           QStringLiteral(").  The data occupies a block from (") + n(dataMinimumX) + "," + n(dataMinimumY) +
           ") to (" + n(dataMaximumX) + "," + n(dataMaximumY) + ").";
}

void LayerControlModel::WarnIfLayerDoesNotOverlayData(const QString& path)
{
    // Uses the GIS extent held in the state, so it has to be brought up to date before this call,
    // as VisibilityRule does.
    const QString text = OverlapWarningText(s.GISMinimumX, s.GISMinimumY, s.GISMaximumX, s.GISMaximumY,
                                            s.GlobalEastingMinimum, s.GlobalNorthingMinimum, s.GlobalEastingMaximum,
                                            s.GlobalNorthingMaximum, path);
    if (!text.isEmpty())
        host.Message(text);
}

void LayerControlModel::AppendRow(long i, const clsGISDraw& layer)
{
    // The row exists with its box clear; marking it is a change of its own, which checks the
    // layer against the data while the rows after it do not exist yet.
    m_rows.push_back(LayerRow{QString(), false, draw::kBlack});
    // A hidden layer skips the rule, which would otherwise see a clear box with no other marked
    // and turn the layer on.
    if (layer.LayerOn()) {
        m_rows.back().shown = true;
        VisibilityRule(i);
    }
    m_rows.at(std::size_t(i - 1)).color = layer.LayerColor();
    m_rows.at(std::size_t(i - 1)).caption = LayerLabelCaption(layer.DXFFile());
}

void LayerControlModel::Load()
{
    m_rows.clear();
    m_lastColor = draw::kBlack;
    // With no layers the scroll maximum is 0 while the scroll value stays 1.
    m_scrollMaximum = s.NumberOfGISLayers;
    m_scrollValue = 1;
    for (long i = 1; i <= s.NumberOfGISLayers; ++i)
        AppendRow(i, *s.GISLayers(i));
    m_selectedLayer = s.NumberOfGISLayers > 0 ? 1 : 0;
    ToolBarControl();
}

void LayerControlModel::AddToTheLayerControlPanel(long alLayerID, const std::shared_ptr<clsGISDraw>& aTheGISLayer)
{
    // Cuts or pads the list to alLayerID - 1 rows so that the pushed row lands at its own number:
    // for layer 3 two rows remain and the new one becomes row 3.
    m_rows.resize(std::size_t(alLayerID - 1));
    // A new layer is visible: its box is marked as it is created.
    m_rows.push_back(LayerRow{QString(), true, draw::kBlack});
    // The row is already marked when the rule runs, so the "at least one layer" message cannot
    // appear here.
    VisibilityRule(alLayerID);
    LayerRow& row = m_rows.at(std::size_t(alLayerID - 1));
    row.color = aTheGISLayer->LayerColor();
    if (aTheGISLayer->LayerOn())
        row.shown = true;
    row.caption = LayerLabelCaption(aTheGISLayer->DXFFile());
    m_selectedLayer = alLayerID;
    ToolBarControl();
}

void LayerControlModel::VisibilityRule(long k)
{
    // Looks at the rows' boxes, not at the layers. Row k is left out because its box may just have
    // been changed.
    bool anotherMarked = false;
    for (long i = 1; i <= RowCount(); ++i)
        if (i != k && m_rows.at(std::size_t(i - 1)).shown)
            anotherMarked = true;
    LayerRow& row = m_rows.at(std::size_t(k - 1));
    // Clearing the last marked box is undone: with rows 1 and 2, clearing row 1 while row 2 is
    // clear shows the message and marks row 1 again.
    if (!anotherMarked && !row.shown) {
        host.Message(kAtLeastOneLayerVisibleText);
        row.shown = true;
    }
    // The layer takes the mark after the correction above and before the extent is worked out from
    // the layer list. In the other order the extent would be based on the old visibility.
    if (k <= s.NumberOfGISLayers && s.GISLayers(k))
        s.GISLayers(k)->setLayerOn(row.shown);
    bool anyLayerShown = true;
    bool finished = false;
    modGISLayerExtent::DetermineExtentOfVisibleGISLayers(s.NumberOfGISLayers, s.GISLayers, s.GISMaximumX,
                                                         s.GISMinimumX, s.GISMaximumY, s.GISMinimumY, anyLayerShown,
                                                         finished);
    if (k <= s.NumberOfGISLayers && s.GISLayers(k))
        WarnIfLayerDoesNotOverlayData(s.GISLayers(k)->DXFFile());
}

void LayerControlModel::ShowBoxClicked(long k, bool marked)
{
    if (k < 1 || k > RowCount())
        return;
    // The new mark is stored first because the rule judges the row as it now stands; the rule may
    // set it back.
    m_rows.at(std::size_t(k - 1)).shown = marked;
    VisibilityRule(k);
}

void LayerControlModel::SelectLayer(long i)
{
    if (i >= 1 && i <= RowCount())
        m_selectedLayer = i;
}

void LayerControlModel::ChooseLayerColor(long k)
{
    // A row needs a layer behind it, since the colour is written to both.
    if (k < 1 || k > RowCount() || k > s.NumberOfGISLayers)
        return;
    // The dialog starts from the colour last chosen in this window, not from the layer's.
    const std::optional<draw::Color> chosen = host.ChooseColor(m_lastColor);
    if (!chosen)
        return;
    m_lastColor = *chosen;
    m_rows.at(std::size_t(k - 1)).color = *chosen;
    s.GISLayers(k)->setLayerColor(*chosen);
}

void LayerControlModel::ToolbarButtonClick(const QString& key)
{
    if (key == kOpenDXFKey) {
        LoadDXF();
        // LoadDXF adds a new layer at the end of the list, so the count is also its number. After
        // a cancel or a failure LastCheckPassed is false and no row is added.
        if (s.LastCheckPassed)
            AddToTheLayerControlPanel(s.NumberOfGISLayers, s.GISLayers(s.NumberOfGISLayers));
        m_scrollMaximum = s.NumberOfGISLayers;
        // The upper limit is at least 1 because std::clamp needs a range that is not reversed, and
        // the maximum is 0 for an empty list.
        m_scrollValue = std::clamp(m_scrollValue, 1L, std::max(1L, m_scrollMaximum));
    } else if (key == kCloseLayerKey) {
        if (m_closeEnabled)
            CloseDXF();
    } else if (key == kMoveLayerUpKey) {
        if (m_moveEnabled)
            MoveLayerUp();
    } else if (key == kMoveLayerDownKey) {
        if (m_moveEnabled)
            MoveLayerDown();
    } else if (key == kApplyKey) {
        Apply();
    }
}

void LayerControlModel::LoadDXF()
{
    // Cleared first so that each early return below reports failure and not the result of an
    // earlier check.
    s.LastCheckPassed = false;
    const std::optional<QString> chosen = host.ChooseFile(QStringLiteral("*.dxf"), kDXFFilter);
    if (!chosen)
        return;
    const QString path = *chosen;
    const QString failure = FileOpenMessage(modRecentWorkspaces::TestOpenForReading(path));
    // The folder is remembered even when the file cannot be opened, so this comes before the
    // failure test.
    host.RememberWorkingFolderOf(path);
    if (!failure.isEmpty()) {
        host.Message(failure);
        return;
    }

    std::shared_ptr<clsGISDraw> layer;
    try {
        // Created before the list grows, so a fault here leaves the layer list as it was.
        layer = std::make_shared<clsGISDraw>();
    } catch (const RuntimeFault& fault) {
        // Without the viewer's layer class there is no layer to add.
        host.Message(QStringLiteral("Error interpreting the DXF file ") + path + QStringLiteral(".\n") +
                     fault.description());
        return;
    }
    // The layer enters the list before it is translated; a failure below has to take it out again
    // by restoring both the count and the array size.
    const long n = s.NumberOfGISLayers + 1;
    s.GISLayers.ReDimPreserve(n);
    s.NumberOfGISLayers = n;
    s.GISLayers(n) = layer;
    layer->setDXFFile(path);

    host.SetBusy(true);
    QString cause;
    try {
        layer->Translate();
    } catch (const std::exception& fault) {
        // Told below as a file that does not translate, with the reader's own words.
        const auto* runtimeFault = dynamic_cast<const RuntimeFault*>(&fault);
        cause = runtimeFault ? runtimeFault->description() : QString::fromLocal8Bit(fault.what());
    }
    // The layer's own state decides whether it is kept, not whether an exception came; the
    // exception just supplies the cause for the message.
    if (layer->Translated()) {
        layer->setLayerOn(true);
        layer->setLayerColor(draw::kBlack);
        if (host.HasThreeDView()) {
            try {
                host.AddToThreeDView(layer, ThreeDViewKey(*layer));
            } catch (const RuntimeFault&) {
                // The 2-D list keeps the layer whatever the 3-D view made of it.
            }
        }
        s.LastCheckPassed = true;
    } else {
        QString message = QStringLiteral("Error interpreting the DXF file ") + path + QStringLiteral(".");
        if (!cause.isEmpty())
            message += QLatin1Char('\n') + cause;
        host.Message(message);
        s.NumberOfGISLayers = n - 1;
        s.GISLayers.ReDimPreserve(n - 1);
    }
    // Success and failed translation both come through here, which ends the busy state set before
    // reading.
    host.SetBusy(false);
}

void LayerControlModel::CloseDXF()
{
    const long n = s.NumberOfGISLayers;
    const long selected = m_selectedLayer;
    if (n < 1 || selected < 1 || selected > n)
        return;
    // Has to come before the shift, which overwrites the selected slot with the next layer.
    if (host.HasThreeDView() && s.GISLayers(selected))
        host.RemoveFromThreeDView(*s.GISLayers(selected));
    // Closes the gap by moving later layers down one. With layers A, B, C and B selected, slot 2
    // takes C and slot 3 is cut off below.
    for (long i = selected + 1; i <= n; ++i)
        s.GISLayers(i - 1) = s.GISLayers(i);
    // Dropping the last row is enough whichever layer was closed, because UpdateLayerControlPanel
    // refills the remaining rows from the shifted list.
    m_rows.pop_back();
    s.NumberOfGISLayers = n - 1;
    s.GISLayers.ReDimPreserve(n - 1);
    UpdateLayerControlPanel();
    ToolBarControl();
    if (s.NumberOfGISLayers == 0 && s.PictureProperties)
        s.PictureProperties->ShowingGIS = false;
    // The selection keeps its number and so falls on the layer that moved up. Closing the last of
    // 3 layers selects 2, and closing the sole layer gives 0, no selection.
    m_selectedLayer = std::min(m_selectedLayer, s.NumberOfGISLayers);
    m_scrollMaximum = s.NumberOfGISLayers;
    m_scrollValue = std::clamp(m_scrollValue, 1L, std::max(1L, m_scrollMaximum));
}

// Exchanges the list entries alone; the callers check the range and refresh the rows afterwards.
void LayerControlModel::SwapLayers(long a, long b) { std::swap(s.GISLayers(a), s.GISLayers(b)); }

void LayerControlModel::MoveLayerDown()
{
    const long selected = m_selectedLayer;
    // The button is enabled for any selection once there are two layers, so the last layer is
    // turned away here.
    if (selected < 1 || selected >= s.NumberOfGISLayers)
        return;
    SwapLayers(selected, selected + 1);
    UpdateLayerControlPanel();
    // The selection follows the moved layer, so pressing the button again moves the same layer
    // further.
    m_selectedLayer = selected + 1;
    ToolBarControl();
}

void LayerControlModel::MoveLayerUp()
{
    const long selected = m_selectedLayer;
    // The first layer has nothing above it, and a selection of 0 is refused by the same test.
    if (selected < 2 || selected > s.NumberOfGISLayers)
        return;
    SwapLayers(selected, selected - 1);
    UpdateLayerControlPanel();
    m_selectedLayer = selected - 1;
}

void LayerControlModel::UpdateLayerControlPanel()
{
    // The boxes are set from the layers as they stand, without running the visibility rule: a
    // row's rule would otherwise see the rows after it in their old states and could turn a
    // hidden layer on.
    for (long i = 1; i <= std::min(RowCount(), s.NumberOfGISLayers); ++i) {
        const clsGISDraw& layer = *s.GISLayers(i);
        LayerRow& row = m_rows.at(std::size_t(i - 1));
        row.color = layer.LayerColor();
        row.shown = layer.LayerOn();
        row.caption = layer.DXFFile();
    }
}

void LayerControlModel::ToolBarControl()
{
    const long n = s.NumberOfGISLayers;
    m_moveEnabled = n > 1;
    m_closeEnabled = n > 0;
    // The menu item is usable while there is a layer, and its check mark is removed when the list
    // is empty. With layers present the mark is left for Apply to set.
    host.SetShowLayersEnabled(n > 0);
    if (n == 0)
        host.SetShowLayersChecked(false);
}

void LayerControlModel::Apply()
{
    bool anyOn = false;
    // Visibility is taken from the layers and not from the row boxes; empty slots are skipped.
    for (long i = 1; i <= s.NumberOfGISLayers; ++i)
        if (s.GISLayers(i) && s.GISLayers(i)->LayerOn())
            anyOn = true;
    if (s.PictureProperties) {
        // ShowingGIS is set before ApplyLayerControl receives the same properties, and the redraw
        // comes last so that it draws the finished state.
        s.PictureProperties->ShowingGIS = anyOn;
        uilogic::ApplyLayerControl(*s.PictureProperties, host.GISViewWasZoomed());
    }
    host.SetShowLayersChecked(anyOn);
    host.Redraw();
}

void LayerControlModel::ShiftTheControlBoxes(long ShiftValue)
{
    m_scrollValue = std::clamp(ShiftValue, 1L, std::max(1L, m_scrollMaximum));
}

std::optional<long> LayerControlModel::RowSlot(long i) const
{
    // Rows before the scroll value have no slot. With scroll value 3, row 2 gives nothing, row 3
    // gives 1 and row 5 gives 3.
    if (i < m_scrollValue || i > RowCount())
        return std::nullopt;
    return i - m_scrollValue + 1;
}

} // namespace uilogic
