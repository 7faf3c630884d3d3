#pragma once

// Answering the component's modal windows in tests: the answer runs once the window shows.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ostreltest {

// Saves a window's picture as name.png in the folder PLEXA_KEEP_SCREENSHOTS names, when set.
inline void Keep(QWidget* window, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// Answers the next visible window of the class; the answer must end its modal run.
template <class Form>
void WhenShown(std::function<void(Form*)> answer)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, ticks = 0]() mutable {
        if (++ticks > 1000) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Form*>(w); form && form->isVisible()) {
                poll->stop();
                poll->deleteLater();
                answer(form);
                return;
            }
    });
    poll->start();
}

} // namespace ostreltest
