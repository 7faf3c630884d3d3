#include "FormsFixture.h"

#include "app/picture/colAxisFormats.h"
#include "app/picture/colTitles.h"
#include "app/ui/forms/dataentry/frmRecordsetSelection.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "custom/forms/OstrelClasses.h"
#include "custom/forms/OstrelForms.h"
#include "custom/forms/ViewCustomValues.h"
#include "custom/forms/CustomScreen.h"
#include "app/ui/forms/dialogs/frmScreeningCalculationOptions.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "components/ulvane/Ulvane.h"
#include "components/ulvane/frmUlvane.h"

#include <QRadioButton>
#include <QtTest/QTest>
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "platform/ui/EditableGrid.h"
#include "components/risksetup/forms/frmContaminantMatching.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

struct CustomSetupCommand : FormsFixture {
    void SetUp() override { ostrel::RegisterOstrelClasses(); }

    // The pages of a text import clicked through: the file chosen with Browse, names in the
    // first column, CAS numbers in the second, every proposal registered.
    void ImportByClicks(const QString& file)
    {
        WhenShown<ostrel::frmOstrelStartup>([](ostrel::frmOstrelStartup* page) {
            Keep(page, "custom-setup-start");
            page->NextButton()->click();
        });
        WhenShown<ostrel::frmOstrelFileName>([this, file](ostrel::frmOstrelFileName* page) {
            answers->AnswerOpenFile(file);
            page->BrowseButton()->click();
            EXPECT_EQ(page->FileNameEntry()->text(), file);
            Keep(page, "custom-setup-file");
            WhenShown<ostrel::frmColumnDefinitionsForOstrel>([](ostrel::frmColumnDefinitionsForOstrel* columns) {
                columns->CasNumbersList()->setCurrentIndex(1);
                Keep(columns, "custom-setup-columns");
                WhenShown<risksetup::frmContaminantMatching>([](risksetup::frmContaminantMatching* match) {
                    Keep(match, "custom-setup-matching");
                    match->RegisterAllButton()->click();
                    match->NextButton()->click();
                });
                columns->NextButton()->click();
            });
            page->NextButton()->click();
        });
    }

    QStringList IndexRows(const QString& table)
    {
        QStringList rows;
        dao::Recordset rs = State().WorkspaceDatabase.OpenRecordset(
            QStringLiteral("SELECT * FROM [%1] ORDER BY [TableIndexer]").arg(table));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(rs.Fields("Officially Assigned").Value().toBool())
                        .arg(rs.Fields("Assigned Contaminant Names").Value().toString())
                        .arg(rs.Fields("Index").Value().toLong());
        return rows;
    }
};

TEST_F(CustomSetupCommand, SetupCustomImportsAFileAndListsTheNewAnalysis)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    QAction* custom = main->MenuItem("mnuOstrel");
    ASSERT_NE(custom, nullptr);
    ASSERT_TRUE(custom->isEnabled());
    const qint32 before = State().AnalysisTypes->Number();

    // Cancel on the opening page changes nothing.
    WhenShown<ostrel::frmOstrelStartup>([](ostrel::frmOstrelStartup* page) { page->CancelButton()->click(); });
    custom->trigger();
    EXPECT_EQ(State().AnalysisTypes->Number(), before);

    State().AnalysisTypes->setSelectedCriteria(1, 5);
    const QString file = folder.write("limits.2024.csv", "Analyte,CAS No,Soil\n"
                                                         "ZINC,7440666,1000\n"
                                                         "lead,7439921,400\n");
    ImportByClicks(file);
    custom->trigger();
    Keep(main.get(), "custom-setup-main");

    const qint32 m = before + 1;
    ASSERT_EQ(State().AnalysisTypes->Number(), m);
    EXPECT_EQ(State().AnalysisTypes->Name(m), "limits");
    EXPECT_EQ(State().AnalysisTypes->NamesFieldIndex(m), 1);
    EXPECT_EQ(State().AnalysisTypes->CasNumberFieldIndex(m), 2);
    EXPECT_TRUE(State().AnalysisTypes->Setup(m));
    EXPECT_EQ(State().AnalysisTypes->ExposureStatistic(m), 20);
    EXPECT_EQ(State().AnalysisTypes->ScreeningStatistic(m), 16);
    EXPECT_NE(State().AnalysisTypes->SelectedAnalysis(), m);
    EXPECT_EQ(State().AnalysisTypes->SelectedCriteria(1), 0);
    EXPECT_NE(main->AnalysisTypeSelector()->findText("limits"), -1);
    // Hyphenated CAS numbers in the workspace: the names alone propose the rows.
    EXPECT_THAT(IndexRows("limits Indexes"), testing::UnorderedElementsAre("1|lead|2", "1|ZINC|1"));
    EXPECT_EQ(State().TitleFormats->Item("19")->Maintitle.CustomBased(QString::number(m - 3)), "Screen: |Analyte Name|");
    EXPECT_EQ(State().AxisFormats->Item("12")->LegendNumberFormat.CustomBased(QString::number(m - 3)), "Standard");

    // Chosen in the analysis selector, the analysis shows the contaminants as it knows them.
    QComboBox* analyses = main->AnalysisTypeSelector();
    analyses->setCurrentIndex(analyses->findText("limits"));
    emit analyses->activated(analyses->currentIndex());
    EXPECT_EQ(State().AnalysisTypes->SelectedAnalysis(), m);
    Keep(main.get(), "custom-setup-selected");

    // A second import of a file of the same name is asked for another name; Cancel there
    // leaves the list and the tables as they were.
    WhenShown<ostrel::frmOstrelStartup>([](ostrel::frmOstrelStartup* page) { page->NextButton()->click(); });
    WhenShown<ostrel::frmOstrelFileName>([file](ostrel::frmOstrelFileName* page) {
        page->FileNameEntry()->setText(file);
        WhenShown<ostrel::frmOstrelNameAlreadyExists>([](ostrel::frmOstrelNameAlreadyExists* name) {
            Keep(name, "custom-setup-name");
            name->CancelButton()->click();
        });
        page->NextButton()->click();
    });
    custom->trigger();
    EXPECT_EQ(State().AnalysisTypes->Number(), m);

    // Custom > "Configure Custom Analysis" > "Delete This Analysis": No keeps it, Yes removes
    // its tables and its entry, and "General" is selected again.
    QAction* remove = main->MenuItem("mnuDeleteThisOstrel");
    ASSERT_NE(remove, nullptr);
    answers->AnswerMessage(ui::MsgResult::No, "Are you certain you wish to delete this analysis from your Plexa file?");
    remove->trigger();
    EXPECT_EQ(State().AnalysisTypes->Number(), m);
    answers->AnswerMessage(ui::MsgResult::Yes, "Are you certain you wish to delete this analysis from your Plexa file?");
    remove->trigger();
    EXPECT_EQ(State().AnalysisTypes->Number(), before);
    EXPECT_EQ(State().AnalysisTypes->SelectedAnalysis(), 1);
    EXPECT_EQ(main->AnalysisTypeSelector()->findText("limits"), -1);
    EXPECT_FALSE(State().WorkspaceDatabase.TableDefs().Contains("limits"));
    EXPECT_FALSE(State().WorkspaceDatabase.TableDefs().Contains("limits Indexes"));
    EXPECT_FALSE(State().TitleFormats->Item("19")->Maintitle.CustomTitles().Item(QString::number(m - 3)));
    Keep(main.get(), "custom-deleted");
}

TEST_F(CustomSetupCommand, ADatabaseSourceIsChosenWithTheProgramsTablePicker)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    const QString source = folder.file("values.db");
    {
        dao::Database db = dao::DbEngine::CreateDatabase(source);
        db.Execute("CREATE TABLE [Screening Levels] ([Analyte] TEXT, [CAS] TEXT, [Water] DOUBLE)");
        db.Execute("INSERT INTO [Screening Levels] VALUES ('Lead', '7439921', 0.015)");
        db.Close();
    }
    WhenShown<ostrel::frmOstrelStartup>([](ostrel::frmOstrelStartup* page) { page->NextButton()->click(); });
    WhenShown<ostrel::frmOstrelFileName>([source](ostrel::frmOstrelFileName* page) {
        page->FileNameEntry()->setText(source);
        WhenShown<frmRecordsetSelection>([](frmRecordsetSelection* picker) {
            Keep(picker, "custom-setup-table-picker");
            picker->TableList()->setCurrentRow(0);
            WhenShown<ostrel::frmColumnDefinitionsForOstrel>([](ostrel::frmColumnDefinitionsForOstrel* columns) {
                columns->CasNumbersList()->setCurrentIndex(1);
                WhenShown<risksetup::frmContaminantMatching>([](risksetup::frmContaminantMatching* match) {
                    match->RegisterButton()->click();
                    match->NextButton()->click();
                });
                columns->NextButton()->click();
            });
            picker->OK_Click();
        });
        page->NextButton()->click();
    });
    main->MenuItem("mnuOstrel")->trigger();
    const qint32 m = State().AnalysisTypes->Number();
    EXPECT_EQ(State().AnalysisTypes->Name(m), "Screening Levels");
    EXPECT_THAT(IndexRows("Screening Levels Indexes"), testing::Contains("1|Lead|1"));
}

TEST_F(CustomSetupCommand, CustomValuesTableShowsTheMatchedRowAndKeepsItsEdits)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    ImportByClicks(folder.write("limits.csv", "Analyte,CAS No,Soil\nZINC,7440666,1000\nlead,7439921,400\n"));
    main->MenuItem("mnuOstrel")->trigger();
    QComboBox* analyses = main->AnalysisTypeSelector();
    analyses->setCurrentIndex(analyses->findText("limits"));
    emit analyses->activated(analyses->currentIndex());
    QAction* values = main->MenuItem("mnuViewCustomValues");
    ASSERT_NE(values, nullptr);
    ASSERT_TRUE(values->isEnabled());
    const QString current = State().ContaminantNames(State().CurrentContaminantIndex);
    WhenShown<ostrel::frmGeneralSpreadsheet>([current](ostrel::frmGeneralSpreadsheet* w) {
        Keep(w, "custom-values-table");
        EXPECT_EQ(w->windowTitle(), "Viewing limits values.");
        ui::EditableGrid* grid = w->Editor()->TheGrid();
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->FixedCols(), 2);
        EXPECT_EQ(grid->TextMatrix(1, 0).toLower(), current.toLower());
        w->Editor()->setCellValue(1, 2, "123");
        w->OkButton()->click();
    });
    values->trigger();
    dao::Recordset rs = State().WorkspaceDatabase.OpenRecordset("SELECT * FROM [limits] WHERE [Soil] = '123'");
    EXPECT_FALSE(rs.IsEOF());

    // Custom > "Custom Screen Table": the current contaminant's largest detected value
    // against its row.
    QAction* screen = main->MenuItem("mnuScreenAgainstCustomValues");
    ASSERT_NE(screen, nullptr);
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    ASSERT_TRUE(screen->isEnabled());
    WhenShown<ostrel::frmOstrelTable>([current](ostrel::frmOstrelTable* w) {
        Keep(w, "custom-screen-table");
        ui::EditableGrid* grid = w->Grid();
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->TextMatrix(0, 3), "Conc");
        EXPECT_EQ(grid->TextMatrix(1, 0).toLower(), current.toLower());
        EXPECT_FALSE(grid->TextMatrix(1, 3).isEmpty());
        w->close();
    });
    screen->trigger();
}

// A contaminant none of whose samples was detected has no maximum detected value: it is not
// screened, since its row would read as below every value, and the user hears why.
TEST_F(CustomSetupCommand, AContaminantNeverDetectedIsNotScreenedAsBelowEveryValue)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(folder.write("samples.csv", "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                                                 "Lead,7439-92-1,100,200,0,12.5,0,SO,1/5/2003\n"
                                                                 "Lead,7439-92-1,150,250,1,8,0,SO,3/1/2003\n"
                                                                 "Zinc,7440-66-6,100,200,0,40,1,SO,12/31/2002\n"
                                                                 "Zinc,7440-66-6,150,250,1,35,1,SO,4/1/2003\n")),
              "");
    ImportByClicks(folder.write("limits.csv", "Analyte,CAS No,Soil\nZINC,7440666,1000\nlead,7439921,4\n"));
    main->MenuItem("mnuOstrel")->trigger();
    QComboBox* analyses = main->AnalysisTypeSelector();
    analyses->setCurrentIndex(analyses->findText("limits"));
    emit analyses->activated(analyses->currentIndex());
    ProgramState& s = State();
    long lead = 0;
    for (long i = 1; i <= s.NumberOfContaminants; ++i)
        if (s.ContaminantNames(i).toLower() == "lead")
            lead = i;
    ASSERT_GT(lead, 0);
    const QString notComputed = "Not computed for " + s.ContaminantNames(lead) +
                                " (Maximum Detected Value: no detected values): its representative concentration "
                                "could not be had, so it is left out of the table.";
    QAction* screen = main->MenuItem("mnuScreenAgainstCustomValues");
    ASSERT_NE(screen, nullptr);

    // The soil item of both: Zinc screened, Lead named instead of a row at 0.
    s.CurrentContaminantIndex = s.NumberOfContaminants + s.MediaTypeOfContaminant(lead);
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    ASSERT_TRUE(screen->isEnabled());
    answers->AnswerMessage(ui::MsgResult::Ok, notComputed);
    QStringList names;
    WhenShown<ostrel::frmOstrelTable>([&](ostrel::frmOstrelTable* w) {
        Keep(w, "custom-screen-lead-never-detected");
        ui::EditableGrid* grid = w->Grid();
        for (int row = 1; row < grid->Rows(); ++row)
            names << grid->TextMatrix(row, 0).toLower() + "=" + grid->TextMatrix(row, 3);
        w->close();
    });
    screen->trigger();
    EXPECT_EQ(names, QStringList{"zinc=40"});

    // Lead alone: the message, and no screen.
    s.CurrentContaminantIndex = lead;
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    bool opened = false;
    WhenShown<ostrel::frmOstrelTable>([&](ostrel::frmOstrelTable* w) {
        opened = true;
        w->close();
    });
    answers->AnswerMessage(ui::MsgResult::Ok, notComputed);
    screen->trigger();
    EXPECT_FALSE(opened);
}

TEST_F(CustomSetupCommand, ScreeningStatisticAndRematchOfTheSelectedCustomAnalysis)
{
    ulvane::RegisterUlvaneClasses();
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    ImportByClicks(folder.write("limits.csv", "Analyte,CAS No,Soil\nZINC,7440666,1000\nlead,7439921,400\n"));
    main->MenuItem("mnuOstrel")->trigger();
    QComboBox* analyses = main->AnalysisTypeSelector();
    analyses->setCurrentIndex(analyses->findText("limits"));
    emit analyses->activated(analyses->currentIndex());
    const qint32 m = State().AnalysisTypes->SelectedAnalysis();

    // The statistic chosen is kept in the workspace at once.
    WhenShown<frmScreeningCalculationOptions>([](frmScreeningCalculationOptions* d) {
        EXPECT_TRUE(d->optStatisticalOptions(16)->isChecked());
        d->optStatisticalOptions(6)->click();
        d->cmdOK()->click();
    });
    QAction* statistics = main->MenuItem("mnuCustScreeningStatistics");
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(statistics->isEnabled());
    statistics->trigger();
    EXPECT_EQ(State().AnalysisTypes->ScreeningStatistic(m), 6);
    clsAnalysisTypes stored;
    ASSERT_TRUE(modDatabaseOperations::LoadAnalysisTypeTable(State().WorkspaceDatabase, stored).ok());
    EXPECT_EQ(stored.ScreeningStatistic(m), 6);

    // The current contaminant is matched to the other row.
    const long c = State().CurrentContaminantIndex;
    const long before = State().ContaminantMatchIndices(c);
    QAction* rematch = main->MenuItem("mnuRematchThisContaminant");
    ASSERT_NE(rematch, nullptr);
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    ASSERT_TRUE(rematch->isEnabled());
    WhenShown<ulvane::frmUlvane>([before](ulvane::frmUlvane* w) {
        Keep(w, "custom-rematch");
        w->List1()->setCurrentRow(before == 1 ? 1 : 0);
        w->SelectButton()->click();
    });
    rematch->trigger();
    const long after = before == 1 ? 2 : 1;
    EXPECT_EQ(State().ContaminantMatchIndices(c), after);
    dao::Recordset row = State().WorkspaceDatabase.OpenRecordset(
        "SELECT * FROM [limits Indexes] WHERE [TableIndexer] = ?", dao::RecordsetType::Snapshot, {dao::Value(qint32(c))});
    ASSERT_FALSE(row.IsEOF());
    EXPECT_EQ(row.Fields("Index").Value().toLong(), after);
}

} // namespace

namespace {

TEST_F(CustomSetupCommand, DeleteHumanHealthAnalysisAsksOnceAndKeepsTheNumber)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    dao::Database& db = State().WorkspaceDatabase;
    db.Execute("CREATE TABLE [Chemical Parameters] (x TEXT)");
    db.Execute("CREATE TABLE [Human Health Indexes] (x TEXT)");
    State().AnalysisTypes->setSetup(2, true);
    State().AnalysisTypes->setSelectedAnalysis(2);
    QAction* remove = main->MenuItem("mnuDeleteHumanHealthAnalysis");
    ASSERT_NE(remove, nullptr);
    answers->AnswerMessage(ui::MsgResult::No, "Are you sure you want to delete your human health analysis?");
    remove->trigger();
    EXPECT_TRUE(db.TableDefs().Contains("Chemical Parameters"));
    answers->AnswerMessage(ui::MsgResult::Yes, "Are you sure you want to delete your human health analysis?");
    remove->trigger();
    EXPECT_FALSE(db.TableDefs().Contains("Chemical Parameters"));
    EXPECT_FALSE(db.TableDefs().Contains("Human Health Indexes"));
    EXPECT_FALSE(State().AnalysisTypes->Setup(2));
    EXPECT_EQ(State().AnalysisTypes->SelectedAnalysis(), 1);
    EXPECT_GE(State().AnalysisTypes->Number(), 3);
}

} // namespace
