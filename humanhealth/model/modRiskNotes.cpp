#include "humanhealth/model/modRiskNotes.h"

#include "humanhealth/model/HumanHealthIds.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace humanhealth::modRiskFunctions {

namespace {

QString NameAtIndex(const runtime::Array1<QString>& table, long i)
{
    return table.IsAllocated() && i >= table.LBound() && i <= table.UBound() ? table(i) : QString();
}

struct KeyParts {
    qint32 medium = 0;
    qint32 landUse = 0;
    qint32 pathway = 0;
};

KeyParts PartsOf(const QString& key)
{
    KeyParts parts;
    if (key.size() == 3) {
        parts.medium = key.at(0).digitValue();
        parts.landUse = key.at(1).digitValue();
        parts.pathway = key.at(2).digitValue();
    }
    return parts;
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString InputName(const CheckedInput& input)
{
    return input.symbol.isEmpty() ? input.description : input.description + QStringLiteral(" (") + input.symbol + QLatin1Char(')');
}

QString InputWithValue(const CheckedInput& input)
{
    return InputName(input) + QStringLiteral(" = ") + runtime::GeneralNumberText(input.value);
}

QString SourceOf(const CheckedInput& input, const QString& contaminant, const QString& tables)
{
    if (input.chemical)
        return QStringLiteral("the toxicological profile of ") + contaminant;
    return tables.contains(QLatin1String(" and ")) ? QStringLiteral("the scenario tables ") + tables
                                                    : QStringLiteral("the scenario table ") + tables;
}

// "A (x), B (y) missing in <source>; C (z) missing in <other source>"; with values, "A (x) = 1"
// for each, and the values given with the request first, without a source.
QString GroupedBySource(const QList<CheckedInput>& inputs, const QString& contaminant, const QString& tables,
                        const QString& verb, bool withValues = false)
{
    QStringList given, scenario, chemical;
    for (const CheckedInput& input : inputs)
        (input.given ? given : input.chemical ? chemical : scenario) << (withValues ? InputWithValue(input) : InputName(input));
    QStringList parts;
    if (!given.isEmpty())
        parts << given.join(QStringLiteral(", "));
    if (!scenario.isEmpty())
        parts << scenario.join(QStringLiteral(", ")) + verb + SourceOf(CheckedInput{}, contaminant, tables);
    if (!chemical.isEmpty()) {
        CheckedInput c;
        c.chemical = true;
        parts << chemical.join(QStringLiteral(", ")) + verb + SourceOf(c, contaminant, tables);
    }
    return parts.join(QStringLiteral("; "));
}

// "A (x) set to 0 in <source>" for the values that leave a route nothing to count: 0, or a
// shielding fraction of 1 (what it shields is all of it).
QString SetTo(const QList<CheckedInput>& inputs, const QString& contaminant, const QString& tables)
{
    QList<CheckedInput> zero, whole;
    for (const CheckedInput& input : inputs)
        (input.value == 0.0 ? zero : whole) << input;
    QStringList said;
    if (!zero.isEmpty())
        said << GroupedBySource(zero, contaminant, tables, QStringLiteral(" set to 0 in "));
    if (!whole.isEmpty())
        said << GroupedBySource(whole, contaminant, tables, QStringLiteral(" set to 1 in "));
    return said.join(QStringLiteral("; "));
}

QString TablesOfKey(const QString& key, const RiskNameTables& names)
{
    return ScenarioTablesOfKey(key, names);
}

QString StateWord(PathwayState state)
{
    switch (state) {
    case PathwayState::Computed:
        return QStringLiteral("computed");
    case PathwayState::NoExposure:
        return QStringLiteral("no exposure");
    case PathwayState::NotEvaluated:
        return QStringLiteral("not evaluated");
    case PathwayState::NotComputed:
        return QStringLiteral("not computed");
    case PathwayState::Refused:
        return QStringLiteral("refused");
    }
    return {};
}

// What the line of a pathway that is not a total says after its subject.
QString SimpleText(const PathwayCheck& check, const QString& contaminant, const RiskNameTables& names,
                   const QStringList& missingTables)
{
    const QString tables = TablesOfKey(check.key, names);
    const QString head = StateWord(check.state) + QStringLiteral(": ");
    if (check.inputs.isEmpty())
        return head + check.detail + QLatin1Char('.');
    // Present values whose result no double holds: the values, and what they did.
    if (!check.detail.isEmpty())
        return head + QStringLiteral("the result could not be computed from ")
               + GroupedBySource(check.inputs, contaminant, tables, QStringLiteral(" in "), true) + QStringLiteral(": ")
               + check.detail + QLatin1Char('.');
    switch (check.state) {
    case PathwayState::NotComputed: {
        for (const QString& table : missingTables)
            if (tables.contains(Quoted(table)))
                return head + QStringLiteral("the workspace has no scenario table ") + Quoted(table)
                       + QStringLiteral(", so its values are missing.");
        // A value the pathway takes 0 for no value is named as the user sees it in the table.
        QList<CheckedInput> missing, notANumber, zeroForNone;
        for (const CheckedInput& input : check.inputs)
            (IsNotANumber(input.value) ? notANumber : std::isnan(input.value) ? missing : zeroForNone) << input;
        QStringList said;
        if (!missing.isEmpty())
            said << GroupedBySource(missing, contaminant, tables, QStringLiteral(" missing in "));
        if (!notANumber.isEmpty())
            said << GroupedBySource(notANumber, contaminant, tables, QStringLiteral(" not a number in "));
        if (!zeroForNone.isEmpty())
            said << GroupedBySource(zeroForNone, contaminant, tables, QStringLiteral(" given as 0 (no value) in "));
        return head + said.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
    case PathwayState::Refused: {
        const CheckedInput& input = check.inputs.first();
        return head + InputName(input) + QStringLiteral(" is ") + runtime::GeneralNumberText(input.value)
               + QStringLiteral(" in ") + SourceOf(input, contaminant, tables)
               + (input.value < 0.0   ? QStringLiteral("; a negative value is not allowed.")
                  : input.value > 1.0 ? QStringLiteral("; a fraction greater than 1 is not allowed.")
                                      : QStringLiteral("; it must be greater than 0."));
    }
    case PathwayState::NotEvaluated: {
        const CheckedInput& input = check.inputs.first();
        return head + (IsNotANumber(input.value) ? InputName(input) + QStringLiteral(" is not a number")
                       : std::isnan(input.value)  ? QStringLiteral("no ") + InputName(input)
                                                  : InputName(input) + QStringLiteral(" is 0"))
               + QStringLiteral(" in ") + SourceOf(input, contaminant, tables)
               + QStringLiteral(", so the contaminant is not assessed by this route.");
    }
    case PathwayState::NoExposure:
        return head + SetTo(check.inputs, contaminant, tables) + QStringLiteral(" (risk 0).");
    case PathwayState::Computed:
        return QStringLiteral("computed with ") + SetTo(check.inputs, contaminant, tables) + QLatin1Char('.');
    }
    return {};
}

QString PathwayNameOfKey(const QString& key, const RiskNameTables& names)
{
    return NameAtIndex(names.pathways, PartsOf(key).pathway);
}

} // namespace

bool RiskOutcome::Usable() const
{
    return state == PathwayState::Computed || state == PathwayState::NoExposure;
}

QString ScenarioTablesOfKey(const QString& key, const RiskNameTables& names)
{
    const KeyParts parts = PartsOf(key);
    const QString food = Quoted(QStringLiteral("Food Ingestion"));
    if (parts.medium == 0)
        return food;
    const QString medium = NameAtIndex(names.media, parts.medium);
    if (parts.pathway >= 6 && parts.pathway <= 8) {
        const QString farm = parts.landUse == 3 ? QStringLiteral("Agricultural Farming ")
                                                : QStringLiteral("Residential Farming ");
        return food + QStringLiteral(" and ") + Quoted(farm + medium);
    }
    return Quoted(NameAtIndex(names.landUses, parts.landUse) + QLatin1Char(' ') + medium);
}

QString PathwayTitleOfKey(const QString& key, const RiskNameTables& names)
{
    const KeyParts parts = PartsOf(key);
    if (parts.medium == 0)
        return QStringLiteral("food total ") + key;
    return NameAtIndex(names.media, parts.medium) + QLatin1Char(' ') + NameAtIndex(names.landUses, parts.landUse)
           + QLatin1Char(' ') + NameAtIndex(names.pathways, parts.pathway);
}

QString NoteLine::Joined(const QStringList& kinds) const
{
    QString named = subject;
    if (!kinds.isEmpty())
        named += QStringLiteral(", ")
                 + (kinds.size() == 1 ? kinds.first()
                                      : kinds.mid(0, kinds.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
                                            + kinds.last());
    return named + QStringLiteral(": ") + text;
}

QString PathwaySubject(const QString& key, const QString& contaminant, const RiskNameTables& names)
{
    return contaminant + QStringLiteral(", ") + PathwayTitleOfKey(key, names);
}

std::vector<NoteLine> PathwayCheckLines(const PathwayCheck& check, const QString& contaminant,
                                        const RiskNameTables& names, const QStringList& missingTables)
{
    std::vector<NoteLine> lines;
    const QString subject = PathwaySubject(check.key, contaminant, names);
    const bool total = PartsOf(check.key).pathway == kTotalPathwayId;
    if (!total) {
        if (check.state != PathwayState::Computed || !check.inputs.isEmpty())
            lines.push_back({subject, SimpleText(check, contaminant, names, missingTables)});
        return lines;
    }
    // A total refused for a value of its own (the goals' cap) says it as a pathway does.
    if (check.parts.empty() && !check.inputs.isEmpty()) {
        lines.push_back({subject, SimpleText(check, contaminant, names, missingTables)});
        return lines;
    }
    QStringList partNames;
    for (const PathwayCheck& part : check.parts)
        partNames << PathwayNameOfKey(part.key, names) + QStringLiteral(" (") + StateWord(part.state) + QLatin1Char(')');
    if (check.state == PathwayState::NotComputed)
        lines.push_back({subject, QStringLiteral("not computed, because of ") + partNames.join(QStringLiteral(", "))
                                      + QLatin1Char('.')});
    else if (check.state == PathwayState::Computed && !check.parts.empty())
        lines.push_back({subject, QStringLiteral("partial total: leaves out ") + partNames.join(QStringLiteral(", "))
                                      + QLatin1Char('.')});
    else if (check.state != PathwayState::Computed)
        lines.push_back({subject, StateWord(check.state)
                                      + (check.detail.isEmpty() ? QStringLiteral(": ") + partNames.join(QStringLiteral(", "))
                                                                : QStringLiteral(": ") + check.detail)
                                      + QLatin1Char('.')});
    for (const PathwayCheck& part : check.parts) {
        const std::vector<NoteLine> partLines = PathwayCheckLines(part, contaminant, names, missingTables);
        lines.insert(lines.end(), partLines.begin(), partLines.end());
    }
    return lines;
}

QStringList DescribePathwayCheck(const PathwayCheck& check, const QString& contaminant, const RiskNameTables& names,
                                 const QStringList& missingTables)
{
    QStringList lines;
    for (const NoteLine& line : PathwayCheckLines(check, contaminant, names, missingTables))
        lines << line.Joined();
    return lines;
}

QString ClassViewNote(const clsToxicologicalProfile& profile, qint32 classView)
{
    const bool cancer = classView == 1;
    if ((classView != 1 && classView != 2) || (cancer ? profile.Carcinogen() : profile.Noncarcinogen()))
        return {};
    const QString type = profile.HealthType().trimmed().isEmpty() ? QStringLiteral("no Type")
                                                                  : QStringLiteral("Type ") + Quoted(profile.HealthType());
    const NoteLine line{profile.Name(),
                        QStringLiteral("not evaluated: its toxicological profile does not class it as a ")
                            + (cancer ? QStringLiteral("carcinogen (") : QStringLiteral("noncarcinogen (")) + type
                            + QStringLiteral("), so it is not assessed for ")
                            + (cancer ? QStringLiteral("cancer risk") : QStringLiteral("noncancer hazard"))
                            + QStringLiteral(" and has no row in this view.")};
    return line.Joined({cancer ? QStringLiteral("R") : QStringLiteral("HQ")});
}

PathwayCheck UncomputedResultCheck(const IRiskFunction& entry, ResultKind kind, qint32 age, ResultUse use,
                                   std::optional<double> concentration)
{
    QList<CheckedInput> read = entry.InputsRead(kind, age, use);
    if (concentration) {
        CheckedInput given;
        given.description = QStringLiteral("the concentration");
        given.value = *concentration;
        given.given = true;
        read.prepend(given);
    }
    return UncomputableResult(entry.Key(), read);
}

QString StateCellText(PathwayState state, bool goal)
{
    switch (state) {
    case PathwayState::NoExposure:
        return goal ? QStringLiteral("No exposure") : QStringLiteral("0");
    case PathwayState::NotEvaluated:
        return QStringLiteral("Not evaluated");
    case PathwayState::NotComputed:
        return QStringLiteral("Not computed");
    case PathwayState::Refused:
        return QStringLiteral("Refused");
    case PathwayState::Computed:
        break;
    }
    return {};
}

bool IsUnsetMarker(double concentration)
{
    return concentration == -1.0e20;
}

QString ConcentrationProblem(double concentration, const QString& contaminant)
{
    if (std::isnan(concentration) || IsUnsetMarker(concentration))
        return contaminant + QStringLiteral(": no concentration, so no risk is computed.");
    if (concentration < 0.0)
        return contaminant + QStringLiteral(": the concentration ") + runtime::GeneralNumberText(concentration)
               + QStringLiteral(" is negative; its risk is refused.");
    return {};
}

namespace {

// The concentrations of a kind named one by one before the rest are counted.
constexpr qsizetype kNamedConcentrations = 10;

// The sentence after the ten named concentrations of a kind: "Copper: 184 more concentrations
// are negative; their risks are refused."
QString MoreConcentrationsText(ConcentrationNotes::Kind kind, const QString& subject, qint64 more)
{
    const bool one = more == 1;
    const QString count = QString::number(more) + (one ? QStringLiteral(" more concentration")
                                                       : QStringLiteral(" more concentrations"));
    if (kind == ConcentrationNotes::Kind::Negative)
        return subject + QStringLiteral(": ") + count
               + (one ? QStringLiteral(" is negative; its risk is refused.")
                      : QStringLiteral(" are negative; their risks are refused."));
    return subject + QStringLiteral(": at ") + count
           + QStringLiteral(" no number the arithmetic holds carries the result through the equation; ")
           + (one ? QStringLiteral("its risk is not computed.") : QStringLiteral("their risks are not computed."));
}

} // namespace

ConcentrationNotes::ConcentrationNotes(QStringList& notes)
    : notes_(notes), said_(notes.cbegin(), notes.cend())
{
}

void ConcentrationNotes::Add(const QString& note)
{
    if (said_.contains(note))
        return;
    said_.insert(note);
    notes_ << note;
}

void ConcentrationNotes::Add(Kind kind, double concentration, const QString& subject, const QString& note)
{
    if (said_.contains(note))
        return;
    Group& group = GroupOf(kind);
    if (group.named == kNamedConcentrations) {
        group.rest.push_back(concentration);
        return;
    }
    Add(note);
    group.subject = subject;
    if (++group.named == kNamedConcentrations)
        group.after = notes_.size();
}

void ConcentrationNotes::Finish()
{
    // The later place first, so that the earlier one stays where it was.
    std::vector<std::pair<qsizetype, QString>> sentences;
    for (Kind kind : {Kind::Negative, Kind::NoNumber}) {
        Group& group = GroupOf(kind);
        // A value met again after the tenth is one concentration (the named ones are said, so
        // never counted).
        std::sort(group.rest.begin(), group.rest.end());
        const auto distinct = std::unique(group.rest.begin(), group.rest.end()) - group.rest.begin();
        if (distinct > 0)
            sentences.emplace_back(group.after, MoreConcentrationsText(kind, group.subject, qint64(distinct)));
        group.rest = {};
    }
    std::sort(sentences.begin(), sentences.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [at, sentence] : sentences)
        notes_.insert(at, sentence);
}

} // namespace humanhealth::modRiskFunctions
