/*
 * Supplies only the object name, title and heading; the options and the modal question come from
 * the base class.
 */
#include "app/ui/forms/dialogs/frmExposureCalculationOptions.h"

frmExposureCalculationOptions::frmExposureCalculationOptions(QWidget* parent)
    : StatisticalOptionsDialog(QStringLiteral("frmExposureCalculationOptions"), QStringLiteral("Exposure Calculation Options"),
                               QStringLiteral("Select a statistical approach for calculating exposure concentrations."), parent)
{
}
