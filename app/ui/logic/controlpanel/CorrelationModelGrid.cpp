/*
 * Moves one correlation model between its object and the panel's text cells, and judges what was
 * typed there. Row numbers drive the work: the accessor tables, the message list and the check
 * rules follow the order of CorrelationModelRow, so the enum and these tables have to change
 * together. Filling and storing are opposite paths that share modelTypeMap, which turns a list
 * position into a structure code and back, and kUnsetEntry, which shows as an empty cell. The
 * checks read the panel without touching the model, and storing does not depend on a check having
 * passed.
 */
#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "platform/runtime/NumberText.h"

#include <array>
#include <functional>

namespace uilogic {

namespace {

using S = clsBaseCorrelationModelParameters;

// The structure member each row shows, in row order.
const std::array<double (S::*)() const, 7> RowMember = {
    &S::MajorRange, &S::MinorRange, &S::HorizontalAngle, &S::Contribution,
    &S::VerticalAngle, &S::ZRange, &S::RotationAboutMajorAxis,
};
// Same row order as RowMember. If the two tables drifted apart, a cell would be shown from one
// member and stored into another.
const std::array<void (S::*)(double), 7> SetRowMember = {
    &S::setMajorRange, &S::setMinorRange, &S::setHorizontalAngle, &S::setContribution,
    &S::setVerticalAngle, &S::setZRange, &S::setRotationAboutMajorAxis,
};

// 2-D data stop at row 3 (ContributionRow), 3-D data run on to row 6 (RotationRow). Storing and
// both checks take their bound from here, so they agree on which rows count.
int LastModelRow(bool threeDimensional)
{
    return threeDimensional ? RotationRow : ContributionRow;
}

// A column other than the first structure column gets the second list, so callers must pass a
// structure column and not the caption column 0.
const QString& TypeList(int column)
{
    return column == FirstStructureColumn ? PanelControl::cmbFirstCorrelationModel
                                          : PanelControl::cmbSecondCorrelationModel;
}

// The list position that shows a structure type: the first position past "Not Used" whose
// code is the type. A position the list does not offer (a second structure under medium 8,
// whose list holds "Not Used" alone) counts as no match, so the structure shows "Not Used".
int TypePosition(const ControlPanelModel& panel, int column, qint32 structureId,
                 const std::vector<qint32>& modelTypeMap)
{
    // The sentinel is answered before the search, so it gives "Not Used" whatever codes the map
    // holds.
    if (structureId == qint32(kUnsetEntry))
        return 0;
    // Taking the smaller size keeps the index inside the map and the result inside the list. With
    // a map of two codes and a list of one item, last is min(2, 1) - 1 = 0, the loop does not run
    // and position 0 is returned.
    const int last = std::min(int(modelTypeMap.size()), panel.ListCount(TypeList(column))) - 1;
    for (int position = 1; position <= last; ++position) {
        if (modelTypeMap[std::size_t(position)] == structureId)
            return position;
    }
    return 0;
}

// The structure type a list selects; -999 for "Not Used" and for no selection.
qint32 SelectedType(const ControlPanelModel& panel, int column, const std::vector<qint32>& modelTypeMap)
{
    const int position = panel.ListIndex(TypeList(column));
    // A negative position or one past the map's end becomes code 0, just like "Not Used". The
    // return below turns that 0 into -999, so 0 is not handed out as a type.
    const qint32 code = position > 0 && position < int(modelTypeMap.size()) ? modelTypeMap[std::size_t(position)] : 0;
    return code == 0 ? qint32(kUnsetEntry) : code;
}

// The list alone decides, not the cells. A filled column under "Not Used" is left out of the full
// check, although StoreColumn still stores its numbers.
bool StructureIsUsed(const ControlPanelModel& panel, int column)
{
    return panel.ListIndex(TypeList(column)) > 0;
}

void StoreColumn(const ControlPanelModel& panel, S& structure, int column, bool threeDimensional)
{
    for (int row = MajorRangeRow; row <= LastModelRow(threeDimensional); ++row) {
        // This preset is what a non-numeric cell stores. It is set anew for each row so that the
        // number of the row above cannot carry over.
        double value = kUnsetEntry;
        runtime::TryParseNumber(panel.CorrelationModelGrid().CellText(row, column), value);
        (structure.*SetRowMember[std::size_t(row)])(value);
    }
}

// One row of the full check of a structure column: the messages for an empty and a
// non-numeric cell, the limit and the message for a value outside it.
struct FullCheckRule {
    int row;
    const char* empty;
    const char* notNumeric;
    // Asked after the cell has parsed as a number, so it judges the range and nothing else.
    std::function<bool(double)> passes;
    const char* outside;
};

// The order is part of the logic. Rows ascend, so the caller may stop at the first row past
// LastModelRow, and the major range precedes the minor range that is compared with it. Angle
// limits include their ends: 0 and 180 pass for Angle, while Z Angle takes -180 to 0 and so
// refuses 30. The table is built once, on the first call.
const std::array<FullCheckRule, 7>& FullCheckRules()
{
    static const std::array<FullCheckRule, 7> rules = {{
        {MajorRangeRow, "Empty value for correlation model major range.",
         "Non numeric value exists for correlation model major range.", [](double v) { return v > 0; },
         "Major range for correlation model must be greater than zero."},
        {MinorRangeRow, "Empty value for correlation model minor range.",
         "Non numeric value exists for correlation model minor range.", [](double v) { return v > 0; },
         "Minor range for correlation model must be greater than zero."},
        {ModelAngleRow, "There is an empty value for correlation model parameter Angle.",
         "There is a non-numeric value for correlation model parameter Angle.",
         [](double v) { return v >= 0 && v <= 180; }, "Correlation model angles must be between 0 and 180 degrees."},
        {ContributionRow, "There is an empty value for correlation model parameter Contribution.",
         "There is a non-numeric value for correlation model parameter Contribution.", [](double v) { return v > 0; },
         "Correlation model contribution must be greater than 0."},
        {ZAngleRow, "There is an empty value for correlation model parameter Z Angle.",
         "There is a non-numeric value for correlation model parameter Z Angle.",
         [](double v) { return v >= -180 && v <= 0; }, "Correlation model Z angles must be between 0 and -180 degrees."},
        {ZRangeRow, "There is an empty value for correlation model parameter Z Range.",
         "There is a non-numeric value for correlation model parameter Z Range.", [](double v) { return v > 0; },
         "Correlation model Z Range must be greater than zero."},
        {RotationRow, "There is an empty value for correlation model parameter Rotation.",
         "There is a non-numeric value for correlation model parameter Rotation.",
         [](double v) { return v >= 0 && v <= 180; }, "Correlation model Rotation must be between 0 and 180 degrees."},
    }};
    return rules;
}

// Reports and returns the same message, so the trail and the caller's result cannot differ.
// Callers return this result directly, which ends a check at its first fault.
PanelCheck Refuse(clsErrorReport& report, const QString& message)
{
    report.Stop(message);
    return PanelCheck::Failed(message);
}

} // namespace

QStringList CorrelationModelRowCaptions()
{
    return {"Major Range", "Minor Range", "Angle", "Contribution", "Z Angle", "Z Range", "Rotation"};
}

void FillInCorrelationModelParameters(ControlPanelModel& panel, const clsBasicCorrelationModel* model,
                                      const std::vector<qint32>& modelTypeMap)
{
    // Declared at function scope because shown may refer to it until the end. It also spares a
    // null test for each field.
    const clsBasicCorrelationModel unset;
    const clsBasicCorrelationModel& shown = model ? *model : unset;

    panel.SetText(PanelControl::txtNugget, shown.Nugget() != kUnsetEntry ? runtime::NumberToText(shown.Nugget()) : QString());
    ParameterGridModel& grid = panel.CorrelationModelGrid();
    for (int row = MajorRangeRow; row <= RotationRow; ++row) {
        // The pairs tie a grid column to its structure and carry addresses into shown, so no
        // structure is copied.
        for (const auto& [column, structure] : {std::pair<int, const S*>{FirstStructureColumn, &shown.FirstModel()},
                                                std::pair<int, const S*>{SecondStructureColumn, &shown.SecondModel()}}) {
            const double value = (structure->*RowMember[std::size_t(row)])();
            // An exact comparison is enough, since the sentinel is stored as it stands and not
            // calculated. It also means that a typed -999 comes back as an empty cell.
            if (value != kUnsetEntry)
                grid.SetCellNumber(row, column, value);
            else
                grid.SetCellText(row, column, QString());
        }
    }
    // TypePosition reads the list's current item count, so the lists and modelTypeMap must already
    // be filled for the same kind of data.
    panel.SetListIndex(PanelControl::cmbSecondCorrelationModel,
                       TypePosition(panel, SecondStructureColumn, shown.SecondModel().StructureId(), modelTypeMap));
    panel.SetListIndex(PanelControl::cmbFirstCorrelationModel,
                       TypePosition(panel, FirstStructureColumn, shown.FirstModel().StructureId(), modelTypeMap));
    grid.Refresh();
}

void LoadCorrelationModelParameters(const ControlPanelModel& panel, clsBasicCorrelationModel& model,
                                    bool threeDimensional, const std::vector<qint32>& modelTypeMap)
{
    // A text that is not numeric leaves the value unset.
    double nugget = kUnsetEntry;
    runtime::TryParseNumber(panel.Text(PanelControl::txtNugget), nugget);
    model.setNugget(nugget);
    StoreColumn(panel, model.FirstModel(), FirstStructureColumn, threeDimensional);
    StoreColumn(panel, model.SecondModel(), SecondStructureColumn, threeDimensional);
    // The type comes from the list and is independent of the cells. A structure set to "Not Used"
    // gets -999 as its type but keeps the numbers stored just above.
    model.SecondModel().setStructureId(SelectedType(panel, SecondStructureColumn, modelTypeMap));
    model.FirstModel().setStructureId(SelectedType(panel, FirstStructureColumn, modelTypeMap));
    model.setThreeDimensionalModel(threeDimensional);
}

// Only the success of the parse counts; the number itself is dropped. The light check tests for
// empty text first, so empty cells do not reach this call from there.
bool CorrelationParameterIsNumeric(const QString& text)
{
    double value = 0;
    return runtime::TryParseNumber(text, value);
}

// Takes no error report, so a fault reaches the caller through the result alone. Limits are not
// examined: a major range of -5 passes here and is refused by the full check.
PanelCheck HalfwayCheckCorrelationModelParametersForParticularModel(const ControlPanelModel& panel, int column,
                                                                    bool threeDimensional)
{
    // Indexed by row number, so it needs one message per CorrelationModelRow, in the enum's order.
    static const QStringList messages = {
        "Invalid value for correlation model major range.",
        "Invalid value for correlation model minor range.",
        "Invalid value for correlation model angle",
        "Invalid value for correlation model contribution.",
        "Invalid value for correlation model Z angle.",
        "Invalid value for correlation model Z range.",
        "Invalid value for correlation model rotation.",
    };
    for (int row = MajorRangeRow; row <= LastModelRow(threeDimensional); ++row) {
        const QString text = panel.CorrelationModelGrid().CellText(row, column);
        if (!text.isEmpty() && !CorrelationParameterIsNumeric(text))
            return PanelCheck::Failed(messages.at(row));
    }
    return PanelCheck::Passed();
}

// Judges the nugget first, then the used structures in column order. A later fault shows up once
// the earlier ones are corrected.
PanelCheck CheckCorrelationModelParameters(const ControlPanelModel& panel, bool threeDimensional,
                                           clsErrorReport& report)
{
    clsErrorReport::Trail trail(report, QStringLiteral("CheckCorrelationModelParameters"));
    const bool firstUsed = StructureIsUsed(panel, FirstStructureColumn);
    const bool secondUsed = StructureIsUsed(panel, SecondStructureColumn);
    // The reset stands before the early return, so a pass with no structure in use clears the ID
    // of an earlier check as well.
    report.setErrorID(0);
    // Without a structure there is no model to judge, so the nugget does not matter.
    if (!firstUsed && !secondUsed)
        return PanelCheck::Passed();

    const QString nuggetText = panel.Text(PanelControl::txtNugget);
    double nugget = 0;
    if (nuggetText.isEmpty())
        return Refuse(report, "You must enter a nugget value for the correlation model.");
    if (!runtime::TryParseNumber(nuggetText, nugget))
        return Refuse(report, "You must enter a numerical nugget value for the correlation model.");
    // The negated form also refuses NaN, for which a comparison with > is false. Zero is refused
    // too.
    if (!(nugget > 0))
        return Refuse(report, "Nugget values must be greater than zero for the correlation model.");

    for (const auto& [column, used] : {std::pair{FirstStructureColumn, firstUsed}, std::pair{SecondStructureColumn, secondUsed}}) {
        if (!used)
            continue;
        const PanelCheck structure = CheckCorrelationModelParametersForParticularModel(panel, column, threeDimensional, report);
        // The column check has already reported its fault, so its result is passed on unchanged;
        // another Refuse here would report it twice.
        if (!structure.Ok)
            return structure;
    }
    return PanelCheck::Passed();
}

// Judges the column whatever its type list shows and does not reset the ErrorID;
// CheckCorrelationModelParameters does both jobs before calling it.
PanelCheck CheckCorrelationModelParametersForParticularModel(const ControlPanelModel& panel, int column,
                                                             bool threeDimensional, clsErrorReport& report)
{
    clsErrorReport::Trail trail(report, QStringLiteral("CheckCorrelationModelParametersForParticularModel"));
    const ParameterGridModel& grid = panel.CorrelationModelGrid();
    double majorRange = 0;
    for (const FullCheckRule& rule : FullCheckRules()) {
        if (rule.row > LastModelRow(threeDimensional))
            break;
        const QString text = grid.CellText(rule.row, column);
        double value = 0;
        if (text.isEmpty())
            return Refuse(report, rule.empty);
        if (!runtime::TryParseNumber(text, value))
            return Refuse(report, rule.notNumeric);
        if (!rule.passes(value))
            return Refuse(report, rule.outside);
        if (rule.row == MajorRangeRow)
            majorRange = value;
        // By this row the major range has passed its own rule, so majorRange is a parsed positive
        // number and not the initial 0. A major range of 100 refuses a minor range of 150 and
        // accepts 100.
        if (rule.row == MinorRangeRow && majorRange < value)
            return Refuse(report, "Minor range must be less than or equal to major range for a given model.");
    }
    return PanelCheck::Passed();
}

} // namespace uilogic
