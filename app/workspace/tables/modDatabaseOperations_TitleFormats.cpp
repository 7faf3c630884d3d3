#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"

#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"

#include <exception>

namespace modDatabaseOperations {

using graphics::clsGraphicalViews;
using graphics::clsPrimaryTitles;
using graphics::clsTitles;

namespace {

const QString kTitleFormats = QStringLiteral("Title Formats");
const QString kFormats = QStringLiteral("Formats");

void BasisTexts(FormatsRows& rows, clsPrimaryTitles& t, long customCount, FormatsLayout layout)
{
    rows.Text([&] { return t.ConcentrationBased(); }, [&](const QString& s) { t.setConcentrationBased(s); });
    rows.Text([&] { return t.HumanHealthBased(); }, [&](const QString& s) { t.setHumanHealthBased(s); });
    rows.Text([&] { return t.EcologyBased(1); }, [&](const QString& s) { t.setEcologyBased(1, s); });
    if (layout != FormatsLayout::VersionTwo)
        rows.Text([&] { return t.EcologyBased(2); }, [&](const QString& s) { t.setEcologyBased(2, s); });
    for (long i = 1; i <= customCount; ++i) {
        const QString key = QString::number(i);
        rows.Text([&] { return t.CustomBased(key); }, [&](const QString& s) { t.setCustomBased(key, s); });
    }
}

void ConcentrationText(FormatsRows& rows, clsPrimaryTitles& t)
{
    rows.Text([&] { return t.ConcentrationBased(); }, [&](const QString& s) { t.setConcentrationBased(s); });
}

void ViewPair(FormatsRows& rows, clsGraphicalViews& x, clsGraphicalViews& y, double clsGraphicalViews::*view)
{
    rows.Number(x.*view);
    rows.Number(y.*view);
}

// The four dependence flags that close a record.
void DependenceFlags(FormatsRows& rows, clsTitles& s)
{
    for (clsPrimaryTitles* t : {&s.Maintitle, &s.XTitle, &s.YTitle, &s.ZTitle}) {
        bool flag = t->AnalysisDependent();
        rows.Boolean(flag);
        t->setAnalysisDependent(flag);
    }
}

} // namespace

void TitleRecord(FormatsRows& rows, clsTitles& s, long n, FormatsLayout layout)
{
    BasisTexts(rows, s.Maintitle, n, layout);
    BasisTexts(rows, s.XTitle, n, layout);
    ConcentrationText(rows, s.YTitle);
    ConcentrationText(rows, s.ZTitle);

    rows.Boolean(s.MainTitleFontBold);
    rows.Boolean(s.MainTitleFontItalic);
    rows.Long(s.MainTitleFontSize);
    rows.Text(s.MainTitleFontName);
    rows.Number(s.MainTitleXPosition);
    rows.Number(s.MainTitleYPosition);

    rows.Boolean(s.XTitleFontBold);
    rows.Boolean(s.XTitleFontItalic);
    rows.Text(s.XTitleFontName);
    for (auto view : {&clsGraphicalViews::GeneralGraph, &clsGraphicalViews::XYView, &clsGraphicalViews::XZView,
                      &clsGraphicalViews::YZView})
        ViewPair(rows, s.XTitleXPosition, s.XTitleYPosition, view);
    rows.Long(s.XTitleFontSize);

    rows.Boolean(s.YTitleFontBold);
    rows.Boolean(s.YTitleFontItalic);
    rows.Text(s.YTitleFontName);
    for (auto view : {&clsGraphicalViews::GeneralGraph, &clsGraphicalViews::XYView, &clsGraphicalViews::XZView,
                      &clsGraphicalViews::YZView})
        ViewPair(rows, s.YTitleXPosition, s.YTitleYPosition, view);
    rows.Long(s.YTitleFontSize);

    // The z title has no graph position, and its views run northing-depth first.
    rows.Boolean(s.ZTitleFontBold);
    rows.Boolean(s.ZTitleFontItalic);
    rows.Text(s.ZTitleFontName);
    ViewPair(rows, s.ZTitleXPosition, s.ZTitleYPosition, &clsGraphicalViews::YZView);
    ViewPair(rows, s.ZTitleXPosition, s.ZTitleYPosition, &clsGraphicalViews::XYView);
    rows.Number(s.ZTitleXPosition.XZView);
    rows.Number(layout == FormatsLayout::VersionTwo ? s.ZTitleYPosition.YZView : s.ZTitleYPosition.XZView);
    rows.Long(s.ZTitleFontSize);
    DependenceFlags(rows, s);
}

void FormatsRows::Text(QString& value)
{
    Text([&] { return value; }, [&](const QString& s) { value = s; });
}

void AddFormatsRow(dao::Recordset& rs, const QString& text, long& row)
{
    rs.AddNew();
    rs.SetField(kFormats, text);
    rs.SetField(QStringLiteral("TableIndexer"), dao::Value(row));
    rs.Update();
    ++row;
}

bool ReadFormatsRow(dao::Recordset& rs, QString& text, long& row)
{
    const long wanted = row++;
    if (!FindRow(rs, wanted))
        return false;
    text = CellText(rs, kFormats).value_or(QString());
    return true;
}

void FormatsRowWriter::Write(const QString& text)
{
    AddFormatsRow(m_rs, text, m_row);
}

void FormatsRowWriter::Text(const std::function<QString()>& get, const std::function<void(const QString&)>&)
{
    Write(get());
}

void FormatsRowWriter::Boolean(bool& value)
{
    Write(StoredBooleanText(value));
}

void FormatsRowWriter::Long(long& value)
{
    Write(StoredLongText(value));
}

void FormatsRowWriter::Number(double& value)
{
    Write(StoredNumberText(value));
}

bool FormatsRowReader::Read(QString& text)
{
    try {
        return ReadFormatsRow(m_rs, text, m_row);
    } catch (const std::exception&) {
        return false;
    }
}

void FormatsRowReader::Text(const std::function<QString()>&, const std::function<void(const QString&)>& set)
{
    QString text;
    if (Read(text))
        set(text);
}

void FormatsRowReader::Boolean(bool& value)
{
    QString text;
    if (Read(text))
        ReadStoredBoolean(text, value);
}

void FormatsRowReader::Long(long& value)
{
    QString text;
    if (Read(text))
        ReadStoredLong(text, value);
}

void FormatsRowReader::Number(double& value)
{
    QString text;
    if (Read(text))
        ReadStoredNumber(text, value);
}

TableStatus RewriteFormatsTable(dao::Database& db, const QString& table,
                                const std::function<void(FormatsRows&)>& writeRows)
{
    try {
        dao::Transaction transaction(db);
        modTableBuilder::CreateTable(
            db, modTableBuilder::DefineTable(
                    table, {DisplayTextField(kFormats), modTableBuilder::LongField(modTableBuilder::TableIndexer)}));
        {
            dao::Recordset rs = modTableBuilder::OpenIndexed(db, table);
            FormatsRowWriter writer(rs);
            writeRows(writer);
            rs.Close();
        }
        transaction.Commit();
    } catch (const std::exception& failure) {
        return TableStatus::Failure(QString(), failure);
    }
    return {};
}

TableStatus ReadFormatsTable(dao::Database& db, const QString& table, int blockCount,
                             const std::function<void(FormatsRowReader& rows, const QString& key)>& readBlock)
{
    std::optional<dao::Recordset> rs;
    try {
        rs.emplace(modTableBuilder::OpenIndexed(db, table));
    } catch (const std::exception& failure) {
        return TableStatus::Failure(QString(), failure);
    }
    FormatsRowReader reader(*rs);
    for (int b = 0; b < blockCount; ++b) {
        QString key;
        reader.Read(key);
        readBlock(reader, key);
    }
    rs->Close();
    return {};
}

void SaveTitleFormats(dao::Database& db, const graphics::colTitles& titles, long customCount)
{
    static_cast<void>(RewriteFormatsTable(db, kTitleFormats, [&](FormatsRows& rows) {
        for (const auto& set : titles) {
            // The writer only reads the set, through the same layout the reader fills.
            clsTitles& s = *set;
            rows.Text(s.Key);
            TitleRecord(rows, s, customCount);
        }
    }));
}

void LoadTitleFormats(dao::Database& db, graphics::colTitles& titles, long customCount)
{
    CreateTitlesCollection(titles);
    const TableStatus read = ReadFormatsTable(db, kTitleFormats, titles.Count(), [&](FormatsRowReader& reader, const QString& key) {
        // A block whose key names no set is read into a set nobody keeps.
        std::shared_ptr<clsTitles> set = titles.Find(key);
        if (!set)
            set = std::make_shared<clsTitles>();
        for (clsPrimaryTitles* t : {&set->Maintitle, &set->XTitle, &set->YTitle, &set->ZTitle})
            t->setAnalysisDependent(true);
        TitleRecord(reader, *set, customCount);
        // The table keeps only the concentration text of the y and z titles: a title that
        // does not depend on the analysis shows that text in every basis.
        for (clsPrimaryTitles* t : {&set->YTitle, &set->ZTitle})
            if (!t->AnalysisDependent())
                t->setConcentrationBased(t->ConcentrationBased());
    });
    if (!read.ok())
        SetDefaultTitles(titles, customCount);
}

} // namespace modDatabaseOperations
