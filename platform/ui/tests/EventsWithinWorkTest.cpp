#include "platform/ui/EventsWithinWork.h"

#include "platform/testsupport/DisplayInput.h"

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QThread>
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

// A window with a File menu and a button, as long work that lets the user interrupt it sees
// them.
struct InterruptedWork : QObject {
    InterruptedWork()
    {
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
        save = file->addAction(QStringLiteral("Save"));
        QObject::connect(save, &QAction::triggered, [this] { order << "saved"; });
        button = new QPushButton(QStringLiteral("Go"));
        window.setCentralWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { order << "clicked"; });
        button->installEventFilter(this);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        QElapsedTimer clock;
        clock.start();
        while (!window.isActiveWindow() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(window.isActiveWindow());
        button->setFocus();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Left)
            order << "key";
        return false;
    }
    // Steps until `done` holds, or for a while when it never does.
    bool Steps(const std::function<bool()>& done, int ms = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) {
            input.HandleEvents([this] { ++acted; });
            QThread::msleep(5);
        }
        return done();
    }
    QPoint InWindow(QWidget* widget, QPoint at) const { return widget->mapTo(widget->window(), at); }

    QMainWindow window;
    QMenu* file = nullptr;
    QAction* save = nullptr;
    QPushButton* button = nullptr;
    ui::InputWithinWork input;
    int acted = 0;
    QStringList order;
};

// While the work goes on, a click on the File menu opens it and the menu is browsed; choosing an
// item, clicking a button or pressing a key is kept, the work is told at the first, and what was
// kept runs in its order once the work lets it go, never inside a step.
TEST(InputWithinWork, MenusOpenDuringTheWorkAndWhatActsRunsInOrderOnceItIsOver)
{
    if (!testsupport::DisplayHasInput())
        GTEST_SKIP() << "needs an X display";
    InterruptedWork w;
    QWindow* top = w.window.windowHandle();
    const QPoint title = w.InWindow(w.window.menuBar(), w.window.menuBar()->actionGeometry(w.file->menuAction()).center());
    ASSERT_TRUE(testsupport::QueueButton(top, title, true));
    ASSERT_TRUE(w.Steps([&] { return w.file->isVisible(); })) << "the menu did not open within the work";
    ASSERT_TRUE(testsupport::QueueButton(top, title, false));
    w.Steps([] { return false; }, 300);
    EXPECT_TRUE(w.file->isVisible()) << "letting go over the title closed the menu";
    EXPECT_EQ(w.acted, 0) << "opening a menu gave the work up";
    EXPECT_FALSE(w.input.Holding());

    // Save chosen: kept, with the menu open, until the work lets it go.
    QWindow* popup = w.file->windowHandle();
    const QPoint item = w.file->actionGeometry(w.save).center();
    ASSERT_TRUE(testsupport::QueueButton(popup, item, true));
    ASSERT_TRUE(testsupport::QueueButton(popup, item, false));
    ASSERT_TRUE(w.Steps([&] { return w.input.Holding(); }));
    w.Steps([] { return false; }, 300);
    EXPECT_TRUE(w.file->isVisible());
    EXPECT_EQ(w.acted, 1);
    EXPECT_TRUE(w.order.isEmpty()) << qPrintable(w.order.join(','));
    const auto released = [&](int count) {
        w.input.Release();
        QElapsedTimer clock;
        clock.start();
        while (w.order.size() < count && clock.elapsed() < 5000)
            QCoreApplication::processEvents();
    };
    released(1);
    EXPECT_EQ(w.order, QStringList{"saved"});

    // The button clicked and a key pressed: both kept, then run in their order.
    const QPoint go = w.InWindow(w.button, w.button->rect().center());
    ASSERT_TRUE(testsupport::QueueButton(top, go, true));
    ASSERT_TRUE(testsupport::QueueButton(top, go, false));
    ASSERT_TRUE(testsupport::QueueKey(top, 0xff51, true));
    w.Steps([] { return false; }, 300);
    EXPECT_EQ(w.acted, 2);
    EXPECT_EQ(w.order, QStringList{"saved"});
    released(3);
    EXPECT_EQ(w.order, (QStringList{"saved", "clicked", "key"}));
}

// A window with a loop of its own that the events of the work open (a timer's dialog) takes the
// user's clicks, as it would anywhere: held for the work, it could never be answered.
TEST(InputWithinWork, ADialogOpenedWithinTheWorkTakesItsClicks)
{
    if (!testsupport::DisplayHasInput())
        GTEST_SKIP() << "needs an X display";
    InterruptedWork w;
    int result = -1;
    QTimer::singleShot(0, [&] {
        QDialog dialog(&w.window);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        (new QVBoxLayout(&dialog))->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QTimer::singleShot(100, &dialog, [&] {
            QWindow* window = dialog.windowHandle();
            const QPoint at = ok->mapTo(&dialog, ok->rect().center());
            testsupport::QueueButton(window, at, true);
            testsupport::QueueButton(window, at, false);
        });
        // Were the click held, the dialog would wait for it for ever.
        QTimer::singleShot(5000, &dialog, &QDialog::reject);
        result = dialog.exec();
    });
    w.Steps([&] { return result != -1; });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(w.acted, 0);
    EXPECT_FALSE(w.input.Holding());
}

} // namespace
