/*
 * Adds, edits and deletes indicator cut-offs while the variography parameters and the correlation
 * model of a cut-off carry its value as a text key. Each change runs in the same order: check the
 * input, find the two keyed objects, write the new value list, then rename the keys. All refusals
 * come before the first write, so a returned message means nothing was touched. The value list is
 * rebuilt as a whole each time, and a freed pair goes back under the placeholder key, where a
 * later addition can find it.
 */
#include "app/ui/logic/controlpanel/CutoffSlots.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace uilogic {

namespace {

std::vector<double> Values(const clsIndicatorCutoffs& cutoffs)
{
    // The loop stops at the lower of the stored count and the highest slot, so a count larger than
    // the slots cannot lead to reading past them.
    std::vector<double> values;
    for (qint32 i = 1; i <= cutoffs.NumberOfCutoffs() && i <= clsIndicatorCutoffs::HighestSlot; ++i)
        values.push_back(cutoffs.CutoffValue(i));
    return values;
}

void WriteValues(clsIndicatorCutoffs& cutoffs, const std::vector<double>& values)
{
    // Setting the count wipes the slots: the values go in after it.
    cutoffs.setNumberOfCutoffs(qint32(values.size()));
    // Vector index 0 goes to slot 1, as the slots are counted from 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        cutoffs.setCutoffValue(qint32(i + 1), values[i]);
}

// The slots of one cut-off key, or the first free ones where a key has none.
struct Slots {
    std::shared_ptr<clsVariographyParameters> Variography;
    std::shared_ptr<clsBasicCorrelationModel> Model;
    // Both halves are needed: with one missing, the callers refuse the change rather than rename
    // half a pair.
    bool Found() const { return Variography && Model; }
};

Slots SlotsOf(const CutoffObjects& o, const QString& key)
{
    const auto& collection = o.Variography.VariographyParameterCollection();
    const QString free = modModeling::PlaceholderCutoffKey();
    Slots owned;
    if (collection) {
        // The two halves fall back separately, so a key that still has its variography parameters
        // but no model keeps the former and takes a free model.
        owned.Variography = collection->VariographyParametersAssociatedWithAKey(key);
        if (!owned.Variography)
            owned.Variography = collection->VariographyParametersAssociatedWithAKey(free);
    }
    owned.Model = o.Models.BasicModelAssociatedWithCutoffKey(key);
    if (!owned.Model)
        owned.Model = o.Models.BasicModelAssociatedWithCutoffKey(free);
    return owned;
}

bool IsPosition(const clsIndicatorCutoffs& cutoffs, int position)
{
    // Callers test the position first, since it is used unchecked afterwards as a slot number and,
    // less one, as a vector index.
    return position >= 1 && position <= cutoffs.NumberOfCutoffs() && position <= clsIndicatorCutoffs::HighestSlot;
}

} // namespace

QString SlotUpdateFailedMessage() { return QStringLiteral("An error occured while updating the cutoff slots."); }

QString CheckNewCutoffValue(double value, const clsIndicatorCutoffs& cutoffs)
{
    if (value == modModeling::NoValueMarker)
        return QStringLiteral("-1e+20 is not a valid cutoff value.");
    if (value == modModeling::UnsetValue)
        return QStringLiteral("-999 is not a valid cutoff value.");
    for (double existing : Values(cutoffs))
        if (existing == value)
            return QStringLiteral("Cutoff value of ") + modModeling::CutoffKey(value) + QStringLiteral(" already exists.");
    return {};
}

QString AddCutoff(CutoffObjects o, double value)
{
    if (const QString problem = CheckNewCutoffValue(value, o.Cutoffs); !problem.isEmpty())
        return problem;
    std::vector<double> values = Values(o.Cutoffs);
    if (int(values.size()) >= MaximumCutoffs)
        return SlotUpdateFailedMessage();
    // Searching under the placeholder key itself gives the first free pair. It is fetched before
    // anything is written, so running out of slots leaves the cut-offs as they were.
    const Slots owned = SlotsOf(o, modModeling::PlaceholderCutoffKey());
    if (!owned.Found())
        return SlotUpdateFailedMessage();
    // Inserting at the upper bound keeps an ascending list ascending: 7 added to 1, 5, 10 goes in
    // before the 10 and gives 1, 5, 7, 10.
    values.insert(std::upper_bound(values.begin(), values.end(), value), value);
    WriteValues(o.Cutoffs, values);
    const QString key = modModeling::CutoffKey(value);
    owned.Variography->setCutoffKey(key);
    owned.Model->setlsCutoffKey(key);
    return {};
}

QString EditCutoff(CutoffObjects o, int position, double value)
{
    if (!IsPosition(o.Cutoffs, position))
        return SlotUpdateFailedMessage();
    if (const QString problem = CheckNewCutoffValue(value, o.Cutoffs); !problem.isEmpty())
        return problem;
    // The key is made from the old value, so this lookup must come before the values are
    // rewritten; afterwards the position may hold another cut-off.
    const Slots owned = SlotsOf(o, modModeling::CutoffKey(o.Cutoffs.CutoffValue(position)));
    if (!owned.Found())
        return SlotUpdateFailedMessage();
    std::vector<double> values = Values(o.Cutoffs);
    values[std::size_t(position - 1)] = value;
    // The new value may belong elsewhere in the order: changing position 1 of 1, 5, 10 to 7 gives
    // 7, 5, 10 and, once sorted, 5, 7, 10.
    std::sort(values.begin(), values.end());
    WriteValues(o.Cutoffs, values);
    // The parameters stay with the changed cut-off wherever it now stands.
    const QString key = modModeling::CutoffKey(value);
    owned.Variography->setCutoffKey(key);
    owned.Model->setlsCutoffKey(key);
    return {};
}

QString DeleteCutoff(CutoffObjects o, int position)
{
    if (!IsPosition(o.Cutoffs, position))
        return SlotUpdateFailedMessage();
    // The pair is found through the value still standing at the position, so this has to precede
    // the erase.
    const Slots owned = SlotsOf(o, modModeling::CutoffKey(o.Cutoffs.CutoffValue(position)));
    if (!owned.Found())
        return SlotUpdateFailedMessage();
    std::vector<double> values = Values(o.Cutoffs);
    values.erase(values.begin() + (position - 1));
    WriteValues(o.Cutoffs, values);
    const QString free = modModeling::PlaceholderCutoffKey();
    // Under the placeholder key the pair can be found by SlotsOf again. The other cut-offs need no
    // renaming, because keys follow values and not positions.
    owned.Variography->setCutoffKey(free);
    owned.Model->setlsCutoffKey(free);
    modDatabaseOperations::ClearVariographyParameters(*owned.Variography);
    modDatabaseOperations::ClearBasicCorrelationModel(*owned.Model);
    return {};
}

} // namespace uilogic
