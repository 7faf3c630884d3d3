// Builds a workspace of 200,000 samples of 50 contaminants, then times, three times over, the
// Edit Data write-back of one contaminant (its 4,000 rows copied into the scratch table, one
// moved) as a whole and its parts: replacing the rows, numbering the duplicate groups again
// and measuring the extent of the whole data set.

#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/lifecycle/modDataWriteBack.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/query/modDuplicates.h"
#include "../BenchSamples.h"
#include "platform/dao/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using bench::kContaminants;
using bench::kSamples;
using bench::WriteSamples;

bool Scratch(ProgramState& s, long contaminant)
{
    bool ok = false;
    modDataManagerUtilities::BuildTemporarySelectedData(s.WorkspaceDatabase, s.PrimaryDataColumns(7) - 1,
                                                        s.NumberOfContaminants, QStringLiteral("SO"), contaminant, ok);
    s.WorkspaceDatabase.Execute(
        "UPDATE [Temporary Selected Data] SET [X] = [X] + 1 WHERE [TableIndexer] IN "
        "(SELECT [TableIndexer] FROM [Temporary Selected Data] ORDER BY [TableIndexer] LIMIT 1)");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("PLEXA_PROGRAM_FOLDER", folder.path().toUtf8());
    ProgramState& s = State();
    s.ProgramVersionText = QStringLiteral("Version 3.1.84");
    modGlobalVariables::InitializeGlobalVariables(s);
    const QString csv = WriteSamples(folder.path());
    s.WorkspaceFileName = QDir(folder.path()).filePath(QStringLiteral("bench.pxa"));
    if (!modImportValidation::CheckNumberOfImportColumns(csv, 3, {}, s.TotalNumberOfImportColumns, s.ImportColumnNames)
             .ok)
        return 1;
    s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    modWorkspaceCreation::CreationRequest creation;
    creation.ImportPath = csv;
    creation.OpenWorkspace = [](ProgramState& state) { return modOpenWorkspace::OpenTheWorkspace({}, state).Succeeded; };
    if (!modWorkspaceCreation::CreateWorkspaceFromData(creation).Succeeded) {
        std::fprintf(stderr, "Creation failed\n");
        return 1;
    }
    std::printf("workspace of %d samples, %d contaminants\n", kSamples, kContaminants);
    const long contaminant = 1;
    const auto ids = runtime::Array1<long>::FromVector({contaminant}, 1);
    const auto names = runtime::Array1<QString>::FromVector({s.ContaminantNames(contaminant)}, 1);
    const SelectedDataLayout layout = SelectedDataLayout::FromState(s);
    QElapsedTimer timer;
    for (int run = 1; run <= 3; ++run) {
        if (!Scratch(s, contaminant))
            return 1;
        double replace = 0, duplicates = 0, extent = 0;
        {
            // The parts, inside a transaction that is then rolled back.
            dao::Transaction parts(s.WorkspaceDatabase);
            timer.start();
            modDataManagerUtilities::ReplaceRowsByChemicalID(s.WorkspaceDatabase, "Selected Data",
                                                             "Temporary Selected Data");
            replace = timer.restart() / 1000.0;
            modDuplicates::RefindDuplicatesAfterDataEditing(s.WorkspaceDatabase, *s.MediaData, s.NumberOfContaminants,
                                                            ids, layout, s.ThreeDimensionalFramework);
            duplicates = timer.restart() / 1000.0;
            double minimum = 0, maximum = 0;
            for (long role : {2L, 3L, 4L})
                modDataManagerUtilities::FindFieldRange(s.WorkspaceDatabase, "Selected Data",
                                                        s.PrimaryDataColumns(role) - 1, minimum, maximum);
            extent = timer.elapsed() / 1000.0;
        }
        timer.restart();
        const modDataWriteBack::WriteBackResult result = modDataWriteBack::WriteBackEditedData(ids, names, s);
        const double whole = timer.elapsed() / 1000.0;
        if (!result.Ok) {
            std::fprintf(stderr, "Write-back failed: %s\n", qPrintable(result.Message));
            return 1;
        }
        std::printf("run %d: write-back %.3f s (replace rows %.3f s, duplicates %.3f s, extent %.3f s)\n", run, whole,
                    replace, duplicates, extent);
    }
    modGlobalVariables::ReleaseGlobalVariables(s);
    return 0;
}
