/*
 * Turns the probability map now shown into a new professional-judgement data set: it asks for a
 * name, writes the tables, then extends the program state and refreshes the windows. AddAsNewPrior
 * drives the steps, CheckNewPriorName and NameIsTaken filter the typed name, and RegisterInTables
 * does the database work in one transaction. The steps share ProgramState, which supplies the
 * current item, the result arrays and the open database. The state gets the new item only after
 * the commit, so a table failure needs just two values put back.
 */
#include "app/workspace/lifecycle/modNewPrior.h"

#include "app/workspace/lifecycle/modAddContaminant.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/RuntimeFault.h"

#include <stdexcept>

namespace modNewPrior {

namespace {

constexpr long kJudgementMedium = modProfessionalJudgmentData::kProfessionalJudgmentMedium;

// Looks in two places: the names of this medium held in memory, then the definitions stored in the
// workspace database. An unallocated count array is taken as zero names, which skips the first
// look but not the second.
bool NameIsTaken(const QString& name, ProgramState& s)
{
    const long count = s.NumberOfMediaContaminants.IsAllocated() ? s.NumberOfMediaContaminants(kJudgementMedium) : 0;
    if (count > 0 && modAddContaminant::ContaminantNameExistsInMedia(kJudgementMedium, name, s.ContaminantNames, count,
                                                                     s.MediaTypeContaminantArray))
        return true;
    // The storage table is named after the data set, and table names ignore letter case.
    return modProfessionalJudgmentDefinitions::ProfessionalJudgmentDefinitionExists(s.WorkspaceDatabase, name);
}

QString ClashMessage(const QString& name, const clsMediaData& media)
{
    return QStringLiteral("The name ") + name + QStringLiteral(" already exists for the data type ") +
           media.FullMediaName(qint32(kJudgementMedium)) + QStringLiteral(".");
}

// The table steps, all or nothing: the new data set takes the current one's definition and
// the posterior as its prior.
void RegisterInTables(const QString& name, const QString& currentName, ProgramState& s)
{
    namespace ops = modDatabaseOperations;
    dao::Database& db = s.WorkspaceDatabase;
    const qint32 n = qint32(s.NumberOfContaminants);
    clsDataSpatialExtent extent;
    qint32 nx = 0, ny = 0, nz = 0;
    double threshold = 0;
    modProfessionalJudgmentDefinitions::ReadProfessionalJudgmentDefinition(db, currentName, extent, nx, ny, nz,
                                                                           threshold);
    // An exception between here and Commit leaves the transaction uncommitted, so the parameter
    // saves, the registration, the definition and the stored prior stand or fall together.
    dao::Transaction transaction(db);
    // The parameter sets in memory are stored for the n existing items before the new one is
    // registered; a collection that was never created is passed over.
    if (s.IndicatorCutoffs)
        ops::SaveAllIndicatorCutoffs(db, n, *s.IndicatorCutoffs);
    if (s.VariographyParameterSets)
        ops::SaveAllVariographyParameters(db, n, *s.VariographyParameterSets);
    if (s.StructuralModels)
        ops::SaveAllCorrelationModels(db, n, *s.StructuralModels);
    modAddContaminant::AddANewContaminantToTables(name, QString(), db, *s.AnalysisTypes, n, kJudgementMedium,
                                                  *s.MediaData);
    modProfessionalJudgmentDefinitions::AddProfessionalJudgmentDefinition(db, name, threshold, extent, nx, ny, nz);
    const TableStatus stored = ops::SavePriorStorageFromEstimate(db, name, s.ResultValues, s.VarianceValues, nx, ny, nz);
    // This save reports failure by its status, not by an exception. Throwing keeps Commit from
    // being reached and gives AddAsNewPrior a text to show.
    if (!stored.ok())
        throw std::runtime_error((stored.message().isEmpty() ? QStringLiteral("The storage table could not be written.")
                                                             : stored.message())
                                     .toStdString());
    transaction.Commit();
}

}  // namespace

QString CheckNewPriorName(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("You must enter a valid name.");
    // A name of exactly 40 characters passes and one of 41 is refused; size() counts UTF-16 units.
    if (name.size() > kMaximumNameLength)
        return QStringLiteral("Name cannot exceed 40 characters.");
    return {};
}

bool AddAsNewPrior(NewPriorDialogs& dialogs, modProfessionalJudgmentData::JudgementWindowCalls& windows,
                   ProgramState& s)
{
    const long current = s.CurrentContaminantIndex;
    if (!s.ContaminantNames.IsAllocated() || current < 1 || current > s.NumberOfContaminants)
        return false;
    const QString currentName = s.ContaminantNames(current);
    // The new data set takes over the link of the current item, or 0 when the array does not reach
    // that index.
    const long link = s.SoftDataIndexes.IsAllocated() && current >= s.SoftDataIndexes.LBound() &&
                              current <= s.SoftDataIndexes.UBound()
                          ? s.SoftDataIndexes(current)
                          : 0;

    QString name;
    for (;;) {
        name.clear();
        if (!dialogs.AskNewPriorName(name))
            return false;
        // The dialog refuses these already; a caller that does not is refused here.
        const QString problem = CheckNewPriorName(name);
        if (!problem.isEmpty()) {
            dialogs.Tell(problem);
            continue;
        }
        if (!NameIsTaken(name, s))
            break;
        dialogs.Tell(ClashMessage(name, *s.MediaData));
    }

    // RegisterInTables works on the live MediaData object and slot 0 receives the new name, so
    // both are noted first and restored if the table step throws.
    const clsMediaData mediaBefore = *s.MediaData;
    const QString slotZeroBefore = s.ContaminantNames(0);
    s.ContaminantNames(0) = name;
    try {
        RegisterInTables(name, currentName, s);
    } catch (const std::exception& failure) {
        *s.MediaData = mediaBefore;
        s.ContaminantNames(0) = slotZeroBefore;
        dialogs.Tell(QStringLiteral("An error (") + modTableBuilder::FailureDescription(failure) +
                     QStringLiteral(") has occurred updating the Plexa file.  The prior ") + name +
                     QStringLiteral(" has not been added."));
        return false;
    }
    // Memory changes only from here on, once the tables are committed; an empty text means the
    // item was added.
    const QString problem = modProfessionalJudgmentData::AddJudgementItemToState(name, link, s);
    if (!problem.isEmpty()) {
        dialogs.Tell(problem);
        return false;
    }

    modProfessionalJudgmentData::ShowTheNewDataSet(windows, [&](const QString& text) { dialogs.Tell(text); }, s);
    return true;
}

}  // namespace modNewPrior
