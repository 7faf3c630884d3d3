#pragma once

#include <QString>

struct sqlite3;

namespace dao {

// A database file's lock, taken through SQLite as its own readers and writers take it, for
// work on the file as a whole that goes past any connection: putting another file in its
// place, or copying it.
//
// What the lock rests on: a writer of another program holds the file's reserved lock from its
// first write to its commit, so a file whose write lock can be had holds no unfinished
// transaction. A file renamed over the path while the lock is held is a different file: a
// connection that opened the old one before the rename and writes it afterwards is refused by
// SQLite (the file has moved), and one that opens the path afterwards sees the new file alone,
// so nothing of the old one's journals may be left beside the path. Taking the lock first lets
// SQLite undo, from its journal, the unfinished write of a writer that ended (a "hot" journal);
// a file in write-ahead-log mode is first brought back to a plain journal, which SQLite does
// only for a connection that has the file to itself, and which empties the log into the file
// and removes it.
//
// A path that holds no database (none, a folder, a file of another kind) takes no lock: no
// writer of SQLite can be holding it. Raises FileInUse (3045) when another program holds the
// file, with the path and SQLite's reason; another failure raises with the path, SQLite's
// reason and its kind (read-only, cannot open, a disk's error, the engine's).
class DatabaseFileLock {
public:
    // The write lock of the file at path, held until the object goes: no other connection is
    // in the middle of writing it, none can begin to while it is held, and no journal of SQLite
    // is beside it.
    static DatabaseFileLock ForReplacing(const QString& path);
    // The read lock of the file at path, refused also when a writer holds the reserved lock or,
    // in write-ahead-log mode, the log's write lock: what a copy made under it holds is what the
    // file held when the last writer committed, and no writer is about to change it.
    static DatabaseFileLock ForReading(const QString& path);

    DatabaseFileLock(DatabaseFileLock&& other) noexcept;
    DatabaseFileLock& operator=(DatabaseFileLock&& other) noexcept;
    DatabaseFileLock(const DatabaseFileLock&) = delete;
    DatabaseFileLock& operator=(const DatabaseFileLock&) = delete;
    ~DatabaseFileLock();

    bool IsHeld() const { return db_ != nullptr; }

    // Under a read lock that is held: writes what the file holds to destination, a new file, in
    // the mode of a plain journal (a file in write-ahead-log mode with its log's pages in it).
    // Raises DiskError (3043) when it cannot be written, and leaves nothing at destination then.
    void CopyTo(const QString& destination) const;

private:
    DatabaseFileLock(sqlite3* db, const QString& path, bool writeAheadLog);
    void Release() noexcept;

    sqlite3* db_ = nullptr;
    QString path_;
    bool writeAheadLog_ = false;
};

}  // namespace dao
