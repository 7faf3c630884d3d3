#pragma once

#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <string>

// Another program's connection to a file, through SQLite's own interface and nothing of ours.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, 100);
    }
    ~OtherProgram() { sqlite3_close_v2(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // "" when the statements ran, else SQLite's message.
    std::string Run(const char* sql)
    {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
        std::string text = rc == SQLITE_OK ? "" : (message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        return text;
    }
    // The first column of the first row of a query, as text.
    std::string Answer(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        std::string text = "<no row>";
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(db_);
        if (sqlite3_step(statement) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* db_ = nullptr;
};
