#pragma once

#include <QString>

namespace runtime {

// The folder the program writes beside itself (working copies, the recent-workspace store,
// the per-process work folder): PLEXA_PROGRAM_FOLDER when set, else the per-user data folder.
// Created when missing.
QString ProgramFolder();

// A file the program ships beside its executable (the default reference databases): its path
// there when it exists, else the same name in the program folder, where a user may put one.
QString ShippedFile(const QString& name);

}  // namespace runtime
