#pragma once

// A shown picture written as a JPEG file, rendered in process: nothing goes through the
// screen, the clipboard or another program, so a covered window, the user's clipboard and
// paths with blanks or quotes are all safe. The report writer's pictures and the 3-D viewer's
// both go out through it.

#include <QString>

class QImage;
class QWidget;

namespace draw {

// Renders `picture` (a FramePictureWidget through its frame) and writes it as a JPEG of
// quality 95 to `jpegPath`, through a temporary file beside it that replaces the target only
// once complete. `errorText` is empty on success, else the cause, naming the file. The picture
// is the widget's own area whatever `clientAreaOnly` says: a rendered widget has no outer frame.
void SavePictureBoxAsJPEG(QWidget* picture, const QString& jpegPath, QString& errorText, bool clientAreaOnly);

// The same for a picture already rendered (the 3-D viewer's, with its titles burned in).
// `cause`, when given, receives the failure without the file's name.
void SavePictureBoxAsJPEG(const QImage& picture, const QString& jpegPath, QString& errorText,
                          QString* cause = nullptr);

} // namespace draw
