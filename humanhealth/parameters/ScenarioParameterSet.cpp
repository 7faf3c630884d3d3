#include "humanhealth/parameters/ScenarioParameterSet.h"

#include "humanhealth/pathways/PathwayCheck.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <cmath>
#include <limits>

namespace humanhealth {

namespace {

const QString kTableIndexer = QStringLiteral("TableIndexer");
const QString kValueColumn = QStringLiteral("Value");

} // namespace

ScenarioParameterSet::ScenarioParameterSet(int numberOfRows)
    : numberOfRows_(numberOfRows), texts_(std::size_t(numberOfRows + 1))
{
}

qint32 ScenarioParameterSet::InformationValue(const QString& asInformationType) const
{
    if (asInformationType == QLatin1String("Description"))
        return 1;
    if (asInformationType == QLatin1String("Unit"))
        return 2;
    if (asInformationType == QLatin1String("Symbol"))
        return 3;
    return 0;
}

const QString& ScenarioParameterSet::Attribute(int row, const QString& asInformationType) const
{
    return texts_.at(RuntimeFault::CheckSubscript(row, 0, numberOfRows_))[std::size_t(InformationValue(asInformationType))];
}

void ScenarioParameterSet::SetAttribute(int row, const QString& asInformationType, const QString& text)
{
    texts_.at(RuntimeFault::CheckSubscript(row, 0, numberOfRows_))[std::size_t(InformationValue(asInformationType))] = text;
}

double ScenarioParameterSet::AbsentValue()
{
    return std::numeric_limits<double>::quiet_NaN();
}

bool ScenarioParameterSet::IsAbsent(double value)
{
    return std::isnan(value);
}

dao::Value ScenarioParameterSet::CellOfValue(double value)
{
    return IsAbsent(value) ? dao::Value() : dao::Value(value);
}

double ScenarioParameterSet::NumberOfValueCell(const dao::Value& cell)
{
    switch (cell.type()) {
    case dao::ValueType::Null:
        return AbsentValue();
    case dao::ValueType::Date:
        return NotANumberValue();
    case dao::ValueType::Text: {
        const QString text = cell.toString().trimmed();
        if (text.isEmpty())
            return AbsentValue();
        double number = 0.0;
        return runtime::TryParseNumber(text, number) && std::isfinite(number) ? number : NotANumberValue();
    }
    default: {
        const double number = cell.toDouble();
        return std::isfinite(number) ? number : NotANumberValue();
    }
    }
}

void ScenarioParameterSet::LoadAllParametersAttributesFromRecordset(dao::Recordset& aScenarioTable)
{
    static const QString columns[] = {QStringLiteral("Description"), QStringLiteral("Unit"), QStringLiteral("Symbol")};
    for (int row = 1; row <= numberOfRows_; ++row) {
        aScenarioTable.Seek(QStringLiteral("="), {qint32(row)});
        auto& texts = texts_[std::size_t(row)];
        for (int type = 1; type <= 3; ++type)
            texts[std::size_t(type)].clear();
        for (int type = 1; type <= 3; ++type) {
            const dao::Value cell = aScenarioTable.Fields(columns[type - 1]).Value();
            if (!cell.isNull())
                texts[std::size_t(type)] = cell.toString();
        }
    }
}

void ScenarioParameterSet::SeekRow(dao::Recordset& table, int row)
{
    if (table.Index().compare(kTableIndexer, Qt::CaseInsensitive) != 0)
        table.SetIndex(kTableIndexer);
    table.Seek(QStringLiteral("="), {qint32(row)});
}

void ScenarioParameterSet::FillArray(StringArray2& asArray, const std::function<double(int)>& valueOfRow) const
{
    asArray.Resize(numberOfRows_ + 1, 4);
    asArray(1, 1) = QStringLiteral("Description");
    asArray(1, 2) = QStringLiteral("Unit");
    asArray(1, 3) = QStringLiteral("Symbol");
    asArray(1, 4) = QStringLiteral("Value");
    for (int row = 1; row <= numberOfRows_; ++row) {
        const auto& texts = texts_[std::size_t(row)];
        for (int type = 1; type <= 3; ++type)
            asArray(row + 1, type) = texts[std::size_t(type)];
        const double value = valueOfRow(row);
        asArray(row + 1, 4) = IsAbsent(value) ? QString() : runtime::GeneralNumberText(value);
    }
}

// ---- per land use and medium kind ------------------------------------------------------------

LandUseScenarioParameters::LandUseScenarioParameters(int numberOfRows, QString firstMediumColumn,
                                                     QString secondMediumColumn)
    : ScenarioParameterSet(numberOfRows),
      firstMediumColumn_(std::move(firstMediumColumn)),
      secondMediumColumn_(std::move(secondMediumColumn)),
      values_(std::size_t(kLandUses * kMediumKinds * (numberOfRows + 1)), AbsentValue())
{
}

std::size_t LandUseScenarioParameters::Offset(qint32 landUse, qint32 mediumKind, int row) const
{
    const std::size_t l = RuntimeFault::CheckSubscript(landUse, 0, kLandUses - 1);
    const std::size_t k = RuntimeFault::CheckSubscript(mediumKind, 0, kMediumKinds - 1);
    const std::size_t r = RuntimeFault::CheckSubscript(row, 0, NumberOfRows());
    return (l * kMediumKinds + k) * std::size_t(NumberOfRows() + 1) + r;
}

double LandUseScenarioParameters::Value(qint32 alScenarioID, qint32 alMediumKind, int row) const
{
    return values_[Offset(alScenarioID, alMediumKind, row)];
}

void LandUseScenarioParameters::SetValue(qint32 alScenarioID, qint32 alMediumKind, int row, double value)
{
    values_[Offset(alScenarioID, alMediumKind, row)] = value;
}

void LandUseScenarioParameters::LoadAllParametersFromRecordset(qint32 alScenarioID, qint32 alMediaId,
                                                               dao::Recordset& aScenarioTable)
{
    Offset(alScenarioID, alMediaId, 0);  // out-of-range indexes fault before any row is read
    for (int row = 1; row <= NumberOfRows(); ++row) {
        SeekRow(aScenarioTable, row);
        double& value = values_[Offset(alScenarioID, alMediaId, row)];
        value = AbsentValue();
        value = NumberOfValueCell(aScenarioTable.Fields(kValueColumn).Value());
    }
}

void LandUseScenarioParameters::ReturnAllParametersToARecordset(qint32 alScenarioID, dao::Recordset& aScenarioTable) const
{
    Offset(alScenarioID, 0, 0);
    for (int row = 1; row <= NumberOfRows(); ++row) {
        SeekRow(aScenarioTable, row);
        aScenarioTable.Edit();
        aScenarioTable.SetField(firstMediumColumn_, CellOfValue(Value(alScenarioID, 1, row)));
        aScenarioTable.SetField(secondMediumColumn_, CellOfValue(Value(alScenarioID, 2, row)));
        aScenarioTable.Update();
    }
}

void LandUseScenarioParameters::ProduceParametersAndAttributesInAnArray(qint32 alScenarioID, qint32 alMediumKind,
                                                                        StringArray2& asArray) const
{
    Offset(alScenarioID, alMediumKind, 0);
    FillArray(asArray, [&](int row) { return Value(alScenarioID, alMediumKind, row); });
}

// ---- one value per row -----------------------------------------------------------------------

SingleScenarioParameters::SingleScenarioParameters(int numberOfRows)
    : ScenarioParameterSet(numberOfRows), values_(std::size_t(numberOfRows + 1), AbsentValue())
{
}

double SingleScenarioParameters::Value(int row) const
{
    return values_[RuntimeFault::CheckSubscript(row, 0, NumberOfRows())];
}

void SingleScenarioParameters::SetValue(int row, double value)
{
    values_[RuntimeFault::CheckSubscript(row, 0, NumberOfRows())] = value;
}

void SingleScenarioParameters::ProduceParametersAndAttributesInAnArray(StringArray2& asArray) const
{
    FillArray(asArray, [&](int row) { return Value(row); });
}

} // namespace humanhealth
