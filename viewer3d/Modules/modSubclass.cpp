#include "viewer3d/Modules/modSubclass.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace viewer3d {

HostWindowFollower::HostWindowFollower()
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(modSubclass::kDragSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &HostWindowFollower::dragSettled);
}

void HostWindowFollower::follow(QWidget* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_settle.stop();
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool HostWindowFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_owner || watched != m_window.data())
        return false;
    if (event->type() == QEvent::WindowStateChange) {
        // Maximising or restoring resizes the window in one step: repaint when the new size
        // has arrived.
        const Qt::WindowStates now = m_window->windowState();
        if (now & Qt::WindowMinimized)
            return false;
        m_stateChanging = true;
        m_settle.stop();
        m_owner->bUserIsResizing = false;
        const QString line = (now & Qt::WindowMaximized) ? QStringLiteral("WM_SIZE, SIZE_MAXIMIZED")
                                                         : QStringLiteral("WM_SIZE, SIZE_RESTORED");
        QPointer<QWidget> window = m_window;
        QMetaObject::invokeMethod(
            this,
            [this, window, line] {
                m_stateChanging = false;
                if (!m_owner || window != m_window)
                    return;
                m_owner->WriteTrace(line);
                m_owner->repaintAfterResize();
            },
            Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::Resize && !m_stateChanging && m_window->isVisible()
        && !(m_window->windowState() & Qt::WindowMinimized)) {
        // A drag of the frame sends a stream of sizes; the view repaints once it stops.
        m_owner->bUserIsResizing = true;
        m_settle.start();
    }
    return false;
}

void HostWindowFollower::dragSettled()
{
    if (!m_owner)
        return;
    if (m_owner->bUserIsResizing) {
        m_owner->WriteTrace(QStringLiteral("WM_EXITSIZEMOVE, was resizing"));
        m_owner->repaintAfterResize();
    }
    m_owner->bUserIsResizing = false;
}

HostWindowFollower& TheHostWindowFollower()
{
    static HostWindowFollower follower;
    return follower;
}

namespace modSubclass {

void StartSubclassing(SubclassOwner* owner, QWidget* window)
{
    SetSubclassOwner(owner);
    HookWindow(window);
}

void SetSubclassOwner(SubclassOwner* owner) { TheHostWindowFollower().setOwner(owner); }

void HookWindow(QWidget* window)
{
    if (window)
        TheHostWindowFollower().follow(window);
}

void UnhookWindow(QWidget* window)
{
    if (window && TheHostWindowFollower().followed() == window)
        TheHostWindowFollower().follow(nullptr);
}

QWidget* HookedWindow() { return TheHostWindowFollower().followed(); }

} // namespace modSubclass

} // namespace viewer3d
