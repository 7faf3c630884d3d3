#pragma once

// The rules of the registration page over the analyte list, whose choices are indexed from 0:
// the distinct contaminants in three rows (Matched, Partial Match, No Match), the analyte
// proposed or chosen for each, registering and unregistering, and when the user may go on. The
// page shows this state and forwards every click to it.

#include "components/risksetup/ContaminantReview.h"
#include "ecological/setup/EcoSetupEngine.h"

namespace ecosetup {

class RegistrationRules : public risksetup::ContaminantReview<DistinctContaminant, AnalyteChoice> {
public:
    RegistrationRules(std::vector<DistinctContaminant> contaminants, std::vector<AnalyteChoice> choices)
        : ContaminantReview(std::move(contaminants), std::move(choices), 0)
    {
    }

    // The page calls the row in use current and its record list the match box.
    int CurrentCategory() const { return ActiveCategory(); }
    QStringList MatchEntries(int category) const { return RecordEntries(category); }
    int SelectedMatch(int category) const { return SelectedRecord(category); }
    void SelectMatch(int category, int position) { SelectRecord(category, position); }
};

}  // namespace ecosetup
