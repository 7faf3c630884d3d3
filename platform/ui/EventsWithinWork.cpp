#include "platform/ui/EventsWithinWork.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <memory>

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

namespace ui {

struct InputWithinWork::Held {
    QPointer<QObject> to;
    std::unique_ptr<QEvent> event;
};

InputWithinWork::InputWithinWork() = default;

InputWithinWork::~InputWithinWork() { Release(); }

void InputWithinWork::HandleEvents(const std::function<void()>& acted)
{
    struct Within {
        Within() { ++WithinWork(); }
        ~Within() { --WithinWork(); }
    } within;
    // A step within a step (a paint the events ran) keeps what the outer one keeps.
    if (m_filtering) {
        QCoreApplication::processEvents();
        ClearVectorStateAfterPainting();
        return;
    }
    m_acted = acted;
    m_filtering = true;
    m_loopLevel = QThread::currentThread()->loopLevel();
    qApp->installEventFilter(this);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    m_filtering = false;
    m_acted = nullptr;
    ClearVectorStateAfterPainting();
}

void InputWithinWork::Release()
{
    std::vector<Held> held;
    held.swap(m_held);
    for (Held& h : held)
        if (h.to)
            QCoreApplication::postEvent(h.to, h.event.release());
}

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

QWidget* WidgetOfWindow(const QWindow* window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}

bool WithinMenuBar(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<QMenuBar*>(widget))
            return true;
    return false;
}

// Keys that move within an open menu or close it, and choose nothing.
bool BrowsesMenu(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Alt:
    case Qt::Key_Shift:
    case Qt::Key_Control:
        return true;
    default:
        return false;
    }
}

} // namespace

bool InputWithinWork::Acts(QObject* watched, QEvent* event) const
{
    // A shortcut's action, or a menu bar's key, triggered.
    if (event->type() == QEvent::Shortcut)
        return true;
    if (!watched->isWindowType() || !IsUserInput(event->type()))
        return false;
    // Once one thing is kept, all that follows is kept behind it, so that it arrives in order.
    if (!m_held.empty())
        return true;
    const auto* window = static_cast<QWindow*>(watched);
    QWidget* top = WidgetOfWindow(window);
    const auto* mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                                || event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonDblClick
                            ? static_cast<QMouseEvent*>(event)
                            : nullptr;
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton)
        return false;
    if (window->type() == Qt::Popup) {
        auto* menu = qobject_cast<QMenu*>(top);
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyRelease:
            return false;
        case QEvent::MouseButtonRelease: {
            // Released over an item that does something: the item is chosen.
            if (!menu)
                return true;
            const QAction* action = menu->actionAt(menu->mapFromGlobal(mouse->globalPosition().toPoint()));
            return action && action->isEnabled() && !action->isSeparator() && !action->menu();
        }
        case QEvent::KeyPress:
            return !menu || !BrowsesMenu(static_cast<QKeyEvent*>(event)->key());
        default:
            return true;
        }
    }
    // The end of a key pressed before the work began does nothing but for a button, which a
    // space lets go clicks: a key held to turn the view does not give up the frame it asked for.
    if (event->type() == QEvent::KeyRelease)
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    // The menu bar opens its menus and shows which is under the pointer.
    if (mouse && top && event->type() != QEvent::MouseButtonDblClick
        && WithinMenuBar(top->childAt(top->mapFromGlobal(mouse->globalPosition().toPoint()))))
        return false;
    return true;
}

bool InputWithinWork::eventFilter(QObject* watched, QEvent* event)
{
    // A window's own loop the events started (a message box a timer showed) takes its input.
    if (!m_filtering || QThread::currentThread()->loopLevel() > m_loopLevel || !Acts(watched, event))
        return false;
    m_held.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    if (m_held.size() == 1 && m_acted)
        m_acted();
    return true;
}

} // namespace ui
