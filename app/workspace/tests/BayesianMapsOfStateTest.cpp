#include "RecordedJudgementWindows.h"
#include "app/workspace/lifecycle/modNewPrior.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/maps/modBayesianMapsOfState.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "lifecycle_fixture.h"
#include "platform/dao/JetSql.h"

#include <cmath>
#include <deque>
#include <functional>
#include <optional>

namespace {

using namespace modProfessionalJudgmentData;

// Four lead samples in the corners of a 40 x 40 m site, on one depth (two-dimensional data).
const char* kHardSamples =
    "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
    "Lead,7439-92-1,5,5,0,1,1,SO,1/5/2003\n"
    "Lead,7439-92-1,35,5,0,2,1,SO,2/5/2003\n"
    "Lead,7439-92-1,5,35,0,3,1,SO,3/1/2003\n"
    "Lead,7439-92-1,35,35,0,4,1,SO,1/9/2003\n";

struct OneDataSet : JudgementDialogs {
    long link = 1;
    bool GetAProfessionalJudgmentName(NewDataSetEntries& e, const HardDataChoices&) override
    {
        e.Name = QStringLiteral("Expert's 5% prior");
        e.Threshold = 2;
        e.Extent.setEastingMinimum(0);
        e.Extent.setEastingMaximum(40);
        e.Extent.setNorthingMinimum(0);
        e.Extent.setNorthingMaximum(40);
        e.Extent.setVerticalMinimum(0);
        e.Extent.setVerticalMaximum(0);
        e.EastingResolution = 4;
        e.NorthingResolution = 4;
        e.DepthResolution = 1;
        e.HardDataChemicalId = link;
        return true;
    }
    bool ShowChangeSoftModelForm(double&, long&, const HardDataChoices&) override { return false; }
    void Tell(const QString& text) override { told << text; }
    QStringList told;
};

struct NoWindows : JudgementWindowCalls {
    void SetupAnalyzeForm() override {}
    void ControlMenuAndToolBarPropertiesOfMainForm() override {}
    void TheMainToolBar_ButtonClick(const QString&) override {}
};

// A workspace whose professional-judgement data set "Expert's 5% prior" (a 4 x 4 grid of 10 m blocks,
// threshold 2) is tied to the lead samples and painted 0.5 +- 0.1 everywhere but block 2.
class BayesianMapsOfStateTest : public LifecycleFixture {
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(CreateAndOpen(kHardSamples));
        ProgramState& s = State();
        OneDataSet dialogs;
        NoWindows windows;
        ASSERT_TRUE(AddNewProfessionalJudgmentData(dialogs, windows)) << dialogs.told.join('\n').toStdString();
        item = s.NumberOfContaminants;
        s.CurrentContaminantIndex = item;
        s.ProbabilisticThreshold = 2;
        PaintPrior(0.01);

        SetSearchAndModel(item);
    }

    // The item's search reaches every sample; its "OK" model: nugget 0.05, sill 0.2.
    static void SetSearchAndModel(long item)
    {
        ProgramState& s = State();
        clsGeospatialParameters& grid = *s.GeospatialParameters->Item(QString::number(item));
        grid.setMinimumData(1);
        grid.setMaximumData(8);
        grid.setSearchRadiusAlongMajorAxis(100);
        grid.setSearchRadiusAlongMinorAxis(100);
        grid.setVerticalSearchRadius(100);
        clsBasicCorrelationModel& model =
            *s.StructuralModels->Item(QString::number(item))->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(
                QStringLiteral("OK"));
        model.setNugget(0.05);
        model.FirstModel().setStructureId(1);
        model.FirstModel().setMajorRange(60);
        model.FirstModel().setMinorRange(60);
        model.FirstModel().setContribution(0.2);
    }

    void PaintPrior(double variance)
    {
        runtime::Array1<double> p(1, 16), v(1, 16);
        for (long b = 1; b <= 16; ++b) {
            p(b) = b == 2 ? -1E+20 : 0.5;
            v(b) = variance;
        }
        ASSERT_TRUE(modDatabaseOperations::SavePriorStorageFromEstimate(State().WorkspaceDatabase, Name(), p, v, 4, 4,
                                                                        1)
                        .ok());
    }
    QString Name() const { return QStringLiteral("Expert's 5% prior"); }
    QString Storage() const { return dao::JetSql::bracket(Name() + QStringLiteral(" Storage")); }

    long item = 0;
};

using Step = std::function<void(bool&, clsErrorReport&)>;

Step Update(void (*f)(const modMapProducts::StatusText&, const modMapProductsOfState::WorkingPolygon&, double, bool&,
                      clsErrorReport&))
{
    return [f](bool& success, clsErrorReport& report) { f({}, {}, State().ProbabilisticThreshold, success, report); };
}

Step Prior(void (*f)(const modMapProducts::StatusText&, const modMapProductsOfState::WorkingPolygon&, bool&,
                     clsErrorReport&))
{
    return [f](bool& success, clsErrorReport& report) { f({}, {}, success, report); };
}

TEST_F(BayesianMapsOfStateTest, EveryMapRunsOverTheStatesPriorAndHardData)
{
    namespace m = modBayesianMapsOfState;
    const struct {
        const char* name;
        Step run;
        bool update;
    } steps[] = {
        {"DevelopBayesianProbabilityMap", Update(m::DevelopBayesianProbabilityMap), true},
        {"DevelopBayesianVarianceMap", Update(m::DevelopBayesianVarianceMap), true},
        {"DevelopIterimOKProbabilityMapForBayesianModel", Update(m::DevelopIterimOKProbabilityMapForBayesianModel), true},
        {"DevelopIterimOKVarianceMapForBayesianModel", Update(m::DevelopIterimOKVarianceMapForBayesianModel), true},
        {"DevelopIterimAlphaMapForBayesianUpdateModel", Update(m::DevelopIterimAlphaMapForBayesianUpdateModel), true},
        {"DevelopIterimBetaMapForBayesianUpdateModel", Update(m::DevelopIterimBetaMapForBayesianUpdateModel), true},
        {"DevelopIterimPseudoSamplesMapForBayesianUpdateModel",
         Update(m::DevelopIterimPseudoSamplesMapForBayesianUpdateModel), true},
        {"DevelopAPriorMuMap2", Prior(m::DevelopAPriorMuMap2), false},
        {"DevelopAPriorSigmaMap", Prior(m::DevelopAPriorSigmaMap), false},
    };
    ProgramState& s = State();
    for (const auto& c : steps) {
        SCOPED_TRACE(c.name);
        s.SupportingSampleCount = 0;
        bool success = false;
        clsErrorReport report;
        c.run(success, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_TRUE(success);
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\") + QString::fromLatin1(c.name));
        ASSERT_EQ(s.ResultValues.UBound(), 16);
        EXPECT_FALSE(s.DataIsThreeDimensional);
        if (QByteArray(c.name) == "DevelopAPriorMuMap2") {
            EXPECT_EQ(s.ResultValues(1), 0.5);
            EXPECT_EQ(s.ResultValues(2), -1E+20);
        }
        if (c.update) {
            EXPECT_EQ(s.SupportingSampleCount, 4);
            EXPECT_EQ(s.DataX(2), 35);
            EXPECT_FALSE(s.IncludeFlags(2));
        }
    }
    // The deviation map shows the stored column: the root of the painted variance.
    EXPECT_DOUBLE_EQ(s.ResultValues(1), 0.1);
}

TEST_F(BayesianMapsOfStateTest, AMissingOrBrokenPriorFailsWithItsName)
{
    ProgramState& s = State();
    // A storage table shorter than the grid.
    s.WorkspaceDatabase.Execute("DELETE FROM " + Storage() + " WHERE TableIndexer > 10");
    for (const auto& run : {Update(modBayesianMapsOfState::DevelopBayesianProbabilityMap),
                            Update(modBayesianMapsOfState::DevelopIterimOKProbabilityMapForBayesianModel),
                            Prior(modBayesianMapsOfState::DevelopAPriorMuMap2)}) {
        bool success = false;
        clsErrorReport report;
        run(success, report);
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QStringLiteral("The prior of Expert's 5% prior could not be read."));
    }
    // No definition of that name: a fault, and the success flag is cleared.
    s.ContaminantNames(item) = QStringLiteral("Nobody");
    bool success = true;
    clsErrorReport report;
    modBayesianMapsOfState::DevelopAPriorSigmaMap({}, {}, success, report);
    EXPECT_NE(report.ErrorID(), 0);
    EXPECT_NE(report.ErrorID(), -1);
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\DevelopAPriorSigmaMap"));
}

TEST_F(BayesianMapsOfStateTest, AZeroPriorDeviationIsReportedNotMapped)
{
    ASSERT_NO_FATAL_FAILURE(PaintPrior(0));  // stored as -1E+20: no deviation
    ProgramState& s = State();
    s.WorkspaceDatabase.Execute("UPDATE " + Storage() + " SET Variance = 0 WHERE TableIndexer = 6");
    bool success = false;
    clsErrorReport report;
    modBayesianMapsOfState::DevelopBayesianProbabilityMap({}, {}, 2, success, report);
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("The prior standard deviation of Expert's 5% prior is 0 in block 6."));
}

TEST_F(BayesianMapsOfStateTest, TheAreaOfConcernFlagsBlocksByTheirPosteriorProbability)
{
    ProgramState& s = State();
    s.MediaData->setMediaID(8);
    s.DecisionFramework = 1;
    s.RemedialConfidenceLevels(item) = 0.5;  // remediate above a posterior of 0.5
    s.CustomCleanupGoals(item) = 2;
    clsErrorReport report;
    modDecisionMapsOfState::DevelopRemedialMap({}, {}, {}, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    ASSERT_EQ(s.EstimateValues.UBound(), 16);
    long flagged = 0;
    for (long b = 1; b <= 16; ++b) {
        const bool above = s.IncludeFlags(b) && s.EstimateValues(b) > 0.5;
        EXPECT_EQ(s.ResultValues(b), above ? -1 : 0) << b;
        flagged += above ? 1 : 0;
    }
    EXPECT_GT(flagged, 0);
    EXPECT_LT(flagged, 15);
    EXPECT_EQ(s.BlocksToRemediate, flagged);
    EXPECT_DOUBLE_EQ(s.AreaToRemediate, flagged * 100.0);
    EXPECT_EQ(s.DecisionThreshold, 2);

    s.DecisionFramework = 2;
    report.Reset();
    modDecisionMapsOfState::DevelopRemedialMap({}, {}, {}, report);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("Site scale is not available for professional judgment data."));
}

} // namespace

namespace {

// Answers "New Prior Name" from a list (an empty optional cancels) and records the messages.
struct ScriptedNames : modNewPrior::NewPriorDialogs {
    std::deque<std::optional<QString>> answers;
    QStringList told;
    int asked = 0;
    bool AskNewPriorName(QString& name) override
    {
        ++asked;
        EXPECT_TRUE(name.isEmpty());  // a fresh, empty dialog every time
        if (answers.empty() || !answers.front()) {
            if (!answers.empty())
                answers.pop_front();
            return false;
        }
        name = *answers.front();
        answers.pop_front();
        return true;
    }
    void Tell(const QString& text) override { told << text; }
};

class NewPriorTest : public BayesianMapsOfStateTest {
protected:
    void SetUp() override
    {
        BayesianMapsOfStateTest::SetUp();
        bool success = false;
        clsErrorReport report;
        modBayesianMapsOfState::DevelopBayesianProbabilityMap({}, {}, 2, success, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        State().PictureContent = 23;
    }
    long Count(const QString& sql)
    {
        dao::Recordset rs = State().WorkspaceDatabase.OpenRecordset(sql, dao::RecordsetType::Snapshot);
        return rs.Fields(0).Value().toLong();
    }
    ScriptedNames names;
    RecordedWindows windows;
};

TEST_F(NewPriorTest, CancelChangesNothing)
{
    ProgramState& s = State();
    const long before = s.NumberOfContaminants;
    const long tables = Count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"));
    names.answers.push_back(std::nullopt);
    EXPECT_FALSE(modNewPrior::AddAsNewPrior(names, windows));
    EXPECT_EQ(s.NumberOfContaminants, before);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")), tables);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(names.told.isEmpty());
}

TEST_F(NewPriorTest, ThePosteriorBecomesAUsablePrior)
{
    ProgramState& s = State();
    const long before = s.NumberOfContaminants;
    const double east = s.GlobalEastingMaximum;
    const auto levels = s.XDataLevels;
    const runtime::Array1<double> posterior = s.ResultValues;
    const runtime::Array1<double> variances = s.VarianceValues;
    // A clash in another letter case, a name too long, then a name that is free.
    names.answers = {QStringLiteral("EXPERT'S 5% PRIOR"), QString(41, QLatin1Char('x')), QStringLiteral("Posterior 1")};

    ASSERT_TRUE(modNewPrior::AddAsNewPrior(names, windows)) << names.told.join('\n').toStdString();
    EXPECT_EQ(names.asked, 3);
    EXPECT_EQ(names.told, QStringList({"The name EXPERT'S 5% PRIOR already exists for the data type Professional Judgment.",
                                       "Name cannot exceed 40 characters."}));
    const long n = before + 1;
    EXPECT_EQ(s.NumberOfContaminants, n);
    EXPECT_EQ(s.ContaminantNames(n), QStringLiteral("Posterior 1"));
    EXPECT_EQ(s.MediaTypeOfContaminant(n), 8);
    EXPECT_EQ(s.SoftDataIndexes(n), s.SoftDataIndexes(item));
    EXPECT_EQ(s.SoftDataIndexes(n), 1);
    EXPECT_EQ(s.CurrentContaminantIndex, item);
    EXPECT_EQ(s.PictureContent, 1);
    EXPECT_EQ(windows.calls, QStringList({"SetupAnalyzeForm", "Rules", "DataTool"}));
    EXPECT_EQ(s.GlobalEastingMaximum, east);
    EXPECT_EQ(s.XDataLevels, levels);

    // The new table: one row per block, the posterior and the root of its variance.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM [Posterior 1 Storage]")), 16);
    s.CurrentContaminantIndex = n;
    for (bool mean : {true, false}) {
        bool success = false;
        clsErrorReport report;
        if (mean)
            modBayesianMapsOfState::DevelopAPriorMuMap2({}, {}, success, report);
        else
            modBayesianMapsOfState::DevelopAPriorSigmaMap({}, {}, success, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        for (long b = 1; b <= 16; ++b) {
            SCOPED_TRACE(b);
            if (mean)
                EXPECT_EQ(s.ResultValues(b), posterior(b));
            else if (variances(b) > 0)
                EXPECT_DOUBLE_EQ(s.ResultValues(b), std::sqrt(variances(b)));
            else
                EXPECT_EQ(s.ResultValues(b), -1E+20);  // excluded or exactly kriged blocks
        }
    }
    EXPECT_EQ(s.ResultValues(2), -1E+20);
    // It updates in turn, with the hard data it inherited.
    SetSearchAndModel(n);
    bool success = false;
    clsErrorReport report;
    modBayesianMapsOfState::DevelopBayesianProbabilityMap({}, {}, 2, success, report);
    EXPECT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    EXPECT_EQ(s.SupportingSampleCount, 4);
}

TEST_F(NewPriorTest, AFailedStoreLeavesNoTraceOfTheNewPrior)
{
    ProgramState& s = State();
    const long before = s.NumberOfContaminants;
    const runtime::Array1<double> posterior = s.ResultValues;
    const QString slotZero = s.ContaminantNames(0);
    const struct {
        const char* name;
        bool shortArrays;
        const char* cause;  // part of the message
    } cases[] = {
        {"Posterior 1", true, "has occurred updating the Plexa file.  The prior Posterior 1 has not been added."},
        {"Posterior.1", false, "'Posterior.1 Storage' is not a valid table name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        names.told.clear();
        s.ResultValues = posterior;
        if (c.shortArrays)
            s.ResultValues.ReDim(1, 3);  // shorter than the grid: the storage table cannot be written
        names.answers = {QString::fromLatin1(c.name)};
        EXPECT_FALSE(modNewPrior::AddAsNewPrior(names, windows));
        ASSERT_EQ(names.told.size(), 1);
        EXPECT_TRUE(names.told[0].startsWith(QStringLiteral("An error ("))) << names.told[0].toStdString();
        EXPECT_TRUE(names.told[0].contains(QString::fromLatin1(c.cause))) << names.told[0].toStdString();
        EXPECT_EQ(s.NumberOfContaminants, before);
        EXPECT_EQ(s.ContaminantNames(0), slotZero);
        EXPECT_FALSE(modProfessionalJudgmentDefinitions::ProfessionalJudgmentDefinitionExists(
            s.WorkspaceDatabase, QString::fromLatin1(c.name)));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'Posterior%'")), 0);
        EXPECT_TRUE(windows.calls.isEmpty());
    }
}

} // namespace
