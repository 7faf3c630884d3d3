#include "app/workspace/ProgramState.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcoRiskWindows.h"
#include "ecological/forms/BenchmarkShowForms.h"
#include "ecological/forms/EcoChoiceForms.h"
#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/TerrestrialResultForms.h"
#include "ecological/forms/frmSetTerrModelingContaminantParameters.h"
#include "ecological/forms/frmSetTerrSpeciesExposureParameters.h"
#include "ecological/forms/tests/EcoFormsFixture.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace ecological;
using ecoforms::Keep;

namespace {

QStringList HeaderOf(const ui::EditableGrid* grid)
{
    QStringList texts;
    for (int c = 0; c < grid->Cols(); ++c)
        texts << grid->TextMatrix(0, c);
    return texts;
}

class TerrestrialWindows : public ecoforms::EcoFormsFixture {
protected:
    TerrestrialWindows()
    {
        State().WorkspaceFileName = ws.path();
        risk = com::CreateObject<IEcoRiskWindows>(QString::fromLatin1(kEcoRiskClassId));
        EXPECT_TRUE(risk);
    }

    void HandOverOneReport()
    {
        report = QDir(ws.folder().path()).filePath("tmp_1.html");
        risk->setHTMLReportID(1);
        risk->setHTMLReportDirectories(1, ws.folder().path());
        risk->setHTMLReportFiles(1, report);
        risk->setHTMLReportNames(1, "Site report");
    }

    QList<long> Modified() const
    {
        QList<long> reports;
        for (long i = 1; i <= risk->NumberOfModifiedReports(); ++i) {
            long r = 0;
            risk->ModifiedReports(i, r);
            reports << r;
        }
        return reports;
    }

    std::shared_ptr<IEcoRiskWindows> risk;
    QString report;
};

TEST_F(TerrestrialWindows, TheDoseWindowFollowsPathwaysSpeciesAndSexAge)
{
    HandOverOneReport();
    WhenShown<frmShowTerrDailyExposureDose>([this](frmShowTerrDailyExposureDose* window) {
        EXPECT_EQ(window->windowTitle(), "Terrestrial Daily Exposure Dose (mg/kg)/day");
        EXPECT_EQ(window->cmbSpeciesChoices()->currentText(), ecotest::kRobin);
        EXPECT_EQ(window->cmbSexAge()->currentText(), "SSL");
        EXPECT_EQ(HeaderOf(window->Grid()), QStringList({"Analyte", "Concentration"}));
        window->PathwayBoxes().at(1)->click();  // soil ingestion
        window->PathwayBoxes().at(4)->click();  // the total
        EXPECT_EQ(HeaderOf(window->Grid()), QStringList({"Analyte", "Concentration", "Soil Ingestion", "Total Dose"}));
        const QString ssl = window->Grid()->TextMatrix(1, 2);
        window->cmbSexAge()->setCurrentText("Juvenile");
        EXPECT_EQ(window->SexAgeSelected(), "Juvenile");
        EXPECT_NE(window->Grid()->TextMatrix(1, 2), ssl) << "the juvenile table scales the rates";
        window->cmbSpeciesChoices()->setCurrentText(ecotest::kShrew);
        EXPECT_EQ(window->SpeciesSelected(), ecotest::kShrew);
        EXPECT_EQ(window->SexAgeSelected(), "Juvenile");
        window->PathwayBoxes().at(1)->click();
        EXPECT_EQ(HeaderOf(window->Grid()), QStringList({"Analyte", "Concentration", "Total Dose"}));
        Keep(window, "terrestrial-daily-dose");
        for (int i = 0; i < 2; ++i) {
            WhenShown<frmHTMLOptions>([](frmHTMLOptions* chooser) { chooser->OkButton()->click(); });
            window->ToolbarButton("AddToReport")->trigger();
        }
        window->close();
    });
    risk->ShowDailyExposureDose(Soil, {"Zinc", "Cadmium"}, {100, 4}, ws.db());
    EXPECT_EQ(Modified(), QList<long>({1}));
    QFile appended(report);
    ASSERT_TRUE(appended.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(appended.readAll()).count("<br><b>Terrestrial Daily Exposure Dose</b>"), 2);
}

// A species that lacks a value, or holds one out of its range: each "NA" has its reason under the
// grid, in the words of the Point Dose map, and in a report of the table; the total is not
// computed. The concentration shows in the grid's number format, whole, and copies as shown.
TEST_F(TerrestrialWindows, TheDoseWindowSaysUnderItsGridWhyACellIsNotComputed)
{
    HandOverOneReport();
    const QString ssl = ExposureTableOfClass("SSL");
    ws.SetCell(ssl, "CommonName", ecotest::kRobin, "Body Weight (kg)", dao::Value());
    ws.SetSpeciesValue(ssl, ecotest::kRobin, "Adherence Factor", 5e-3);
    const QString note = "The daily dose of Zinc for American Robin (SSL) could not be calculated: \"Body Weight "
                         "(kg)\" of American Robin is empty in \"" + ssl + "\" (Soil Ingestion, Dermal Contact); "
                         "\"Adherence Factor\" of American Robin is 0.005 in \"" + ssl + "\", outside the range of 0 "
                         "to 0.001 kg/ cm^2, where 1 mg/cm^2 is 1E-6 kg/cm^2 (Dermal Contact).  Enter the values "
                         "under Ecological > Configure Ecological Risk > Set Terrestrial Exposure Parameters.";
    WhenShown<frmShowTerrDailyExposureDose>([&](frmShowTerrDailyExposureDose* window) {
        EXPECT_FALSE(window->Notes()->isVisibleTo(window));
        window->PathwayBoxes().at(1)->click();  // soil ingestion
        window->PathwayBoxes().at(2)->click();  // dermal contact
        window->PathwayBoxes().at(4)->click();  // the total
        EXPECT_EQ(window->Grid()->TextMatrix(1, 1), "518.5094");
        EXPECT_GE(window->Grid()->ColWidth(1), window->Grid()->fontMetrics().horizontalAdvance("518.5094"));
        EXPECT_EQ(window->Grid()->TextMatrix(1, 2), "NA");
        EXPECT_EQ(window->Grid()->TextMatrix(1, 3), "NA");
        EXPECT_EQ(window->Grid()->TextMatrix(1, 4), "Not computed");
        EXPECT_TRUE(window->Notes()->isVisibleTo(window));
        EXPECT_EQ(window->Notes()->toPlainText(), note);
        Keep(window, "terrestrial-daily-dose-not-computed");
        for (int i = 0; i < 2; ++i) {
            window->ToolbarButton("copy")->trigger();
            EXPECT_TRUE(QApplication::clipboard()->text().contains("\nZinc\t518.5094\tNA\tNA\tNot computed\n"))
                << QApplication::clipboard()->text().toStdString();
        }
        WhenShown<frmHTMLOptions>([](frmHTMLOptions* chooser) { chooser->OkButton()->click(); });
        window->ToolbarButton("AddToReport")->trigger();
        // A species whose values are all there has nothing to explain.
        window->cmbSpeciesChoices()->setCurrentText(ecotest::kShrew);
        EXPECT_NE(window->Grid()->TextMatrix(1, 4), "Not computed");
        EXPECT_FALSE(window->Notes()->isVisibleTo(window));
        window->close();
    });
    risk->ShowDailyExposureDose(Soil, {"Zinc"}, {518.509415830392}, ws.db());
    EXPECT_EQ(Modified(), QList<long>({1}));
    EXPECT_TRUE(ecoforms::ReadText(report).contains(note.toHtmlEscaped()));
}

TEST_F(TerrestrialWindows, AClassWhoseTableIsMissingKeepsTheClassShownAndClearsTheGrid)
{
    ws.DropTable(ExposureTableOfClass("Male"));
    answers->AnswerMessage(ui::MsgResult::Ok);
    WhenShown<frmShowTerrDailyExposureDose>([](frmShowTerrDailyExposureDose* window) {
        window->PathwayBoxes().at(4)->click();
        window->cmbSexAge()->setCurrentText("Male");
        EXPECT_EQ(window->cmbSexAge()->currentText(), "SSL");
        EXPECT_EQ(window->SexAgeSelected(), "SSL");
        EXPECT_EQ(window->Grid()->Rows(), 1) << "no dose stays under the class shown";
        window->close();
    });
    risk->ShowDailyExposureDose(Soil, {"Zinc"}, {100}, ws.db());
    EXPECT_EQ(risk->NumberOfModifiedReports(), 0);
}

TEST_F(TerrestrialWindows, OtherMediaAreRefusedWithTheirMessages)
{
    answers->AnswerMessage(ui::MsgResult::Ok, "Invalid media for showing daily exposure dose.")
        .AnswerMessage(ui::MsgResult::Ok, "Invalid media for showing daily exposure dose.")
        .AnswerMessage(ui::MsgResult::Ok, "No TRVs available for surface water.")
        .AnswerMessage(ui::MsgResult::Ok, "No TRV values available for sediment.")
        .AnswerMessage(ui::MsgResult::Ok, "No TRVs available for biota.");
    risk->ShowDailyExposureDose(SurfaceWater, {"Zinc"}, {1}, ws.db());
    risk->ShowDailyRiskRatio(Sediment, {"Zinc"}, {1}, ws.db());
    for (qint32 media : {qint32(SurfaceWater), qint32(Sediment), qint32(Biota), 3})
        risk->ShowTRVValues(media, {"Zinc"}, ws.db());
    EXPECT_EQ(risk->NumberOfModifiedReports(), 0);
}

TEST_F(TerrestrialWindows, TheRiskRatioDividesByTheFirstListedTRVThatExists)
{
    WhenShown<frmTRVSelection>([](frmTRVSelection* choice) {
        choice->optOneSource()->click();
        choice->cmbChoices()->setCurrentText("Avian NOAEL");
        choice->cmdOK()->click();
    });
    WhenShown<frmShowTerrRiskRatio>([](frmShowTerrRiskRatio* window) {
        EXPECT_EQ(window->windowTitle(), "Terrestrial Risk Ratio (mg/kg)/day / (mg/kg)/day");
        EXPECT_EQ(window->PathwayBoxes().at(4)->text(), "Total");
        window->PathwayBoxes().at(4)->click();
        EXPECT_EQ(HeaderOf(window->Grid()), QStringList({"Analyte", "Concentration", "Total"}));
        EXPECT_FALSE(window->Grid()->TextMatrix(1, 2).isEmpty());
        Keep(window, "terrestrial-risk-ratio");
        window->close();
    });
    risk->ShowDailyRiskRatio(Soil, {"Zinc"}, {100}, ws.db());
}

TEST_F(TerrestrialWindows, TheSoilTRVWindowShowsTheTickedTRVColumns)
{
    ws.db().Execute("ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN [Deer mouse NOAEL] DOUBLE");
    ws.SetSoilValue("Zinc", "Deer mouse NOAEL", dao::Value(75.5));
    HandOverOneReport();
    WhenShown<frmTRVShowSO>([](frmTRVShowSO* window) {
        EXPECT_EQ(window->windowTitle(), "Soil Ecological TRV Retrieval (mg/kg)");
        // The TRV columns that hold a value: those the sources list offers and one the window knows.
        QStringList captions;
        for (const QCheckBox* box : window->BenchmarkBoxes())
            captions << box->text();
        EXPECT_EQ(captions, QStringList({"Mammal NOAEL", "Avian NOAEL", "Deer mouse NOAEL"}));
        EXPECT_TRUE(window->ToolbarButton("AddToReport")->isEnabled());
        window->BenchmarkBoxes().at(2)->click();
        EXPECT_EQ(HeaderOf(window->Grid()), QStringList({"Analyte", "Deer mouse NOAEL"}));
        EXPECT_EQ(window->Grid()->TextMatrix(1, 1), "75.5");
        Keep(window, "terrestrial-soil-trvs");
        WhenShown<frmHTMLOptions>([](frmHTMLOptions* chooser) { chooser->OkButton()->click(); });
        window->ToolbarButton("AddToReport")->trigger();
        window->close();
    });
    risk->ShowTRVValues(Soil, {"Zinc"}, ws.db());
    EXPECT_EQ(Modified(), QList<long>({1}));
}

TEST_F(TerrestrialWindows, TheSpeciesEditorChecksSavesAndWarnsAsTheUserWorksIt)
{
    HandOverOneReport();
    const QString notFound = "Picture for species not found.";
    answers->AnswerMessage(ui::MsgResult::Ok, notFound)
        .AnswerMessage(ui::MsgResult::Ok, "Foliage Fraction value is non-numeric or outside the range of zero to one.  "
                                          "The stored value is kept.")
        .AnswerMessage(ui::MsgResult::Ok, "Sum of Foliage, Seed, Earthworm, and Mammal fractions is 1.2.")
        .AnswerMessage(ui::MsgResult::Ok, "Sum of Prey Foliage, Seed, Earthworm, and Soil fractions is 0.")
        .AnswerMessage(ui::MsgResult::Ok, notFound);
    WhenShown<frmSetTerrSpeciesExposureParameters>([](frmSetTerrSpeciesExposureParameters* editor) {
        EXPECT_EQ(editor->windowTitle(), "Set Species-Specific Terrestrial Exposure Parameters");
        EXPECT_EQ(editor->cmbCommonName()->currentText(), ecotest::kRobin);
        EXPECT_EQ(editor->cmbSexAge()->currentText(), "SSL");
        EXPECT_EQ(editor->Grid()->TextMatrix(0, 0), "American Robin parameters for SSL");
        EXPECT_EQ(editor->Grid()->Rows(), 16);
        EXPECT_EQ(editor->Box(1)->text(), "0.3");
        EXPECT_FALSE(editor->Box(11)->isEnabled()) << "no mammal in the diet";
        editor->Box(4)->setText("0.2");
        EXPECT_TRUE(editor->Box(11)->isEnabled());
        editor->Box(1)->setText("1.5");
        editor->cmdSaveChanges()->click();
        EXPECT_EQ(editor->Box(1)->text(), "0.3");
        EXPECT_EQ(editor->Grid()->TextMatrix(5, 1), "0.2");
        Keep(editor, "terrestrial-species-editor");
        for (int i = 0; i < 2; ++i) {
            WhenShown<frmHTMLOptions>([](frmHTMLOptions* chooser) { chooser->OkButton()->click(); });
            editor->ToolbarButton("AddToReport")->trigger();
        }
        // Another class drops what was typed and loads that class's values.
        editor->Box(0)->setText("9");
        editor->cmbSexAge()->setCurrentText("Juvenile");
        EXPECT_EQ(editor->Box(0)->text(), "0.16");
        EXPECT_EQ(editor->Grid()->TextMatrix(0, 0), "American Robin parameters for Juvenile");
        editor->cmdExit()->click();
    });
    risk->SetTerrestrialExposureParameters(ws.db());
    EXPECT_EQ(Modified(), QList<long>({1}));
    QString mammal;
    bool ok = false;
    modDatabaseRoutines::RetrieveStringByKey(ecotest::kRobin, ws.db(), ExposureTableOfClass("SSL"), "CommonName",
                                             "Mammal Fraction", mammal, ok);
    EXPECT_EQ(mammal, ".2");
}

TEST_F(TerrestrialWindows, TheContaminantEditorOpensTheBoxesOfTheChosenModelsAndStoresWhatPasses)
{
    answers->AnswerMessage(ui::MsgResult::Ok, "Seed_BAF value is non-numeric or less than zero.  The stored value is kept.")
        .AnswerMessage(ui::MsgResult::Ok, "No report is open.");
    WhenShown<frmSetTerrModelingContaminantParameters>([](frmSetTerrModelingContaminantParameters* editor) {
        EXPECT_EQ(editor->windowTitle(), "Set Terrestrial Modeling Contaminant Parameters");
        EXPECT_EQ(editor->cmbAnalyteName()->currentText(), "Zinc") << "a name not in the list shows the first";
        EXPECT_TRUE(editor->Option(GroupFoliage, 2)->isChecked());
        EXPECT_FALSE(editor->Box(BoxFoliageBAF)->isEnabled());
        EXPECT_TRUE(editor->Box(BoxFoliageSlope)->isEnabled());
        EXPECT_TRUE(editor->Option(GroupVolatile, 1)->isChecked());
        EXPECT_FALSE(editor->Box(BoxVF)->isEnabled());
        editor->Option(GroupFoliage, 1)->click();
        EXPECT_FALSE(editor->Box(BoxFoliageSlope)->isEnabled()) << "the Kow-based model takes no box";
        editor->Option(GroupVolatile, 0)->click();
        EXPECT_TRUE(editor->Box(BoxVF)->isEnabled());
        editor->Box(BoxVF)->setText("1e-3");
        editor->Box(BoxSeedBAF)->setText("-2");
        editor->cmdOK()->click();
        EXPECT_EQ(editor->Box(BoxVF)->text(), "0.001");
        EXPECT_EQ(editor->Box(BoxSeedBAF)->text(), "0.1");
        EXPECT_EQ(editor->Grid()->TextMatrix(6, 1), "Kow-based model");
        EXPECT_EQ(editor->Grid()->TextMatrix(2, 1), "Volatile");
        Keep(editor, "terrestrial-contaminant-editor");
        editor->ToolbarButton("AddToReport")->trigger();
        editor->cmbAnalyteName()->setCurrentText("Cadmium");
        EXPECT_EQ(editor->Grid()->TextMatrix(0, 0), "Cadmium Parameters");
        editor->cmdExit()->click();
    });
    risk->SetTerrestrialContaminantParameters(ws.db(), "Nowhere");
    EXPECT_EQ(risk->NumberOfModifiedReports(), 0);
    QString volatility;
    bool ok = false;
    modDatabaseRoutines::RetrieveStringByKey("Zinc", ws.db(), QString::fromLatin1(kSoilBenchmarks), "Analyte",
                                             "Volatile?", volatility, ok);
    EXPECT_EQ(volatility, "1");
}

TEST(SpeciesPictures, EverySpeciesOfThePictureListHasAPictureBesideTheProgram)
{
    const QDir folder(QDir(QStringLiteral(PLEXA_PROGRAM_BUILD_FOLDER)).filePath("ecosupport"));
    for (const auto& [species, file] : SpeciesPictures()) {
        EXPECT_FALSE(QImage(folder.filePath(QString::fromLatin1(file))).isNull()) << species;
        EXPECT_EQ(PictureFileOf(QString::fromLatin1(species)), QString::fromLatin1(file));
    }
    EXPECT_EQ(PictureFileOf("Short-tailed Shrew"), "") << "names are compared exactly";
}

}  // namespace
