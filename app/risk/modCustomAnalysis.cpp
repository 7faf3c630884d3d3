#include "app/risk/modCustomAnalysis.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/picture/colAxisFormats.h"
#include "app/picture/colTitles.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/Transaction.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace modCustomAnalysis {

SetupOutcome SetupNewCustomCriteriaAnalysis(ostrel::ISetupOstrel& setup, ostrel::IDeleteAnalysis& deletion,
                                            dao::Database& workspace, clsAnalysisTypes& analysisTypes)
{
    SetupOutcome outcome;
    qint32 namePosition = -1;
    qint32 casPosition = -1;
    if (!GeneralIndexPositions(workspace, namePosition, casPosition, outcome.failure))
        return outcome;
    QString name;
    qint32 namesColumn = 0;
    qint32 casColumn = 0;
    bool ok = false;
    setup.SetupAOstrel(workspace, kGeneralIndexes, namePosition, casPosition, name, namesColumn, casColumn, ok);
    if (!ok)
        return outcome;

    clsAnalysisTypes types = analysisTypes;
    const qint32 m = types.Number() + 1;
    types.setNumber(m);
    types.setCasNumberFieldIndex(m, casColumn + 1);
    types.setNamesFieldIndex(m, namesColumn + 1);
    types.setName(m, name);
    types.setSetup(m, true);
    types.setExposureStatistic(m, clsAnalysisTypes::MinimumOfMaxDetectAndUCL95);
    types.setScreeningStatistic(m, clsAnalysisTypes::MaximumDetectedValue);
    const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(workspace, types);
    if (!saved.ok()) {
        bool dropped = false;
        deletion.Delete(workspace, name, dropped);
        outcome.failure = saved.message();
        return outcome;
    }
    analysisTypes = types;
    outcome.ok = true;
    outcome.analysis = m;
    return outcome;
}

namespace {

// The nine lists a custom analysis has texts in, each with the text a new analysis gets.
std::vector<std::pair<graphics::clsPrimaryTitles*, QString>> CustomTitleLists(graphics::colTitles& titles,
                                                                               graphics::colAxisFormats& axisFormats)
{
    std::vector<std::pair<graphics::clsPrimaryTitles*, QString>> lists;
    const auto title = [&](const char* set) { return titles.Find(QString::fromLatin1(set)); };
    const auto add = [&lists](graphics::clsPrimaryTitles* list, const char* text) {
        lists.emplace_back(list, QString::fromLatin1(text));
    };
    if (auto t = title("6"))
        add(&t->Maintitle, "|Analyte Name| Histogram");
    if (auto t = title("9"))
        add(&t->Maintitle, "|Analyte Name| Probability Map");
    if (auto t = title("10"))
        add(&t->Maintitle, "|Analyte Name| Remediation Zones |Decision Scale| |Decision Basis|");
    if (auto t = title("12")) {
        add(&t->XTitle, "Cleanup Goal");
        add(&t->Maintitle, "|Analyte Name| Cost/Decision |Decision Scale| |Decision Basis|");
    }
    if (auto t = title("19"))
        add(&t->Maintitle, "Screen: |Analyte Name|");
    for (const char* set : {"12", "10", "19"})
        if (auto format = axisFormats.Find(QString::fromLatin1(set)))
            add(&format->LegendNumberFormat, "Standard");
    return lists;
}

} // namespace

void RemoveAnalysisTitleEntries(graphics::colTitles& titles, graphics::colAxisFormats& axisFormats, qint32 first,
                                qint32 last)
{
    // Every list that holds custom texts, the nine a new analysis gets and any a workspace's
    // default sets brought, so each remaining analysis keeps its own texts.
    std::vector<graphics::clsPrimaryTitles*> lists;
    for (const auto& set : titles)
        for (graphics::clsPrimaryTitles* list : {&set->Maintitle, &set->XTitle, &set->YTitle, &set->ZTitle})
            lists.push_back(list);
    for (const auto& format : axisFormats)
        lists.push_back(&format->LegendNumberFormat);
    for (graphics::clsPrimaryTitles* list : lists) {
        if (list->CustomTitles().Count() == 0)
            continue;
        for (qint32 i = first; i < last; ++i)
            list->setCustomBased(QString::number(i), list->CustomBased(QString::number(i + 1)));
        if (list->CustomTitles().Item(QString::number(last)))
            list->DeleteCustomBased(QString::number(last));
    }
}

QString DeleteCustomAnalysisFromWorkspace(ostrel::IDeleteAnalysis& deletion, dao::Database& workspace,
                                          clsAnalysisTypes& analysisTypes, qint32 analysis)
{
    const QString interrupted = QStringLiteral("Removal of analysis interrupted.");
    if (analysis < 4 || analysis > analysisTypes.Number())
        return interrupted;
    clsAnalysisTypes types = analysisTypes;
    const qint32 n = types.Number();
    for (qint32 i = analysis; i < n; ++i) {
        types.setName(i, types.Name(i + 1));
        types.setSetup(i, types.Setup(i + 1));
        types.setNamesFieldIndex(i, types.NamesFieldIndex(i + 1));
        types.setCasNumberFieldIndex(i, types.CasNumberFieldIndex(i + 1));
        types.setExposureStatistic(i, types.ExposureStatistic(i + 1));
        types.setScreeningStatistic(i, types.ScreeningStatistic(i + 1));
        types.setSelectedCriteria(i, types.SelectedCriteria(i + 1));
    }
    types.setNumber(n - 1);
    if (types.SelectedAnalysis() == analysis)
        types.setSelectedAnalysis(1);
    else if (types.SelectedAnalysis() > analysis)
        types.setSelectedAnalysis(types.SelectedAnalysis() - 1);
    try {
        dao::Transaction transaction(workspace);
        bool ok = false;
        deletion.Delete(workspace, analysisTypes.Name(analysis), ok);
        if (!ok)
            return interrupted;
        const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(workspace, types);
        if (!saved.ok())
            return saved.message();
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        workspace.TableDefs().Refresh();
        return QStringLiteral("%1 (%2)").arg(interrupted, error.description());
    }
    analysisTypes = types;
    return {};
}

CustomValuesQuery BuildCustomValuesQuery(const clsAnalysisTypes& analysisTypes, long current, long n,
                                         const std::vector<long>& mediumContaminants,
                                         const std::function<bool(long)>& registered,
                                         const std::function<long(long)>& matchIndex, QString& message)
{
    CustomValuesQuery query;
    const qint32 analysis = analysisTypes.SelectedAnalysis();
    const QString name = analysisTypes.Name(analysis);
    std::vector<long> keys;
    if (current > n) {
        for (long c : mediumContaminants)
            if (registered(c) && std::find(keys.begin(), keys.end(), matchIndex(c)) == keys.end())
                keys.push_back(matchIndex(c));
        if (keys.empty()) {
            message = QStringLiteral("No contaminant of this medium is matched to a row of %1.").arg(name);
            return query;
        }
    } else {
        keys.push_back(matchIndex(current));
    }
    const QString key = QStringLiteral("%1.%2").arg(dao::JetSql::bracket(name), dao::JetSql::bracket(QStringLiteral("TableIndexer")));
    QStringList conditions;
    for (long k : keys) {
        conditions << key + QStringLiteral(" = ?");
        query.keys.emplace_back(qint32(k));
    }
    query.sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(dao::JetSql::bracket(name), conditions.join(QStringLiteral(" OR ")));
    query.caption = QStringLiteral("Viewing %1 values.").arg(name);
    query.fixedFields.push_back(analysisTypes.NamesFieldIndex(analysis) - 1);
    // Names and CAS numbers may have been given one column: it is fixed once, as a column can
    // be placed only once.
    if (analysisTypes.CasNumberFieldIndex(analysis) >= 1
        && analysisTypes.CasNumberFieldIndex(analysis) != analysisTypes.NamesFieldIndex(analysis))
        query.fixedFields.push_back(analysisTypes.CasNumberFieldIndex(analysis) - 1);
    return query;
}

QString DeleteHumanHealthAnalysisFromWorkspace(dao::Database& workspace, clsAnalysisTypes& analysisTypes)
{
    constexpr qint32 kHumanHealth = 2;
    if (analysisTypes.Number() < kHumanHealth)
        return QStringLiteral("The workspace has no human health analysis.");
    clsAnalysisTypes types = analysisTypes;
    types.setSetup(kHumanHealth, false);
    try {
        dao::Transaction transaction(workspace);
        modTableBuilder::DeleteTableIfPresent(workspace, QStringLiteral("Chemical Parameters"));
        modTableBuilder::DeleteTableIfPresent(workspace, QStringLiteral("Human Health Indexes"));
        const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(workspace, types);
        if (!saved.ok())
            return saved.message();
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        workspace.TableDefs().Refresh();
        return error.description();
    }
    analysisTypes = types;
    return {};
}

RematchSettings CustomRematchSettings(const clsAnalysisTypes& analysisTypes, const QString& contaminantName,
                                      const QString& assignedCasNumber)
{
    const qint32 analysis = analysisTypes.SelectedAnalysis();
    RematchSettings settings;
    settings.sourceRecordSetName = analysisTypes.Name(analysis);
    settings.caption = QStringLiteral("Rematch for %1 in %2.").arg(contaminantName, settings.sourceRecordSetName);
    settings.casNumber = assignedCasNumber;
    settings.chemicalName = contaminantName;
    settings.casField = analysisTypes.CasNumberFieldIndex(analysis) - 1;
    settings.nameField = analysisTypes.NamesFieldIndex(analysis) - 1;
    settings.thereIsACasNumberColumn = settings.casField >= 0;
    return settings;
}

void WriteCustomRematch(dao::Database& workspace, const QString& analysisName, long contaminant, const QString& name,
                        const QString& casNumber, qint32 key)
{
    dao::Transaction transaction(workspace);
    const int changed = workspace.Execute(
        QStringLiteral("UPDATE %1 SET [Officially Assigned] = True, [Assigned Contaminant Names] = ?, "
                       "[Assigned CasNumbers] = ?, [Index] = ? WHERE [TableIndexer] = ?")
            .arg(dao::JetSql::bracket(analysisName + QStringLiteral(" Indexes"))),
        {dao::Value(name), dao::Value(casNumber), dao::Value(key), dao::Value(qint32(contaminant))});
    if (changed != 1)
        throw dao::DaoError(dao::err::NoCurrentRecord, QStringLiteral("The contaminant %1 has no row in \"%2 Indexes\".")
                                                           .arg(contaminant)
                                                           .arg(analysisName));
    transaction.Commit();
}

bool DetectFlagsAreAvailable(long detectPosition, long totalImportColumns)
{
    return detectPosition >= 1 && detectPosition <= totalImportColumns;
}

void AddAnalysisTitleEntries(graphics::colTitles& titles, graphics::colAxisFormats& axisFormats, qint32 k)
{
    for (const auto& [list, text] : CustomTitleLists(titles, axisFormats))
        list->setCustomBased(QString::number(k), text);
}

bool GeneralIndexPositions(dao::Database& workspace, qint32& namePosition, qint32& casPosition, QString& failure)
{
    try {
        dao::Recordset general = workspace.OpenRecordset(kGeneralIndexes);
        namePosition = modCommonDatabase::FieldLocationGivenFieldName(general, QStringLiteral("Assigned Contaminant Names"));
        casPosition = modCommonDatabase::FieldLocationGivenFieldName(general, QStringLiteral("Assigned CasNumbers"));
        return true;
    } catch (const dao::DaoError& error) {
        failure = QStringLiteral("An error (%1) occured while reading \"%2\".").arg(error.description(), kGeneralIndexes);
        return false;
    }
}

void ResetCustomCriteriaAnalysis(dao::Database& workspace, const QString& sourceIndexTable, qint32 namesPosition,
                                 qint32 casPosition, const QString& analysisName, qint32 customNamesColumn,
                                 qint32 customCasColumn, bool& ok)
{
    ok = false;
    const auto setup = com::CreateObject<ostrel::ISetupOstrel>(QString::fromLatin1(ostrel::kSetupOstrelClassId));
    if (!setup)
        return;
    setup->ResetAOstrel(workspace, sourceIndexTable, namesPosition, casPosition, analysisName, customNamesColumn,
                        customCasColumn, ok);
}

void CreateASubsetTableForOstrel(dao::Database& workspace, const QString& tableToQuery, const QString& resultingTable,
                                 const std::vector<long>& indexesToQueryWith, const QString& indexFieldName)
{
    if (indexesToQueryWith.empty())
        return;
    const QString field = dao::JetSql::bracket(tableToQuery) + QStringLiteral(".") + dao::JetSql::bracket(indexFieldName);
    QStringList terms;
    std::vector<dao::Value> values;
    for (long index : indexesToQueryWith) {
        terms << field + QStringLiteral(" = ?");
        values.emplace_back(qint64(index));
    }
    try {
        workspace.Execute(QStringLiteral("SELECT * INTO %1 FROM %2 WHERE %3")
                              .arg(dao::JetSql::bracket(resultingTable), dao::JetSql::bracket(tableToQuery),
                                   terms.join(QStringLiteral(" OR "))),
                          values);
    } catch (const dao::DaoError&) {
    }
}

} // namespace modCustomAnalysis
