#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <stdexcept>

// A run-time fault with the number and text the error trail records: the faults of the
// parameter model (an absent or duplicate collection key, a subscript out of range, a value
// of the wrong kind) are raised as these and caught by the trap of the procedure that made
// the call (see RunUnderErrorTrail).
class RuntimeFault : public std::runtime_error {
public:
    enum Number : qint32 {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        InputPastEndOfFile = 62,
        PathFileAccessError = 75,
        ObjectNotSet = 91,
        InvalidUseOfNull = 94,
        KeyAlreadyAssociated = 457,
    };

    RuntimeFault(qint32 number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description)
    {
    }

    qint32 number() const { return number_; }
    const QString& description() const { return description_; }

    // The standard description of each number above.
    static QString StandardDescription(qint32 number);

    // The offset of index within lower..upper; a subscript fault outside it.
    static std::size_t CheckSubscript(qint32 index, qint32 lower, qint32 upper)
    {
        if (index < lower || index > upper)
            throw Standard(SubscriptOutOfRange);
        return std::size_t(index - lower);
    }

    // A fault with its standard description.
    static RuntimeFault Standard(qint32 number) { return RuntimeFault(number, StandardDescription(number)); }

private:
    qint32 number_;
    QString description_;
};
