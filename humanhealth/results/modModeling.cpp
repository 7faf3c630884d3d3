#include "humanhealth/results/modModeling.h"

#include <QFile>

namespace humanhealth::modModeling {

bool RetrieveASCIIColumnNames(const QString& asDataFile, long& alNumberOfColumns)
{
    QFile file(asDataFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kLongestLine = 64 * 1024;
    const QByteArray line = file.readLine(kLongestLine);
    bool quoted = false;
    long commas = 0;
    for (const char c : line) {
        if (c == '\n' || c == '\r')
            break;
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++commas;
    }
    alNumberOfColumns = commas + 1;
    return true;
}

} // namespace humanhealth::modModeling
