#include "custom/setup/modContaminantMatching.h"

#include "app/workspace/tables/modCommonDatabase.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"

#include <algorithm>

namespace ostrel::modContaminantMatching {

namespace {

QString TextOf(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString SupplementalFailure(const QString& description)
{
    return QStringLiteral("An error (%1) occured while accessing the supplemental information database. This may have "
                          "resulted from an incorrect file/path name or there may be an error in the database itself.")
        .arg(description);
}

} // namespace

void ReadContaminantList(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                         qint32 casNumberFieldIndex, QStringList& names, QStringList& casNumbers)
{
    names.clear();
    casNumbers.clear();
    dao::Recordset table = workspace.OpenRecordset(contaminantTable, dao::RecordsetType::Dynaset);
    const qint32 count = modCommonDatabase::SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(&table);
    if (count < 0)
        throw dao::DaoError(dao::err::EngineError, QStringLiteral("The rows of %1 could not be read").arg(contaminantTable));
    if (count == 0)
        return;
    for (; !table.IsEOF(); table.MoveNext()) {
        names << TextOf(table.Fields(nameFieldIndex).Value());
        casNumbers << TextOf(table.Fields(casNumberFieldIndex).Value());
    }
}

std::vector<ecosetup::AnalyteChoice> ReadChoices(dao::Database& workspace, const QString& ostrelName,
                                                  qint32 namesColumn, qint32 casColumn)
{
    const QString table = dao::JetSql::bracket(ostrelName);
    dao::Recordset rows = workspace.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, dao::JetSql::bracket(modTableBuilder::TableIndexer)),
        dao::RecordsetType::Snapshot);
    const int fields = rows.FieldCount();
    if (namesColumn < 0 || namesColumn >= fields || casColumn >= fields)
        throw dao::DaoError(dao::err::ItemNotFound,
                            QStringLiteral("The table %1 has no column %2").arg(ostrelName).arg(std::max(namesColumn, casColumn) + 1));
    std::vector<ecosetup::AnalyteChoice> choices;
    rows.MoveFirst(); // an empty table fails here: there is nothing to match
    for (; !rows.IsEOF(); rows.MoveNext()) {
        ecosetup::AnalyteChoice choice;
        choice.tableIndexer = rows.Fields(modTableBuilder::TableIndexer).Value().toLong();
        if (choice.tableIndexer != qint32(choices.size()) + 1)
            throw dao::DaoError(dao::err::NoCurrentRecord,
                                QStringLiteral("The table %1 has no row %2").arg(ostrelName).arg(choices.size() + 1));
        choice.name = TextOf(rows.Fields(namesColumn).Value());
        if (casColumn >= 0)
            choice.cas = TextOf(rows.Fields(casColumn).Value());
        choices.push_back(choice);
    }
    return choices;
}

void SmartMatch(std::vector<ecosetup::DistinctContaminant>& distinct, const std::vector<ecosetup::AnalyteChoice>& choices,
                bool hasCasColumn)
{
    for (ecosetup::DistinctContaminant& contaminant : distinct) {
        if (hasCasColumn) {
            ecosetup::MatchContaminant(contaminant, choices);
            continue;
        }
        // Without a CAS column every CAS number is empty: the name alone decides.
        ecosetup::DistinctContaminant byName = contaminant;
        byName.cas.clear();
        ecosetup::MatchContaminant(byName, choices);
        contaminant.category = byName.category;
        contaminant.recommended = byName.recommended;
    }
}

MatchUpResult MatchUpContaminantSets(OstrelPages& pages, const QStringList& names, const QStringList& casNumbers,
                                     const QStringList& choiceNames, const QStringList& choiceCasNumbers,
                                     const std::vector<qint32>& smartMatchResults,
                                     const std::vector<qint32>& recommendations)
{
    MatchUpResult result;
    const int n = int(names.size());
    result.officiallyMatched.assign(n, false);
    result.officialMatchupResults.assign(n, 0);
    std::vector<ecosetup::AnalyteChoice> choices;
    for (int k = 0; k < choiceNames.size(); ++k)
        choices.push_back({choiceNames[k], k < choiceCasNumbers.size() ? choiceCasNumbers[k] : QString(), qint32(k + 1)});
    std::vector<ecosetup::DistinctContaminant> contaminants;
    for (int i = 0; i < n; ++i) {
        ecosetup::DistinctContaminant c;
        c.name = names[i];
        c.cas = i < casNumbers.size() ? casNumbers[i] : QString();
        c.category = i < int(smartMatchResults.size()) ? smartMatchResults[i] : ecosetup::NoMatch;
        const qint32 recommended = i < int(recommendations.size()) ? recommendations[i] : -1;
        c.recommended = recommended >= 1 && recommended <= int(choices.size()) ? recommended - 1 : -1;
        contaminants.push_back(c);
    }
    try {
        if (!pages.MatchUp(contaminants, choices))
            return result;
    } catch (const std::exception& error) {
        pages.ShowMessage(QStringLiteral("An error (%1) has occured while matching up contaminant names. Process "
                                         "terminating.")
                              .arg(QString::fromLocal8Bit(error.what())));
        return result;
    }
    for (int i = 0; i < n; ++i) {
        const ecosetup::DistinctContaminant& c = contaminants[i];
        if (!c.registered || c.chosen < 0 || c.chosen >= int(choices.size()))
            continue;
        result.officiallyMatched[i] = true;
        result.officialMatchupResults[i] = c.chosen + 1;
        ++result.numberOfOfficialMatches;
    }
    result.complete = true;
    return result;
}

bool ScanAndMatchContaminants(dao::Database& workspace, OstrelPages& pages, const QString& ostrelName,
                              qint32 externalNamesColumn, qint32 externalCasColumn, QStringList& names,
                              QStringList& casNumbers, std::vector<bool>& assigned, std::vector<qint32>& indexes)
{
    const int n = int(names.size());
    assigned.assign(n, false);
    indexes.assign(n, 0);
    const bool hasCasColumn = externalCasColumn >= 0;

    std::vector<ecosetup::DistinctContaminant> distinct = ecosetup::DistinctContaminants(names, casNumbers);
    std::vector<ecosetup::AnalyteChoice> choices;
    try {
        choices = ReadChoices(workspace, ostrelName, externalNamesColumn, externalCasColumn);
    } catch (const dao::DaoError& error) {
        pages.ShowMessage(SupplementalFailure(error.description()));
        return false;
    }
    SmartMatch(distinct, choices, hasCasColumn);

    QStringList distinctNames, distinctCas, choiceNames, choiceCas;
    std::vector<qint32> results, recommendations;
    for (const ecosetup::DistinctContaminant& d : distinct) {
        distinctNames << d.name;
        distinctCas << d.cas;
        results.push_back(d.category);
        recommendations.push_back(d.recommended >= 0 ? d.recommended + 1 : -1);
    }
    for (const ecosetup::AnalyteChoice& c : choices) {
        choiceNames << c.name;
        choiceCas << c.cas;
    }
    const MatchUpResult matchUp =
        MatchUpContaminantSets(pages, distinctNames, distinctCas, choiceNames, choiceCas, results, recommendations);
    if (!matchUp.complete)
        return false;

    const QStringList original = names;
    for (int j = 0; j < int(distinct.size()); ++j) {
        if (!matchUp.officiallyMatched[j])
            continue;
        const ecosetup::AnalyteChoice& row = choices[matchUp.officialMatchupResults[j] - 1];
        for (int i = 0; i < n; ++i)
            if (original[i] == distinctNames[j]) {
                assigned[i] = true;
                names[i] = row.name;
                casNumbers[i] = hasCasColumn ? row.cas : QString();
                indexes[i] = row.tableIndexer;
            }
    }
    return true;
}

} // namespace ostrel::modContaminantMatching
