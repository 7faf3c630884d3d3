#pragma once

// The report family, window-free half: when a picture may still be added to a report, and the
// report viewer's reload.

// Whether a change of one kind of setting makes the documentation of the picture now shown
// out of date, so that the picture may no longer be added to a report; and the reload of the
// report viewer after a component has changed the current report. The predicates read only
// their arguments; callers pass PictureContent, the current contaminant's interpolation
// scheme (CurrentInterpolationScheme), SampleDesignMethod, the risk-based flag and the
// selected analysis.

#include "app/workspace/ProgramState.h"

#include <QString>
#include <QtGlobal>

namespace uilogic {

// Picture contents, schemes and sample designs the predicates tell apart.
inline constexpr qint32 kHistogramPicture = 6;
inline constexpr qint32 kEstimationPicture = 8;
inline constexpr qint32 kProbabilityPicture = 9;
inline constexpr qint32 kAreaOfConcernPicture = 10;
inline constexpr qint32 kCostBenefitPicture = 12;
inline constexpr qint32 kNewSamplePicture = 13;
inline constexpr qint32 kVariancePicture = 14;
inline constexpr qint32 kRiskPicture = 17;
inline constexpr qint32 kPointRiskPicture = 18;
inline constexpr qint32 kDataScreenPicture = 19;
inline constexpr qint32 kOrdinaryKriging = 3;
inline constexpr qint32 kIndicatorKriging = 4;
inline constexpr qint32 kAdaptiveFillDesign = 5;
inline constexpr qint32 kHumanHealthAnalysis = 2;

bool InterpolationChangeWouldAffectAutoDocumetation(qint32 pictureContent, qint32 sampleDesign);
bool ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(qint32 pictureContent,
                                                                                   qint32 scheme,
                                                                                   qint32 sampleDesign);
bool AChangeInAssumeLogNormalWouldAffectAutoDocumentation(qint32 pictureContent, qint32 scheme, qint32 sampleDesign);
bool AChangeInRiskWouldAffectAutoDocumentation(qint32 pictureContent, bool riskBased, qint32 analysis);
bool AChangeInOstrelWouldAffectAutoDocumentation(qint32 pictureContent, bool riskBased, qint32 analysis);

// The interpolation scheme of the current contaminant; 0 when it has no parameters.
qint32 CurrentInterpolationScheme(const ProgramState& state = State());

// The report viewer window, as far as the reload needs it.
class ReportViewerWindow {
public:
    virtual ~ReportViewerWindow() = default;
    // Shows the HTML page of the file again in the viewer's web view.
    virtual void LoadReportPage(const QString& file) = 0;
    // Loads the same file into the viewer's HTML source box.
    virtual void LoadHtmlSource(const QString& file) = 0;
};

// Reloads report r from its temporary file into the viewer (page, then source). Nothing
// without a viewer or for a report the list does not hold.
void UpdateAutoDocumentation(long report, ReportViewerWindow* viewer,
                             const modDatabaseOperations::OpenReportList& reports);

// A component's report-updated event: reloads the report only when it is the current one;
// true when it did.
bool ReportWasUpdated(long report, ReportViewerWindow* viewer, const modDatabaseOperations::OpenReportList& reports);

} // namespace uilogic
