#include "humanhealth/results/modLandUseRiskResults.h"

#include "humanhealth/model/modRiskNotes.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace humanhealth::modRiskFunctions {

namespace {

enum class ColumnKind { Cancer, Hazard, AdultHazard, ChildHazard };

constexpr qint32 kAdult = 2;
constexpr qint32 kChild = 1;

struct ResultColumn {
    qint32 pathway;
    ColumnKind kind;
};

// Milk always, and soil or sediment ingestion, show the hazard of an adult and of a child.
bool IsSplitPathway(qint32 medium, qint32 pathway)
{
    return pathway == 7 || (pathway == 1 && (medium == 2 || medium == 4));
}

std::vector<ResultColumn> GroupOf(qint32 medium, qint32 pathway, qint32 classView)
{
    const bool split = IsSplitPathway(medium, pathway);
    std::vector<ResultColumn> group;
    if (classView == 2 || classView == 3) {
        if (split) {
            group.push_back({pathway, ColumnKind::AdultHazard});
            group.push_back({pathway, ColumnKind::ChildHazard});
        } else {
            group.push_back({pathway, ColumnKind::Hazard});
        }
    }
    if (classView == 1 || classView == 3)
        group.push_back({pathway, ColumnKind::Cancer});
    return group;
}

bool Listed(const clsToxicologicalProfile& profile, qint32 classView)
{
    return (classView == 1 && profile.Carcinogen()) || (classView == 2 && profile.Noncarcinogen()) || classView == 3;
}

ResultKind KindOf(ColumnKind kind)
{
    return kind == ColumnKind::Cancer ? ResultKind::Cancer : ResultKind::Hazard;
}

qint32 AgeOf(ColumnKind kind)
{
    return kind == ColumnKind::ChildHazard ? kChild : kind == ColumnKind::AdultHazard ? kAdult : 0;
}

// The goal of the column's kind as the pathway object gives it.
VariantResult Goal(const IRiskFunction& object, ColumnKind kind, double targetRisk, double targetIndex)
{
    qint32 age = AgeOf(kind);
    switch (kind) {
    case ColumnKind::Cancer:
        return object.CarcinogenicPRG(targetRisk);
    case ColumnKind::Hazard:
        return object.NoncarcinogenicPRG(targetIndex);
    default:
        return object.NoncarcinogenicPRG(targetIndex, age);
    }
}

VariantResult Hazard(const IRiskFunction& object, ColumnKind kind, double concentration)
{
    qint32 age = AgeOf(kind);
    return kind == ColumnKind::Hazard ? object.NonCarcinogenicRisk(concentration)
                                      : object.NonCarcinogenicRisk(concentration, age);
}

bool IsFiniteNumber(const VariantResult& result)
{
    return result.IsNumber() && std::isfinite(result.Value());
}

QString Formatted(double value)
{
    return FormattedRiskEntry(value);
}

// A concentration as the table shows it: rounded like the results, "0" for 0, "No value"
// when there is none (a negative one is shown as it is, and refused).
QString ConcentrationText(double concentration)
{
    if (std::isnan(concentration) || IsUnsetMarker(concentration))
        return QStringLiteral("No value");
    if (concentration < 0.0) {
        double magnitude = -concentration;
        return QLatin1Char('-') + FormattedRiskEntry(magnitude);
    }
    if (concentration == 0.0)
        return QStringLiteral("0");
    return FormattedRiskEntry(concentration);
}

// The column's kind as its header names it.
QString KindLabel(ColumnKind kind)
{
    static const QString labels[] = {QStringLiteral("R"), QStringLiteral("HQ"), QStringLiteral("HQ (Adult)"),
                                     QStringLiteral("HQ (Child)")};
    return labels[int(kind)];
}

// The notes of one table. A line about a pathway names the kinds of column it speaks of, so a
// hazard not computed and a cancer risk not evaluated are told apart; the same line for several
// columns is said once, naming them all. Lines keep the order they first came in.
class TableNotes {
public:
    void Add(const QString& line)
    {
        if (!line.isEmpty() && std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
                return e.plain && e.line.subject == line;
            }))
            entries_.push_back({{line, {}}, {}, true});
    }
    // ownColumn: the line speaks of the column's own pathway, not of a part of its total. A part
    // already spoken of keeps the kinds of its own columns: the total's kind would misname it.
    void Add(const NoteLine& line, const QString& kind, bool ownColumn = true)
    {
        for (Entry& entry : entries_)
            if (!entry.plain && entry.line == line) {
                if (ownColumn && !entry.kinds.contains(kind))
                    entry.kinds << kind;
                return;
            }
        entries_.push_back({line, {kind}, false});
    }
    void AppendTo(QStringList* notes) const
    {
        if (!notes)
            return;
        for (const Entry& entry : entries_) {
            const QString text = entry.plain ? entry.line.subject : entry.line.Joined(entry.kinds);
            if (!notes->contains(text))
                *notes << text;
        }
    }

private:
    struct Entry {
        NoteLine line;
        QStringList kinds;
        bool plain;
    };
    std::vector<Entry> entries_;
};

} // namespace

QString ScreeningComparison(double MaximumValue, double ScreeningMaximum)
{
    return ScreeningMaximum > 0 && MaximumValue > ScreeningMaximum ? QStringLiteral("Yes") : QString();
}

void BuildLandUseRiskResultsIntoMSFlexGrid(qint32 alScenarioID, qint32 alMediaId, qint32 alCarcinogenicQueryID,
                                           const runtime::Array1<qint32>& alSelectedPathwaysInThisView,
                                           const runtime::Array1<QString>& asPathwayNames, double adTargetRisk,
                                           double adTargetIndex, colToxicologicalProfiles& acolToxicologicalProfiles,
                                           const ScenarioParameterSets& sets,
                                           const std::shared_ptr<colRiskFunctions>& acolRiskFunctions,
                                           const runtime::Array1<long>& alAnalysisIndexesForThisView,
                                           qint32 alTypeOfDisplay,
                                           const runtime::Array1<double>& adRepresentativeConcentrationsForThisView,
                                           runtime::GridContents& aMSFlexGrid, QStringList* notes)
{
    aMSFlexGrid.Clear();
    std::vector<qint32> pathways;
    if (alSelectedPathwaysInThisView.IsAllocated())
        for (long i = std::max(1L, alSelectedPathwaysInThisView.LBound()); i <= alSelectedPathwaysInThisView.UBound(); ++i)
            pathways.push_back(alSelectedPathwaysInThisView(i));
    bool anySplit = false;
    for (qint32 id : pathways)
        anySplit = anySplit || IsSplitPathway(alMediaId, id);
    SetIncludePropertyToxicologicalProfilesInACollection(acolToxicologicalProfiles, false);
    const long n = alAnalysisIndexesForThisView.IsAllocated() ? alAnalysisIndexesForThisView.UBound() : 0;
    if (n < 1)
        return;

    const bool risk = alTypeOfDisplay == kRiskTable;
    const bool goal = alTypeOfDisplay == kGoalTable;
    const int fixedCols = goal ? 2 : 3;
    const int headerRows = alCarcinogenicQueryID == 3 || (alCarcinogenicQueryID == 2 && anySplit) ? 2 : 1;
    std::vector<ResultColumn> columns;
    std::vector<int> groupStarts;
    for (qint32 id : pathways) {
        groupStarts.push_back(int(columns.size()));
        const auto group = GroupOf(alMediaId, id, alCarcinogenicQueryID);
        columns.insert(columns.end(), group.begin(), group.end());
    }
    const int rows = headerRows + int(n) + (risk ? 1 : 0);
    aMSFlexGrid.SetRows(rows);
    aMSFlexGrid.SetFixedRows(headerRows);
    aMSFlexGrid.SetCols(fixedCols + int(columns.size()));
    aMSFlexGrid.SetFixedCols(fixedCols);

    aMSFlexGrid.SetText(0, 0, QStringLiteral("Name"));
    aMSFlexGrid.SetText(0, 1, QStringLiteral("CAS"));
    if (!goal)
        aMSFlexGrid.SetText(0, 2, QStringLiteral("Conc"));
    for (std::size_t g = 0; g < pathways.size(); ++g) {
        const qint32 id = pathways[g];
        const QString name =
            asPathwayNames.IsAllocated() && id >= asPathwayNames.LBound() && id <= asPathwayNames.UBound()
                ? asPathwayNames(id)
                : QString();
        aMSFlexGrid.SetText(0, fixedCols + groupStarts[g], name);
    }
    if (headerRows == 2)
        for (std::size_t c = 0; c < columns.size(); ++c)
            aMSFlexGrid.SetText(1, fixedCols + int(c), KindLabel(columns[c].kind));

    qint32 landUse = alScenarioID;
    UpdateRiskFunctionIncludedProperties(*acolRiskFunctions, alSelectedPathwaysInThisView, landUse, alMediaId, 0);
    const RiskNameTables names = StandardRiskNameTables();
    TableNotes tableNotes;
    // A build that fails part way still says what it found so far.
    struct NotesOut {
        const TableNotes& from;
        QStringList* to;
        ~NotesOut() { from.AppendTo(to); }
    } notesOut{tableNotes, notes};
    std::vector<double> totals(columns.size(), 0.0);
    // The contaminants a column's total cannot hold: the total then says so instead of showing
    // a smaller number as the whole.
    std::vector<QStringList> notInTotal(columns.size());
    // Whether a contaminant gave the column a value, 0 for no exposure included: a total of
    // nothing is no risk of 0, and says so.
    std::vector<bool> evaluated(columns.size(), false);

    int row = headerRows;
    for (long i = 1; i <= n; ++i) {
        const auto profile = acolToxicologicalProfiles.Item(QString::number(alAnalysisIndexesForThisView(i)));
        if (!profile)
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
        UpdateCollectionOfRiskFunctions(acolRiskFunctions, sets, *profile);
        if (!Listed(*profile, alCarcinogenicQueryID)) {
            tableNotes.Add(ClassViewNote(*profile, alCarcinogenicQueryID));
            continue;
        }
        const double c = goal ? 0.0 : adRepresentativeConcentrationsForThisView(i);
        aMSFlexGrid.SetText(row, 0, profile->Name());
        aMSFlexGrid.SetText(row, 1, profile->CAS());
        QString concentrationProblem;
        if (!goal) {
            if (std::isfinite(c) && !IsUnsetMarker(c))
                aMSFlexGrid.SetNumber(row, 2, c, ConcentrationText(c));
            else
                aMSFlexGrid.SetText(row, 2, ConcentrationText(c));
            concentrationProblem = ConcentrationProblem(c, profile->Name());
            if (!IsUnsetMarker(c))
                tableNotes.Add(concentrationProblem);
        }
        profile->setIncluded(true);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const ResultColumn& column = columns[k];
            const auto object = acolRiskFunctions->Item(RiskFunctionKey(alMediaId, alScenarioID, column.pathway));
            if (!object)
                throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
            const bool goalRead = goal || !risk;
            const PathwayCheck check =
                object->Check(KindOf(column.kind), AgeOf(column.kind), goalRead ? ResultUse::Goal : ResultUse::Risk);
            const QString subject = PathwaySubject(check.key, profile->Name(), names);
            for (const NoteLine& line : PathwayCheckLines(check, profile->Name(), names, sets.missingTables))
                tableNotes.Add(line, KindLabel(column.kind), line.subject == subject);
            QString text;
            // The full value behind a rounded goal or risk, for a workbook of the table.
            std::optional<double> number;
            PathwayState state = check.state;
            // A result its check let be computed that is no number: the values that made it.
            const auto sayUncomputed = [&](std::optional<double> concentration) {
                const PathwayCheck uncomputed =
                    UncomputedResultCheck(*object, KindOf(column.kind), AgeOf(column.kind),
                                          goalRead ? ResultUse::Goal : ResultUse::Risk, concentration);
                for (const NoteLine& line : PathwayCheckLines(uncomputed, profile->Name(), names))
                    tableNotes.Add(line, KindLabel(column.kind), line.subject == subject);
            };
            if (!goal && !concentrationProblem.isEmpty()) {
                state = c < 0.0 && !IsUnsetMarker(c) ? PathwayState::Refused : PathwayState::NotComputed;
                text = c < 0.0 && !IsUnsetMarker(c) ? StateCellText(state, false) : QString();
            } else if (state == PathwayState::NoExposure) {
                text = StateCellText(state, goal);
                evaluated[k] = true;
            } else if (state != PathwayState::Computed) {
                text = StateCellText(state, goal);
            } else if (goalRead) {
                const VariantResult value = Goal(*object, column.kind, adTargetRisk, adTargetIndex);
                if (!IsFiniteNumber(value)) {
                    state = PathwayState::NotComputed;
                    text = StateCellText(state, goal);
                    sayUncomputed(goal ? std::nullopt : std::optional<double>(c));
                } else {
                    text = goal ? Formatted(value.Value()) : ScreeningComparison(c, value.Value());
                    if (goal)
                        number = value.Value();
                }
            } else {
                const VariantResult value = column.kind == ColumnKind::Cancer ? object->CorrectedCarcinogenicRisk(c)
                                                                              : Hazard(*object, column.kind, c);
                if (!IsFiniteNumber(value)) {
                    state = PathwayState::NotComputed;
                    text = StateCellText(state, goal);
                    sayUncomputed(c);
                } else {
                    text = value.Value() == 0.0 ? QStringLiteral("0") : Formatted(value.Value());
                    number = value.Value();
                    evaluated[k] = true;
                    totals[k] += column.kind == ColumnKind::Cancer ? object->UnCorrectedCarcinogenicRisk(c).Value()
                                                                   : value.Value();
                }
            }
            if (state == PathwayState::NotComputed || state == PathwayState::Refused)
                notInTotal[k] << profile->Name();
            if (number)
                aMSFlexGrid.SetNumber(row, fixedCols + int(k), *number, text);
            else
                aMSFlexGrid.SetText(row, fixedCols + int(k), text);
        }
        ++row;
    }

    if (risk) {
        const int last = rows - 1;
        aMSFlexGrid.SetText(last, 0, QStringLiteral("Total"));
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const QString subject =
                QStringLiteral("Total of ")
                + (asPathwayNames.IsAllocated() && columns[k].pathway >= asPathwayNames.LBound()
                           && columns[k].pathway <= asPathwayNames.UBound()
                       ? asPathwayNames(columns[k].pathway)
                       : QString());
            if (!notInTotal[k].isEmpty()) {
                aMSFlexGrid.SetText(last, fixedCols + int(k), StateCellText(PathwayState::NotComputed, false));
                tableNotes.Add({subject, QStringLiteral("not computed, because ") + notInTotal[k].join(QStringLiteral(", "))
                                             + QStringLiteral(" could not be.")},
                               KindLabel(columns[k].kind));
                continue;
            }
            if (!evaluated[k]) {
                aMSFlexGrid.SetText(last, fixedCols + int(k), StateCellText(PathwayState::NotEvaluated, false));
                tableNotes.Add({subject, QStringLiteral("not evaluated, because no contaminant in the table was "
                                                        "evaluated for it.")},
                               KindLabel(columns[k].kind));
                continue;
            }
            const double total = columns[k].kind == ColumnKind::Cancer ? CorrectedCarcinogenicRisk(totals[k]) : totals[k];
            aMSFlexGrid.SetNumber(last, fixedCols + int(k), total, total == 0.0 ? QStringLiteral("0") : Formatted(total));
        }
    }
}

} // namespace humanhealth::modRiskFunctions
