#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The recent-workspace store and the test of a file the user has chosen.
//
// The store is the database "pxafl.ini" in the program folder (runtime::ProgramFolder), whatever
// the current directory: table "Previous Workspaces" (WorkspaceNames Text, TableIndexer
// Long, primary) with exactly five rows: row 1 the number of remembered paths (0 to 4) as
// text, rows 2 to 5 the paths, newest first. The File menu shows the list; this layer only
// reads and writes it.
namespace modRecentWorkspaces {

constexpr int MaximumRecentWorkspaces = 4;

// The store's path: "pxafl.ini" in the program folder.
QString RecentWorkspacesStorePath();

// Deletes the store and builds it anew, empty (count 0). Failures are ignored step by step.
void CreateRecentWorkspacesStore();

// The remembered paths, newest first (at most four). A store that cannot be opened is
// created empty first; anything unreadable gives fewer (or no) paths.
QStringList LoadRecentWorkspaceList();

// The list after workspaceFileName has been opened or saved: it moves to the top (exact,
// letter-case-sensitive comparison), the others keep their order, a fifth path drops the
// oldest. An empty name leaves the list as it is. The result is written to the store
// (failures ignored) and returned; the menu is rebuilt by the caller from
// LoadRecentWorkspaceList.
QStringList UpdateRecentWorkspaceList(const QStringList& currentList, const QString& workspaceFileName);

// The list a workspace name makes of the current one, without touching the store.
QStringList ListWithWorkspaceOnTop(const QStringList& currentList, const QString& workspaceFileName);

// How opening a path for reading turns out.
enum class FileOpenOutcome {
    Opens,
    BadFileName,     // empty, a folder, a name the file system cannot hold
    FileNotFound,    // the folder exists, the file does not
    PathNotFound,    // the folder does not exist
    AccessDenied,    // the file or its folder may not be read
    OtherError,
};

// Test-opens the path for reading and closes it again; description gets the system's text.
FileOpenOutcome TestOpenForReading(const QString& path, QString* description = nullptr);

// The answer to "A Plexa file with this name already exists.  Do you want to replace it?".
enum class ReplaceAnswer { Yes, No, Cancel };
using ReplaceQuestion = std::function<ReplaceAnswer(const QString& question)>;

// Tests a chosen file of kind "csv" (it must exist and be readable) or "pxa" (a new
// workspace file: an existing one only with the user's consent, asked through
// askReplace unless quiet; without a question asker an existing file is refused). Any
// other kind leaves passed untouched. Returns the message to show with an OK button
// (always empty when quiet). A bad file name is refused for both kinds with "The file name
// you selected was invalid. Try again.", and a new workspace file must go into an existing
// folder.
QString CheckSelectedFileName(const QString& kind, const QString& path, bool quiet, bool& passed,
                              const ReplaceQuestion& askReplace = {});

}  // namespace modRecentWorkspaces
