#pragma once

// For tests only: needs GoogleTest.

#include "platform/ui/ScriptedAnswerer.h"

#include <gtest/gtest.h>

#include <memory>

namespace ui {

// Installs a ScriptedAnswerer for the lifetime of the guard. At its end every recorded
// failure (an unexpected question, an answer that did not fit) fails the current test, and
// so does any scripted answer that no question used.
class ScriptedAnswererGuard {
public:
    ScriptedAnswererGuard() : m_answerer(std::make_shared<ScriptedAnswerer>()), m_scope(m_answerer) {}
    ~ScriptedAnswererGuard()
    {
        for (const QString& failure : m_answerer->Failures())
            ADD_FAILURE() << failure.toStdString();
        EXPECT_EQ(m_answerer->PendingAnswers(), 0) << "scripted answers were never asked for";
    }
    ScriptedAnswererGuard(const ScriptedAnswererGuard&) = delete;
    ScriptedAnswererGuard& operator=(const ScriptedAnswererGuard&) = delete;

    ScriptedAnswerer& operator*() { return *m_answerer; }
    ScriptedAnswerer* operator->() { return m_answerer.get(); }

private:
    std::shared_ptr<ScriptedAnswerer> m_answerer;
    ScopedServices m_scope;
};

} // namespace ui
