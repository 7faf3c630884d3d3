#include "humanhealth/forms/frmRiskSetup.h"

namespace humanhealth {

namespace {

risksetup::MatchingWindowLook MatchReviewLook()
{
    risksetup::MatchingWindowLook look;
    look.title = QStringLiteral("Contaminant Identification Results");
    look.introduction = QStringLiteral("An attempt has been made to match your contaminants with contaminants found in "
                                       "source file by Name and/or CAS number.  Accept (register) or modify the results "
                                       "below as needed.");
    look.completedUnlessCancelled = true;
    look.contaminantBoxActivates = true;
    look.emptiedRowsActivate = true;
    return look;
}

} // namespace

frmRiskSetup::frmRiskSetup(setup::MatchReview& review, QWidget* parent)
    : risksetup::frmContaminantMatching(review, MatchReviewLook(), parent)
{
}

} // namespace humanhealth
