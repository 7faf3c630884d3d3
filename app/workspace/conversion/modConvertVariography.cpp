#include "app/workspace/conversion/modConvertVariography.h"

#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colSetOfVariographyParameters.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modConvertCutoffTables.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Transaction.h"

#include <array>
#include <memory>
#include <vector>

namespace modConvertVariography {

namespace {

using Slot = clsVariographyParameters;
using DoubleSetter = void (Slot::*)(double);
using TextSetter = void (Slot::*)(const QString&);

// A quantity kept per direction: the setters of both directions and its version-2 stem.
struct Directional {
    DoubleSetter major;
    DoubleSetter minor;
    const char* stem;
};

// The six numeric directional quantities, in the order of the old layouts.
const std::array<Directional, 6> kDirectional = {{
    {&Slot::setMajorDirectionHorizontalAngle, &Slot::setMinorDirectionHorizontalAngle, "Angle_Cutoff"},
    {&Slot::setMajorDirectionHorizontalAngleTolerance, &Slot::setMinorDirectionHorizontalAngleTolerance, "Tolerance_Cutoff"},
    {&Slot::setMajorDirectionHorizontalBandwidth, &Slot::setMinorDirectionHorizontalBandwidth, "Bandwidth_Cutoff"},
    {&Slot::setMajorDirectionZAngle, &Slot::setMinorDirectionZAngle, "ZAngle_Cutoff"},
    {&Slot::setMajorDirectionZAngleTolerance, &Slot::setMinorDirectionZAngleTolerance, "ZTolerance_Cutoff"},
    {&Slot::setMajorDirectionZBandwidth, &Slot::setMinorDirectionZBandwidth, "ZBandwidth_Cutoff"},
}};
const std::array<TextSetter, 2> kCaption = {&Slot::setMajorDirectionCaption, &Slot::setMinorDirectionCaption};

// The keys of slotSet 0 to 10 made from a contaminant's cut-offs.
std::array<QString, 11> SlotKeys(const clsIndicatorCutoffs& cutoffs)
{
    std::array<QString, 11> keys;
    keys[0] = modModeling::OrdinaryKrigingKey();
    for (qint32 k = 1; k <= modModeling::HighestCutoffSlot; ++k)
        keys[std::size_t(k)] = modConvertCutoffTables::SlotKeyOfCutoff(cutoffs.CutoffValue(k));
    return keys;
}

bool Unused(const std::array<QString, 11>& keys, qint32 slot)
{
    return slot > 0 && keys[std::size_t(slot)] == modModeling::PlaceholderCutoffKey();
}

Slot& SlotOf(const colVariographyParameters& slotSet, qint32 slot)
{
    return *slotSet.Item(slot + 1);
}

void SetLag(Slot& s, qint32 quantity, double value)
{
    if (quantity == 1) {
        s.setMajorDirectionLagLength(value);
        s.setMinorDirectionLagLength(value);
    } else {
        s.setMajorDirectionLagTolerance(value);
        s.setMinorDirectionLagTolerance(value);
    }
}

// One version-1 column: the contaminant that owns it, its slotSet and their keys.
struct OwnedColumn {
    std::shared_ptr<colVariographyParameters> slotSet;
    std::array<QString, 11> keys;
};

void ConvertVariography(dao::Database& db,
                        void (*reader)(dao::Database&, colSetOfVariographyParameters&, colIndicatorCutoffs&, qint32))
{
    dao::Transaction transaction(db);
    const qint32 n = ReadOldContaminantCount(db);
    colSetOfVariographyParameters sets;
    for (qint32 i = 1; i <= n; ++i)
        sets.Add(std::make_shared<clsSetOfVariographyParameters>(), QString::number(i));
    colIndicatorCutoffs cutoffs;
    modConvertCutoffTables::LoadConvertedCutoffs(db, n, cutoffs);
    reader(db, sets, cutoffs, n);
    modDatabaseOperations::CreateVariographyTable(db);
    modDatabaseOperations::SaveAllVariographyParameters(db, n, sets);
    transaction.Commit();
}

}  // namespace

void ReadVersionOneVariographyTables(dao::Database& db, colSetOfVariographyParameters& sets, colIndicatorCutoffs& cutoffs,
                                     qint32 n)
{
    ReadOldNumberedTables(db, QStringLiteral("Variography Table "), 6, n, [&](OldTable& old, const std::vector<qint32>& owners) {
        const int columns = int(owners.size()) - 1;
        std::vector<OwnedColumn> owner(owners.size());
        for (int j = 1; j <= columns; ++j) {
            const QString key = QString::number(owners[std::size_t(j)]);
            owner[std::size_t(j)] = {sets.Item(key)->VariographyParameterCollection(), SlotKeys(*cutoffs.Item(key))};
        }
        // An empty cell is "not set" only in a slot without a cut-off.
        auto number = [&](int j, qint32 slot) {
            return Unused(owner[std::size_t(j)].keys, slot) ? old.DoubleOr(j, modOldValues::Unset) : old.Double(j);
        };
        for (qint32 s = 0; s <= modModeling::HighestCutoffSlot; ++s) {
            old.SeekRow(24 + s);
            for (int j = 1; j <= columns; ++j) {
                const qint32 lags = Unused(owner[std::size_t(j)].keys, s) ? old.LongOr(j, qint32(modOldValues::Unset))
                                                                           : old.Long(j);
                Slot& slot = SlotOf(*owner[std::size_t(j)].slotSet, s);
                slot.setMajorDirectionLagNumber(lags);
                slot.setMinorDirectionLagNumber(lags);
            }
        }
        for (qint32 quantity = 1; quantity <= 2; ++quantity) {
            for (qint32 s = 0; s <= modModeling::HighestCutoffSlot; ++s) {
                old.SeekRow(24 + 11 * quantity + s);
                for (int j = 1; j <= columns; ++j)
                    SetLag(SlotOf(*owner[std::size_t(j)].slotSet, s), quantity, number(j, s));
            }
        }
        qint32 row = 100;
        for (const Directional& q : kDirectional) {
            for (qint32 s = 0; s <= modModeling::HighestCutoffSlot; ++s) {
                for (DoubleSetter set : {q.major, q.minor}) {
                    old.SeekRow(++row);
                    for (int j = 1; j <= columns; ++j)
                        (SlotOf(*owner[std::size_t(j)].slotSet, s).*set)(number(j, s));
                }
                row += 2;
            }
        }
        for (qint32 s = 0; s <= modModeling::HighestCutoffSlot; ++s) {
            for (TextSetter set : kCaption) {
                old.SeekRow(++row);
                for (int j = 1; j <= columns; ++j)
                    (SlotOf(*owner[std::size_t(j)].slotSet, s).*set)(old.TextOrEmpty(j));
            }
            row += 2;
        }
        for (int j = 1; j <= columns; ++j)
            for (qint32 k = 1; k <= modModeling::HighestCutoffSlot; ++k)
                SlotOf(*owner[std::size_t(j)].slotSet, k).setCutoffKey(owner[std::size_t(j)].keys[std::size_t(k)]);
    });
}

void ReadVersionTwoVariographyRow(OldTable& first, OldTable& second, qint32 contaminantIndex, colVariographyParameters& slotSet,
                                  const clsIndicatorCutoffs& cutoffs)
{
    const std::array<QString, 11> keys = SlotKeys(cutoffs);
    auto number = [&](OldTable& table, const QString& column, qint32 s) {
        return Unused(keys, s) ? table.DoubleOr(column, modOldValues::Unset) : table.Double(column);
    };
    auto directed = [](const char* stem, qint32 s, int d) {
        return QStringLiteral("%1%2_Direction_%3").arg(QLatin1String(stem)).arg(s).arg(d);
    };
    first.SeekRow(contaminantIndex);
    for (qint32 s = 0; s <= modModeling::HighestCutoffSlot; ++s) {
        Slot& slot = SlotOf(slotSet, s);
        const QString lagNumber = modTableBuilder::NumberedName(QStringLiteral("LagNumber_Cutoff_"), s);
        const qint32 lags = Unused(keys, s) ? first.LongOr(lagNumber, qint32(modOldValues::Unset)) : first.Long(lagNumber);
        slot.setMajorDirectionLagNumber(lags);
        slot.setMinorDirectionLagNumber(lags);
        SetLag(slot, 1, number(first, modTableBuilder::NumberedName(QStringLiteral("LagDistance_Cutoff_"), s), s));
        SetLag(slot, 2, number(first, modTableBuilder::NumberedName(QStringLiteral("LagTol_Cutoff_"), s), s));
        for (std::size_t q = 0; q < 2; ++q) {
            (slot.*kDirectional[q].major)(number(first, directed(kDirectional[q].stem, s, 1), s));
            (slot.*kDirectional[q].minor)(number(first, directed(kDirectional[q].stem, s, 2), s));
        }
    }
    second.SeekRow(contaminantIndex);
    for (qint32 s = 0; s <= modModeling::HighestCutoffSlot; ++s) {
        Slot& slot = SlotOf(slotSet, s);
        for (std::size_t q = 2; q < kDirectional.size(); ++q) {
            (slot.*kDirectional[q].major)(number(second, directed(kDirectional[q].stem, s, 1), s));
            (slot.*kDirectional[q].minor)(number(second, directed(kDirectional[q].stem, s, 2), s));
        }
        (slot.*kCaption[0])(second.TextOrEmpty(directed("Legend_Cutoff", s, 1)));
        (slot.*kCaption[1])(second.TextOrEmpty(directed("Legend_Cutoff", s, 2)));
    }
    for (qint32 k = 1; k <= modModeling::HighestCutoffSlot; ++k)
        SlotOf(slotSet, k).setCutoffKey(keys[std::size_t(k)]);
}

void ReadVersionTwoVariographyTables(dao::Database& db, colSetOfVariographyParameters& sets, colIndicatorCutoffs& cutoffs,
                                     qint32 n)
{
    ReadOldTablePair(db, QStringLiteral("First Variography Table"), QStringLiteral("Second Variography Table"), n,
                     [&](OldTable& first, OldTable& second, qint32 i) {
                         const QString key = QString::number(i);
                         ReadVersionTwoVariographyRow(first, second, i, *sets.Item(key)->VariographyParameterCollection(),
                                                      *cutoffs.Item(key));
                     });
}

void ConvertVersionOneVariographyTables(dao::Database& db)
{
    ConvertVariography(db, &ReadVersionOneVariographyTables);
}

void ConvertVersionTwoVariographyTables(dao::Database& db)
{
    ConvertVariography(db, &ReadVersionTwoVariographyTables);
}

}  // namespace modConvertVariography
