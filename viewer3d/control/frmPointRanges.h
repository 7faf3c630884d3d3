#pragma once

// The panel of the options window's Points tab that filters the data points by value: show all
// points, or only those at least a bound, at most a bound or between two bounds, the at-least
// bound optionally following the isosurface level, and a key that asks for a full repaint.
// The panel only holds and places its controls; the options window gives them their meaning.

#include <QFrame>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace viewer3d {

class frmPointRanges : public QFrame {
public:
    explicit frmPointRanges(QWidget* parent = nullptr);

    // Button 3 shows all points; buttons 0, 1 and 2 are the at-least, at-most and between
    // filters.
    QRadioButton* optPointRange(int index) const { return m_options[size_t(index)]; }
    QLineEdit* txtPointRange_AtLeast() const { return m_atLeast; }
    QLineEdit* txtPointRange_AtMost() const { return m_atMost; }
    // 0 the lower bound, 1 the upper.
    QLineEdit* txtPointRange_Between(int index) const { return m_between[size_t(index)]; }
    QLabel* Label1() const { return m_and; }
    QCheckBox* chkPointRange_SyncWithLevel() const { return m_sync; }
    QPushButton* cmdUpdatePlot() const { return m_update; }

private:
    std::array<QRadioButton*, 4> m_options{};
    QLineEdit* m_atLeast = nullptr;
    QLineEdit* m_atMost = nullptr;
    std::array<QLineEdit*, 2> m_between{};
    QLabel* m_and = nullptr;
    QCheckBox* m_sync = nullptr;
    QPushButton* m_update = nullptr;
};

} // namespace viewer3d
