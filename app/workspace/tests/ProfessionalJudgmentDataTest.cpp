#include "RecordedJudgementWindows.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "lifecycle_fixture.h"

#include <deque>
#include <functional>

namespace {

using namespace modProfessionalJudgmentData;

// Answers the dialogs from a queue of scripted answers and records what they were shown.
struct ScriptedDialogs : JudgementDialogs {
    std::deque<std::function<bool(NewDataSetEntries&)>> newDataSet;
    std::deque<std::function<bool(double&, long&)>> hardData;
    std::vector<NewDataSetEntries> shown;
    QStringList told;

    bool GetAProfessionalJudgmentName(NewDataSetEntries& e, const HardDataChoices&) override
    {
        shown.push_back(e);
        if (newDataSet.empty())
            return false;
        auto answer = newDataSet.front();
        newDataSet.pop_front();
        return answer(e);
    }
    bool ShowChangeSoftModelForm(double& threshold, long& link, const HardDataChoices&) override
    {
        auto answer = hardData.front();
        hardData.pop_front();
        return answer(threshold, link);
    }
    void Tell(const QString& text) override { told << text; }
};

// An answer that fills the dialog: a 3 x 2 grid of nz layers reaching beyond the data.
std::function<bool(NewDataSetEntries&)> Enter(QString name, qint32 nz, double depthMin, double depthMax, long hard = 0)
{
    return [=](NewDataSetEntries& e) {
        e.Name = name;
        e.Threshold = 0.5;
        e.Extent.setEastingMinimum(50);
        e.Extent.setEastingMaximum(200);
        e.Extent.setNorthingMinimum(180);
        e.Extent.setNorthingMaximum(300);
        e.Extent.setVerticalMinimum(depthMin);
        e.Extent.setVerticalMaximum(depthMax);
        e.EastingResolution = 3;
        e.NorthingResolution = 2;
        e.DepthResolution = nz;
        e.HardDataChemicalId = hard;
        return true;
    };
}

class ProfessionalJudgmentDataTest : public LifecycleFixture {
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(CreateAndOpen());
        State().CurrentContaminantIndex = 1;
    }
    dao::Database& Db() { return State().WorkspaceDatabase; }
    long Count(const QString& sql, const std::vector<dao::Value>& params = {})
    {
        dao::Recordset rs = Db().OpenRecordset(sql, dao::RecordsetType::Snapshot, params);
        return rs.Fields(0).Value().toLong();
    }
    bool TableExists(const QString& name)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                     {dao::Value(name)}) > 0;
    }
    ScriptedDialogs dialogs;
    RecordedWindows windows;
};

TEST_F(ProfessionalJudgmentDataTest, ANewDataSetIsRegisteredStoredUnpaintedAndShown)
{
    ProgramState& s = State();
    const long before = s.NumberOfContaminants;
    const long lead = 1;
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Expert's (prior) 5%"), 2, 0, 6, lead));

    ASSERT_TRUE(AddNewProfessionalJudgmentData(dialogs, windows)) << dialogs.told.join('\n').toStdString();
    const long n = before + 1;
    EXPECT_EQ(s.NumberOfContaminants, n);
    EXPECT_EQ(s.ContaminantNames(n), QStringLiteral("Expert's (prior) 5%"));
    EXPECT_EQ(s.MediaTypeOfContaminant(n), 8);
    EXPECT_EQ(s.SoftDataIndexes(n), lead);
    EXPECT_EQ(s.GeospatialParameters->Item(QString::number(n))->ChosenInterpolationScheme(), 3);
    EXPECT_EQ(s.CurrentContaminantIndex, 1);
    EXPECT_EQ(s.PictureContent, 1);
    // The extent reaches beyond the samples (100..160, 200..260, 0..2): the bounds grow.
    EXPECT_EQ(s.GlobalEastingMinimum, 50);
    EXPECT_EQ(s.GlobalNorthingMaximum, 300);
    EXPECT_EQ(s.GlobalVerticalMaximum, 6);
    EXPECT_TRUE(s.ThreeDimensionalFramework);
    EXPECT_EQ(s.XDataLevels(1), 50);
    EXPECT_EQ(s.ZDataLevels(s.DataLevelCounts(2)), 6);
    EXPECT_EQ(s.QueryParameters->EndingZ(), 6);

    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM [Expert's (prior) 5% Storage]")), 3 * 2 * 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM [Expert's (prior) 5% Storage] WHERE Probability = -1E+20 AND "
                                   "Variance = -1E+20")),
              12);
    EXPECT_TRUE(modProfessionalJudgmentDefinitions::ProfessionalJudgmentDefinitionExists(Db(), "Expert's (prior) 5%"));
    EXPECT_EQ(windows.calls, QStringList({"SetupAnalyzeForm", "Rules", "DataTool"}));
}

TEST_F(ProfessionalJudgmentDataTest, AFlatDataSetLeavesTheLevelsAndQueryBox)
{
    ProgramState& s = State();
    const auto levels = s.ZDataLevels;
    const double queryEnd = s.QueryParameters->EndingX();
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Flat"), 1, 2, 2));

    ASSERT_TRUE(AddNewProfessionalJudgmentData(dialogs, windows));

    EXPECT_TRUE(s.ThreeDimensionalFramework);
    EXPECT_EQ(s.ZDataLevels, levels);
    EXPECT_EQ(s.QueryParameters->EndingX(), queryEnd);
    EXPECT_EQ(s.SoftDataIndexes(s.NumberOfContaminants), 0);
}

TEST_F(ProfessionalJudgmentDataTest, AClashAsksAgainWithTheEntriesAndNoHardData)
{
    ProgramState& s = State();
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Prior"), 1, 0, 0));
    ASSERT_TRUE(AddNewProfessionalJudgmentData(dialogs, windows));
    const long after = s.NumberOfContaminants;

    // The same name (and one differing in case, which would share its storage table), then
    // a name used only by a contaminant of another medium.
    dialogs.shown.clear();
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Prior"), 1, 0, 0, 1));
    dialogs.newDataSet.push_back(Enter(QStringLiteral("PRIOR"), 1, 0, 0, 1));
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Lead"), 1, 0, 0, 1));
    ASSERT_TRUE(AddNewProfessionalJudgmentData(dialogs, windows));

    EXPECT_EQ(dialogs.told, QStringList({"The name Prior already exists for the data type Professional Judgment.",
                                         "The name PRIOR already exists for the data type Professional Judgment."}));
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].Name, QStringLiteral("Prior"));
    EXPECT_EQ(dialogs.shown[1].Threshold, 0.5);
    EXPECT_EQ(dialogs.shown[1].EastingResolution, 3);
    EXPECT_EQ(dialogs.shown[1].HardDataChemicalId, 0);
    EXPECT_EQ(s.NumberOfContaminants, after + 1);
    EXPECT_EQ(s.ContaminantNames(after + 1), QStringLiteral("Lead"));
}

TEST_F(ProfessionalJudgmentDataTest, CancelAndAFailedStorageLeaveEverythingAsItWas)
{
    ProgramState& s = State();
    const long before = s.NumberOfContaminants;
    const auto names = s.ContaminantNames;
    const auto links = s.SoftDataIndexes;
    const double eastingMinimum = s.GlobalEastingMinimum;
    const long summaryRows = Count(QStringLiteral("SELECT COUNT(*) FROM [Data Summary]"));

    EXPECT_FALSE(AddNewProfessionalJudgmentData(dialogs, windows));  // cancelled at once

    // A view of the storage table's name: the definition is written, then the storage fails.
    Db().Execute(QStringLiteral("CREATE VIEW [Blocked Storage] AS SELECT 1 AS x"));
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Blocked"), 1, 0, 0, 1));
    EXPECT_FALSE(AddNewProfessionalJudgmentData(dialogs, windows));

    ASSERT_EQ(dialogs.told.size(), 1);
    // One message, wrapped once, naming the data set.
    EXPECT_TRUE(dialogs.told[0].startsWith("An error (")) << dialogs.told[0].toStdString();
    EXPECT_EQ(dialogs.told[0].count("An error ("), 1) << dialogs.told[0].toStdString();
    EXPECT_TRUE(dialogs.told[0].endsWith("The data set Blocked has not been added.")) << dialogs.told[0].toStdString();
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_FALSE(modProfessionalJudgmentDefinitions::ProfessionalJudgmentDefinitionExists(Db(), "Blocked"));
    EXPECT_FALSE(TableExists(QStringLiteral("Blocked Storage")));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM [Data Summary]")), summaryRows);
    EXPECT_EQ(s.NumberOfContaminants, before);
    EXPECT_EQ(s.ContaminantNames, names);
    EXPECT_EQ(s.SoftDataIndexes, links);
    EXPECT_EQ(s.GlobalEastingMinimum, eastingMinimum);
    EXPECT_FALSE(s.MediaData->MediaIsAvailable(8));
}

TEST_F(ProfessionalJudgmentDataTest, ChangeHardDataStoresTheThresholdAndLinkOnlyWhenAccepted)
{
    ProgramState& s = State();
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Prior"), 1, 0, 0));
    ASSERT_TRUE(AddNewProfessionalJudgmentData(dialogs, windows));
    const long item = s.NumberOfContaminants;
    s.CurrentContaminantIndex = item;
    windows.calls.clear();

    auto storedThreshold = [&] {
        clsDataSpatialExtent extent;
        qint32 nx, ny, nz;
        double threshold = 0;
        modProfessionalJudgmentDefinitions::ReadProfessionalJudgmentDefinition(Db(), "Prior", extent, nx, ny, nz,
                                                                               threshold);
        return threshold;
    };
    double shownThreshold = -1;
    dialogs.hardData.push_back([&](double& threshold, long& link) {
        shownThreshold = threshold;
        threshold = 9;
        link = 2;
        return false;
    });
    EXPECT_FALSE(ChangeHardData(dialogs, windows));
    EXPECT_EQ(shownThreshold, 0.5);
    EXPECT_EQ(s.SoftDataIndexes(item), 0);
    EXPECT_EQ(storedThreshold(), 0.5);
    EXPECT_TRUE(windows.calls.isEmpty());

    dialogs.hardData.push_back([](double& threshold, long& link) {
        threshold = 1E-3;
        link = 2;
        return true;
    });
    EXPECT_TRUE(ChangeHardData(dialogs, windows));
    EXPECT_EQ(s.SoftDataIndexes(item), 2);
    EXPECT_EQ(s.ProbabilisticThreshold, 1E-3);
    EXPECT_EQ(storedThreshold(), 1E-3);
    EXPECT_EQ(windows.calls, QStringList({"PriorMu"}));
}

TEST_F(ProfessionalJudgmentDataTest, TheViewHoldsTheGridLayersAndStoredValues)
{
    dialogs.newDataSet.push_back(Enter(QStringLiteral("Prior"), 2, 0, 6));
    ASSERT_TRUE(AddNewProfessionalJudgmentData(dialogs, windows));

    ProfessionalJudgmentView v = PrepareProfessionalJudgmentView(Db(), QStringLiteral("Prior"));
    EXPECT_EQ(v.Grid.NumberOfX(), 3);
    EXPECT_EQ(v.Grid.XSize(), 50);
    EXPECT_EQ(v.LayerValues, runtime::Array1<double>::FromVector({0, 3}));
    EXPECT_EQ(v.Extent.NorthingMaximum(), 300);
    EXPECT_EQ(v.Probabilities(3, 2, 2), kUnpainted);

    v.Probabilities(3, 2, 2) = 0.7;
    v.StandardDeviations(1, 1, 1) = 0.1;
    ASSERT_TRUE(modDatabaseOperations::SavePriorStorageGrid(Db(), "Prior", v.Probabilities, v.StandardDeviations, 3, 2, 2)
                    .ok());
    const ProfessionalJudgmentView reopened = PrepareProfessionalJudgmentView(Db(), QStringLiteral("Prior"));
    EXPECT_EQ(reopened.Probabilities, v.Probabilities);
    EXPECT_EQ(reopened.StandardDeviations, v.StandardDeviations);

    // Without its storage table every block opens unpainted.
    Db().Execute(QStringLiteral("DROP TABLE [Prior Storage]"));
    const ProfessionalJudgmentView missing = PrepareProfessionalJudgmentView(Db(), QStringLiteral("Prior"));
    EXPECT_EQ(missing.Probabilities(3, 2, 2), kUnpainted);
    EXPECT_EQ(missing.StandardDeviations(1, 1, 1), kUnpainted);
}

} // namespace
