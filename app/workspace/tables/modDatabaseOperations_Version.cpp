#include "app/workspace/tables/modDatabaseOperations_Version.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <optional>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString VersionTable = QStringLiteral("Version");
const QString VersionField = QStringLiteral("Version");
const QString HistoryQuery = QStringLiteral("SELECT * From Version ORDER BY TableIndexer;");

}  // namespace

void CreateVersionTable(dao::Database& db, const QString& versionText)
{
    using namespace modTableBuilder;
    IgnoringFailure([&] {
        ReplaceTable(db, DefineTable(VersionTable, {TextField(VersionField, true), LongField(TableIndexer)}),
                     {{{VersionField, versionText}, {TableIndexer, qint32(1)}}});
    });
}

void UpdateVersionHistory(dao::Database& db, const QString& versionText)
{
    qint32 newKey = 0;
    {
        dao::Recordset history = db.OpenRecordset(HistoryQuery);
        history.MoveLast();
        if (history.Fields(VersionField).Value().toString() == versionText)
            return;
        newKey = history.Fields(modTableBuilder::TableIndexer).Value().toLong() + 1;
    }
    modTableBuilder::AppendRows(db, VersionTable, {{{VersionField, versionText}, {modTableBuilder::TableIndexer, newKey}}});
}

void ReadVersionHistory(dao::Database& db, runtime::Array1<QString>& versions)
{
    dao::Recordset history = db.OpenRecordset(HistoryQuery);
    std::vector<QString> texts;
    for (; !history.IsEOF(); history.MoveNext())
        texts.push_back(history.Fields(VersionField).Value().toString());
    versions.ReDim(0, qint32(texts.size()));
    if (texts.empty())
        history.MoveFirst();  // an empty history is reported as the engine reports it
    for (std::size_t i = 0; i < texts.size(); ++i)
        versions[long(i) + 1] = texts[i];
}

void ParseVersionNumbers(const QString& versionText, qint32& major, qint32& minor, qint32& revision)
{
    major = 0;
    minor = 0;
    revision = 0;
    if (versionText.isEmpty())
        return;
    const auto wholeNumber = [](const QString& part) { return modTableBuilder::TextAsWholeNumber(dao::Value(part)); };

    const qsizetype lastPoint = versionText.lastIndexOf(QLatin1Char('.'));
    if (lastPoint < 0)
        return;
    if (lastPoint < versionText.size() - 1)
        revision = wholeNumber(versionText.mid(lastPoint + 1));
    if (lastPoint == 0)
        return;
    const qsizetype secondPoint = versionText.lastIndexOf(QLatin1Char('.'), lastPoint - 1);
    if (secondPoint < 0)
        return;
    minor = wholeNumber(versionText.mid(secondPoint + 1, lastPoint - secondPoint - 1));
    if (secondPoint == 0)
        return;
    const qsizetype blank = versionText.lastIndexOf(QLatin1Char(' '), secondPoint - 1);
    if (blank < 0)
        return;
    major = wholeNumber(versionText.mid(blank + 1, secondPoint - blank - 1));
}

WorkspaceVersion CheckWorkspaceVersion(dao::Database& db)
{
    WorkspaceVersion version;
    std::optional<dao::Recordset> history;
    try {
        history.emplace(db.OpenRecordset(HistoryQuery));
    } catch (const dao::DaoError& failure) {
        if (dao::IsNoSuchTable(failure)) {
            version.state = WorkspaceVersion::State::NoVersionTable;
            version.major = 1;
        }
        return version;
    }
    try {
        history->MoveLast();
        version.text = history->Fields(VersionField).Value().toString();
        history->Close();
        ParseVersionNumbers(version.text, version.major, version.minor, version.revision);
    } catch (const std::exception&) {
        return version;
    }
    if (version.major >= 1)
        version.state = WorkspaceVersion::State::Known;
    return version;
}

QString UnknownWorkspaceVersionMessage(const WorkspaceVersion& version)
{
    if (version.text.isEmpty())
        return QStringLiteral("The workspace does not record the version of Plexa that made it, so it cannot be opened.");
    return QStringLiteral("The workspace records an unknown version (\"%1\"), so it cannot be opened.").arg(version.text);
}

}  // namespace modDatabaseOperations
