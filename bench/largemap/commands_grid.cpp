// The Information window on every block of the drawn map (Tools > Information with no polygon in
// force), and each of its outputs as its button runs it: Print, Export to Excel, Copy to File and
// Copy to Clipboard. Each command opens the window afresh in its own process: the opening is a
// step of its own ("<command>.open"), the button the next.

#include "LargeMapBench.h"

#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/workspace/ProgramState.h"
#include "platform/draw/painter/PdfFallback.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStatusBar>

#include <memory>

namespace {

using bench::Clock;

// The status bar's main text while a step runs: how often it changed and the longest time
// between two changes (the step's start and end counting as changes), as the user sees it.
class StatusWatch {
public:
    explicit StatusWatch(QStatusBar& bar) : bar_(bar), last_(Clock::now())
    {
        connection_ = QObject::connect(&bar_, &QStatusBar::messageChanged, [this](const QString& text) {
            Mark();
            ++changes_;
            if (!text.isEmpty())
                lastText_ = text;
        });
    }
    ~StatusWatch() { QObject::disconnect(connection_); }
    void Finish() { Mark(); }
    QString Summary() const
    {
        return QStringLiteral("the status text changed %1 times, at most %2 s apart; the last: \"%3\"")
            .arg(changes_)
            .arg(longest_, 0, 'f', 3)
            .arg(lastText_);
    }

private:
    void Mark()
    {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
        last_ = now;
    }
    QStatusBar& bar_;
    QMetaObject::Connection connection_;
    Clock::time_point last_;
    double longest_ = 0;
    long changes_ = 0;
    QString lastText_;
};

// The questions the step asked, in order.
QString QuestionsAsked(const ui::ScriptedAnswerer& answers, std::size_t from)
{
    QStringList asked;
    const auto& questions = answers.Questions();
    for (std::size_t k = from; k < questions.size(); ++k)
        asked << ui::QuestionKindName(questions[k].kind) + QStringLiteral(" \"") + questions[k].text
                     + QStringLiteral("\"");
    return asked.isEmpty() ? QStringLiteral("none") : asked.join(QStringLiteral("; "));
}

// The window as the "InformationTool" key opens it (the map window shown first, the list filled,
// then shown modal to the main window), except that it is shown with open() rather than exec(),
// so that the benchmark goes on with the window up.
std::unique_ptr<frmInfoGrid> OpenInformation(bench::LargeMapRun& run, const char* row)
{
    frmTheMainForm& main = run.Main();
    auto window = std::make_unique<frmInfoGrid>(&main);
    window->RefreshControlPanel = [&main] { main.RefreshControlPanel(); };
    StatusWatch status(*main.statusBar());
    run.Step(row, [&] {
        main.ShowMapWindow();
        window->ToolbarButton(QStringLiteral("AddToReport"))->setEnabled(false);
        window->InformationRetrieval();
        window->open();
        QCoreApplication::processEvents();
    });
    status.Finish();
    run.Note(QStringLiteral("the window holds %1 rows under its captions (its empty last row among them); ").arg(window->Grid()->Rows() - 1) + status.Summary());
    return window;
}

// Runs a button of the window as a step, telling what it asked and what the status bar said.
void Press(bench::LargeMapRun& run, frmInfoGrid& window, const char* key, const char* row)
{
    const std::size_t asked = run.Answers().Questions().size();
    StatusWatch status(*run.Main().statusBar());
    run.Step(row, [&] { window.ToolbarButton(QLatin1String(key))->trigger(); });
    status.Finish();
    run.Note(QStringLiteral("asked: ") + QuestionsAsked(run.Answers(), asked));
    run.Note(status.Summary());
}

QString SizeOf(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() ? QStringLiteral("%1 (%2 MB)").arg(path).arg(double(file.size()) / 1e6, 0, 'f', 1)
                         : path + QStringLiteral(" not written");
}

bench::RegisterLargeMapCommand print("grid-print",
                                     "the Information window on every block, then its Print (a PDF where no printer is)",
                                     [](bench::LargeMapRun& run) {
                                         auto window = OpenInformation(run, "grid-print.open");
                                         // The job asks nothing: without a printer the pages go
                                         // into "<workspace> table.pdf" beside the workspace.
                                         const QString pdf = draw::PdfFileWithoutPrinter(
                                             State().WorkspaceFileName, QStringLiteral("table"));
                                         Press(run, *window, "PrintTool", "grid-print");
                                         run.Note(QStringLiteral("printed: ") + SizeOf(pdf));
                                         QFile::remove(pdf);
                                     });

bench::RegisterLargeMapCommand excel("grid-excel", "the Information window on every block, then its Export to Excel",
                                     [](bench::LargeMapRun& run) {
                                         auto window = OpenInformation(run, "grid-excel.open");
                                         const QString target = QDir(run.Folder()).filePath(QStringLiteral("grid.xlsx"));
                                         // Whether the file is asked for first or not at all, the
                                         // answers let the command run to its refusal.
                                         run.Answers().AnswerSaveFile(target);
                                         run.Answers().AnswerMessage(ui::MsgResult::Ok);
                                         Press(run, *window, "excel", "grid-excel");
                                         run.Note(QStringLiteral("workbook: ") + SizeOf(target));
                                     });

bench::RegisterLargeMapCommand file("grid-file", "the Information window on every block, then its Copy to File",
                                    [](bench::LargeMapRun& run) {
                                        auto window = OpenInformation(run, "grid-file.open");
                                        const QString target = QDir(run.Folder()).filePath(QStringLiteral("grid.csv"));
                                        run.Answers().AnswerSaveFile(target);
                                        Press(run, *window, "CopyToFloppyTool", "grid-file");
                                        run.Note(QStringLiteral("file: ") + SizeOf(target));
                                    });

bench::RegisterLargeMapCommand clipboard("grid-clipboard",
                                         "the Information window on every block, then its Copy to Clipboard",
                                         [](bench::LargeMapRun& run) {
                                             auto window = OpenInformation(run, "grid-clipboard.open");
                                             Press(run, *window, "copy", "grid-clipboard");
                                             const QClipboard* board = QGuiApplication::clipboard();
                                             run.Note(QStringLiteral("the clipboard holds %1 characters")
                                                          .arg(board ? board->text().size() : 0));
                                         });

}  // namespace
