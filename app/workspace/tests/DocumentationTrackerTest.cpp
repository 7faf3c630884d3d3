#include "app/workspace/clsDocumentationTracker.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<long> Available(const clsDocumentationTracker& t)
{
    std::set<long> out;
    for (long i = 0; i <= 19; ++i) {
        if (t.DocumentationOptionAvailable(i))
            out.insert(i);
    }
    return out;
}

std::set<long> Range(long a, long b)
{
    std::set<long> out;
    for (long i = a; i <= b; ++i)
        out.insert(i);
    return out;
}

std::set<long> Join(std::initializer_list<std::set<long>> parts)
{
    std::set<long> out;
    for (const auto& p : parts)
        out.insert(p.begin(), p.end());
    return out;
}

TEST(DocumentationTracker, EachKindOffersItsComponents)
{
    const std::vector<std::pair<QString, std::set<long>>> cases{
        {"8", Join({Range(1, 8), {13, 16}})},
        {"14", Join({Range(1, 8), {13, 16}})},
        {"34", {1}},
        {"StatisticalTable", {1}},
        {"ScreenTable", {1, 8, 10, 11, 12, 18, 19}},
        {"12", Join({{1}, Range(4, 13), {15, 16}})},
        {"13", Join({{1}, Range(3, 8), Range(10, 14), {16, 18, 19}})},
        {"17", Join({Range(1, 8), Range(10, 13), {16, 18, 19}})},
        {"20", {1, 3, 8, 13, 17}},
        {"27", {1, 2, 3, 5, 6, 7, 13}},
        {"31", {1, 2, 3, 13}},
        {"08", {1}}, // keys compare as exact text
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key.toStdString());
        clsDocumentationTracker t;
        t.BuildProposedDocumentationStructure(key);
        EXPECT_EQ(Available(t), expected);
        for (long i = 1; i <= 19; ++i)
            EXPECT_TRUE(t.DocumentationOptionChecked(i) && t.DocumentationOptionEnabled(i));
    }
    clsDocumentationTracker twice;
    twice.BuildProposedDocumentationStructure("9");
    twice.setDocumentationOptionChecked(9, false);
    twice.BuildProposedDocumentationStructure("1");
    EXPECT_EQ(Available(twice), (std::set<long>{1, 3, 8, 13}));
    EXPECT_FALSE(twice.Decision());
    EXPECT_EQ(twice.DocumentationOptionNames(15), "Cost Parameters");
    EXPECT_THROW(twice.DocumentationOptionChecked(20), RuntimeFault);
}

TEST(DocumentationTracker, TheReportNumberSelectsTheReport)
{
    clsDocumentationTracker t;
    EXPECT_THROW(t.setReportNames(1, "a.html"), RuntimeFault);
    t.setNumberOfReportNames(3);
    for (long i = 1; i <= 3; ++i) {
        t.setReportDirectories(i, QStringLiteral("/site/%1").arg(i));
        t.setReportNames(i, QStringLiteral("r%1.html").arg(i));
    }
    t.setReportID(2);
    EXPECT_EQ(t.SelectedReportDirectory(), "/site/2");
    EXPECT_EQ(t.SelectedReportName(), "/site/2/r2.html");
    EXPECT_THROW(t.setReportID(4), RuntimeFault);
    t.setNumberOfReportNames(3);
    EXPECT_EQ(t.ReportNames(2), "");
}

TEST(DocumentationTracker, TheProgramBuildsThirtyEightTrackersAfresh)
{
    ProgramState s;
    modGlobalVariables::InitializeGlobalVariables(s);
    ASSERT_TRUE(s.DocumentationObjects);
    EXPECT_EQ(s.DocumentationObjects->Count(), 38);
    EXPECT_EQ(s.DocumentationObjects->Item("StatisticalTable")->Key(), "StatisticalTable");
    EXPECT_EQ(s.DocumentationObjects->Item(38)->Key(), "33");
    EXPECT_EQ(Available(*s.DocumentationObjects->Item("5")), (std::set<long>{1, 6, 7, 8, 13}));
    s.DocumentationObjects->Item("8")->setDocumentationOptionChecked(3, false);
    modGlobalVariables::InitializeGlobalVariables(s);
    EXPECT_TRUE(s.DocumentationObjects->Item("8")->GIS());
    EXPECT_THROW(s.DocumentationObjects->Add(std::make_shared<clsDocumentationTracker>(), "8"), RuntimeFault);
}

} // namespace
