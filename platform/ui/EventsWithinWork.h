#pragma once

// The events the windows handle while a command's work goes on (painting, timers, posted
// events; never user input, which waits), and what must wait until that work has returned.

#include <QObject>

#include <functional>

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
