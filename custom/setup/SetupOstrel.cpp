#include "custom/setup/SetupOstrel.h"

#include "app/workspace/tables/modTableBuilder.h"
#include "custom/setup/modCustomIndexTable.h"
#include "custom/setup/modCustomValuesTable.h"
#include "custom/setup/modSourceReading.h"
#include "platform/dao/DaoError.h"

namespace ostrel {

SetupOstrel::SetupOstrel(std::shared_ptr<OstrelPages> pages) : m_pages(std::move(pages)) {}

modContaminantMatching::MatchUpResult SetupOstrel::MatchUpContaminantSets(
    const QStringList& names, const QStringList& casNumbers, const QStringList& choiceNames,
    const QStringList& choiceCasNumbers, const std::vector<qint32>& smartMatchResults,
    const std::vector<qint32>& recommendations)
{
    return modContaminantMatching::MatchUpContaminantSets(*m_pages, names, casNumbers, choiceNames, choiceCasNumbers,
                                                          smartMatchResults, recommendations);
}

bool SetupOstrel::MatchAndIndex(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                                qint32 casNumberFieldIndex, const QString& ostrelName, qint32 namesColumn,
                                qint32 casColumn)
{
    modCustomIndexTable::IndexRows rows;
    try {
        modContaminantMatching::ReadContaminantList(workspace, contaminantTable, nameFieldIndex, casNumberFieldIndex,
                                                    rows.names, rows.casNumbers);
    } catch (const dao::DaoError& error) {
        Tell(QStringLiteral("An error (%1) occured while reading the contaminants of \"%2\".")
                 .arg(error.description(), contaminantTable));
        return false;
    }
    if (!modContaminantMatching::ScanAndMatchContaminants(workspace, *m_pages, ostrelName, namesColumn, casColumn,
                                                          rows.names, rows.casNumbers, rows.officiallyAssigned,
                                                          rows.assignedIndexes))
        return false;
    const QString indexTable = modSourceReading::IndexTableName(ostrelName);
    try {
        modCustomIndexTable::WriteCustomIndexTable(workspace, indexTable, rows);
    } catch (const std::exception& error) {
        const auto* dao = dynamic_cast<const dao::DaoError*>(&error);
        Tell(QStringLiteral("An error (%1) occured while writing \"%2\". The analysis was not changed.")
                 .arg(dao ? dao->description() : QString::fromLocal8Bit(error.what()), indexTable));
        return false;
    }
    return true;
}

void SetupOstrel::SetupAOstrel(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                               qint32 casNumberFieldIndex, QString& ostrelName, qint32& externalNamesColumn,
                               qint32& externalCasColumn, bool& ok)
{
    ok = false;
    const auto message = [this](const QString& text) { Tell(text); };
    if (!m_pages->Startup())
        return;
    const std::optional<SourceChoice> source = m_pages->ChooseSource(m_picker);
    if (!source)
        return;
    QString name = source->analysisName;
    while (!modSourceReading::AnalysisNameProblem(workspace, name).isEmpty()) {
        const std::optional<QString> other = m_pages->OtherName(name);
        if (!other)
            return;
        name = *other;
    }
    QStringList headers;
    if (!modSourceReading::ReadSourceHeaderNames(source->dataFileName, source->fileType, source->importTableName,
                                                 headers, message))
        return;
    if (!modSourceReading::CheckSourceHeaderNames(headers, message))
        return;
    if (source->fileType != 1 && !modSourceReading::ScanCommaDelimitedSource(source->dataFileName)) {
        Tell(QStringLiteral("The file \"%1\" holds no values after its line of column names.").arg(source->dataFileName));
        return;
    }
    if (!modCustomValuesTable::ConvertSourceToCustomValuesTable(workspace, source->dataFileName,
                                                                source->importTableName, headers, source->fileType,
                                                                name, message))
        return;
    // From here on the values table is this call's own: any way out but success removes it.
    const auto removeValuesTable = [&] {
        try {
            modTableBuilder::DeleteTableIfPresent(workspace, name);
        } catch (const dao::DaoError& error) {
            Tell(QStringLiteral("An error (%1) occured while removing \"%2\".").arg(error.description(), name));
        }
    };
    const std::optional<ColumnChoice> columns = m_pages->ChooseColumns(headers);
    if (!columns) {
        removeValuesTable();
        return;
    }
    const qint32 namesColumn = columns->namesColumnIndex - 1;
    const qint32 casColumn = columns->casNumbersColumnIndex - 1;
    if (!MatchAndIndex(workspace, contaminantTable, nameFieldIndex, casNumberFieldIndex, name, namesColumn, casColumn)) {
        removeValuesTable();
        return;
    }
    // Named only now: after a failure the caller has nothing to clean up.
    ostrelName = name;
    externalNamesColumn = namesColumn;
    externalCasColumn = casColumn;
    ok = true;
}

void SetupOstrel::ResetAOstrel(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                               qint32 casNumberFieldIndex, const QString& ostrelName, qint32 customNamesColumn,
                               qint32 customCasColumn, bool& ok)
{
    ok = MatchAndIndex(workspace, contaminantTable, nameFieldIndex, casNumberFieldIndex, ostrelName, customNamesColumn,
                       customCasColumn);
}

} // namespace ostrel
