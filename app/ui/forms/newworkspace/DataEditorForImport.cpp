/*
 * Prepares a data editor for the table of imported rows, shows it and reports whether the user
 * submitted. The settings are made before ShowEditor, and the outcome is read before
 * UnloadDataEditor. The editor is a local object and lasts no longer than the call.
 */
#include "app/ui/forms/newworkspace/DataEditorForImport.h"

#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"

#include <QApplication>

void ShowDataEditorForImport(dao::Database& db, const runtime::Array1<long>& primaryDataColumns,
                             long numberOfImportColumns, const QString& tableName, bool& ok, QLabel* statusLabel,
                             QProgressBar* progressBar)
{
    frmDataEditor editor(frmTheMainForm::Instance());
    if (statusLabel)
        editor.SetUpdateLabel(statusLabel);
    if (progressBar)
        editor.SetProgressBar(progressBar);
    editor.SetPlexaFile(db);
    // The roles hold columns counted from 1, the editor's column setters take positions from 0:
    // column 4 becomes position 3.
    auto position = [&](long role) { return primaryDataColumns(role) - 1; };
    editor.SetNamesColumnIndex(position(0));
    editor.SetMediaColumnIndex(position(7));
    editor.SetEastingColumn(position(2));
    editor.SetNorthingColumn(position(3));
    editor.SetNumberOfDataImportColumns(numberOfImportColumns);
    editor.SetDetectColumn(primaryDataColumns(6) < numberOfImportColumns ? position(6) : -1);
    editor.SetRecordSetName(tableName);
    // Here the editor gets the columns unchanged, counted from 1, unlike the positions above.
    for (long role = primaryDataColumns.LBound(); role <= primaryDataColumns.UBound(); ++role)
        editor.SetPrimaryDataColumn(role, primaryDataColumns(role));
    // With 12 import columns at positions 0 to 11, the field hidden is at position 12.
    editor.SetFieldIndicesToSuppress(1, numberOfImportColumns); // TableIndexer, after the import columns
    editor.SetByContaminant(false);
    editor.SetAutomaticErrorChecking(true);
    // The creation leaves out a row whose value is no number, and names it.
    editor.SetRowsOfRefusedValuesMayBeLeftOut(true);
    // The caller's hourglass would hide the editor's own pointer.
    const bool hourglass = QApplication::overrideCursor() != nullptr;
    // One override cursor is taken off here and one put back after the editor, so the caller's own
    // restore still finds its match.
    if (hourglass)
        QApplication::restoreOverrideCursor();
    editor.ShowEditor();
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    ok = !editor.EditingWasCanceled();
    editor.UnloadDataEditor();
}
