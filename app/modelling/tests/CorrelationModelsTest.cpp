/*
 * Checks the two ways the program holds correlation models: clsBasicCorrelationModel with its two
 * structure objects, kept in eleven slots per contaminant, and clsStructuralCorrelationParameters,
 * which holds values by slot and structure number. In both, -999 means unset, and a model counts
 * as complete when its nugget is set and at least one structure is used, with each used structure
 * fully set. The first class works completeness out when asked; the second stores a verdict that
 * DetermineCompleteModelingValue must refresh before CompleteModeling is read.
 */
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/clsStructuralCorrelationParameters.h"
#include "app/modelling/parameters/colStructuralCorrelations.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/parameters/modModeling.h"

#include <gtest/gtest.h>

namespace {

// Fills in just the values a 2-D model needs. The vertical range, vertical angle and rotation keep
// what they had, which lets the completeness test show that a 3-D model asks for them as well.
void SetStructure(clsBaseCorrelationModelParameters& s, qint32 type, double major, double minor, double azimuth,
                  double contribution)
{
    s.setStructureId(type);
    s.setMajorRange(major);
    s.setMinorRange(minor);
    s.setHorizontalAngle(azimuth);
    s.setContribution(contribution);
}

TEST(clsBasicCorrelationModel, NewModelIsEntirelyUnset)
{
    clsBasicCorrelationModel m;
    EXPECT_EQ(m.Nugget(), -999.0);
    EXPECT_FALSE(m.ThreeDimensionalModel());
    EXPECT_TRUE(m.lsCutoffKey().isEmpty());
    // Both structures of the model go through the same checks, so a default missed in one of them
    // is caught.
    for (const clsBaseCorrelationModelParameters* s : {&m.FirstModel(), &m.SecondModel()}) {
        EXPECT_EQ(s->StructureId(), -999);
        EXPECT_EQ(s->MajorRange(), -999.0);
        EXPECT_EQ(s->MinorRange(), -999.0);
        EXPECT_EQ(s->ZRange(), -999.0);
        EXPECT_EQ(s->HorizontalAngle(), -999.0);
        EXPECT_EQ(s->VerticalAngle(), -999.0);
        EXPECT_EQ(s->RotationAboutMajorAxis(), -999.0);
        EXPECT_EQ(s->Contribution(), -999.0);
        EXPECT_EQ(s->Anisotropy(), -999.0);
        EXPECT_EQ(s->ZAnisotropy(), -999.0);
    }
    EXPECT_FALSE(m.CompleteModelParameters());
}

TEST(clsBaseCorrelationModelParameters, Anisotropies)
{
    struct Case {
        double major, minor, z, anisotropy, zAnisotropy;
    };
    // Anisotropy is the minor range over the major range and ZAnisotropy the vertical range over
    // the major range: 25 / 100 = 0.25 and 10 / 100 = 0.1. The two are judged apart, so an unset
    // minor range still leaves 50 / 100 = 0.5 for the vertical one, whereas a major range that is
    // 0 or unset leaves both at -999.
    const Case cases[] = {
        {100, 25, 10, 0.25, 0.1},
        {0, 25, 10, -999, -999},      // division by zero
        {-999, 25, 10, -999, -999},   // major range unset
        {100, -999, 50, -999, 0.5},   // minor range unset
        {100, 0, 0, 0, 0},            // a zero ratio is a ratio
    };
    for (const Case& c : cases) {
        clsBaseCorrelationModelParameters s;
        s.setMajorRange(c.major);
        s.setMinorRange(c.minor);
        s.setZRange(c.z);
        EXPECT_DOUBLE_EQ(s.Anisotropy(), c.anisotropy) << c.major << " " << c.minor;
        EXPECT_DOUBLE_EQ(s.ZAnisotropy(), c.zAnisotropy) << c.major << " " << c.z;
    }
    EXPECT_EQ(clsBaseCorrelationModelParameters::StructureName(3), QStringLiteral("Gaussian"));
    EXPECT_EQ(clsBaseCorrelationModelParameters::StructureName(-999), QStringLiteral("Not Used"));
}

TEST(clsBasicCorrelationModel, Completeness)
{
    clsBasicCorrelationModel m;
    m.setNugget(0.2);
    EXPECT_FALSE(m.CompleteModelParameters()) << "both structures unused";

    SetStructure(m.FirstModel(), 1, 100, 50, 0, 1);
    EXPECT_TRUE(m.CompleteModelParameters());

    // Completeness follows the current flag: the same values that were enough in 2-D stop being
    // enough once the model is 3-D.
    m.setThreeDimensionalModel(true);
    EXPECT_FALSE(m.CompleteModelParameters()) << "vertical parameters missing";
    m.FirstModel().setZRange(10);
    // An angle of 0 is a real setting. Only -999 means unset, so a test for zero would wrongly
    // reject this model.
    m.FirstModel().setVerticalAngle(0);
    m.FirstModel().setRotationAboutMajorAxis(0);
    EXPECT_TRUE(m.CompleteModelParameters());
    // Back to 2-D, so that the second structure can be judged below without vertical values of its
    // own.
    m.setThreeDimensionalModel(false);

    // Any structure code other than -999 counts as used and must be complete.
    m.SecondModel().setStructureId(7);
    EXPECT_FALSE(m.CompleteModelParameters());
    SetStructure(m.SecondModel(), 7, 30, 30, 45, 0.5);
    EXPECT_TRUE(m.CompleteModelParameters());

    // A used structure whose major range is 0 has no anisotropy: not complete.
    m.SecondModel().setMajorRange(0);
    EXPECT_FALSE(m.CompleteModelParameters());

    // With the second structure unused again and the first still complete, the unset nugget is the
    // one thing left that can make the model incomplete.
    m.SecondModel().setStructureId(-999);
    m.setNugget(-999);
    EXPECT_FALSE(m.CompleteModelParameters());
}

TEST(colBasicCorrelationModels, ElevenSlotsFoundByKeyPositionAndCutoffKey)
{
    colBasicCorrelationModels col;
    // The checks below reach up to position 11, so a wrong count ends the test here.
    ASSERT_EQ(col.Count(), 11);
    EXPECT_EQ(col.Item(1)->lsCutoffKey(), QStringLiteral("OK"));
    // A number passed to Item is a position counted from 1, while a text is a key counted from 0.
    // Key "0" is therefore position 1, and key "10" is position 11.
    EXPECT_EQ(col.Item(QStringLiteral("0")), col.Item(1));
    EXPECT_EQ(col.Item(QStringLiteral("10")), col.Item(11));
    for (qint32 p = 2; p <= 11; ++p)
        EXPECT_EQ(col.Item(p)->lsCutoffKey(), QStringLiteral("-1E+20"));
    EXPECT_EQ(modModeling::PlaceholderCutoffKey(), QStringLiteral("-1E+20"));

    EXPECT_EQ(col.BasicModelAssociatedWithCutoffKey(QStringLiteral("OK")), col.Item(1));
    EXPECT_EQ(col.BasicModelAssociatedWithCutoffKey(QStringLiteral("ok")), nullptr);
    // Ten slots carry the placeholder key at this point. The search returns the first in slot
    // order, which is how a caller finds a free slot.
    EXPECT_EQ(col.BasicModelAssociatedWithCutoffKey(modModeling::PlaceholderCutoffKey()), col.Item(QStringLiteral("1")));

    // A cut-off takes the first free slot; its key, rebuilt from the value, finds it again.
    col.Item(QStringLiteral("1"))->setlsCutoffKey(modModeling::CutoffKey(0.5));
    // The conversion writes no leading zero, and the search compares texts exactly, so a key
    // spelled "0.5" would not match this slot.
    EXPECT_EQ(col.Item(QStringLiteral("1"))->lsCutoffKey(), QStringLiteral(".5"));
    EXPECT_EQ(col.BasicModelAssociatedWithCutoffKey(modModeling::PlaceholderCutoffKey()), col.Item(QStringLiteral("2")));
    EXPECT_EQ(col.BasicModelAssociatedWithCutoffKey(modModeling::CutoffKey(1.0 / 2.0)), col.Item(QStringLiteral("1")));

    EXPECT_THROW(col.Item(12), RuntimeFault);
    EXPECT_THROW(col.Item(QStringLiteral("11")), RuntimeFault);
}

TEST(colStructuralModels, AddMakesTheDefaultSlots)
{
    colStructuralModels col;
    auto made = col.Add(QStringLiteral("1"));
    EXPECT_EQ(col.Item(QStringLiteral("1")), made);
    EXPECT_EQ(made->BasicCorrelationModels().Count(), 11);
    EXPECT_EQ(made->BasicCorrelationModels().Item(1)->lsCutoffKey(), QStringLiteral("OK"));
    // Each Add builds its own set of slots. If two contaminants shared them, a change to one model
    // would show up in the other.
    EXPECT_NE(col.Add(QStringLiteral("2"))->BasicCorrelationModels().Item(1), made->BasicCorrelationModels().Item(1));
    // The duplicate key faults without storing anything, so the count below stays at 2.
    EXPECT_THROW(col.Add(QStringLiteral("1")), RuntimeFault);
    EXPECT_EQ(col.Count(), 2);
}

TEST(clsStructuralCorrelationParameters, NewObjectAndOutOfRangeAccess)
{
    clsStructuralCorrelationParameters p;
    EXPECT_EQ(p.IndexWhereBayesianUpdateIKCorrelationModelCanBeFound(), 0);
    for (qint32 slot = 0; slot <= 10; ++slot) {
        EXPECT_EQ(p.Nugget(slot), -999.0);
        EXPECT_EQ(p.NumberOfStructures(slot), 0);
        EXPECT_FALSE(p.CompleteModeling(slot));
        // Structures are numbered 1 to 4. Number 0 gives plain 0 and not -999, so a caller cannot
        // take the unset marker as a sign of a bad structure number.
        EXPECT_EQ(p.StructureId(slot, 0), 0);
        EXPECT_EQ(p.MajorRange(slot, 0), 0.0);
        for (qint32 structure = 1; structure <= 4; ++structure) {
            EXPECT_EQ(p.StructureId(slot, structure), -999);
            EXPECT_EQ(p.MajorRange(slot, structure), -999.0);
            EXPECT_EQ(p.ZAnisotropy(slot, structure), -999.0);
            EXPECT_EQ(p.Contribution(slot, structure), -999.0);
            EXPECT_EQ(p.RotationAboutMajorAxis(slot, structure), -999.0);
        }
    }

    p.setMajorRange(3, 2, 150);
    EXPECT_EQ(p.MajorRange(3, 2), 150.0);
    EXPECT_EQ(p.MajorRange(2, 3), -999.0) << "slot first, structure second";

    // Numeric values tolerate a bad slot: the write is dropped and a read gives 0. The
    // completeness flag is stricter and faults in both directions, as the two throwing checks
    // below show.
    p.setMajorRange(11, 1, 5);
    p.setNugget(-1, 5);
    EXPECT_EQ(p.MajorRange(11, 1), 0.0);
    EXPECT_EQ(p.MajorRange(0, 5), 0.0);
    EXPECT_EQ(p.Nugget(11), 0.0);
    EXPECT_THROW(p.CompleteModeling(11), RuntimeFault);
    EXPECT_THROW(p.setCompleteModeling(-1, true), RuntimeFault);

    colStructuralCorrelations col;
    col.Add(QStringLiteral("1"), std::make_shared<clsStructuralCorrelationParameters>());
    EXPECT_EQ(col.Count(), 1);
}

TEST(clsStructuralCorrelationParameters, CompletenessAsksOnlyThatUsedStructuresAreSet)
{
    struct Case {
        const char* what;
        bool nuggetSet;
        bool firstUsed, firstHorizontal, firstVertical;
        bool secondUsed, secondHorizontal;
        bool threeDimensional;
        bool complete;
    };
    // Each row changes the few inputs its label names. The last row pairs a used but empty first
    // structure with a complete second one: the good structure does not make up for the bad one.
    const Case cases[] = {
        {"no structure used", true, false, false, false, false, false, false, false},
        {"nugget unset", false, true, true, true, false, false, false, false},
        {"2-D ignores unset vertical values", true, true, true, false, false, false, false, true},
        {"3-D needs the vertical values", true, true, true, false, false, false, true, false},
        {"3-D with vertical values", true, true, true, true, false, false, true, true},
        {"used second structure incomplete", true, true, true, false, true, false, false, false},
        {"only the second structure used", true, false, false, false, true, true, false, true},
        {"first structure used but unset", true, true, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsStructuralCorrelationParameters p;
        // A slot in the middle of the range leaves a valid neighbour, slot 3, for the check that
        // the verdict touches no other slot.
        const qint32 slot = 4;
        p.setCompleteModeling(slot, true);  // a verdict of an earlier run must not survive
        if (c.nuggetSet)
            p.setNugget(slot, 0.1);
        // A third structure never counts, whatever it holds.
        p.setStructureId(slot, 3, 1);
        if (c.firstUsed)
            p.setStructureId(slot, 1, 2);
        if (c.firstHorizontal) {
            p.setMajorRange(slot, 1, 100);
            p.setMinorRange(slot, 1, 50);
            p.setContribution(slot, 1, 1);
            p.setHorizontalAngle(slot, 1, 0);
        }
        if (c.firstVertical) {
            p.setVerticalAngle(slot, 1, 0);
            // This class takes the vertical ratio as a stored value, unlike
            // clsBaseCorrelationModelParameters, where it follows from the ranges.
            p.setZAnisotropy(slot, 1, 0.1);
            p.setRotationAboutMajorAxis(slot, 1, 0);
        }
        if (c.secondUsed)
            p.setStructureId(slot, 2, 1);
        if (c.secondHorizontal) {
            p.setMajorRange(slot, 2, 10);
            p.setMinorRange(slot, 2, 10);
            p.setContribution(slot, 2, 0.5);
            p.setHorizontalAngle(slot, 2, 90);
        }
        // Runs after all the values are in place, because it judges what the slot holds now and
        // stores the result. Values set later would not change the verdict until it is called
        // again.
        p.DetermineCompleteModelingValue(slot, c.threeDimensional);
        EXPECT_EQ(p.CompleteModeling(slot), c.complete);
        EXPECT_FALSE(p.CompleteModeling(slot - 1)) << "only the given slot is judged";
    }
    clsStructuralCorrelationParameters p;
    EXPECT_THROW(p.DetermineCompleteModelingValue(11, false), RuntimeFault);
}

} // namespace
