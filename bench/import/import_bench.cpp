// Builds a new workspace from a comma-delimited file of sample results (200,000 rows of 9
// columns unless given) and loads the same file into a table with the sqlite3 shell's
// .import, then prints both times and their ratio.
//   import_bench [rows [kept.pxa [samples.csv]]]
// With a second argument the new workspace is also copied there (to compare the tables two
// builds write); with a third, that file is imported instead of the generated one.

#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <random>

#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time (user and system) of this process or of its finished children: on a busy
// machine it varies far less from run to run than the time on the clock.
double processorSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// 37 contaminants in three media, locations on a grid with repeats (duplicates), non-detects
// and dates over two years.
bool writeSamples(const QString& path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937 random(8);
    std::uniform_int_distribution<int> cell(0, 399);
    std::uniform_real_distribution<double> value(0.001, 250.0);
    const char* media[] = {"SO", "GW", "SD"};
    QByteArray text = "Contaminant,CAS,Easting,Northing,Depth,Result,Detected,Medium,Sample Date\n";
    text.reserve(qsizetype(rows) * 80);
    for (int i = 0; i < rows; ++i) {
        const int c = i % 37;
        text += "Analyte " + QByteArray::number(c) + ",7439-" + QByteArray::number(10 + c) + "-1,"
                + QByteArray::number(500000.0 + cell(random) * 2.5, 'f', 2) + ","
                + QByteArray::number(4100000.0 + cell(random) * 2.5, 'f', 2) + ","
                + QByteArray::number((i / 37) % 5) + "," + QByteArray::number(value(random), 'g', 6) + ","
                + (i % 9 == 0 ? "0" : "1") + "," + media[(i / 37) % 3] + "," + QByteArray::number(1 + i % 12) + "/"
                + QByteArray::number(1 + i % 28) + "/" + QByteArray::number(2001 + i % 2) + "\n";
    }
    return file.write(text) == text.size();
}

// Remembers when each stage of the creation began, for the breakdown printed at the end.
class StageTimer final : public runtime::ProgressSink {
public:
    void SetStatusText(const QString& text, int = 1) override
    {
        QString stage = text;
        while (!stage.isEmpty() && (stage.back().isDigit() || stage.back() == u'%' || stage.back() == u' '))
            stage.chop(1);
        if (stages.empty() || stages.back().first != stage)
            stages.emplace_back(stage, Clock::now());
    }
    void SetPercent(double) override {}
    void EndProgress() override { stages.emplace_back(QStringLiteral("(end)"), Clock::now()); }

    std::vector<std::pair<QString, Clock::time_point>> stages;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 200000;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    qputenv("PLEXA_PROGRAM_FOLDER", dir.path().toLocal8Bit());
    const QString kept = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString csv = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath("samples.csv");
    if (argc <= 3 && !writeSamples(csv, rows)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(csv));
        return 1;
    }

    // The workspace: header checks, then the whole creation.
    ProgramState& state = State();
    modGlobalVariables::InitializeGlobalVariables(state);
    state.ProgramVersionText = QStringLiteral("Version 3.1.84");
    state.WorkspaceFileName = dir.filePath("bench.pxa");
    const auto start = Clock::now();
    const double processorStart = processorSeconds(RUSAGE_SELF);
    qint32 type = 0;
    if (!modImportValidation::CheckImportFileCanBeOpened(csv, type).ok
        || !modImportValidation::CheckNumberOfImportColumns(csv, type, {}, state.TotalNumberOfImportColumns,
                                                            state.ImportColumnNames)
                .ok
        || !modImportValidation::ValidateImportFieldNames(state.ImportColumnNames).ok) {
        std::fprintf(stderr, "the header was refused\n");
        return 1;
    }
    state.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    modWorkspaceCreation::CreationRequest request;
    request.ImportType = type;
    request.ImportPath = csv;
    StageTimer stages;
    request.Progress = &stages;
    const auto result = modWorkspaceCreation::CreateWorkspaceFromData(request, state);
    const double workspaceSeconds = secondsSince(start);
    const double workspaceProcessor = processorSeconds(RUSAGE_SELF) - processorStart;
    if (!result.Succeeded) {
        std::fprintf(stderr, "creation failed at %s: %s\n", qPrintable(result.FailedStep),
                     qPrintable(result.Messages.join(QStringLiteral("\n"))));
        return 1;
    }

    if (!kept.isEmpty()) {
        QFile::remove(kept);
        if (!QFile::copy(state.WorkspaceFileName, kept))
            std::fprintf(stderr, "cannot copy the workspace to %s\n", qPrintable(kept));
        for (const QString& warning : result.Warnings)
            std::printf("warning: %s\n", qPrintable(warning));
        const auto& e = result.Extent;
        std::printf("extent: %.17g %.17g %.17g %.17g %.17g %.17g, three-dimensional: %d\n", e.EastingMinimum,
                    e.EastingMaximum, e.NorthingMinimum, e.NorthingMaximum, e.DepthMinimum, e.DepthMaximum,
                    int(result.ThreeDimensional));
    }

    // The shell's plain load of the same file into a new database.
    const QString shellDb = dir.filePath("shell.db");
    QProcess shell;
    const auto shellStart = Clock::now();
    shell.start(QStringLiteral("sqlite3"), {shellDb, QStringLiteral(".mode csv"),
                                            QStringLiteral(".import ") + csv + QStringLiteral(" samples")});
    if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 .import failed: %s%s\n", qPrintable(shell.errorString()),
                     shell.readAllStandardError().constData());
        return 1;
    }
    const double shellSeconds = secondsSince(shellStart);
    const double shellProcessor = processorSeconds(RUSAGE_CHILDREN);

    std::printf("rows: %d, columns: 9, contaminants: %ld\n", rows, state.NumberOfContaminants);
    std::printf("new workspace (check, stage, scan, type, summarise, duplicates, compact): %.3f s\n", workspaceSeconds);
    std::printf("sqlite3 shell .import:                                                   %.3f s\n", shellSeconds);
    for (std::size_t i = 0; i + 1 < stages.stages.size(); ++i) {
        const double t = std::chrono::duration<double>(stages.stages[i + 1].second - stages.stages[i].second).count();
        if (t >= 0.05)
            std::printf("  %-45s %.3f s\n", qPrintable(stages.stages[i].first), t);
    }
    std::printf("ratio: %.2f (goal: at most 3)\n", workspaceSeconds / shellSeconds);
    std::printf("processor time: %.3f s against %.3f s, ratio %.2f\n", workspaceProcessor, shellProcessor,
                workspaceProcessor / shellProcessor);
    modGlobalVariables::ReleaseGlobalVariables(state);
    return 0;
}
