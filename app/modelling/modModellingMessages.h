#pragma once

#include <QString>

#include <functional>

// The message boxes of the modelling procedures (unestimated blocks, variogram failures,
// the cut-off check, the grid specification). Modelling has no windows: the program
// installs a sink at start that shows each text in a message box with an OK button and the
// program's title; tests install one that records the texts. Without a sink the text goes
// to the debug log.
namespace modModellingMessages {

using MessageSink = std::function<void(const QString& text)>;

// Shows one message and returns when the user has answered it.
void ShowMessage(const QString& text);

// Installs the sink for the rest of the process (an empty one restores the debug log).
void SetMessageSink(MessageSink sink);

// Installs a sink for the lifetime of the object and restores the previous one after.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink previous_;
};

}  // namespace modModellingMessages
