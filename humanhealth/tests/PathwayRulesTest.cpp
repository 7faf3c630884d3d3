#include "humanhealth/pathways/modPathwayRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace humanhealth {
namespace {

TEST(PathwayRules, MinGivesTheFirstOfEqualNumbersAndKeepsTheFailureValue)
{
    const VariantResult five = VariantResult::Of(5.0);
    const VariantResult alsoFive = VariantResult::Term(5.0);
    EXPECT_EQ(Min(five, alsoFive), five);
    EXPECT_EQ(Min(VariantResult::Failed(), VariantResult::Of(kGoalCap)), VariantResult::Failed());
    EXPECT_EQ(Min(VariantResult::Of(kGoalCap), VariantResult::Failed()), VariantResult::Failed());
    EXPECT_FALSE(Min(VariantResult::NotAvailable(), five).IsAvailable());
}

} // namespace
} // namespace humanhealth
