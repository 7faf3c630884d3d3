#pragma once

// What the human-health computations ask of a person, handed to whoever shows it: the
// component's windows install the real message box and dialog when the program registers the
// component's classes; a test installs its own and records what was asked.

#include <QString>

#include <exception>
#include <functional>

namespace humanhealth {

class RiskScenarioDialogState;

// The title of the component's message boxes.
inline constexpr const char* kComponentTitle = "Plexa Human Health";

using MessageSink = std::function<void(const QString& text)>;
// Shows the "Risk Scenario" dialog over the state (its options already set) and returns once
// the user has confirmed it.
using ScenarioDialogPresenter = std::function<void(RiskScenarioDialogState& state)>;

// Installs the sink and returns the one it replaces; an empty sink drops the messages.
MessageSink SetMessageSink(MessageSink sink);
void ShowComponentMessage(const QString& text);

// Installs the presenter and returns the one it replaces.
ScenarioDialogPresenter SetScenarioDialogPresenter(ScenarioDialogPresenter presenter);
// Whether a presenter is installed, and showing the dialog through it (false when none is).
bool CanPresentScenarioDialog();
bool PresentScenarioDialog(RiskScenarioDialogState& state);

// The text a message gives for a failure: a database error's or run-time fault's description,
// else what the exception says.
QString ErrorDescription(const std::exception& error);

} // namespace humanhealth
