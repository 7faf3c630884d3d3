#include "app/workspace/conversion/modConvertCutoffTables.h"

#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Transaction.h"

#include <memory>

namespace modConvertCutoffTables {

void ReadOldCutoffTables(dao::Database& db, colIndicatorCutoffs& cutoffs)
{
    // The keys run from 1 to the number of sets.
    const qint32 n = cutoffs.Count();
    ReadOldNumberedTables(db, QStringLiteral("Cutoff Table "), 8, n, [&](OldTable& old, const std::vector<qint32>& owners) {
        const int columns = int(owners.size()) - 1;
        std::vector<std::shared_ptr<clsIndicatorCutoffs>> owner(owners.size());
        for (int j = 1; j <= columns; ++j)
            owner[std::size_t(j)] = cutoffs.Item(QString::number(owners[std::size_t(j)]));
        // Every count before any value: setting a count unsets the values.
        old.SeekRow(2);
        for (int j = 1; j <= columns; ++j)
            owner[std::size_t(j)]->setNumberOfCutoffs(old.Long(j));
        for (qint32 r = 3; r <= 12; ++r) {
            old.SeekRow(r);
            for (int j = 1; j <= columns; ++j)
                owner[std::size_t(j)]->setCutoffValue(r - 2, old.DoubleOr(j, modOldValues::Unset));
        }
    });
}

void ConvertCutoffTables(dao::Database& db)
{
    dao::Transaction transaction(db);
    colIndicatorCutoffs cutoffs;
    const qint32 n = ReadOldContaminantCount(db);
    for (qint32 i = 1; i <= n; ++i)
        cutoffs.Add(QString::number(i), std::make_shared<clsIndicatorCutoffs>());
    ReadOldCutoffTables(db, cutoffs);
    for (qint32 i = 1; i <= n; ++i) {
        const qint32 count = cutoffs.Item(QString::number(i))->NumberOfCutoffs();
        if (count < 0 || count > clsIndicatorCutoffs::HighestSlot)
            throw ConversionFault(
                QStringLiteral("The workspace cannot be converted: contaminant %1 has %2 indicator cut-offs (at most %3 are "
                               "kept).")
                    .arg(i)
                    .arg(count)
                    .arg(clsIndicatorCutoffs::HighestSlot));
    }
    modDatabaseOperations::CreateCutoffTable(db);
    modDatabaseOperations::SaveAllIndicatorCutoffs(db, n, cutoffs);
    transaction.Commit();
}

void LoadConvertedCutoffs(dao::Database& db, qint32 n, colIndicatorCutoffs& cutoffs)
{
    for (qint32 i = 1; i <= n; ++i) {
        auto item = std::make_shared<clsIndicatorCutoffs>();
        try {
            modDatabaseOperations::LoadIndicatorCutoffs(db, i, *item);
        } catch (const std::exception& failure) {
            throw ConversionFault(QStringLiteral("The workspace cannot be converted: the cut-offs of contaminant %1 (table "
                                                 "\"Cutoff Table\") cannot be read (%2).")
                                      .arg(i)
                                      .arg(modTableBuilder::FailureDescription(failure)));
        }
        cutoffs.Add(QString::number(i), item);
    }
}

QString SlotKeyOfCutoff(double cutoffValue)
{
    return cutoffValue == modOldValues::Unset ? modModeling::PlaceholderCutoffKey() : modModeling::CutoffKey(cutoffValue);
}

}  // namespace modConvertCutoffTables
