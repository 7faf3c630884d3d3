// File > New as the user goes through it: the wizard's steps on a comma-delimited file of sample
// results (1,000,000 rows of 50 contaminants, about 60 MB, unless given), the data editor the
// creation shows over the imported rows (submitted as it stands once shown), and the workspace
// opened in the main window, which maps the first contaminant's samples as it opens. The heap
// and the application are set up as the program's main sets them. Prints the time and the
// process's resident memory at each step, the highest resident size sampled within each and
// the process's high-water mark at the end.
//   QT_QPA_PLATFORM=offscreen new_workspace_bench [rows | samples.csv] [contaminants]
// Headless it leaves out what the display costs; on one (xvfb-run -a -s "-screen 0 1600x1200x24"
// without QT_QPA_PLATFORM) the windows are drawn as in the running program, the OpenGL driver
// the 3-D view loads included.
// With PLEXA_KEEP_SCREENSHOTS naming a folder, the data editor and the opened workspace are saved
// there as pictures.

#include "../BenchMemory.h"
#include "../BenchSamples.h"

#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "app/ui/forms/newworkspace/frmColumnDefinitionsForm.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"
#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"
#include "app/workspace/ProgramState.h"
#include "../../platform/testsupport/WindowAnswers.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/HeapPages.h"
#include "platform/ui/EditableGridView.h"
#include "platform/ui/ScriptedAnswerer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

using testsupport::Keep;
using testsupport::WindowAnswers;

// Samples the resident size every few milliseconds and keeps the highest seen in each step.
class Sampler {
public:
    Sampler() : thread_([this] { Run(); }) {}
    ~Sampler()
    {
        stop_ = true;
        thread_.join();
    }
    void Step(const std::string& name)
    {
        Record();
        const std::lock_guard lock(mutex_);
        std::printf("%-52s %7.2f s  resident %7.1f MiB\n", name.c_str(),
                    std::chrono::duration<double>(Clock::now() - start_).count(), bench::ResidentMiB());
        std::fflush(stdout);
        step_ = name;
        order_.push_back(name);
    }
    void Print()
    {
        Record();
        const std::lock_guard lock(mutex_);
        std::printf("highest resident size within each step:\n");
        for (const std::string& name : order_)
            std::printf("  %-50s %7.1f MiB\n", name.c_str(), peaks_[name]);
    }

private:
    void Record()
    {
        const double now = bench::ResidentMiB();
        const std::lock_guard lock(mutex_);
        peaks_[step_] = std::max(peaks_[step_], now);
    }
    void Run()
    {
        while (!stop_) {
            Record();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::mutex mutex_;
    std::string step_ = "start";
    std::vector<std::string> order_{"start"};
    std::map<std::string, double> peaks_;
    Clock::time_point start_ = Clock::now();
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // As the program's main sets them up.
    runtime::PreferLargePagesForTheHeap();
    runtime::ReadTheLocalTimeZoneOnce();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plexa");
    QApplication::setQuitOnLastWindowClosed(false);

    QTemporaryDir folder;
    qputenv("PLEXA_PROGRAM_FOLDER", QDir(folder.path()).filePath("program").toUtf8());
    QDir(folder.path()).mkpath("program");
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString csv;
    if (QFileInfo(argument).isFile()) {
        csv = QFileInfo(argument).absoluteFilePath();
    } else {
        const int rows = argument.isEmpty() ? 1000000 : argument.toInt();
        const int contaminants = argc > 2 ? std::max(1, std::atoi(argv[2])) : bench::kContaminants;
        csv = bench::WriteSamples(folder.path(), rows, contaminants);
        if (csv.isEmpty()) {
            std::fprintf(stderr, "cannot write the samples\n");
            return 1;
        }
    }
    std::printf("source: %s, %.1f MiB\n", qPrintable(csv), double(QFileInfo(csv).size()) / double(1 << 20));

    auto answers = std::make_shared<ui::ScriptedAnswerer>();
    answers->DeclineUnexpected();
    ui::ScopedServices scope(answers);

    Sampler sampler;
    std::unique_ptr<frmTheMainForm> main = modStartup::Main();
    main->SetQuitApplicationOnExit(false);
    QCoreApplication::processEvents();

    sampler.Step("File > New");
    main->NewMenu_Click();
    auto* start = WindowAnswers::Shown<frmWorkspaceCreationStartupScreen>();
    if (!start) {
        std::fprintf(stderr, "the wizard did not start\n");
        return 1;
    }
    start->Command1(1)->click();
    auto* files = WindowAnswers::Shown<frmWorkspaceFileChoiceForm>();
    if (!files) {
        std::fprintf(stderr, "no file step\n");
        return 1;
    }
    files->Text1(0)->setText(csv);
    files->Text1(1)->setText(QDir(folder.path()).filePath("site.pxa"));
    sampler.Step("the source examined (file step, Next)");
    files->Command2(2)->click();
    auto* columns = WindowAnswers::Shown<frmColumnDefinitionsForm>();
    if (!columns) {
        std::fprintf(stderr, "no column step: %s\n", qPrintable(answers->Failures().join('\n')));
        return 1;
    }

    // The data editor is modal: it is submitted from the event loop once it shows.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (frmDataEditor* editor = WindowAnswers::Shown<frmDataEditor>()) {
            poll.stop();
            std::printf("data editor: %d rows x %d columns\n", editor->Grid()->Rows(), editor->Grid()->Cols());
            Keep(editor, "new-workspace-data-editor");
            sampler.Step("the rest of the creation, opening (editor submitted)");
            editor->Command1()->click();
        }
    });
    poll.start();
    sampler.Step("copying, loading the data editor (column step, Next)");
    columns->Command3(2)->click();
    QCoreApplication::processEvents();
    sampler.Step("opened");
    sampler.Print();
    Keep(main.get(), "new-workspace-opened");
    if (main->ControlPanel())
        Keep(main->ControlPanel(), "new-workspace-control-panel");
    std::printf("workspace open: %s, contaminants: %ld\n", State().WorkspaceDatabase.IsOpen() ? "yes" : "no",
                State().NumberOfContaminants);
    std::printf("map: \"%s\", %ld samples\n", qPrintable(main->MapWindow()->windowTitle()), State().NumberOfData);
    for (const QString& failure : answers->Failures())
        std::printf("question: %s\n", qPrintable(failure));
    std::printf("peak (VmHWM): %.1f MiB\n", bench::PeakResidentMiB());
    main.reset();
    return State().WorkspaceDatabase.IsOpen() ? 0 : 1;
}
