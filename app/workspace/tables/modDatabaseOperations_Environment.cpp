/*
 * Four workspace settings are kept as text in rows numbered 1 to 4 and found again by seeking on
 * that number. Creating and saving both draw their texts from ValueTexts, whose order must match
 * the targets that loading fills. Saving updates rows in place and turns to a full rebuild when
 * the table can't be opened or row 4 is absent. Failures stop inside create and save, while load
 * passes them to its caller.
 */
#include "app/workspace/tables/modDatabaseOperations_Environment.h"

#include "app/workspace/tables/modDatabaseOperations_FieldNames.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <optional>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString EnvironmentTable = QStringLiteral("Environment Settings");

// The four values in row order with their stored text.
std::vector<QString> ValueTexts(double radiusMultiplier, bool showOnlyRegistered, double targetRisk,
                                double targetHealthIndex)
{
    // The flag is the second parameter but the last element: index 3 here becomes row 4, since
    // callers use element row - 1.
    return {runtime::NumberToText(radiusMultiplier), runtime::NumberToText(targetRisk),
            runtime::NumberToText(targetHealthIndex), runtime::BooleanToText(showOnlyRegistered)};
}

}  // namespace

void CreateEnvironmentSettingsTable(dao::Database& db, double radiusMultiplier, bool showOnlyRegistered,
                                    double targetRisk, double targetHealthIndex)
{
    using namespace modTableBuilder;
    // Must stay in the order of ValueTexts, as both are indexed by row - 1.
    static const QString descriptions[] = {QStringLiteral("Radius Multiplier"), QStringLiteral("Target Risk"),
                                           QStringLiteral("Target Health Index"),
                                           QStringLiteral("Show Only Registered Contaminants")};
    const std::vector<QString> values = ValueTexts(radiusMultiplier, showOnlyRegistered, targetRisk, targetHealthIndex);
    std::vector<Row> rows;
    for (qint32 row = 1; row <= 4; ++row)
        rows.push_back({{QStringLiteral("Description"), descriptions[row - 1]},
                        {kValueField, values[std::size_t(row - 1)]},
                        {TableIndexer, row}});
    IgnoringFailure([&] {
        ReplaceTable(db,
                     DefineTable(EnvironmentTable, {TextField(QStringLiteral("Description")), TextField(kValueField),
                                                    LongField(TableIndexer)}),
                     rows);
    });
}

void SaveEnvironmentSettings(dao::Database& db, double radiusMultiplier, bool showOnlyRegistered, double targetRisk,
                             double targetHealthIndex)
{
    using modTableBuilder::IgnoringFailure;
    // Declared outside the lambda so that the opened table survives it, for the writes below or
    // for closing before a rebuild.
    std::optional<dao::Recordset> table;
    // Row 4 serves as the probe for a whole table. Its absence is thrown so that it ends in the
    // same false result as a failed open.
    bool complete = IgnoringFailure([&] {
        table.emplace(modTableBuilder::OpenIndexed(db, EnvironmentTable));
        modTableBuilder::SeekRow(*table, 4);
        if (table->NoMatch())
            throw dao::DaoError(dao::err::NoCurrentRecord, QStringLiteral("No current record."));
    });
    if (!complete) {
        if (table)
            table->Close();
        CreateEnvironmentSettingsTable(db, radiusMultiplier, showOnlyRegistered, targetRisk, targetHealthIndex);
        return;
    }
    const std::vector<QString> values = ValueTexts(radiusMultiplier, showOnlyRegistered, targetRisk, targetHealthIndex);
    // The failure guard sits inside the loop, so a row that can't be written doesn't keep the
    // later ones from being saved.
    for (qint32 row = 1; row <= 4; ++row)
        IgnoringFailure([&] {
            modTableBuilder::SeekRow(*table, row);
            if (table->NoMatch())
                return;  // a lost row among 1 to 3 is not restored by a save
            table->Edit();
            table->SetField(kValueField, values[std::size_t(row - 1)]);
            table->Update();
        });
    IgnoringFailure([&] { table->Close(); });
}

void LoadEnvironmentSettings(dao::Database& db, double& radiusMultiplier, bool& showOnlyRegistered, double& targetRisk,
                             double& targetHealthIndex)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, EnvironmentTable);
    double* numbers[] = {&radiusMultiplier, &targetRisk, &targetHealthIndex};
    for (qint32 row = 1; row <= 3; ++row) {
        modTableBuilder::SeekRow(table, row);
        *numbers[row - 1] = modTableBuilder::TextAsDouble(table.Fields(kValueField).Value());
    }
    modTableBuilder::SeekRow(table, 4);
    // The NoMatch test comes first, so the field is not read when row 4 is missing.
    showOnlyRegistered = table.NoMatch() || modTableBuilder::TextAsBoolean(table.Fields(kValueField).Value());
    table.Close();
}

}  // namespace modDatabaseOperations
