#include "app/workspace/modProgramSettingsStore.h"

#include "platform/runtime/ProgramFolder.h"

#include <QDir>
#include <QSettings>

namespace modProgramSettingsStore {

namespace {

const QString kShowBayesianTools = QStringLiteral("Tools/ShowBayesianTools");

} // namespace

QString SettingsFilePath() { return QDir(runtime::ProgramFolder()).filePath(QStringLiteral("plexa.ini")); }

bool ShowBayesianTools()
{
    const QSettings store(SettingsFilePath(), QSettings::IniFormat);
    // Written by hand as often as by the program: "True", "-1" and "1" all switch it on.
    const QString text = store.value(kShowBayesianTools).toString().trimmed();
    return text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("1") ||
           text == QStringLiteral("-1");
}

void SetShowBayesianTools(bool shown)
{
    QSettings store(SettingsFilePath(), QSettings::IniFormat);
    store.setValue(kShowBayesianTools, shown);
    store.sync();
}

} // namespace modProgramSettingsStore
