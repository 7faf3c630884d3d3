#pragma once

// The commands a user runs on a large map in the program's main window, each timed in a process
// of its own: the workspace of four contaminants x N samples opened through the main window, the
// kriging map of contaminant 1 drawn on S x S blocks (neither timed), then the command. For each
// command step the harness prints its seconds, the longest stretch in which the user-interface
// thread handled no event, and the peak resident size above the resident size at its start.
//
// A command lives in a source file of its own and registers itself with a static
// RegisterLargeMapCommand.

#include "../MainWindowMap.h"

#include "platform/ui/ScriptedAnswerer.h"

#include <QString>

#include <functional>
#include <vector>

class frmTheMainForm;

namespace bench {

// What a command's process hands the command.
class LargeMapRun {
public:
    LargeMapRun(frmTheMainForm& main, ui::ScriptedAnswerer& answers, QString folder)
        : main_(main), answers_(answers), folder_(std::move(folder))
    {
    }
    frmTheMainForm& Main() { return main_; }
    // The questions of the command: queue the answers before the step that asks them. A question
    // without an answer is declined.
    ui::ScriptedAnswerer& Answers() { return answers_; }
    // A folder of the process's own for the files the command writes.
    const QString& Folder() const { return folder_; }

    // Runs one timed step of the command under its row name: its seconds, its longest stretch
    // without an event and its peak above its start are printed for the parent.
    void Step(const char* row, const std::function<void()>& step);
    // A note printed beside the command's rows (counts, sizes, what was written).
    void Note(const QString& text);

private:
    frmTheMainForm& main_;
    ui::ScriptedAnswerer& answers_;
    QString folder_;
};

struct LargeMapCommand {
    const char* name;
    const char* what;
    std::function<void(LargeMapRun&)> run;
};

std::vector<LargeMapCommand>& LargeMapCommands();

struct RegisterLargeMapCommand {
    RegisterLargeMapCommand(const char* name, const char* what, std::function<void(LargeMapRun&)> run)
    {
        LargeMapCommands().push_back({name, what, std::move(run)});
    }
};

}  // namespace bench
