#pragma once

// The axes of the bounding cube: for every member the axes choose (the closest of each axis to
// the camera, or those included by hand), its edge, its ticks, its numbers in the view's label
// format and the axis title, all in the axes' colour; the north arrow on the top face when
// asked. Text faces the screen. In selection mode every member carries its selection name,
// given out from the control's counter the first time.

#include "viewer3d/render/ContextLists.h"
#include "viewer3d/render/Text3DDrawing.h"

#include <QByteArray>
#include <QFont>
#include <QMatrix4x4>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector3D>

#include <array>
#include <memory>
#include <vector>

namespace viewer3d {

class clsAxesForCube;
class clsText3DOpenGL;
class SelectionNames;

// The box an axis number keeps clear on the screen, in the viewport's pixels (y upwards): its
// text, drawn facing the screen and centred on the anchor (model coordinates), one em high (em,
// in eye units) and widthEms ems wide, with a margin of a quarter of an em all round beyond the
// half pixel its glyphs' outline reaches out. Empty when the anchor lies at or behind the eye.
QRectF ScreenBoxOfNumber(const QMatrix4x4& modelView, const QMatrix4x4& projection, const QRect& viewport,
                         const QVector3D& anchor, double em, double widthEms);

// Where an axis's numbers and its title stand on the screen (pixels, y upwards), so that none
// covers another nor a box already taken (the numbers and titles of the axes drawn before).
// numbers are the boxes of the numbers at their ticks, in their order along the axis; along goes
// on the screen from the axis's start to its end; away points from the axis to its title. The
// two end numbers are always drawn: where they need room (a short axis has none between its
// ends; the ends of the axes meet at the cube's corners) they move along the axis, outwards, or
// back a third of the way to their neighbour at most. Of the numbers between them that leave the
// ends and the taken boxes clear: all when they fit, else every second, every third and so on
// counting from the first end, the smallest step that fits. The title then moves, away from the
// axis and along it within its middle third, the least that leaves it clear of every number. A
// text that stood in the room (the viewport; empty for no bounds) is kept in it where it can
// be. A number with an empty box is drawn where it stands and covers nothing.
struct AxisTextPlaces {
    std::vector<bool> drawn;
    std::vector<QPointF> numberShifts;
    QPointF titleShift;
};
AxisTextPlaces PlaceAxisTexts(const std::vector<QRectF>& numbers, QPointF along, const QRectF& title, QPointF away,
                              const std::vector<QRectF>& taken, const QRectF& room = {});

class AxesDrawing {
public:
    // z numbers are shown negated when zNegative (depths); the text is letterHeight high in
    // the eye's units times the text's scale factor. Lighting, fog and clipping are off while
    // the axes draw. Needs the model-view and projection of the scene in force. With a display
    // list the drawing is kept in the current context and called again while neither the scene's
    // turn nor anything the axes show changed. With bNextClosestForZAxis the z axis is drawn on
    // the edge second closest to the viewer (the closest may stand in front of the scene).
    void SpitOutOpenGLCode(clsAxesForCube& axes, bool selectionMode, const std::shared_ptr<clsText3DOpenGL>& text,
                           bool zNegative, SelectionNames* names, bool forceFontUpdate, bool bUseDisplayList,
                           const QString& numberFormat, bool bNextClosestForZAxis, double& returndLetterHeightUsed,
                           double& returndLetterWidthUsed);

    void setFont(const QFont& font) { m_font = font; }
    const QFont& Font() const { return m_font; }
    const Text3DDrawing& Text() const { return m_text; }
    // How many display lists of the axes were made in all, for telling a rebuild from a reuse.
    long ListsBuilt() const { return m_built; }

    // A number or title the last drawing laid out, with the box it keeps clear on the screen.
    struct ShownText {
        int axis = 0;
        bool title = false;
        QString text;
        QRectF box;
    };
    const std::vector<ShownText>& Shown() const { return m_shown; }

private:
    void Draw(const clsAxesForCube& axes, const std::array<std::array<bool, 4>, 3>& drawn, const clsText3DOpenGL& text,
              bool zNegative, const QString& numberFormat, double letter);

    struct AxesList {
        unsigned list = 0;
        QByteArray key;
    };
    ContextLists<AxesList> m_lists;
    long m_built = 0;
    std::vector<ShownText> m_shown;
    Text3DDrawing m_text;
    QFont m_font = QFont(QStringLiteral("Arial"));
};

} // namespace viewer3d
