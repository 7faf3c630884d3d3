#pragma once

#include "app/picture/PictureCollection.h"
#include "app/picture/clsAxisFormats.h"

namespace graphics {

// The axis-format sets of a workspace, one per picture-content code, keyed by the code as text.
class colAxisFormats : public KeyedSetCollection<clsAxisFormats> {};

} // namespace graphics
