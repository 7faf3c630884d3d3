/*
 * Runs the table picker as one blocking call over the main form. The name is read before the
 * picker is unloaded, and an empty name is the only sign that nothing was picked.
 */
#include "app/ui/forms/dataentry/modUserPicksTableFromDatabase.h"

#include "app/ui/forms/dataentry/frmRecordsetSelection.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"

namespace modUserPicksTableFromDatabase {

bool ShowRecordsetSelection(const QString& databasePath, QString& tableName)
{
    frmRecordsetSelection picker(frmTheMainForm::Instance());
    picker.SetDatabaseName(databasePath);
    picker.LaunchDatabasePreviewForm();
    tableName = picker.TableName();
    picker.UnloadTheForm();
    return !tableName.isEmpty();
}

} // namespace modUserPicksTableFromDatabase
