#include "app/workspace/tables/modDatabaseOperations_SpaceDefinitions.h"

#include "platform/runtime/Progress.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

void CheckIndex(int index, int maximum, const char* what)
{
    if (index < 1 || index > maximum)
        throw std::out_of_range(std::string("Space definition ") + what + " " + std::to_string(index)
                                + " out of range 1 to " + std::to_string(maximum));
}

}  // namespace

QString& SpaceDefinitionArrays::Name(int definition)
{
    CheckIndex(definition, MaximumDefinitions, "number");
    return names_[std::size_t(definition - 1)];
}

const QString& SpaceDefinitionArrays::Name(int definition) const
{
    CheckIndex(definition, MaximumDefinitions, "number");
    return names_[std::size_t(definition - 1)];
}

qint32& SpaceDefinitionArrays::LevelCount(int definition)
{
    CheckIndex(definition, MaximumDefinitions, "number");
    return levelCounts_[std::size_t(definition - 1)];
}

qint32 SpaceDefinitionArrays::LevelCount(int definition) const
{
    CheckIndex(definition, MaximumDefinitions, "number");
    return levelCounts_[std::size_t(definition - 1)];
}

std::size_t SpaceDefinitionArrays::LevelSlot(int definition, int level)
{
    CheckIndex(definition, MaximumDefinitions, "number");
    CheckIndex(level, MaximumLevels, "level");
    return std::size_t(definition - 1) * MaximumLevels + std::size_t(level - 1);
}

qint32& SpaceDefinitionArrays::LineCount(int definition, int level)
{
    return lineCounts_[LevelSlot(definition, level)];
}

qint32 SpaceDefinitionArrays::LineCount(int definition, int level) const
{
    return lineCounts_[LevelSlot(definition, level)];
}

double& SpaceDefinitionArrays::LineValue(int definition, int level, int line, int value)
{
    std::vector<double>& values = lines_[LevelSlot(definition, level)];
    CheckIndex(line, MaximumLines, "line");
    CheckIndex(value, ValuesPerLine, "value");
    if (values.size() < std::size_t(line) * ValuesPerLine)
        values.resize(std::size_t(line) * ValuesPerLine, 0.0);
    return values[std::size_t(line - 1) * ValuesPerLine + std::size_t(value - 1)];
}

double SpaceDefinitionArrays::LineValue(int definition, int level, int line, int value) const
{
    const std::vector<double>& values = lines_[LevelSlot(definition, level)];
    CheckIndex(line, MaximumLines, "line");
    CheckIndex(value, ValuesPerLine, "value");
    const std::size_t at = std::size_t(line - 1) * ValuesPerLine + std::size_t(value - 1);
    return at < values.size() ? values[at] : 0.0;
}

namespace modDatabaseOperations {

namespace {

const QString SpaceDefinitionsTable = QStringLiteral("Space Definitions");

// The column of definition i: its name, a blank and i, made acceptable to the database.
// The trailing number keeps every column distinct, whatever the names.
QString DefinitionColumnName(const QString& name, int definition)
{
    const QString suffix = QLatin1Char(' ') + QString::number(definition);
    QString stem;
    for (QChar c : name)
        stem += (c.unicode() < 32 || QStringLiteral(".!`[]").contains(c)) ? QLatin1Char('_') : c;
    while (!stem.isEmpty() && stem.at(0).isSpace())
        stem.remove(0, 1);
    if (stem.isEmpty())
        stem = QStringLiteral("Space Definition");
    constexpr qsizetype longestName = 64;
    stem.truncate(longestName - suffix.size());
    return stem + suffix;
}

// How many levels and lines of a definition can be held in memory.
int StoredLevels(const SpaceDefinitionArrays& definitions, int definition)
{
    return std::clamp<int>(definitions.LevelCount(definition), 0, SpaceDefinitionArrays::MaximumLevels);
}

int StoredLines(const SpaceDefinitionArrays& definitions, int definition, int level)
{
    return std::clamp<int>(definitions.LineCount(definition, level), 0, SpaceDefinitionArrays::MaximumLines);
}

}  // namespace

void SaveSpaceDefinitions(dao::Database& db, const SpaceDefinitionArrays& definitions, runtime::ProgressSink* progress)
{
    using namespace modTableBuilder;
    const int n = std::clamp<int>(definitions.NumberOfSpaceDefinitions, 0, SpaceDefinitionArrays::MaximumDefinitions);

    int largestLevelCount = 0;
    long totalLines = 0;
    for (int d = 1; d <= n; ++d) {
        largestLevelCount = std::max(largestLevelCount, StoredLevels(definitions, d));
        for (int l = 1; l <= StoredLevels(definitions, d); ++l)
            totalLines += StoredLines(definitions, d, l);
    }
    const long lastKey = n == 0 ? 1 : 5 + 6 * totalLines + largestLevelCount;

    std::vector<dao::Field> fields;
    std::vector<QString> columns;
    if (n == 0)
        columns.push_back(QStringLiteral("0"));
    for (int d = 1; d <= n; ++d)
        columns.push_back(DefinitionColumnName(definitions.Name(d), d));
    for (const QString& column : columns)
        fields.push_back(TextField(column, true));
    fields.push_back(LongField(TableIndexer));

    std::vector<Row> rows(static_cast<std::size_t>(lastKey));
    for (long key = 1; key <= lastKey; ++key)
        rows[std::size_t(key - 1)].push_back({TableIndexer, qint32(key)});
    auto put = [&](long key, int d, const QString& text) {
        rows[std::size_t(key - 1)].push_back({columns[std::size_t(d - 1)], text});
    };
    put(1, 1, QString::number(n));
    for (int d = 1; d <= n; ++d) {
        put(2, d, definitions.Name(d));
        put(3, d, QString::number(StoredLevels(definitions, d)));
        for (int l = 1; l <= largestLevelCount; ++l)
            put(3 + l, d, QString::number(StoredLines(definitions, d, l)));
        long key = largestLevelCount + 4;
        for (int l = 1; l <= StoredLevels(definitions, d); ++l)
            for (int j = 1; j <= StoredLines(definitions, d, l); ++j)
                for (int v = 1; v <= SpaceDefinitionArrays::ValuesPerLine; ++v)
                    put(key++, d, runtime::NumberToText(definitions.LineValue(d, l, j, v)));
    }

    IgnoringFailure([&] { ReplaceTable(db, DefineTable(SpaceDefinitionsTable, fields), rows); });
    if (progress)
        progress->SetPercent(20);
}

TableStatus CreateSpaceDefinitionsTable(dao::Database& db)
{
    using namespace modTableBuilder;
    static const QString columns[] = {QStringLiteral("Space Definition Names"), QStringLiteral("Number of Boxes"),
                                      QStringLiteral("Minimum Easting"),        QStringLiteral("Minimum Northing"),
                                      QStringLiteral("Maximum Easting"),        QStringLiteral("Maximum Northing"),
                                      QStringLiteral("Minimum Vertical"),       QStringLiteral("Maximum Vertical")};
    std::vector<dao::Field> fields;
    for (const QString& column : columns)
        fields.push_back(TextField(column, true));
    fields.push_back(LongField(TableIndexer));

    db.BeginTrans();
    try {
        db.TableDefs().Append(DefineTable(SpaceDefinitionsTable, fields));
        AppendRows(db, SpaceDefinitionsTable, {{{columns[0], QStringLiteral("0")}, {TableIndexer, 1}}});
    } catch (...) {
        db.Rollback();
        throw;
    }
    db.CommitTrans();
    return {};
}

TableStatus LoadSpaceDefinitions(dao::Database& db, SpaceDefinitionArrays& definitions)
{
    using modTableBuilder::IgnoringFailure;
    std::optional<dao::Recordset> table;
    if (!IgnoringFailure([&] { table.emplace(db.OpenRecordset(SpaceDefinitionsTable, dao::RecordsetType::Table)); })) {
        TableStatus placeholder = TableStatus::Failure();
        try {
            placeholder = CreateSpaceDefinitionsTable(db);
        } catch (const std::exception& failure) {
            placeholder = TableStatus::Failure(QString(), failure);
        }
        definitions.NumberOfSpaceDefinitions = 0;
        return placeholder;
    }
    // The cell of column d (1-based) in the row keyed key; nothing when it cannot be read.
    auto cell = [&](long key, int d) -> std::optional<dao::Value> {
        std::optional<dao::Value> value;
        IgnoringFailure([&] {
            modTableBuilder::SeekRow(*table, qint32(key));
            value = table->Fields(d - 1).Value();
        });
        return value;
    };
    auto wholeNumber = [](const std::optional<dao::Value>& value) -> std::optional<qint32> {
        std::optional<qint32> number;
        if (value)
            IgnoringFailure([&] { number = modTableBuilder::TextAsWholeNumber(*value); });
        return number;
    };

    IgnoringFailure([&] { table->SetIndex(modTableBuilder::TableIndexer); });
    if (const auto count = wholeNumber(cell(1, 1)))
        definitions.NumberOfSpaceDefinitions =
            qint16(std::clamp<qint32>(*count, 0, SpaceDefinitionArrays::MaximumDefinitions));
    const int n = definitions.NumberOfSpaceDefinitions;

    // The counts as stored place the rows; what memory can hold is kept.
    std::vector<qint32> levelCounts(std::size_t(n) + 1, 0);
    for (int d = 1; d <= n; ++d) {
        if (const auto name = cell(2, d); name && !name->isNull())
            definitions.Name(d) = name->toString();
        if (const auto levels = wholeNumber(cell(3, d))) {
            levelCounts[std::size_t(d)] = std::max(0, *levels);
            IgnoringFailure([&] { definitions.LevelCount(d) = *levels; });
        } else {
            levelCounts[std::size_t(d)] = std::max(0, definitions.LevelCount(d));
        }
    }
    const int largestLevelCount =
        n == 0 ? 0 : *std::max_element(levelCounts.begin() + 1, levelCounts.end());

    std::vector<std::vector<qint32>> lineCounts(std::size_t(n) + 1, std::vector<qint32>(std::size_t(largestLevelCount) + 1, 0));
    for (int l = 1; l <= largestLevelCount; ++l)
        for (int d = 1; d <= n; ++d) {
            if (const auto lines = wholeNumber(cell(3 + l, d))) {
                lineCounts[std::size_t(d)][std::size_t(l)] = std::max(0, *lines);
                IgnoringFailure([&] { definitions.LineCount(d, l) = *lines; });
            } else {
                IgnoringFailure([&] { lineCounts[std::size_t(d)][std::size_t(l)] = std::max(0, definitions.LineCount(d, l)); });
            }
        }

    for (int d = 1; d <= n; ++d) {
        long key = largestLevelCount + 4;
        for (int l = 1; l <= levelCounts[std::size_t(d)]; ++l)
            for (int j = 1; j <= lineCounts[std::size_t(d)][std::size_t(l)]; ++j)
                for (int v = 1; v <= SpaceDefinitionArrays::ValuesPerLine; ++v, ++key) {
                    if (l > SpaceDefinitionArrays::MaximumLevels || j > SpaceDefinitionArrays::MaximumLines)
                        continue;  // beyond memory: skipped, the rows still counted
                    if (const auto value = cell(key, d))
                        IgnoringFailure([&] { definitions.LineValue(d, l, j, v) = modTableBuilder::TextAsDouble(*value); });
                }
    }
    IgnoringFailure([&] { table->Close(); });
    return {};
}

}  // namespace modDatabaseOperations
