#pragma once

#include "app/picture/PictureCollection.h"
#include "app/picture/clsTitles.h"

namespace graphics {

// The title sets of a workspace, one per picture-content code, keyed by the code as text.
class colTitles : public KeyedSetCollection<clsTitles> {};

} // namespace graphics
