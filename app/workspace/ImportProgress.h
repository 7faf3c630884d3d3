#pragma once

#include "app/workspace/LoadProgress.h"
#include "platform/ui/Progress.h"

#include <QString>

// The progress texts and percentages of workspace creation, sent to the UI services'
// progress sink (the creation window's label and bar, or the status bar). A null sink
// reports nothing, so the procedures run the same without any window.
class ImportProgress {
public:
    explicit ImportProgress(ui::ProgressSink* sink = nullptr) : sink_(sink) {}

    ui::ProgressSink* Sink() const { return sink_; }
    void Label(const QString& text) const;
    void Percent(double percent) const;
    // The phrase followed by the percentage as "###" gives it (nothing for 0) and "%".
    void PhrasePercent(const QString& phrase, double percent) const;
    void End() const;

    // "###" + "%" of a percentage: "45%", and "%" alone for 0.
    static QString PercentText(double percent);

    // The step between two reports of a walk over count items: every 5 %, at least 1.
    static long ReportStep(long count);

private:
    ui::ProgressSink* sink_;
};

// Hands the table procedures' label and percentage reports on to a progress sink.
class SinkLoadProgress final : public LoadProgress {
public:
    explicit SinkLoadProgress(const ImportProgress& progress) : progress_(progress) {}
    void SetLabel(const QString& text) override { progress_.Label(text); }
    void SetPercentage(int percent) override { progress_.Percent(percent); }

private:
    ImportProgress progress_;
};
