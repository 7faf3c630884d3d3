#include "app/workspace/tables/modDatabaseOperations_Variography.h"

#include "app/modelling/parameters/clsSetOfVariographyParameters.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/modelling/parameters/colSetOfVariographyParameters.h"
#include "app/modelling/parameters/colVariographyParameters.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/runtime/NumberText.h"

#include <stdexcept>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString VariographyTable = QStringLiteral("Variography Table");
constexpr qint32 SlotCount = modModeling::HighestCutoffSlot + 1;
constexpr qint32 GroupSize = 2 * SlotCount;

using Slot = clsVariographyParameters;
enum Direction { Major = 1, Minor = 2 };

// One group of 22 fields: a value of each direction of each slot.
struct Group {
    QString stem;
    bool directionSpelledOut;  // "Angle_Cutoff0_Direction_1" rather than "LagNumber_Cutoff_01"
    dao::FieldType type;
    bool allowZeroLength;
    dao::Value (*get)(const Slot&, Direction);
    void (*set)(Slot&, Direction, const dao::Value&);
};

template <double (Slot::*GetMajor)() const, void (Slot::*SetMajor)(double), double (Slot::*GetMinor)() const,
          void (Slot::*SetMinor)(double)>
Group DoubleGroup(const char* stem, bool directionSpelledOut)
{
    return {QString::fromLatin1(stem), directionSpelledOut, dao::FieldType::Double, false,
            [](const Slot& s, Direction d) { return dao::Value(d == Major ? (s.*GetMajor)() : (s.*GetMinor)()); },
            [](Slot& s, Direction d, const dao::Value& v) { (s.*(d == Major ? SetMajor : SetMinor))(v.toDouble()); }};
}

// The ten groups in the order of the table.
const std::vector<Group>& Groups()
{
    static const std::vector<Group> groups = {
        {QStringLiteral("LagNumber_Cutoff_"), false, dao::FieldType::Long, false,
         [](const Slot& s, Direction d) {
             return dao::Value(d == Major ? s.MajorDirectionLagNumber() : s.MinorDirectionLagNumber());
         },
         [](Slot& s, Direction d, const dao::Value& v) {
             d == Major ? s.setMajorDirectionLagNumber(v.toLong()) : s.setMinorDirectionLagNumber(v.toLong());
         }},
        DoubleGroup<&Slot::MajorDirectionLagLength, &Slot::setMajorDirectionLagLength, &Slot::MinorDirectionLagLength,
                    &Slot::setMinorDirectionLagLength>("LagDistance_Cutoff_", false),
        DoubleGroup<&Slot::MajorDirectionLagTolerance, &Slot::setMajorDirectionLagTolerance,
                    &Slot::MinorDirectionLagTolerance, &Slot::setMinorDirectionLagTolerance>("LagTol_Cutoff_", false),
        DoubleGroup<&Slot::MajorDirectionHorizontalAngle, &Slot::setMajorDirectionHorizontalAngle,
                    &Slot::MinorDirectionHorizontalAngle, &Slot::setMinorDirectionHorizontalAngle>("Angle_Cutoff", true),
        DoubleGroup<&Slot::MajorDirectionHorizontalAngleTolerance, &Slot::setMajorDirectionHorizontalAngleTolerance,
                    &Slot::MinorDirectionHorizontalAngleTolerance, &Slot::setMinorDirectionHorizontalAngleTolerance>(
            "Tolerance_Cutoff", true),
        DoubleGroup<&Slot::MajorDirectionHorizontalBandwidth, &Slot::setMajorDirectionHorizontalBandwidth,
                    &Slot::MinorDirectionHorizontalBandwidth, &Slot::setMinorDirectionHorizontalBandwidth>(
            "Bandwidth_Cutoff", true),
        DoubleGroup<&Slot::MajorDirectionZAngle, &Slot::setMajorDirectionZAngle, &Slot::MinorDirectionZAngle,
                    &Slot::setMinorDirectionZAngle>("ZAngle_Cutoff", true),
        DoubleGroup<&Slot::MajorDirectionZAngleTolerance, &Slot::setMajorDirectionZAngleTolerance,
                    &Slot::MinorDirectionZAngleTolerance, &Slot::setMinorDirectionZAngleTolerance>(
            "ZTolerance_Cutoff", true),
        DoubleGroup<&Slot::MajorDirectionZBandwidth, &Slot::setMajorDirectionZBandwidth,
                    &Slot::MinorDirectionZBandwidth, &Slot::setMinorDirectionZBandwidth>("ZBandwidth_Cutoff", true),
        {QStringLiteral("Legend_Cutoff"), true, dao::FieldType::Text, true,
         [](const Slot& s, Direction d) {
             return dao::Value(d == Major ? s.MajorDirectionCaption() : s.MinorDirectionCaption());
         },
         [](Slot& s, Direction d, const dao::Value& v) {
             const QString caption = modTableBuilder::RequiredText(v);
             d == Major ? s.setMajorDirectionCaption(caption) : s.setMinorDirectionCaption(caption);
         }},
    };
    return groups;
}

QString KeyField(qint32 slot)
{
    return modTableBuilder::NumberedName(QStringLiteral("CutoffKey "), slot);
}

QString GroupField(const Group& group, qint32 slot, Direction direction)
{
    const QString stemAndSlot = modTableBuilder::NumberedName(group.stem, slot);
    if (group.directionSpelledOut)
        return modTableBuilder::NumberedName(stemAndSlot + QStringLiteral("_Direction_"), direction);
    return modTableBuilder::NumberedName(stemAndSlot, direction);
}

// The slots of a set by position 1 to 11.
Slot& SlotOf(const clsSetOfVariographyParameters& set, qint32 slot)
{
    return *set.VariographyParameterCollection()->Item(slot + 1);
}

}  // namespace

QString VariographyFieldName(qint32 position)
{
    if (position == 1)
        return modTableBuilder::TableIndexer;
    if (position >= 2 && position <= 1 + SlotCount)
        return KeyField(position - 2);
    const qint32 offset = position - 2 - SlotCount;
    if (offset < 0 || offset >= qint32(Groups().size()) * GroupSize)
        throw std::out_of_range("Variography Table has fields 1 to 232");
    const qint32 within = offset % GroupSize;
    return GroupField(Groups()[std::size_t(offset / GroupSize)], within / 2, within % 2 == 0 ? Major : Minor);
}

void CreateVariographyTable(dao::Database& db)
{
    std::vector<dao::Field> fields{modTableBuilder::LongField(modTableBuilder::TableIndexer)};
    for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot)
        fields.push_back(modTableBuilder::TextField(KeyField(slot)));
    for (const Group& group : Groups()) {
        for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
            for (Direction direction : {Major, Minor}) {
                dao::Field field(GroupField(group, slot, direction), group.type);
                field.SetAllowZeroLength(group.allowZeroLength);
                fields.push_back(field);
            }
        }
    }
    db.TableDefs().Append(modTableBuilder::DefineTable(VariographyTable, fields));
}

void WriteDefaultVariographyParameters(dao::Database& db, qint32 count)
{
    if (count < 1)
        return;
    clsSetOfVariographyParameters defaults;
    SetDefaultVariographyParameters(defaults);
    SaveVariographyParameters(db, 1, defaults);
    modTableBuilder::CopyKeyedRow(db, VariographyTable, 1, 2, count);
}

void SaveVariographyParameters(dao::Database& db, qint32 contaminantIndex, const clsSetOfVariographyParameters& set)
{
    modTableBuilder::SaveKeyedRow(db, VariographyTable, contaminantIndex, [&](dao::Recordset& row) {
        for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
            const Slot& parameters = SlotOf(set, slot);
            row.SetField(KeyField(slot), parameters.CutoffKey());
            for (const Group& group : Groups()) {
                for (Direction direction : {Major, Minor})
                    row.SetField(GroupField(group, slot, direction), group.get(parameters, direction));
            }
        }
    });
}

void SaveAllVariographyParameters(dao::Database& db, qint32 count, const colSetOfVariographyParameters& sets)
{
    for (qint32 i = 1; i <= count; ++i)
        SaveVariographyParameters(db, i, *sets.Item(QString::number(i)));
}

void LoadVariographyParameters(dao::Database& db, qint32 contaminantIndex, clsSetOfVariographyParameters& set)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, VariographyTable);
    modTableBuilder::SeekRow(table, contaminantIndex);
    for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot)
        SlotOf(set, slot).setCutoffKey(modTableBuilder::RequiredText(table.Fields(KeyField(slot)).Value()));
    for (const Group& group : Groups()) {
        for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
            for (Direction direction : {Major, Minor})
                group.set(SlotOf(set, slot), direction, table.Fields(GroupField(group, slot, direction)).Value());
        }
    }
    table.Close();
}

void SetDefaultVariographyParameters(clsSetOfVariographyParameters& set)
{
    SlotOf(set, 0).setCutoffKey(QStringLiteral("OK"));
    for (qint32 slot = 1; slot <= modModeling::HighestCutoffSlot; ++slot)
        SlotOf(set, slot).setCutoffKey(runtime::NumberToText(-1E+20));
    for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot)
        ClearVariographyParameters(SlotOf(set, slot));
}

void ClearVariographyParameters(clsVariographyParameters& parameters)
{
    parameters.ClearParameters();
}

}  // namespace modDatabaseOperations
