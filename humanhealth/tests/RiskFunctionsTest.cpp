#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/pathways/clsCombinedSoilRiskFunctions.h"
#include "humanhealth/pathways/clsFishIngestionRisk.h"
#include "humanhealth/pathways/clsSoilExternalRisk.h"
#include "humanhealth/pathways/clsVegetableIngestionRisk.h"
#include "humanhealth/pathways/clsWaterIngestionRisk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace humanhealth {
namespace {

using namespace modRiskFunctions;

struct BuiltCollection : ::testing::Test {
    std::shared_ptr<colRiskFunctions> collection;
    void SetUp() override { BuildCollectionOfRiskFunctions(collection, StandardRiskNameTables()); }

    QStringList IncludedKeys() const
    {
        QStringList keys;
        for (const auto& object : *collection)
            if (object->Included())
                keys << object->Key();
        return keys;
    }
};

TEST_F(BuiltCollection, HoldsEveryKeyOnceInOrderEachObjectItsOwn)
{
    ASSERT_EQ(collection->Count(), 183);
    QStringList keys;
    std::set<const IRiskFunction*> objects;
    for (const auto& object : *collection) {
        keys << object->Key();
        objects.insert(object.get());
    }
    EXPECT_EQ(objects.size(), 183u);
    EXPECT_EQ(keys.mid(0, 4), (QStringList{"6", "7", "8", "111"}));
    EXPECT_EQ(keys.last(), "459");
    for (int m = 1; m <= 4; ++m)
        for (int l = 1; l <= 5; ++l)
            for (int p = 1; p <= 9; ++p)
                ASSERT_NE(collection->Item(RiskFunctionKey(m, l, p)), nullptr) << m << l << p;
    EXPECT_EQ(collection->Item("1"), nullptr);
}

TEST_F(BuiltCollection, ClassesAndTitlesFollowTheMediumAndPathway)
{
    struct Case {
        const char* key;
        bool (*isClass)(const IRiskFunction*);
        const char* title;
    };
    const Case cases[] = {
        {"111", [](const IRiskFunction* o) { return dynamic_cast<const clsWaterIngestionRisk*>(o) != nullptr; },
         "Surfacewater Residential Ingestion"},
        {"459", [](const IRiskFunction* o) { return dynamic_cast<const clsCombinedSoilRiskFunctions*>(o) != nullptr; },
         ""},
        {"6", [](const IRiskFunction* o) { return dynamic_cast<const clsVegetableIngestionRisk*>(o) != nullptr; },
         "Vegetable Ingestion"},
        {"214", [](const IRiskFunction* o) { return dynamic_cast<const clsSoilExternalRisk*>(o) != nullptr; },
         "Soil Residential External"},
        {"114", [](const IRiskFunction* o) { return dynamic_cast<const clsSoilExternalRisk*>(o) != nullptr; },
         "External Exposure"},
        {"215", [](const IRiskFunction* o) { return dynamic_cast<const clsFishIngestionRisk*>(o) != nullptr; },
         "Fish Ingestion"},
        {"115", [](const IRiskFunction* o) { return dynamic_cast<const clsFishIngestionRisk*>(o) != nullptr; },
         "Surfacewater Residential Fish"},
        {"335", [](const IRiskFunction* o) { return dynamic_cast<const clsFishIngestionRisk*>(o) != nullptr; },
         "Groundwater Agricultural Fish"},
    };
    for (const Case& c : cases) {
        const auto object = collection->Item(c.key);
        ASSERT_NE(object, nullptr) << c.key;
        EXPECT_TRUE(c.isClass(object.get())) << c.key;
        EXPECT_EQ(object->Title(), c.title) << c.key;
        EXPECT_EQ(object->Key(), c.key);
    }
    EXPECT_NE(collection->Item("215"), collection->Item("115"));
}

TEST_F(BuiltCollection, ATotalIncludesExactlyItsListedComponents)
{
    struct Case {
        runtime::Array1<qint32> components;
        qint32 pathwayChoice;
        QStringList included;
    };
    const Case cases[] = {
        {runtime::Array1<qint32>{1, 3}, 0, {"211", "213"}},
        {runtime::Array1<qint32>{9, 5}, 0, {"215"}},
        {runtime::Array1<qint32>{9}, 0, {}},
        {runtime::Array1<qint32>{0, -2, 12}, 0, {}},
        {runtime::Array1<qint32>(), 0, {}},
        {runtime::Array1<qint32>(), 2, {"212"}},
    };
    for (const Case& c : cases) {
        // Flags of another medium and land use from an earlier request are cleared too.
        collection->Item("345")->setIncluded(true);
        collection->Item("8")->setIncluded(true);
        qint32 landUse = 1;
        UpdateRiskFunctionIncludedProperties(*collection, c.components, landUse, 2, c.pathwayChoice);
        EXPECT_EQ(IncludedKeys(), c.included);
    }
}

TEST_F(BuiltCollection, ALandUseOfZeroWorksOnResidentialAndTellsTheCaller)
{
    qint32 landUse = 0;
    UpdateRiskFunctionIncludedProperties(*collection, runtime::Array1<qint32>{2}, landUse, 3, 0);
    EXPECT_EQ(landUse, 1);
    EXPECT_EQ(IncludedKeys(), QStringList{"312"});
}

TEST(RiskDisplay, CorrectionRoundingAndText)
{
    EXPECT_EQ(CorrectedCarcinogenicRisk(0.01), 0.01);
    EXPECT_DOUBLE_EQ(CorrectedCarcinogenicRisk(0.02), 1 - std::exp(-0.02));
    EXPECT_DOUBLE_EQ(CorrectedCarcinogenicRisk(0.5), 1 - std::exp(-0.5));

    struct Case {
        double in, rounded;
    };
    for (const Case c : {Case{0.000346, 0.00035}, {-0.0234, -0.023}, {9.96, 10}, {0, 0}, {3.45, 3.5},
                         {123456, 120000}, {1.04, 1}, {-7, -7}}) {
        double v = c.in;
        Rounding(v);
        EXPECT_DOUBLE_EQ(v, c.rounded) << c.in;
    }

    struct Text {
        double in;
        const char* text;
        double after;
    };
    for (const Text c : {Text{3.456E-5, "3.5E-5", 3.5E-5}, {1E-6, "1.E-6", 1E-6}, {0.000996, "1.E-3", 0.001},
                         {3.5, "3.5E+0", 3.5}, {9.96, "1.E+1", 10}, {123456, "1.2E+5", 120000},
                         {0, "", 0}, {-999, "", -999}, {-1E+20, "", -1E+20}}) {
        double v = c.in;
        EXPECT_EQ(FormattedRiskEntry(v), c.text) << c.in;
        EXPECT_DOUBLE_EQ(v, c.after) << c.in;
    }
}

} // namespace
} // namespace humanhealth
