#include "ecological/EcologicalComponent.h"
#include "ecological/IEcoBenchmarkScreening.h"
#include "ecological/IEcoRisk.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/forms/EcoChoiceForms.h"
#include "ecological/forms/modFormUtilities.h"
#include "ecological/forms/tests/EcoFormsFixture.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace ecological;
using ecoforms::Keep;

namespace {

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Selects an entry of a list as the user does, by clicking it.
void ClickEntry(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

QStringList SavedColumn(dao::Database& database, const QString& column)
{
    runtime::Array1<QString> values;
    bool ok = false;
    modDatabaseRoutines::RetrieveNonEmptyFieldValues(database, QString::fromLatin1(kBenchmarkHierarchies), column,
                                                     values, ok);
    return ok ? ToStringList(values) : QStringList();
}

using ChoiceForms = ecoforms::EcoFormsFixture;

TEST_F(ChoiceForms, ClassesAreCreatedByIdentifierAndTheirMessagesAreMessageBoxes)
{
    QString error;
    EXPECT_NE(com::CreateObject<IEcoBenchmarkScreening>(QString::fromLatin1(kEcoBenchmarkScreeningClassId), &error),
              nullptr)
        << error.toStdString();
    EXPECT_NE(com::CreateObject<IEcoRisk>(QString::fromLatin1(kEcoRiskClassId), &error), nullptr)
        << error.toStdString();
    answers->AnswerMessage(ui::MsgResult::Ok, "Invalid Media Type.");
    auto screening = com::CreateObject<IEcoBenchmarkScreening>(QString::fromLatin1(kEcoBenchmarkScreeningClassId));
    double value = 1;
    bool exists = true, changed = true, cancelled = false;
    screening->RetrieveBenchmarkValue(ws.db(), 3, "Zinc", "Plant Benchmark", value, exists, changed, cancelled);
    EXPECT_FALSE(exists);
}

TEST_F(ChoiceForms, BenchmarkListBuiltInTheHierarchyWindow)
{
    auto screening = com::CreateObject<IEcoBenchmarkScreening>(QString::fromLatin1(kEcoBenchmarkScreeningClassId));
    WhenShown<frmBenchmarkScreening>([](frmBenchmarkScreening* form) {
        EXPECT_EQ(form->windowTitle(), "Ecological Benchmark Screening");
        EXPECT_TRUE(form->optOneSource()->isChecked());
        EXPECT_EQ(form->cmbChoices()->currentText(), "NAWQC- Acute");
        Click(form->optPrioritisedList());
        Keep(form, "eco-benchmark-screening");
        Click(form->cmdOK());
    });
    WhenShown<frmBenchmarkHierarchy>([](frmBenchmarkHierarchy* form) {
        EXPECT_EQ(Items(form->lstSource()), (QStringList{"EPA R4- Acute", "NAWQC- Acute", "Tier II SAV"}));
        EXPECT_EQ(Items(form->lstOrdered()), (QStringList{"NAWQC- Chronic", "EPA R4- Chronic"}));
        ClickEntry(form->lstSource(), "Tier II SAV");
        Click(form->cmdAdd());
        ClickEntry(form->lstOrdered(), "Tier II SAV");
        Click(form->cmdUp());
        ClickEntry(form->lstOrdered(), "NAWQC- Chronic");
        Click(form->cmdRemove());
        EXPECT_EQ(Items(form->lstSource()), (QStringList{"EPA R4- Acute", "NAWQC- Acute", "NAWQC- Chronic"}));
        EXPECT_EQ(Items(form->lstOrdered()), (QStringList{"Tier II SAV", "EPA R4- Chronic"}));
        Keep(form, "eco-benchmark-hierarchy");
        Click(form->cmdOK());
    });
    QString type = "before";
    double value = 0;
    bool cancelled = false, exists = false;
    screening->PlexaRetrieveBenchmarkValue(ws.db(), SurfaceWater, "Zinc", type, value, cancelled, exists, true, true);
    EXPECT_EQ(type, "Tier II SAV");
    EXPECT_TRUE(exists);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(SavedColumn(ws.db(), "Surface Water"), (QStringList{"Tier II SAV", "EPA R4- Chronic"}));
}

TEST_F(ChoiceForms, CancelledHierarchyReturnsToTheChoiceWhichTheCloseBoxCancels)
{
    auto screening = com::CreateObject<IEcoBenchmarkScreening>(QString::fromLatin1(kEcoBenchmarkScreeningClassId));
    WhenShown<frmBenchmarkScreening>([](frmBenchmarkScreening* form) {
        Click(form->optPrioritisedList());
        Click(form->cmdOK());
    });
    WhenShown<frmBenchmarkHierarchy>([](frmBenchmarkHierarchy* form) {
        ClickEntry(form->lstSource(), "Tier II SAV");
        Click(form->cmdAdd());
        Click(form->cmdCancel());
        // The choice comes back as the user left it; its close box ends the question.
        WhenShown<frmBenchmarkScreening>([](frmBenchmarkScreening* again) {
            EXPECT_TRUE(again->optPrioritisedList()->isChecked());
            again->close();
        });
    });
    QString type = "before";
    double value = 0;
    bool cancelled = false, exists = false;
    screening->PlexaRetrieveBenchmarkValue(ws.db(), SurfaceWater, "Zinc", type, value, cancelled, exists, true, true);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(type, "before");
    EXPECT_EQ(SavedColumn(ws.db(), "Surface Water"), (QStringList{"NAWQC- Chronic", "EPA R4- Chronic"}));
}

TEST_F(ChoiceForms, TrvChosenFromOneSourceByKeyboard)
{
    auto risk = com::CreateObject<IEcoRisk>(QString::fromLatin1(kEcoRiskClassId));
    WhenShown<frmTRVSelection>([](frmTRVSelection* form) {
        EXPECT_EQ(form->windowTitle(), "Ecological TRV Selection");
        EXPECT_TRUE(form->optOneSource()->isChecked());
        EXPECT_EQ(form->cmbChoices()->currentText(), "Mammal NOAEL");
        form->cmbChoices()->setFocus();
        QTest::keyClick(form->cmbChoices(), Qt::Key_Down);
        Keep(form, "eco-trv-selection");
        Click(form->cmdOK());
    });
    QString type;
    double value = 0;
    bool cancelled = false, exists = false;
    risk->PlexaRetrieveTRVValue(ws.db(), Soil, "Zinc", type, value, cancelled, exists, true, true);
    EXPECT_EQ(type, "Avian NOAEL");
    EXPECT_EQ(value, 14.5);
}

TEST_F(ChoiceForms, TrvOrderSavedFromTheHierarchyWindow)
{
    auto risk = com::CreateObject<IEcoRisk>(QString::fromLatin1(kEcoRiskClassId));
    WhenShown<frmTRVSelection>([](frmTRVSelection* form) {
        Click(form->optPrioritisedList());
        Click(form->cmdOK());
    });
    WhenShown<frmTRVHierarchy>([](frmTRVHierarchy* form) {
        // The saved soil order is a benchmark order: no TRV type of it is offered on the right.
        EXPECT_EQ(Items(form->lstSource()), (QStringList{"Avian NOAEL", "Mammal NOAEL"}));
        EXPECT_TRUE(Items(form->lstOrdered()).isEmpty());
        ClickEntry(form->lstSource(), "Mammal NOAEL");
        Click(form->cmdAdd());
        Click(form->cmdAdd());  // the left list's first entry was selected after the move
        Keep(form, "eco-trv-hierarchy");
        Click(form->cmdOK());
    });
    QString type;
    double value = 0;
    bool cancelled = false, exists = false;
    risk->PlexaRetrieveTRVValue(ws.db(), Soil, "4,4'-DDT", type, value, cancelled, exists, true, true);
    EXPECT_EQ(type, "Mammal NOAEL");
    EXPECT_EQ(value, 0.8);
    EXPECT_EQ(SavedColumn(ws.db(), "Soil"), (QStringList{"Mammal NOAEL", "Avian NOAEL"}));
}

TEST_F(ChoiceForms, ReceptorWindowChoosesSpeciesExposureTypeAndPathways)
{
    auto risk = com::CreateObject<IEcoRisk>(QString::fromLatin1(kEcoRiskClassId));
    WhenShown<frmSelectTerrestrialPathways>([](frmSelectTerrestrialPathways* form) {
        EXPECT_EQ(form->windowTitle(), "Terrestrial Dose Calculation");
        EXPECT_EQ(form->cmbSpeciesChoices()->currentText(), ecotest::kRobin);
        EXPECT_EQ(form->cmbSexAge()->currentText(), "SSL");
        for (int p = 0; p < 4; ++p)
            EXPECT_FALSE(form->chkExpPathways(p)->isChecked());
        form->cmbSpeciesChoices()->setFocus();
        QTest::keyClick(form->cmbSpeciesChoices(), Qt::Key_Down);
        form->cmbSexAge()->setFocus();
        QTest::keyClick(form->cmbSexAge(), Qt::Key_End);
        Click(form->chkExpPathways(1));
        Keep(form, "eco-terrestrial-pathways");
        Click(form->cmdOK());
    });
    QString species, sexAge, text;
    runtime::Array1<bool> flags;
    runtime::Array1<double> doses;
    bool cancelled = true;
    risk->RetrieveDailyDose("Zinc", {10}, ws.db(), species, sexAge, text, flags, doses, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(species, ecotest::kShrew);
    EXPECT_EQ(sexAge, "Male");
    EXPECT_EQ(text, " Soil Ingestion (OK)");
    EXPECT_EQ(flags, (runtime::Array1<bool>{false, true, false, false}));
    // Shrew, male: food ingestion rate 0.5 x 1.2, soil fraction 0.1.
    EXPECT_NEAR(doses(1), 0.5 * 1.2 * 10 * 0.1, 1e-12);
}

TEST_F(ChoiceForms, ReceptorWindowClosedIsCancelled)
{
    auto risk = com::CreateObject<IEcoRisk>(QString::fromLatin1(kEcoRiskClassId));
    WhenShown<frmSelectTerrestrialPathways>([](frmSelectTerrestrialPathways* form) {
        Click(form->chkExpPathways(0));
        form->close();
    });
    QString species, sexAge, text = "kept";
    runtime::Array1<bool> flags;
    runtime::Array1<double> doses;
    bool cancelled = false;
    risk->RetrieveDailyDose("Zinc", {10, 20}, ws.db(), species, sexAge, text, flags, doses, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(species, ecotest::kRobin);
    EXPECT_EQ(sexAge, "SSL");
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(doses, (runtime::Array1<double>{0, 0}));
}

TEST_F(ChoiceForms, SelectedListEntriesAndFileDialogInFolder)
{
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.addItems({"a", "b", "c", "d", "e"});
    for (int i : {0, 2, 4})
        list.item(i)->setSelected(true);
    runtime::Array1<QString> items;
    RetrieveSelectedListItems(list, items);
    EXPECT_EQ(items, runtime::Array1<QString>::FromVector({"", "a", "c", "e"}, 0));

    answers->CancelOpenFile().AnswerOpenFile("/data/eco_toxdata.mdb");
    QString path = "unchanged";
    bool ok = true;
    const QString filter = "Microsoft Database(.mdb)|*.mdb|All Files (*.*)|*.*|";
    ShowFileDialogInFolder(true, "C:\\benchmarks\\", path, filter, ok, "/install");
    EXPECT_FALSE(ok);
    EXPECT_EQ(path, "unchanged");
    EXPECT_EQ(answers->Questions().back().defaultText, "");
    ShowFileDialogInFolder(true, "eco_toxdata.mdb", path, filter, ok, "/install");
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, "/data/eco_toxdata.mdb");
    EXPECT_EQ(answers->Questions().back().defaultText, "eco_toxdata.mdb");
}

TEST_F(ChoiceForms, EveryButtonOfTheTrvWindowsAndTheirCancels)
{
    auto risk = com::CreateObject<IEcoRisk>(QString::fromLatin1(kEcoRiskClassId));
    WhenShown<frmTRVSelection>([](frmTRVSelection* form) {
        // The window sits in the middle of its screen.
        const QRect screen = form->screen()->geometry();
        EXPECT_EQ(form->frameGeometry().topLeft(),
                  screen.topLeft() + ui::CenteredPosition(screen.size(), form->frameGeometry().size()));
        Click(form->optPrioritisedList());
        Click(form->cmdOK());
    });
    WhenShown<frmTRVHierarchy>([](frmTRVHierarchy* form) {
        ClickEntry(form->lstSource(), "Avian NOAEL");
        Click(form->cmdAdd());
        Click(form->cmdAdd());
        EXPECT_EQ(Items(form->lstOrdered()), (QStringList{"Avian NOAEL", "Mammal NOAEL"}));
        ClickEntry(form->lstOrdered(), "Avian NOAEL");
        Click(form->cmdDown());
        EXPECT_EQ(Items(form->lstOrdered()), (QStringList{"Mammal NOAEL", "Avian NOAEL"}));
        Click(form->cmdDown());  // the last entry stays last
        ClickEntry(form->lstOrdered(), "Mammal NOAEL");
        Click(form->cmdRemove());
        EXPECT_EQ(Items(form->lstSource()), QStringList{"Mammal NOAEL"});
        Click(form->cmdCancel());
        WhenShown<frmTRVSelection>([](frmTRVSelection* again) { Click(again->cmdCancel()); });
    });
    QString type = "before";
    double value = -1;
    bool cancelled = false, exists = false;
    risk->PlexaRetrieveTRVValue(ws.db(), Soil, "Zinc", type, value, cancelled, exists, true, true);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(type, "before");
    EXPECT_EQ(value, -1);
    EXPECT_EQ(SavedColumn(ws.db(), "Soil"), QStringList{"Plant Benchmark"});

    // The receptor window's Cancel: no dose, the goal refused with its message.
    WhenShown<frmSelectTerrestrialPathways>([](frmSelectTerrestrialPathways* form) { Click(form->cmdCancel()); });
    answers->AnswerMessage(ui::MsgResult::Ok, "Unable to derive a PRG value, likely due to missing parameters.");
    QString species, sexAge, text;
    runtime::Array1<bool> flags;
    double prg = -1;
    bool prgExists = true;
    risk->PlexaRetrieveDailyDosePRGforGivenTRV("Zinc", Soil, ws.db(), species, sexAge, 1.0, prg, prgExists, text,
                                               flags, cancelled, true);
    EXPECT_FALSE(prgExists);
    EXPECT_EQ(prg, 0);
}

}  // namespace
