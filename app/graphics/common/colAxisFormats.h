#pragma once

#include "app/graphics/common/PictureCollection.h"
#include "app/graphics/common/clsAxisFormats.h"

namespace graphics {

// The axis-format sets of a workspace, one per picture-content code, keyed by the code as text.
class colAxisFormats : public KeyedSetCollection<clsAxisFormats> {};

} // namespace graphics
