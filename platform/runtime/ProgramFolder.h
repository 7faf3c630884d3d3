#pragma once

#include <QString>

namespace runtime {

// The folder the program writes beside itself (working copies, the recent-workspace store,
// the per-process work folder): PLEXA_PROGRAM_FOLDER when set, else the per-user data folder.
// Created when missing.
QString ProgramFolder();

}  // namespace runtime
