#pragma once

#include "app/picture/colTitles.h"

#include <QStringList>

namespace modDatabaseOperations {

// The keys of the title sets in the order they are added (and so walked and stored): every
// picture-content code but 11, with the professional-judgement pictures 15 and 16 after 20.
const QStringList& TitleSetKeys();

// Replaces the collection by a new one holding an empty title set under each key.
void CreateTitlesCollection(graphics::colTitles& titles);

// Fills a collection just made by CreateTitlesCollection with the built-in templates, fonts and
// positions; customCount is the number of custom analyses (analysis types less 3).
void SetDefaultTitles(graphics::colTitles& titles, long customCount);

} // namespace modDatabaseOperations
