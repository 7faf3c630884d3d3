#include "app/ui/logic/reports/ReportRelevance.h"

namespace uilogic {

namespace {

// The pictures whose documentation carries the interpolation: histogram, estimation,
// probability, area of concern, cost-benefit, variance and risk, and new samples unless
// placed by Adaptive Fill, which does not estimate.
bool DocumentsTheInterpolation(qint32 content, qint32 design)
{
    switch (content) {
    case kHistogramPicture:
    case kEstimationPicture:
    case kProbabilityPicture:
    case kAreaOfConcernPicture:
    case kCostBenefitPicture:
    case kVariancePicture:
    case kRiskPicture:
        return true;
    case kNewSamplePicture:
        return design != kAdaptiveFillDesign;
    default:
        return false;
    }
}

bool IsOneOf(qint32 value, std::initializer_list<qint32> values)
{
    for (qint32 v : values)
        if (v == value)
            return true;
    return false;
}

} // namespace

bool InterpolationChangeWouldAffectAutoDocumetation(qint32 pictureContent, qint32 sampleDesign)
{
    return DocumentsTheInterpolation(pictureContent, sampleDesign);
}

bool ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(qint32 pictureContent,
                                                                                   qint32 scheme,
                                                                                   qint32 sampleDesign)
{
    return (scheme == kOrdinaryKriging || scheme == kIndicatorKriging)
        && DocumentsTheInterpolation(pictureContent, sampleDesign);
}

bool AChangeInAssumeLogNormalWouldAffectAutoDocumentation(qint32 pictureContent, qint32 scheme, qint32 sampleDesign)
{
    // The area of concern is not counted here.
    return scheme == kOrdinaryKriging && pictureContent != kAreaOfConcernPicture
        && DocumentsTheInterpolation(pictureContent, sampleDesign);
}

bool AChangeInRiskWouldAffectAutoDocumentation(qint32 pictureContent, bool riskBased, qint32 analysis)
{
    if (IsOneOf(pictureContent, {kRiskPicture, kPointRiskPicture, kDataScreenPicture}))
        return true;
    return analysis == kHumanHealthAnalysis && riskBased
        && IsOneOf(pictureContent, {kProbabilityPicture, kAreaOfConcernPicture, kCostBenefitPicture, kNewSamplePicture});
}

bool AChangeInOstrelWouldAffectAutoDocumentation(qint32 pictureContent, bool riskBased, qint32 analysis)
{
    return riskBased && !IsOneOf(analysis, {1, 2, 3})
        && IsOneOf(pictureContent, {kProbabilityPicture, kAreaOfConcernPicture, kCostBenefitPicture, kNewSamplePicture,
                                    kDataScreenPicture});
}

qint32 CurrentInterpolationScheme(const ProgramState& s)
{
    if (!s.GeospatialParameters)
        return 0;
    const auto grid = s.GeospatialParameters->Find(QString::number(s.CurrentContaminantIndex));
    return grid ? grid->ChosenInterpolationScheme() : 0;
}

void UpdateAutoDocumentation(long report, ReportViewerWindow* viewer, const modDatabaseOperations::OpenReportList& reports)
{
    if (!viewer)
        return;
    const runtime::Array1<QString>& files = reports.asTemporaryHTMLFiles;
    if (!files.IsAllocated() || report < files.LBound() || report > files.UBound())
        return;
    viewer->LoadReportPage(files(report));
    viewer->LoadHtmlSource(files(report));
}

bool ReportWasUpdated(long report, ReportViewerWindow* viewer, const modDatabaseOperations::OpenReportList& reports)
{
    if (report != reports.alReportId)
        return false;
    UpdateAutoDocumentation(report, viewer, reports);
    return viewer != nullptr;
}

} // namespace uilogic
