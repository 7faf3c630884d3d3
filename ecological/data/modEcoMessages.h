#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The message boxes of the ecological component's routines that have no window of their own
// (data access, screening arithmetic, range checks, transforms, the exposure model). The
// component's window library installs a sink that shows each text in a message box with an
// OK button; tests install one that records the texts. Without a sink the text goes to the
// debug log.
namespace modEcoMessages {

using MessageSink = std::function<void(const QString& text)>;

// Shows one message and returns when the user has answered it.
void ShowMessage(const QString& text);

// Names as the component's messages list them: "A", "A and B", "A, B and C".
QString ListedNames(const QStringList& names);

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

// Holds back the messages of a long run (a grid of many cells meets the same zero benchmark
// again and again) and, when asked or at the latest when it goes, shows each distinct text
// once, in the order it first came, through the sink that was installed before it.
class MessageCollector {
public:
    MessageCollector();
    ~MessageCollector();
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;

    // The distinct texts held so far.
    const QStringList& Messages() const { return messages_; }
    // Shows the held texts and starts collecting afresh.
    void ShowCollected();

private:
    QStringList messages_;
    MessageSink previous_;
};

}  // namespace modEcoMessages
