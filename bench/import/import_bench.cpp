// Builds a new workspace from a comma-delimited file of sample results and loads the same
// file into a table with the sqlite3 shell's .import, then prints both times and their ratio.
// Each creation runs in a process of its own started as the program starts, as the shell
// does, and both are timed alike: from the parent, each as a whole process from its start to
// its end, on the clock and in processor time. The pair runs several times (5 unless given):
// the median ratios are the result.
//   import_bench [rows [kept.pxa [samples.csv [runs]]]]
// Without arguments it runs twice: 200,000 rows of 9 columns (about 13 MB, a workspace built
// in memory) and 1,000,000 rows (about 68 MB, past the largest source built in memory, so
// built in a file as a real import of such a file is). With a second argument the new
// workspace is also copied there (to compare the tables two builds write); with a third,
// that file is imported instead of the generated one.

#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/HeapPages.h"

#include "../BenchMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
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

QByteArray twoDigits(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

// 37 contaminants in three media, locations on a grid with repeats (duplicates), non-detects
// and dates over two years, written as laboratory exports write them (01/05/2002).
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
                + (i % 9 == 0 ? "0" : "1") + "," + media[(i / 37) % 3] + "," + twoDigits(1 + i % 12) + "/"
                + twoDigits(1 + i % 28) + "/" + QByteArray::number(2001 + i % 2) + "\n";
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

// One creation in this process, a child of the bench started as the program starts: the
// contaminant count and the time of each stage go to standard output (the parent times the
// process as a whole).
int createOnce(const QString& csv, const QString& workspace, const QString& kept)
{
    ProgramState& state = State();
    modGlobalVariables::InitializeGlobalVariables(state);
    state.ProgramVersionText = QStringLiteral("Version 3.1.84");
    state.WorkspaceFileName = workspace;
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
    std::printf("contaminants: %ld\n", state.NumberOfContaminants);
    for (std::size_t i = 0; i + 1 < stages.stages.size(); ++i) {
        const double t = std::chrono::duration<double>(stages.stages[i + 1].second - stages.stages[i].second).count();
        if (t >= 0.05)
            std::printf("  %-45s %.3f s\n", qPrintable(stages.stages[i].first), t);
    }
    modGlobalVariables::ReleaseGlobalVariables(state);
    // This process's own high-water mark: getrusage's would be at least the bench parent's,
    // which a child started from it inherits across exec.
    std::printf("peak: %.1f MiB\n", bench::PeakResidentMiB());
    return 0;
}

// A child process as a whole, timed from its start to its end: its standard output, and
// its clock and processor seconds.
struct TimedRun {
    QByteArray output;
    double seconds = 0;
    double processor = 0;
};

std::optional<TimedRun> runTimed(const QString& program, const QStringList& arguments);

// Runs a program to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> runToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s%s\n", qPrintable(program), qPrintable(process.errorString()),
                     process.readAllStandardError().constData());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

std::optional<TimedRun> runTimed(const QString& program, const QStringList& arguments)
{
    TimedRun run;
    const double processorStart = processorSeconds(RUSAGE_CHILDREN);
    const auto start = Clock::now();
    std::optional<QByteArray> output = runToEnd(program, arguments);
    run.seconds = secondsSince(start);
    run.processor = processorSeconds(RUSAGE_CHILDREN) - processorStart;
    if (!output)
        return std::nullopt;
    run.output = *output;
    return run;
}

// The largest source a creation builds in memory (CreationRequest's default).
qint64 largestSourceBuiltInMemory()
{
    return modWorkspaceCreation::CreationRequest().LargestSourceBuiltInMemory;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times the creation from csv (written with rows rows unless given) against the shell's
// load, runs pairs, and prints the figures; false when a run failed.
bool benchOne(const QTemporaryDir& dir, int rows, const QString& kept, const QString& givenCsv, int runs)
{
    const QString csv = givenCsv.isEmpty() ? dir.filePath(QStringLiteral("samples%1.csv").arg(rows)) : givenCsv;
    if (givenCsv.isEmpty() && !writeSamples(csv, rows)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(csv));
        return false;
    }
    const qint64 bytes = QFileInfo(csv).size();
    const bool inMemory = bytes <= largestSourceBuiltInMemory();

    // The creation and the shell's plain load take turns, each in a process of its own, so
    // both start cold; on a shared machine one pair can land in a slow spell of either, and
    // the median ratio of several is the one to read.
    struct Pair {
        double workspace = 0;
        double shell = 0;
        double workspaceProcessor = 0;
        double shellProcessor = 0;
        double peak = 0;  // MiB, the creation's resident high-water mark
        double Ratio() const { return workspace / shell; }
        double ProcessorRatio() const { return workspaceProcessor / shellProcessor; }
    };
    std::vector<Pair> pairs;
    QByteArray lastCreation;
    for (int run = 1; run <= runs; ++run) {
        Pair pair;
        const QString workspace = dir.filePath(QStringLiteral("bench%1.pxa").arg(run));
        QStringList arguments{QStringLiteral("--create"), csv, workspace};
        if (run == 1 && !kept.isEmpty())
            arguments << kept;
        const std::optional<TimedRun> created = runTimed(QCoreApplication::applicationFilePath(), arguments);
        if (!created)
            return false;
        pair.workspace = created->seconds;
        pair.workspaceProcessor = created->processor;
        lastCreation = created->output;
        for (const QByteArray& line : lastCreation.split('\n'))
            if (line.startsWith("peak: "))
                pair.peak = line.mid(6).split(' ').front().toDouble();
        if (run == 1 && !kept.isEmpty())
            for (const QByteArray& line : lastCreation.split('\n'))
                if (line.startsWith("warning: ") || line.startsWith("extent: "))
                    std::printf("%s\n", line.constData());
        QFile::remove(workspace);

        // The shell's plain load of the same file into a new database.
        const QString shellDb = dir.filePath(QStringLiteral("shell%1.db").arg(run));
        const std::optional<TimedRun> shell =
            runTimed(QStringLiteral("sqlite3"), {shellDb, QStringLiteral(".mode csv"),
                                                 QStringLiteral(".import ") + csv + QStringLiteral(" samples")});
        if (!shell)
            return false;
        pair.shell = shell->seconds;
        pair.shellProcessor = shell->processor;
        QFile::remove(shellDb);
        std::printf("run %d: new workspace %.3f s (processor %.3f s, peak %.1f MiB), sqlite3 shell .import %.3f s "
                    "(processor %.3f s), ratio %.2f, processor ratio %.2f\n",
                    run, pair.workspace, pair.workspaceProcessor, pair.peak, pair.shell, pair.shellProcessor,
                    pair.Ratio(), pair.ProcessorRatio());
        std::fflush(stdout);
        pairs.push_back(pair);
    }

    std::printf("rows: %d, columns: 9, file: %.1f MiB, built %s\n", rows, double(bytes) / double(1 << 20),
                inMemory ? "in memory" : "in a file (past the largest source built in memory)");
    std::printf("the last creation:\n");
    for (const QByteArray& line : lastCreation.split('\n'))
        if (line.startsWith("contaminants: ") || line.startsWith("  "))
            std::printf("  %s\n", line.trimmed().constData());
    std::vector<double> ratios;
    std::vector<double> processorRatios;
    std::vector<double> workspaceSeconds;
    std::vector<double> shellSeconds;
    std::vector<double> workspaceProcessor;
    std::vector<double> shellProcessor;
    double peak = 0;
    for (const Pair& pair : pairs) {
        ratios.push_back(pair.Ratio());
        processorRatios.push_back(pair.ProcessorRatio());
        workspaceSeconds.push_back(pair.workspace);
        shellSeconds.push_back(pair.shell);
        workspaceProcessor.push_back(pair.workspaceProcessor);
        shellProcessor.push_back(pair.shellProcessor);
        peak = std::max(peak, pair.peak);
    }
    std::printf("new workspace (check, stage, scan, type, summarise, duplicates, compact): %.3f s, the median\n",
                median(workspaceSeconds));
    std::printf("sqlite3 shell .import:                                                   %.3f s, the median\n",
                median(shellSeconds));
    std::printf("ratio: %.2f, the median of %d runs%s\n", median(ratios), runs, inMemory ? " (goal: at most 2)" : "");
    std::printf("processor time: %.3f s against %.3f s (medians), ratio %.2f, the median of %d runs' ratios%s\n",
                median(workspaceProcessor), median(shellProcessor), median(processorRatios), runs,
                inMemory ? " (goal: at most 2)" : "");
    std::printf("peak memory of a creation: %.1f MiB, the highest of %d runs (goal: under %d)\n", peak, runs,
                inMemory ? 80 : 150);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool creation = argc >= 4 && std::strcmp(argv[1], "--create") == 0;
    if (creation)
        runtime::PreferLargePagesForTheHeap();  // as the program's main does
        runtime::ReadTheLocalTimeZoneOnce();
    QCoreApplication app(argc, argv);
    if (creation) {
        qputenv("PLEXA_PROGRAM_FOLDER", QFileInfo(QString::fromLocal8Bit(argv[3])).absolutePath().toLocal8Bit());
        return createOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    }
    const int runs = std::max(1, argc > 4 ? std::atoi(argv[4]) : 5);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString kept = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // An empty argument stands for one not given.
    const QString givenCsv = argc > 3 && argv[3][0] != '\0' ? QString::fromLocal8Bit(argv[3]) : QString();
    if (argc > 1)
        return benchOne(dir, std::atoi(argv[1]), kept, givenCsv, runs) ? 0 : 1;
    for (const int rows : {200000, 1000000}) {
        if (rows != 200000)
            std::printf("\n");
        if (!benchOne(dir, rows, QString(), QString(), runs))
            return 1;
    }
    return 0;
}
