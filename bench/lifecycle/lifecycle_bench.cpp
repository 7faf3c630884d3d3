// Builds a workspace of 200,000 samples of 50 contaminants (soil and groundwater), then times
// the quick and the full check of the file, opening it and saving it, each three times, and
// prints the times.

#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/lifecycle/modSaveWorkspace.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "../BenchSamples.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using bench::kContaminants;
using bench::kSamples;
using bench::WriteSamples;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("PLEXA_PROGRAM_FOLDER", folder.path().toUtf8());
    ProgramState& s = State();
    s.ProgramVersionText = QStringLiteral("Version 3.1.84");
    modGlobalVariables::InitializeGlobalVariables(s);

    const QString csv = WriteSamples(folder.path());
    const QString workspace = QDir(folder.path()).filePath(QStringLiteral("bench.pxa"));
    s.WorkspaceFileName = workspace;
    if (!modImportValidation::CheckNumberOfImportColumns(csv, 3, {}, s.TotalNumberOfImportColumns, s.ImportColumnNames)
             .ok) {
        std::fprintf(stderr, "The sample file could not be read\n");
        return 1;
    }
    s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    modWorkspaceCreation::CreationRequest creation;
    creation.ImportPath = csv;
    QElapsedTimer timer;
    timer.start();
    const modWorkspaceCreation::CreationResult created = modWorkspaceCreation::CreateWorkspaceFromData(creation);
    if (!created.Succeeded) {
        std::fprintf(stderr, "Creation failed: %s\n", qPrintable(created.Messages.join('\n')));
        return 1;
    }
    std::printf("workspace of %d samples, %d contaminants: %.1f MB (created in %.2f s)\n", kSamples, kContaminants,
                QFileInfo(workspace).size() / 1048576.0, timer.elapsed() / 1000.0);

    // What the check of the file costs: opening runs the full check on the working copy,
    // saving on the compacted copy, each once. The quick check, which leaves the indexes
    // uncompared, beside it for the difference.
    for (int run = 1; run <= 3; ++run) {
        dao::Database check = dao::DbEngine::OpenDatabase(workspace, true);
        timer.restart();
        const QStringList quick = check.QuickCheckProblems();
        const double quickSeconds = timer.elapsed() / 1000.0;
        timer.restart();
        const QStringList full = check.IntegrityProblems();
        const double fullSeconds = timer.elapsed() / 1000.0;
        std::printf("check %d: quick %.3f s (%s), full %.3f s (%s)\n", run, quickSeconds,
                    quick.isEmpty() ? "sound" : qPrintable(quick.join("; ")), fullSeconds,
                    full.isEmpty() ? "sound" : qPrintable(full.join("; ")));
        check.Close();
    }

    for (int run = 1; run <= 3; ++run) {
        modGlobalVariables::ReleaseGlobalVariables(s);
        modGlobalVariables::InitializeGlobalVariables(s);
        s.WorkspaceFileName = workspace;
        timer.restart();
        const modOpenWorkspace::OpenResult opened = modOpenWorkspace::OpenTheWorkspace({}, s);
        const double openSeconds = timer.elapsed() / 1000.0;
        if (!opened.Succeeded) {
            std::fprintf(stderr, "Open failed: %s\n", qPrintable(opened.Messages.join('\n')));
            return 1;
        }
        timer.restart();
        const modSaveWorkspace::SaveResult saved = modSaveWorkspace::SaveTheWorkspace({}, s);
        const double saveSeconds = timer.elapsed() / 1000.0;
        if (!saved.Succeeded) {
            std::fprintf(stderr, "Save failed: %s\n", qPrintable(saved.Messages.join('\n')));
            return 1;
        }
        std::printf("run %d: open %.3f s (%ld contaminants, %ld samples of the first item), save %.3f s, file %.1f MB\n", run,
                    openSeconds, s.NumberOfContaminants, s.NumberOfData, saveSeconds, QFileInfo(workspace).size() / 1048576.0);
    }
    modGlobalVariables::ReleaseGlobalVariables(s);
    return 0;
}
