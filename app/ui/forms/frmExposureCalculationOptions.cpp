#include "app/ui/forms/frmExposureCalculationOptions.h"

frmExposureCalculationOptions::frmExposureCalculationOptions(QWidget* parent)
    : StatisticalOptionsDialog(QStringLiteral("frmExposureCalculationOptions"), QStringLiteral("Exposure Calculation Options"),
                               QStringLiteral("Select a statistical approach for calculating exposure concentrations."), parent)
{
}
