/*
 * Loads a database table into the editor grid, checks cells against the rules of their columns,
 * and writes the grid back in one transaction. LoadTheRecordsIntoTheGrid also builds the mapping
 * between grid columns and table fields that checking and UpdateRecordSet depend on, so a load
 * must come before either. With ByContaminant the grid holds one chemical's rows at a time, and
 * ChooseContaminant checks and writes them before loading the next. Rows and columns count from 1
 * here and from 0 in the grid; field indices start at 0, while PrimaryDataColumn counts from 1.
 */
#include "app/ui/logic/dataentry/DataEditorSession.h"

#include "app/workspace/import/modImportStaging.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/query/SampleValueText.h"
#include "app/workspace/tables/BatchInserter.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/GridText.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <exception>

namespace uilogic {

namespace {

const QString kNone = QStringLiteral("(none)");
constexpr int kRoles = 9;

// A grid text as the value of the field it is written into: an empty cell of a field that
// takes no empty text is Null, numbers and dates are read as the database reads them (a
// text that does not read raises, and the write-back is undone).
dao::Value FieldValue(const QString& text, const dao::Field& field)
{
    if (field.Type() == dao::FieldType::Text)
        return text.isEmpty() && !field.AllowZeroLength() ? dao::Value::Null() : dao::Value(text);
    if (text.isEmpty())
        return dao::Value::Null();
    return dao::Value(text).convertedTo(dao::valueTypeOf(field.Type()));
}

} // namespace

DataEditorSession::DataEditorSession()
{
    // The grid's DeleteRow asks this first, and true cancels the deletion. Only the row count
    // matters, so the row number is ignored; shrinking the grid through SetRows does not ask.
    m_grid.BeforeDelete = [this](int) {
        // The last sample row stays: a contaminant is taken out of the analyses elsewhere.
        if (m_grid.Rows() > 1)
            return false;
        ShowMessage("You must have at one sample value. If you wish to eliminate a contaminant from further "
                    "consideration, use the contaminant manager under the tools menu.");
        return true;
    };
}

void DataEditorSession::ShowMessage(const QString& text) const
{
    if (m_host.Message)
        m_host.Message(text);
}

// A role is present when its number is a field position from 1 to NumberOfDataImportColumns; with
// 8 import columns, 8 is present while 0 and 9 are absent.
bool DataEditorSession::RolePresent(int role) const
{
    const long number = PrimaryDataColumn(role);
    return number >= 1 && number <= NumberOfDataImportColumns;
}

// Verifies the lists that drive a session by contaminant, and brings CasNumbers to the same length
// as the names, since all three are read with one index. LoadForShowing reads
// ChemicalIdNumbers(1), so an empty list must have been refused before it runs.
bool DataEditorSession::CheckTheLists()
{
    if (!ByContaminant)
        return true;
    if (ChemicalIdNumbers.Count() == 0) {
        ShowMessage("You must first pass the chemical id numbers. Terminating . . .");
        return false;
    }
    if (ContaminantNames.Count() == 0) {
        ShowMessage("You must first pass contaminant names. Terminating . . .");
        return false;
    }
    if (ContaminantNames.Count() != ChemicalIdNumbers.Count()) {
        ShowMessage("The number of names and the number of id numbers are unequal.  They must correspond one to one.  "
                    "Terminating . . .");
        return false;
    }
    if (CasNumbers.Count() != ContaminantNames.Count()) {
        // ReDimPreserve is given only an upper bound, so an empty list first gets the lower bound
        // 1 that the other code counts from.
        if (CasNumbers.Count() == 0)
            CasNumbers.ReDim(1, 0);
        CasNumbers.ReDimPreserve(ContaminantNames.Count());
    }
    return true;
}

QString DataEditorSession::CurrentCasNumber() const
{
    // The position counts from 0 and the list from 1: position 0 reads entry 1. A position outside
    // the list gives an empty text.
    const long index = CurrentContaminantPosition + 1;
    return index >= CasNumbers.LBound() && index <= CasNumbers.UBound() ? CasNumbers(index) : QString();
}

void DataEditorSession::LoadForShowing()
{
    if (ByContaminant) {
        ChemicalIdNumber = ChemicalIdNumbers(1);
        CurrentContaminantPosition = 0;
        LoadTheRecordsIntoTheGrid(ChemicalIdNumber, true);
    } else {
        // A chemical index of 0 means no filter, so the whole table is loaded.
        LoadTheRecordsIntoTheGrid(0, true);
    }
    if (AutomaticErrorChecking)
        CheckTheWholeGrid(false, false, true);
}

void DataEditorSession::LoadTheRecordsIntoTheGrid(long chemicalIndex, bool showProgress)
{
    std::unique_ptr<runtime::ProgressSink> progress;
    if (showProgress && m_host.OpenProgressWindow) {
        progress = m_host.OpenProgressWindow(QStringLiteral("Loading data values into spreadsheet ..."));
        if (progress) {
            progress->SetStatusText(QStringLiteral("0%"));
            progress->SetPercent(0);
        }
    }
    m_grid.Clear();
    GridColumnNames = {};
    ColumnToFieldMapping = {};
    FieldToColumnMapping = {};
    RecordCount = 0;
    // Cleared before anything can fail: if reading raises, the flag stays false and
    // UpdateRecordSet does not mistake a partly filled grid for the table's content.
    m_loadedAsStored = false;
    try {
        const QString table = dao::JetSql::bracket(RecordSetName);
        QString where;
        std::vector<dao::Value> params;
        if (chemicalIndex != 0) {
            where = " WHERE " + table + ".[ChemicalID] = ?";
            params.emplace_back(std::int32_t(chemicalIndex));
        }
        long n = 0;
        {
            // The count is needed ahead of the rows, to size the grid once and to work out the
            // percentages, as the forward-only recordset below is read a single time.
            dao::Recordset count = PlexaFile.OpenRecordset("SELECT Count(*) FROM " + table + where,
                                                           dao::RecordsetType::Dynaset, params);
            n = count.Fields(0).Value().toLong();
        }
        // Read once, in order: one statement rather than a look-up per row.
        dao::Recordset rows = PlexaFile.OpenRecordset(
            "SELECT * FROM " + table + where + " ORDER BY " + table + ".[TableIndexer]",
            dao::RecordsetType::ForwardOnly, params);
        const int fields = rows.FieldCount();
        std::vector<bool> hidden(std::size_t(std::max(0, fields)), false);
        for (long k = FieldIndicesToSuppress.LBound(); k <= FieldIndicesToSuppress.UBound(); ++k)
            if (FieldIndicesToSuppress(k) >= 0 && FieldIndicesToSuppress(k) < fields)
                hidden[std::size_t(FieldIndicesToSuppress(k))] = true;
        std::vector<int> shown;
        if (fields > 0)
            FieldToColumnMapping.ReDim(0, fields - 1);
        for (int f = 0; f < fields; ++f)
            if (!hidden[std::size_t(f)]) {
                shown.push_back(f);
                // Both mappings use field indices from 0 and columns from 1. With fields 0 to 3
                // and field 1 suppressed, shown is 0, 2, 3, so field 2 maps to column 2 and column
                // 3 maps back to field 3.
                FieldToColumnMapping(f) = long(shown.size());
            }
        const int columns = int(shown.size());
        ColumnToFieldMapping.ReDim(1, columns);
        GridColumnNames.ReDim(1, columns);
        // An empty table still gives one blank row and, with no field shown, one column, so that
        // there is a cell to type in.
        m_grid.SetCols(std::max(1, columns));
        m_grid.SetRows(int(std::max(1L, n)));
        for (int c = 1; c <= columns; ++c) {
            ColumnToFieldMapping(c) = shown[std::size_t(c - 1)];
            GridColumnNames(c) = modImportStaging::ShownColumnName(rows.Fields(shown[std::size_t(c - 1)]).Name());
            m_grid.SetHeading(c - 1, GridColumnNames(c));
        }
        m_grid.SetAllErrorTexts(kNone);
        // Whether the grid shows the table's rows as they are stored: every field but
        // TableIndexer in the grid, each a text that may be empty and none Null, the rows
        // numbered 1 to n in order. A row's texts are then its values, and the write-back
        // need only touch the rows whose texts changed.
        int indexer = -1;
        bool asStored = chemicalIndex == 0 && n > 0;
        {
            const dao::TableDef definition = PlexaFile.TableDefs().Item(RecordSetName);
            const std::vector<dao::Field>& defined = definition.Fields();
            asStored = asStored && defined.size() == std::size_t(fields);
            for (int f = 0; f < fields && asStored; ++f) {
                const dao::Field& field = defined[std::size_t(f)];
                if (field.Name().compare(QStringLiteral("TableIndexer"), Qt::CaseInsensitive) == 0)
                    indexer = f;
                else
                    asStored = !hidden[std::size_t(f)] && field.Type() == dao::FieldType::Text
                               && field.AllowZeroLength();
            }
            asStored = asStored && indexer >= 0;
        }
        const long step = runtime::ProgressReport::ReportStep(n);
        long loaded = 0;
        if (n > 0) {
            for (long j = 0; j < n && !rows.IsEOF(); ++j, rows.MoveNext()) {
                std::vector<QString> texts(static_cast<std::size_t>(columns));
                for (int c = 0; c < columns; ++c) {
                    const dao::Value value = rows.Fields(shown[std::size_t(c)]).Value();
                    // The grid keeps only texts, so a Null could not be told from a text later;
                    // one is enough to rule out comparing by text.
                    asStored = asStored && !value.isNull();
                    texts[std::size_t(c)] = value.toString();
                }
                // When no indexer was found asStored is already false, so the && keeps Fields from
                // being called with -1.
                asStored = asStored && rows.Fields(indexer).Value().toLong() == j + 1;
                m_grid.SetRowValues(int(j), std::move(texts));
                ++loaded;
                if (progress && j % step == 0) {
                    const double percent = double(j) / double(n) * 100.0;
                    progress->SetStatusText(runtime::ProgressReport::PercentText(percent));
                    progress->SetPercent(percent);
                }
            }
        }
        RecordCount = n;
        m_loadedAsStored = asStored && loaded == n;
        // Read after the last SetRowValues, as each call on a row of the grid raises the counter.
        // The errors and colours set by later checks do not raise it, so checking alone does not
        // make the grid look edited.
        m_valueChangesAtLoad = m_grid.ValueChanges();
    } catch (const std::exception&) {
        // A table that cannot be read leaves what was loaded up to the failure.
    }
    if (progress) {
        progress->SetStatusText(QStringLiteral("100%"));
        progress->SetPercent(100);
    }
    if (m_host.Redraw)
        m_host.Redraw();
}

void DataEditorSession::ChangeCellColor(bool errorColor, long row, long column)
{
    m_grid.SetBackColor(int(row - 1), int(column - 1), errorColor ? QColor(255, 0, 0) : QColor(255, 255, 255));
}

// Validates one cell, records the message and returns whether it failed. Row and column count from
// 1 and field from 0, so field + 1 is passed on to match the numbers in present.
bool DataEditorSession::CheckTheCellEntry(const QString& value, long column, long row, long field)
{
    const QString old = m_grid.ErrorText(int(row - 1), int(column - 1));
    // Only roles with a column of the table have a rule: an absent role's number lies past
    // the import columns, where fields of the program's own may sit.
    runtime::Array1<long> present(0, kRoles - 1);
    for (int role = 0; role < kRoles; ++role)
        present(role) = RolePresent(role) ? PrimaryDataColumn(role) : 0;
    const modImportValidation::ValueCheck check = modImportValidation::ValidateDataValue(value, field + 1, present);
    const bool failed = check.errorNumber > 0;
    m_grid.SetErrorText(int(row - 1), int(column - 1), failed ? check.message : kNone);
    // The colour changes only when the state does. A cell going from "(none)" to a message turns
    // red, one going from one message to another stays red with the new text, and one that was
    // clear and passes is not touched, which spares a signal per cell over a large grid.
    const bool wasClear = old == kNone || old.isEmpty();
    if (failed && wasClear)
        ChangeCellColor(true, row, column);
    else if (!failed && !wasClear)
        ChangeCellColor(false, row, column);
    return failed;
}

std::optional<QString> DataEditorSession::ErrorMessageFor(long row, long column) const
{
    if (row <= 0 || column <= 0)
        return std::nullopt;
    return m_grid.ErrorText(int(row - 1), int(column - 1));
}

// Checks the given rows in the columns that carry a role, and returns whether any cell failed.
// Columns without a role have no rule and are skipped; those with one are visited in role order,
// each from rowStart to rowEnd, not row by row.
bool DataEditorSession::CheckEntriesWithinARange(long rowStart, long rowEnd, long columnStart, long columnEnd,
                                                 bool justStopIfAnErrorExists, bool showProgressForm)
{
    bool errorsExist = false;
    std::unique_ptr<runtime::ProgressSink> progress;
    if (showProgressForm && m_host.OpenProgressWindow) {
        progress = m_host.OpenProgressWindow(QStringLiteral("Checking values ..."));
        if (progress) {
            progress->SetStatusText(QStringLiteral("0%"));
            progress->SetPercent(0);
        }
    }
    // One column per role present, the first shown in the range.
    std::vector<long> columns;
    for (int role = 0; role < kRoles; ++role) {
        if (!RolePresent(role))
            continue;
        // The range is cut to the mapped columns, because the grid has one column even when
        // nothing is mapped.
        for (long c = std::max(1L, columnStart); c <= std::min(columnEnd, long(ColumnToFieldMapping.UBound())); ++c)
            if (ColumnToFieldMapping(c) + 1 == PrimaryDataColumn(role)) {
                columns.push_back(c);
                break;
            }
    }
    const long statusStep = runtime::ProgressReport::ReportStep(rowEnd - rowStart);
    // An inverted range counts as no rows. Rows 1 to 200 in 3 columns give 600 cells, so cell 150
    // stands for 25 percent.
    const long total = long(columns.size()) * std::max(0L, rowEnd - rowStart + 1);
    const long progressStep = runtime::ProgressReport::ReportStep(total);
    long count = 0;
    bool stopped = false;
    for (std::size_t k = 0; k < columns.size() && !stopped; ++k) {
        const long c = columns[k];
        for (long r = rowStart; r <= rowEnd && !stopped; ++r) {
            if (m_host.StatusBar && r % statusStep == 0)
                m_host.StatusBar->SetStatusText("Checking data set - Row: " + QString::number(r) + " Column: " +
                                                QString::number(c));
            ++count;
            if (progress && count % progressStep == 0) {
                const double percent = double(count) / double(total) * 100.0;
                progress->SetStatusText(runtime::ProgressReport::PercentText(percent));
                progress->SetPercent(percent);
            }
            if (CheckTheCellEntry(m_grid.Value(int(r - 1), int(c - 1)), c, r, ColumnToFieldMapping(c))) {
                errorsExist = true;
                stopped = justStopIfAnErrorExists;
            }
        }
    }
    if (!stopped) {
        if (m_host.Redraw)
            m_host.Redraw();
        if (progress) {
            progress->SetStatusText(QStringLiteral("100%"));
            progress->SetPercent(100);
        }
    }
    if (m_host.StatusBar)
        m_host.StatusBar->SetStatusText(QStringLiteral("Finished"));
    return errorsExist;
}

bool DataEditorSession::CheckTheWholeGrid(bool reportErrors, bool reportNoErrors, bool showProgressForm)
{
    const bool errors = CheckEntriesWithinARange(1, m_grid.Rows(), 1, m_grid.Cols(), false, showProgressForm);
    if (errors && reportErrors)
        ShowMessage(QStringLiteral("Errors exist in the data set. See highlighted cells."));
    else if (!errors && reportNoErrors)
        ShowMessage(QStringLiteral("No errors exist."));
    return errors;
}

void DataEditorSession::CellEditEnded(long row, long column)
{
    // While a new row is being entered its cells are left alone, as NewRowEntryEnded checks the
    // whole row at once.
    if (AddingANewRow || !AutomaticErrorChecking || column < 1 || column > ColumnToFieldMapping.UBound())
        return;
    CheckTheCellEntry(m_grid.Value(int(row - 1), int(column - 1)), column, row, ColumnToFieldMapping(column));
}

void DataEditorSession::NewRowEntryStarted()
{
    AddingANewRow = true;
}

void DataEditorSession::NewRowEntryEnded(bool added)
{
    AddingANewRow = false;
    if (added && AutomaticErrorChecking)
        CheckEntriesWithinARange(m_grid.Rows(), m_grid.Rows(), 1, m_grid.Cols(), false, false);
}

QString DataEditorSession::CopyFromGrid(long firstRow, long firstColumn, long lastRow, long lastColumn) const
{
    // The block is inclusive, so rows 2 to 4 give 3 lines, and the callback's r and c count from 0
    // within it: r = 0 is row 2, grid index 1.
    return runtime::GridTextOfBlock(int(lastRow - firstRow + 1), int(lastColumn - firstColumn + 1), [&](int r, int c) {
        return m_grid.Value(int(firstRow - 1) + r, int(firstColumn - 1) + c);
    });
}

DataEditorSession::PasteResult DataEditorSession::PasteContentsOfTheClipBoardToTheSGGRid(const QString& text,
                                                                                        long currentRow,
                                                                                        long currentColumn)
{
    PasteResult result;
    const QList<QStringList> rows = runtime::ParseGridText(text);
    const long lines = std::max<long>(1, long(rows.size()));
    long width = 1;
    for (const QStringList& row : rows)
        width = std::max(width, long(row.size()));

    // Columns are not added: with 5 columns and the current cell in column 4, a text 3 wide is
    // refused, as only 2 columns are left. Nothing has been written at that point.
    const long columnsLeft = m_grid.Cols() - currentColumn + 1;
    if (width > columnsLeft) {
        ShowMessage(QStringLiteral(
            "From the current cell, there aren't enough columns to paste the available information."));
        return result;
    }
    // Rows, unlike columns, are added as needed: pasting 4 lines at row 9 of 10 sets the grid to
    // 12 rows.
    if (lines > m_grid.Rows() - currentRow + 1)
        m_grid.SetRows(int(currentRow + lines - 1));
    result.rowStart = currentRow;
    result.columnStart = currentColumn;
    result.rowEnd = currentRow + lines - 1;
    result.columnEnd = currentColumn + width - 1;

    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows[i].size(); ++j) {
            const long g = currentRow + i;
            const long h = currentColumn + j;
            if (g < 1 || h < 1 || g > m_grid.Rows() || h > m_grid.Cols())
                return result;
            m_grid.SetValue(int(g - 1), int(h - 1), rows[i][j]);
        }
    result.ok = true;
    return result;
}

DataEditorSession::PasteResult DataEditorSession::PasteAndCheckTheClipBoard(const QString& text, long currentRow,
                                                                          long currentColumn)
{
    const PasteResult pasted = PasteContentsOfTheClipBoardToTheSGGRid(text, currentRow, currentColumn);
    // The check takes the pasted rows over all columns, so the untouched cells of rows that the
    // paste added are checked as well.
    if (pasted.ok)
        CheckEntriesWithinARange(pasted.rowStart, pasted.rowEnd, 1, m_grid.Cols(), false, false);
    return pasted;
}

bool DataEditorSession::DeleteRecord(long row)
{
    return m_grid.DeleteRow(int(row - 1));
}

void DataEditorSession::RemoveLastRowIfItsBlank()
{
    const int last = m_grid.Rows() - 1;
    if (last < 0)
        return;
    for (int c = 0; c < m_grid.Cols(); ++c)
        if (!m_grid.Value(last, c).isEmpty())
            return;
    m_grid.DeleteRow(last);
}

// Writes the grid to the table. It first settles for each field whether a fixed value or a grid
// column supplies it, then deletes, updates and appends inside one transaction. An exception on
// the way ends in a message and false, and the callers then keep the session where it is.
bool DataEditorSession::UpdateRecordSet(long chemicalId, const QString& contaminantName, const QString& casNumber,
                                        const QString& mediaType)
{
    if (m_host.IsShown && !m_host.IsShown())
        return false;
    // Nothing changed since the table's rows were loaded as stored: they are what it holds.
    if (!ByContaminant && m_loadedAsStored && m_grid.ValueChanges() == m_valueChangesAtLoad)
        return true;
    runtime::ProgressSink* status = m_host.StatusBar;
    if (status)
        status->SetStatusText(QStringLiteral("Updating records..."));
    const long rows = m_grid.Rows();
    const long step = runtime::ProgressReport::ReportStep(rows);
    try {
        const dao::TableDef table = PlexaFile.TableDefs().Item(RecordSetName);
        const std::vector<dao::Field>& fields = table.Fields();
        const QString bracketed = dao::JetSql::bracket(RecordSetName);
        auto fieldNamed = [&](const QString& name) {
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (fields[f].Name().compare(name, Qt::CaseInsensitive) == 0)
                    return long(f);
            return -1L;
        };
        const long chemicalField = fieldNamed(QStringLiteral("ChemicalId"));
        const long includedField = fieldNamed(QStringLiteral("ContaminantIsIncluded"));
        const long indexerField = fieldNamed(QStringLiteral("TableIndexer"));

        // What each written field takes: a fixed value, or the text of a grid column.
        struct Source {
            long field;
            long column;        // 0: the fixed value
            dao::Value fixed;
        };
        std::vector<Source> sources;
        // Marks fields that already have a source, so each is written once. The fixed values are
        // claimed before the grid columns, and therefore win over what the grid shows for the
        // chemical, name, CAS number or media.
        std::vector<bool> taken(fields.size(), false);
        auto fix = [&](long field, const dao::Value& value) {
            if (field < 0 || field >= long(fields.size()) || taken[std::size_t(field)])
                return;
            taken[std::size_t(field)] = true;
            sources.push_back({field, 0, value});
        };
        if (indexerField >= 0)
            taken[std::size_t(indexerField)] = true; // the table numbers its rows itself
        if (ByContaminant) {
            fix(PrimaryDataColumn(0) - 1, dao::Value(contaminantName));
            fix(chemicalField, dao::Value(std::int32_t(chemicalId)));
            fix(includedField, dao::Value(true));
            if (RolePresent(1))
                fix(PrimaryDataColumn(1) - 1, dao::Value(casNumber));
            if (RolePresent(7))
                fix(PrimaryDataColumn(7) - 1, dao::Value(mediaType));
        }
        for (long c = 1; c <= ColumnToFieldMapping.UBound(); ++c) {
            const long field = ColumnToFieldMapping(c);
            if (field < 0 || field >= long(fields.size()) || taken[std::size_t(field)])
                continue;
            taken[std::size_t(field)] = true;
            sources.push_back({field, c, {}});
        }
        // The names follow the order of sources, and so do the lists valuesOf builds; the
        // placeholders of the UPDATE and the columns of the inserter are matched by that order
        // alone.
        QStringList names;
        for (const Source& source : sources)
            names << fields[std::size_t(source.field)].Name();
        // Fixed values are the same for every row, so they are converted once. Texts go through
        // FieldValue, which turns an empty CAS number into Null where a text field takes no empty
        // text.
        for (Source& source : sources)
            if (source.column == 0) {
                const dao::Field& field = fields[std::size_t(source.field)];
                source.fixed = source.fixed.type() == dao::ValueType::Text
                                   ? FieldValue(source.fixed.toString(), field)
                                   : source.fixed.convertedTo(dao::valueTypeOf(field.Type()));
            }

        // Reading a date from its text takes several times what the rest of a row takes, and
        // samples share few dates: each date column keeps the values of the texts it has read.
        std::vector<QHash<QString, dao::Value>> datesRead(sources.size());
        // Builds the values of grid row i, counted from 1. A text that cannot be read as its
        // field's type raises, which ends the whole write-back.
        const auto valuesOf = [&](long i) {
            std::vector<dao::Value> values;
            values.reserve(sources.size());
            for (std::size_t k = 0; k < sources.size(); ++k) {
                const Source& source = sources[k];
                const dao::Field& field = fields[std::size_t(source.field)];
                if (source.column == 0) {
                    values.push_back(source.fixed);
                    continue;
                }
                QString text = m_grid.Value(int(i - 1), int(source.column - 1));
                if (field.Type() != dao::FieldType::Date) {
                    values.push_back(FieldValue(text, field));
                    continue;
                }
                QHash<QString, dao::Value>& read = datesRead[k];
                auto found = read.constFind(text);
                if (found == read.constEnd()) {
                    // The cache of a column is emptied once it holds 4096 texts, which bounds its
                    // memory. The value has to be made before text is moved into the hash, and
                    // found is taken from the insertion because clearing invalidates earlier
                    // iterators.
                    if (read.size() >= 4096)
                        read.clear();
                    dao::Value value = FieldValue(text, field);
                    found = read.insert(std::move(text), std::move(value));
                }
                values.push_back(*found);
            }
            return values;
        };
        const auto tellProgress = [&](long i) {
            if (status && i % step == 0)
                status->SetStatusText("Updating "
                                      + runtime::ProgressReport::PercentText(double(i) / double(rows) * 100.0));
        };

        // From here to Commit all changes stand or fall together: an exception leaves the block
        // before Commit is reached.
        dao::Transaction transaction(PlexaFile);
        long firstAppended = 1;
        // With either of the next two flags the stored rows are compared with the grid and kept
        // where equal; with neither, the chemical's rows, or the whole table's, are deleted and
        // all grid rows are inserted.
        const bool asStored = !ByContaminant && m_loadedAsStored && !sources.empty();
        // A contaminant's grid was loaded from its rows (a contaminant being added, from all).
        const bool contaminantsRows = ByContaminant && chemicalId != 0 && indexerField >= 0 && !sources.empty();
        if (asStored || contaminantsRows) {
            // The grid's k-th row was loaded from the k-th of the rows it shows (in TableIndexer
            // order), so changing the rows whose values differ, removing those past the grid's
            // last and appending the grid's rows past the table's leaves those rows, in order,
            // as removing and writing them all again would, and writes only what changed. The
            // rows of a whole table are numbered 1 to the count: it numbers appended rows from
            // 1 again once emptied. Emptying it would also copy every page into the journal
            // while the grid holds all its rows: for a large import, the most memory the
            // creation needs.
            const QString key = bracketed + QStringLiteral(".[TableIndexer]");
            QString shown = " WHERE " + bracketed + ".[ChemicalID] = ?";
            std::vector<dao::Value> shownParameters{dao::Value(std::int32_t(chemicalId))};
            if (!ByContaminant) {
                // Only rows present on both sides are compared. With 100 rows loaded and 97 in the
                // grid, rows 1 to 97 are read and the rest deleted; with 105 in the grid, rows 1
                // to 100 are read and five appended.
                shown = " WHERE " + key + " <= ?";
                shownParameters = {dao::Value(std::int32_t(std::min(rows, RecordCount)))};
            }
            // keys holds the TableIndexer of each stored row met, so that grid row i belongs to
            // keys[i - 1]; changed holds the grid rows whose stored fields differ.
            std::vector<long> keys;
            std::vector<long> changed;
            {
                // The enclosing block ends the life of this recordset before the first DELETE or
                // UPDATE touches the rows it reads.
                dao::Recordset stored = PlexaFile.OpenRecordset("SELECT * FROM " + bracketed + shown + " ORDER BY "
                                                                    + key,
                                                                dao::RecordsetType::ForwardOnly, shownParameters);
                // Stored texts shown as they are compare as texts; other rows by the values the
                // row would be written with.
                const auto differs = [&](long i) {
                    if (asStored) {
                        for (const Source& source : sources)
                            if (stored.Fields(int(source.field)).Value().toString()
                                != m_grid.Value(int(i - 1), int(source.column - 1)))
                                return true;
                        return false;
                    }
                    const std::vector<dao::Value> values = valuesOf(i);
                    for (std::size_t k = 0; k < sources.size(); ++k)
                        if (!(stored.Fields(int(sources[k].field)).Value() == values[k]))
                            return true;
                    return false;
                };
                for (long i = 1; i <= rows && !stored.IsEOF(); ++i, stored.MoveNext()) {
                    keys.push_back(stored.Fields(int(indexerField)).Value().toLong());
                    if (differs(i))
                        changed.push_back(i);
                    tellProgress(i);
                }
            }
            if (asStored) {
                if (RecordCount > rows)
                    PlexaFile.Execute("DELETE FROM " + bracketed + " WHERE " + key + " > ?",
                                      {dao::Value(std::int32_t(rows))});
            } else if (keys.empty()) {
                // No pair was matched, because the grid or the selection is empty, so all rows of
                // the selection go.
                PlexaFile.Execute("DELETE FROM " + bracketed + shown, shownParameters);
            } else {
                // The numbers of one chemical's rows need not be consecutive, so the cut is made
                // after the last key that was matched: with stored keys 5, 9 and 14 and two grid
                // rows, keys is 5, 9 and the row numbered 14 is deleted.
                PlexaFile.Execute("DELETE FROM " + bracketed + shown + " AND " + key + " > ?",
                                  {shownParameters[0], dao::Value(std::int32_t(keys.back()))});
            }
            QStringList assignments;
            for (const QString& name : names)
                assignments << dao::JetSql::bracket(name) + QStringLiteral(" = ?");
            const QString update =
                "UPDATE " + bracketed + " SET " + assignments.join(QStringLiteral(", ")) + " WHERE " + key + " = ?";
            for (const long i : changed) {
                // The key is appended last, since its placeholder stands in the WHERE clause after
                // those of the assignments.
                std::vector<dao::Value> values = valuesOf(i);
                values.emplace_back(std::int32_t(keys[std::size_t(i - 1)]));
                PlexaFile.Execute(update, values);
            }
            // Grid rows up to keys.size() already have their row in the table. With 100 matched
            // and 105 in the grid, insertion starts at 101.
            firstAppended = long(keys.size()) + 1;
        } else if (ByContaminant) {
            PlexaFile.Execute("DELETE FROM " + bracketed + " WHERE " + bracketed + ".[ChemicalID] = ?",
                              {dao::Value(std::int32_t(chemicalId))});
        } else {
            PlexaFile.Execute("DELETE FROM " + bracketed);
        }
        if (!sources.empty()) {
            BatchInserter inserter(PlexaFile, RecordSetName, names);
            for (long i = firstAppended; i <= rows; ++i) {
                inserter.Add(valuesOf(i));
                tellProgress(i);
            }
            // Rows still held in the batch must reach the database before Commit, or they would
            // fall outside the transaction.
            inserter.Flush();
        }
        transaction.Commit();
        if (asStored) {
            // The table holds the grid's rows as stored texts again, numbered 1 to the count.
            RecordCount = rows;
            // Taking the counter again lets the next call return early while nothing is edited.
            m_valueChangesAtLoad = m_grid.ValueChanges();
        }
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("An error occured while updating the dataset. This is likely due to errors that may "
                                   "still exist in your data set."));
        return false;
    }
    if (status)
        status->SetStatusText(QStringLiteral("Finished."));
    return true;
}

bool DataEditorSession::WriteBack(const QString& casText)
{
    if (!ByContaminant)
        return UpdateRecordSet(0, QString(), QString(), QString());
    const long index = CurrentContaminantPosition + 1;
    // The edited CAS number is kept in the list as well, so CurrentCasNumber gives it when this
    // contaminant is chosen again.
    if (index >= CasNumbers.LBound() && index <= CasNumbers.UBound())
        CasNumbers(index) = casText;
    return UpdateRecordSet(ChemicalIdNumber, ContaminantNames(index), casText, MediaName);
}

// Returns true when the change is refused. The order is check, write, then switch:
// ChemicalIdNumber and the position still name the old contaminant while its rows are written.
// Choosing the present contaminant returns false without writing anything.
bool DataEditorSession::ChooseContaminant(long position, const QString& casText)
{
    if (position == CurrentContaminantPosition)
        return false;
    if (CheckEntriesWithinARange(1, m_grid.Rows(), 1, m_grid.Cols(), true, false)) {
        ShowMessage(QStringLiteral("Errors exist in the data. See highlighted cells."));
        return true;
    }
    // A failed write-back keeps the contaminant and its grid as they were.
    if (!WriteBack(casText))
        return true;
    ChemicalIdNumber = ChemicalIdNumbers(position + 1);
    CurrentContaminantPosition = position;
    LoadTheRecordsIntoTheGrid(ChemicalIdNumber, false);
    if (AutomaticErrorChecking)
        CheckTheWholeGrid(true, false, false);
    return false;
}

// Builds the question whether rows with refused values may be left out. It is empty when no row
// has an error, when no value column is shown, or when a cell in another column fails; Submit then
// refuses with its own message.
QString DataEditorSession::LeaveOutQuestion() const
{
    constexpr long kMostListed = 10;
    const long valueField = RolePresent(SelectedDataLayout::ValueRole) ? PrimaryDataColumn(SelectedDataLayout::ValueRole) - 1 : -1;
    const long nameField = RolePresent(SelectedDataLayout::NameRole) ? PrimaryDataColumn(SelectedDataLayout::NameRole) - 1 : -1;
    long valueColumn = 0;
    long nameColumn = 0;
    for (long c = 1; c <= m_grid.Cols() && c <= ColumnToFieldMapping.UBound(); ++c) {
        if (ColumnToFieldMapping(c) == valueField)
            valueColumn = c;
        if (ColumnToFieldMapping(c) == nameField)
            nameColumn = c;
    }
    if (valueColumn == 0)
        return {};
    QStringList listed;
    long rows = 0;
    for (long r = 1; r <= m_grid.Rows(); ++r)
        for (long c = 1; c <= m_grid.Cols(); ++c) {
            const QString error = m_grid.ErrorText(int(r - 1), int(c - 1));
            if (error.isEmpty() || error == kNone)
                continue;
            if (c != valueColumn)
                return {};
            // Rows past the tenth are counted but not listed, and the loop runs on because an
            // error in another column further down still cancels the question. With 13 such rows,
            // ten are listed and the last line says 3 more.
            if (++rows > kMostListed)
                continue;
            const QString text = m_grid.Value(int(r - 1), int(c - 1));
            listed << QStringLiteral("Row %1: %2%3: %4.")
                          .arg(r)
                          .arg(nameColumn ? SampleValueText::WithCodes(m_grid.Value(int(r - 1), int(nameColumn - 1)))
                                                + QStringLiteral(", ")
                                          : QString(),
                               SampleValueText::Shown(text), SampleValueText::Refusal(text));
        }
    if (rows == 0)
        return {};
    if (rows > kMostListed)
        listed << QStringLiteral("... and %1 more.").arg(rows - kMostListed);
    return QStringLiteral("%1 row(s) hold a value that is not a number:\n\n%2\n\nLeave these rows out of the new "
                          "workspace and import every other row? Choose No to correct them here.")
        .arg(rows)
        .arg(listed.join(QLatin1Char('\n')));
}

bool DataEditorSession::Submit(const QString& casText)
{
    // The blank last row goes before the check, or its empty cells could be reported as errors.
    RemoveLastRowIfItsBlank();
    // When rows may be left out the check must not stop at the first error, because
    // LeaveOutQuestion reads the error texts of all cells.
    if (CheckEntriesWithinARange(1, m_grid.Rows(), 1, m_grid.Cols(), !RowsOfRefusedValuesMayBeLeftOut, false)) {
        // The import leaves out the rows of refused values itself, naming them again by
        // their line in the file.
        const QString question = RowsOfRefusedValuesMayBeLeftOut ? LeaveOutQuestion() : QString();
        // Without a Confirm callback the answer counts as no. After a declined question no message
        // follows; an empty question means the rows cannot be left out, and the user is pointed to
        // the highlighted cells.
        if (question.isEmpty() || !m_host.Confirm || !m_host.Confirm(question)) {
            if (question.isEmpty())
                ShowMessage(QStringLiteral("Errors still exist in the data set. See highlighted cells."));
            return false;
        }
    }
    if (!WriteBack(casText))
        return false;
    EditingWasCanceled = false;
    return true;
}

} // namespace uilogic
