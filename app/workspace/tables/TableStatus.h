#pragma once

#include "platform/dao/DaoError.h"

#include <QString>

#include <exception>
#include <utility>

// The outcome of a workspace table procedure: whether it did its work, the message for the
// user and, when the database refused, the engine's error number. This layer shows no
// windows, so the message travels to a caller that can show it; a failure may have nothing
// to say, and the caller then uses words of its own.
//
// Procedures whose failures are raised (dao::DaoError) return it too, so every caller reads
// the outcome the same way; when they raise there is no outcome to read.
class [[nodiscard]] TableStatus {
public:
    // Success, nothing to say.
    TableStatus() = default;

    static TableStatus Failure(QString message = {}, int errorNumber = 0)
    {
        TableStatus status;
        status.ok_ = false;
        status.message_ = std::move(message);
        status.errorNumber_ = errorNumber;
        return status;
    }

    // A failure caught while working, told in the procedure's own words. The engine's number
    // is kept when the cause was a database error, so a caller can tell "no such table" from
    // a locked file without reading the message.
    static TableStatus Failure(QString message, const std::exception& cause)
    {
        const auto* error = dynamic_cast<const dao::DaoError*>(&cause);
        return Failure(std::move(message), error ? error->number() : 0);
    }

    bool ok() const noexcept { return ok_; }
    explicit operator bool() const noexcept { return ok_; }
    const QString& message() const noexcept { return message_; }
    // The database's error number behind a failure; 0 when there is none or it is not known.
    int errorNumber() const noexcept { return errorNumber_; }

private:
    bool ok_ = true;
    QString message_;
    int errorNumber_ = 0;
};
