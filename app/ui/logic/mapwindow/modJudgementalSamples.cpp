/*
 * Keeps the design's point records and their shapes in the map overlay in step. The link is the
 * shape's index, which as text is the record's key, so a deleted point's shape is hidden and not
 * erased. Shape 0 is the template and has no record. Storing uses the records alone: they go to
 * the workspace first and then into the new-sample arrays.
 */
#include "app/ui/logic/mapwindow/modJudgementalSamples.h"

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"

#include <vector>

namespace modJudgementalSamples {

namespace {

// A design named exactly this has no stored name yet, which makes RememberUserDefinedDesign ask
// for one.
const QString kNewDesign = QStringLiteral("(New)");

QString StoringFailureText(const QString& description)
{
    return "An error has occured (" + description +
           ") in storing the new sample design.  Try another name for the design.";
}

} // namespace

void AddJudgementalVertices(long count, const runtime::Array1<double>& x, const runtime::Array1<double>& y,
                            const runtime::Array1<double>& z, colUserSamples& samples, bool threeDimensional,
                            uilogic::MapOverlayModel& overlay)
{
    for (long i = 1; i <= count; ++i) {
        // The size before the push is the index the new shape gets: with only the template present
        // it is 1, so point 1 gets key "1".
        const std::size_t k = overlay.JudgementalSamplePoint.size();
        overlay.JudgementalSamplePoint.push_back({x(i), y(i), false, false});
        auto sample = std::make_shared<clsUserSample>();
        sample->Easting = x(i);
        sample->Northing = y(i);
        sample->Depth = threeDimensional ? z(i) : 0;
        sample->Key = QString::number(k);
        samples.Add(sample, sample->Key);
    }
}

void RevealJudgementalVertices(const colUserSamples& samples, double zMin, double zMax,
                               uilogic::MapOverlayModel& overlay)
{
    for (const auto& sample : samples) {
        bool ok = false;
        const long k = sample->Key.toLong(&ok);
        // Index 0 is refused along with text that is no number, so the template's visibility is
        // not touched.
        if (!ok || k < 1 || std::size_t(k) >= overlay.JudgementalSamplePoint.size())
            continue;
        // Both bounds count as inside, so a point at depth 5 shows in slice 0 to 5 and in slice 5
        // to 10.
        overlay.JudgementalSamplePoint[std::size_t(k)].Visible = zMin <= sample->Depth && sample->Depth <= zMax;
    }
}

void ConvertJudementalSampleCollectionToStandardNewSampleArrays(const colUserSamples& samples,
                                                                modSampleNodeQualification::NewSamples& out)
{
    const long n = samples.Count();
    out.Easting.ReDim(n);
    out.Northing.ReDim(n);
    out.Depth.ReDim(n);
    // Positions are counted afresh, not taken from the keys: after point 2 of 3 is deleted, keys 1
    // and 3 land at positions 1 and 2.
    long i = 0;
    for (const auto& sample : samples) {
        ++i;
        out.Easting(i) = sample->Easting;
        out.Northing(i) = sample->Northing;
        out.Depth(i) = sample->Depth;
    }
    out.Identified = qint32(n);
}

void RemoveAllJudgementalVertices(uilogic::MapOverlayModel& overlay)
{
    // The next shape gets index 1 again, so records still in the design would share keys with new
    // points.
    overlay.JudgementalSamplePoint.resize(1);
}

QString PlaceUserSample(colUserSamples& samples, uilogic::MapOverlayModel& overlay, double easting, double northing,
                        double depth)
{
    // Deleting does not shrink the vector, so the key is fresh: with points 1 to 3 placed and 2
    // deleted, the size is still 4 and the key is "4".
    const QString key = QString::number(overlay.JudgementalSamplePoint.size());
    overlay.JudgementalSamplePoint.push_back({easting, northing, true, false});
    auto sample = std::make_shared<clsUserSample>();
    sample->Easting = easting;
    sample->Northing = northing;
    sample->Depth = depth;
    sample->Key = key;
    samples.Add(sample, key);
    return key;
}

void DeleteUserSample(colUserSamples& samples, uilogic::MapOverlayModel& overlay, const QString& key)
{
    if (!samples.Contains(key))
        return;
    samples.Remove(key);
    const long k = key.toLong();
    // Erasing the shape would move the later ones down an index, away from their keys.
    if (k >= 1 && std::size_t(k) < overlay.JudgementalSamplePoint.size())
        overlay.JudgementalSamplePoint[std::size_t(k)].Visible = false;
}

bool RememberUserDefinedDesign(ProgramState& state, const RefreshCalls& calls)
{
    clsErrorReport trail;
    if (!state.UserSamples)
        state.UserSamples = std::make_shared<colUserSamples>();
    if (state.JudgmentalDesignName == kNewDesign) {
        const QString name = calls.NameTheDesign ? calls.NameTheDesign() : QString();
        // Without a name there is no design to store: the points stay on the map, unsaved.
        if (name.isEmpty())
            return false;
        modDatabaseOperations::AddANewUserDefinedSampleDesign(state.WorkspaceDatabase, name, trail);
        if (trail.ErrorID() != 0) {
            if (calls.ShowMessage)
                calls.ShowMessage(StoringFailureText(trail.ErrorDescription()));
            return false;
        }
        // The name is taken over before the points are saved, so a call after a failed save goes
        // straight to saving under this name.
        state.UserDefinedSampleDesignNames.Append(name);
        state.JudgmentalDesignName = name;
        if (calls.FillInTheJudgementalComboBox)
            calls.FillInTheJudgementalComboBox();
    }
    std::vector<UserSamplePoint> points;
    points.reserve(std::size_t(state.UserSamples->Count()));
    for (const auto& sample : *state.UserSamples)
        points.push_back({sample->Easting, sample->Northing, sample->Depth});
    modDatabaseOperations::SaveUserDefinedSampleDesign(state.WorkspaceDatabase, state.JudgmentalDesignName, points,
                                                       trail);
    if (trail.ErrorID() != 0) {
        if (calls.ShowMessage)
            calls.ShowMessage(StoringFailureText(trail.ErrorDescription()));
        return false;
    }
    // Reached only after a successful store, so a failure leaves the new-sample arrays as they
    // were.
    ConvertJudementalSampleCollectionToStandardNewSampleArrays(*state.UserSamples, state.NewSamples);
    state.JudgementalDesignIsSaved = true;
    if (calls.ControlMenuAndToolBarProperties)
        calls.ControlMenuAndToolBarProperties();
    return true;
}

} // namespace modJudgementalSamples
