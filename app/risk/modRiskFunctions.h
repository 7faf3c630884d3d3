#pragma once

// The program's human-health values for tables: the profiles of the selected contaminants
// handed to a human-health object, the representative concentration of a contaminant (from
// its included samples, or from the result grid shown), and the three human-health tables
// (goals, risks, screen) with the report hand-over around them.

#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "humanhealth/IHumanHealthTable.h"
#include "humanhealth/IToxicologicalProfileTable.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ProgramState;

namespace modRiskFunctions {

// The marker of a value that could not be had (no sample, no block).
inline constexpr double NotAvailable = -1.0e20;

// The profiles of the current item's contaminants (the current contaminant when registered;
// for a pooled item every registered and included contaminant of the current medium, in the
// medium's order) become the object's profiles; indexes receives their "TableIndexer" keys in
// that order. False, with nothing set, when no contaminant qualifies or the object refuses
// the rows: no query is sent without a contaminant.
bool SetToxicologicalProfilesForContaminants(humanhealth::IToxicologicalProfileTable& target, ProgramState& s,
                                             runtime::Array1<long>& indexes);

// The contaminant indexes the pooled selection picks in the current medium (registered and
// included, in the medium's order): element i names the contaminant of key i above.
std::vector<long> ListRegisteredIncludedContaminantsOfMedium(const ProgramState& s);

// A representative concentration, or why none could be had: a statistic that does not exist
// for the samples (no detected value for a maximum detected value) is absent, never 0, so that
// no risk or screen reads it as a clean result.
struct Representative {
    double Value = NotAvailable;
    // When Value is absent: the statistic and the cause, e.g. "Maximum Detected Value: no
    // detected values".
    QString Missing;
    bool Available() const { return Value != NotAvailable; }
};

// The representative concentration a statistic code takes from the 21 summary statistics
// (6 maximum, 16 maximum detected, 17 mean, 18 UCL95, 20 the smaller of 16 and 18).
// NotAvailable when the statistic does not exist for the samples: the codes 16, 18 and 20 need
// a detected value, every code a sample; any other code gives NotAvailable. A statistic that
// is 0 (every detected value 0) stays 0.
double SelectRepresentativeStatistic(bool logTransformed, const runtime::Array1<double>& statistics, qint32 code);

// The same with the reason when it is absent. failure is what kept the statistics from being
// computed (the samples could not be read, or their statistics could not be taken), when known.
Representative RepresentativeStatistic(bool logTransformed, const runtime::Array1<double>& statistics, qint32 code,
                                       const QString& failure = {});

// The mean (code 17) or the maximum (code 6) of the included blocks holding a value;
// NotAvailable when none is left. Any other code leaves value as it was.
void RepresentativeValueOfResultGrid(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                                     double& value, qint32 code);

// The same over the result shown, with the reason when no block holds a value.
Representative RepresentativeOfResultGrid(const ProgramState& s, qint32 code);

// The representative concentration of the current contaminant's included samples.
Representative RepresentativeConcentrationOfIncludedSamples(const ProgramState& s, qint32 code);

// One concentration per listed contaminant (in list order), each from that contaminant's
// samples at the locations of the samples now included. A contaminant whose samples cannot be
// read has no concentration, and the reason names the cause.
std::vector<Representative> RepresentativeConcentrationsForContaminants(ProgramState& s,
                                                                        const std::vector<long>& contaminants,
                                                                        qint32 code);

// The contaminants of the current item and their concentrations, in step: a gridded result of
// one contaminant gives its blocks' value under gridCode (17 mean, 6 maximum); sample data the
// statistic of the included samples, for a pooled item of every registered and included
// contaminant of the medium. PooledGrid is set (and nothing listed) for a pooled item while its
// gridded result is shown: its blocks hold no one contaminant's concentration.
struct SelectionConcentrations {
    std::vector<long> Contaminants;
    std::vector<Representative> Values;
    bool PooledGrid = false;
};
SelectionConcentrations ConcentrationsOfSelection(ProgramState& s, bool gridded, qint32 statistic, qint32 gridCode);

// "Lead (Maximum Detected Value: no detected values)": one entry of the left-out list.
QString LeftOutEntry(const QString& name, const Representative& value);

// What a table procedure hands back: the reports the component appended to, and a message for
// the user (empty when there is nothing to say; told through `tell` as it arises, before the
// window opens, when one is given). Shown is false when no window was opened.
using Tell = std::function<void(const QString&)>;

struct TableOutcome {
    long ModifiedCount = 0;
    runtime::Array1<long> Modified;
    QString Message;
    bool Shown = false;
};

// The goal table of the current item for the targets.
TableOutcome PresentPRGTable(humanhealth::IHumanHealthTable& table, ProgramState& s, double targetRisk,
                             double targetIndex, const modDatabaseOperations::OpenReportList& reports,
                             const Tell& tell = {});

// The risk table at the representative concentrations (the exposure statistic, or the mean of
// the included blocks while a contoured result of one contaminant is shown).
TableOutcome PresentRiskTableForSampleData(humanhealth::IHumanHealthTable& table, ProgramState& s, bool contoured,
                                           qint32 exposureStatistic,
                                           const modDatabaseOperations::OpenReportList& reports,
                                           const Tell& tell = {});

// The screen table: the screening statistic, or the maximum block of a contoured result.
TableOutcome PresentScreenTableForSampleData(humanhealth::IHumanHealthTable& table, ProgramState& s, bool contoured,
                                             qint32 screeningStatistic, double targetRisk, double targetIndex,
                                             const modDatabaseOperations::OpenReportList& reports,
                                           const Tell& tell = {});

// "There is no contaminant matched to a human-health profile in this selection, so no table can
// be shown."
QString NoMatchedContaminantText();
// "The human-health table is not available."
QString HumanHealthTableNotAvailableText();
// The refusal of a table for a pooled item while its gridded result is shown.
QString PooledGridHasNoConcentrationText();
// The one message naming the contaminants left out for want of a concentration, each entry as
// LeftOutEntry gives it: their results are not computed.
QString LeftOutForWantOfConcentrationText(const QStringList& entries);

// The table a result type asks for: 1 goals, 2 screen, 3 risks (any other shows nothing) from
// the given profiles and concentrations, without keys, targets or reports. Its type codes run
// the other way round from the tables' display types (1 risk, 3 screen); nothing in the program
// calls it, it is kept for a caller that hands over its own profiles.
void PresentTabularRiskResults(dao::Database adbPlexaFile, qint32 medium,
                               const std::shared_ptr<dao::Recordset>& arsTableOfToxicologicalProfiles,
                               const runtime::Array1<double>& adRepresentativeConcentrations, long alRiskResultType);

} // namespace modRiskFunctions
