/*
 * Keeps two groups of workspace settings in tables whose rows are found by a 1-based number: the
 * statistic formats, and three single values held as text in one shared column. Rows 1, 2 and 3
 * stand for plot radius, contaminant count and paper style in creating, saving and loading alike,
 * so the numbers must agree in all of them. The format procedures swallow failures, creating the
 * table and saving the count alone turn them into a status, and the plain save and load let them
 * reach the caller.
 */
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_FieldNames.h"

#include <exception>

namespace modDatabaseOperations {

namespace {

const QString kNumberFormatTable = QStringLiteral("Number Format Table");
const QString kStatisticalFormats = QStringLiteral("Statistical Formats");
const QString kMiscellaneousTable = QStringLiteral("Miscellaneous");

// Makes the wanted row current or throws, so that a caller goes on to edit or read that row and
// not whichever one was current before.
void SeekMiscellaneousRow(dao::Recordset& rs, long row)
{
    if (!FindRow(rs, row))
        throw dao::DaoError(dao::err::NoCurrentRecord,
                            QStringLiteral("Row %1 of the table \"Miscellaneous\" is missing.").arg(row));
}

// Changes a row that is already there and never adds one, so the table must have been created with
// its rows first.
void WriteValue(dao::Recordset& rs, long row, const QString& text)
{
    SeekMiscellaneousRow(rs, row);
    rs.Edit();
    rs.SetField(kValueField, text);
    rs.Update();
}

// A cell without a value is a failure, not a zero. Row 2 is created Null, so loading a new table
// fails here until a count has been saved.
QString ReadValueText(dao::Recordset& rs, long row)
{
    SeekMiscellaneousRow(rs, row);
    const std::optional<QString> text = CellText(rs, kValueField);
    if (!text)
        throw dao::DaoError(dao::err::InvalidUseOfNull,
                            QStringLiteral("Row %1 of the table \"Miscellaneous\" has no value.").arg(row));
    return *text;
}

[[noreturn]] void NotANumber(long row, const QString& text)
{
    // The row number is put in first and the stored text last, so a percent sign and digit inside
    // that text are not taken for a placeholder.
    throw dao::DaoError(dao::err::TypeConversion,
                        QStringLiteral("Row %1 of the table \"Miscellaneous\" holds \"%2\", which is not a number.")
                            .arg(row)
                            .arg(text));
}

} // namespace

QString DefaultStatisticNumberFormat()
{
    return QStringLiteral("#.###E-###");
}

void SaveNumberFormatTable(dao::Database& db, const StatisticFormatArray& formats)
{
    try {
        // Dropping the old table and filling the new one belong to one transaction. A failure on
        // any row, even the last, leaves the block before Commit and so keeps the old table.
        dao::Transaction transaction(db);
        modTableBuilder::CreateTable(
            db, modTableBuilder::DefineTable(kNumberFormatTable, {modTableBuilder::LongField(kTableIndexer),
                                                                  DisplayTextField(kStatisticalFormats)}));
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kNumberFormatTable);
        for (long i = 1; i <= kStatisticFormatCount; ++i) {
            rs.AddNew();
            rs.SetField(kStatisticalFormats, formats(i));
            rs.SetField(kTableIndexer, dao::Value(i));
            rs.Update();
        }
        rs.Close();
        transaction.Commit();
    } catch (const std::exception&) {
    }
}

void LoadNumberFormatTable(dao::Database& db, StatisticFormatArray& formats)
{
    if (!db.TableDefs().Contains(kNumberFormatTable))
        return;
    try {
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kNumberFormatTable);
        for (long i = 1; i <= kStatisticFormatCount; ++i) {
            // A gap costs only its own format: without row 7, formats(7) keeps its value and row 8
            // is still read. An exception, by contrast, ends the loop, and the formats read up to
            // then stay.
            if (!FindRow(rs, i))
                continue;
            if (const std::optional<QString> text = CellText(rs, kStatisticalFormats))
                formats(i) = *text;
        }
        rs.Close();
    } catch (const std::exception&) {
    }
}

TableStatus CreateMiscellaneousTable(dao::Database& db)
{
    try {
        // The table and its three rows appear together, so a failed insert does not leave behind a
        // table that lacks rows the savers and loaders seek.
        dao::Transaction transaction(db);
        // Created only where there is none: an existing table is a failure, not replaced.
        db.TableDefs().Append(modTableBuilder::DefineTable(
            kMiscellaneousTable, {DisplayTextField(QStringLiteral("Description")), DisplayTextField(kValueField),
                             modTableBuilder::LongField(kTableIndexer)}));
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kMiscellaneousTable);
        // The values go into a text column, so the numbers pass through the same helpers that
        // SaveMiscellaneous uses. Null in row 2 says that no count is known yet.
        const struct {
            long row;
            const char* description;
            dao::Value value;
        } rows[] = {{1, "Plot Radius", StoredNumberText(1)},
                    {2, "Number Of Contaminants", dao::Value::Null()},
                    {3, "PaperStyle", StoredLongText(2)}};
        for (const auto& r : rows) {
            rs.AddNew();
            rs.SetField(kTableIndexer, dao::Value(r.row));
            rs.SetField(kValueField, r.value);
            rs.SetField(QStringLiteral("Description"), QString::fromLatin1(r.description));
            rs.Update();
        }
        rs.Close();
        transaction.Commit();
    } catch (const std::exception& e) {
        return TableStatus::Failure(
            QStringLiteral("The table \"Miscellaneous\" could not be created (%1).").arg(modTableBuilder::FailureDescription(e)),
            e);
    }
    return {};
}

void SaveMiscellaneous(dao::Database& db, double plotRadius, long numberOfContaminants, long paperStyle)
{
    dao::Recordset rs = modTableBuilder::OpenIndexed(db, kMiscellaneousTable);
    // Each row is written by its own Update, in the order 1, 2, 3, and the first failure skips the
    // rest. Grouping the three into one transaction is left to the caller.
    WriteValue(rs, 1, StoredNumberText(plotRadius));
    WriteValue(rs, 2, StoredLongText(numberOfContaminants));
    WriteValue(rs, 3, StoredLongText(paperStyle));
    rs.Close();
}

void LoadMiscellaneous(dao::Database& db, double& plotRadius, long& numberOfContaminants, long& paperStyle)
{
    dao::Recordset rs = modTableBuilder::OpenIndexed(db, kMiscellaneousTable);
    // The values collect in locals and reach the caller's variables only after all three were read
    // and converted. A bad paper style in row 3 therefore leaves the radius and the count
    // untouched as well.
    double radius = 0;
    long count = 0;
    long style = 0;
    const QString radiusText = ReadValueText(rs, 1);
    if (!ReadStoredNumber(radiusText, radius))
        NotANumber(1, radiusText);
    const QString countText = ReadValueText(rs, 2);
    if (!ReadStoredLong(countText, count))
        NotANumber(2, countText);
    const QString styleText = ReadValueText(rs, 3);
    if (!ReadStoredLong(styleText, style))
        NotANumber(3, styleText);
    rs.Close();
    plotRadius = radius;
    numberOfContaminants = count;
    paperStyle = style;
}

TableStatus SaveNumberOfContaminants(dao::Database& db, long numberOfContaminants)
{
    try {
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kMiscellaneousTable);
        // Touches row 2 alone; the stored plot radius and paper style stay as they are.
        WriteValue(rs, 2, StoredLongText(numberOfContaminants));
        rs.Close();
    } catch (const std::exception& e) {
        return TableStatus::Failure(
            QStringLiteral("The number of contaminants could not be stored in the table \"Miscellaneous\" (%1).")
                .arg(modTableBuilder::FailureDescription(e)),
            e);
    }
    return {};
}

} // namespace modDatabaseOperations
