#include "FormsFixture.h"

#include "app/ui/forms/dialogs/frmSummedRiskReport.h"
#include "platform/ui/EditableGrid.h"

#include <QTimer>

namespace {

TEST(SummedRiskReport, HeaderRowIsFixedOnlyOverRowsAndAlateRowKeepsTheEarlierOnes)
{
    frmSummedRiskReport empty;
    empty.setSummedRiskResultsArraySize(0);
    empty.Form_Load();
    EXPECT_EQ(empty.Grid1()->Rows(), 1);
    EXPECT_EQ(empty.Grid1()->FixedRows(), 0);
    EXPECT_EQ(empty.Grid1()->TextMatrix(0, 1), "Number of Unestimated Blocks");

    frmSummedRiskReport five;
    five.setSummedRiskResultsArraySize(5);
    five.Form_Load();
    EXPECT_EQ(five.Grid1()->Rows(), 6);
    EXPECT_EQ(five.Grid1()->FixedRows(), 1);

    // A row past the size grows the table without losing what was entered.
    frmSummedRiskReport grown;
    grown.setSummedRiskResultsArraySize(1);
    grown.setSummedRiskResultsArray(1, 1, "Lead");
    grown.setSummedRiskResultsArray(3, 1, "Zinc");
    grown.setSummedRiskResultsArray(3, 3, "Yes");
    grown.Form_Load();
    EXPECT_EQ(grown.Grid1()->Rows(), 4);
    EXPECT_EQ(grown.Grid1()->TextMatrix(1, 0), "Lead");
    EXPECT_EQ(grown.Grid1()->TextMatrix(3, 0), "Zinc");
    EXPECT_EQ(grown.Grid1()->TextMatrix(3, 2), "Yes");
}

TEST(SummedRiskReport, ShowsTheRowsOfAPooledMapModally)
{
    QStringList cells;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* report = qobject_cast<frmSummedRiskReport*>(w); report && report->isVisible()) {
                Keep(report, "summed-risk-report");
                EXPECT_EQ(report->windowTitle(), "Summed Risk Report Summary");
                for (int c = 0; c < 3; ++c)
                    cells << report->Grid1()->TextMatrix(2, c);
                report->close();
            }
    });
    frmSummedRiskReport::ShowSummedRiskReport(nullptr, {{"Lead", "0", ""}, {"Zinc", "4", "Yes"}});
    EXPECT_EQ(cells, (QStringList{"Zinc", "4", "Yes"}));
}

} // namespace
