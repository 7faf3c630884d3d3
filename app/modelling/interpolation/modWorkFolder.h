#pragma once

#include <QString>

#include <filesystem>

// The folder of this process for the interpolation exchange files (temp.dat, the parameter
// files, the routines' outputs). It lies inside the program folder and is private to the
// process, so two running copies of the program never read each other's files; the
// gridding routines are handed it instead of relying on the current directory, which
// nothing changes.
namespace modWorkFolder {

// The work folder: "work-" and the process id inside the program folder. Made on first use
// (the program asks for it at start), made afresh when it has disappeared or the program
// folder has changed since (tests point the program folder at a new place), and removed
// with everything in it when the process ends.
QString WorkFolder();

// A file of the work folder.
QString WorkFile(const QString& name);

// The work folder as the gridding routines take it.
std::filesystem::path WorkFolderPath();

// Removes the work folder now; the next WorkFolder() makes a new one.
void RemoveWorkFolder();

}  // namespace modWorkFolder
