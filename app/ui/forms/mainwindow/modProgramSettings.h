#pragma once

#include <QString>

// Program-wide settings kept in "plexa.ini" in the program folder: the help file and the
// two web pages of the Help menu, the icon theme, and whether the Bayesian tools are shown (read into the
// state whenever the global state is created). A missing setting has its default.
namespace modProgramSettings {

// The first page of the HTML help; by default "help/index.html" beside the program, where the
// build puts it.
QString HelpFilePath();
QString WebSiteAddress();
QString ProblemReportAddress();
// The text of the About box's link label, which names the web site.
QString WebSiteInvitation();

void SetHelpFilePath(const QString& path);
void SetWebSiteAddress(const QString& address);
void SetProblemReportAddress(const QString& address);

// The icon theme the toolbar keys are drawn from ("IconTheme" in the "Display" section);
// "oxygen", which the setup installs, by default.
QString IconThemeName();
void SetIconThemeName(const QString& name);
// Makes the icon theme the program's own when a folder of the icon search path holds it;
// otherwise the desktop's theme stays. Call before the first window is built.
void ApplyIconTheme();

// Off by default; takes effect when the global state is next created.
bool ShowBayesianTools();
void SetShowBayesianTools(bool shown);

} // namespace modProgramSettings
