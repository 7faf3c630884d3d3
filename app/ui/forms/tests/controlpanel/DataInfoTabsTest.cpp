#include "FormsFixture.h"

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/controlpanel/frmDateIntervalChange.h"
#include "app/ui/forms/controlpanel/frmEditDataInterval.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/dataentry/frmShowDuplicateData.h"
#include "platform/ui/EditableGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using ui::MsgResult;

namespace {

// ---------------------------------------------------------------- "Set Date Range"

TEST(DateRangeDialog, DatesComeBackInOrderWithoutTheirTime)
{
    struct Case {
        const char* from;
        const char* to;
        bool ok;
        const char* earlier;
        const char* later;
    } cases[] = {
        {"3/15/2001", "1/2/2001", true, "1/2/2001", "3/15/2001"},
        {"3/15/2001 10:30 PM", "3/16/2001", true, "3/15/2001", "3/16/2001"},
        {"4/1/2001", "4/1/2001", true, "4/1/2001", "4/1/2001"},
        {"", "1/2/2001", false, "", ""},
        {"3/15/2001", "soon", false, "", ""},
        {"2/30/2001", "3/1/2001", false, "", ""},
    };
    for (const Case& k : cases) {
        QString earlier;
        QString later;
        EXPECT_EQ(frmDateIntervalChange::OrderedDates(k.from, k.to, earlier, later), k.ok) << k.from;
        EXPECT_EQ(earlier, k.earlier) << k.from;
        EXPECT_EQ(later, k.later) << k.from;
    }
}

struct DateRangeOnScreen : FormsFixture {};

TEST_F(DateRangeOnScreen, OkCancelAndTheCloseBox)
{
    {
        frmDateIntervalChange dialog;
        QString start = "1/1/2002";
        QString end = "6/30/2002";
        bool ok = false;
        WhenShown<frmDateIntervalChange>([](frmDateIntervalChange* d) {
            EXPECT_EQ(d->Label1()->text(), "Dates range from 1/5/2001 to 6/30/2003.");
            EXPECT_EQ(d->txtFrom()->text(), "1/1/2002");
            Keep(d, "date_range_dialog");
            d->txtFrom()->setText("3/15/2001");
            d->txtTo()->setText("1/2/2001");
            d->Command1()->click();
        });
        dialog.ShowDateChangeForm("1/5/2001", "6/30/2003", start, end, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(start, "1/2/2001");
        EXPECT_EQ(end, "3/15/2001");
        dialog.UnloadDateChangeForm();
    }
    {
        // An invalid date keeps the dialog open; Cancel after it returns false.
        answers->AnswerMessage(MsgResult::Ok, "You must enter valid dates such as (mm/dd/yy).");
        frmDateIntervalChange dialog;
        QString start = "1/1/2002";
        QString end = "6/30/2002";
        bool ok = true;
        WhenShown<frmDateIntervalChange>([](frmDateIntervalChange* d) {
            d->txtFrom()->setText("");
            d->Command1()->click();
            EXPECT_TRUE(d->isVisible()) << "stays open for correction";
            d->Command2()->click();
        });
        dialog.ShowDateChangeForm("1/5/2001", "6/30/2003", start, end, ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(start, "1/1/2002");
        dialog.UnloadDateChangeForm();
    }
    {
        frmDateIntervalChange dialog;
        QString start = "1/1/2002";
        QString end = "6/30/2002";
        bool ok = true;
        WhenShown<frmDateIntervalChange>([](frmDateIntervalChange* d) {
            d->txtFrom()->setText("3/3/2002");
            d->close();
        });
        dialog.ShowDateChangeForm("1/5/2001", "6/30/2003", start, end, ok);
        EXPECT_FALSE(ok) << "the close box is Cancel";
        EXPECT_EQ(start, "1/1/2002");
        EXPECT_EQ(end, "6/30/2002");
        dialog.UnloadDateChangeForm();
    }
}

// ---------------------------------------------------------------- the two tabs on screen

// A soil workspace created and opened through the main window: Lead has a duplicate pair at
// (100, 200) (a detected 12.5 in January, a non-detected 30 in March) and a single sample at
// (150, 250); Zinc two samples. Toolbar keys are recorded instead of drawn.
struct DataAndInfoTabs : FormsFixture {
    frmControlPanel* panel = nullptr;
    QStringList keys;

    void StartWithWorkspace()
    {
        Start();
        ProgramState& s = State();
        const QString csv = folder.write("samples.csv", "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                                        "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                                        "Lead,7439-92-1,100,200,0,30,0,SO,3/1/2003\n"
                                                        "Lead,7439-92-1,150,250,0,8,1,SO,3/1/2003\n"
                                                        "Zinc,7440-66-6,110,220,0,40,1,SO,12/31/2002\n"
                                                        "Zinc,7440-66-6,160,260,0,35,1,SO,4/1/2003\n");
        ASSERT_EQ(CreateAndOpenWorkspace(csv).toStdString(), "");
        panel = main->ControlPanel();
        panel->Connections().buttonClick = [this](const QString& key) { keys << key; };
        for (long i = 1; i <= s.NumberOfContaminants; ++i)
            if (s.ContaminantNames(i) == "Lead")
                s.CurrentContaminantIndex = i;
        s.DuplicatesData->setDuplicateReductionOption(0);
        panel->NewDataQuery();
        keys.clear();
    }

    template <class W>
    W* Find(const char* name)
    {
        W* widget = panel->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(DataAndInfoTabs, ADuplicateOptionRequeriesAndTheInfoTabOpensTheGroupBehindABlueValue)
{
    StartWithWorkspace();
    ProgramState& s = State();
    EXPECT_EQ(s.NumberOfData, 2) << "the single sample and the resolved pair";
    const long n = s.TotalNumberOfImportColumns;

    panel->SSTab1()->setCurrentIndex(0);
    panel->ShowSinglePointID(100.2f, 199.9f, 1, 1);
    auto* grid = panel->grdPointInformation();
    ASSERT_EQ(grid->Rows(), int(n + 2 + 1));
    EXPECT_EQ(grid->TextMatrix(1, 0), "Chemical");
    EXPECT_EQ(grid->TextMatrix(1, 1), "Lead");
    EXPECT_EQ(grid->CellForeColor(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(grid->TextMatrix(n + 1, 0), "Plotted Value");
    Keep(panel, "info_tab_group");

    QString label;
    int rows = 0;
    auto readDuplicateWindow = [&label, &rows](frmShowDuplicateData* w) {
        label = w->Label1()->text();
        rows = w->MSFlexGrid1()->Rows();
        Keep(w, "duplicate_data_window");
        w->close();
    };
    WhenShown<frmShowDuplicateData>(readDuplicateWindow);
    EXPECT_FALSE(panel->grdPointInformation_MouseDown(n + 1, 0)) << "the field column opens nothing";
    EXPECT_TRUE(panel->grdPointInformation_MouseDown(n + 1, 1));
    EXPECT_EQ(label, "All duplicate values were considered. If more than one was available, the maximum value was "
                     "chosen.");
    EXPECT_EQ(rows, 3) << "the heading and both members";

    // "Use most recent value.": a new query, the grid emptied, the group now its March member.
    panel->SSTab1()->setCurrentIndex(1);
    Find<QRadioButton>("optDuplicate(3)")->click();
    EXPECT_EQ(s.DuplicatesData->DuplicateReductionOption(), 3);
    // The set-up draws its first picture and the query then redraws.
    EXPECT_EQ(keys, (QStringList{"DataTool", "DataTool"}));
    EXPECT_EQ(grid->Rows(), 2);
    panel->ShowSinglePointID(100.f, 200.f, 1, 1);
    WhenShown<frmShowDuplicateData>(readDuplicateWindow);
    EXPECT_TRUE(panel->grdPointInformation_MouseDown(3, 1));
    EXPECT_EQ(label, "Only the most recent value(s) was considered. If more than one was available, the maximum value "
                     "was chosen.");
    EXPECT_EQ(rows, 2);

    // A single sample shows its stored fields, none of them blue.
    panel->ShowSinglePointID(150.f, 250.f, 1, 1);
    EXPECT_EQ(grid->TextMatrix(3, 1), "150");
    EXPECT_FALSE(panel->grdPointInformation_MouseDown(3, 1));
    // Nothing under the click: two empty rows.
    panel->ShowSinglePointID(500.f, 500.f, 1, 1);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(s.NumberOfIdentifiedData, 0);
}

TEST_F(DataAndInfoTabs, TheLevelButtonsAndTheDateButtonsOnScreen)
{
    StartWithWorkspace();
    ProgramState& s = State();
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    panel->SSTab1()->setCurrentIndex(1);
    auto* levels = Find<QListWidget>("IntervaList");
    const int before = levels->count();
    const double last = s.XDataLevels(s.XDataLevels.UBound());

    // New with Cancel, then with a level beyond the last: the box grows and the data are
    // queried again.
    WhenShown<frmEditDataInterval>([](frmEditDataInterval* d) { d->Command2_Click(); });
    Find<QPushButton>("cmdNewInterval")->click();
    EXPECT_EQ(levels->count(), before);
    WhenShown<frmEditDataInterval>([last](frmEditDataInterval* d) {
        d->txtValue()->setText(QString::number(last + 100));
        Keep(d, "data_level_dialog");
        d->Command1_Click();
    });
    Find<QPushButton>("cmdNewInterval")->click();
    EXPECT_EQ(levels->count(), before + 1);
    EXPECT_EQ(s.QueryParameters->EndingX(), last + 100);
    EXPECT_EQ(s.QueryParameters->OldMaximumEndingX(), last + 100) << "recorded by the new retrieval";
    EXPECT_EQ(levels->currentRow(), -1);

    // Selecting the new level and deleting it restores the box: the data are queried again.
    levels->setCurrentRow(levels->count() - 1);
    EXPECT_TRUE(Find<QPushButton>("cmdDeleteInterval")->isEnabled());
    Find<QPushButton>("cmdDeleteInterval")->click();
    EXPECT_EQ(levels->count(), before);
    EXPECT_EQ(s.QueryParameters->OldMaximumEndingX(), last);
    // Each new query draws twice (the set-up's first picture, then the query's); the
    // cancelled New redrew once.
    EXPECT_EQ(keys.count("DataTool"), 5);

    // "Add" a date interval with Cancel, then a new one: the list takes it and selects it.
    auto* recent = Find<QComboBox>("cmbRecentDates");
    const int intervals = recent->count();
    WhenShown<frmDateIntervalChange>([](frmDateIntervalChange* d) { d->Command2()->click(); });
    Find<QPushButton>("Command6")->click();
    EXPECT_EQ(recent->count(), intervals);
    WhenShown<frmDateIntervalChange>([](frmDateIntervalChange* d) {
        d->txtFrom()->setText("2/1/2003");
        d->txtTo()->setText("1/1/2003");
        d->Command1()->click();
    });
    Find<QPushButton>("Command6")->click();
    EXPECT_EQ(recent->count(), intervals + 1);
    EXPECT_EQ(recent->currentText(), "1/1/2003 to 2/1/2003");
    Keep(panel, "data_tab");
    // "Interval" now restricts the data to January 2003: Lead's pair resolves to its one
    // January member there.
    Find<QRadioButton>("optDateRange")->click();
    EXPECT_TRUE(s.QueryParameters->QueryByDate());
    EXPECT_EQ(s.NumberOfData, 1);
    Find<QPushButton>("Command7")->click();
    EXPECT_EQ(recent->count(), intervals);
    EXPECT_EQ(s.RecentDateQueries.UBound(), intervals);
}

// A plain click on the data map lists the sample there; a click while the Select tool draws
// a polygon is a point of the polygon instead.
TEST_F(DataAndInfoTabs, AClickOnTheDataMapListsTheSampleThere)
{
    StartWithWorkspace();
    ProgramState& s = State();
    s.PictureContent = 1;
    frmMap* map = main->MapWindow();
    main->ShowMapWindow();
    QCoreApplication::processEvents();
    draw::PictureBoxWidget* picture = map->GraphicsPictureBox();
    // Easting 0..400 left to right, northing 400..0 top to bottom.
    picture->Surface().setScale(0, 400, 400, -400);
    const QPoint at = picture->Surface().ToDevice({150, 250}).toPoint();

    s.SelectToolOn = s.PolygonIsBeingDrawn = true;
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(panel->grdPointInformation()->Rows(), 2);
    s.SelectToolOn = s.PolygonIsBeingDrawn = false;
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(s.NumberOfIdentifiedData, 1);
    EXPECT_EQ(panel->grdPointInformation()->TextMatrix(3, 1), "150");
}

} // namespace
