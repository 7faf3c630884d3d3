#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Writing and reading the interpolation exchange files of the work folder. Faults are
// raised as the run-time faults the error trail records (RuntimeFault): a file that cannot
// be created or written "Path/File access error", a missing file "File not found", a file
// that ends too soon "Input past end of file", a value that is not a number "Type mismatch".
//
// Writing: one record per line, values separated by blanks, lines ended by CR LF; doubles
// through the program's one number-to-text conversion, integers in plain decimal.
class ExchangeFileWriter {
public:
    // Creates (replaces) the file.
    explicit ExchangeFileWriter(const QString& path);
    ~ExchangeFileWriter();
    ExchangeFileWriter(const ExchangeFileWriter&) = delete;
    ExchangeFileWriter& operator=(const ExchangeFileWriter&) = delete;

    // Text of a double and of an integer as the files carry them.
    static QString Number(double value);
    static QString Integer(qint64 value);

    // One line of values separated by blanks.
    void Line(const QStringList& values);
    void Line(const QString& text);

    // Flushes and closes; a failure raises the access fault.
    void Close();

private:
    QFile file_;
};

// Reads an output file as a free stream of numbers separated by blanks, commas, tabs or
// line ends; record boundaries carry no meaning except for SkipLines.
class ExchangeFileReader {
public:
    explicit ExchangeFileReader(const QString& path);

    // Drops the next count lines whole.
    void SkipLines(int count);

    // The next number.
    double Next();

private:
    QByteArray text_;
    qsizetype pos_ = 0;
};
