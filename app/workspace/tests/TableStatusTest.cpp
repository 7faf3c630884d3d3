#include "app/workspace/tables/TableStatus.h"

#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TableStatusTest, ACaughtFailureKeepsTheEngineNumberOnlyForDatabaseErrors)
{
    const dao::DaoError locked(dao::err::RecordLocked, QStringLiteral("Record is locked"));
    const RuntimeFault fault(RuntimeFault::TypeMismatch, QStringLiteral("Type mismatch"));
    const std::runtime_error plain("plain");
    const struct {
        const std::exception& cause;
        int number;
    } cases[] = {{locked, dao::err::RecordLocked}, {fault, 0}, {plain, 0}};
    for (const auto& c : cases) {
        const TableStatus status = TableStatus::Failure(QStringLiteral("Could not save."), c.cause);
        EXPECT_FALSE(status.ok()) << c.cause.what();
        EXPECT_FALSE(static_cast<bool>(status));
        EXPECT_EQ(status.message(), "Could not save.");  // the procedure's words, not the engine's
        EXPECT_EQ(status.errorNumber(), c.number) << c.cause.what();
    }
}

}  // namespace
