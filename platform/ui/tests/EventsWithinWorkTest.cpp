#include "platform/ui/EventsWithinWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What is asked for while a command handles events, in a pulse of its work or in the loop of a
// modal window it waits for, runs once the command has returned to the program's own loop.
TEST(EventsWithinWork, WhatIsAskedWhileACommandRunsWaitsUntilItHasReturned)
{
    QObject context;
    QStringList order;
    QEventLoop program;
    QTimer::singleShot(10000, &program, [&] { program.quit(); });
    QTimer::singleShot(0, &program, [&] {
        QTimer::singleShot(0, &context, [&] {
            order << "asked";
            ui::WhenTheCommandHasReturned(&context, [&] {
                order << "carried out";
                program.quit();
            });
        });
        ui::HandleEventsWithinWork();
        order << "pulse over";
        QEventLoop dialog;
        QTimer::singleShot(120, &dialog, [&] {
            order << "dialog ends";
            dialog.quit();
        });
        dialog.exec();
        order << "command returns";
    });
    program.exec();
    EXPECT_EQ(order, (QStringList{"asked", "pulse over", "dialog ends", "command returns", "carried out"}));

    // Asked with no command running, it runs at the next events.
    bool ran = false;
    ui::WhenTheCommandHasReturned(&context, [&] { ran = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

} // namespace
