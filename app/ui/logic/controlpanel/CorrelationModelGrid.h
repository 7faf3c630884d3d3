#pragma once

// The correlation-model grid of the "Cov" tab with txtNugget and the two model-type lists:
// filling them from one cut-off's correlation model, storing them back, the light and full
// checks.

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"

#include <QStringList>

#include <vector>

namespace uilogic {

// Rows of grdCorrelationModelParameters; column 0 holds their captions. The last three are
// the vertical rows, used for 3-D data only.
enum CorrelationModelRow : int {
    MajorRangeRow = 0,
    MinorRangeRow,
    ModelAngleRow,
    ContributionRow,
    ZAngleRow,
    ZRangeRow,
    RotationRow,
};
inline constexpr int FirstStructureColumn = 1;
inline constexpr int SecondStructureColumn = 2;

// "Major Range", "Minor Range", "Angle", "Contribution", "Z Angle", "Z Range", "Rotation".
QStringList CorrelationModelRowCaptions();

// Shows the model in txtNugget, both structure columns (all seven rows, so nothing of a model
// shown before remains) and the two type lists, which must hold their items. A missing model
// (no slot carries the shown key) shows as an unset one: everything empty, "Not Used".
void FillInCorrelationModelParameters(ControlPanelModel& panel, const clsBasicCorrelationModel* model,
                                      const std::vector<qint32>& modelTypeMap);

// Stores the entries into the model: numeric entries as their values, anything else as
// -999; the vertical rows only for 3-D data (2-D keeps the model's vertical values); each
// structure's type from its list through the type map, "Not Used" as -999. Never refuses.
void LoadCorrelationModelParameters(const ControlPanelModel& panel, clsBasicCorrelationModel& model,
                                    bool threeDimensional, const std::vector<qint32>& modelTypeMap);

// The panel's one rule for numeric text.
bool CorrelationParameterIsNumeric(const QString& text);

// The light check of one structure column (1 or 2), whatever its list shows: every examined
// cell empty or numeric.
PanelCheck HalfwayCheckCorrelationModelParametersForParticularModel(const ControlPanelModel& panel, int column,
                                                                    bool threeDimensional);

// The full check of the nugget and of every used structure, before the correlation plot. A
// fault also goes into the trail: ErrorID -1 and the message as ErrorDescription.
PanelCheck CheckCorrelationModelParameters(const ControlPanelModel& panel, bool threeDimensional,
                                           clsErrorReport& report);
// The full check of one structure column; its fault goes into the trail as above.
PanelCheck CheckCorrelationModelParametersForParticularModel(const ControlPanelModel& panel, int column,
                                                             bool threeDimensional, clsErrorReport& report);

} // namespace uilogic
