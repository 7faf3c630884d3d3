#include "platform/ui/EventsWithinWork.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace ui {

namespace {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void ZeroUpperVectorHalves() { _mm256_zeroupper(); }
#endif

// Painting a text now and then leaves the upper halves of the AVX registers in use, and the
// work that goes on after it, built for plain SSE, then pays for every vector instruction
// until something clears them: reading the results of a grid's tiles took up to twice as
// long while the status bar's text changed at every pulse. Clearing them costs next to
// nothing.
void ClearVectorStateAfterPainting()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ZeroUpperVectorHalves();
#endif
}

// How deep the events handled within work are nested (a paint may pulse in turn). The
// user-interface thread's own.
int& WithinWork()
{
    static int depth = 0;
    return depth;
}

// A waiting action looks again this often: the command may wait in a modal window for the user.
constexpr int kLookAgainMs = 50;

} // namespace

void HandleEventsWithinWork()
{
    struct Within {
        Within() { ++WithinWork(); }
        ~Within() { --WithinWork(); }
    } within;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ClearVectorStateAfterPainting();
}

bool CommandIsOnTheStack()
{
    return WithinWork() > 0 || QThread::currentThread()->loopLevel() > 1;
}

void WhenTheCommandHasReturned(QObject* context, std::function<void()> action)
{
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, action = std::move(action)] {
        if (CommandIsOnTheStack()) {
            timer->start(kLookAgainMs);
            return;
        }
        timer->deleteLater();
        action();
    });
    timer->start();
}

} // namespace ui
