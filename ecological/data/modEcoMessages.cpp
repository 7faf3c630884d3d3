#include "ecological/data/modEcoMessages.h"

#include <QDebug>

namespace modEcoMessages {

namespace {

MessageSink& CurrentEcoSink()
{
    static MessageSink sink;
    return sink;
}

void Deliver(const MessageSink& sink, const QString& text)
{
    if (sink)
        sink(text);
    else
        qInfo().noquote() << text;
}

}  // namespace

QString ListedNames(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

void ShowMessage(const QString& text)
{
    Deliver(CurrentEcoSink(), text);
}

void SetMessageSink(MessageSink sink)
{
    CurrentEcoSink() = std::move(sink);
}

ScopedMessageSink::ScopedMessageSink(MessageSink sink) : previous_(std::move(CurrentEcoSink()))
{
    CurrentEcoSink() = std::move(sink);
}

ScopedMessageSink::~ScopedMessageSink()
{
    CurrentEcoSink() = std::move(previous_);
}

MessageCollector::MessageCollector() : previous_(std::move(CurrentEcoSink()))
{
    CurrentEcoSink() = [this](const QString& text) {
        if (!messages_.contains(text))
            messages_.append(text);
    };
}

MessageCollector::~MessageCollector()
{
    // Restored first, so that a sink which itself reports messages is not collected into us.
    CurrentEcoSink() = std::move(previous_);
    for (const QString& text : std::as_const(messages_))
        Deliver(CurrentEcoSink(), text);
}

void MessageCollector::ShowCollected()
{
    const QStringList held = std::exchange(messages_, {});
    for (const QString& text : held)
        Deliver(previous_, text);
}

}  // namespace modEcoMessages
