/*
 * Checks what adding to a report leaves on disk: the report's working copy, the pictures beside
 * it, and the message shown when an add fails. The fixture sets up two open reports over sample
 * program state. A test sets that state, prepares a tracker of ticked components and hands it to
 * the generators, directly or through the options dialog. It then reads the working copy back and
 * compares it with a golden file or with the line it started from. State goes first, since what a
 * tracker offers is worked out from it when the tracker is prepared. The failure tests lower the
 * process's file size limit around a write.
 */
#include "app/modelling/tests/designs_TestSupport.h"
#include "app/reports/frmDocumentationOptions.h"
#include "app/reports/modAddToReport.h"
#include "app/reports/modHTMLDocumenter.h"
#include "app/reports/modReportGenerators.h"
#include "app/reports/tests/HumanHealthModelStub.h"
#include "app/reports/tests/ReportGolden.h"
#include "app/reports/tests/ReportSampleState.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "humanhealth/IHumanHealthModel.h"
#include "platform/com/ComRegistry.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QApplication>
#include <QTimer>

#include <csignal>
#include <optional>

#include <sys/resource.h>

namespace {

namespace doc = modHTMLDocumenter;
using C = clsDocumentationTracker::Component;
using reportstesting::Content;

// Two open reports, "site.html" (current) and "other.html", each in its own directory with its
// working copy holding one line, over the shared sample state.
class Generators : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the scope is in place before
    // State() is bound to s and outlives everything below it.
    ProgramStateScope scope;
    ProgramState& s = State();
    testsupport::TempFolder folder;
    QString dir, temp, otherTemp;
    // Stands before services, which keeps a pointer to it.
    designstest::FakeRiskBridge risk;
    doc::ReportServices services;
    draw::PictureBoxWidget picture{"pbx"};

    void SetUp() override
    {
        dir = folder.path() + "/site";
        temp = dir + "/tmp1.html";
        otherTemp = folder.path() + "/other/tmp1.html";
        QDir().mkpath(dir);
        QDir().mkpath(folder.path() + "/other");
        for (const QString& file : {temp, otherTemp})
            Write(file, "<p>before</p>\r\n");
        reportstesting::UseSampleState(s);
        // The list stays owned by the program state; this is only a reference into it. Its arrays
        // are indexed from 1, so element 1 is site.html and element 2 is other.html.
        auto& list = *(s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>());
        list.alNumberOfReports = 2;
        // Makes site.html the current report, the one the generators write to when no other is
        // chosen.
        list.alReportId = 1;
        list.asHTMLReportNames = {"site.html", "other.html"};
        list.asHTMLReportDirectories = {dir, folder.path() + "/other"};
        list.asTemporaryHTMLFiles = {temp, otherTemp};
        list.abHTMLFileHasChanged = {false, false};
        risk.carcinogen[11] = true;
        // The caption holds angle brackets, which HTML takes for a tag unless they are escaped.
        services.MapWindowCaption = [] { return QStringLiteral("Lead <Pb> map"); };
        services.Risk = &risk;
        picture.resize(60, 40);
    }

    // Replaces the whole file, since WriteOnly truncates, and the bytes are on disk on return
    // because the QFile closes as it goes out of scope. A failed ASSERT leaves this function only;
    // the calling test runs on.
    static void Write(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The tracker of key with exactly these components ticked, offered the open reports.
    clsDocumentationTracker& Tracker(const QString& key, std::initializer_list<C> ticked, QObject* result = nullptr)
    {
        // The tracker belongs to s.DocumentationObjects and keeps its ticks from one call to the
        // next, so all 19 are cleared before the wanted ones are set. The reference lasts only as
        // long as that collection does.
        auto& t = *s.DocumentationObjects->Item(key);
        for (long k = 1; k <= 19; ++k)
            t.setDocumentationOptionChecked(k, false);
        for (C k : ticked)
            t.setDocumentationOptionChecked(k, true);
        // With no result given this sets null, which also drops the result object an earlier call
        // left on the same tracker.
        t.setResultObject(result);
        doc::OfferReports(t, *s.OpenReportList);
        return t;
    }

    // Looks at the working copy of site.html only.
    void ExpectGoldenReport(const QString& golden)
    {
        const QString path = QStringLiteral(PLEXA_REPORTS_GOLDEN_DIR) + "/" + golden;
        // With the variable set the golden file is rewritten from the output and nothing is
        // compared, so such a run passes whatever was generated.
        if (qEnvironmentVariableIsSet("PLEXA_UPDATE_GOLDEN")) {
            Write(path, Content(temp));
            return;
        }
        EXPECT_EQ(Content(temp).toStdString(), Content(path).toStdString()) << golden.toStdString();
    }

    // The pictures of site.html only, sorted by name so that the list can be compared directly.
    QStringList Pictures() const { return QDir(dir).entryList({"*.jpg"}, QDir::Files, QDir::Name); }
};

// Each row of the table is one kind of result, run for a single contaminant or for the pooled item
// and compared with its own golden file.
TEST_F(Generators, TheFigureOfEachKindOfResult)
{
    ui::EditableGrid grid;
    grid.SetCols(2);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetTextMatrix(0, 0, "Statistic");
    grid.SetTextMatrix(0, 1, "Lead");
    grid.SetTextMatrix(1, 0, "Mean");
    grid.SetTextMatrix(1, 1, "2.5");
    struct Case {
        const char* golden;
        qint32 picture;
        // Index 1 is a single contaminant of the sample state, index 2 the pooled item.
        long current;
        // Trackers are found by text: a picture by its number, such as "10", but the statistics
        // table by name, although its picture number is 8.
        QString key;
        QObject* result;
        QStringList pictures;
    };
    for (const Case& c : std::vector<Case>{
             // One contaminant's data map: picture, caption, empty paragraph; no scheme line.
             {"generator_data_map.html", 1, 1, "1", &picture, {"PlexaPic1.jpg"}},
             // The same pooled: picture and caption only.
             {"generator_pooled_data_map.html", 1, 2, "1", &picture, {"PlexaPic1.jpg"}},
             // A pooled area of concern: the schemes of the pooled contaminants and the volume.
             {"generator_pooled_area_of_concern.html", 10, 2, "10", &picture, {"PlexaPic1.jpg"}},
             // A statistics table of one contaminant: table, caption, paragraph, scheme line.
             {"generator_statistics_table.html", 8, 1, "StatisticalTable", &grid, {}},
             // The same pooled: the table alone.
             {"generator_pooled_statistics_table.html", 8, 2, "StatisticalTable", &grid, {}},
         }) {
        SCOPED_TRACE(c.golden);
        ui::ScriptedAnswererGuard user;
        // The copy, the pictures and the workspace database all start afresh, so each picture case
        // can expect PlexaPic1.jpg however many cases ran before it.
        Write(temp, "<p>before</p>\r\n");
        for (const QString& jpeg : Pictures())
            QFile::remove(dir + "/" + jpeg);
        s.WorkspaceDatabase = dao::DbEngine::CreateMemoryDatabase();
        s.PictureContent = c.picture;
        s.CurrentContaminantIndex = c.current;
        doc::AddComponentsToReport(Tracker(c.key, {C::ResultComponent}, c.result), services);
        ExpectGoldenReport(c.golden);
        EXPECT_EQ(Pictures(), c.pictures);
    }
}

// Two states of the disk are tried before anything is appended: the copy gone but its directory
// there, then the directory gone too.
TEST_F(Generators, TheReportFileIsTestedFirst)
{
    s.PictureContent = 8;
    // A deleted working copy starts again with a page head titled with the report's name.
    QFile::remove(temp);
    {
        ui::ScriptedAnswererGuard user;
        doc::AddComponentsToReport(Tracker("8", {C::GridComponent}), services);
    }
    const QByteArray page = Content(temp);
    // The title is the report's name without its extension: site.html gives "site".
    EXPECT_TRUE(page.startsWith("<html>\r\n<head>\r\n<title>site</title>\r\n")) << page.toStdString();
    EXPECT_TRUE(page.contains("Grid Specifications"));

    // A removed directory: the message, and no file made.
    QDir(dir).removeRecursively();
    {
        ui::ScriptedAnswererGuard user;
        user->AnswerMessage(ui::MsgResult::Ok,
                            "The report directory " + dir + " is missing.  Report generation terminated.");
        // Two components are ticked but a single message is scripted: the missing directory ends
        // the whole run, not one component after another.
        doc::AddComponentsToReport(Tracker("8", {C::ResultComponent, C::GridComponent}, &picture), services);
    }
    // The copy lay in the removed directory, so it could exist only if the run had made the
    // directory again.
    EXPECT_FALSE(QFile::exists(temp));
}

// The 3-D component is ticked but yields no picture, though its scheme line is still appended. The
// ordinary result added next must then get number 1; a number spent on the first add would show as
// PlexaPic2.jpg.
TEST_F(Generators, NoPictureNumberIsTakenWithoutA3DResult)
{
    s.PictureContent = 8;
    ui::ScriptedAnswererGuard user;
    doc::AddComponentsToReport(Tracker("8", {C::ThreeDResultComponent}, &picture), services);
    EXPECT_TRUE(Content(temp).endsWith("Interpolation Scheme: Ordinary Kriging\r\n"));
    EXPECT_TRUE(Pictures().isEmpty());
    doc::AddComponentsToReport(Tracker("8", {C::ResultComponent}, &picture), services);
    EXPECT_EQ(Pictures(), QStringList{"PlexaPic1.jpg"});
}

// The copy is compared whole, so even a heading or an empty paragraph left by one of the three
// components would fail the test.
TEST_F(Generators, PooledReportsLeaveOutWhatOnlyOneContaminantHas)
{
    s.PictureContent = 10;
    s.CurrentContaminantIndex = 2;
    s.AnalysisTypes->setSelectedAnalysis(3);
    ui::ScriptedAnswererGuard user;
    doc::AddComponentsToReport(
        Tracker("10", {C::EcologicalComponent, C::CustomCriteriaComponent, C::ScreeningComponent}), services);
    EXPECT_EQ(Content(temp), "<p>before</p>\r\n");
}

// Records whether the human-health documentation asked for risk or goal equations.
struct RecordingModel : HumanHealthModelStub {
    // Static because the registered factory makes the model itself and the test holds no instance
    // to ask. It outlives a test, so it has to be cleared before use.
    static inline std::vector<bool> riskFlags;
    void SelfDocument(bool riskFlag, bool, bool, bool, const QString&, const QString&, qint32, qint32, qint32, qint32,
                      qint32, const runtime::Array1<qint32>&, const runtime::Array1<long>&) override
    {
        riskFlags.push_back(riskFlag);
    }
};

TEST_F(Generators, RiskMapsDocumentRiskAndOtherPicturesGoalValues)
{
    // The workspace gets a one-row table whose indexer, 11, is the number the fixture's risk
    // bridge marks as a carcinogen.
    modTableBuilder::CreateTable(s.WorkspaceDatabase,
                                 modTableBuilder::DefineTable("Chemical Parameters",
                                                              {modTableBuilder::LongField("TableIndexer")}),
                                 {{{"TableIndexer", dao::Value(qint32(11))}}});
    // Creating the human-health model by its class id yields a RecordingModel for as long as this
    // object lives, that is, to the end of the test.
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId,
                                  [] { return std::make_shared<RecordingModel>(); });
    RecordingModel::riskFlags.clear();
    s.AnalysisTypes->setSelectedAnalysis(2);
    // Each key serves twice, as the tracker's name and, turned into a number, as the picture on
    // show.
    for (const char* key : {"17", "9", "18"}) {
        s.PictureContent = QString(key).toInt();
        doc::AddComponentsToReport(Tracker(key, {C::RiskModelsComponent}), services);
    }
    // The whole list is compared, so a picture that asked for no documentation, or asked twice,
    // fails as well as one with the wrong flag.
    EXPECT_EQ(RecordingModel::riskFlags, (std::vector<bool>{true, false, true}));
}

// The "Update Reports" dialog over the trackers of the fixture.
class AddToReport : public Generators {
protected:
    // The base runs first, so that these settings are laid over the sample state.
    void SetUp() override
    {
        Generators::SetUp();
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureContent = 8;
    }

    // Unlike Tracker it leaves the ticks alone, so a test can see what an earlier dialog stored.
    // What is enabled is worked out from the state at this moment, so the state has to be set
    // before the call.
    clsDocumentationTracker& Offer(const QString& key)
    {
        auto& t = *s.DocumentationObjects->Item(key);
        doc::OfferReports(t, *s.OpenReportList);
        doc::EnableForResult(t, key, s);
        return t;
    }

    // Component k's box: shown, ticked, enabled.
    struct Box {
        bool shown, ticked, enabled;
        bool operator==(const Box&) const = default;
    };
    static Box BoxOf(const frmDocumentationOptions& dialog, long k)
    {
        // The dialog gives null for a component it has no box for, which becomes a Box with all
        // three false.
        const QCheckBox* box = dialog.chkDocumentation(k);
        return box ? Box{true, box->isChecked(), box->isEnabled()} : Box{false, false, false};
    }
};

// The state decides only which boxes are enabled. The same ten boxes are shown, and ticked, in
// each case, even those that are disabled.
TEST_F(AddToReport, AnEstimationMapOffersItsComponentsAsTheStateAllows)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        // Pairs of component and expected enabling; a component not listed is not checked for
        // enabling in that case.
        std::vector<std::pair<long, bool>> enabled;
    };
    for (const Case& c : std::vector<Case>{
             {"as it starts", [] {}, {{2, false}, {3, false}, {13, false}, {5, true}, {6, true}, {4, true}}},
             {"3-D view, GIS, select tool",
              [&] {
                  s.ThreeDViewIsOn = true;
                  s.PictureProperties->ShowingGIS = true;
                  s.SelectToolOn = true;
              },
              {{2, true}, {3, true}, {13, true}}},
             {"nearest neighbour", [&] { s.GeospatialParameters->Item("1")->setChosenInterpolationScheme(1); },
              {{5, false}, {6, false}, {7, false}}},
             {"nearest neighbour, pooled",
              [&] {
                  // The pooled item has the very scheme that disables 5, 6 and 7 for a single
                  // contaminant, yet they stay enabled.
                  s.GeospatialParameters->Item("2")->setChosenInterpolationScheme(1);
                  s.CurrentContaminantIndex = 2;
              },
              {{5, true}, {6, true}, {7, true}}},
         }) {
        SCOPED_TRACE(c.what);
        // The cases share one program state, so whatever an earlier case may have changed is put
        // back first.
        s.ThreeDViewIsOn = s.PictureProperties->ShowingGIS = s.SelectToolOn = false;
        s.GeospatialParameters->Item("1")->setChosenInterpolationScheme(3);
        s.GeospatialParameters->Item("2")->setChosenInterpolationScheme(0);
        s.CurrentContaminantIndex = 1;
        s.DocumentationObjects = std::make_shared<clsDocumentationObjects>();
        BuildDocumentationObjects(*s.DocumentationObjects);
        // Has to come after the reset, which would undo it, and before Offer below, which reads
        // the state.
        c.set();
        frmDocumentationOptions dialog(Offer("8"), *s.OpenReportList, services);
        for (long k = 1; k <= 19; ++k) {
            // Components 1 to 8, 13 and 16 have boxes; 9, for instance, must have none.
            const bool offered = (k >= 1 && k <= 8) || k == 13 || k == 16;
            EXPECT_EQ(BoxOf(dialog, k).shown, offered) << k;
            if (offered)
                EXPECT_TRUE(BoxOf(dialog, k).ticked) << k;
        }
        for (auto [k, enabled] : c.enabled)
            EXPECT_EQ(BoxOf(dialog, k).enabled, enabled) << k;
        EXPECT_EQ(dialog.Combo1()->count(), 2);
        // The current report is the one already chosen when the dialog opens.
        EXPECT_EQ(dialog.Combo1()->currentText(), "site.html");
    }
}

TEST_F(AddToReport, DesignsAndPooledItemsDisableWhatTheyCannotDocument)
{
    s.PictureContent = 13;
    // The same tracker is offered three times with design 1 last, so the flags turned off for 5
    // and 6 must also be turned on again.
    for (qint32 design : {5, 6, 1}) {
        SCOPED_TRACE(design);
        s.SampleDesignMethod = design;
        auto& t = Offer("13");
        EXPECT_EQ(t.EnableGrid(), design == 1);
        EXPECT_EQ(t.EnableGeospatial(), design == 1);
    }
    // A pooled item: the three components its generator leaves out are never offered enabled.
    s.CurrentContaminantIndex = 2;
    s.UseAnalysisCriteria = true;
    for (qint32 analysis : {3, 5}) {
        s.AnalysisTypes->setSelectedAnalysis(analysis);
        s.PictureContent = 19;
        auto& t = *s.DocumentationObjects->Item("ScreenTable");
        // Only the flags are read here, so the tracker is not offered the open reports.
        doc::EnableForResult(t, "ScreenTable", s);
        EXPECT_FALSE(t.EnableEcologial());
        EXPECT_FALSE(t.EnableCustomCriteria());
        EXPECT_FALSE(t.EnableScreeningParameters());
    }
    s.AnalysisTypes->setSelectedAnalysis(2);
    s.PictureContent = 8;
    EXPECT_TRUE(Offer("8").EnableRiskModels()) << "a pooled item offers the human-health documentation";
}

// The first dialog is gone before the second is made, so the ticks the second shows can only have
// come from the tracker.
TEST_F(AddToReport, TicksAreRememberedPerKindAndDisabledOnesDropped)
{
    ui::ScriptedAnswererGuard user;
    {
        frmDocumentationOptions dialog(Offer("8"), *s.OpenReportList, services);
        dialog.chkDocumentation(C::DataComponent)->setChecked(false);
        // Offer sets no result object, so the result is left out of this add.
        dialog.chkDocumentation(C::ResultComponent)->setChecked(false);
        dialog.cmdAddToReport()->click();
    }
    frmDocumentationOptions again(Offer("8"), *s.OpenReportList, services);
    EXPECT_FALSE(BoxOf(again, C::DataComponent).ticked);
    EXPECT_TRUE(BoxOf(again, C::GridComponent).ticked);
    // The 3-D result was ticked but not allowed: not taken, shown unticked.
    EXPECT_EQ(BoxOf(again, C::ThreeDResultComponent), (Box{true, false, false}));
    // Another workspace builds the trackers again: everything ticked.
    s.DocumentationObjects = std::make_shared<clsDocumentationObjects>();
    BuildDocumentationObjects(*s.DocumentationObjects);
    frmDocumentationOptions fresh(Offer("8"), *s.OpenReportList, services);
    EXPECT_TRUE(BoxOf(fresh, C::DataComponent).ticked);
}

// Stands for a viewer whose source the user has edited, so an add to the report on view has to
// start from the edited text and not from the copy on disk.
struct SourceBox : doc::HTMLSourceBox {
    QString SourceFile() const override { return {}; }
    bool SourceIsEdited() const override { return true; }
    doc::EditedSource EditedText() const override { return {"<p>edited in the viewer</p>\r\n"}; }
};

// Adding to the other report must leave the viewer out of it: the copy on disk is extended and
// nothing is shown again. Adding to the current one takes over the edited text, appends to that
// and shows report 1.
TEST_F(AddToReport, TheChosenReportIsAppendedToAndMarkedChanged)
{
    SourceBox source;
    std::vector<long> shown;
    services.ViewerSource = &source;
    services.ShowReport = [&](long r) { shown.push_back(r); };
    struct Case {
        int comboIndex;
        QString changedFile, untouchedFile;
        QByteArray before;
        std::vector<long> shown;
    };
    for (const Case& c : std::vector<Case>{{1, otherTemp, temp, "<p>before</p>\r\n", {}},
                                           {0, temp, otherTemp, "<p>edited in the viewer</p>\r\n", {1}}}) {
        SCOPED_TRACE(c.comboIndex);
        for (const QString& file : {temp, otherTemp})
            Write(file, "<p>before</p>\r\n");
        s.OpenReportList->abHTMLFileHasChanged = {false, false};
        shown.clear();
        ui::ScriptedAnswererGuard user;
        frmDocumentationOptions dialog(Offer("8"), *s.OpenReportList, services);
        // Leaves just the grid ticked among the boxes there are; components without a box give
        // null and are passed over.
        for (long k = 1; k <= 19; ++k)
            if (QCheckBox* box = dialog.chkDocumentation(k))
                box->setChecked(k == C::GridComponent);
        dialog.Combo1()->setCurrentIndex(c.comboIndex);
        dialog.cmdAddToReport()->click();
        EXPECT_TRUE(Content(c.changedFile).startsWith(c.before));
        EXPECT_TRUE(Content(c.changedFile).contains("Grid Specifications"));
        EXPECT_EQ(Content(c.untouchedFile), "<p>before</p>\r\n");
        // The combo box counts from 0 and the report arrays from 1, so choice 0 is element 1. The
        // report not chosen is 2 minus the choice: element 2 for choice 0, element 1 for choice 1.
        EXPECT_TRUE(s.OpenReportList->abHTMLFileHasChanged(c.comboIndex + 1));
        EXPECT_FALSE(s.OpenReportList->abHTMLFileHasChanged(2 - c.comboIndex));
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(dialog.isHidden());
    }
}

TEST_F(AddToReport, CancelAddsNothingAndTheFrameCannotCloseIt)
{
    ui::ScriptedAnswererGuard user;
    frmDocumentationOptions dialog(Offer("8"), *s.OpenReportList, services);
    dialog.show();
    // close() returns false when the dialog refuses the close event, so it is left only through
    // its own buttons.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    // Saves a picture of the dialog to the folder named by the variable; nothing is checked with
    // it.
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        dialog.grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/frmDocumentationOptions.png");
    dialog.Command1()->click();
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Content(temp), "<p>before</p>\r\n");
    EXPECT_FALSE(s.OpenReportList->abHTMLFileHasChanged(1));
}

// Covers a report number beyond the open ones, 3 where there are two, and then a copy that cannot
// be opened for writing.
TEST_F(AddToReport, AReportThatCannotBeChosenOrSavedGetsTheMessageAndNothing)
{
    SourceBox source;
    services.ViewerSource = &source;
    auto& t = Offer("8");
    ui::ScriptedAnswererGuard user;
    user->AnswerMessage(ui::MsgResult::Ok, "Error (Subscript out of range).  Unable to add to report.");
    doc::AddChosenComponents(t, 3, *s.OpenReportList, services);
    // The current report's copy cannot be written: its parent is a regular file.
    Write(folder.path() + "/file", "x");
    s.OpenReportList->asTemporaryHTMLFiles(1) = folder.path() + "/file/tmp1.html";
    // Only the end of the message is given, because the cause before it is worded by the system.
    user->AnswerMessage(ui::MsgResult::Ok, ").  Unable to add to report.");
    doc::AddChosenComponents(t, 1, *s.OpenReportList, services);
    EXPECT_FALSE(s.OpenReportList->abHTMLFileHasChanged(1));
}

// The files of this process may grow to a limit of the system's: a write beyond it fails as on
// a full disk ("File too large" in place of "No space left on device").
class FileSizeLimit {
public:
    // The limit holds for the whole process, so a log the tests write to a file is bound by it
    // too. Keep the object's life down to the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // By default this signal ends the process. Ignored, it lets the write return an error
        // instead, so this comes before the limit is lowered.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        // Only the soft limit is lowered. A process may raise that again up to the hard limit
        // without special rights, which the destructor relies on.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the signal does, so at no point can the lowered limit meet the
    // signal's default action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

// The viewer's save of its source onto a disk that has room for part of it: refused with the
// cause, and the page that was there is kept, whether what does not fit is a whole piece of the
// text or what a buffer held back for the end.
TEST(ReportText, ASaveTheDiskCutsShortIsRefusedAndKeepsThePage)
{
    testsupport::TempFolder folder;
    const QString path = folder.file("page.html");
    const QByteArray old = "<p>the page before</p>\r\n";
    // The limits are half of each size: 50 bytes for the short text, which a buffer can hold until
    // the end, and 1,572,864 for the 3,145,728 of the long one, which fails while it is being
    // written.
    for (const qsizetype size : {qsizetype(100), qsizetype(3 << 20)}) {
        SCOPED_TRACE(size);
        {
            // The block closes the file, so the old page is on disk before the save is tried.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QString cause;
        bool saved = true;
        {
            // Ends with the block, so the checks and their output run without the limit.
            const FileSizeLimit limit(rlim_t(size / 2));
            saved = doc::WritePlainText(path, QString(size, QLatin1Char('x')), &cause);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(cause.contains("File too large")) << cause.toStdString();
        EXPECT_EQ(Content(path), old);
        // Lists every file of the folder, so one the save worked in and left behind would be seen.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"page.html"}) << "a working file is left";
    }
}

// A write that fails part-way through an add (the information window's table of thousands of
// rows, the picture, the lines after them) is named with its cause, and the report's copy is
// left as it was: no table cut in the middle of a cell for the next add to write on after.
TEST_F(AddToReport, AFailedWriteIsNamedAndLeavesTheReportAsItWas)
{
    ui::EditableGrid grid;
    grid.SetCols(3);
    grid.SetRows(3000);
    grid.SetFixedRows(1);
    grid.SetTextMatrix(0, 0, "Block");
    for (int r = 1; r < 3000; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetTextMatrix(r, c, QString::number(1000.0 * r + c + 0.125, 'f', 3));
    const QByteArray before = "<p>before</p>\r\n";
    // Puts the copy back to its one line and adds a single result to report 1. It also runs under
    // the limit, so the limit must leave room for that first line.
    const auto add = [&](QObject* result) {
        Write(temp, before);
        doc::AddChosenComponents(Tracker(result == &picture ? "8" : "InformationTable", {C::ResultComponent}, result),
                                 1, *s.OpenReportList, services);
    };
    // Each whole first: how much the page and the picture take.
    const auto whole = [&](QObject* result) {
        ui::ScriptedAnswererGuard user;
        add(result);
        EXPECT_TRUE(user->Questions().empty());
        EXPECT_TRUE(Content(temp).startsWith(before));
        return Content(temp);
    };
    const QByteArray table = whole(&grid);
    // The heading row counts too, so all 3000 rows of the grid are in the page.
    ASSERT_EQ(table.count("<tr>"), 3000);
    ASSERT_EQ(table.count("</tr>"), 3000);
    // The bytes from the end of the first line to just past the table's close; 10 is the length of
    // "</table>" with its CR LF.
    const qint64 tableEnd = table.indexOf("</table>\r\n") + 10 - before.size();
    // What the picture's add writes into the page, the picture file itself not counted.
    const qint64 pictureLines = whole(&picture).size() - before.size();
    ASSERT_EQ(Pictures().size(), 1);
    const QStringList pictures = Pictures();
    // The last case allows the page all of its lines and expects the picture to fail, which needs
    // a picture file larger than those lines.
    ASSERT_LT(pictureLines, QFileInfo(dir + "/" + pictures[0]).size());

    // The message names the report, site.html, and not the working copy that was being written.
    const QString refused = ") writing to " + QDir::toNativeSeparators(dir + "/site.html") + ".  Unable to add to report.";
    struct Case {
        const char* what;
        QObject* result;
        qint64 room; // bytes a file may grow to beyond the copy's length
        QString message;
    };
    for (const Case& c : std::vector<Case>{
             {"the table's first line", &grid, 0, "Error (File too large" + refused},
             {"the table, part-way", &grid, tableEnd / 2, "Error (File too large" + refused},
             {"the line after the table, part-way", &grid, tableEnd + 5, "Error (File too large" + refused},
             {"the picture and its line", &picture, 0, "File too large" + refused},
             // The picture file alone does not fit: its writer took a cut write for a whole one.
             {"the picture alone", &picture, pictureLines, "Error (The picture could not be saved as "}}) {
        SCOPED_TRACE(c.what);
        ui::ScriptedAnswererGuard user;
        user->AnswerMessage(ui::MsgResult::Ok, c.message);
        {
            // The copy's first line is 15 bytes, so a room of 0 gives a limit of 15: the line fits
            // and the first byte added fails.
            const FileSizeLimit limit(rlim_t(before.size() + c.room));
            add(c.result);
        }
        EXPECT_EQ(Content(temp), before);
        EXPECT_EQ(user->Questions().size(), 1u) << "one message for the add";
        // The picture from the whole run is still there, so the list must be just that one; a
        // failed add has to remove its own file.
        EXPECT_EQ(Pictures(), pictures) << "a cut picture is left";
    }
}

// The entry point prepares the tracker itself before it shows the dialog, and what it set stays on
// the tracker after Cancel.
TEST_F(AddToReport, TheEntryPointShowsTheDialogModally)
{
    ui::ScriptedAnswererGuard user;
    // Cancel the dialog the entry point shows.
    QTimer::singleShot(0, [] {
        // The test is given no pointer to the dialog, so it looks for it by type among the
        // top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmDocumentationOptions*>(w))
                d->Command1()->click();
    });
    doc::AddCorrelationPlotToReport("5", *s.OpenReportList, *s.DocumentationObjects, &picture, nullptr, nullptr,
                                    services);
    auto& t = *s.DocumentationObjects->Item("5");
    EXPECT_EQ(t.ResultObject(), &picture);
    EXPECT_FALSE(t.EnableGrid());
    EXPECT_TRUE(t.EnableData());
    EXPECT_EQ(t.ReportID(), 1);
    EXPECT_EQ(Content(temp), "<p>before</p>\r\n");
}

} // namespace
