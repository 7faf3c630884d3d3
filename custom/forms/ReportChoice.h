#pragma once

// The add-to-report steps of the component's windows: the report chooser ("Report Names") and
// the table written through the HTML writer component.

#include "custom/screening/modReportAddition.h"

class QWidget;

namespace ostrel {

// The grid of window (a grid the HTML writer takes) appended under the window's caption.
modReportAddition::AdditionSteps WindowAdditionSteps(QWidget* window, QObject* grid);

} // namespace ostrel
