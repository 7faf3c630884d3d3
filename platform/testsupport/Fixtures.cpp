#include "platform/testsupport/Fixtures.h"

#include <QProcess>

namespace testsupport {

QString AccessFixturePath()
{
    return QStringLiteral(PLEXA_FIXTURES_DIR "/access97/nwind.mdb");
}

MdbRows MdbExport(const QString& path, const QString& table)
{
    QProcess process;
    process.start("mdb-export", {"-T", "%Y-%m-%d %H:%M:%S", path, table});
    if (!process.waitForFinished(60000))
        return {};
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    MdbRows rows;
    std::vector<std::optional<QString>> row;
    QString value;
    bool quoted = false, inQuotes = false, any = false;
    const auto endValue = [&] {
        row.push_back(quoted || !value.isEmpty() ? std::optional<QString>(value) : std::nullopt);
        value.clear();
        quoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        any = true;
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"')
                value += c, ++i;
            else if (c == '"')
                inQuotes = false;
            else
                value += c;
        } else if (c == '"') {
            inQuotes = quoted = true;
        } else if (c == ',') {
            endValue();
        } else if (c == '\n') {
            endValue();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            value += c;
        }
    }
    if (any)
        endValue(), rows.push_back(row);
    if (!rows.empty())
        rows.erase(rows.begin());  // the header
    return rows;
}


}  // namespace testsupport
