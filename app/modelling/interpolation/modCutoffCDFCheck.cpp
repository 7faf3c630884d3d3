#include "app/modelling/interpolation/modCutoffCDFCheck.h"

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/modGridSpecification.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/modModellingMessages.h"

namespace modCutoffCDFCheck {

void CheckIndicatorCutoffCDF(const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
                             const runtime::Array1<double>& depths, const runtime::Array1<double>& values,
                             const runtime::Array1<bool>& included, bool threeDimensional, bool useOnlySelected,
                             const clsIndicatorCutoffs& cutoffs, bool& result)
{
    using modModellingMessages::ShowMessage;
    if (values.UBound() <= 0) {
        ShowMessage(QStringLiteral("There are no data points to check the CDF."));
        result = false;
        return;
    }
    clsErrorReport report;
    runtime::Array1<double> usedValues, usedEastings, usedNorthings, usedDepths;
    qint32 m = 0;
    modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        values, eastings, northings, depths, included, threeDimensional, usedValues, usedEastings, usedNorthings,
        usedDepths, useOnlySelected, m, report);
    if (report.ErrorID() != 0) {
        ShowMessage(QStringLiteral("An error occured (") + report.ErrorDescription() + QStringLiteral(")."));
        return;
    }
    if (m <= 0) {
        ShowMessage(QStringLiteral("You currently have the option Use only selected data checked on the geo tab and "
                                   "there are no selected data points to check the CDF."));
        result = false;
        return;
    }
    runtime::Array1<double> cutoffValues, cdf;
    cutoffs.ReturnTheEntireArray(cutoffValues);
    modInterpolationIndicatorKriging::CalculateEmpiricalCDFAtCutoffs(cutoffs.NumberOfCutoffs(), cutoffValues,
                                                                     usedValues, cdf);
    qint32 first = 0, second = 0;
    modGridSpecification::CheckCutoffsAreStrictlyIncreasing(cutoffs.NumberOfCutoffs(), cdf, first, second, result);
    if (result)
        ShowMessage(QStringLiteral("The CDF for the current cutoffs and datapoints is good."));
    else
        ShowMessage(QStringLiteral("The set of indicator cutoffs you have chosen do not produce a strictly increasing "
                                   "CDF for the current data set. This will cause problems for indicator kriging. In "
                                   "order to produce a strictly increasing CDF, the number of data points falling "
                                   "below each indicator value must increase as indicator values increase. Between "
                                   "cutoff ")
                    + QString::number(first) + QStringLiteral(" and ") + QString::number(second)
                    + QStringLiteral(" the number of data points remain the same."));
}

}  // namespace modCutoffCDFCheck
