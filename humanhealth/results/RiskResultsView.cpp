/*
 * Turns the selected contaminants and the user's choices into button states, pathway boxes and a
 * filled grid. SetupTheForm chooses the starting view and ViewKey changes it; both write the query
 * ids that the rest reads. ViewKey applies the pathway rules itself, but SetupTheForm does not, so
 * SetPathwayCheckboxProperties has to be called after it. ViewResults then filters contaminants
 * and pathways by this state and hands them to the table builder.
 */
#include "humanhealth/results/RiskResultsView.h"

#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/results/modLandUseRiskResults.h"
#include "platform/runtime/NumberText.h"

#include <exception>

namespace humanhealth {

namespace {

// ViewKey compares these strings exactly, so the toolbar buttons have to carry the same spelling.
const QString kRadKey = QStringLiteral("printradkey");
const QString kNonradKey = QStringLiteral("printnonradkey");
const QString kBothRadKey = QStringLiteral("BothRadAndNonrad");
const QString kCarcinogenKey = QStringLiteral("Carcinogen");
const QString kNoncarcinogenKey = QStringLiteral("Noncarcinogen");
const QString kBothClassesKey = QStringLiteral("CarcinogenAndNoncarcinogen");

QString WordOf(const QStringList& words, qint32 id)
{
    // Ids count from 1 and list positions from 0. An id outside the list gives an empty word,
    // which leaves an empty section in the title.
    return id >= 1 && id <= words.size() ? words.at(id - 1) : QString();
}

} // namespace

const QStringList& RiskResultsView::RadionuclideKeys()
{
    static const QStringList keys{kRadKey, kNonradKey, kBothRadKey};
    return keys;
}

const QStringList& RiskResultsView::ClassKeys()
{
    // The order is part of the meaning: position + 1 is the CarcinogenicQueryID, in ViewKey and in
    // SetupTheForm.
    static const QStringList keys{kCarcinogenKey, kNoncarcinogenKey, kBothClassesKey};
    return keys;
}

const QStringList& RiskResultsView::LandUseKeys()
{
    // Position + 1 is the ScenarioID; the digit in the key is not read. "3-Agricultural" stands at
    // position 2 and so gives 3.
    static const QStringList keys{QStringLiteral("1-Residential"), QStringLiteral("2-Industrial"),
                                  QStringLiteral("3-Agricultural"), QStringLiteral("4-Recreational"),
                                  QStringLiteral("5-Excavation")};
    return keys;
}

RiskResultsView::RiskResultsView()
{
    Enabled.fill(true);
    for (const QStringList* group : {&RadionuclideKeys(), &ClassKeys(), &LandUseKeys()})
        for (const QString& key : *group)
            KeyEnabled[key] = true;
}

long RiskResultsView::TotalNumberOfContaminants() const
{
    // Contaminants stand at 1..N, so the upper bound is the count. An array without storage is
    // tested first and counts as 0.
    return AnalysisIndex.IsAllocated() ? std::max(0L, AnalysisIndex.UBound()) : 0;
}

QString RiskResultsView::Caption() const
{
    const QString targets = QStringLiteral("Target risk = ") + runtime::GeneralNumberText(TargetRisk)
                            + QStringLiteral("/Target Health Index = ") + runtime::GeneralNumberText(TargetIndex)
                            + QStringLiteral(".");
    switch (TypeOfDisplay) {
    case kRiskTable:
        return QStringLiteral("Human Health Risk Results");
    case kScreeningTable:
        return QStringLiteral("Screening Results: ") + targets;
    case kGoalTable:
        return QStringLiteral("Risk Based Screening Goals: ") + targets;
    default:
        return QString();
    }
}

std::shared_ptr<clsToxicologicalProfile> RiskResultsView::ProfileOf(long key) const
{
    if (!Profiles)
        return nullptr;
    // A failed lookup becomes a null pointer. SetupTheForm lets such a contaminant pass its tests,
    // while ViewResults skips it when there are several.
    try {
        return Profiles->Item(QString::number(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}

void RiskResultsView::EnableClassKeys(bool carcinogen, bool noncarcinogen)
{
    // Switching class makes sense only when both classes occur: a contaminant that is only a
    // carcinogen disables all three buttons.
    const bool both = carcinogen && noncarcinogen;
    for (const QString& key : ClassKeys())
        KeyEnabled[key] = both;
}

void RiskResultsView::SetupTheForm()
{
    // Without contaminants only the land use and the pressed class key are set; the query ids and
    // the enabled keys stay as they were.
    ScenarioID = 1;
    PressedLandUseKey = LandUseKeys().first();
    const long n = TotalNumberOfContaminants();
    if (n == 1) {
        const auto p = ProfileOf(AnalysisIndex(1));
        // A profile that cannot be read passes every test.
        const bool radionuclide = !p || p->Radionuclide();
        const bool carcinogen = !p || p->Carcinogen();
        const bool noncarcinogen = !p || p->Noncarcinogen();
        if (radionuclide) {
            PressedRadionuclideKey = kRadKey;
            RadioactiveQueryID = 1;
            // In the radionuclide view, ViewResults accepts only class view 1, so no other class
            // may be chosen here.
            CarcinogenicQueryID = 1;
        } else {
            PressedRadionuclideKey = kNonradKey;
            RadioactiveQueryID = 2;
            // A contaminant of both classes starts in the noncarcinogenic view. One of neither
            // class keeps the CarcinogenicQueryID it had.
            if (noncarcinogen)
                CarcinogenicQueryID = 2;
            else if (carcinogen)
                CarcinogenicQueryID = 1;
        }
        for (const QString& key : RadionuclideKeys())
            KeyEnabled[key] = false;
        EnableClassKeys(carcinogen, noncarcinogen);
    } else if (n >= 2) {
        long radionuclides = 0, others = 0, carcinogens = 0, noncarcinogens = 0;
        for (long i = 1; i <= n; ++i) {
            const auto p = ProfileOf(AnalysisIndex(i));
            // Each test adds 0 or 1, and an unreadable profile adds to all four counts. One
            // radionuclide and one unreadable profile give radionuclides = 2 and others = 1, so
            // both groups count as present.
            radionuclides += !p || p->Radionuclide();
            others += !p || !p->Radionuclide();
            carcinogens += !p || p->Carcinogen();
            noncarcinogens += !p || p->Noncarcinogen();
        }
        // The order of these two tests decides a mixed selection: the second overwrites the first,
        // so it starts with the radionuclides.
        if (others > 0)
            RadioactiveQueryID = 2;
        if (radionuclides > 0)
            RadioactiveQueryID = 1;
        CarcinogenicQueryID = 1;
        for (const QString& key : RadionuclideKeys())
            KeyEnabled[key] = radionuclides > 0 && others > 0;
        // The three class buttons go together: offered as soon as one contaminant is a
        // noncarcinogen.
        EnableClassKeys(noncarcinogens > 0, noncarcinogens > 0);
        PressedRadionuclideKey.clear();
    }
    // CarcinogenicQueryID has to be 1 to 3 here, since it is used as a list position.
    PressedClassKey = ClassKeys().at(CarcinogenicQueryID - 1);
}

void RiskResultsView::SetPathwayCheckboxProperties()
{
    // Starting from all boxes enabled brings back those an earlier view took away. The rules below
    // only disable, so their order does not matter. For MediaId 2, RadioactiveQueryID 1 and
    // ScenarioID 2 they take away 3, 5, 6, 7 and 8, leaving 1, 2, 4 and 9.
    Enabled.fill(true);
    Enabled[0] = false;
    if (MediaId == 1 || MediaId == 3)
        Enabled[4] = false;
    if (MediaId == 2 || MediaId == 4)
        Enabled[5] = false;
    if (RadioactiveQueryID == 1)
        Enabled[3] = false;
    if (RadioactiveQueryID == 2)
        Enabled[4] = false;
    if (ScenarioID != 1 && ScenarioID != 3)
        Enabled[6] = Enabled[8] = Enabled[7] = false;
    if (ScenarioID == 2 || ScenarioID == 5)
        Enabled[5] = false;
}

runtime::Array1<qint32> RiskResultsView::CollectTickedPathways() const
{
    std::vector<qint32> ids;
    for (qint32 id = 1; id <= 9; ++id)
        if (Ticked[std::size_t(id)] && Enabled[std::size_t(id)])
            ids.push_back(id);
    // No usable box gives an unallocated array, which ViewResults recognises by IsAllocated. With
    // 1, 4 and 6 ticked and 4 disabled, the result holds 1 and 6.
    return ids.empty() ? runtime::Array1<qint32>() : runtime::Array1<qint32>::FromVector(ids);
}

bool RiskResultsView::ViewKey(const QString& key)
{
    // Views that include radionuclides are tied to the carcinogenic class, so the class buttons
    // are disabled and the class is reset.
    if (key == kRadKey || key == kBothRadKey) {
        for (const QString& k : ClassKeys())
            KeyEnabled[k] = false;
        RadioactiveQueryID = key == kRadKey ? 1 : 3;
        CarcinogenicQueryID = 1;
        PressedClassKey = kCarcinogenKey;
        PressedRadionuclideKey = key;
    } else if (key == kNonradKey) {
        // The class view in force is kept; only the buttons to change it come back.
        for (const QString& k : ClassKeys())
            KeyEnabled[k] = true;
        RadioactiveQueryID = 2;
        PressedRadionuclideKey = key;
    } else if (ClassKeys().contains(key)) {
        CarcinogenicQueryID = qint32(ClassKeys().indexOf(key)) + 1;
        PressedClassKey = key;
    } else if (LandUseKeys().contains(key)) {
        ScenarioID = qint32(LandUseKeys().indexOf(key)) + 1;
        PressedLandUseKey = key;
    } else {
        // Leaves before anything is changed, the pathway boxes included.
        return false;
    }
    SetPathwayCheckboxProperties();
    return true;
}

QString RiskResultsView::TableTitle(qint32 radioactiveQuery, qint32 carcinogenicQuery, qint32 landUse, qint32 medium)
{
    static const QStringList radionuclides{QStringLiteral("Rads"), QStringLiteral("Nonrads"),
                                           QStringLiteral("Rads and Nonrads")};
    static const QStringList classes{QStringLiteral("Carcinogenic"), QStringLiteral("Noncarcinogenic"),
                                     QStringLiteral("Carcinogenic and Noncarcinogenic")};
    static const QStringList landUses{QStringLiteral("Residential"), QStringLiteral("Industrial"),
                                      QStringLiteral("Agricultural"), QStringLiteral("Recreational"),
                                      QStringLiteral("Excavation")};
    static const QStringList media{QStringLiteral("Surfacewater"), QStringLiteral("Soil"),
                                   QStringLiteral("Groundwater"), QStringLiteral("Sediment")};
    // The sections run radionuclides, medium, land use, class, which is not the order of the
    // arguments: (2, 1, 1, 2) gives "Nonrads/Soil/Residential/Carcinogenic".
    return WordOf(radionuclides, radioactiveQuery) + QLatin1Char('/') + WordOf(media, medium) + QLatin1Char('/')
           + WordOf(landUses, landUse) + QLatin1Char('/') + WordOf(classes, carcinogenicQuery);
}

void RiskResultsView::ViewResults(runtime::GridContents& grid)
{
    // The old view is cleared before anything else, so an early return leaves no rows or notes of
    // the previous one.
    SelectedPathwaysInThisView.Erase();
    AnalysisIndexesForThisView.Erase();
    RepresentativeConcentrationsForThisView.Erase();
    Notes.clear();
    const long n = TotalNumberOfContaminants();
    grid.Clear();
    grid.SetText(0, 0, kNoContaminants);
    SelectedPathwaysInThisView = CollectTickedPathways();

    const bool concentrations = TypeOfDisplay == kRiskTable || TypeOfDisplay == kScreeningTable;
    std::vector<long> keys;
    std::vector<double> values;
    QStringList classLeftOut;
    // Adds to both lists at once so that key and concentration keep the same position. A
    // contaminant beyond the end of the concentrations gets 0.0, as does each one in a goal table.
    const auto take = [&](long i) {
        keys.push_back(AnalysisIndex(i));
        values.push_back(concentrations && RepresentativeConcentrations.IsAllocated()
                                 && i <= RepresentativeConcentrations.UBound()
                             ? RepresentativeConcentrations(i)
                             : 0.0);
    };
    // A single contaminant is taken whatever the view, even when its profile cannot be read.
    if (n == 1) {
        take(1);
    } else {
        for (long i = 1; i <= n; ++i) {
            const auto p = ProfileOf(AnalysisIndex(i));
            if (!p)
                continue;
            const bool fitsRadionuclides = RadioactiveQueryID == 3 || (RadioactiveQueryID == 2 && !p->Radionuclide())
                                           || (RadioactiveQueryID == 1 && p->Radionuclide());
            // Class view 3 asks nothing of the profile's classes. Under views 2 and 3 the
            // radionuclide view admits nobody.
            const bool fitsClass = (CarcinogenicQueryID == 1 && p->Carcinogen())
                                   || (CarcinogenicQueryID == 2 && p->Noncarcinogen() && RadioactiveQueryID != 1)
                                   || (CarcinogenicQueryID == 3 && RadioactiveQueryID != 1);
            if (fitsRadionuclides && fitsClass)
                take(i);
            else if (fitsRadionuclides)
                classLeftOut << modRiskFunctions::ClassViewNote(*p, CarcinogenicQueryID);
        }
    }
    classLeftOut.removeAll(QString());
    // The pointers are dereferenced in the build call below, so this test has to come before it.
    if (!SelectedPathwaysInThisView.IsAllocated() || !Profiles || !RiskFunctions || !Sets)
        return;
    QStringList leftOut;
    if (concentrations)
        for (const QString& entry : LeftOut)
            leftOut << QStringLiteral("Not computed for %1: no representative concentration, so it has no row.").arg(entry);
    // A contaminant the class view leaves out is named, also when none is left for the table.
    if (keys.empty()) {
        Notes = leftOut + classLeftOut;
        return;
    }
    AnalysisIndexesForThisView = runtime::Array1<long>::FromVector(keys);
    if (concentrations)
        RepresentativeConcentrationsForThisView = runtime::Array1<double>::FromVector(values);
    modRiskFunctions::BuildLandUseRiskResultsIntoMSFlexGrid(
        ScenarioID, MediaId, CarcinogenicQueryID, SelectedPathwaysInThisView, PathwayNames, TargetRisk, TargetIndex,
        *Profiles, *Sets, RiskFunctions, AnalysisIndexesForThisView, TypeOfDisplay,
        RepresentativeConcentrationsForThisView, grid, &Notes);
    // The builder writes into Notes, so the lines on left-out contaminants are put in front only
    // afterwards. The title is set last, so a build that throws leaves the old one.
    Notes = leftOut + classLeftOut + Notes;
    Title = TableTitle(RadioactiveQueryID, CarcinogenicQueryID, ScenarioID, MediaId);
}

} // namespace humanhealth
