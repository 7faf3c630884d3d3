#pragma once

// Text boxes that float over a picture, burned into the picture's pixels.

class QImage;
class QWidget;

namespace viewer3d::modAPIRoutines {

// Draws `textBox` into `picture` (the image of `pictureBox`, its device pixel ratio set) where
// the box lies over the picture box. The box is rendered by itself, not read off the screen, so
// a covered or off-screen control still gives its text. A hidden box leaves the picture as it is.
void CopyTextBoxImageToPicture(QImage& picture, const QWidget& pictureBox, QWidget& textBox);

} // namespace viewer3d::modAPIRoutines
