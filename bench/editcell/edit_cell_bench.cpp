// Edit Data as a user meets it on a large site: a workspace of four contaminants x N samples
// (N from the command line, 250,000 unless given) is created and saved, then, on a fresh
// opening for each case, the command edits contaminant 1 through the program's own command
// and editor logic with one change made in the grid before Submit. Prints the opening and
// saving of the workspace and, per case, the seconds from Submit to the end of the command
// (the editor's write-back, the workspace's write-back and the retrieval that follows).
//
//     build/bench/editcell/edit_cell_bench [N ...]

#include "../BenchSamples.h"
#include "app/ui/forms/dataentry/modDataCommands.h"
#include "app/ui/logic/dataentry/DataEditorSession.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/lifecycle/modSaveWorkspace.h"
#include "app/workspace/modGlobalVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::exit(2);
}

void Initialize(ProgramState& s, const QString& workspace)
{
    modGlobalVariables::InitializeGlobalVariables(s);
    s.ProgramVersionText = QStringLiteral("Version 3.1.84");
    s.WorkspaceFileName = workspace;
}

double Open(const QString& workspace)
{
    ProgramState& s = State();
    Initialize(s, workspace);
    const auto start = Clock::now();
    if (!modOpenWorkspace::OpenTheWorkspace({}, s).Succeeded)
        Fail(QStringLiteral("the workspace could not be opened"));
    return SecondsSince(start);
}

// The command's windows: the editor is the program's editor logic, loaded as the window loads
// it, changed by the case and submitted; the rest does nothing.
class EditorWindows final : public modDataCommands::DataCommandWindows {
public:
    std::function<void(uilogic::DataEditorGridModel&)> change;
    Clock::time_point submitted;

    modDataCommands::DataEditorAnswer ShowDataEditor(const modDataCommands::DataEditorRequest& r) override
    {
        uilogic::DataEditorSession editor;
        editor.PlexaFile = r.PlexaFile;
        editor.ChemicalIdNumbers = r.ChemicalIdNumbers;
        editor.ContaminantNames = r.ContaminantNames;
        editor.CasNumbers = r.CasNumbers;
        editor.NumberOfDataImportColumns = r.NumberOfDataImportColumns;
        editor.AutomaticErrorChecking = true;
        editor.MediaName = r.MediaName;
        editor.RecordSetName = r.RecordSetName;
        editor.PrimaryDataColumn = r.PrimaryDataColumn;
        editor.FieldIndicesToSuppress = r.FieldIndicesToSuppress;
        editor.ByContaminant = true;
        if (!editor.CheckTheLists())
            Fail(QStringLiteral("the editor refused the lists"));
        editor.LoadForShowing();
        change(editor.Grid());
        submitted = Clock::now();
        if (!editor.Submit(editor.CurrentCasNumber()))
            Fail(QStringLiteral("the editor refused the submit"));
        modDataCommands::DataEditorAnswer answer;
        answer.Canceled = editor.EditingWasCanceled;
        answer.CasNumbers = editor.CasNumbers;
        return answer;
    }
    NewContaminantAnswer AskForNewContaminant(const clsMediaData&) override { return {}; }
    void ShowContaminantManager() override {}
    void SetUpTheProfessionalJudgmentView(const QString&) override {}
    void PressToolbarKey(const QString&) override {}
    void ApplyRules() override {}
    void ClearPointInformationGrid() override {}
    void ResetupTheAnalyzeForm() override {}
    void SetupAnalyzeForm() override {}
    void SetRegisteredOnlyBox(bool) override {}
    uilogic::SelectorList& AnalyteComboBox() override { return selector_; }
    void AnalyteComboBox_Click() override {}
    void SetWaitPointer(bool) override {}
    runtime::ProgressSink* StatusBar() override { return nullptr; }

private:
    uilogic::SelectorList selector_;
};

// The grid's column headed name (0-based).
int Column(const uilogic::DataEditorGridModel& grid, const QString& name)
{
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.Heading(c) == name)
            return c;
    Fail(QStringLiteral("no column %1").arg(name));
}

void Run(long n)
{
    QTemporaryDir folder;
    const QString csv = bench::WriteSamples(folder.path(), int(4 * n), 4);
    const QString workspace = QDir(folder.path()).filePath(QStringLiteral("site.pxa"));
    ProgramState& s = State();
    Initialize(s, workspace);
    qint32 type = 0;
    if (!modImportValidation::CheckImportFileCanBeOpened(csv, type).ok
        || !modImportValidation::CheckNumberOfImportColumns(csv, type, {}, s.TotalNumberOfImportColumns,
                                                            s.ImportColumnNames)
                .ok)
        Fail(QStringLiteral("the sample file was refused"));
    s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    modWorkspaceCreation::CreationRequest request;
    request.ImportType = type;
    request.ImportPath = csv;
    if (!modWorkspaceCreation::CreateWorkspaceFromData(request, s).Succeeded)
        Fail(QStringLiteral("the workspace could not be created"));
    modGlobalVariables::ReleaseGlobalVariables(s);

    const QString copy = QDir(folder.path()).filePath(QStringLiteral("copy.pxa"));
    struct Case {
        const char* name;
        std::function<void(uilogic::DataEditorGridModel&)> change;
    };
    const std::vector<Case> cases{
        {"one value", [](auto& g) { g.SetValue(g.Rows() / 2, Column(g, "Result"), QStringLiteral("123.5")); }},
        {"one moved sample", [](auto& g) { g.SetValue(g.Rows() / 2, Column(g, "X"), QStringLiteral("1.25")); }},
        {"one added row",
         [](auto& g) {
             const int last = g.Rows() - 1;
             g.SetRows(last + 2);
             for (int c = 0; c < g.Cols(); ++c)
                 g.SetValue(last + 1, c, g.Value(last, c));
         }},
        {"nothing", [](auto&) {}},
    };
    double open = 0, save = 0;
    for (const Case& c : cases) {
        QFile::remove(copy);
        if (!QFile::copy(workspace, copy))
            Fail(QStringLiteral("the workspace could not be copied"));
        open = Open(copy);
        if (&c == &cases.front()) {
            const auto start = Clock::now();
            if (!modSaveWorkspace::SaveTheWorkspace({}, s).Succeeded)
                Fail(QStringLiteral("the workspace could not be saved"));
            save = SecondsSince(start);
            std::printf("%8ld samples x 4: open %.3f s, save %.3f s\n", n, open, save);
        }
        s.MediaData->setMediaID(s.MediaTypeOfContaminant(1));
        s.CurrentContaminantIndex = 1;
        EditorWindows windows;
        windows.change = c.change;
        modDataCommands::mnuEditData_Click(windows, s);
        const double seconds = SecondsSince(windows.submitted);
        std::printf("%8ld samples x 4: edit, %-16s %.3f s (%.2f x open + save), %ld samples after\n", n, c.name,
                    seconds, seconds / (open + save), s.NumberOfData);
        std::fflush(stdout);
        modGlobalVariables::ReleaseGlobalVariables(s);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    QTemporaryDir programFolder;
    qputenv("PLEXA_PROGRAM_FOLDER", programFolder.path().toUtf8());
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atol(argv[i]));
    if (sizes.empty())
        sizes.push_back(250000);
    for (long n : sizes)
        Run(n);
    return 0;
}
