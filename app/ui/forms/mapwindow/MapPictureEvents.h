#pragma once

#include "app/ui/logic/mapwindow/PolygonDoubleClick.h"
#include "app/ui/logic/mapwindow/PolygonEditing.h"

#include <QObject>
#include <QString>

#include <memory>

class QMimeData;
class frmMap;

// A control dragged onto the map picture travels as data of our own type: the control's name
// ("picPolygon" for a thumbnail of the Polygon Collection, "pbxColorLegend" for the legend
// box) and its tag (the thumbnail's position in the collection).
namespace mapdrop {
inline constexpr const char* kControlMimeType = "application/x-plexa-control";
QMimeData* ControlDragData(const QString& controlName, const QString& tag);
// False when the data are not of our type.
bool ReadControlDragData(const QMimeData* data, QString& controlName, QString& tag);
} // namespace mapdrop

// What the map picture does with a control dropped on it and with the Delete key, and the
// polygon operations of the map window (double click, insert, paste, copy, deletion) bound to
// its overlay and the windows around it. The map window installs one on its picture.
class MapPictureEvents : public QObject, public uilogic::PolygonDoubleClick {
    Q_OBJECT
public:
    explicit MapPictureEvents(frmMap& map);
    ~MapPictureEvents() override;

    // The one installed on this map window; null when none is.
    static MapPictureEvents* Of(const frmMap& map);

    uilogic::PolygonEditing& Editing() { return *m_editing; }
    uilogic::PolygonWindows& Windows();
    void GraphicsPictureBox_DblClick() override { m_editing->GraphicsPictureBox_DblClick(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class MapWindows;
    class CurrentMainWindow;

    frmMap& m_map;
    // The picture watched, held apart from the map: while the map is being destroyed its
    // children still send events through this filter, and the map is no longer a frmMap.
    QObject* m_picture = nullptr;
    std::unique_ptr<MapWindows> m_windows;
    std::unique_ptr<CurrentMainWindow> m_calls;
    std::unique_ptr<uilogic::PolygonEditing> m_editing;
};
