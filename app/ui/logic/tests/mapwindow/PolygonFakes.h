#pragma once

#include "FakeWindows.h"

#include "app/graphics/clsPolygons.h"
#include "app/ui/logic/mapwindow/PolygonTools.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"

#include <QPointF>
#include <QStringList>

#include <functional>
#include <vector>

// The map window and the main window as the polygon operations see them: records each call.
struct FakePolygonWindows : uilogic::PolygonToolWindows {
    QStringList calls;
    // Width and height differ, so that swapping them anywhere would shift a circle and fail a
    // test.
    double circleWidth = 0.5;
    double circleHeight = 0.4;
    bool finishedEnabled = true;
    bool finishedVisible = false;
    bool selectChecked = false;
    // Stays null unless a test supplies polygons to drop.
    std::shared_ptr<clsPolygons> collection;
    // What the manager does while it is shown.
    std::function<void()> manager;

    void ConfigureSpatialInclusions() override { calls << "inclusions"; }
    void DisableAll() override { calls << "disable all"; }
    void SetFinishedEnabled(bool enabled) override { finishedEnabled = enabled; }
    void SetFinishedVisible(bool visible) override { finishedVisible = visible; }
    void DefaultScreenPointer() override {}
    void ReferenceCircleSize(double& width, double& height) override
    {
        width = circleWidth;
        height = circleHeight;
    }
    void OverlayChanged() override {}
    std::shared_ptr<clsPolygons> CollectionPolygons() override { return collection; }
    // 0 means that no sample is selected, the value that forgetting restores.
    long selectedSample = 0;
    long SelectedUserSample() const override { return selectedSample; }
    void ForgetSelectedUserSample() override { selectedSample = 0; }

    void ShowAndRestoreMap() override {}
    void SetSelectMenuChecked(bool checked) override { selectChecked = checked; }
    void SetToolbarKeyPressed(const QString& key, bool pressed) override
    {
        // The parentheses are needed, as + binds tighter than the conditional and the key would
        // otherwise join "raise " only.
        calls << (pressed ? "press " : "raise ") + key;
    }
    void LeaveShiftPicture() override { calls << "leave shift"; }
    void CrossHairPointer() override { calls << "cross-hair"; }
    void HourglassPointer() override {}
    void DefaultPointers() override {}
    void ShowSpaceDefinitionManager() override
    {
        // Logged before the callback runs, so anything the manager records follows this entry. The
        // callback finishes before the method returns, just as a modal dialog would, and the
        // caller then sees the flags it left.
        calls << "manager";
        if (manager)
            manager();
    }
    void UnloadPolygonCollection() override { calls << "unload collection"; }
    void SetStatusText(const QString& text) override { calls << "status " + text; }
    void CriticalWarning(const QString& text, const QString& title) override
    {
        // Only the title is kept, so tests look for "warning " followed by it.
        calls << "warning " + title;
        Q_UNUSED(text);
    }
};

// A closed polygon through the given vertices as the working polygon of a level, with depth
// bounds 0..1.
inline void PutPolygon(ProgramState& s, qint32 level, const std::vector<QPointF>& vertices)
{
    auto& w = s.WorkingPolygons;
    const qint32 n = qint32(vertices.size());
    for (qint32 i = 1; i <= n; ++i) {
        const QPointF a = vertices[std::size_t(i - 1)];
        const QPointF b = vertices[std::size_t(i % n)];
        w.WorkingPolygon.SetLine(level, i, a.x(), a.y(), b.x(), b.y());
        w.WorkingPolygon(level, i, modPolygonalCode::LineZLow) = 0;
        w.WorkingPolygon(level, i, modPolygonalCode::LineZHigh) = 1;
    }
    // Lines above n from an earlier, longer polygon stay in place; this count is what excludes
    // them.
    w.WorkingPolygonLineCount(level) = n;
}

// The vertices of a level's working polygon in order; empty when its lines do not close.
inline std::vector<QPointF> VerticesOf(const ProgramState& s, qint32 level)
{
    const auto& w = s.WorkingPolygons;
    const qint32 n = w.WorkingPolygonLineCount(level);
    std::vector<QPointF> vertices;
    for (qint32 i = 1; i <= n; ++i) {
        const qint32 next = i % n + 1;
        // The ends are compared exactly, so neighbouring lines must hold the very same numbers. An
        // empty result can also mean a count of 0.
        if (w.WorkingPolygon(level, i, 3) != w.WorkingPolygon(level, next, 1) ||
            w.WorkingPolygon(level, i, 4) != w.WorkingPolygon(level, next, 2))
            return {};
        vertices.emplace_back(w.WorkingPolygon(level, i, 1), w.WorkingPolygon(level, i, 2));
    }
    return vertices;
}
