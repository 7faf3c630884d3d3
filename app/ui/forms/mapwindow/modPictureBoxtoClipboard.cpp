#include "app/ui/forms/mapwindow/modPictureBoxtoClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace modPictureBoxtoClipboard {

void CopyPictureBoxToClipboard(QWidget* aobjPictureBox, bool abClientAreaOnly)
{
    if (!aobjPictureBox)
        return;
    const QRect client = aobjPictureBox->contentsRect();
    QImage image;
    if (abClientAreaOnly) {
        image = aobjPictureBox->grab(client).toImage();
    } else {
        // From the outer corner, the client area's size: a border cuts the right and bottom.
        image = aobjPictureBox->grab(QRect(QPoint(0, 0), client.size())).toImage();
    }
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setImage(image);
}

} // namespace modPictureBoxtoClipboard
