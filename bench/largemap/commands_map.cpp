// The map's own commands on the large map: its print through File > Print into a PDF and through
// the toolbar's Print, Output To File of its blocks, and the block grid picture the control
// panel's grid key shows (last, as it replaces the map).

#include "LargeMapBench.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

ui::PrintDialogResult IntoPdf(const QString& file)
{
    ui::PrintDialogResult choice;
    choice.cancelled = false;
    choice.outputFile = file;
    choice.landscape = true;
    return choice;
}

QString MiB(const QString& file) { return QString::number(double(QFileInfo(file).size()) / double(1 << 20), 'f', 1); }

// What a print left: its file's size and the status bar's text just after the command.
void NotePrint(bench::LargeMapRun& run, const char* how, const QString& pdf)
{
    run.Note(QStringLiteral("%1: a PDF of %2 MiB; the status bar says \"%3\"")
                 .arg(QLatin1String(how), QFileInfo::exists(pdf) ? MiB(pdf) : QStringLiteral("(none)"),
                      run.Main().StatusText()));
}

bench::RegisterLargeMapCommand mapCommands(
    "map", "the map's print (File > Print, the toolbar's Print), Output To File, the block grid picture",
    [](bench::LargeMapRun& run) {
        frmTheMainForm& main = run.Main();
        const QString printed = QDir(run.Folder()).filePath(QStringLiteral("map.pdf"));
        run.Answers().AnswerPrint(IntoPdf(printed));
        run.Step("map-print-file-menu", [&] { main.PrintMenu()->trigger(); });
        NotePrint(run, "File > Print", printed);

        const QString toolbar = QDir(run.Folder()).filePath(QStringLiteral("toolbar.pdf"));
        run.Answers().AnswerPrint(IntoPdf(toolbar));
        run.Step("map-print-toolbar", [&] { main.TheMainToolBar_ButtonClick(QStringLiteral("PrintTool")); });
        NotePrint(run, "the toolbar's Print", toolbar);

        const QString csv = QDir(run.Folder()).filePath(QStringLiteral("map.csv"));
        run.Answers().AnswerSaveFile(csv);
        run.Step("map-output-to-file", [&] { main.TheMainToolBar_ButtonClick(QStringLiteral("CopyToFileTool")); });
        run.Note(QStringLiteral("Output To File: %1 MiB").arg(QFileInfo::exists(csv) ? MiB(csv) : QStringLiteral("(none)")));

        run.Step("block-grid-picture", [&] { main.TheMainToolBar_ButtonClick(QStringLiteral("GridTool")); });
        run.Note(QStringLiteral("the block grid: picture %1, status \"%2\"")
                     .arg(State().PictureContent)
                     .arg(main.StatusText()));
    });

}  // namespace
