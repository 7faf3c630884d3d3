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

// The hourglass for the life of a scope; afterwards the default pointer, whatever the widget
// showed before (what the toolbar's commands leave behind).
class HourglassThenDefault {
public:
    explicit HourglassThenDefault(QWidget& widget) : m_widget(widget) { widget.setCursor(Qt::WaitCursor); }
    ~HourglassThenDefault() { m_widget.unsetCursor(); }
    HourglassThenDefault(const HourglassThenDefault&) = delete;
    HourglassThenDefault& operator=(const HourglassThenDefault&) = delete;

private:
    QWidget& m_widget;
};

// The hourglass for the life of a scope; afterwards the pointer the widget had.
class HourglassThenBefore {
public:
    explicit HourglassThenBefore(QWidget& widget)
        : m_widget(widget), m_had(widget.testAttribute(Qt::WA_SetCursor)), m_before(widget.cursor())
    {
        widget.setCursor(Qt::WaitCursor);
    }
    ~HourglassThenBefore()
    {
        if (m_had)
            m_widget.setCursor(m_before);
        else
            m_widget.unsetCursor();
    }
    HourglassThenBefore(const HourglassThenBefore&) = delete;
    HourglassThenBefore& operator=(const HourglassThenBefore&) = delete;

private:
    QWidget& m_widget;
    bool m_had;
    QCursor m_before;
};

} // namespace viewer3d
