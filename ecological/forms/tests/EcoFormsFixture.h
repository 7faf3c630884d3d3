#pragma once

#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/EcologicalClasses.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/testsupport/WindowAnswers.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>

namespace ecoforms {

using testsupport::Keep;

// An ecological workspace, the component's classes registered and every message box answered
// from a script.
struct EcoFormsFixture : ::testing::Test, testsupport::WindowAnswers {
    ecotest::EcoWorkspace ws;
    ui::ScriptedAnswererGuard answers;

    EcoFormsFixture() { ecological::RegisterEcologicalClasses(); }

    void TearDown() override { EndPolls(); }
};

inline QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Picks report `report` (from 1) in the report chooser the next AddToReport opens, or cancels.
inline void ChooseReport(int report)
{
    EcoFormsFixture::WhenShown<ecological::frmHTMLOptions>([report](ecological::frmHTMLOptions* chooser) {
        if (report < 1) {
            chooser->CancelButton()->click();
            return;
        }
        chooser->Reports()->setCurrentIndex(report - 1);
        chooser->OkButton()->click();
    });
}

}  // namespace ecoforms
