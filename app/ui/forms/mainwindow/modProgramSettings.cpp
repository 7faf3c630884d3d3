/*
 * Reads and writes the program's settings as text in an INI file, opening the store afresh for
 * each access, so no value is cached here. Each getter passes its own default to Read, and each
 * setter uses the same key as its getter. The Bayesian tools setting is passed on to
 * modProgramSettingsStore instead.
 */
#include "app/ui/forms/mainwindow/modProgramSettings.h"

#include "app/workspace/ProgramState.h"
#include "app/workspace/modProgramSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>

namespace modProgramSettings {

namespace {

// QSettings can be neither copied nor moved; returning the temporary directly builds it in the
// caller's place. A named local returned here would not compile.
QSettings Store() { return QSettings(modProgramSettingsStore::SettingsFilePath(), QSettings::IniFormat); }

QString Read(const QString& key, const QString& fallback)
{
    // An empty value counts as missing, so writing an empty text brings the default back.
    const QString value = Store().value(key).toString();
    return value.isEmpty() ? fallback : value;
}

void Write(const QString& key, const QString& value)
{
    QSettings store = Store();
    store.setValue(key, value);
    store.sync();
}

} // namespace

QString HelpFilePath()
{
    return Read("Help/HelpFile", QDir(QCoreApplication::applicationDirPath()).filePath("help/index.html"));
}
QString WebSiteAddress() { return Read("Help/WebSite", "https://plexa.example.org/"); }
QString ProblemReportAddress() { return Read("Help/ProblemReport", "https://plexa.example.org/support/"); }
QString WebSiteInvitation() { return "Visit us on the web at " + WebSiteAddress(); }

void SetHelpFilePath(const QString& path) { Write("Help/HelpFile", path); }
void SetWebSiteAddress(const QString& address) { Write("Help/WebSite", address); }
void SetProblemReportAddress(const QString& address) { Write("Help/ProblemReport", address); }

QString IconThemeName() { return Read("Display/IconTheme", "oxygen"); }
void SetIconThemeName(const QString& name) { Write("Display/IconTheme", name); }

void ApplyIconTheme()
{
    const QString wanted = IconThemeName();
    for (const QString& folder : QIcon::themeSearchPaths()) {
        // The first search folder with an index.theme file under the theme's name settles the
        // choice.
        if (QFileInfo(QDir(folder).filePath(wanted + "/index.theme")).isFile()) {
            QIcon::setThemeName(wanted);
            return;
        }
    }
}

bool ShowBayesianTools() { return modProgramSettingsStore::ShowBayesianTools(); }
void SetShowBayesianTools(bool shown) { modProgramSettingsStore::SetShowBayesianTools(shown); }

} // namespace modProgramSettings
