/*
 * Creates professional-judgement data sets, changes their threshold and hard-data link, and
 * prepares their stored grids for display. A new data set passes from the dialog through a name
 * check into the database tables, then into the program state, and finally to the windows. The
 * tables come first and are written in one transaction, so a failing table step ends the work
 * before the contaminant arrays are touched. A change follows the same order: the database accepts
 * the new threshold before the caller's values are replaced. Dialogs and window actions are
 * reached through interfaces passed in, and the program state is shared by nearly all the steps.
 */
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

#include "app/modelling/modMinimumAndMaximum.h"
#include "app/workspace/lifecycle/modAddContaminant.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"

#include <stdexcept>

namespace modProfessionalJudgmentData {

namespace {

constexpr qint32 kOrdinaryKriging = 3;

// A table step that reports instead of raising, turned into a raise so the transaction
// around the steps rolls them all back. Its message is already worded for the user.
struct ToldFailure : std::runtime_error {
    // The base class holds the message as bytes; the QString is kept beside it so that the handler
    // can show the original wording without converting it back.
    explicit ToldFailure(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// The step text is only a fallback for a status that failed without a message of its own.
void Require(const TableStatus& status, const char* step)
{
    if (!status.ok())
        throw ToldFailure(status.message().isEmpty() ? QString::fromLatin1(step) : status.message());
}

QString ClashMessage(const QString& name, const clsMediaData& media)
{
    return QStringLiteral("The name ") + name + QStringLiteral(" already exists for the data type ") +
           media.FullMediaName(qint32(kProfessionalJudgmentMedium)) + QStringLiteral(".");
}

// Looks first among the names in memory for this medium, then among the definitions in the
// database. An unallocated count array means no items yet, so only the second check runs.
bool NameIsTaken(const QString& name, ProgramState& s)
{
    const long count = s.NumberOfMediaContaminants.IsAllocated() ? s.NumberOfMediaContaminants(kProfessionalJudgmentMedium) : 0;
    if (count > 0 &&
        modAddContaminant::ContaminantNameExistsInMedia(kProfessionalJudgmentMedium, name, s.ContaminantNames, count,
                                                        s.MediaTypeContaminantArray))
        return true;
    // Storage tables are named after the data set and table names ignore letter case, so a
    // definition differing only in case would share the new set's storage.
    return modProfessionalJudgmentDefinitions::ProfessionalJudgmentDefinitionExists(s.WorkspaceDatabase, name);
}

// The table steps of a new data set, all or nothing.
void RegisterInTables(const NewDataSetEntries& e, ProgramState& s)
{
    namespace ops = modDatabaseOperations;
    dao::Database& db = s.WorkspaceDatabase;
    // This is the count before the new item, since the state's counter is raised only after the
    // commit. With 12 contaminants n is 12 here, and the new data set becomes number 13 in memory.
    const qint32 n = qint32(s.NumberOfContaminants);
    dao::Transaction transaction(db);
    if (s.IndicatorCutoffs)
        ops::SaveAllIndicatorCutoffs(db, n, *s.IndicatorCutoffs);
    if (s.VariographyParameterSets)
        ops::SaveAllVariographyParameters(db, n, *s.VariographyParameterSets);
    if (s.StructuralModels)
        ops::SaveAllCorrelationModels(db, n, *s.StructuralModels);
    modAddContaminant::AddANewContaminantToTables(e.Name, QString(), db, *s.AnalysisTypes, n,
                                                  kProfessionalJudgmentMedium, *s.MediaData);
    modProfessionalJudgmentDefinitions::AddProfessionalJudgmentDefinition(
        db, e.Name, e.Threshold, e.Extent, e.EastingResolution, e.NorthingResolution, e.DepthResolution);
    // One value per grid block: a resolution of 20 by 10 by 5 gives 1000 entries. Every block
    // starts as unpainted, and the same array serves for both sets of values handed to the storage
    // table.
    const long blocks = long(e.EastingResolution) * e.NorthingResolution * e.DepthResolution;
    runtime::Array1<double> unpainted(1, blocks);
    for (long k = 1; k <= blocks; ++k)
        unpainted(k) = kUnpainted;
    // This step returns a status instead of raising. Without Require a failed write would run on
    // into the commit and leave a definition with no storage behind it.
    Require(ops::SavePriorStorageFromEstimate(db, e.Name, unpainted, unpainted, e.EastingResolution,
                                              e.NorthingResolution, e.DepthResolution),
            "The storage table could not be written.");
    transaction.Commit();
}

// The in-memory half, once the tables hold the data set.
QString RegisterInMemory(const NewDataSetEntries& e, ProgramState& s)
{
    using modMinimumAndMaximum::MaximumOfTwo;
    using modMinimumAndMaximum::MinimumOfTwo;
    s.ContaminantNames(0) = e.Name;
    // The item is added before the global extents are widened, so a reported problem leaves the
    // extents as they were.
    const QString problem = AddJudgementItemToState(e.Name, e.HardDataChemicalId, s);
    if (!problem.isEmpty())
        return problem;

    // The global extents only ever grow here: an easting range of 100 to 500 joined by a data set
    // covering 50 to 300 becomes 50 to 500.
    s.GlobalEastingMinimum = MinimumOfTwo(s.GlobalEastingMinimum, e.Extent.EastingMinimum());
    s.GlobalEastingMaximum = MaximumOfTwo(s.GlobalEastingMaximum, e.Extent.EastingMaximum());
    s.GlobalNorthingMinimum = MinimumOfTwo(s.GlobalNorthingMinimum, e.Extent.NorthingMinimum());
    s.GlobalNorthingMaximum = MaximumOfTwo(s.GlobalNorthingMaximum, e.Extent.NorthingMaximum());
    s.GlobalVerticalMinimum = MinimumOfTwo(s.GlobalVerticalMinimum, e.Extent.VerticalMinimum());
    s.GlobalVerticalMaximum = MaximumOfTwo(s.GlobalVerticalMaximum, e.Extent.VerticalMaximum());

    s.ThreeDimensionalFramework = true;
    // A data set whose vertical minimum and maximum are equal leaves the coordinate levels and
    // query parameters unchanged.
    if (e.Extent.VerticalMinimum() != e.Extent.VerticalMaximum()) {
        // The level builder is given an array that starts at 0 and reaches at least 2. A longer
        // array starting at 0 is kept as it is.
        if (!s.DataLevelCounts.IsAllocated() || s.DataLevelCounts.LBound() != 0 || s.DataLevelCounts.UBound() < 2)
            s.DataLevelCounts.ReDim(0, 2);
        modDataManagerUtilities::BuildCoordinateLevels(
            s.GlobalEastingMinimum, s.GlobalEastingMaximum, s.GlobalNorthingMinimum, s.GlobalNorthingMaximum,
            s.GlobalVerticalMinimum, s.GlobalVerticalMaximum, s.XDataLevels, s.YDataLevels, s.ZDataLevels,
            s.DataLevelCounts);
        // The query parameters are derived from the levels, so this must follow the rebuild above.
        if (s.QueryParameters)
            modDataManagerUtilities::SetQueryParametersFromLevels(*s.QueryParameters, s.XDataLevels, s.YDataLevels,
                                                                  s.ZDataLevels);
    }
    return {};
}

} // namespace

// Returns an empty text on success and otherwise the problem to show. The counter is raised before
// the item is added and put back when a problem is reported, so the new item's index is the raised
// count.
QString AddJudgementItemToState(const QString& name, long link, ProgramState& s)
{
    const long before = s.NumberOfContaminants;
    s.NumberOfContaminants = before + 1;
    const QString problem =
        modAddContaminant::AddContaminantToGlobalState(kProfessionalJudgmentMedium, name, QString(), nullptr, s);
    if (!problem.isEmpty()) {
        s.NumberOfContaminants = before;
        return problem;
    }
    const long n = s.NumberOfContaminants;
    // The upper bound follows the count: item 13 needs bounds 0 to 22, and item 14 moves the upper
    // one to 23. A plain ReDim discards the contents, so it is used only when there is no array or
    // its lower bound is wrong; otherwise the links of the other items must be preserved.
    if (!s.SoftDataIndexes.IsAllocated() || s.SoftDataIndexes.LBound() != 0)
        s.SoftDataIndexes.ReDim(0, n + 9);
    else if (s.SoftDataIndexes.UBound() != n + 9)
        s.SoftDataIndexes.ReDimPreserve(n + 9);
    s.SoftDataIndexes(n) = link;
    // The parameters are looked up by the item's number written as text, for example "13", not by
    // its name.
    if (s.GeospatialParameters)
        s.GeospatialParameters->Item(QString::number(n))->setChosenInterpolationScheme(kOrdinaryKriging);
    return {};
}

// The result points into the state and copies nothing, so it must not outlive the state or be kept
// across a replacement of the media data object. The dialogs see the current names and flags
// through it.
HardDataChoices HardDataChoicesOf(const ProgramState& s)
{
    HardDataChoices c;
    c.Media = s.MediaData.get();
    c.ContaminantNames = &s.ContaminantNames;
    c.MediaTypeContaminantArray = &s.MediaTypeContaminantArray;
    c.NumberOfMediaContaminants = &s.NumberOfMediaContaminants;
    c.ContaminantIsIncluded = &s.ContaminantIsIncluded;
    return c;
}

// True only when the data set is in both the tables and the state. Cancelling the dialog returns
// false silently; the other failures are told to the user first.
bool AddNewProfessionalJudgmentData(JudgementDialogs& dialogs, JudgementWindowCalls& windows, ProgramState& s)
{
    NewDataSetEntries entries;
    entries.Extent.setEastingMinimum(s.GlobalEastingMinimum);
    entries.Extent.setEastingMaximum(s.GlobalEastingMaximum);
    entries.Extent.setNorthingMinimum(s.GlobalNorthingMinimum);
    entries.Extent.setNorthingMaximum(s.GlobalNorthingMaximum);
    entries.Extent.setVerticalMinimum(s.GlobalVerticalMinimum);
    entries.Extent.setVerticalMaximum(s.GlobalVerticalMaximum);

    // The loop ends only with a free name or a cancelled dialog. The entries carry over to the
    // next round, except the hard-data link, which goes back to 0 after a clash.
    for (;;) {
        if (!dialogs.GetAProfessionalJudgmentName(entries, HardDataChoicesOf(s)))
            return false;
        if (!NameIsTaken(entries.Name, s))
            break;
        dialogs.Tell(ClashMessage(entries.Name, *s.MediaData));
        entries.HardDataChemicalId = 0;
    }

    // Rolling back the transaction restores the database but not objects in memory. The table
    // steps are handed the media data, so a copy is kept and assigned back into the same object on
    // failure; pointers to that object stay valid.
    const clsMediaData mediaBefore = *s.MediaData;
    try {
        RegisterInTables(entries, s);
    } catch (const std::exception& failure) {
        *s.MediaData = mediaBefore;
        // A ToldFailure is already worded for the user and shown as it is, while other exceptions
        // are wrapped in a general sentence. Both end with the note that the data set was not
        // added.
        const auto* told = dynamic_cast<const ToldFailure*>(&failure);
        const QString what = told ? told->text
                                  : QStringLiteral("An error (") + modTableBuilder::FailureDescription(failure) +
                                        QStringLiteral(") has occurred updating the Plexa file.");
        dialogs.Tell(what + QStringLiteral("  The data set ") + entries.Name + QStringLiteral(" has not been added."));
        return false;
    }
    const QString problem = RegisterInMemory(entries, s);
    if (!problem.isEmpty()) {
        dialogs.Tell(problem);
        return false;
    }

    ShowTheNewDataSet(windows, [&](const QString& text) { dialogs.Tell(text); }, s);
    return true;
}

void ShowTheNewDataSet(JudgementWindowCalls& windows, const std::function<void(const QString&)>& tell,
                       ProgramState& s)
{
    s.ControlPanelNeedsSetup = true;
    windows.SetupAnalyzeForm();
    try {
        // The data set is already registered at this point, so a failed retrieval is only told and
        // the windows are still brought up to date.
        static_cast<void>(modDataQuery::RetrieveDataArraysForAnalysis(s));
    } catch (const std::exception& failure) {
        tell(QStringLiteral("The data could not be retrieved again (") + modTableBuilder::FailureDescription(failure) +
             QStringLiteral(")."));
    }
    s.PictureContent = 1;
    windows.ControlMenuAndToolBarPropertiesOfMainForm();
    windows.TheMainToolBar_ButtonClick(QStringLiteral("DataTool"));
}

// The dialog edits copies, and the caller's values change only after the database has taken the
// new threshold. A cancel or a failed update therefore leaves both as they were. The link is not
// written here; it goes back through its reference, and ChangeHardData stores it in the state.
bool ChangeSoftModel(JudgementDialogs& dialogs, double& threshold, long& softDataSupportIndex, long chemicalId,
                     ProgramState& s)
{
    double newThreshold = threshold;
    long newLink = softDataSupportIndex;
    if (!dialogs.ShowChangeSoftModelForm(newThreshold, newLink, HardDataChoicesOf(s)))
        return false;
    try {
        modProfessionalJudgmentDefinitions::UpdateProfessionalJudgmentThreshold(s.WorkspaceDatabase,
                                                                                s.ContaminantNames(chemicalId),
                                                                                newThreshold);
    } catch (const std::exception& failure) {
        dialogs.Tell(QStringLiteral("An error (") + modTableBuilder::FailureDescription(failure) +
                     QStringLiteral(") has occurred updating the Plexa file."));
        return false;
    }
    threshold = newThreshold;
    softDataSupportIndex = newLink;
    return true;
}

bool ChangeHardData(JudgementDialogs& dialogs, JudgementWindowCalls& windows, ProgramState& s)
{
    const long item = s.CurrentContaminantIndex;
    // The current item must have a slot in the link array; otherwise nothing is asked and nothing
    // changes.
    if (!s.SoftDataIndexes.IsAllocated() || item < s.SoftDataIndexes.LBound() || item > s.SoftDataIndexes.UBound())
        return false;
    long link = s.SoftDataIndexes(item);
    // The item's own definition holds its threshold; the one in memory stands when it cannot be read.
    try {
        // The extent and block counts are read only because the reader delivers them. The
        // threshold goes straight into the state, so it stays there even if the dialog is then
        // cancelled.
        clsDataSpatialExtent extent;
        qint32 nx = 0, ny = 0, nz = 0;
        modProfessionalJudgmentDefinitions::ReadProfessionalJudgmentDefinition(
            s.WorkspaceDatabase, s.ContaminantNames(item), extent, nx, ny, nz, s.ProbabilisticThreshold);
    } catch (const std::exception&) {
    }
    double threshold = s.ProbabilisticThreshold;
    if (!ChangeSoftModel(dialogs, threshold, link, item, s))
        return false;
    s.SoftDataIndexes(item) = link;
    s.ProbabilisticThreshold = threshold;
    // The view is refreshed last because both the link and the threshold must already be in the
    // state.
    windows.TheMainToolBar_ButtonClick(QStringLiteral("PriorMu"));
    return true;
}

// Builds everything the view needs from the database alone, without the program state. The grid is
// read first because its block counts size the layer list and both value arrays.
ProfessionalJudgmentView PrepareProfessionalJudgmentView(dao::Database& db, const QString& name)
{
    ProfessionalJudgmentView v;
    v.Name = name;
    modDatabaseOperations::SetGridFromProfessionalJudgmentDefinition(db, name, v.Grid);
    const qint32 nx = v.Grid.NumberOfX(), ny = v.Grid.NumberOfY(), nz = v.Grid.NumberOfZ();
    v.LayerValues.ReDim(1, nz);
    // Each value is the height at which a layer begins: with a start of 10, a block height of 2
    // and three layers the values are 10, 12 and 14, while the extent below ends at 16.
    for (long i = 1; i <= nz; ++i)
        v.LayerValues(i) = v.Grid.ZBegin() + double(i - 1) * v.Grid.ZSize();
    qint32 defined = 0;
    // When the stored values cannot be loaded, both arrays are sized from the grid and filled as
    // unpainted, so the view still gets a complete grid.
    if (!modDatabaseOperations::LoadPriorStorage(db, name, v.Probabilities, v.StandardDeviations, nx, ny, nz, defined)
             .ok()) {
        v.Probabilities.ReDim(nx, ny, nz);
        v.StandardDeviations.ReDim(nx, ny, nz);
        for (qint32 z = 1; z <= nz; ++z)
            for (qint32 y = 1; y <= ny; ++y)
                for (qint32 x = 1; x <= nx; ++x) {
                    v.Probabilities(x, y, z) = kUnpainted;
                    v.StandardDeviations(x, y, z) = kUnpainted;
                }
    }
    // The extent is computed from the grid so that it matches the blocks exactly: a start of 100
    // with 20 blocks of width 5 ends at 200.
    v.Extent.setEastingMinimum(v.Grid.XBegin());
    v.Extent.setEastingMaximum(v.Grid.XBegin() + nx * v.Grid.XSize());
    v.Extent.setNorthingMinimum(v.Grid.yBegin());
    v.Extent.setNorthingMaximum(v.Grid.yBegin() + ny * v.Grid.YSize());
    v.Extent.setVerticalMinimum(v.Grid.ZBegin());
    v.Extent.setVerticalMaximum(v.Grid.ZBegin() + nz * v.Grid.ZSize());
    return v;
}

} // namespace modProfessionalJudgmentData
