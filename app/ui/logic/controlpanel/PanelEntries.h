#pragma once

// How the panel's boxes show stored numbers and give them back. A stored -999 (an entry never
// made) is never written into a box; an empty or non-numeric box gives back the caller's
// default (-999 for most entries).

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace uilogic {

// What a box gives back, and an array holds, for an entry never made.
inline constexpr double kUnsetEntry = modModeling::UnsetValue;

// The text a stored Double is shown as: the general number form ("0.5", "1E-05", "12.5").
QString PanelNumberText(double value);

// Shows the value in the box unless it is the unset marker; then the box keeps its text.
void ShowUnlessUnset(ControlPanelModel& panel, const QString& box, double value);
// Shows the value, or empties the box for the unset marker.
void ShowOrEmpty(ControlPanelModel& panel, const QString& box, double value);

// The box's number; nothing when the box is empty or holds no number.
std::optional<double> EntryNumber(const ControlPanelModel& panel, const QString& box);
double EntryNumberOr(const ControlPanelModel& panel, const QString& box, double otherwise);
// A count: the box's number rounded half to even; the caller has checked it fits.
qint32 EntryCountOr(const ControlPanelModel& panel, const QString& box, qint32 otherwise);

// The medium of the current item; 0 before a workspace is set up.
inline qint32 CurrentMedium(const ProgramState& s) { return s.MediaData ? s.MediaData->MediaID() : 0; }

// Element i of a per-contaminant array, when it has one.
template <class T>
bool HasElement(const runtime::Array1<T>& array, long i)
{
    return array.IsAllocated() && i >= array.LBound() && i <= array.UBound();
}

// Element i of a per-contaminant array, or otherwise when it has none.
template <class T>
T ElementOr(const runtime::Array1<T>& array, long i, T otherwise)
{
    return HasElement(array, i) ? array(i) : otherwise;
}

} // namespace uilogic
