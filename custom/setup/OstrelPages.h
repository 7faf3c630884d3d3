#pragma once

// What the set-up asks of the user, page by page. The component's windows answer it with the
// wizard's pages and the matching window; tests answer it from a script, so the set-up, its
// checks and the matching run without a window.

#include "custom/OstrelComponent.h"
#include "ecological/setup/EcoSetupEngine.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace ostrel {

// The source the file page settled on.
struct SourceChoice {
    QString dataFileName;
    qint32 fileType = 3;        // 1: opens as a database, 3: comma-delimited text
    QString importTableName;    // the chosen table of a database; empty for text
    QString analysisName;       // the proposed name
};

// The column page's choice, counted from 1; the CAS column is -1 for "(none)".
struct ColumnChoice {
    qint32 namesColumnIndex = 1;
    qint32 casNumbersColumnIndex = 1;
};

class OstrelPages {
public:
    virtual ~OstrelPages() = default;

    // The opening page: false when the user cancelled.
    virtual bool Startup() = 0;
    // The file page, offering the picker for a database's table; nothing when the user
    // cancelled.
    virtual std::optional<SourceChoice> ChooseSource(const TablePicker& picker) = 0;
    // The name page, shown while the proposed name is taken or refused; nothing on Cancel.
    virtual std::optional<QString> OtherName(const QString& refusedName) = 0;
    // The column page over the source's column names (the first at index 0).
    virtual std::optional<ColumnChoice> ChooseColumns(const QStringList& columnNames) = 0;
    // The matching window over the distinct contaminants (their category and recommendation
    // filled in) and the choices in the order given; true when the user went on with Next,
    // each contaminant then telling whether it was registered and to which choice.
    virtual bool MatchUp(std::vector<ecosetup::DistinctContaminant>& contaminants,
                         const std::vector<ecosetup::AnalyteChoice>& choices) = 0;
    // A message with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
};

} // namespace ostrel
