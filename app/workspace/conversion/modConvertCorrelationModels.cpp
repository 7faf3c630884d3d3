#include "app/workspace/conversion/modConvertCorrelationModels.h"

#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modConvertCutoffTables.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Transaction.h"

#include <array>
#include <vector>

namespace modConvertCorrelationModels {

namespace {

using Structure = clsBaseCorrelationModelParameters;

// What a value of the old layouts sets in one structure.
enum class Target { MajorRange, MinorRange, HorizontalAngle, VerticalAngle, Rotation, StructureId, Contribution, ZAnisotropy };

void Apply(Structure& structure, Target target, double value)
{
    switch (target) {
    case Target::MajorRange: structure.setMajorRange(value); break;
    case Target::MinorRange: structure.setMinorRange(value); break;
    case Target::HorizontalAngle: structure.setHorizontalAngle(value); break;
    case Target::VerticalAngle: structure.setVerticalAngle(value); break;
    case Target::Rotation: structure.setRotationAboutMajorAxis(value); break;
    case Target::StructureId: structure.setStructureId(qint32(value)); break;
    case Target::Contribution: structure.setContribution(value); break;
    case Target::ZAnisotropy:
        // The vertical range from the ratio and the major range read before it.
        structure.setZRange(value == modOldValues::Unset ? modOldValues::Unset : value * structure.MajorRange());
        break;
    }
}

Structure& StructureOf(clsBasicCorrelationModel& model, int s)
{
    return s == 1 ? model.FirstModel() : model.SecondModel();
}

clsBasicCorrelationModel& ModelOf(const colBasicCorrelationModels& models, qint32 slot)
{
    return *models.Item(slot + 1);
}

bool Unused(const colBasicCorrelationModels& models, qint32 slot)
{
    return slot > 0 && ModelOf(models, slot).lsCutoffKey() == modModeling::PlaceholderCutoffKey();
}

// A value of one structure: a whole number for the structure type (halves to the even
// neighbour), a number otherwise; an empty vertical ratio counts as -999, and so does any
// empty number of an unused slot.
template <class Field>
double ReadValue(const OldTable& table, const Field& field, Target target, bool unused)
{
    if (target == Target::StructureId)
        return unused ? table.LongOr(field, qint32(modOldValues::Unset)) : table.Long(field);
    if (target == Target::ZAnisotropy || unused)
        return table.DoubleOr(field, modOldValues::Unset);
    return table.Double(field);
}

// The version-1 blocks in reading order.
struct Block {
    qint32 firstRow;
    Target target;
};
const std::array<Block, 8> kVersionOneBlocks = {{{35, Target::MajorRange},
                                                  {79, Target::MinorRange},
                                                  {123, Target::HorizontalAngle},
                                                  {211, Target::VerticalAngle},
                                                  {255, Target::ZAnisotropy},
                                                  {299, Target::Rotation},
                                                  {343, Target::StructureId},
                                                  {387, Target::Contribution}}};

// The version-2 columns: table (1 first, 2 second), stem and target, in reading order.
struct Column {
    int table;
    const char* stem;
    Target target;
};
const std::array<Column, 8> kVersionTwoColumns = {{{1, "Aa_Structure_", Target::MajorRange},
                                                   {1, "Am_Structure_", Target::MinorRange},
                                                   {1, "Ang_Structure_", Target::HorizontalAngle},
                                                   {2, "ZAng_Structure_", Target::VerticalAngle},
                                                   {2, "Rotation_Structure_", Target::Rotation},
                                                   {2, "It_Structure_", Target::StructureId},
                                                   {2, "Cc_Structure_", Target::Contribution},
                                                   {2, "ZAnis_Structure_", Target::ZAnisotropy}}};

void ConvertModels(dao::Database& db, void (*reader)(dao::Database&, qint32, colStructuralModels&, colIndicatorCutoffs&))
{
    dao::Transaction transaction(db);
    const qint32 n = ReadOldContaminantCount(db);
    colStructuralModels models;
    for (qint32 i = 1; i <= n; ++i)
        models.Add(QString::number(i));
    colIndicatorCutoffs cutoffs;
    modConvertCutoffTables::LoadConvertedCutoffs(db, n, cutoffs);
    modDatabaseOperations::CreateCorrelationModelingTable(db);
    reader(db, n, models, cutoffs);
    modDatabaseOperations::SaveAllCorrelationModels(db, n, models);
    transaction.Commit();
}

}  // namespace

void ReadVersionOneCorrelationTables(dao::Database& db, qint32 n, colStructuralModels& models, colIndicatorCutoffs& cutoffs)
{
    // Keys first: a slot's key tells whether an empty cell may stand for "not set".
    for (qint32 c = 1; c <= n; ++c) {
        const QString key = QString::number(c);
        const clsIndicatorCutoffs& own = *cutoffs.Item(key);
        for (qint32 k = 1; k <= modModeling::HighestCutoffSlot; ++k)
            ModelOf(models.Item(key)->BasicCorrelationModels(), k)
                .setlsCutoffKey(modConvertCutoffTables::SlotKeyOfCutoff(own.CutoffValue(k)));
    }
    ReadOldNumberedTables(db, QStringLiteral("Correlation Table "), 7, n, [&](OldTable& old, const std::vector<qint32>& owners) {
        const int columns = int(owners.size()) - 1;
        std::vector<const colBasicCorrelationModels*> owner(owners.size());
        for (int j = 1; j <= columns; ++j)
            owner[std::size_t(j)] = &models.Item(QString::number(owners[std::size_t(j)]))->BasicCorrelationModels();
        for (qint32 k = 0; k <= modModeling::HighestCutoffSlot; ++k) {
            old.SeekRow(13 + k);
            for (int j = 1; j <= columns; ++j) {
                const colBasicCorrelationModels& slotSet = *owner[std::size_t(j)];
                ModelOf(slotSet, k).setNugget(Unused(slotSet, k) ? old.DoubleOr(j, modOldValues::Unset) : old.Double(j));
            }
        }
        for (const Block& block : kVersionOneBlocks) {
            for (qint32 k = 0; k <= modModeling::HighestCutoffSlot; ++k) {
                for (int s = 1; s <= 2; ++s) {
                    old.SeekRow(block.firstRow + 4 * k + s - 1);
                    for (int j = 1; j <= columns; ++j) {
                        const colBasicCorrelationModels& slotSet = *owner[std::size_t(j)];
                        Apply(StructureOf(ModelOf(slotSet, k), s), block.target,
                              ReadValue(old, j, block.target, Unused(slotSet, k)));
                    }
                }
            }
        }
    });
}

void ReadVersionTwoCorrelationModel(OldTable& first, OldTable& second, qint32 contaminantIndex,
                                    colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs)
{
    // Slots 1 to the count carry their cut-off's text, whatever the value.
    for (qint32 k = 1; k <= modModeling::HighestCutoffSlot; ++k)
        ModelOf(models, k).setlsCutoffKey(k <= cutoffs.NumberOfCutoffs() ? modModeling::CutoffKey(cutoffs.CutoffValue(k))
                                                                          : modModeling::PlaceholderCutoffKey());
    first.SeekRow(contaminantIndex);
    second.SeekRow(contaminantIndex);
    for (qint32 k = 0; k <= modModeling::HighestCutoffSlot; ++k) {
        clsBasicCorrelationModel& model = ModelOf(models, k);
        const bool unused = Unused(models, k);
        const QString nugget = modTableBuilder::NumberedName(QStringLiteral("Nugget "), k);
        model.setNugget(unused ? first.DoubleOr(nugget, modOldValues::Unset) : first.Double(nugget));
        for (const Column& column : kVersionTwoColumns) {
            const OldTable& table = column.table == 1 ? first : second;
            for (int s = 1; s <= 2; ++s) {
                const QString field = QStringLiteral("%1%2_NestedModel_%3").arg(QLatin1String(column.stem)).arg(k).arg(s);
                Apply(StructureOf(model, s), column.target, ReadValue(table, field, column.target, unused));
            }
        }
    }
}

void ReadVersionTwoCorrelationTables(dao::Database& db, qint32 n, colStructuralModels& models, colIndicatorCutoffs& cutoffs)
{
    ReadOldTablePair(db, QStringLiteral("First Correlation Modeling Table"), QStringLiteral("Second Correlation Modeling Table"),
                     n, [&](OldTable& first, OldTable& second, qint32 c) {
                         const QString key = QString::number(c);
                         ReadVersionTwoCorrelationModel(first, second, c, models.Item(key)->BasicCorrelationModels(),
                                                        *cutoffs.Item(key));
                     });
}

void ConvertVersionOneCorrelationModels(dao::Database& db)
{
    ConvertModels(db, &ReadVersionOneCorrelationTables);
}

void ConvertVersionTwoCorrelationModels(dao::Database& db)
{
    ConvertModels(db, &ReadVersionTwoCorrelationTables);
}

}  // namespace modConvertCorrelationModels
