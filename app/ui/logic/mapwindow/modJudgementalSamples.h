#pragma once

#include "app/ui/logic/mapwindow/MapOverlayModel.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <functional>

class ProgramState;
namespace modSampleNodeQualification {
struct NewSamples;
}

// The judgemental design while it is edited on the map: the point records of the design and
// their point shapes in the overlay, kept in step.
namespace modJudgementalSamples {

// Puts points 1..count on the map, hidden, and into the design (depth 0 for two-dimensional
// data). Expects only the template shape and an empty design.
void AddJudgementalVertices(long count, const runtime::Array1<double>& x, const runtime::Array1<double>& y,
                            const runtime::Array1<double>& z, colUserSamples& samples, bool threeDimensional,
                            uilogic::MapOverlayModel& overlay);

// Shows the points of the slice zMin <= depth <= zMax and hides the others; deleted points stay hidden.
void RevealJudgementalVertices(const colUserSamples& samples, double zMin, double zMax,
                               uilogic::MapOverlayModel& overlay);

// The design as new-sample locations, in the order the points entered it, without gaps.
void ConvertJudementalSampleCollectionToStandardNewSampleArrays(const colUserSamples& samples,
                                                                modSampleNodeQualification::NewSamples& out);

// Removes every point shape but the template; the design is not touched.
void RemoveAllJudgementalVertices(uilogic::MapOverlayModel& overlay);

// A point placed by a press on the map: a fresh shape, shown, and its record. Returns its key.
QString PlaceUserSample(colUserSamples& samples, uilogic::MapOverlayModel& overlay, double easting, double northing,
                        double depth);

// Removes a point from the design and hides its shape; an unknown key changes nothing.
void DeleteUserSample(colUserSamples& samples, uilogic::MapOverlayModel& overlay, const QString& key);

// What storing a design needs of the windows around it.
struct RefreshCalls {
    // The naming dialog: the accepted name, empty when the user cancelled.
    std::function<QString()> NameTheDesign;
    std::function<void(const QString&)> ShowMessage;
    // The control panel's judgemental list takes the new name and selects it.
    std::function<void()> FillInTheJudgementalComboBox;
    // The main window's enablement rules.
    std::function<void()> ControlMenuAndToolBarProperties;
};

// "Refresh": names a new design, stores the design's points in the workspace and makes them
// the new-sample locations. A cancelled naming or a failed store leaves the design unsaved
// and stores nothing more. Returns whether the design was stored.
bool RememberUserDefinedDesign(ProgramState& state, const RefreshCalls& calls);

} // namespace modJudgementalSamples
