/*
 * Keeps the abstract widget's destructor defined out of line, in one place.
 */
#include "platform/draw/painter/FramePictureWidget.h"

namespace draw {

FramePictureWidget::~FramePictureWidget() = default;

} // namespace draw
