#pragma once

// What the human-health results window shows, without the window: the land use, radionuclide
// view (1 radionuclides, 2 others, 3 both) and class view (1 carcinogenic, 2 noncarcinogenic,
// 3 both), which toolbar buttons and pathway boxes are offered, which contaminants and pathways
// the table holds, the table itself and its title. The window maps its widgets onto this state
// and loads the grid contents into its grid.

#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/parameters/colToxicologicalProfiles.h"
#include "humanhealth/pathways/colRiskFunctions.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/GridContents.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>

namespace humanhealth {

inline const QString kNoContaminants = QStringLiteral("No contaminants.");

class RiskResultsView {
public:
    // The toolbar's view keys by group: radionuclides, classes, land uses (in land-use order).
    static const QStringList& RadionuclideKeys();
    static const QStringList& ClassKeys();
    static const QStringList& LandUseKeys();

    // ---- Given before the window opens.
    qint32 TypeOfDisplay = 0;
    qint32 MediaId = 0;
    // Profile keys of contaminants 1..N; N is the highest index set.
    runtime::Array1<long> AnalysisIndex;
    runtime::Array1<double> RepresentativeConcentrations;
    double TargetRisk = 0;
    double TargetIndex = 0;
    // Column names by pathway id 1..9.
    runtime::Array1<QString> PathwayNames;
    std::shared_ptr<colToxicologicalProfiles> Profiles;
    std::shared_ptr<colRiskFunctions> RiskFunctions;
    std::shared_ptr<modRiskFunctions::ScenarioParameterSets> Sets;

    // ---- The state the user moves.
    qint32 ScenarioID = 1;
    qint32 RadioactiveQueryID = 1;
    qint32 CarcinogenicQueryID = 1;
    // Pathway boxes by id 1..9 (entry 0 unused): ticked by the user, enabled by the rules.
    std::array<bool, 10> Ticked{};
    std::array<bool, 10> Enabled{};
    // Enabled view keys, and the key shown pressed in each group ("" for none).
    std::map<QString, bool> KeyEnabled;
    QString PressedRadionuclideKey;
    QString PressedClassKey;
    QString PressedLandUseKey;

    // ---- The view on screen, rebuilt by ViewResults.
    runtime::Array1<qint32> SelectedPathwaysInThisView;
    runtime::Array1<long> AnalysisIndexesForThisView;
    runtime::Array1<double> RepresentativeConcentrationsForThisView;
    QString Title;
    // Contaminants of the selection that have no concentration, each with why ("Lead (Maximum
    // Detected Value: no detected values)"): they have no row, and the notes name them first.
    QStringList LeftOut;
    // Why cells of the table are not numbers (and what a total leaves out), one line each, and
    // which contaminants the class view leaves out, also when it leaves none for the table.
    QStringList Notes;

    RiskResultsView();

    long TotalNumberOfContaminants() const;
    // The window's caption by the display type and targets.
    QString Caption() const;
    // Starting views and the view buttons offered, from the contaminants' classes.
    void SetupTheForm();
    // Enables every pathway box, then takes away those the medium, radionuclide view and land
    // use rule out. A box taken away keeps its tick but does not count.
    void SetPathwayCheckboxProperties();
    // The ids of the boxes ticked and enabled, ascending.
    runtime::Array1<qint32> CollectTickedPathways() const;
    // A view key of the toolbar: the views it sets and the buttons it offers, then the pathway
    // rules. False for a key that is not a view key.
    bool ViewKey(const QString& key);
    // Rebuilds the view and the table into the grid; without a contaminant or a pathway the grid
    // holds only "No contaminants." and the title stays. A failing build raises its fault.
    void ViewResults(runtime::GridContents& grid);

    // "Nonrads/Soil/Residential/Carcinogenic".
    static QString TableTitle(qint32 radioactiveQuery, qint32 carcinogenicQuery, qint32 landUse, qint32 medium);

private:
    std::shared_ptr<clsToxicologicalProfile> ProfileOf(long key) const;
    // The carcinogenic buttons all take the state of the third.
    void EnableClassKeys(bool carcinogen, bool noncarcinogen);
};

} // namespace humanhealth
