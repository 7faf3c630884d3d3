#pragma once

// The rules of the import wizard's pages, without their windows.

#include "custom/OstrelComponent.h"
#include "custom/setup/OstrelPages.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace ostrel::modOstrelPages {

using MessageSink = std::function<void(const QString& text)>;

// The characters after the last "\" or "/"; the whole text when it holds neither.
QString FileNameWithoutDirectory(const QString& path);
// The 1-based position of the first "."; 0 when there is none.
qint32 LocationOfFirstPeriod(const QString& text);
// The analysis name a comma-delimited file proposes: its name without directory, cut before
// the first "." (the whole name when it holds none).
QString ProposedNameOfTextSource(const QString& path);

// Whether the path can be opened for reading; otherwise the message for the kind of failure
// is shown and the result is false.
bool CheckTheFileName(const QString& path, const MessageSink& message);

// The file page's Next: the checked path, its type and, for a database, the table the user
// picked. Nothing (the page stays) when the path fails its check or no table was picked.
std::optional<SourceChoice> FilePageNext(const QString& path, const TablePicker& picker, const MessageSink& message);

// The file dialog's filter and the name it starts on (empty when the entry ends in "\").
QString SourceFileFilter();
QString BrowseStartName(const QString& entry);

// The column page: the entries of both lists ("(none)" last of the CAS list only), and the
// indexes a selection gives (the CAS list's last entry, or any past the N columns, is -1).
QStringList NameEntries(const QStringList& columnNames);
QStringList CasEntries(const QStringList& columnNames);
qint32 NamesColumnIndexAt(qint32 position);
qint32 CasNumbersColumnIndexAt(qint32 position, qint32 columnCount);

} // namespace ostrel::modOstrelPages
