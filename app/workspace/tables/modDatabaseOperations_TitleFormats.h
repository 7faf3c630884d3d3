#pragma once

#include "app/picture/colTitles.h"
#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"

#include <QString>

#include <functional>

namespace modDatabaseOperations {

// Rewrites "Title Formats" from the title sets: one block of 55 + 2 x customCount one-text
// rows per set, in collection order. Every failure is ignored; the sets are not changed.
void SaveTitleFormats(dao::Database& db, const graphics::colTitles& titles, long customCount);

// Replaces the collection by the sets stored in "Title Formats", or by the default sets when
// the table cannot be opened. customCount must be the one the table was saved with. Y and Z
// titles keep only their concentration text in the table; where their stored flag says the
// title does not depend on the analysis, that text is given to every basis again.
void LoadTitleFormats(dao::Database& db, graphics::colTitles& titles, long customCount);

// The row routines of the formats tables ("Title Formats", "Axis Formats"): each handles the
// row numbered by the caller's counter and advances it. AddFormatsRow needs an updatable
// recordset; ReadFormatsRow one indexed on TableIndexer, and gives an empty text for Null.
// ReadFormatsRow returns false and leaves the text as it was when no row has the number.
void AddFormatsRow(dao::Recordset& rs, const QString& text, long& row);
bool ReadFormatsRow(dao::Recordset& rs, QString& text, long& row);

// One pass over the rows of a formats table, in layout order: the writer turns each member into
// its text row, the reader gives each row back to its member. A row that is missing or does
// not convert leaves its member as it was.
class FormatsRows {
public:
    virtual ~FormatsRows() = default;
    virtual void Text(const std::function<QString()>& get, const std::function<void(const QString&)>& set) = 0;
    virtual void Boolean(bool& value) = 0;
    virtual void Long(long& value) = 0;
    virtual void Number(double& value) = 0;
    void Text(QString& value);
};

class FormatsRowWriter : public FormatsRows {
public:
    explicit FormatsRowWriter(dao::Recordset& rs) : m_rs(rs) {}
    using FormatsRows::Text;
    void Text(const std::function<QString()>& get, const std::function<void(const QString&)>& set) override;
    void Boolean(bool& value) override;
    void Long(long& value) override;
    void Number(double& value) override;

private:
    void Write(const QString& text);
    dao::Recordset& m_rs;
    long m_row = 1;
};

class FormatsRowReader : public FormatsRows {
public:
    explicit FormatsRowReader(dao::Recordset& rs) : m_rs(rs) {}
    using FormatsRows::Text;
    void Text(const std::function<QString()>& get, const std::function<void(const QString&)>& set) override;
    void Boolean(bool& value) override;
    void Long(long& value) override;
    void Number(double& value) override;
    // The next row's text; false when it is missing.
    virtual bool Read(QString& text);

private:
    dao::Recordset& m_rs;
    long m_row = 1;
};

// The layouts the formats tables have been kept in: the current one and version 2's, which
// had no ecology text of the second decision type and wrote a few positions to other members
// (see TitleRecord and AxisRecord).
enum class FormatsLayout { Current, VersionTwo };

// The rows of one title set after its key row, closed by the four dependence flags. Version 2
// wrote the z title's northing-depth y position where the easting-depth one belongs, so that
// one keeps what it holds and the other is set twice.
void TitleRecord(FormatsRows& rows, graphics::clsTitles& s, long customCount, FormatsLayout layout = FormatsLayout::Current);

// Opens a formats table for reading and hands over its blocks, blockCount of them, each with
// the text of its key row. A failure, without a message, when the table cannot be opened.
TableStatus ReadFormatsTable(dao::Database& db, const QString& table, int blockCount,
                             const std::function<void(FormatsRowReader& rows, const QString& key)>& readBlock);

// Recreates a formats table ("Title Formats", "Axis Formats") and writes its rows, all or
// nothing: the old table stays when the new one cannot be written whole.
TableStatus RewriteFormatsTable(dao::Database& db, const QString& table,
                                const std::function<void(FormatsRows&)>& writeRows);

} // namespace modDatabaseOperations
