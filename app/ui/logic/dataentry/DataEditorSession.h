#pragma once

// The data-entry family, window-free half: the data editor's session and grid model.

// What the data editor does, without its window: the rows of one workspace table (one
// contaminant's, or every row) loaded into a grid model, the cell checks by column role, the
// clipboard block text in and out, row deletion, the contaminant switch and the write-back.
// The window holds the widgets and forwards here; tests drive it directly.
//
// Rows and columns of the grid are 1-based here as the editor's procedures count them; the
// model's cells are 0-based (row - 1, column - 1).

#include "app/ui/logic/dataentry/DataEditorGridModel.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/Progress.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace uilogic {

class DataEditorSession {
public:
    // The editor's window as the logic sees it.
    struct Host {
        // A message with an OK button.
        std::function<void(const QString&)> Message;
        // A question with Yes and No buttons; true for Yes. Unset answers No.
        std::function<bool(const QString&)> Confirm;
        // A progress window with the caption; it shows "###%" through SetStatusText and the
        // bar through SetPercent, and goes when the returned sink is destroyed.
        std::function<std::unique_ptr<runtime::ProgressSink>(const QString& caption)> OpenProgressWindow;
        // The status bar (panel 1); may be null.
        runtime::ProgressSink* StatusBar = nullptr;
        // The write-back runs only while the window is shown; unset counts as shown.
        std::function<bool()> IsShown;
        // The grid redraws after a pass or a load.
        std::function<void()> Redraw;
    };

    DataEditorSession();

    Host& WindowHost() { return m_host; }
    DataEditorGridModel& Grid() { return m_grid; }
    const DataEditorGridModel& Grid() const { return m_grid; }

    // What the caller sets before showing the editor.
    bool ByContaminant = false;
    bool AutomaticErrorChecking = false;
    // The rows of a workspace being made: a row whose only fault is a value that is no number
    // may be left out of it, where the user agrees, instead of being corrected here.
    bool RowsOfRefusedValuesMayBeLeftOut = false;
    long NumberOfDataImportColumns = 0;
    runtime::Array1<long> PrimaryDataColumn = runtime::Array1<long>(0, 8); // role -> 1-based field number
    runtime::Array1<long> FieldIndicesToSuppress;     // 1-based list of 0-based field indices
    runtime::Array1<long> ChemicalIdNumbers;          // 1-based, one per listed contaminant
    runtime::Array1<QString> ContaminantNames;
    runtime::Array1<QString> CasNumbers;
    QString RecordSetName;
    dao::Database PlexaFile;
    QString MediaName;

    // State the editor keeps while it is shown.
    long ChemicalIdNumber = 0;
    long CurrentContaminantPosition = 0;              // 0-based list position
    bool EditingWasCanceled = false;
    bool AddingANewRow = false;
    long RecordCount = 0;
    runtime::Array1<QString> GridColumnNames;         // 1..C
    runtime::Array1<long> ColumnToFieldMapping;       // 1..C -> 0-based field
    runtime::Array1<long> FieldToColumnMapping;       // 0..F-1 -> grid column, 0 when hidden

    // The checks of the lists before the window shows (by contaminant), with their message;
    // false ends the showing. CasNumbers is sized to the names.
    bool CheckTheLists();
    // Fills the grid with the rows of the contaminant (0: every row) in TableIndexer order;
    // an empty selection gives one empty row. A table that cannot be read leaves an empty grid.
    void LoadTheRecordsIntoTheGrid(long chemicalIndex, bool showProgress);
    // The first load of ShowEditor, then its check when automatic checking is on.
    void LoadForShowing();

    // One cell against the rule of its field's role; true when it fails. The colour turns
    // red or white only when the cell changes between passing and failing.
    bool CheckTheCellEntry(const QString& value, long column, long row, long field);
    void ChangeCellColor(bool errorColor, long row, long column);
    // The error text the label shows for a cell; nothing for a row or column below 1.
    std::optional<QString> ErrorMessageFor(long row, long column) const;
    // Checks the role columns among columns columnStart..columnEnd over the rows; true when a
    // cell failed.
    bool CheckEntriesWithinARange(long rowStart, long rowEnd, long columnStart, long columnEnd,
                                  bool justStopIfAnErrorExists, bool showProgressForm);
    bool CheckTheWholeGrid(bool reportErrors, bool reportNoErrors, bool showProgressForm);

    // A typed cell's edit ended.
    void CellEditEnded(long row, long column);
    // The new-row line was entered, and left (added: a row was appended).
    void NewRowEntryStarted();
    void NewRowEntryEnded(bool added);

    // The clipboard text (runtime/GridText.h) of a selection (1-based, inclusive).
    QString CopyFromGrid(long firstRow, long firstColumn, long lastRow, long lastColumn) const;

    struct PasteResult {
        bool ok = false;
        long rowStart = 0, rowEnd = 0, columnStart = 0, columnEnd = 0;
    };
    // Writes clipboard text from the current cell on, growing the rows when the text is longer
    // than the rows left. CR, LF and CR LF each end a row; a final one adds no row.
    PasteResult PasteContentsOfTheClipBoardToTheSGGRid(const QString& text, long currentRow, long currentColumn);
    // The paste, then the check of the pasted rows in every column.
    PasteResult PasteAndCheckTheClipBoard(const QString& text, long currentRow, long currentColumn);

    // Deletes the row (1-based) unless it is the last one left.
    bool DeleteRecord(long row);
    void RemoveLastRowIfItsBlank();

    // Writes every grid row back, all or nothing: by contaminant replacing that contaminant's
    // rows (every row carries its name, index, CAS number and medium), else every row of the
    // table. false after the failure message. Of a whole table whose rows the grid shows as
    // they are stored, only the rows that differ are written (none when nothing changed).
    bool UpdateRecordSet(long chemicalId, const QString& contaminantName, const QString& casNumber,
                         const QString& mediaType);

    // A choice in the contaminant list; casText is what the CAS box holds. Returns true when
    // the list must be set back to CurrentContaminantPosition (refused or failed). The CAS box
    // then shows CasNumbers(CurrentContaminantPosition + 1).
    bool ChooseContaminant(long position, const QString& casText);
    // Submit: true when the editor may close (EditingWasCanceled is then false). Where rows of
    // refused values may be left out and every failing cell is a value, the user is asked,
    // with those rows named, whether to go on without them.
    bool Submit(const QString& casText);
    void Cancel() { EditingWasCanceled = true; }

    // The CAS number of the contaminant shown.
    QString CurrentCasNumber() const;

private:
    bool RolePresent(int role) const;
    bool WriteBack(const QString& casText);
    // With every failing cell in the value column: the question whether to leave out their
    // rows, naming them; empty otherwise.
    QString LeaveOutQuestion() const;
    void ShowMessage(const QString& text) const;

    DataEditorGridModel m_grid;
    Host m_host;
    // Whether the grid shows every row of the table as it is stored (every field but
    // TableIndexer a text that may be empty and is not Null, the rows numbered 1 to n in
    // order), and the grid's count of changes when it last matched the table.
    bool m_loadedAsStored = false;
    std::uint64_t m_valueChangesAtLoad = 0;
};

} // namespace uilogic
