#pragma once

#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

#include <QString>
#include <QStringList>

// The windows' side of the judgement commands, recording each call by name.
struct RecordedWindows : modProfessionalJudgmentData::JudgementWindowCalls {
    QStringList calls;
    void SetupAnalyzeForm() override { calls << "SetupAnalyzeForm"; }
    void ControlMenuAndToolBarPropertiesOfMainForm() override { calls << "Rules"; }
    void TheMainToolBar_ButtonClick(const QString& key) override { calls << key; }
};
