#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class ProgramState;
class clsPolygons;

namespace uilogic {

// Each level 1..WorkingPolygonNumberOfLevels of the working polygons becomes a polygon of the
// collection under its level number as text (a level without lines too), and the level's
// line count becomes 0: the polygons are to be dropped onto the levels again. The number of
// levels and the line values stay.
void ConvertPolygonArraysToPolygonCollection(ProgramState& state, clsPolygons& polygons);

// The last position of the row scroll bar (the first is 1) for `count` polygons, three a row
// and three rows shown.
int RowScrollMaximum(long count);

// One of the nine thumbnails: shown or not, the position of its polygon in the collection
// (its tag) and whether it wears the border of the selected polygon.
struct PolygonThumbnail {
    bool Visible = false;
    long Tag = 0;
    bool Bordered = false;
};

// The Polygon Collection window without its widgets: the collection, which polygons the nine
// thumbnails show in which common scale, the selected one and the scrolling by rows.
class PolygonCollectionModel {
public:
    static constexpr int kThumbnails = 9;

    explicit PolygonCollectionModel(ProgramState& state);

    // Makes the collection from the working polygons, selects the first polygon, shows the
    // first rows.
    void Form_Load();

    const std::shared_ptr<clsPolygons>& ThePolygons() const { return m_polygons; }
    void setThePolygons(std::shared_ptr<clsPolygons> polygons) { m_polygons = std::move(polygons); }

    // "Polygon collection for " + the current definition's name + ".".
    QString Caption() const;
    int ScrollMaximum() const;

    // Lays the polygons from FirstShownPolygon on into thumbnails 1..9 in one common scale;
    // the thumbnails past the last polygon are hidden.
    void FillPolygonsIntoThePictureBoxes();
    // The border on thumbnail id (1..9) only; any other id leaves none.
    void PictureBoxHighlight(int id);
    // A thumbnail dropped on thumbnail t (a click is such a drop): its polygon is selected.
    void picPolygon_DragDrop(int t);
    void RowScroll_Change(int value);

    // Thumbnail t for t = 1..9.
    const PolygonThumbnail& Thumbnail(int t) const { return m_thumbnails.at(std::size_t(t)); }
    // The common scale of the thumbnails: the extent of all polygons and a free margin of one
    // eleventh at the right and the bottom; northing grows upwards (ScaleHeight < 0). Not
    // valid when the polygons have no width or no height together: the thumbnails stay empty.
    bool ScaleIsValid() const { return m_scaleValid; }
    double ScaleLeft() const { return m_scale[0]; }
    double ScaleTop() const { return m_scale[1]; }
    double ScaleWidth() const { return m_scale[2]; }
    double ScaleHeight() const { return m_scale[3]; }

    long FirstShownPolygon() const { return m_firstShown; }
    long SelectedPolygon() const { return m_selected; }

private:
    ProgramState& m_s;
    std::shared_ptr<clsPolygons> m_polygons;
    std::array<PolygonThumbnail, kThumbnails + 1> m_thumbnails{};
    double m_scale[4] = {0, 0, 0, 0};
    bool m_scaleValid = false;
    long m_firstShown = 1;
    long m_selected = 1;
};

} // namespace uilogic
