#include "viewer3d/Modules/modSubclass.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace viewer3d;

struct CountingOwner : SubclassOwner {
    void repaintAfterResize() override { ++repaints; }
    void WriteTrace(const QString& line) override { trace << line; }
    int repaints = 0;
    QStringList trace;
};

struct FollowerFixture {
    FollowerFixture()
    {
        TheHostWindowFollower().setSettleMilliseconds(60);
        host.resize(300, 200);
        host.show();
        (void)QTest::qWaitForWindowExposed(&host);
        modSubclass::StartSubclassing(&owner, &host);
    }
    ~FollowerFixture()
    {
        modSubclass::UnhookWindow(&host);
        modSubclass::SetSubclassOwner(nullptr);
        TheHostWindowFollower().setSettleMilliseconds(modSubclass::kDragSettleMilliseconds);
    }
    CountingOwner owner;
    QWidget host;
};

TEST(HostWindowFollower, MaximisingAndRestoringRepaintAtOnce)
{
    FollowerFixture f;
    f.host.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.owner.repaints, 1);
    f.host.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.owner.repaints, 2);
    EXPECT_EQ(f.owner.trace.mid(0, 2), (QStringList{"WM_SIZE, SIZE_MAXIMIZED", "WM_SIZE, SIZE_RESTORED"}));
}

TEST(HostWindowFollower, ADragRepaintsOnceWhenItSettles)
{
    FollowerFixture f;
    const int before = f.owner.repaints;
    for (int w = 310; w <= 350; w += 10) {
        f.host.resize(w, 220);
        QTest::qWait(5);
    }
    EXPECT_EQ(f.owner.repaints, before);
    EXPECT_TRUE(f.owner.bUserIsResizing);
    QTest::qWait(300);
    EXPECT_EQ(f.owner.repaints, before + 1);
    EXPECT_FALSE(f.owner.bUserIsResizing);
    EXPECT_EQ(f.owner.trace.last(), "WM_EXITSIZEMOVE, was resizing");
}

TEST(HostWindowFollower, AnUnhookedWindowOrNoOwnerRepaintsNothing)
{
    FollowerFixture f;
    modSubclass::UnhookWindow(&f.host);
    EXPECT_EQ(modSubclass::HookedWindow(), nullptr);
    f.host.setWindowState(Qt::WindowMaximized);
    f.host.resize(200, 150);
    QTest::qWait(200);
    EXPECT_EQ(f.owner.repaints, 0);

    QWidget other;
    modSubclass::StartSubclassing(nullptr, &other);
    other.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.owner.repaints, 0);
}

} // namespace
