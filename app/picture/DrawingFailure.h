#pragma once

// The drawing procedures report their own failures in a message and go on; this turns
// whatever one step throws into the number and text such a message shows.

#include "platform/runtime/RuntimeFault.h"

#include <QString>

#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

namespace graphics {

struct DrawingFailure {
    qint32 number = 0;
    QString description;
};

// Runs one step; nothing when it ended normally, else what it threw.
template <class Step>
std::optional<DrawingFailure> AttemptDrawing(Step&& step)
{
    try {
        std::forward<Step>(step)();
        return std::nullopt;
    } catch (const RuntimeFault& fault) {
        return DrawingFailure{fault.number(), fault.description()};
    } catch (const std::out_of_range& e) {
        return DrawingFailure{RuntimeFault::SubscriptOutOfRange, QString::fromStdString(e.what())};
    } catch (const std::bad_alloc&) {
        return DrawingFailure{RuntimeFault::OutOfMemory, RuntimeFault::StandardDescription(RuntimeFault::OutOfMemory)};
    } catch (const std::exception& e) {
        return DrawingFailure{RuntimeFault::InvalidProcedureCall, QString::fromStdString(e.what())};
    }
}

} // namespace graphics
