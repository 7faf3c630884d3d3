#pragma once

// The review of the smart match: per category the contaminants and the record proposed or
// chosen, the registered list, and the buttons that register, unregister and go on, over the
// review state.

#include "components/risksetup/forms/frmContaminantMatching.h"
#include "humanhealth/setup/MatchReview.h"

namespace humanhealth {

class frmRiskSetup : public risksetup::frmContaminantMatching {
    Q_OBJECT
public:
    explicit frmRiskSetup(setup::MatchReview& review, QWidget* parent = nullptr);
};

} // namespace humanhealth
