#pragma once

// Answering the modal windows a test opens, and keeping their pictures: for fixtures of
// window tests (they link Qt Widgets).

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace testsupport {

// Saves a window's picture as name.png in the folder PLEXA_KEEP_SCREENSHOTS names, when it is
// set, so that a run can be looked at afterwards.
inline void Keep(QWidget* window, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

struct WindowAnswers {
    // The polls of WhenShown still waiting; they end with the test that started them.
    static std::vector<QPointer<QTimer>>& Polls()
    {
        static std::vector<QPointer<QTimer>> polls;
        return polls;
    }

    // A poll whose window never came would answer a window of a later test.
    static void EndPolls()
    {
        for (const QPointer<QTimer>& poll : Polls())
            delete poll.data();
        Polls().clear();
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

    // Answers the next modal window of a form class once it is shown: answer gets the window
    // and must end its modal run (a click or a close). Call before the code that opens it.
    template <class Form>
    static void WhenShown(std::function<void(Form*)> answer)
    {
        auto* poll = new QTimer;
        Polls().emplace_back(poll);
        poll->setInterval(10);
        // Gives up after about ten seconds so that a window never shown leaves no poll behind;
        // under the address sanitizer, which makes a window's opening ten times as slow, later.
#ifdef __SANITIZE_ADDRESS__
        constexpr int kTicks = 10000;
#else
        constexpr int kTicks = 1000;
#endif
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, ticks = 0]() mutable {
            if (++ticks > kTicks) {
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

} // namespace testsupport
