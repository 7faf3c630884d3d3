/*
 * Turns the working polygons into a collection and works out what nine thumbnails show of it.
 * Loading and scrolling both set m_firstShown and then refill the thumbnails, which also
 * recomputes the common scale from all polygons. The selection is a position in the collection,
 * not a thumbnail number, so it survives scrolling.
 */
#include "app/ui/logic/mapwindow/PolygonCollectionModel.h"

#include "app/graphics/clsPolygons.h"
#include "app/workspace/ProgramState.h"

#include <algorithm>
#include <cmath>

namespace uilogic {

namespace {
// Start values of an extent that any vertex narrows.
constexpr double kUnboundedExtent = 1E+20;
constexpr double kMarginFactor = 1.1;
} // namespace

void ConvertPolygonArraysToPolygonCollection(ProgramState& s, clsPolygons& polygons)
{
    using namespace modPolygonalCode;
    WorkingPolygonArrays& w = s.WorkingPolygons;
    const qint32 levels = std::clamp<qint32>(w.WorkingPolygonNumberOfLevels, 0, MaximumPolygonLevels);
    for (qint32 level = 1; level <= levels; ++level) {
        // Clamped so that a stored count outside the array's range cannot address lines that do
        // not exist.
        const qint32 n = std::clamp<qint32>(w.WorkingPolygonLineCount(level), 0, MaximumLinesPerLevel);
        PolygonSides sides(LineZHigh, n);
        for (qint32 j = 1; j <= n; ++j)
            for (int c = LineX1; c <= LineZHigh; ++c)
                sides(c, j) = w.WorkingPolygon(level, j, c);
        auto polygon = std::make_shared<clsPolygon>();
        polygon->setSides(sides);
        polygons.Add(polygon, QString::number(level));
        // Cleared after the copy, so a second conversion without new lines would yield polygons
        // without sides.
        w.WorkingPolygonLineCount(level) = 0;
    }
}

int RowScrollMaximum(long count)
{
    const double rows = double(count) / 3.0 - 2.0;
    const double maximum = count % 3 == 0 ? std::max(1.0, rows) : std::max(0.0, rows) + 1.0;
    return int(std::lround(maximum));
}

PolygonCollectionModel::PolygonCollectionModel(ProgramState& state)
    : m_s(state), m_polygons(std::make_shared<clsPolygons>())
{
}

void PolygonCollectionModel::Form_Load()
{
    m_polygons = std::make_shared<clsPolygons>();
    ConvertPolygonArraysToPolygonCollection(m_s, *m_polygons);
    m_selected = 1;
    m_firstShown = 1;
    FillPolygonsIntoThePictureBoxes();
}

QString PolygonCollectionModel::Caption() const
{
    const qint32 cur = m_s.CurrentSpaceDefinition;
    // An index outside the definitions gives an empty name instead of an access past the array.
    const QString name = cur >= 1 && cur <= SpaceDefinitionArrays::MaximumDefinitions
                             ? m_s.SpaceDefinitions.Name(cur)
                             : QString();
    return QStringLiteral("Polygon collection for ") + name + QStringLiteral(".");
}

int PolygonCollectionModel::ScrollMaximum() const { return RowScrollMaximum(m_polygons ? m_polygons->Count() : 0); }

void PolygonCollectionModel::FillPolygonsIntoThePictureBoxes()
{
    double maxX = -kUnboundedExtent, maxY = -kUnboundedExtent, minX = kUnboundedExtent, minY = kUnboundedExtent;
    const long count = m_polygons ? m_polygons->Count() : 0;
    for (long p = 1; p <= count; ++p) {
        const clsPolygon& polygon = *m_polygons->Item(int(p));
        maxX = std::max(maxX, polygon.MaximumX());
        maxY = std::max(maxY, polygon.MaximumY());
        minX = std::min(minX, polygon.MinimumX());
        minY = std::min(minY, polygon.MinimumY());
    }
    const double width = std::fabs(maxX - minX);
    const double height = std::fabs(maxY - minY);
    // Polygons without lines leave the extent at its far-away start: nothing to scale to.
    m_scaleValid = maxX >= minX && maxY >= minY && width > 0 && height > 0;
    m_scale[0] = minX;
    m_scale[1] = maxY;
    // A width of 100 becomes 110; the extra 10 lie at the right because the left edge stays at
    // minX.
    m_scale[2] = kMarginFactor * width;
    m_scale[3] = -kMarginFactor * height;

    for (int t = 1; t <= kThumbnails; ++t) {
        // With 10 polygons and the first shown being 4, thumbnails 1 to 7 get tags 4 to 10, and 8
        // and 9 are hidden with tag 0.
        const long p = m_firstShown + t - 1;
        m_thumbnails[std::size_t(t)].Visible = p <= count;
        m_thumbnails[std::size_t(t)].Tag = p <= count ? p : 0;
    }
}

void PolygonCollectionModel::PictureBoxHighlight(int id)
{
    for (int t = 1; t <= kThumbnails; ++t)
        m_thumbnails[std::size_t(t)].Bordered = t == id;
}

void PolygonCollectionModel::picPolygon_DragDrop(int t)
{
    if (t < 1 || t > kThumbnails)
        return;
    m_selected = t + m_firstShown - 1;
    PictureBoxHighlight(t);
}

void PolygonCollectionModel::RowScroll_Change(int value)
{
    // Position 1 starts at polygon 1, position 2 at polygon 4, position 3 at polygon 7.
    m_firstShown = long(value - 1) * 3 + 1;
    FillPolygonsIntoThePictureBoxes();
    // With polygon 5 selected and 4 shown first, thumbnail 2 gets the border. A selection scrolled
    // out of view gives a number outside 1 to 9, which clears all borders.
    PictureBoxHighlight(int(m_selected - m_firstShown + 1));
}

} // namespace uilogic
