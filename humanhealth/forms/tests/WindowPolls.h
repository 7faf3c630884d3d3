#pragma once

// For the component's window tests: answering a modal window once it is shown, nested ones
// included, and keeping a window's picture when PLEXA_KEEP_SCREENSHOTS names a folder.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace humanhealth::formtests {

inline void Keep(QWidget* window, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// Each poll ends when its window came, after about ten seconds, or with the object.
class WindowPolls {
public:
    ~WindowPolls()
    {
        for (const QPointer<QTimer>& poll : polls_)
            delete poll.data();
    }

    // Answers the next visible window of the form class; answer must end its modal run.
    template <class Form>
    void WhenShown(std::function<void(Form*)> answer)
    {
        auto* poll = new QTimer;
        polls_.emplace_back(poll);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, ticks = 0]() mutable {
            if (++ticks > 1000) {
                poll->stop();
                return;
            }
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<Form*>(widget); form && form->isVisible()) {
                    poll->stop();
                    answer(form);
                    return;
                }
        });
        poll->start();
    }

private:
    std::vector<QPointer<QTimer>> polls_;
};

} // namespace humanhealth::formtests
