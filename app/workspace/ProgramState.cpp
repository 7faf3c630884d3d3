/*
 * Holds the one current program state behind an owning pointer that State() fills on demand and a
 * scope object swaps out and back, and sizes the per-medium contaminant lists, whose ten columns
 * are resized together.
 */
#include "app/workspace/ProgramState.h"

#include "platform/runtime/ProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>

#include <stdexcept>
#include <string>

void MediaContaminantArray::ReDim(long upperPosition)
{
    for (auto& column : columns_)
        column.ReDim(0, upperPosition);
}

void MediaContaminantArray::ReDimPreserve(long upperPosition)
{
    for (auto& column : columns_) {
        // A column without elements has nothing to preserve, so it gets fresh bounds from 0
        // instead.
        if (!column.IsAllocated())
            column.ReDim(0, upperPosition);
        else
            column.ReDimPreserve(upperPosition);
    }
}

void MediaContaminantArray::Erase()
{
    for (auto& column : columns_)
        column.Erase();
}

long MediaContaminantArray::CheckedMedium(long medium)
{
    if (medium < 0 || medium > 9)
        throw std::out_of_range("Medium " + std::to_string(medium) + " out of range 0 to 9");
    return medium;
}

namespace {

std::unique_ptr<ProgramState>& CurrentState()
{
    static std::unique_ptr<ProgramState> state;
    return state;
}

} // namespace

ProgramState& State()
{
    auto& state = CurrentState();
    if (!state)
        state = std::make_unique<ProgramState>();
    return *state;
}

// Moving the pointer out keeps the earlier state alive here. Nested scopes must end in reverse
// order to restore the right one.
ProgramStateScope::ProgramStateScope() : previous_(std::move(CurrentState()))
{
    CurrentState() = std::make_unique<ProgramState>();
}

ProgramStateScope::~ProgramStateScope()
{
    CurrentState() = std::move(previous_);
}

