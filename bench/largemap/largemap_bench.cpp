// The commands a user runs on a large map in the program's main window, each in a process of its
// own: see LargeMapBench.h and README.md.
//
//   largemap_bench [--samples 250000] [--side 2000] [--only name,...] [--threads 4] [--list]

#include "LargeMapBench.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/HeapPages.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace bench {

namespace {

// The processor time the process has used, every thread of it, in seconds.
double ProcessorSeconds()
{
    // RUSAGE_SELF adds up the threads of this process, ended ones included, but not its child
    // processes. User and system time are summed, so a difference of two readings can exceed the
    // elapsed time: four threads busy for 2 s give about 8.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

std::vector<LargeMapCommand>& LargeMapCommands()
{
    // Built at the first call, so the list is ready even when a namespace-scope object of another
    // source file asks for it before this file's own statics are initialised.
    static std::vector<LargeMapCommand> commands;
    return commands;
}

// Measures one step and hands the figures to the parent process as a line of text. Steps should
// not be nested: an inner one would reset the peak that the outer one is still measuring.
void LargeMapRun::Step(const char* row, const std::function<void()>& step)
{
    // Events left over from earlier work are handled first, so that their cost is not charged to
    // this step.
    QCoreApplication::processEvents();
    ResetPeakResident();
    const double before = ResidentMiB();
    EventGaps gaps;
    const double processorBefore = ProcessorSeconds();
    const auto start = Clock::now();
    step();
    const double seconds = SecondsSince(start);
    const double processor = ProcessorSeconds() - processorBefore;
    gaps.Finish();
    // RunChild splits this line at single spaces and takes it only with exactly six words, so a
    // row name must hold no space. The order of the four numbers is that of RowOutcome's fields.
    std::printf("row %s %.6f %.6f %.1f %.6f\n", row, seconds, gaps.LongestSeconds(), PeakResidentMiB() - before,
                processor);
    // Output into a pipe is held in a buffer; flushing after each row keeps the rows already
    // measured if a later step crashes.
    std::fflush(stdout);
}

// The text must stay on one line: RunChild reads line by line and drops what follows a line break
// unless it starts with "row " or "note " itself.
void LargeMapRun::Note(const QString& text)
{
    std::printf("note %s\n", qPrintable(text));
    std::fflush(stdout);
}

}  // namespace bench

namespace {

using namespace bench;

const LargeMapCommand* FindCommand(const QString& name)
{
    for (const LargeMapCommand& c : LargeMapCommands())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}


// The child's side of a command: opens the workspace, draws the map and runs the command on it. It
// ends the process itself, so control does not come back to main from a finished command.
int RunCommand(const QString& name, const QString& workspace, long side, const QString& folder)
{
    // The scripted answers are in place before the main window opens, so that a question asked
    // during the opening already meets them.
    auto answers = std::make_shared<ui::ScriptedAnswerer>();
    answers->DeclineUnexpected();
    ui::ScopedServices scope(answers);
    const LargeMapCommand* command = FindCommand(name);
    if (!command)
        Fail(QStringLiteral("no command ") + name);
    const std::unique_ptr<frmTheMainForm> main = OpenInTheMainWindow(workspace);
    PrepareKrigingMap(*main, side);
    // Only the drawing and the events it leaves are timed here; opening the workspace and
    // preparing the map come before the clock starts.
    const auto start = Clock::now();
    DrawKrigingMap(*main);
    QCoreApplication::processEvents();
    std::printf("note the map: %ld x %ld blocks, drawn in %.1f s, %.1f MiB resident, on %s\n",
                long(GridOf(1).NumberOfX()), long(GridOf(1).NumberOfY()), SecondsSince(start), ResidentMiB(),
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    QDir().mkpath(folder);
    LargeMapRun run(*main, *answers, folder);
    command->run(run);
    std::fflush(stdout);
    // Leaves without running destructors or exit handlers, so taking down the large map costs no
    // time. _Exit need not write out buffered output, hence the flush just before.
    std::_Exit(0);
}

struct Options {
    long samples = 250000;
    long side = 2000;
    std::vector<QString> only;
    int threads = 4;
};

// Filled by position from the words of a "row " line, so reordering these fields would silently
// swap the columns of the table.
struct RowOutcome {
    double seconds = 0, gap = 0, peak = 0, processor = 0;
};

// An empty failure means success. Rows and notes printed before a failure are kept beside it.
struct Outcome {
    std::vector<std::pair<std::string, RowOutcome>> rows;
    QStringList notes;
    QString failure;
};

// Runs this same executable again with the given arguments and turns its output into an Outcome.
// The programFolder is deleted afterwards, even on failure, so it must hold nothing the caller
// still needs.
Outcome RunChild(const QStringList& arguments, const QString& programFolder, int threads)
{
    Outcome outcome;
    QProcess process;
    QProcessEnvironment environment = bench::ChildEnvironment(programFolder);
    environment.insert(QStringLiteral("PLEXA_LARGEMAP_THREADS"), QString::number(threads));
    process.setProcessEnvironment(environment);
    // Error text is kept apart from the rows and notes, and becomes the failure message if the
    // child fails.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // -1 waits without a limit; the default of 30 seconds could be too short for a step on a large
    // map.
    process.waitForFinished(-1);
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (line.startsWith("row ") && words.size() == 6)
            outcome.rows.push_back({words[1].toStdString(),
                                    {words[2].toDouble(), words[3].toDouble(), words[4].toDouble(), words[5].toDouble()}});
        else if (line.startsWith("note "))
            outcome.notes << QString::fromUtf8(line.mid(5));
    }
    // The prefix keeps failure non-empty even when a crashed child wrote no error text, which is
    // what RunAll tests.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        outcome.failure = QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError()).trimmed();
    QDir(programFolder).removeRecursively();
    return outcome;
}

// Writes the samples and the workspace once, then gives each chosen command a fresh process. They
// all open the same site.pxa, so a command must leave that file as it found it.
int RunAll(const Options& options)
{
    QTemporaryDir root;
    if (!root.isValid())
        Fail(QStringLiteral("cannot create a temporary folder"));
    const QString csv = QDir(root.path()).filePath(QStringLiteral("samples.csv"));
    const QString workspace = QDir(root.path()).filePath(QStringLiteral("site.pxa"));
    if (!WriteSamples(csv, options.samples))
        Fail(QStringLiteral("cannot write ") + csv);
    const Outcome created = RunChild({QStringLiteral("--create"), csv, workspace},
                                     QDir(root.path()).filePath(QStringLiteral("program")), options.threads);
    if (!created.failure.isEmpty())
        Fail(QStringLiteral("the workspace was not created: ") + created.failure);
    std::printf("%ld samples of four contaminants over a %.0f m site, the kriging map of the first on %ld x %ld "
                "blocks; each command in a process of its own on at most %d processors\n",
                options.samples, kSite, options.side, options.side, options.threads);
    std::printf("seconds: the step alone; stretch: its longest stretch in which the user-interface thread handled "
                "no event; peak: its peak resident size above the resident size at its start, MiB; cpu: the processor "
                "seconds of every thread of the program during the step\n\n");
    std::printf("%-34s %10s %10s %10s %10s  %s\n", "step", "seconds", "stretch", "peak MiB", "cpu", "");
    std::fflush(stdout);
    bool failed = false;
    // Commands run in the order of the list, whatever order --only names them in, and one named
    // twice still runs once.
    for (const LargeMapCommand& command : LargeMapCommands()) {
        if (!options.only.empty()
            && std::find(options.only.begin(), options.only.end(), QLatin1String(command.name)) == options.only.end())
            continue;
        const QString folder = QDir(root.path()).filePath(QLatin1String(command.name));
        const Outcome outcome = RunChild({QStringLiteral("--command"), QLatin1String(command.name), workspace,
                                          QString::number(options.side), folder + QStringLiteral("/files")},
                                         folder + QStringLiteral("/program"), options.threads);
        for (const auto& [row, r] : outcome.rows)
            std::printf("%-34s %10.3f %10.3f %10.1f %10.3f\n", row.c_str(), r.seconds, r.gap, r.peak, r.processor);
        for (const QString& note : outcome.notes)
            std::printf("%-34s %s\n", command.name, qPrintable(note));
        // A failed command does not stop the others; it only turns the final exit code into 1.
        if (!outcome.failure.isEmpty()) {
            std::printf("%-34s %s\n", command.name, qPrintable(outcome.failure));
            failed = true;
        }
        std::fflush(stdout);
        // Removed before the next command starts, so that the PDFs, reports and workspaces of the
        // commands do not pile up on the disk.
        QDir(folder).removeRecursively();
    }
    return failed ? 1 : 0;
}

// Options other than --list come in pairs of name and value. False means that the reason has
// already been printed; --list ends the process as soon as it is reached.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("--list")) {
            for (const LargeMapCommand& c : LargeMapCommands())
                std::printf("%-30s %s\n", c.name, c.what);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", argv[i]);
            return false;
        }
        // From here i stands on the value, so the messages below find the option's name at i - 1.
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        // In each branch the conversion sets ok first and the range is tested after the comma:
        // "abc" fails the conversion, while "50" converts but is below the 100 samples required.
        if (option == QLatin1String("--samples"))
            options.samples = value.toLong(&ok), ok = ok && options.samples >= 100;
        else if (option == QLatin1String("--side"))
            options.side = value.toLong(&ok), ok = ok && options.side >= 1 && options.side <= 20000;
        else if (option == QLatin1String("--threads"))
            options.threads = value.toInt(&ok), ok = ok && options.threads >= 1;
        else if (option == QLatin1String("--only")) {
            // Empty parts are skipped, so "map,,report" gives two names and "," gives none, which
            // runs every command. Names are checked here, before any samples are written.
            for (const QString& name : value.split(',', Qt::SkipEmptyParts)) {
                if (!FindCommand(name)) {
                    std::fprintf(stderr, "no command %s (--list lists them)\n", qPrintable(name));
                    return false;
                }
                options.only.push_back(name);
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i - 1]);
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "%s: %s is out of range\n", argv[i - 1], argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

// Plays two roles: started by a user it is the parent that runs everything, and with --command or
// --create first it is one of the children RunChild starts.
int main(int argc, char** argv)
{
    const bool child = argc >= 2 && (std::strcmp(argv[1], "--command") == 0 || std::strcmp(argv[1], "--create") == 0);
    if (child) {
        // The kernel kills the child when its parent dies, so an interrupted bench leaves no
        // command running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Comes before QApplication, so that threads started later inherit the limit on
        // processors.
        KeepToProcessors(qEnvironmentVariableIntValue("PLEXA_LARGEMAP_THREADS"));
        runtime::PreferLargePagesForTheHeap();  // as the program's main does
        runtime::ReadTheLocalTimeZoneOnce();
        QApplication app(argc, argv);
        if (std::strcmp(argv[1], "--create") == 0 && argc == 4) {
            CreateWorkspace(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
            return 0;
        }
        if (argc == 6)
            return RunCommand(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atol(argv[4]),
                              QString::fromLocal8Bit(argv[5]));
        Fail(QStringLiteral("a command process needs its name, workspace, side and folder"));
    }
    // The parent shows no window, so it does without the display that QApplication would need.
    QCoreApplication app(argc, argv);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: largemap_bench [--samples 250000] [--side 2000] [--only name,...] [--threads 4] "
                             "[--list]\n");
        return 2;
    }
    return RunAll(options);
}
