#include "humanhealth/pathways/clsCombinedSoilRiskFunctions.h"
#include "humanhealth/pathways/clsWaterDermalRisk.h"
#include "humanhealth/pathways/clsWaterIngestionRisk.h"
#include "humanhealth/pathways/colRiskFunctions.h"
#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace humanhealth {
namespace {

struct RiskFunctionCollectionFixture : ::testing::Test {
    colRiskFunctions collection;
    std::shared_ptr<IRiskFunction> drinking = std::make_shared<clsWaterIngestionRisk>();
    std::shared_ptr<IRiskFunction> skin = std::make_shared<clsWaterDermalRisk>();
    std::shared_ptr<IRiskFunction> total = std::make_shared<clsCombinedSoilRiskFunctions>();

    void SetUp() override
    {
        collection.Add(drinking, "311");
        collection.Add(skin, "313");
        collection.Add(total, "219");
        collection.Add(drinking, "6");
    }
};

TEST_F(RiskFunctionCollectionFixture, FindsByKeyAndPositionAndAnswersNothingForUnknownOnes)
{
    EXPECT_EQ(collection.Add(skin, "113"), skin);
    EXPECT_EQ(collection.Item("313"), skin);
    EXPECT_EQ(collection.Item("6"), drinking);
    EXPECT_EQ(collection.Item(3), total);
    EXPECT_EQ(collection.Item("999"), nullptr);
    EXPECT_EQ(collection.Item(0), nullptr);
    EXPECT_EQ(collection.Item(6), nullptr);
    EXPECT_EQ(collection.Count(), 5);
}

TEST_F(RiskFunctionCollectionFixture, RefusesASecondObjectUnderAKey)
{
    EXPECT_THROW(collection.Add(std::make_shared<clsWaterIngestionRisk>(), "311"), RuntimeFault);
    EXPECT_EQ(collection.Item("311"), drinking);
    EXPECT_EQ(collection.Count(), 4);
}

TEST_F(RiskFunctionCollectionFixture, EnumeratesInInsertionOrderWithRepeatedObjects)
{
    std::vector<std::shared_ptr<IRiskFunction>> seen(collection.begin(), collection.end());
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<IRiskFunction>>{drinking, skin, total, drinking}));
}

TEST_F(RiskFunctionCollectionFixture, RemovingAnEntryLeavesTheObjectToItsOtherKeys)
{
    collection.Remove("311");
    EXPECT_EQ(collection.Item("311"), nullptr);
    EXPECT_EQ(collection.Item("6"), drinking);
    collection.Remove(1);
    EXPECT_EQ(collection.Item(1), total);
    EXPECT_THROW(collection.Remove("999"), RuntimeFault);
    EXPECT_EQ(collection.Count(), 2);
}

} // namespace
} // namespace humanhealth
