#pragma once

// The rules of the matching review over the toxicological records, numbered from 1 as the
// review's record list shows them. The review window shows this state and forwards every click.

#include "components/risksetup/ContaminantReview.h"
#include "humanhealth/setup/ContaminantMatching.h"

namespace humanhealth::setup {

class MatchReview : public risksetup::ContaminantReview<DistinctContaminant, ToxicologicalChoice> {
public:
    MatchReview(std::vector<DistinctContaminant> contaminants, std::vector<ToxicologicalChoice> choices)
        : ContaminantReview(std::move(contaminants), std::move(choices), 1)
    {
    }
};

} // namespace humanhealth::setup
