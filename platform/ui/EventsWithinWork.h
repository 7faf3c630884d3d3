#pragma once

// The events the windows handle while a command's work goes on (painting, timers, posted
// events; user input waits, or for work the user may interrupt is kept until the work is over),
// and what must wait until that work has returned.

#include <QObject>

#include <functional>
#include <vector>

namespace ui {

// Lets the windows repaint what they must while the work goes on, without taking user input.
// Every pulse of the program's long work handles its events here.
void HandleEventsWithinWork();

// True while a command is on the stack below the events being handled: they are handled
// within its work (HandleEventsWithinWork), or in the event loop of a modal window it waits
// for. A window's own event loop runs under the program's, the first.
bool CommandIsOnTheStack();

// Runs action once no command is on the stack, while context lives: at the next events
// handled, or as soon after as the command has returned. What is asked for while a command
// handles events (a close of the main window from a timer, a posted event or the end of the
// session) waits here, so that the command never finds what it holds gone.
void WhenTheCommandHasReturned(QObject* context, std::function<void()> action);

} // namespace ui

namespace ui {

// The user's input while long work lets the windows' events run between its steps, for work the
// user may interrupt (a frame that takes seconds to draw). Everything that only shows runs at
// once: a menu opens from the menu bar and is browsed, the pointer moves. What would act (a
// click or a key anywhere else, an item chosen in a menu, a shortcut) is kept instead of run
// inside the work, `acted` is told at the first, and all that was kept is delivered in its order
// once Release() is called (by the destructor at the latest), outside the work. The work can
// then give itself up at once and no command ever runs in the middle of it.
class InputWithinWork : public QObject {
public:
    InputWithinWork();
    ~InputWithinWork() override;
    InputWithinWork(const InputWithinWork&) = delete;
    InputWithinWork& operator=(const InputWithinWork&) = delete;

    // Handles the events waiting, the user's input among them, as a step of the work (what waits
    // until the command has returned still waits).
    void HandleEvents(const std::function<void()>& acted);
    // Something the user did was kept.
    bool Holding() const { return !m_held.empty(); }
    // Posts what was kept to where it was going, in its order, for the next events handled.
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Acts(QObject* watched, QEvent* event) const;

    struct Held;
    std::vector<Held> m_held;
    std::function<void()> m_acted;
    bool m_filtering = false;
    int m_loopLevel = 0;
};

} // namespace ui
