#pragma once

#include "app/ui/forms/dialogs/StatisticalOptionsDialog.h"

// "Exposure Calculation Options": the statistic from which the selected analysis computes a
// contaminant's exposure concentration.
class frmExposureCalculationOptions : public StatisticalOptionsDialog {
    Q_OBJECT
public:
    explicit frmExposureCalculationOptions(QWidget* parent = nullptr);
};
