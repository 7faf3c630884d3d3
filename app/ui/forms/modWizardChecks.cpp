/*
 * Runs the wizard's checks on chosen files and shows their messages, so that a caller needs only
 * the true or false. The checks themselves are in modRecentWorkspaces and modImportValidation,
 * which hand back text instead of showing it. ExamineImportSource chains its steps, each building
 * on what the earlier ones found.
 */
#include "app/ui/forms/modWizardChecks.h"

#include "app/ui/forms/modUserPicksTableFromDatabase.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "platform/ui/UiServices.h"

namespace modWizardChecks {

namespace {

// Shows a check's message (when there is one) and passes its outcome on.
bool Shown(const modImportValidation::CheckResult& result)
{
    if (!result.message.isEmpty())
        ui::MsgBox(result.message);
    // The outcome is ok alone; a message may come with a check that passed.
    return result.ok;
}

} // namespace

bool CheckChosenFile(const QString& kind, const QString& path)
{
    bool passed = false;
    // Passed to the check as a callback, so that it can put its question in the middle of its
    // work.
    const auto askReplace = [](const QString& question) {
        switch (ui::MsgBox(question, ui::MsgButtons::YesNoCancel, {}, ui::MsgIcon::Question)) {
        case ui::MsgResult::Yes:
            return modRecentWorkspaces::ReplaceAnswer::Yes;
        case ui::MsgResult::No:
            return modRecentWorkspaces::ReplaceAnswer::No;
        // Any answer other than Yes or No counts as Cancel.
        default:
            return modRecentWorkspaces::ReplaceAnswer::Cancel;
        }
    };
    const QString message = modRecentWorkspaces::CheckSelectedFileName(kind, path, false, passed, askReplace);
    if (!message.isEmpty())
        ui::MsgBox(message);
    return passed;
}

bool ExamineImportSource(const QString& path, SourceColumns& source)
{
    ProgramState& state = State();
    // Starts from the defaults so that a table name from an earlier source does not linger in a
    // reused struct.
    source = SourceColumns{};
    if (!Shown(modImportValidation::CheckImportFileCanBeOpened(path, source.FileType)))
        return false;
    // Only a database has tables to pick from; for a text file TableName stays empty.
    if (source.FileType == 1 && !modUserPicksTableFromDatabase::ShowRecordsetSelection(path, source.TableName))
        return false;
    if (!Shown(modImportValidation::CheckNumberOfImportColumns(path, source.FileType, source.TableName,
                                                               state.TotalNumberOfImportColumns,
                                                               state.ImportColumnNames)))
        return false;
    return Shown(modImportValidation::ValidateImportFieldNames(state.ImportColumnNames));
}

} // namespace modWizardChecks
