#pragma once

#include "ecological/forms/EcologicalClasses.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ecoforms {

// Saves a window's picture as name.png in the folder PLEXA_KEEP_SCREENSHOTS names, when set.
inline void Keep(QWidget* window, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// An ecological workspace, the component's classes registered and every message box answered
// from a script.
struct EcoFormsFixture : ::testing::Test {
    ecotest::EcoWorkspace ws;
    ui::ScriptedAnswererGuard answers;

    EcoFormsFixture() { ecological::RegisterEcologicalClasses(); }

    void TearDown() override
    {
        for (const QPointer<QTimer>& poll : Polls())
            delete poll.data();
        Polls().clear();
    }

    static std::vector<QPointer<QTimer>>& Polls()
    {
        static std::vector<QPointer<QTimer>> polls;
        return polls;
    }

    // The visible top-level window of a form class, or null.
    template <class Form>
    static Form* Shown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Form*>(widget); form && form->isVisible())
                return form;
        return nullptr;
    }

    // Answers the next modal window of a form class once it is shown; answer must end its
    // modal run. Call before the code that opens it.
    template <class Form>
    static void WhenShown(std::function<void(Form*)> answer)
    {
        auto* poll = new QTimer;
        Polls().emplace_back(poll);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, ticks = 0]() mutable {
            if (++ticks > 1000) {
                poll->stop();
                poll->deleteLater();
                return;
            }
            if (Form* form = Shown<Form>()) {
                poll->stop();
                poll->deleteLater();
                answer(form);
            }
        });
        poll->start();
    }
};

}  // namespace ecoforms
