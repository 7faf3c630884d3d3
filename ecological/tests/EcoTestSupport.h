#pragma once

#include "ecological/data/modEcoMessages.h"

#include <QStringList>

namespace ecotest {

// Records every message the component shows while it lives.
class RecordedMessages {
public:
    RecordedMessages() : sink_([this](const QString& text) { texts.append(text); }) {}
    QStringList texts;

private:
    modEcoMessages::ScopedMessageSink sink_;
};

}  // namespace ecotest
