#include "app/workspace/ProgramState.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcoBenchmarkWindows.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/forms/BenchmarkShowForms.h"
#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/frmSetPhysicalParameters.h"
#include "ecological/forms/tests/EcoFormsFixture.h"
#include "platform/com/ComRegistry.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

using namespace ecological;
using ecoforms::Keep;

namespace {

QStringList Captions(frmBenchmarkShow* window)
{
    QStringList captions;
    for (const QCheckBox* box : window->BenchmarkBoxes())
        captions << box->text();
    return captions;
}

QCheckBox* Box(frmBenchmarkShow* window, const QString& caption)
{
    for (QCheckBox* box : window->BenchmarkBoxes())
        if (box->text() == caption)
            return box;
    ADD_FAILURE() << "no box " << caption.toStdString();
    return nullptr;
}

QStringList GridHeader(const ui::EditableGrid* grid)
{
    QStringList texts;
    for (int c = 0; c < grid->Cols(); ++c)
        texts << grid->TextMatrix(0, c);
    return texts;
}

using ecoforms::ChooseReport;
using ecoforms::ReadText;

class BenchmarkWindows : public ecoforms::EcoFormsFixture {
protected:
    BenchmarkWindows()
    {
        State().WorkspaceFileName = ws.path();
        for (int i = 1; i <= 2; ++i)
            reportFiles << QDir(ws.folder().path()).filePath(QStringLiteral("tmp_%1.html").arg(i));
    }

    std::shared_ptr<IEcoBenchmarkWindows> NewScreening()
    {
        auto screening = com::CreateObject<IEcoBenchmarkWindows>(QString::fromLatin1(kEcoBenchmarkScreeningClassId));
        EXPECT_TRUE(screening);
        return screening;
    }

    // Hands the two reports over, report 2 being the current one.
    void HandOverReports(IEcoBenchmarkWindows& screening)
    {
        screening.setHTMLReportID(2);
        for (int i = 1; i <= 2; ++i) {
            screening.setHTMLReportDirectories(i, ws.folder().path());
            screening.setHTMLReportFiles(i, reportFiles.at(i - 1));
            screening.setHTMLReportNames(i, QStringLiteral("Report %1").arg(i));
        }
    }

    // The number stored in the row; none when it holds none.
    std::optional<double> StoredParameter(const QString& row)
    {
        double value = -1;
        bool ok = false;
        modDatabaseRoutines::RetrieveDoubleByKey(row, ws.db(), QString::fromLatin1(kPhysicalParameters),
                                                 QStringLiteral("Parameter"), QStringLiteral("Value"), value, ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    static QList<long> Modified(const IEcoBenchmarkWindows& screening)
    {
        QList<long> reports;
        for (long i = 1; i <= screening.NumberOfModifiedReports(); ++i) {
            long report = 0;
            EXPECT_TRUE(screening.ModifiedReports(i, report));
            reports << report;
        }
        return reports;
    }

    QStringList reportFiles;
};

TEST_F(BenchmarkWindows, SurfaceWaterRatiosAreWorkedAsAUserWould)
{
    const QString csv = QDir(ws.folder().path()).filePath("sw.csv");
    answers->AnswerMessage(ui::MsgResult::Ok, "Valid Range for Hardness is 25 to 400")
        .AnswerMessage(ui::MsgResult::Ok, "Valid Range for pH is 0 to 14")
        .AnswerSaveFile(csv)
        .AnswerSaveFile(QDir(ws.folder().path()).filePath("sw.xlsx"))
        .AnswerOpenDocument(true)
        .AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as");
    auto screening = NewScreening();
    HandOverReports(*screening);
    WhenShown<frmBenchmarkShowSW>([&](frmBenchmarkShowSW* window) {
        Keep(window, "benchmarks-sw-opened");
        EXPECT_EQ(window->windowTitle(), "Surface Water Ecological Benchmark Ratios (mg/L)/(mg/L)");
        EXPECT_EQ(window->VersionLabel()->text(), "Benchmark information is from eco_toxdata.mdb version 3.2. Dated "
                                                  "12/01/2004.");
        EXPECT_EQ(GridHeader(window->Grid()), QStringList({"Analyte", "Concentration", "Units ", ""}));
        EXPECT_EQ(Captions(window), ecotest::SurfaceWaterTypes());
        EXPECT_TRUE(window->ToolbarButton("AddToReport")->isEnabled());
        // Ticked in reverse, shown in the table's field order.
        Box(window, "EPA R4- Chronic")->click();
        Box(window, "NAWQC- Acute")->click();
        EXPECT_EQ(GridHeader(window->Grid()),
                  QStringList({"Analyte", "Concentration", "Units ", "NAWQC- Acute", "EPA R4- Chronic"}));
        const int rows = window->Grid()->Rows();
        EXPECT_EQ(rows, 3);

        window->txtHardness()->setText("1000");
        window->txtpH()->setText("20");
        window->cmdRecalculate()->click();
        EXPECT_EQ(window->txtHardness()->text(), "100");
        EXPECT_EQ(window->txtpH()->text(), "7.8");
        // Dissolved without Recalculate changes nothing yet.
        const QString before = window->Grid()->TextMatrix(1, 4);
        window->optTotalDissolved(1)->click();
        EXPECT_EQ(window->WaterType(), 0);
        EXPECT_EQ(window->Grid()->TextMatrix(1, 4), before);

        window->ToolbarButton("PrintTool")->trigger();
        window->ToolbarButton("CopyToFloppyTool")->trigger();
        window->ToolbarButton("copy")->trigger();
        window->ToolbarButton("excel")->trigger();
        for (int report : {2, 2, 0, 1}) {
            ChooseReport(report);
            window->ToolbarButton("AddToReport")->trigger();
        }
        Keep(window, "benchmarks-sw-worked");
        window->close();
    });
    screening->ShowBenchmarkRatios(SurfaceWater, {"Cadmium", "Zinc"}, {0.001, 0.2}, ws.db());

    EXPECT_EQ(Modified(*screening), QList<long>({2, 1}));
    const QString second = ReadText(reportFiles.at(1));
    EXPECT_EQ(second.count("<br><b>Surface Water Benchmarks</b>"), 2);
    EXPECT_TRUE(second.contains("<td>EPA R4- Chronic</td>"));
    EXPECT_EQ(ReadText(reportFiles.at(0)).count("<table width= 500 border= 1 >"), 1);
    EXPECT_TRUE(ReadText(csv).startsWith("\"Analyte\",Concentration,\"Units \",NAWQC- Acute,EPA R4- Chronic\r\n"));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Analyte\tConcentration\tUnits \tNAWQC- Acute"));
    EXPECT_TRUE(QFileInfo::exists(QDir(ws.folder().path()).filePath("workspace table.pdf")));
    // The constants last applied are written back: the defaults that replaced the bad entries.
    EXPECT_EQ(StoredParameter("Hardness"), 100);
    EXPECT_EQ(StoredParameter("pH"), 7.8);
    EXPECT_EQ(StoredParameter("Water Type"), 0);
}

TEST_F(BenchmarkWindows, SedimentTakesItsOrganicCarbonAndWritesTheAppliedOneBack)
{
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "Sediment Organic Carbon content", "Value",
               dao::Value("0"));
    const QString range = "Valid Range for Organic Carbon Content is 0.0001 to 0.3";
    // The object and the window each check the stored 0; the typed word is checked on Recalculate.
    answers->AnswerMessage(ui::MsgResult::Ok, range)
        .AnswerMessage(ui::MsgResult::Ok, range)
        .AnswerMessage(ui::MsgResult::Ok, range);
    auto screening = NewScreening();
    WhenShown<frmBenchmarkShowSD>([&](frmBenchmarkShowSD* window) {
        EXPECT_EQ(window->windowTitle(), "Sediment Ecological Benchmark Retrieval (mg/kg)");
        EXPECT_EQ(window->txtOrganicCarbon()->text(), "0.01");
        EXPECT_FALSE(window->ToolbarButton("AddToReport")->isEnabled()) << "no report was handed over";
        Box(window, "Washington NEL")->click();
        Box(window, "ARCS TEC")->click();
        EXPECT_EQ(GridHeader(window->Grid()), QStringList({"Analyte", "ARCS TEC", "Washington NEL"}));
        window->txtOrganicCarbon()->setText("a lot");
        window->cmdRecalculate()->click();
        EXPECT_EQ(window->txtOrganicCarbon()->text(), "0.01");
        Keep(window, "benchmarks-sd-values");
        window->close();
    });
    screening->ShowBenchmarkValues(Sediment, {"Pyrene", "Unobtainium"}, ws.db());
    EXPECT_EQ(screening->NumberOfModifiedReports(), 0);
    EXPECT_EQ(StoredParameter("Sediment Organic Carbon content"), 0.01);
}

TEST_F(BenchmarkWindows, AStoredHardnessOutOfRangeIsToldOnceAndATypedOneCountsOnlyWhenApplied)
{
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "Hardness", "Value", dao::Value("0"));
    answers->AnswerMessage(ui::MsgResult::Ok, "Valid Range for Hardness is 25 to 400");
    auto screening = NewScreening();
    WhenShown<frmBenchmarkShowSW>([](frmBenchmarkShowSW* window) {
        EXPECT_EQ(window->txtHardness()->text(), "100");
        window->txtHardness()->setText("300");
        window->close();
    });
    screening->ShowBenchmarkValues(SurfaceWater, {"Zinc"}, ws.db());
    EXPECT_EQ(StoredParameter("Hardness"), 100);
}

TEST_F(BenchmarkWindows, AReportWhoseAppendFailsIsToldAndNotListed)
{
    auto screening = NewScreening();
    HandOverReports(*screening);
    screening->setHTMLReportFiles(1, QDir(ws.folder().path()).filePath("gone/tmp_1.html"));
    answers->AnswerMessage(ui::MsgResult::Ok, "The table could not be added to the report \"Report 1\"")
        .AnswerSaveFile(QDir(ws.folder().path()).filePath("so.xlsx"))
        .AnswerOpenDocument(false)
        .AnswerMessage(ui::MsgResult::Ok, "No program opened it");
    WhenShown<frmBenchmarkShowSO>([](frmBenchmarkShowSO* window) {
        ChooseReport(1);
        window->ToolbarButton("AddToReport")->trigger();
        ChooseReport(2);
        window->ToolbarButton("AddToReport")->trigger();
        window->ToolbarButton("excel")->trigger();
        window->close();
    });
    screening->ShowBenchmarkValues(Soil, {"Zinc"}, ws.db());
    EXPECT_EQ(Modified(*screening), QList<long>({2}));
}

// An empty cell is said under the grid: the analyte, the table and the sources it holds no value
// of; the notes follow the ticked columns, in every display, and go into a report with the table.
TEST_F(BenchmarkWindows, TheNotesSayWhichSourcesTheTableHoldsNoValueOfForAnAnalyte)
{
    auto screening = NewScreening();
    HandOverReports(*screening);
    const QString table = QString::fromLatin1(kSoilBenchmarks);
    ws.db().Execute("ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN [MTCA Soil Biota] DOUBLE");
    ws.SetSoilValue("Zinc", "MTCA Soil Biota", dao::Value(200.0));
    // An empty text, as a table copied from a file may hold one, is no value either.
    ws.SetSoilValue("4,4'-DDT", "MTCA Soil Biota", dao::Value(""));
    modDatabaseRoutines::WriteStringArrayToColumn(ws.db(), QString::fromLatin1(kBenchmarkHierarchies), "Soil Choices",
                                                  runtime::Array1<QString>{"Plant Benchmark", "MTCA Soil Biota"});
    const QString ddtPlant = "4,4'-DDT: no value in \"" + table + "\" for \"Plant Benchmark\", so its cell in that "
                             "column is empty.";
    WhenShown<frmBenchmarkShowSO>([&](frmBenchmarkShowSO* window) {
        EXPECT_FALSE(window->Notes()->isVisibleTo(window)) << "no column, nothing to say";
        Box(window, "Plant Benchmark")->click();
        EXPECT_EQ(window->Grid()->TextMatrix(0, 3), "Plant Benchmark");
        EXPECT_EQ(window->Grid()->TextMatrix(1, 0), "4,4'-DDT");
        EXPECT_EQ(window->Grid()->TextMatrix(1, 3), "");
        EXPECT_EQ(window->Grid()->TextMatrix(2, 3), "2") << "zinc at 100 against 50";
        EXPECT_TRUE(window->Notes()->isVisibleTo(window));
        EXPECT_EQ(window->Notes()->toPlainText(), ddtPlant);
        EXPECT_LE(window->Grid()->geometry().bottom(), window->Notes()->geometry().top());
        Box(window, "MTCA Soil Biota")->click();
        EXPECT_EQ(window->Notes()->toPlainText(),
                  "4,4'-DDT: no value in \"" + table + "\" for \"Plant Benchmark\", \"MTCA Soil Biota\", so its cells "
                  "in those columns are empty.");
        Box(window, "MTCA Soil Biota")->click();
        Keep(window, "benchmarks-so-notes");
        ChooseReport(1);
        window->ToolbarButton("AddToReport")->trigger();
        Box(window, "Plant Benchmark")->click();
        EXPECT_FALSE(window->Notes()->isVisibleTo(window));
        window->close();
    });
    screening->ShowBenchmarkRatios(Soil, {"Zinc", "4,4'-DDT"}, {100, 1}, ws.db());
    EXPECT_TRUE(ReadText(reportFiles.at(0)).contains(ddtPlant.toHtmlEscaped())) << ReadText(reportFiles.at(0)).toStdString();
}

// A contaminant the medium's table has no row of is named under the table of every display,
// with the medium and the table; asked for alone, the window says so in place of an empty table.
TEST_F(BenchmarkWindows, AContaminantWithoutABenchmarkIsNamedAndAloneSaysSoInsteadOfATable)
{
    // Cadmium as the shipped soil table has it: no row. Biota never had one.
    for (const char* table : {kSurfaceWaterBenchmarks, kSedimentBenchmarks, kSoilBenchmarks})
        ws.DeleteRecords(QString::fromLatin1(table), "Analyte", "Cadmium");
    struct Medium {
        qint32 media;
        const char* name;
        const char* table;
    };
    const Medium media[] = {{SurfaceWater, "surface water", kSurfaceWaterBenchmarks},
                            {Sediment, "sediment", kSedimentBenchmarks},
                            {Soil, "soil", kSoilBenchmarks},
                            {Biota, "biota", kBiotaBenchmarks}};
    struct Display {
        BenchmarkDisplay display;
        const char* alone;  // how the statement ends
    };
    const Display displays[] = {{BenchmarkDisplay::Values, "there is no benchmark to show"},
                                {BenchmarkDisplay::Screens, "its concentration is not screened"},
                                {BenchmarkDisplay::Ratios, "no ratio of its concentration is computed"}};
    const auto show = [&](IEcoBenchmarkWindows& screening, BenchmarkDisplay display, qint32 medium,
                          const runtime::Array1<QString>& analytes) {
        runtime::Array1<double> concentrations;
        for (long i = 1; i <= analytes.UBound(); ++i)
            concentrations.Append(10.0 * double(i));
        if (display == BenchmarkDisplay::Values)
            screening.ShowBenchmarkValues(medium, analytes, ws.db());
        else if (display == BenchmarkDisplay::Screens)
            screening.ShowBenchmarkScreens(medium, analytes, concentrations, ws.db());
        else
            screening.ShowBenchmarkRatios(medium, analytes, concentrations, ws.db());
    };
    for (const Medium& m : media)
        for (const Display& d : displays) {
            SCOPED_TRACE(std::string(m.name) + " display " + std::to_string(int(d.display)));
            const QString table = QString::fromLatin1(m.table);
            auto screening = NewScreening();
            WhenShown<frmBenchmarkShow>([&](frmBenchmarkShow* window) {
                EXPECT_TRUE(window->Grid()->isVisibleTo(window));
                EXPECT_EQ(window->Grid()->Rows(), 2) << "zinc's row alone";
                EXPECT_EQ(window->Grid()->TextMatrix(1, 0), "Zinc");
                EXPECT_TRUE(window->Notes()->isVisibleTo(window));
                EXPECT_EQ(window->Notes()->toPlainText(),
                          "Cadmium: \"" + table + "\" holds no " + m.name + " benchmark of it, so it has no row in "
                          "this table.");
                if (m.media == Soil && d.display == BenchmarkDisplay::Values)
                    Keep(window, "benchmarks-so-without-benchmark");
                window->close();
            });
            show(*screening, d.display, m.media, {"Zinc", "Cadmium"});

            WhenShown<frmBenchmarkShow>([&](frmBenchmarkShow* window) {
                EXPECT_FALSE(window->Grid()->isVisibleTo(window));
                EXPECT_TRUE(window->Notes()->isVisibleTo(window));
                EXPECT_EQ(window->Notes()->toPlainText(), "Cadmium has no " + QString::fromLatin1(m.name) +
                                                              " benchmark: \"" + table +
                                                              "\" holds no value of it, so " + d.alone + ".");
                // In the table's place: from under the frame to the window's foot.
                EXPECT_LT(window->Notes()->geometry().top() - window->BenchmarkFrame()->geometry().bottom(), 40);
                EXPECT_EQ(window->Notes()->geometry().bottom(), window->height() - 1);
                // Ticking a source changes nothing of it.
                if (!window->BenchmarkBoxes().isEmpty()) {
                    window->BenchmarkBoxes().front()->click();
                    EXPECT_FALSE(window->Grid()->isVisibleTo(window));
                }
                if (m.media == Soil && d.display == BenchmarkDisplay::Values)
                    Keep(window, "benchmarks-so-cadmium-alone");
                window->close();
            });
            show(*NewScreening(), d.display, m.media, {"Cadmium"});
        }
}

TEST_F(BenchmarkWindows, AFreshObjectHoldsNothingAndASoilViewTakesTheConstantsAsRead)
{
    EcoBenchmarkScreening screening;
    EXPECT_EQ(screening.NumberOfModifiedReports(), 0);
    EXPECT_EQ(screening.WaterType(), 0);
    EXPECT_EQ(screening.Hardness(), 0);
    EXPECT_EQ(screening.pH(), 0);
    EXPECT_EQ(screening.OrganicCarbonSediment(), 0);
    EXPECT_EQ(screening.OrganicCarbonSoil(), 0);
    answers->AnswerMessage(ui::MsgResult::Ok, "Valid Range for Hardness").AnswerMessage(ui::MsgResult::Ok,
                                                                                       "Valid Values for Water Type");
    screening.SetHardness(500);
    screening.SetWaterType(2);
    EXPECT_EQ(screening.Hardness(), 100);
    EXPECT_EQ(screening.WaterType(), 0);

    // A soil view reads the constants without checking them and writes none back.
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "Hardness", "Value", dao::Value("0"));
    WhenShown<frmBenchmarkShowSO>([](frmBenchmarkShowSO* window) { window->close(); });
    screening.ShowBenchmarkScreens(Soil, {"Zinc"}, {3}, ws.db());
    EXPECT_EQ(screening.Hardness(), 0);
    EXPECT_EQ(screening.pH(), 7.8);
    EXPECT_EQ(StoredParameter("Hardness"), 0);
}

TEST_F(BenchmarkWindows, AnotherMediumCodeOpensNothingAndWritesNothing)
{
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "Hardness", "Value", dao::Value("55"));
    auto screening = NewScreening();
    screening->ShowBenchmarkScreens(3, {"Zinc"}, {1}, ws.db());
    EXPECT_EQ(screening->NumberOfModifiedReports(), 0);
    EXPECT_EQ(StoredParameter("Hardness"), 55);
}

// Each window offers the benchmark columns its medium's table holds a value in, whatever their
// source, and leaves out a source without one.
TEST_F(BenchmarkWindows, EachWindowOffersTheSourcesItsTableHoldsAndSaysWhenNoReportIsOpen)
{
    // A source the database lists and has a column for but no value in: not offered.
    ws.db().Execute("UPDATE [Ecological SW Benchmarks] SET [Tier II SAV] = NULL");
    // A medium without any value: the frame says so.
    ws.db().Execute("UPDATE [Ecological BIO Benchmarks] SET [Wildlife NOAEL] = NULL");
    // A source the window has never heard of, with values: offered.
    ws.db().Execute("ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN [MTCA Soil Biota] DOUBLE");
    ws.SetSoilValue("Zinc", "MTCA Soil Biota", dao::Value(200.0));
    modDatabaseRoutines::WriteStringArrayToColumn(ws.db(), QString::fromLatin1(kBenchmarkHierarchies), "Soil Choices",
                                                  runtime::Array1<QString>{"Plant Benchmark", "MTCA Soil Biota"});
    struct Case {
        qint32 media;
        QStringList boxes;
        const char* caption;
        const char* noReport;
    };
    const Case cases[] = {
        {Soil, {"Plant Benchmark", "MTCA Soil Biota"}, "Soil Ecological Benchmark Screening Results", "No report open."},
        {Biota, {}, "Biota Ecological Benchmark Screening Results", "No report open."},
        {Sediment, ecotest::SedimentTypes(), "Sediment Ecological Benchmark Screening Results", "No report is open."},
        {SurfaceWater, {"NAWQC- Acute", "NAWQC- Chronic", "EPA R4- Acute", "EPA R4- Chronic"},
         "Surface Water Ecological Benchmark Screening Results", "No report available."}};
    for (const Case& c : cases) {
        std::unique_ptr<frmBenchmarkShow> window = NewBenchmarkShowWindow(c.media);
        window->setDatabase(&ws.db());
        EXPECT_EQ(Captions(window.get()), c.boxes);
        const auto* none = window->BenchmarkFrame()->findChild<QLabel*>("lblNoBenchmarks");
        EXPECT_EQ(none != nullptr, c.boxes.isEmpty()) << c.media;
        if (none)
            EXPECT_EQ(none->text(), "\"Ecological BIO Benchmarks\" holds no benchmark values to show.");
        Keep(window.get(), QStringLiteral("benchmarks-boxes-%1").arg(c.media));
        answers->AnswerMessage(ui::MsgResult::Ok, QString::fromLatin1(c.noReport));
        modGridOutput::ResultGridOutput output;
        output.grid = window->Grid();
        output.reports = &window->Reports();
        output.noReportMessage = QString::fromLatin1(c.noReport);
        modGridOutput::AddGridToReport(output, window.get());
        EXPECT_EQ(window->NumberOfModifiedReports(), 0);
        EXPECT_EQ(BenchmarkWindowLayoutOf(c.media)->Caption(BenchmarkDisplay::Screens), c.caption);
    }
}

TEST_F(BenchmarkWindows, PhysicalParametersAreCheckedOnOkAndWrittenWhenTheEditorCloses)
{
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "pH", "Value", dao::Value("20"));
    answers->AnswerMessage(ui::MsgResult::Ok, "Valid Range for pH is 0 to 14")
        .AnswerMessage(ui::MsgResult::Ok, "Valid Range for Hardness is 25 to 400")
        .AnswerMessage(ui::MsgResult::Ok, "Valid Range for Hardness is 25 to 400")
        .AnswerMessage(ui::MsgResult::Ok, "Valid Range for pH is 0 to 14");
    auto screening = NewScreening();
    HandOverReports(*screening);
    WhenShown<frmSetPhysicalParameters>([&](frmSetPhysicalParameters* editor) {
        Keep(editor, "physical-parameters");
        EXPECT_EQ(editor->txtpH()->text(), "7.8");
        EXPECT_EQ(editor->Grid()->TextMatrix(3, 1), "7.8");
        EXPECT_FALSE(editor->Grid()->isVisible());
        editor->txtHardness()->clear();
        editor->cmdOK()->click();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->txtHardness()->text(), "100");
        editor->txtHardness()->setText("20");
        editor->txtpH()->setText("15");
        editor->txtOrganicCarbonSoil()->setText("0.2");
        editor->optTotalDissolved(1)->click();
        editor->cmdOK()->click();
        EXPECT_EQ(editor->txtHardness()->text(), "100");
        EXPECT_EQ(editor->txtpH()->text(), "7.8");
        EXPECT_EQ(editor->Grid()->TextMatrix(1, 1), "Dissolved");
        for (int report : {1, 1}) {
            ChooseReport(report);
            editor->ToolbarButton("AddToReport")->trigger();
        }
        editor->ToolbarButton("copy")->trigger();
        editor->txtHardness()->setText("100.0");
        editor->cmdOK()->click();
    });
    screening->SetPhysicalParameters(ws.db());
    EXPECT_EQ(Modified(*screening), QList<long>({1}));
    EXPECT_TRUE(ReadText(reportFiles.at(0)).contains("<br><b>Physical Parameters</b>"));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Parameter\tValue\tUnits\nWater Analysis Type\t"));
    EXPECT_EQ(StoredParameter("Hardness"), 100);
    EXPECT_EQ(StoredParameter("pH"), 7.8);
    EXPECT_EQ(StoredParameter("Water Type"), 1);
    EXPECT_EQ(StoredParameter("Soil Organic Carbon content"), 0.2);
}

TEST_F(BenchmarkWindows, ResetValuesThenTheCloseBoxKeepsWhatWasStoredAndAMissingRowIsNamed)
{
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "Hardness", "Value", dao::Value("55"));
    ws.DeleteRecords(QString::fromLatin1(kPhysicalParameters), "Parameter", "pH");
    // The missing pH reads as 0 and is replaced by 7.8; then the one missing row is named.
    answers->AnswerMessage(ui::MsgResult::Ok, "Valid Range for pH is 0 to 14")
        .AnswerMessage(ui::MsgResult::Ok, "has no row \"pH\", so its value was not saved");
    auto screening = NewScreening();
    WhenShown<frmSetPhysicalParameters>([&](frmSetPhysicalParameters* editor) {
        EXPECT_EQ(editor->txtHardness()->text(), "55");
        editor->cmdResetDefault()->click();
        EXPECT_EQ(editor->txtHardness()->text(), "100");
        EXPECT_EQ(editor->Grid()->TextMatrix(2, 1), "100");
        editor->close();
    });
    screening->SetPhysicalParameters(ws.db());
    EXPECT_EQ(StoredParameter("Hardness"), 55);
    EXPECT_EQ(StoredParameter("Sediment Organic Carbon content"), 0.01);
}

// A site constant the workspace holds no number for is out of range like any other: every window
// that takes one gives the range message before it opens and shows the default, an emptied box
// applied gives the message again and shows the default, and the default is what is stored. The
// editor with all five rows empty is the editor on the shipped data: four range messages, since
// a water type without a number is the total form.
TEST_F(BenchmarkWindows, ASiteConstantWithoutANumberGetsItsRangeMessageAndItsDefaultInEveryWindow)
{
    const QString table = QString::fromLatin1(kPhysicalParameters);
    const QString hardness = "Valid Range for Hardness is 25 to 400";
    const QString ph = "Valid Range for pH is 0 to 14";
    const QString carbon = "Valid Range for Organic Carbon Content is 0.0001 to 0.3";
    const struct {
        const char* name;
        QStringList emptyRows;
        QStringList told;  // before the window opens, then on applying the emptied boxes
        std::function<void(IEcoBenchmarkWindows&)> open;
    } cases[] = {
        // A water type without a number is 0, the total form: a valid choice, so no message.
        {"surface water", {"Water Type", "Hardness", "pH"}, {hardness, ph, hardness, ph},
         [this](IEcoBenchmarkWindows& s) { s.ShowBenchmarkRatios(SurfaceWater, {"Cadmium", "Zinc"}, {0.001, 0.2}, ws.db()); }},
        // The result object and the window each check the fraction.
        {"sediment", {"Sediment Organic Carbon content"}, {carbon, carbon, carbon},
         [this](IEcoBenchmarkWindows& s) { s.ShowBenchmarkScreens(Sediment, {"Pyrene"}, {3}, ws.db()); }},
        {"editor",
         {"Water Type", "Hardness", "pH", "Sediment Organic Carbon content", "Soil Organic Carbon content"},
         {hardness, ph, carbon, carbon, hardness, ph, carbon, carbon},
         [this](IEcoBenchmarkWindows& s) { s.SetPhysicalParameters(ws.db()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& row : c.emptyRows)
            ws.SetCell(table, "Parameter", row, "Value", dao::Value());
        for (const QString& text : c.told)
            answers->AnswerMessage(ui::MsgResult::Ok, text);
        QStringList opened;
        const auto emptyAndApply = [&](QWidget* window, std::initializer_list<QLineEdit*> edits, QPushButton* apply) {
            for (QLineEdit* edit : edits) {
                opened << edit->text();
                edit->clear();
            }
            apply->click();
            for (QLineEdit* edit : edits)
                EXPECT_FALSE(edit->text().isEmpty()) << edit->objectName().toStdString();
            Keep(window, QStringLiteral("empty-constants-%1").arg(QString(c.name).replace(' ', '-')));
        };
        // Only the window this case opens is answered: a poll left waiting would outlive the case.
        if (c.emptyRows.size() == 3)
            WhenShown<frmBenchmarkShowSW>([&](frmBenchmarkShowSW* w) {
                EXPECT_TRUE(w->optTotalDissolved(0)->isChecked());
                Box(w, "NAWQC- Acute")->click();
                // The ratio against the criterion at the default hardness of 100.
                EXPECT_FALSE(w->Grid()->TextMatrix(1, 3).isEmpty());
                emptyAndApply(w, {w->txtHardness(), w->txtpH()}, w->cmdRecalculate());
                EXPECT_EQ(w->txtHardness()->text(), "100");
                EXPECT_EQ(w->txtpH()->text(), "7.8");
                w->close();
            });
        else if (c.emptyRows.size() == 1)
            WhenShown<frmBenchmarkShowSD>([&](frmBenchmarkShowSD* w) {
                emptyAndApply(w, {w->txtOrganicCarbon()}, w->cmdRecalculate());
                EXPECT_EQ(w->txtOrganicCarbon()->text(), "0.01");
                w->close();
            });
        else
            WhenShown<frmSetPhysicalParameters>([&](frmSetPhysicalParameters* w) {
                emptyAndApply(w,
                              {w->txtHardness(), w->txtpH(), w->txtOrganicCarbonSediment(), w->txtOrganicCarbonSoil()},
                              w->cmdOK());
                EXPECT_TRUE(w->isVisible()) << "the defaults stay in view";
                EXPECT_EQ(w->Grid()->TextMatrix(2, 1), "100");
                EXPECT_EQ(w->Grid()->TextMatrix(4, 1), "0.01");
                w->cmdOK()->click();
            });
        auto screening = NewScreening();
        c.open(*screening);
        // The boxes opened on the defaults that replaced the missing numbers.
        const QStringList defaults = c.emptyRows.size() == 1 ? QStringList{"0.01"}
                                     : c.emptyRows.size() == 3 ? QStringList{"100", "7.8"}
                                                               : QStringList{"100", "7.8", "0.01", "0.01"};
        EXPECT_EQ(opened, defaults);
        EXPECT_TRUE(answers->Failures().isEmpty()) << answers->Failures().join('\n').toStdString();
        EXPECT_EQ(answers->PendingAnswers(), 0);
        // The defaults are stored in place of the missing numbers.
        for (const QString& row : c.emptyRows) {
            const double expected = row == "Water Type" ? 0 : row == "Hardness" ? 100 : row == "pH" ? 7.8 : 0.01;
            EXPECT_EQ(StoredParameter(row), expected) << row.toStdString();
        }
    }
}

TEST_F(BenchmarkWindows, OutputEscapesForTheReportAndDoublesQuotesInTheFile)
{
    ui::EditableGrid grid;
    grid.SetCols(3);
    grid.SetRows(2);
    const QStringList cells{"Analyte", "Note", "Value", "Zinc", "say \"high\" <1,5>", "120"};
    for (int i = 0; i < cells.size(); ++i)
        grid.SetTextMatrix(i / 3, i % 3, cells.at(i));
    const QString csv = QDir(ws.folder().path()).filePath("out.csv");
    ASSERT_TRUE(modGridOutput::WriteGridToCSVFile(grid, csv));
    EXPECT_EQ(ReadText(csv), "\"Analyte\",Note,Value\r\n\"Zinc\",\"say \"\"high\"\" <1,5>\",120\r\n");
    const QString report = QDir(ws.folder().path()).filePath("new.html");
    QString error;
    ASSERT_TRUE(modGridOutput::AppendGridToHTMLReport(report, "Soil & <Benchmarks>", grid, error)) << error.toStdString();
    const QString html = ReadText(report);
    EXPECT_TRUE(html.startsWith("<br><b>Soil &amp; &lt;Benchmarks&gt;</b>\r\n<table width= 300 border= 1 > \r\n"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<td>say &quot;high&quot; &lt;1,5&gt;</td>") ||
                html.contains("<td>say \"high\" &lt;1,5&gt;</td>"))
        << html.toStdString();
    // A second grid goes after the first.
    ASSERT_TRUE(modGridOutput::AppendGridToHTMLReport(report, "Again", grid, error));
    EXPECT_EQ(ReadText(report).count("<table width="), 2);
}

TEST_F(BenchmarkWindows, PrintedPagesCarryThirtyRowsAndAHeaderAloneEndsAnEmptyDocument)
{
    struct Case {
        int dataRows;
        int pages;
    };
    for (const Case& c : {Case{30, 1}, Case{31, 2}, Case{0, 0}}) {
        ui::EditableGrid grid;
        grid.SetCols(2);
        grid.SetRows(c.dataRows + 1);
        grid.SetFixedRows(1);
        for (int r = 0; r <= c.dataRows; ++r)
            grid.SetTextMatrix(r, 0, QStringLiteral("r%1").arg(r));
        draw::RecordingSurface printer(2000, 3000, true);
        modGridOutput::PrintGridInPages(grid, printer);
        EXPECT_EQ(printer.RecordsOf(draw::Event::NewPage).size(), std::size_t(std::max(c.pages - 1, 0)))
            << c.dataRows;
        EXPECT_EQ(printer.RecordsOf(draw::Event::EndDocument).size(), 1u) << c.dataRows;
    }
}

}  // namespace
