#pragma once

// The custom values table: one text field per source column, in column order, then the key
// TableIndexer numbering the rows from 1 in the order the source gives them.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace ostrel::modCustomValuesTable {

using MessageSink = std::function<void(const QString& text)>;

// Builds the table analysisName from the source (fileType 3: the comma-delimited file, whose
// records must each hold one field per header name; 1: the table tableName of the database
// file, copied field by field by name), all or nothing: false, after one message naming the
// file and the cause, leaves no table behind. A table of that name that exists already is
// refused and never touched.
bool ConvertSourceToCustomValuesTable(dao::Database& workspace, const QString& fileName, const QString& tableName,
                                      const QStringList& headerNames, qint32 fileType, const QString& analysisName,
                                      const MessageSink& message);

} // namespace ostrel::modCustomValuesTable
