#pragma once

#include "app/picture/PictureCollection.h"
#include "app/picture/clsCustomTitle.h"

namespace graphics {

// Custom-analysis texts keyed by the analysis number less 3 ("1" for the fourth analysis).
class colCustomTitles : public PictureCollection<clsCustomTitle> {
public:
    using PictureCollection<clsCustomTitle>::Add;

    std::shared_ptr<clsCustomTitle> Add(const QString& text, const QString& key)
    {
        auto title = std::make_shared<clsCustomTitle>();
        title->Maintitle = text;
        return PictureCollection<clsCustomTitle>::Add(title, key);
    }

    // No object (and no error) for a key that no custom text has.
    std::shared_ptr<clsCustomTitle> Item(const QString& key) const { return Find(key); }
    using PictureCollection<clsCustomTitle>::Item;
};

} // namespace graphics
