#pragma once

// The viewer's picture leaving the control: as a JPEG file and on paper.

#include <QSize>
#include <QString>

class QImage;
class QPrinter;
class QWidget;

namespace viewer3d::modBitMapUtils {

// Writes the picture box's persistent picture as a JPEG of quality 95, upright, through the
// program's one JPEG writer (beside the target, renamed over it once complete, so a failed
// write leaves an existing file as it was). `errorText` is empty on success, else
// "Failed to save the picture to the file: '<path>' (<cause>)."
void SavePictureAsJPEG(const QImage& picture, const QString& path, QString& errorText);

// The size a picture of `boxPixels` screen pixels takes on the printer, in the printer's
// pixels: its screen size, or the printable width with its proportions kept when it is wider.
QSize PrintedPictureSize(QSize boxPixels, double screenDpiX, double screenDpiY, double printerDpiX,
                         double printerDpiY, int printableWidth);

// Prints the persistent picture of `box` at the top left of one page on `printer` (sized by
// PrintedPictureSize). Returns why nothing was printed, or "" when the page went out.
QString PrintPictureBox(const QImage& picture, const QWidget& box, QPrinter& printer);

} // namespace viewer3d::modBitMapUtils
