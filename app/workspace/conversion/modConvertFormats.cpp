#include "app/workspace/conversion/modConvertFormats.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modDatabaseOperations_AxisFormats.h"
#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <array>
#include <optional>

namespace modConvertFormats {

using graphics::clsAxisFormats;
using graphics::clsPrimaryTitles;
using graphics::clsTitles;

namespace {

// The rows of one old record, read in layout order. A missing row ends the reading for good:
// it and every later member keep what they hold, and Missing() tells the walk to stop.
class OldRecordRows : public modDatabaseOperations::FormatsRowReader {
public:
    using FormatsRowReader::FormatsRowReader;

    bool Missing() const { return m_missing; }
    bool Read(QString& text) override
    {
        if (m_missing)
            return false;
        m_missing = !FormatsRowReader::Read(text);
        return !m_missing;
    }
    void Skip(long rows)
    {
        QString unused;
        for (long i = 0; i < rows && Read(unused); ++i) {
        }
    }

private:
    bool m_missing = false;
};

// Walks the records of an old formats table. find gives the set of a current code (null when
// there is none); read fills a set from the rows after its key row.
template <class Set, class Find, class Read>
void WalkOldRecords(dao::Database& db, const QString& table, int setCount, long recordRows, Find find, Read read)
{
    std::optional<dao::Recordset> rs;
    if (!modTableBuilder::IgnoringFailure([&] { rs.emplace(modTableBuilder::OpenIndexed(db, table)); }))
        return;
    OldRecordRows rows(*rs);
    for (int record = 0; record < setCount; ++record) {
        QString keyText;
        if (!rows.Read(keyText))
            break;
        long oldCode = -1;
        std::shared_ptr<Set> set;
        if (modDatabaseOperations::ReadStoredLong(keyText, oldCode) && OldPictureCodeMap(qint32(oldCode)) != 0)
            set = find(QString::number(OldPictureCodeMap(qint32(oldCode))));
        if (!set) {
            rows.Skip(recordRows - 1);
            continue;
        }
        read(rows, *set);
        if (rows.Missing())
            break;
    }
    modTableBuilder::IgnoringFailure([&] { rs->Close(); });
}

// The number of custom analyses of the workspace's "AnalysisTypeTable" (0 when it cannot be
// read: a new object holds the three built-in analyses).
long CustomAnalysisCount(dao::Database& db)
{
    clsAnalysisTypes types;
    static_cast<void>(modDatabaseOperations::LoadAnalysisTypeTable(db, types));
    return std::max<long>(0, types.Number() - 3);
}

}  // namespace

qint32 OldPictureCodeMap(qint32 oldCode)
{
    static const std::array<qint32, 47> map = [] {
        std::array<qint32, 47> m{};
        for (qint32 c = 1; c <= 11; ++c)
            m[std::size_t(c)] = c;
        m[16] = 12;
        m[17] = 13;
        m[22] = 14;
        m[23] = 21;
        m[32] = 22;
        m[43] = 17;
        m[44] = 18;
        m[45] = 19;
        m[46] = 20;
        return m;
    }();
    return oldCode < 0 || oldCode > 46 ? 0 : map[std::size_t(oldCode)];
}

void ReadVersionTwoTitleFormats(dao::Database& db, graphics::colTitles& titles, long customCount)
{
    WalkOldRecords<clsTitles>(
        db, QStringLiteral("Title Formats"), titles.Count(), 53 + 2 * customCount,
        [&](const QString& key) { return titles.Find(key); },
        [&](OldRecordRows& rows, clsTitles& set) {
            // Each text row belongs to its own basis only: a title that does not depend on the
            // analysis would copy every text to all of them.
            for (clsPrimaryTitles* t : {&set.Maintitle, &set.XTitle, &set.YTitle, &set.ZTitle})
                t->setAnalysisDependent(true);
            modDatabaseOperations::TitleRecord(rows, set, customCount, modDatabaseOperations::FormatsLayout::VersionTwo);
        });
}

void ReadVersionTwoAxisFormats(dao::Database& db, graphics::colAxisFormats& formats, long customCount)
{
    WalkOldRecords<clsAxisFormats>(
        db, QStringLiteral("Axis Formats"), formats.Count(), 41 + customCount,
        [&](const QString& key) { return formats.Find(key); },
        [&](OldRecordRows& rows, clsAxisFormats& set) {
            set.LegendNumberFormat.setAnalysisDependent(true);
            modDatabaseOperations::AxisRecord(rows, set, customCount, modDatabaseOperations::FormatsLayout::VersionTwo);
        });
}

namespace {

// The current table with the default sets for n custom analyses, overwritten by the old
// records when there are any to read.
void WriteTitleFormats(dao::Database& db, long n, bool readOldRecords)
{
    graphics::colTitles titles;
    modDatabaseOperations::CreateTitlesCollection(titles);
    modDatabaseOperations::SetDefaultTitles(titles, n);
    if (readOldRecords)
        ReadVersionTwoTitleFormats(db, titles, n);
    modDatabaseOperations::SaveTitleFormats(db, titles, n);
}

void WriteAxisFormats(dao::Database& db, long n, bool readOldRecords)
{
    graphics::colAxisFormats formats;
    modDatabaseOperations::CreateAxisFormatsCollection(formats);
    modDatabaseOperations::SetDefaultAxisFormats(formats, n);
    if (readOldRecords)
        ReadVersionTwoAxisFormats(db, formats, n);
    modDatabaseOperations::SaveAxisFormats(db, formats, n);
}

}  // namespace

void ConvertVersionTwoTitleFormats(dao::Database& db)
{
    WriteTitleFormats(db, CustomAnalysisCount(db), true);
}

void ConvertVersionTwoAxisFormats(dao::Database& db)
{
    WriteAxisFormats(db, CustomAnalysisCount(db), true);
}

void ResetVersionOneTitleFormats(dao::Database& db)
{
    WriteTitleFormats(db, 0, false);
}

void ResetVersionOneAxisFormats(dao::Database& db)
{
    WriteAxisFormats(db, 0, false);
}

}  // namespace modConvertFormats
