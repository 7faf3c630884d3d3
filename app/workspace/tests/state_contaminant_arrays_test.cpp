/*
 * Checks how the shared program state's contaminant arrays are sized, grown and filled. The tests
 * set NumberOfContaminants, or pass a count, call a sizing routine and read the result back
 * through State(). Nine pooled slots follow the real contaminants, so the count must be set before
 * sizing, and the arrays must be sized before the per-medium lists are built.
 */
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/modGlobalVariables.h"

#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modContaminantArrays;

TEST(StateContaminantArrays, NoContaminantsGivesTheTenPooledSlots)
{
    ProgramStateScope scope;
    DimensionContaminantArrays();
    EXPECT_EQ(State().ContaminantNames.LBound(), 0);
    // The upper bound is the count plus nine: 0 gives 9, 4 gives 13, 5 gives 14.
    EXPECT_EQ(State().ContaminantNames.UBound(), 9);
    EXPECT_EQ(State().CurrentZLayerIndex.UBound(), 9);
    EXPECT_EQ(State().MediaTypeContaminantArray.UBoundPosition(), 9);
    EXPECT_EQ(State().MediaTypeContaminantArray(9, 9), 0);
    EXPECT_FALSE(State().CasNumbers.IsAllocated()) << "opening sizes the CAS numbers itself";
}

TEST(StateContaminantArrays, AddingOneContaminantKeepsEveryElement)
{
    ProgramStateScope scope;
    ProgramState& s = State();
    s.NumberOfContaminants = 4;
    DimensionContaminantArrays();
    s.ContaminantMatchIndices.ReDim(0, 13);
    s.CasNumbers.ReDim(0, 13);
    for (long i = 0; i <= 13; ++i) {
        s.ContaminantNames(i) = QString("C%1").arg(i);
        s.CustomCleanupGoals(i) = double(i);
        s.ContaminantIsIncluded(i) = true;
        s.ContaminantMatchIndices(i) = i;
        s.MediaTypeContaminantArray(i, 2) = qint32(i);
    }
    s.NumberOfContaminants = 5;
    // Elements keep their index, so C13 stays at 13 even though the last pooled slot moves to 14.
    // Pooled entries are not shifted to follow the new count.
    ResizeContaminantArraysPreserve();
    EXPECT_EQ(s.ContaminantNames.UBound(), 14);
    EXPECT_EQ(s.ContaminantNames(13), "C13");
    EXPECT_EQ(s.CustomCleanupGoals(13), 13);
    EXPECT_TRUE(s.ContaminantIsIncluded(13));
    EXPECT_EQ(s.ContaminantMatchIndices(13), 13);
    EXPECT_EQ(s.MediaTypeContaminantArray(13, 2), 13);
    EXPECT_TRUE(s.ContaminantNames(14).isEmpty());
    EXPECT_EQ(s.CustomCleanupGoals(14), 0);
    EXPECT_FALSE(s.ContaminantIsIncluded(14));
    EXPECT_EQ(s.MediaTypeContaminantArray(14, 2), 0);
    EXPECT_EQ(s.ContaminantMatchIndices.UBound(), 14);
    EXPECT_EQ(s.CasNumbers.UBound(), 13) << "the CAS numbers are not resized here";
}

TEST(StateContaminantArrays, ImportFlagArrays)
{
    ProgramStateScope scope;
    ProgramState& s = State();
    DimensionImportFlagArrays(0);
    EXPECT_FALSE(s.ContaminantNames.IsAllocated());
    s.ContaminantNames.ReDim(0, 3);
    s.ContaminantNames(2) = "Lead";
    // Only the names gain the pooled slots, 12 + 9 = 21; the CAS numbers and registration flags
    // stop at 12. Names already present survive the resize.
    DimensionImportFlagArrays(12);
    EXPECT_EQ(s.ContaminantNames.UBound(), 21);
    EXPECT_EQ(s.ContaminantNames(2), "Lead");
    EXPECT_EQ(s.CasNumbers.LBound(), 0);
    EXPECT_EQ(s.CasNumbers.UBound(), 12);
    EXPECT_EQ(s.ContaminantIsRegisteredForCurrentAnalysis.UBound(), 12);
    EXPECT_FALSE(s.ContaminantIsRegisteredForCurrentAnalysis(12));
}

TEST(StateContaminantArrays, PerMediumListsAndPooledNames)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    ProgramState& s = State();
    modGlobalVariables::InitializeGlobalVariables();
    s.NumberOfContaminants = 5;
    DimensionContaminantArrays();
    const long media[] = {1, 2, 3, 2, 4};
    for (long i = 1; i <= 5; ++i)
        s.MediaTypeOfContaminant(i) = media[i - 1];
    // Each list holds contaminant indices from row 1, closed by the medium's pooled slot at count
    // plus medium. Medium 2 gets 2, 4, then 5 + 2 = 7; medium 9 has no contaminants, so its pooled
    // slot 5 + 9 = 14 lands in row 1. The count for medium 2 stays 2, leaving the pooled entry
    // out.
    BuildMediaContaminantLists();
    EXPECT_EQ(s.NumberOfMediaContaminants(2), 2);
    EXPECT_EQ(s.MediaTypeContaminantArray(1, 2), 2);
    EXPECT_EQ(s.MediaTypeContaminantArray(2, 2), 4);
    EXPECT_EQ(s.MediaTypeContaminantArray(3, 2), 7);
    EXPECT_EQ(s.ContaminantNames(7), "AllSoil");
    EXPECT_EQ(s.MediaTypeContaminantArray(1, 9), 14);
    EXPECT_EQ(s.ContaminantNames(14), "AllBasic");
}

TEST(StateContaminantArrays, CountBeyondTheLongRangeIsRefused)
{
    ProgramStateScope scope;
    // Adding nine gives 2147483649, two past the 32-bit maximum. The throw must come before any
    // allocation, so the names stay unallocated.
    State().NumberOfContaminants = 2147483640L;
    EXPECT_THROW(DimensionContaminantArrays(), std::overflow_error);
    EXPECT_FALSE(State().ContaminantNames.IsAllocated());
}
