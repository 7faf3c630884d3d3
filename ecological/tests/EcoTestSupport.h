#pragma once

#include "ecological/data/modEcoMessages.h"
#include "platform/runtime/GridContents.h"

#include <QStringList>

namespace ecotest {

// A text measure of ten units per character, so widths are easy to foresee.
inline int TenPerCharacter(const QString& text)
{
    return int(text.size()) * 10;
}

// The texts of one row of a grid.
inline QStringList GridRow(const runtime::GridContents& grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.Cols(); ++c)
        texts << grid.Text(row, c);
    return texts;
}

// Records every message the component shows while it lives.
class RecordedMessages {
public:
    RecordedMessages() : sink_([this](const QString& text) { texts.append(text); }) {}
    QStringList texts;

private:
    modEcoMessages::ScopedMessageSink sink_;
};

}  // namespace ecotest
