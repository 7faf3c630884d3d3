#pragma once

namespace ui {

// The hourglass for the length of a scope, whatever way it is left. A command that ends by
// putting back the default pointer (every pointer it finds) leaves this nothing to restore.
// While a modal window (a question, a dialog, a table shown modally) is up, the pointer is the
// ordinary one over every window, and the pointers set before come back when it goes.
class ScopedWaitCursor {
public:
    ScopedWaitCursor();
    ~ScopedWaitCursor();
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

private:
    bool m_set = false;
};

} // namespace ui
