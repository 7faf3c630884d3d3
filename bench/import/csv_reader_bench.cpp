// Times reading comma-delimited files of 32 MB (unless given in MB) whose records are long:
// one quotation mark left open near the start, no line ends at all, and, for comparison,
// ordinary rows. Each is read as the import reads it: the header check, then every record.
//   csv_reader_bench [megabytes]

#include "app/workspace/import/CsvReader.h"
#include "app/workspace/import/modImportValidation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray rows(qint64 bytes)
{
    QByteArray text;
    text.reserve(bytes + 64);
    for (int i = 0; text.size() < bytes; ++i)
        text += "Analyte " + QByteArray::number(i % 37) + ",500012.50,4100010.00,1,12.5,1,SO,1/5/2003\n";
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? std::atoll(argv[1]) : 32;
    const qint64 size = megabytes << 20;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QByteArray header = "Contaminant,Easting,Northing,Depth,Result,Detected,Medium,Sample Date\n";
    struct Case {
        const char* label;
        QByteArray text;
    };
    const Case cases[] = {
        {"quotation mark left open on line 3", header + "Lead,1,2,0,1,1,SO,1/5/2003\n\"Zinc" + rows(size)},
        {"no line ends", QByteArray(size, 'x')},
        {"ordinary rows", header + rows(size)},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("case%1.csv").arg(++n));
        if (!writeFile(path, c.text))
            return 1;
        const auto start = Clock::now();
        long total = 0;
        runtime::Array1<QString> names;
        const auto check = modImportValidation::CheckNumberOfImportColumns(path, 3, {}, total, names);
        CsvReader reader;
        reader.Open(path);
        std::vector<QByteArrayView> fields;  // as the copy into a new workspace reads them
        long records = 0;
        CsvReader::Status status;
        while ((status = reader.ReadRecord(fields)) == CsvReader::Status::Record)
            ++records;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%-40s %5lld MB: %.3f s, %ld records, %s (line %lld); header check %s\n", c.label,
                    static_cast<long long>(c.text.size() >> 20), seconds, records,
                    status == CsvReader::Status::End                 ? "end"
                    : status == CsvReader::Status::RecordTooLong     ? "record too long"
                    : status == CsvReader::Status::UnterminatedQuote ? "quote never closed"
                                                                     : "?",
                    static_cast<long long>(reader.RecordLine()), check.ok ? "passed" : "refused");
    }
    return 0;
}
