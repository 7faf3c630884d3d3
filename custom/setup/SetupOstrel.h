#pragma once

// The import wizard of a custom analysis and the redone matching of one, behind the pages'
// asking interface: the windows answer it in the program, a script in the tests.

#include "custom/OstrelComponent.h"
#include "custom/setup/OstrelPages.h"
#include "custom/setup/modContaminantMatching.h"

#include <QObject>

#include <memory>

namespace ostrel {

class SetupOstrel : public QObject, public ISetupOstrel {
    Q_OBJECT
public:
    explicit SetupOstrel(std::shared_ptr<OstrelPages> pages);

    void setTablePicker(TablePicker picker) override { m_picker = std::move(picker); }

    void SetupAOstrel(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                      qint32 casNumberFieldIndex, QString& ostrelName, qint32& externalNamesColumn,
                      qint32& externalCasColumn, bool& ok) override;
    void ResetAOstrel(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                      qint32 casNumberFieldIndex, const QString& ostrelName, qint32 customNamesColumn,
                      qint32 customCasColumn, bool& ok) override;

    // The matching window over names and choices given by the caller (entries from index 0;
    // recommendations and results are 1-based choice numbers, -1 or 0 for none).
    modContaminantMatching::MatchUpResult MatchUpContaminantSets(const QStringList& names, const QStringList& casNumbers,
                                                                 const QStringList& choiceNames,
                                                                 const QStringList& choiceCasNumbers,
                                                                 const std::vector<qint32>& smartMatchResults,
                                                                 const std::vector<qint32>& recommendations);

private:
    // Matches and writes the index table; false (after any message) when cancelled or failed.
    bool MatchAndIndex(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                       qint32 casNumberFieldIndex, const QString& ostrelName, qint32 namesColumn, qint32 casColumn);
    void Tell(const QString& text) { m_pages->ShowMessage(text); }

    std::shared_ptr<OstrelPages> m_pages;
    TablePicker m_picker;
};

} // namespace ostrel
