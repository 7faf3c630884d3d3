#pragma once

// The shipped reference databases beside the program and the CSV files they were built from.

#include "data/reference/ReferenceDatabases.h"
#include "platform/dao/Database.h"

#include <QDir>

namespace reference::test {

inline QString ProgramFolder()
{
    return QStringLiteral(PLEXA_PROGRAM_BUILD_FOLDER);
}

inline QString CsvFolder()
{
    return QStringLiteral(PLEXA_REFERENCE_CSV_FOLDER);
}

inline dao::Database OpenShipped(const QString& fileName)
{
    return dao::DbEngine::OpenDatabase(QDir(ProgramFolder()).filePath(fileName), true);
}

// The number a CSV cell stands for in a reader that takes Null as 0.
inline double CellNumber(const CsvTable& table, std::size_t row, const QString& column)
{
    const dao::Value value = NumberCell(table, row, column);
    return value.isNull() ? 0.0 : value.toDouble();
}

}  // namespace reference::test
