#pragma once

#include "custom/OstrelComponent.h"

#include <QObject>

namespace ostrel {

// Removes a custom analysis' two tables. A table is dropped only when it has the shape this
// component gives it, and never for a built-in analysis' name, so a wrong name cannot cost the
// workspace one of its own tables.
class DeleteAnalysis : public QObject, public IDeleteAnalysis {
    Q_OBJECT
public:
    void Delete(dao::Database& workspace, const QString& analysisName, bool& ok) override;
};

// Whether the table has the shape of a custom values table: text fields, then TableIndexer.
bool HasCustomValuesLayout(dao::Database& workspace, const QString& tableName);

} // namespace ostrel
