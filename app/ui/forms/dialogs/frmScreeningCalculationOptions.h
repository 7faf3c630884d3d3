#pragma once

#include "app/ui/forms/dialogs/StatisticalOptionsDialog.h"

// "Screening Calculation Options": the statistic from which the selected analysis computes the
// representative screening value.
class frmScreeningCalculationOptions : public StatisticalOptionsDialog {
    Q_OBJECT
public:
    explicit frmScreeningCalculationOptions(QWidget* parent = nullptr);
};
