#include "app/workspace/conversion/modConvertLegends.h"

#include "app/picture/modDefaultLegends.h"
#include "app/workspace/conversion/modConvertFormats.h"
#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"
#include "app/workspace/tables/modDatabaseOperations_Legends.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <map>
#include <optional>
#include <vector>

namespace modConvertLegends {

using graphics::clsLegend;
using graphics::colLegends;

namespace {

const QString kLegendKeys = QStringLiteral("Legend Keys");
const QString kDefaultContinuous = QStringLiteral("Default Continuous");

// The cells of an old "Legend Collection", by row number: one text a field (nothing for Null).
using OldCells = std::map<qint32, std::vector<std::optional<QString>>>;

std::optional<OldCells> ReadCells(dao::Database& db, int& fieldCount)
{
    OldCells cells;
    const bool read = modTableBuilder::IgnoringFailure([&] {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("Legend Collection"), dao::RecordsetType::Table);
        fieldCount = rs.FieldCount();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const dao::Value key = rs.Fields(modTableBuilder::TableIndexer).Value();
            qint32 row = 0;
            if (!modTableBuilder::IgnoringFailure([&] { row = modTableBuilder::TextAsWholeNumber(key); }))
                continue;
            std::vector<std::optional<QString>> values;
            for (int f = 0; f < fieldCount; ++f) {
                const dao::Value v = rs.Fields(f).Value();
                values.push_back(v.isNull() ? std::nullopt : std::optional<QString>(v.toString()));
            }
            cells[row] = std::move(values);
        }
        rs.Close();
    });
    if (!read)
        return std::nullopt;
    return cells;
}

// The legend of one field; every cell that is missing or does not convert is passed over.
std::shared_ptr<clsLegend> LegendOfField(const OldCells& cells, int field)
{
    auto cell = [&](qint32 row) -> std::optional<QString> {
        const auto found = cells.find(row);
        if (found == cells.end())
            return std::nullopt;
        return found->second[std::size_t(field)];
    };
    auto number = [&](qint32 row, auto set) {
        double value = 0;
        if (const auto text = cell(row); text && modDatabaseOperations::ReadStoredNumber(*text, value))
            set(value);
    };
    auto whole = [&](qint32 row, auto set) {
        long value = 0;
        if (const auto text = cell(row); text && modDatabaseOperations::ReadStoredLong(*text, value))
            set(value);
    };
    auto legend = std::make_shared<clsLegend>();
    if (const auto key = cell(1))
        legend->setKey(*key);
    whole(2, [&](long v) { legend->setStyle(static_cast<graphics::LegendStyle>(v)); });
    if (const auto font = cell(3))
        legend->setFontName(*font);
    whole(4, [&](long v) { legend->setFontSize(std::int32_t(v)); });
    if (const auto format = cell(5))
        legend->setNumberFormat(*format);
    if (const auto even = cell(6)) {
        bool value = false;
        if (modDatabaseOperations::ReadStoredBoolean(*even, value))
            legend->setEvenSpacing(value);
    }
    // A count larger than the table's rows cannot be a count of this table's categories.
    const qint32 lastRow = cells.empty() ? 0 : cells.rbegin()->first;
    whole(7, [&](long v) {
        if (v > 0 && v <= lastRow)
            legend->setNumberOfCategories(std::int32_t(v));
    });
    number(8, [&](double v) { legend->setVirtualCategoryTop(v); });
    number(9, [&](double v) { legend->setVirtualCategoryBottom(v); });
    const qint32 n = legend->NumberOfCategories();
    for (qint32 k = 1; k <= n; ++k) {
        number(9 + k, [&](double v) { legend->setCategoryThreshold(k, v); });
        number(9 + n + k, [&](double v) { legend->setCategoryColor(k, v); });
    }
    modTableBuilder::IgnoringFailure([&] { legend->BuildTheColorPalette(); });
    return legend;
}

}  // namespace

bool ReadOldLegendKeys(dao::Database& db, OldLegendKeys& keys)
{
    keys.fill(QString());
    std::optional<dao::Recordset> rs;
    if (!modTableBuilder::IgnoringFailure([&] { rs.emplace(modTableBuilder::OpenIndexed(db, kLegendKeys)); }))
        return false;
    for (qint32 i = 1; i <= 46; ++i)
        modTableBuilder::IgnoringFailure([&] {
            if (modDatabaseOperations::FindRow(*rs, i))
                keys[std::size_t(i)] = rs->Fields(0).Value().isNull() ? QString() : rs->Fields(0).Value().toString();
        });
    modTableBuilder::IgnoringFailure([&] { rs->Close(); });
    return true;
}

void ConvertLegendKeys(dao::Database& db)
{
    OldLegendKeys old;
    const bool found = ReadOldLegendKeys(db, old);
    graphics::PictureLegendKeyArray keys(0, graphics::kPictureLegendKeyCount);
    for (qint32 code = 1; code <= graphics::kPictureLegendKeyCount; ++code)
        keys(code) = kDefaultContinuous;
    if (found)
        for (qint32 oldCode = 1; oldCode <= 46; ++oldCode)
            if (const qint32 code = modConvertFormats::OldPictureCodeMap(oldCode); code != 0)
                keys(code) = old[std::size_t(oldCode)];
    modDatabaseOperations::SaveLegendKeys(db, keys);
}

bool ReadOldLegendCollection(dao::Database& db, colLegends& legends)
{
    int fieldCount = 0;
    const std::optional<OldCells> cells = ReadCells(db, fieldCount);
    if (!cells)
        return false;
    legends = colLegends();
    for (int field = 1; field < fieldCount; ++field) {
        const std::shared_ptr<clsLegend> legend = LegendOfField(*cells, field);
        // A key already taken keeps the legend that has it.
        modTableBuilder::IgnoringFailure([&] { legends.Add(legend, legend->Key()); });
        if (field == 2)
            modTableBuilder::IgnoringFailure([&] { graphics::AddScaleLegends(legends); });
    }
    return true;
}

void ConvertLegendCollection(dao::Database& db)
{
    colLegends legends;
    graphics::PictureLegendKeyArray unusedKeys;
    colLegends defaults;
    graphics::CreateDefaultLegends(unusedKeys, defaults);
    if (!ReadOldLegendCollection(db, legends))
        legends = defaults;
    for (const auto& legend : defaults)
        if (!legends.Contains(legend->Key()))
            legends.Add(legend, legend->Key());
    modDatabaseOperations::SaveLegendCollection(db, legends);

    if (!db.TableDefs().Contains(kLegendKeys))
        return;
    graphics::PictureLegendKeyArray keys(0, graphics::kPictureLegendKeyCount);
    if (modDatabaseOperations::LoadLegendKeys(db, keys).ok() && !modDatabaseOperations::RepairLegendKeys(keys, legends).empty())
        modDatabaseOperations::SaveLegendKeys(db, keys);
}

}  // namespace modConvertLegends
