/*
 * Checks how adding, editing and deleting a cutoff keeps three things in step: the ascending list
 * of values, the variography sets and the correlation models, the last two tied to a value by a
 * text key. Tests fill the fixture with SetCutoffs, make their change through the objects that
 * Objects returns, then read the list with Values and the keys with SlotOf. An empty result string
 * means the change was made, other text is the refusal. Later steps in a test start from what the
 * earlier ones left.
 */
#include "app/ui/logic/controlpanel/CutoffSlots.h"

#include "CovarianceFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace uilogic;

namespace {

struct CutoffSlots : CovarianceFixture {
    static CutoffObjects Objects()
    {
        const auto c = Covariance();
        return {c.Models->BasicCorrelationModels(), *c.Cutoffs, *c.Variography};
    }
    static std::vector<double> Values()
    {
        std::vector<double> values;
        const auto& cutoffs = *Covariance().Cutoffs;
        for (qint32 i = 1; i <= cutoffs.NumberOfCutoffs(); ++i)
            values.push_back(cutoffs.CutoffValue(i));
        return values;
    }
    // The slot (1 to 10) whose variography set and correlation model carry the key; -1 when
    // they differ or no slot carries it.
    static int SlotOf(const QString& key)
    {
        const auto c = Covariance();
        int variographySlot = -1;
        int modelSlot = -1;
        for (int slot = 0; slot <= 10; ++slot) {
            if (c.Variography->VariographyParameterCollection()->Item(QString::number(slot))->CutoffKey() == key &&
                variographySlot < 0)
                variographySlot = slot;
            if (c.Models->BasicCorrelationModels().Item(QString::number(slot))->lsCutoffKey() == key && modelSlot < 0)
                modelSlot = slot;
        }
        // Two misses are equal as well, so a key found on neither side gives -1. A key on set 2
        // and model 3 also gives -1.
        return variographySlot == modelSlot ? variographySlot : -1;
    }
};

TEST_F(CutoffSlots, ANewCutoffGoesInOrderAndTakesTheFirstFreeSlots)
{
    SetCutoffs({1, 5});
    EXPECT_EQ(AddCutoff(Objects(), 3), "");
    EXPECT_EQ(Values(), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(SlotOf("3"), 3) << "slots 1 and 2 belong to 1 and 5";
    EXPECT_EQ(SlotOf("1"), 1);
    EXPECT_EQ(SlotOf("5"), 2);

    EXPECT_EQ(AddCutoff(Objects(), 7), "");
    EXPECT_EQ(Values(), (std::vector<double>{1, 3, 5, 7}));
    EXPECT_EQ(SlotOf("7"), 4);
}

TEST_F(CutoffSlots, ValueRulesRefuseAndChangeNothing)
{
    SetCutoffs({1, 3, 5});
    const struct {
        double value;
        const char* message;
    } cases[] = {
        {-999, "-999 is not a valid cutoff value."},
        {-1e20, "-1e+20 is not a valid cutoff value."},
        {-1.0E+20, "-1e+20 is not a valid cutoff value."},
        {3, "Cutoff value of 3 already exists."},
        {1, "Cutoff value of 1 already exists."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddCutoff(Objects(), c.value), c.message) << c.value;
        EXPECT_EQ(EditCutoff(Objects(), 2, c.value), c.message) << "editing 3 into " << c.value;
        EXPECT_EQ(Values(), (std::vector<double>{1, 3, 5}));
        EXPECT_EQ(SlotOf("3"), 2);
    }
    EXPECT_EQ(CheckNewCutoffValue(3.5, *Covariance().Cutoffs), "");
}

TEST_F(CutoffSlots, ACutoffChangedKeepsItsParametersWhereverItMoves)
{
    SetCutoffs({1, 3, 5});
    ModelOf("1")->setNugget(0.25);
    SetOf("1")->setMajorDirectionLagNumber(12);
    EXPECT_EQ(EditCutoff(Objects(), 1, 4), "");
    EXPECT_EQ(Values(), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(SlotOf("4"), 1);
    EXPECT_EQ(SlotOf("1"), -1);
    EXPECT_DOUBLE_EQ(ModelOf("4")->Nugget(), 0.25);
    EXPECT_EQ(SetOf("4")->MajorDirectionLagNumber(), 12);
}

TEST_F(CutoffSlots, ADeletedCutoffGivesBackItsSlotsCleared)
{
    SetCutoffs({1, 3, 5});
    ModelOf("3")->setNugget(0.5);
    SetOf("3")->setMajorDirectionParameterized(true);
    SetOf("3")->setMinorDirectionParameterized(true);
    SetOf("3")->setMajorDirectionLagNumber(8);
    const auto model = ModelOf("3");
    const auto set = SetOf("3");
    EXPECT_EQ(DeleteCutoff(Objects(), 2), "");
    EXPECT_EQ(Values(), (std::vector<double>{1, 5}));
    EXPECT_EQ(model->lsCutoffKey(), modModeling::PlaceholderCutoffKey());
    EXPECT_EQ(set->CutoffKey(), modModeling::PlaceholderCutoffKey());
    EXPECT_DOUBLE_EQ(model->Nugget(), -999);
    EXPECT_EQ(set->MajorDirectionLagNumber(), -999);
    EXPECT_FALSE(set->MajorDirectionParameterized());
    EXPECT_FALSE(set->MinorDirectionParameterized());
    EXPECT_EQ(SlotOf("5"), 3);
}

TEST_F(CutoffSlots, TenCutoffsAreTheMost)
{
    SetCutoffs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(AddCutoff(Objects(), 11), SlotUpdateFailedMessage());
    EXPECT_EQ(Values().size(), 10u);
    EXPECT_EQ(DeleteCutoff(Objects(), 10), "");
    EXPECT_EQ(AddCutoff(Objects(), 11), "");
    EXPECT_EQ(SlotOf("11"), 10);
}

// Keys left inconsistent: a cut-off without its slot takes a free one, and with none free
// the change is refused and nothing moves.
TEST_F(CutoffSlots, AMissingSlotIsTakenFromTheFreeOnesOrTheChangeIsRefused)
{
    SetCutoffs({1, 5});
    ModelOf("5")->setlsCutoffKey("stray");
    // Set 2 still carries "5" and is given "6", while the model has to come from the free ones.
    // The two may then sit in different slots, where SlotOf gives -1, so each is checked by
    // itself.
    EXPECT_EQ(EditCutoff(Objects(), 2, 6), "");
    EXPECT_EQ(Values(), (std::vector<double>{1, 6}));
    EXPECT_EQ(SetOf("6")->CutoffKey(), "6");
    EXPECT_NE(ModelOf("6"), nullptr) << "the first free model took the key";

    // With "k1" to "k10" no model carries a cutoff's key or the placeholder, so there is neither a
    // match nor a free one to take.
    for (int slot = 1; slot <= 10; ++slot)
        Covariance().Models->BasicCorrelationModels().Item(QString::number(slot))->setlsCutoffKey(QString("k%1").arg(slot));
    for (const QString& problem : {AddCutoff(Objects(), 2), EditCutoff(Objects(), 1, 2), DeleteCutoff(Objects(), 1)})
        EXPECT_EQ(problem.toStdString(), "An error occured while updating the cutoff slots.");
    EXPECT_EQ(Values(), (std::vector<double>{1, 6}));
    EXPECT_EQ(SetOf("1")->CutoffKey(), "1");
    EXPECT_EQ(DeleteCutoff(Objects(), 3), SlotUpdateFailedMessage()) << "no such line";
}

} // namespace
