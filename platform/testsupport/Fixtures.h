#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace testsupport {

// A real Access 97 (Jet 3) database, the Northwind sample (see fixtures/access97/README.md).
// Tests copy it before changing it.
QString AccessFixturePath();

// The rows of a table of an Access file as `mdb-export -T "%Y-%m-%d %H:%M:%S" FILE TABLE`
// (Debian package mdbtools) prints them, the header left out: text unquoted, an empty value
// as none. Nothing when mdb-export does not run.
using MdbRows = std::vector<std::vector<std::optional<QString>>>;
MdbRows MdbExport(const QString& path, const QString& table);

}  // namespace testsupport
