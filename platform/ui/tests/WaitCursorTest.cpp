#include "platform/ui/WaitCursor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <optional>

namespace {

Qt::CursorShape Pointer()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// The hourglass lasts its scope; a modal window shown meanwhile has the ordinary pointer, and
// the hourglass comes back when it goes; a window that is not modal leaves it.
TEST(WaitCursor, TheHourglassLastsItsScopeAndGivesWayToModalWindows)
{
    {
        const ui::ScopedWaitCursor hourglass;
        EXPECT_EQ(Pointer(), Qt::WaitCursor);
        QDialog question;
        std::optional<Qt::CursorShape> whileAsked;
        QTimer::singleShot(0, &question, [&] {
            whileAsked = Pointer();
            question.accept();
        });
        question.exec();
        EXPECT_EQ(whileAsked, Qt::ArrowCursor);
        EXPECT_EQ(Pointer(), Qt::WaitCursor);

        QWidget window;
        window.show();
        EXPECT_EQ(Pointer(), Qt::WaitCursor);
        window.hide();
        EXPECT_EQ(Pointer(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A command that puts back the default pointer at its end leaves the scope nothing to do.
    {
        const ui::ScopedWaitCursor hourglass;
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
