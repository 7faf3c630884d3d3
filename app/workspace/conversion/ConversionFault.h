#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// Why converting an older workspace failed, in words for the user: the table, row and field
// of the old file that could not be read, or the value that could not be carried over. The
// conversion works on a scratch copy, so the user's file is never changed by a failure.
class ConversionFault : public std::runtime_error {
public:
    explicit ConversionFault(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// What a converter noticed and carried over as the old file had it, for the conversion's
// progress log: nothing here stops the conversion.
class ConversionLog {
public:
    void Note(const QString& line) { lines_ << line; }
    const QStringList& Lines() const noexcept { return lines_; }

private:
    QStringList lines_;
};
