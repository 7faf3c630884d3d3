#include "ecological/terrestrial/ContaminantEditorLogic.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/data/modEntryChecks.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/terrestrial/modEcoRiskRoutines.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/NumberText.h"

#include <cmath>

namespace ecological {

namespace {

using modEntryChecks::AnyNumber;
using modEntryChecks::NonNegative;

const std::array<ContaminantBoxColumn, kContaminantBoxCount> kBoxes{{
    {"txtVF", "VF", NonNegative()},
    {"txtDermal_ABSF", "Dermal_ABSF", NonNegative()},
    {"txtPEF", "PEF", NonNegative()},
    {"txtKow", "Log Kow", AnyNumber()},
    {"txtFoliage_BAF", "Foliage_BAF", NonNegative()},
    {"txtFoliage_Slope", "Foliage_Slope", AnyNumber()},
    {"txtFoliage_Intercept", "Foliage_Intercept", AnyNumber()},
    {"txtSeed_BAF", "Seed_BAF", NonNegative()},
    {"txtSeed_Slope", "Seed_Slope", AnyNumber()},
    {"txtSeed_Intercept", "Seed_Intercept", AnyNumber()},
    {"txtEarthworm_BAF", "Earthworm_BAF", NonNegative()},
    {"txtEarthworm_Slope", "Earthworm_Slope", AnyNumber()},
    {"txtEarthworm_Intercept", "Earthworm_Intercept", AnyNumber()},
    {"txtSoilMammal_BAF", "Soil_Mamm_BAF", NonNegative()},
    {"txtSoilMammal_Slope", "Soil_Mamm_Slope", AnyNumber()},
    {"txtSoilMammal_Intercept", "Soil_Mamm_Intercept", AnyNumber()},
    {"txtDietMammal_BAF", "Diet_Mamm_BAF", NonNegative()},
    {"txtDietMammal_Slope", "Diet_Mamm_Slope", AnyNumber()},
    {"txtDietMammal_Intercept", "Diet_Mamm_Intercept", AnyNumber()},
}};

const std::array<const char*, kContaminantGroupCount> kGroups{
    {"Volatile?", "Foliage_Model", "Seed_Model", "Earthworm_Model", "Mammal_Model"}};

const QString kTable = QString::fromLatin1(kSoilBenchmarks);
const QString kKey = QStringLiteral("Analyte");

// What each code of a group means, by code.
QStringList CodeNames(int group)
{
    if (group == GroupVolatile)
        return {"Non-Volatile", "Volatile"};
    if (group == GroupMammal)
        return {"Soil -> Mammal Custom BAF", "Soil -> Mammal Regression", "Diet -> Mammal Custom BAF",
                "Diet -> Mammal Regression"};
    return {"Custom BAF", "Kow-based model", "Tissue Regression"};
}

int CodeOf(int group, int button)
{
    return group == GroupVolatile ? (button == 0 ? 1 : 0) : button;
}

// The button a stored code chooses: none for a code outside the group or a word.
std::optional<int> ButtonOf(int group, const modDatabaseRoutines::KeyedValue& stored)
{
    double code = 0;
    const dao::Value& value = stored.value;
    if (stored.outcome == modDatabaseRoutines::KeyedReadOutcome::Found && !value.isNull() &&
        !(value.type() == dao::ValueType::Text && value.toString().trimmed().isEmpty())) {
        if (value.type() == dao::ValueType::Text ? !runtime::TryParseNumber(value.toString().trimmed(), code)
                                                 : false)
            return std::nullopt;
        if (value.type() != dao::ValueType::Text)
            code = value.toDouble();
    }
    // An empty value or a failed read counts as 0.
    if (!modEntryChecks::InRange(ContaminantGroupRange(group), code))
        return std::nullopt;
    // The volatility buttons stand in the other order of their codes.
    return CodeOf(group, int(code));
}

QString ModelText(int group, const std::optional<int>& button)
{
    if (!button)
        return {};
    return CodeNames(group).value(CodeOf(group, *button));
}

QString KeptBlankMessage(const QString& message)
{
    QString kept = message;
    kept.replace(QStringLiteral("It has been reset to a blank value."), QStringLiteral("The stored value is kept."));
    return kept;
}

}  // namespace

const std::array<ContaminantBoxColumn, kContaminantBoxCount>& ContaminantBoxColumns()
{
    return kBoxes;
}

const std::array<const char*, kContaminantGroupCount>& ContaminantGroupColumns()
{
    return kGroups;
}

modEntryChecks::ValueRange ContaminantGroupRange(int group)
{
    return modEntryChecks::Codes(CodeNames(group));
}

modEntryChecks::ValueRange ContaminantColumnRange(const QString& column)
{
    for (const ContaminantBoxColumn& box : kBoxes)
        if (column == QLatin1String(box.column))
            return box.range;
    for (int g = 0; g < kContaminantGroupCount; ++g)
        if (column == QLatin1String(kGroups.at(std::size_t(g))))
            return ContaminantGroupRange(g);
    return modEntryChecks::AnyNumber();
}

ContaminantParameters LoadContaminantParameters(dao::Database& database, const QString& analyte)
{
    ContaminantParameters shown;
    for (int i = 0; i < kContaminantBoxCount; ++i) {
        QString text;
        bool ok = false;
        modDatabaseRoutines::RetrieveStringByKey(analyte, database, kTable, kKey,
                                                 QString::fromLatin1(kBoxes.at(std::size_t(i)).column), text, ok);
        double value = 0;
        if (runtime::TryParseNumber(text.trimmed(), value))
            text = runtime::GeneralNumberText(value);
        shown.boxes.at(std::size_t(i)) = text;
    }
    for (int g = 0; g < kContaminantGroupCount; ++g)
        shown.choices.at(std::size_t(g)) = ButtonOf(
            g, modDatabaseRoutines::ReadKeyedValue(analyte, database, kTable, kKey,
                                                   QString::fromLatin1(kGroups.at(std::size_t(g)))));
    double factor = 0;
    bool ok = false;
    modEcoRiskRoutines::RetrievePlantKowBAF(analyte, database, kTable, factor, ok);
    if (ok)
        shown.plantKowFactor = runtime::GeneralNumberText(modScreeningArithmetic::RoundForDisplay(factor));
    ok = false;
    modEcoRiskRoutines::RetrieveEarthwormKowBAF(analyte, database, kTable, factor, ok);
    if (ok)
        shown.earthwormKowFactor = runtime::GeneralNumberText(modScreeningArithmetic::RoundForDisplay(factor));
    return shown;
}

std::array<std::optional<bool>, kContaminantBoxCount> ContaminantBoxesEnabled(const ContaminantChoices& choices)
{
    std::array<std::optional<bool>, kContaminantBoxCount> enabled{};
    if (const auto& volatility = choices[GroupVolatile]) {
        enabled[BoxVF] = *volatility == 0;
        enabled[BoxPEF] = true;
    }
    const std::pair<ContaminantGroup, int> plants[] = {
        {GroupFoliage, BoxFoliageBAF}, {GroupSeed, BoxSeedBAF}, {GroupEarthworm, BoxEarthwormBAF}};
    for (const auto& [group, baf] : plants) {
        if (const auto& model = choices[group]) {
            enabled[std::size_t(baf)] = *model == 0;
            enabled[std::size_t(baf + 1)] = *model == 2;
            enabled[std::size_t(baf + 2)] = *model == 2;
        }
    }
    if (const auto& mammal = choices[GroupMammal]) {
        enabled[BoxSoilMammalBAF] = *mammal == 0;
        enabled[BoxSoilMammalSlope] = enabled[BoxSoilMammalIntercept] = *mammal == 1;
        enabled[BoxDietMammalBAF] = *mammal == 2;
        enabled[BoxDietMammalSlope] = enabled[BoxDietMammalIntercept] = *mammal == 3;
    }
    return enabled;
}

ContaminantSaveOutcome SaveContaminantParameters(dao::Database& database, const QString& analyte,
                                                 const ContaminantTexts& boxes, const ContaminantChoices& choices)
{
    ContaminantSaveOutcome outcome;
    outcome.boxes = boxes;
    const ContaminantParameters stored = LoadContaminantParameters(database, analyte);
    std::array<bool, kContaminantBoxCount> accepted{};
    bool allPassed = true;
    for (int i = 0; i < kContaminantBoxCount; ++i) {
        const ContaminantBoxColumn& box = kBoxes.at(std::size_t(i));
        const QString column = QString::fromLatin1(box.column);
        const modEntryChecks::EntryCheck check =
            modEntryChecks::ValidateEntry(boxes.at(std::size_t(i)), column, box.range);
        accepted.at(std::size_t(i)) = check.ok;
        allPassed = allPassed && check.ok;
        if (check.ok) {
            outcome.boxes.at(std::size_t(i)) = check.text;
        } else {
            outcome.boxes.at(std::size_t(i)) = stored.boxes.at(std::size_t(i));
            outcome.messages << KeptBlankMessage(check.message);
        }
    }
    const modDatabaseRoutines::KeyedValue record =
        modDatabaseRoutines::ReadKeyedValue(analyte, database, kTable, kKey, kKey);
    if (record.outcome != modDatabaseRoutines::KeyedReadOutcome::Found) {
        outcome.messages << QStringLiteral("\"%1\" has no record of %2, so nothing was saved.").arg(kTable, analyte);
        return outcome;
    }
    try {
        dao::Recordset table = database.OpenRecordset(kTable, dao::RecordsetType::Table);
        dao::Transaction transaction(database);
        for (int i = 0; i < kContaminantBoxCount; ++i) {
            if (!accepted.at(std::size_t(i)))
                continue;
            const QString column = QString::fromLatin1(kBoxes.at(std::size_t(i)).column);
            const QString& text = outcome.boxes.at(std::size_t(i));
            double value = 0;
            if (text.trimmed().isEmpty() || !runtime::TryParseNumber(text.trimmed().toUpper(), value))
                modDatabaseRoutines::SaveEmptyByIndexSeek(table, kKey, analyte, column);
            else
                modDatabaseRoutines::SaveDoubleByIndexSeek(value, table, kKey, analyte, column);
        }
        for (int g = 0; g < kContaminantGroupCount; ++g)
            if (const auto& button = choices.at(std::size_t(g)))
                modDatabaseRoutines::SaveLongByIndexSeek(CodeOf(g, *button), table, kKey, analyte,
                                                         QString::fromLatin1(kGroups.at(std::size_t(g))));
        transaction.Commit();
        table.Close();
        outcome.ok = allPassed;
    } catch (const dao::DaoError& error) {
        outcome.messages << QStringLiteral("The parameters of %1 could not be saved in \"%2\" (%3); nothing was "
                                           "saved.")
                                .arg(analyte, kTable, error.description());
    }
    return outcome;
}

void FillContaminantSummary(const QString& analyte, const ContaminantParameters& shown,
                            const runtime::TextMeasure& measure, runtime::GridContents& grid)
{
    const ContaminantTexts& b = shown.boxes;
    const ContaminantChoices& c = shown.choices;
    const QString bio = QStringLiteral("(mg/kg)/(mg/kg)");
    const std::vector<std::array<QString, 3>> rows{
        {analyte + QStringLiteral(" Parameters"), "Value", "Units"},
        {"Dermal Contact Absorption Fraction", b[BoxDermalABSF], "mg/mg"},
        {"Volatile Type", c[GroupVolatile] == 1 ? QStringLiteral("Non-Volatile") : QStringLiteral("Volatile"), ""},
        {"Volatilization Factor", b[BoxVF], "m3/kg"},
        {"Particulate Emission Factor", b[BoxPEF], "kg/m3"},
        {"log Octanol-Water Partitioning Coefficient", b[BoxLogKow], "(mg/L)/(mg/L)"},
        {"Foliage Model Type", ModelText(GroupFoliage, c[GroupFoliage]), ""},
        {"Foliage Custom Bio Accumulation Factor", b[BoxFoliageBAF], bio},
        {"Foliage Kow-based Bio Accumulation Factor", shown.plantKowFactor, bio},
        {"Foliage Slope", b[BoxFoliageSlope], ""},
        {"Foliage Intercept", b[BoxFoliageIntercept], ""},
        {"Seed Model Type", ModelText(GroupSeed, c[GroupSeed]), ""},
        {"Seed Custom Bio Accumulation Factor", b[BoxSeedBAF], bio},
        {"Seed Kow-based Bio Accumulation Factor", shown.plantKowFactor, bio},
        {"Seed Slope", b[BoxSeedSlope], ""},
        {"Seed Intercept", b[BoxSeedIntercept], ""},
        {"Earthworm Model Type", ModelText(GroupEarthworm, c[GroupEarthworm]), ""},
        {"Earthworm Custom Bio Accumulation Factor", b[BoxEarthwormBAF], bio},
        {"Earthworm Kow-based Bio Accumulation Factor", shown.earthwormKowFactor, bio},
        {"Earthworm Slope", b[BoxEarthwormSlope], ""},
        {"Earthworm Intercept", b[BoxEarthwormIntercept], ""},
        {"Mammal Model Type", ModelText(GroupMammal, c[GroupMammal]), ""},
        {"Soil -> Mammal Bio Accumulation Factor", b[BoxSoilMammalBAF], bio},
        {"Soil -> Mammal Slope", b[BoxSoilMammalSlope], ""},
        {"Soil -> Mammal Intercept", b[BoxSoilMammalIntercept], ""},
        {"Diet -> Mammal Bio Accumulation Factor", b[BoxDietMammalBAF], bio},
        {"Diet -> Mammal Slope", b[BoxDietMammalSlope], ""},
        {"Diet -> Mammal Intercept", b[BoxDietMammalIntercept], ""},
    };
    grid.Clear();
    grid.SetRows(int(rows.size()));
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int col = 0; col < 3; ++col) {
            const QString& text = rows[std::size_t(r)][std::size_t(col)];
            grid.SetText(r, col, text);
            const int width = int(std::lround(1.25 * measure(text)));
            if (width > grid.ColWidth(col))
                grid.SetColWidth(col, width);
        }
}

}  // namespace ecological
