#pragma once

// What a result that cannot be used tells the user, and the evaluation of one result with its
// check: the value (not-a-number when it cannot be used) and the note lines that say why,
// naming the value, where it comes from (scenario table or toxicological profile) and the
// contaminant.

#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/pathways/PathwayCheck.h"

#include <QSet>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace humanhealth::modRiskFunctions {

// The scenario table(s) a pathway object reads: "Residential Soil" for the direct pathways
// (the land use and medium of its key), "Food Ingestion" and the land use's farm table for the
// food chains, "Food Ingestion" for the food totals.
QString ScenarioTablesOfKey(const QString& key, const RiskNameTables& names);
// "Soil Residential Ingestion" for "221".
QString PathwayTitleOfKey(const QString& key, const RiskNameTables& names);

// One line of the notes: whom and which pathway it speaks of ("Copper, Soil Residential All")
// and what it says of them ("not computed, because of ...").
struct NoteLine {
    QString subject;
    QString text;
    bool operator==(const NoteLine&) const = default;
    // "subject: text", or "subject, kinds: text" for a table whose columns the kinds name.
    QString Joined(const QStringList& kinds = {}) const;
};

// "Copper, Soil Residential All": the subject of the lines of a pathway's check.
QString PathwaySubject(const QString& key, const QString& contaminant, const RiskNameTables& names);

// The lines a check gives: none for a computed pathway; one for a pathway that is not computed,
// not evaluated, refused or without exposure; for a total, its own line then one per component
// that makes it not computed or that it leaves out. missingTables: scenario tables the
// workspace does not hold (their values are absent for that reason).
std::vector<NoteLine> PathwayCheckLines(const PathwayCheck& check, const QString& contaminant,
                                        const RiskNameTables& names, const QStringList& missingTables = {});
QStringList DescribePathwayCheck(const PathwayCheck& check, const QString& contaminant, const RiskNameTables& names,
                                 const QStringList& missingTables = {});

// Why a contaminant has no row in a view of one class (1 carcinogenic, 2 noncarcinogenic): its
// profile does not class it so. The line names the kind of column it lacks ("R" or "HQ").
// Empty when the view lists it.
QString ClassViewNote(const clsToxicologicalProfile& profile, qint32 classView);

// The check of a result the entry gave no number for although its check let it be computed: not
// computed, naming the values it read (and the concentration a risk is asked at) that made it.
PathwayCheck UncomputedResultCheck(const IRiskFunction& entry, ResultKind kind, qint32 age, ResultUse use,
                                   std::optional<double> concentration = std::nullopt);

// The short text a result cell shows for a state other than a number.
QString StateCellText(PathwayState state, bool goal);

// One result and why it is what it is.
struct RiskOutcome {
    PathwayState state = PathwayState::NotComputed;
    // The number when usable (0 for a risk without exposure); not-a-number otherwise.
    double value = 0.0;
    QStringList notes;
    bool Usable() const;
};

// A concentration that cannot be used for a risk: absent, or negative (the marker of an unset
// block, -1E+20, gives an absent result without a note). Empty when it can.
QString ConcentrationProblem(double concentration, const QString& contaminant);
bool IsUnsetMarker(double concentration);

// The notes of one contaminant's risks at many concentrations (a map's blocks, a data set's
// samples), each said once, in the order first made. A note that names its concentration comes
// anew with every distinct one, so of each kind the first ten are named and a sentence after
// the tenth says how many more distinct concentrations there are: millions of distinct values
// leave ten notes of a kind (and the values until the count), never a note per value.
class ConcentrationNotes {
public:
    enum class Kind {
        // "Copper: the concentration -2 is negative; its risk is refused."; the subject is the
        // contaminant.
        Negative,
        // A result no number carries through the equation, the concentration among the values
        // that made it; the subject is the pathway's ("Copper, Soil Residential Ingestion").
        NoNumber,
    };
    // New notes go on the end of notes; those it holds already are not said again.
    explicit ConcentrationNotes(QStringList& notes);
    ConcentrationNotes(const ConcentrationNotes&) = delete;
    ConcentrationNotes& operator=(const ConcentrationNotes&) = delete;

    // A note that no concentration of its own makes.
    void Add(const QString& note);
    void Add(Kind kind, double concentration, const QString& subject, const QString& note);
    // Puts the sentences of the concentrations not named in place; call once, after the last Add.
    void Finish();

private:
    struct Group {
        QString subject;
        qsizetype named = 0;
        // Where the sentence of the rest goes: after the tenth named.
        qsizetype after = 0;
        std::vector<double> rest;
    };
    QStringList& notes_;
    // The notes said, beside their list: looking each up in the list would take the square of
    // their number.
    QSet<QString> said_;
    std::array<Group, 2> groups_;
    Group& GroupOf(Kind kind) { return groups_[kind == Kind::Negative ? 0 : 1]; }
};

} // namespace humanhealth::modRiskFunctions
