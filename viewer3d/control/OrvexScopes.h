#pragma once

// Scope guards of the 3-D viewer control's steps.

#include <QCursor>
#include <QWidget>

namespace viewer3d {

// Sets a flag for the life of a scope and gives it back its earlier value on every way out.
class FlagScope {
public:
    FlagScope(bool& flag, bool value = true) : m_flag(flag), m_before(flag) { m_flag = value; }
    ~FlagScope() { m_flag = m_before; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

// Shows the hourglass for the life of a scope and puts back the pointer it found.
class WaitCursor {
public:
    explicit WaitCursor(QWidget& widget) : m_widget(widget), m_before(widget.cursor()) { widget.setCursor(Qt::WaitCursor); }
    ~WaitCursor() { m_widget.setCursor(m_before); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& m_widget;
    QCursor m_before;
};

} // namespace viewer3d
