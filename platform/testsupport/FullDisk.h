#pragma once

#include <QString>

namespace testsupport {

// While it lives, every SQLite write to a file under folder fails as on a full disk
// (SQLITE_FULL, "database or disk is full"), whichever connection writes it; files elsewhere
// are written as ever. Connections opened before it keep the engine they were opened with.
class FullDiskScope {
public:
    explicit FullDiskScope(const QString& folder);
    ~FullDiskScope();
    FullDiskScope(const FullDiskScope&) = delete;
    FullDiskScope& operator=(const FullDiskScope&) = delete;
};

}  // namespace testsupport
