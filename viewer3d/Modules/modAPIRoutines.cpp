#include "viewer3d/Modules/modAPIRoutines.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace viewer3d::modAPIRoutines {

void CopyTextBoxImageToPicture(QImage& picture, const QWidget& pictureBox, QWidget& textBox)
{
    if (picture.isNull() || textBox.isHidden())
        return;
    // Both may lie in different parents of one window: their places are compared in it.
    const QPoint at = textBox.mapTo(textBox.window(), QPoint(0, 0)) - pictureBox.mapTo(pictureBox.window(), QPoint(0, 0));
    // The painter of an image of a higher pixel ratio works in its logical pixels, as the
    // widgets do.
    QPainter painter(&picture);
    textBox.render(&painter, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace viewer3d::modAPIRoutines
