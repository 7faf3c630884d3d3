#include "components/quillet/Quillet.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "humanhealth/IHumanHealthTable.h"
#include "humanhealth/forms/HumanHealthTable.h"
#include "humanhealth/forms/RegisterHumanHealthClasses.h"
#include "humanhealth/forms/frmHTMLRiskOptions.h"
#include "humanhealth/forms/frmRiskBasedResults.h"
#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/com/ComRegistry.h"
#include "platform/testsupport/WindowAnswers.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace humanhealth {
namespace {

// A soil workspace with an organic of both classes (5), a carcinogenic radionuclide (12) and a
// noncarcinogenic metal (7), and three open reports in a folder, as the program hands them over.
struct ResultsWindow : ::testing::Test {
    QTemporaryDir dir;
    dao::Database workspace;
    ui::ScriptedAnswererGuard answers;
    testsupport::WindowAnswers polls;
    std::shared_ptr<IHumanHealthTable> table;

    void SetUp() override
    {
        RegisterHumanHealthClasses();
        SetComponentFolder(QStringLiteral(PLEXA_PROGRAM_BUILD_FOLDER));
        quillet::RegisterQuilletClasses();
        workspace = dao::DbEngine::CreateDatabase(dir.filePath("workspace.pxa"));
        workspace.SetSynchronousWrites(false);
        fixtures::BuildVersionTwoScenarioDatabase(workspace);
        const std::map<int, double> organic{{1, 0.04}, {2, 0.05}, {3, 0.04}, {4, 0.05}, {9, 0.01}, {10, 0.02}};
        fixtures::CreateToxicologicalTable(
            workspace,
            {fixtures::ProfileRow(5, "Benzene", "71-43-2", "Organics", "YES", "Both", organic),
             fixtures::ProfileRow(12, "Cesium-137", "10045-97-3", "Radionuclides", "NO", "Carcinogen",
                                  {{2, 3E-11}, {4, 3E-11}, {6, 3E-11}, {8, 2E-11}, {10, 2E-11}, {15, 1E-6}}),
             fixtures::ProfileRow(7, "Lead", "7439-92-1", "Metals", "NO", "Noncarcinogen", {{3, 0.5}, {9, 0.5}})},
            fixtures::kChemicalParametersTable);
        table = com::CreateObject<IHumanHealthTable>(QString::fromLatin1(kHumanHealthTableClassId));
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override
    {
        testsupport::WindowAnswers::EndPolls();
        workspace.Close();
        SetComponentFolder(QString());
    }

    // The host's steps: medium, workspace, profiles and keys, concentrations, targets, codes.
    void Configure(std::vector<long> keys, bool reports)
    {
        table->setMediaId(2);
        table->setScenarioDatabase(workspace);
        ASSERT_TRUE(table->setTableOfToxicologicalProfiles(
            std::make_shared<dao::Recordset>(workspace.OpenRecordset("SELECT * FROM [Chemical Parameters]"))));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            table->setToxicologicalIndex(long(i) + 1, keys[i]);
            table->setRepresentativeConcentrations(long(i) + 1, 100.0 * double(i + 1));
        }
        table->setTargetRisk(1E-6);
        table->setTargetIndex(1);
        table->setResults(1);
        table->setModels(1);
        table->setScenarioParameters(1);
        table->setToxicologicalParameters(1);
        for (long i = 1; reports && i <= 3; ++i) {
            table->setReportDirectories(i, dir.path());
            table->setFullReportPath(i, Report(i));
            table->setAutoDocumentationReportNames(i, QStringLiteral("report%1.html").arg(i));
        }
        table->setCurrentAutoReportID(3);
    }
    QString Report(long i) const { return dir.filePath(QStringLiteral("tmp_%1.html").arg(i)); }
    QString ReportText(long i) const
    {
        QFile file(Report(i));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static QStringList Row(const ui::EditableGrid& grid, int row)
    {
        QStringList out;
        for (int c = 0; c < grid.Cols(); ++c)
            out << grid.TextMatrix(row, c);
        return out;
    }
    // Appends through the "Autodocumentation" dialog to the report at that position.
    void AddToReport(frmRiskBasedResults* w, int report)
    {
        polls.WhenShown<frmHTMLRiskOptions>([report](frmHTMLRiskOptions* o) {
            testsupport::Keep(o, "results-autodocumentation");
            o->Combo1()->setCurrentIndex(report - 1);
            o->cmdOK()->click();
        });
        w->Button("AddToReport")->trigger();
    }
};

TEST_F(ResultsWindow, AGoalTableSaysUnderTheTableWhichValueIsMissingForWhichContaminant)
{
    // The fraction ingested of residential soil left blank; lead has no slope factor.
    workspace.Execute("UPDATE [Residential Soil] SET [Value] = NULL WHERE [TableIndexer] = 10");
    Configure({5, 7}, true);
    bool shown = false;
    polls.WhenShown<frmRiskBasedResults>([&](frmRiskBasedResults* w) {
        shown = true;
        const ui::EditableGrid& grid = *w->SpreadSheetEditor()->TheGrid();
        w->Button("printnonradkey")->trigger();
        w->Button("Carcinogen")->trigger();
        w->chkPathways(2)->click();
        EXPECT_EQ(Row(grid, 0), (QStringList{"Name", "CAS", "Ingestion", "Inhalation"}));
        EXPECT_EQ(grid.TextMatrix(1, 0), "Benzene");
        EXPECT_EQ(grid.TextMatrix(1, 2), "Not computed");
        // Benzene's profile gives neither emission factor: its inhalation says so too.
        EXPECT_EQ(grid.TextMatrix(1, 3), "Not computed");
        ASSERT_TRUE(w->Notes()->isVisibleTo(w));
        const QString notes = w->Notes()->toPlainText();
        EXPECT_TRUE(notes.contains("Benzene, Soil Residential Ingestion, R: not computed: Fraction Ingested (FI) missing "
                                   "in the scenario table \"Residential Soil\"."))
            << notes.toStdString();
        EXPECT_TRUE(notes.contains("Benzene, Soil Residential Inhalation, R: not computed: Particulate Emission Factor "
                                   "(PEF), Volatilization Factor (VF) missing in the toxicological profile of Benzene."))
            << notes.toStdString();
        testsupport::Keep(w, "results-goals-missing-value");

        // Appended to a report, the table takes its notes along.
        AddToReport(w, 2);
        // Written as text, not markup: a name or a table with "<" or "&" must not break the page.
        EXPECT_TRUE(ReportText(2).contains("Fraction Ingested (FI) missing in the scenario table &quot;Residential "
                                           "Soil&quot;."))
            << ReportText(2).toStdString();

        // Industrial soil has every value ingestion needs: a number, and nothing to say but that
        // lead, a noncarcinogen, has no row among the cancer goals.
        w->chkPathways(2)->click();
        w->Button("2-Industrial")->trigger();
        EXPECT_NE(grid.TextMatrix(1, 2), "Not computed");
        EXPECT_FALSE(grid.TextMatrix(1, 2).isEmpty());
        EXPECT_EQ(w->Notes()->toPlainText(),
                  "Lead, R: not evaluated: its toxicological profile does not class it as a carcinogen (Type "
                  "\"Noncarcinogen\"), so it is not assessed for cancer risk and has no row in this view.");
        w->close();
    });
    table->ShowTabularPRGs();
    ASSERT_TRUE(shown);
}

TEST_F(ResultsWindow, ARiskTableIsViewedByClassLandUseAndPathwayAndAppendedToTwoReports)
{
    Configure({5, 12, 7}, true);
    bool shown = false;
    polls.WhenShown<frmRiskBasedResults>([&](frmRiskBasedResults* w) {
        shown = true;
        const ui::EditableGrid& grid = *w->SpreadSheetEditor()->TheGrid();
        EXPECT_EQ(w->windowTitle(), "Human Health Risk Results");
        // Radionuclides first: the cesium's cancer risk, Dermal and Fish not offered on soil.
        EXPECT_EQ(w->Label1()->text(), "Rads/Soil/Residential/Carcinogenic");
        EXPECT_EQ(Row(grid, 0), (QStringList{"Name", "CAS", "Conc", "Ingestion"}));
        EXPECT_EQ(grid.TextMatrix(1, 0), "Cesium-137");
        EXPECT_EQ(grid.TextMatrix(1, 2), "2.E+2");  // rounded like the results
        EXPECT_FALSE(w->chkPathways(3)->isEnabled());
        EXPECT_FALSE(w->chkPathways(5)->isEnabled());
        // One noncarcinogen among them offers the class views.
        EXPECT_TRUE(w->Button("Noncarcinogen")->isEnabled());
        testsupport::Keep(w, "results-radionuclides");

        // The others, noncarcinogenic, with Inhalation: soil ingestion splits by age.
        w->Button("printnonradkey")->trigger();
        EXPECT_TRUE(w->Button("Noncarcinogen")->isEnabled());
        w->Button("Noncarcinogen")->trigger();
        w->chkPathways(2)->click();
        EXPECT_EQ(w->Label1()->text(), "Nonrads/Soil/Residential/Noncarcinogenic");
        EXPECT_EQ(Row(grid, 1).mid(3), (QStringList{"HQ (Adult)", "HQ (Child)", "HQ"}));
        EXPECT_EQ(grid.TextMatrix(2, 0), "Benzene");
        EXPECT_EQ(grid.TextMatrix(3, 0), "Lead");
        EXPECT_EQ(grid.TextMatrix(4, 0), "Total");
        EXPECT_FALSE(grid.TextMatrix(2, 3).isEmpty());
        testsupport::Keep(w, "results-noncarcinogenic");

        // Industrial land use offers no food pathways and no fish.
        w->chkPathways(6)->click();
        w->Button("2-Industrial")->trigger();
        for (int id : {5, 6, 7, 8})
            EXPECT_FALSE(w->chkPathways(id)->isEnabled()) << id;
        EXPECT_TRUE(w->chkPathways(6)->isChecked());
        EXPECT_EQ(w->Label1()->text(), "Nonrads/Soil/Industrial/Noncarcinogenic");

        // Copy with one cell selected takes the whole grid.
        QApplication::clipboard()->clear();
        w->Button("Copy")->trigger();
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith("Name\tCAS\tConc")) << copied.toStdString();
        EXPECT_TRUE(copied.contains("Lead")) << copied.toStdString();

        AddToReport(w, 3);
        AddToReport(w, 3);
        AddToReport(w, 1);
        w->close();
    });
    table->ShowTabularRisk();
    ASSERT_TRUE(shown);

    ASSERT_EQ(table->NumberOfModifiedReports(), 2);
    long report = 0;
    EXPECT_TRUE(table->ModifiedReports(1, report));
    EXPECT_EQ(report, 3);
    EXPECT_TRUE(table->ModifiedReports(2, report));
    EXPECT_EQ(report, 1);
    EXPECT_FALSE(table->ModifiedReports(3, report));
    EXPECT_EQ(ReportText(2), "");
    // Result table, risk picture, then per pathway the intake picture and the two tables.
    const QString html = ReportText(3);
    EXPECT_EQ(html.count("<b>Nonrads/Soil/Industrial/Noncarcinogenic</b>"), 2) << html.toStdString();
    const qsizetype result = html.indexOf("<b>Nonrads/Soil/Industrial/Noncarcinogenic</b>");
    const qsizetype risk = html.indexOf("<img src = \"risk.jpg\">");
    const qsizetype intake = html.indexOf("<img src = \"soil_nonrad_ingestion.jpg\">");
    EXPECT_LT(result, risk);
    EXPECT_LT(risk, intake);
    EXPECT_TRUE(QFile::exists(dir.filePath("risk.jpg")));
    EXPECT_TRUE(ReportText(1).contains("Lead"));
    EXPECT_EQ(table->Results(), 1);
}

// A cell of a saved workbook as the user's spreadsheet program reads it: the shared text, or the
// stored number.
QString WorkbookCell(const QString& workbook, const QString& reference)
{
    const auto unzipped = [&](const char* member) {
        QProcess unzip;
        unzip.start("unzip", {"-p", workbook, member});
        unzip.waitForFinished(30000);
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    const QRegularExpressionMatch cell =
        QRegularExpression(QStringLiteral(R"(<c r="%1"([^>]*)><v>([^<]*)</v></c>)").arg(reference))
            .match(unzipped("xl/worksheets/sheet1.xml"));
    if (!cell.hasMatch())
        return QStringLiteral("(no cell)");
    if (!cell.captured(1).contains(QStringLiteral("t=\"s\"")))
        return QStringLiteral("number ") + cell.captured(2);
    QStringList shared;
    auto strings = QRegularExpression(QStringLiteral(R"(<si><t[^>]*>([^<]*)</t></si>)"))
                       .globalMatch(unzipped("xl/sharedStrings.xml"));
    while (strings.hasNext())
        shared << strings.next().captured(1);
    return shared.value(cell.captured(2).toInt(), QStringLiteral("(no text)"));
}

// Dermal contact has no toxicity value for either contaminant: its total is "Not evaluated", not
// a risk of 0, wherever the table goes.
TEST_F(ResultsWindow, ATotalWithNothingEvaluatedReadsNotEvaluatedInTheWindowTheFilesAndTheReport)
{
    Configure({5, 7}, true);
    const QString csv = dir.filePath("risks.csv");
    const QString workbook = dir.filePath("risks.xlsx");
    answers->AnswerSaveFile(csv)
        .AnswerSaveFile(workbook)
        .AnswerOpenDocument(true)
        .AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as");
    bool shown = false;
    polls.WhenShown<frmRiskBasedResults>([&](frmRiskBasedResults* w) {
        shown = true;
        const ui::EditableGrid& grid = *w->SpreadSheetEditor()->TheGrid();
        w->Button("Noncarcinogen")->trigger();
        w->chkPathways(3)->click();
        ASSERT_EQ(Row(grid, 1).mid(3), (QStringList{"HQ (Adult)", "HQ (Child)", "HQ"}));
        EXPECT_EQ(Row(grid, 2).mid(5), QStringList{"Not evaluated"});
        EXPECT_EQ(Row(grid, 3).mid(5), QStringList{"Not evaluated"});
        ASSERT_EQ(grid.TextMatrix(4, 0), "Total");
        EXPECT_EQ(grid.TextMatrix(4, 5), "Not evaluated");
        EXPECT_FALSE(grid.CellNumber(4, 5).has_value());
        // Ingestion was evaluated: its totals stay numbers.
        EXPECT_TRUE(grid.CellNumber(4, 3).has_value());
        EXPECT_TRUE(w->Notes()->toPlainText().contains(
            "Total of Dermal, HQ: not evaluated, because no contaminant in the table was evaluated for it."))
            << w->Notes()->toPlainText().toStdString();
        testsupport::Keep(w, "results-total-not-evaluated");

        w->Button("CopyToFloppyTool")->trigger();
        w->Button("excel")->trigger();
        AddToReport(w, 1);
        w->close();
    });
    table->ShowTabularRisk();
    ASSERT_TRUE(shown);

    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[4].startsWith("\"Total\",")) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith(",Not evaluated")) << lines[4].toStdString();
    EXPECT_EQ(WorkbookCell(workbook, "F5"), "Not evaluated");
    EXPECT_TRUE(WorkbookCell(workbook, "D5").startsWith("number ")) << WorkbookCell(workbook, "D5").toStdString();
    const QString html = ReportText(1);
    EXPECT_TRUE(html.contains(QRegularExpression("<td>Total</td>(\\s*<td>[^<]*</td>){4}\\s*<td>Not evaluated</td>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains("Total of Dermal, HQ: not evaluated")) << html.toStdString();
}

TEST_F(ResultsWindow, WithoutAReportAddToReportIsOffAndASingleContaminantIsAlwaysTabled)
{
    Configure({7}, false);
    polls.WhenShown<frmRiskBasedResults>([&](frmRiskBasedResults* w) {
        EXPECT_FALSE(w->Button("AddToReport")->isEnabled());
        for (const char* key : {"printradkey", "printnonradkey", "BothRadAndNonrad"})
            EXPECT_FALSE(w->Button(key)->isEnabled()) << key;
        const ui::EditableGrid& grid = *w->SpreadSheetEditor()->TheGrid();
        EXPECT_EQ(grid.TextMatrix(grid.FixedRows(), 0), "Lead");
        EXPECT_EQ(w->Label1()->text(), "Nonrads/Soil/Residential/Noncarcinogenic");
        w->close();
    });
    table->ShowTabularScreen();
    EXPECT_EQ(table->NumberOfModifiedReports(), 0);
}

TEST_F(ResultsWindow, TheGoalTableTakesNoConcentrationsAndNamesItsTargets)
{
    Configure({5, 7}, true);
    polls.WhenShown<frmRiskBasedResults>([&](frmRiskBasedResults* w) {
        EXPECT_EQ(w->windowTitle(), "Risk Based Screening Goals: Target risk = 1E-06/Target Health Index = 1.");
        const ui::EditableGrid& grid = *w->SpreadSheetEditor()->TheGrid();
        // Two nonradionuclides start on carcinogenic values: benzene's goal only.
        EXPECT_EQ(Row(grid, 0), (QStringList{"Name", "CAS", "Ingestion"}));
        EXPECT_EQ(Row(grid, 1), (QStringList{"Benzene", "71-43-2", grid.TextMatrix(1, 2)}));
        EXPECT_EQ(grid.Rows(), 2);
        // Nothing ticked and offered: the table is empty.
        w->chkPathways(1)->click();
        EXPECT_EQ(grid.TextMatrix(0, 0), "No contaminants.");
        testsupport::Keep(w, "results-goals-empty");
        w->close();
    });
    table->ShowTabularPRGs();
}

TEST_F(ResultsWindow, ACancelledAppendAndAnEmptyViewListNoReport)
{
    Configure({5, 7}, true);
    table->setModels(4);
    polls.WhenShown<frmRiskBasedResults>([&](frmRiskBasedResults* w) {
        polls.WhenShown<frmHTMLRiskOptions>([](frmHTMLRiskOptions* o) {
            // Models not offered; the user clears Results and then cancels.
            EXPECT_FALSE(o->chkDocumentOptions(1)->isEnabled());
            o->chkDocumentOptions(0)->setChecked(false);
            o->cmdCancel()->click();
        });
        w->Button("AddToReport")->trigger();
        // No pathway ticked: nothing to append, and no dialog.
        w->chkPathways(1)->click();
        w->Button("AddToReport")->trigger();
        w->close();
    });
    table->ShowTabularRisk();
    EXPECT_EQ(table->NumberOfModifiedReports(), 0);
    EXPECT_EQ(table->Results(), 1);
    EXPECT_EQ(table->Models(), 4);
    for (long i = 1; i <= 3; ++i)
        EXPECT_EQ(ReportText(i), "");
}

TEST_F(ResultsWindow, ScenarioTablesThatCannotBeReadAreNamedAndNoWindowOpens)
{
    Configure({5}, true);
    workspace.Execute("DROP TABLE [Excavation Soil]");
    answers->AnswerMessage(ui::MsgResult::Ok, "An error (");
    bool shown = false;
    polls.WhenShown<frmRiskBasedResults>([&](frmRiskBasedResults* w) {
        shown = true;
        w->close();
    });
    table->ShowTabularRisk();
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace humanhealth
