/*
 * Shows the wait pointer for a scope through Qt's stack of override cursors, and empties that
 * stack while a modal window is up. The first scope installs an application-wide event filter,
 * which saves the stacked pointers when a modal window shows and pushes them back when it hides.
 * Scopes and filter share only that stack.
 */
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace ui {

namespace {

// Lifts the pointers the program has set while a modal window is shown, and puts them back
// when it is hidden.
class ModalWindowPointer final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !window->isModal())
            return false;
        if (type == QEvent::Show)
            Lift(window);
        else
            PutBack(window);
        return false;
    }

private:
    struct Lifted {
        QPointer<QWidget> window;
        std::vector<QCursor> cursors; // the topmost first
    };

    void Lift(QWidget* window)
    {
        Lifted lifted{window, {}};
        while (const QCursor* cursor = QApplication::overrideCursor()) {
            // Copied before the pop, which destroys the cursor this pointer refers to.
            lifted.cursors.push_back(*cursor);
            QApplication::restoreOverrideCursor();
        }
        m_lifted.push_back(std::move(lifted));
    }

    void PutBack(QWidget* window)
    {
        // Windows go in the reverse order they came; one closed out of turn puts back its own.
        for (auto it = m_lifted.rbegin(); it != m_lifted.rend(); ++it) {
            if (it->window != window)
                continue;
            // The list is topmost first, so it is pushed from its end: pointers set as A, then B
            // are saved as B, A, and A goes back first, leaving B on top.
            for (auto cursor = it->cursors.rbegin(); cursor != it->cursors.rend(); ++cursor)
                QApplication::setOverrideCursor(*cursor);
            // base() points one past a reverse iterator's element, hence the step before
            // converting.
            m_lifted.erase(std::next(it).base());
            return;
        }
    }

    std::vector<Lifted> m_lifted;
};

bool HasWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void WatchModalWindows()
{
    // Becomes null when the application deletes its child, so a later application gets a new
    // filter.
    static QPointer<ModalWindowPointer> watcher;
    if (watcher)
        return;
    watcher = new ModalWindowPointer;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace

ScopedWaitCursor::ScopedWaitCursor()
{
    if (!HasWidgets())
        return;
    WatchModalWindows();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_set = true;
}

ScopedWaitCursor::~ScopedWaitCursor()
{
    if (m_set && HasWidgets() && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace ui
