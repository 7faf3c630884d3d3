#include "app/ui/forms/dialogs/frmScreeningCalculationOptions.h"

frmScreeningCalculationOptions::frmScreeningCalculationOptions(QWidget* parent)
    : StatisticalOptionsDialog(QStringLiteral("frmScreeningCalculationOptions"), QStringLiteral("Screening Calculation Options"),
                               QStringLiteral("Select a statistical approach for calculating representative screening values."), parent)
{
}
