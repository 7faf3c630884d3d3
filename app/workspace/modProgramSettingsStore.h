#pragma once

#include <QString>

// Where the program-wide settings live ("plexa.ini" in the program folder) and the settings the
// global state reads when it is created. The windows' own settings (help file, web pages) are
// kept in the same file by modProgramSettings.
namespace modProgramSettingsStore {

QString SettingsFilePath();

// Whether the professional-judgement and Bayesian commands are shown; off unless the file
// says otherwise ("ShowBayesianTools" in the "Tools" section).
bool ShowBayesianTools();
void SetShowBayesianTools(bool shown);

} // namespace modProgramSettingsStore
