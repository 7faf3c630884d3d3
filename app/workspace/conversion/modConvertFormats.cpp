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
using graphics::clsGraphicalViews;
using graphics::clsPrimaryTitles;
using graphics::clsTitles;
using modDatabaseOperations::FormatsRows;

namespace {

// The rows of one old record, read in layout order. A missing row ends the reading for good:
// it and every later member keep what they hold, and Missing() tells the walk to stop.
class OldRecordRows : public FormatsRows {
public:
    explicit OldRecordRows(dao::Recordset& rs) : m_rs(rs) {}
    using FormatsRows::Text;

    bool Missing() const { return m_missing; }
    // The next row's text; false when there is none (from then on nothing more is read).
    bool Next(QString& text)
    {
        if (m_missing)
            return false;
        const bool found = modTableBuilder::IgnoringFailure([&] {
            if (!modDatabaseOperations::ReadFormatsRow(m_rs, text, m_row))
                throw std::runtime_error("no row");
        });
        m_missing = !found;
        return found;
    }
    void Skip(long rows)
    {
        QString unused;
        for (long i = 0; i < rows && Next(unused); ++i) {
        }
    }

    void Text(const std::function<QString()>&, const std::function<void(const QString&)>& set) override
    {
        QString text;
        if (Next(text))
            set(text);
    }
    void Boolean(bool& value) override
    {
        QString text;
        if (Next(text))
            modDatabaseOperations::ReadStoredBoolean(text, value);
    }
    void Long(long& value) override
    {
        QString text;
        if (Next(text))
            modDatabaseOperations::ReadStoredLong(text, value);
    }
    void Number(double& value) override
    {
        QString text;
        if (Next(text))
            modDatabaseOperations::ReadStoredNumber(text, value);
    }

private:
    dao::Recordset& m_rs;
    long m_row = 1;
    bool m_missing = false;
};

// The texts an old record keeps of a title: concentration, human health, ecology of the
// first decision type, then one per custom analysis.
void OldBasisTexts(FormatsRows& rows, clsPrimaryTitles& t, long n)
{
    rows.Text([&] { return t.ConcentrationBased(); }, [&](const QString& s) { t.setConcentrationBased(s); });
    rows.Text([&] { return t.HumanHealthBased(); }, [&](const QString& s) { t.setHumanHealthBased(s); });
    rows.Text([&] { return t.EcologyBased(1); }, [&](const QString& s) { t.setEcologyBased(1, s); });
    for (long i = 1; i <= n; ++i) {
        const QString key = QString::number(i);
        rows.Text([&] { return t.CustomBased(key); }, [&](const QString& s) { t.setCustomBased(key, s); });
    }
}

void ConcentrationText(FormatsRows& rows, clsPrimaryTitles& t)
{
    rows.Text([&] { return t.ConcentrationBased(); }, [&](const QString& s) { t.setConcentrationBased(s); });
}

// The font and the four view positions of the x or y title.
void OldAxisTitle(FormatsRows& rows, bool& bold, bool& italic, QString& font, clsGraphicalViews& x, clsGraphicalViews& y,
                  long& size)
{
    rows.Boolean(bold);
    rows.Boolean(italic);
    rows.Text(font);
    for (auto view : {&clsGraphicalViews::GeneralGraph, &clsGraphicalViews::XYView, &clsGraphicalViews::XZView,
                      &clsGraphicalViews::YZView}) {
        rows.Number(x.*view);
        rows.Number(y.*view);
    }
    rows.Long(size);
}

// An old title record after its key row.
void OldTitleRecord(FormatsRows& rows, clsTitles& s, long n)
{
    OldBasisTexts(rows, s.Maintitle, n);
    OldBasisTexts(rows, s.XTitle, n);
    ConcentrationText(rows, s.YTitle);
    ConcentrationText(rows, s.ZTitle);

    rows.Boolean(s.MainTitleFontBold);
    rows.Boolean(s.MainTitleFontItalic);
    rows.Long(s.MainTitleFontSize);
    rows.Text(s.MainTitleFontName);
    rows.Number(s.MainTitleXPosition);
    rows.Number(s.MainTitleYPosition);

    OldAxisTitle(rows, s.XTitleFontBold, s.XTitleFontItalic, s.XTitleFontName, s.XTitleXPosition, s.XTitleYPosition,
                 s.XTitleFontSize);
    OldAxisTitle(rows, s.YTitleFontBold, s.YTitleFontItalic, s.YTitleFontName, s.YTitleXPosition, s.YTitleYPosition,
                 s.YTitleFontSize);

    rows.Boolean(s.ZTitleFontBold);
    rows.Boolean(s.ZTitleFontItalic);
    rows.Text(s.ZTitleFontName);
    rows.Number(s.ZTitleXPosition.YZView);
    rows.Number(s.ZTitleYPosition.YZView);
    rows.Number(s.ZTitleXPosition.XYView);
    rows.Number(s.ZTitleYPosition.XYView);
    rows.Number(s.ZTitleXPosition.XZView);
    rows.Number(s.ZTitleYPosition.YZView);  // the older layout wrote this view's y position twice
    rows.Long(s.ZTitleFontSize);

    for (clsPrimaryTitles* t : {&s.Maintitle, &s.XTitle, &s.YTitle, &s.ZTitle}) {
        bool flag = t->AnalysisDependent();
        rows.Boolean(flag);
        t->setAnalysisDependent(flag);
    }
}

// An old axis-format record after its key row.
void OldAxisRecord(FormatsRows& rows, clsAxisFormats& s, long n)
{
    rows.Boolean(s.XAxisFontBold);
    rows.Boolean(s.XAxisFontItalic);
    rows.Text(s.XAxisFontName);
    rows.Long(s.XAxisFontSize);
    rows.Number(s.XAxisYPosition.GeneralGraph);
    rows.Number(s.XAxisXPosition.XYView);
    rows.Number(s.XAxisYPosition.XYView);
    rows.Number(s.ZAxisXPosition.XZView);  // set again by the z axis's own rows below
    rows.Number(s.ZAxisYPosition.XZView);

    rows.Boolean(s.YAxisFontBold);
    rows.Boolean(s.YAxisFontItalic);
    rows.Text(s.YAxisFontName);
    rows.Long(s.YAxisFontSize);
    rows.Number(s.YAxisXPosition.GeneralGraph);
    rows.Number(s.YAxisXPosition.XYView);
    rows.Number(s.YAxisYPosition.XYView);
    rows.Number(s.YAxisXPosition.YZView);
    rows.Number(s.YAxisYPosition.YZView);

    rows.Boolean(s.ZAxisFontBold);
    rows.Boolean(s.ZAxisFontItalic);
    rows.Text(s.ZAxisFontName);
    rows.Long(s.ZAxisFontSize);
    rows.Number(s.ZAxisXPosition.GeneralGraph);
    rows.Number(s.ZAxisXPosition.XZView);
    rows.Number(s.ZAxisYPosition.XZView);
    rows.Number(s.ZAxisXPosition.YZView);
    rows.Number(s.ZAxisYPosition.YZView);

    rows.Text(s.XAxisNumberFormat);
    rows.Text(s.YAxisNumberFormat);
    rows.Text(s.ZAxisNumberFormat);

    rows.Boolean(s.LegendAxisFontBold);
    rows.Boolean(s.LegendAxisFontItalic);
    rows.Text(s.LegendAxisFontName);
    rows.Long(s.LegendAxisFontSize);
    rows.Number(s.LegendAxisXPosition);
    rows.Number(s.LegendAxisYPosition);

    clsPrimaryTitles& legend = s.LegendNumberFormat;
    rows.Text([&] { return legend.ConcentrationBased(); }, [&](const QString& t) { legend.setConcentrationBased(t); });
    rows.Text([&] { return legend.EcologyBased(1); }, [&](const QString& t) { legend.setEcologyBased(1, t); });
    rows.Text([&] { return legend.HumanHealthBased(); }, [&](const QString& t) { legend.setHumanHealthBased(t); });
    for (long i = 1; i <= n; ++i) {
        const QString key = QString::number(i);
        rows.Text([&] { return legend.CustomBased(key); }, [&](const QString& t) { legend.setCustomBased(key, t); });
    }
    bool dependent = legend.AnalysisDependent();
    rows.Boolean(dependent);
    legend.setAnalysisDependent(dependent);
}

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
        if (!rows.Next(keyText))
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
            OldTitleRecord(rows, set, customCount);
        });
}

void ReadVersionTwoAxisFormats(dao::Database& db, graphics::colAxisFormats& formats, long customCount)
{
    WalkOldRecords<clsAxisFormats>(
        db, QStringLiteral("Axis Formats"), formats.Count(), 41 + customCount,
        [&](const QString& key) { return formats.Find(key); },
        [&](OldRecordRows& rows, clsAxisFormats& set) {
            set.LegendNumberFormat.setAnalysisDependent(true);
            OldAxisRecord(rows, set, customCount);
        });
}

void ConvertVersionTwoTitleFormats(dao::Database& db)
{
    const long n = CustomAnalysisCount(db);
    graphics::colTitles titles;
    modDatabaseOperations::CreateTitlesCollection(titles);
    modDatabaseOperations::SetDefaultTitles(titles, n);
    ReadVersionTwoTitleFormats(db, titles, n);
    modDatabaseOperations::SaveTitleFormats(db, titles, n);
}

void ConvertVersionTwoAxisFormats(dao::Database& db)
{
    const long n = CustomAnalysisCount(db);
    graphics::colAxisFormats formats;
    modDatabaseOperations::CreateAxisFormatsCollection(formats);
    modDatabaseOperations::SetDefaultAxisFormats(formats, n);
    ReadVersionTwoAxisFormats(db, formats, n);
    modDatabaseOperations::SaveAxisFormats(db, formats, n);
}

void ResetVersionOneTitleFormats(dao::Database& db)
{
    graphics::colTitles titles;
    modDatabaseOperations::CreateTitlesCollection(titles);
    modDatabaseOperations::SetDefaultTitles(titles, 0);
    modDatabaseOperations::SaveTitleFormats(db, titles, 0);
}

void ResetVersionOneAxisFormats(dao::Database& db)
{
    graphics::colAxisFormats formats;
    modDatabaseOperations::CreateAxisFormatsCollection(formats);
    modDatabaseOperations::SetDefaultAxisFormats(formats, 0);
    modDatabaseOperations::SaveAxisFormats(db, formats, 0);
}

}  // namespace modConvertFormats
