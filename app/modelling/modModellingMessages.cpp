/*
 * Keeps one process-wide sink in a function-local static and routes each message through it;
 * nested ScopedMessageSink objects must end in reverse order of creation, since each puts back the
 * sink it displaced.
 */
#include "app/modelling/modModellingMessages.h"

#include <QDebug>

namespace modModellingMessages {

namespace {

MessageSink& CurrentSink()
{
    static MessageSink sink;
    return sink;
}

}  // namespace

void ShowMessage(const QString& text)
{
    if (CurrentSink())
        CurrentSink()(text);
    else
        qInfo().noquote() << text;
}

void SetMessageSink(MessageSink sink)
{
    CurrentSink() = std::move(sink);
}

ScopedMessageSink::ScopedMessageSink(MessageSink sink) : previous_(std::move(CurrentSink()))
{
    CurrentSink() = std::move(sink);
}

ScopedMessageSink::~ScopedMessageSink()
{
    CurrentSink() = std::move(previous_);
}

}  // namespace modModellingMessages
