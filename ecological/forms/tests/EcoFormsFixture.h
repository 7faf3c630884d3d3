#pragma once

#include "ecological/forms/EcologicalClasses.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/testsupport/WindowAnswers.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest.h>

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

}  // namespace ecoforms
