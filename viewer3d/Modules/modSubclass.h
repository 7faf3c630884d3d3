#pragma once

// Follows the window that holds the 3-D view while the view fills it: maximising or restoring
// that window repaints the view at once, a drag of its frame repaints it once, when the drag
// has settled. One window is followed at a time in the process; following another replaces
// it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <QWidget>

namespace viewer3d {

// What the follower asks of the view it serves.
class SubclassOwner {
public:
    virtual ~SubclassOwner() = default;
    virtual void repaintAfterResize() = 0;
    virtual void WriteTrace(const QString& line) = 0;
    bool bUserIsResizing = false;
};

namespace modSubclass {

// How long a window's size must stay unchanged before a drag counts as finished.
inline constexpr int kDragSettleMilliseconds = 250;

// Sets the owner, then follows the window.
void StartSubclassing(SubclassOwner* owner, QWidget* window);
void SetSubclassOwner(SubclassOwner* owner);
// Follows the window; nothing for none.
void HookWindow(QWidget* window);
// Stops following the window, when it is the one followed.
void UnhookWindow(QWidget* window);
// The window followed, or none.
QWidget* HookedWindow();

} // namespace modSubclass

// The event filter behind the module: public so that tests can see when a drag settles.
class HostWindowFollower : public QObject {
    Q_OBJECT
public:
    HostWindowFollower();
    void setOwner(SubclassOwner* owner) { m_owner = owner; }
    SubclassOwner* owner() const { return m_owner; }
    void follow(QWidget* window);
    QWidget* followed() const { return m_window; }
    void setSettleMilliseconds(int value) { m_settle.setInterval(value); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dragSettled();

    SubclassOwner* m_owner = nullptr;
    QPointer<QWidget> m_window;
    QTimer m_settle;
    bool m_stateChanging = false;
};

HostWindowFollower& TheHostWindowFollower();

} // namespace viewer3d
