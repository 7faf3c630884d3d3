#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Reads an output file of a gridding routine as a free stream of numbers separated by
// blanks, commas, tabs or line ends; record boundaries carry no meaning except for
// SkipLines. Faults are raised as the run-time faults the error trail records
// (RuntimeFault): a missing file "File not found", one that cannot be opened "Path/File
// access error", a file that ends too soon "Input past end of file", a value that is not a
// number "Type mismatch".
class OutputFileReader {
public:
    explicit OutputFileReader(const QString& path);

    // The text of a file already read, as the file would be.
    static OutputFileReader OfText(QByteArray text);

    // Drops the next count lines whole.
    void SkipLines(int count);

    // The next number: an optional sign, digits with an optional point and an optional
    // exponent, whose letter may be E, e, D or d (routines written in other languages write
    // "D"); the same value, to the bit, whatever the form of its text.
    double Next();

private:
    OutputFileReader() = default;

    QByteArray text_;
    qsizetype pos_ = 0;
};
