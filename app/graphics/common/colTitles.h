#pragma once

#include "app/graphics/common/PictureCollection.h"
#include "app/graphics/common/clsTitles.h"

namespace graphics {

// The title sets of a workspace, one per picture-content code, keyed by the code as text.
class colTitles : public KeyedSetCollection<clsTitles> {};

} // namespace graphics
