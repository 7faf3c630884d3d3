#include "FormsFixture.h"

#include "app/ui/forms/dialogs/frmExposureCalculationOptions.h"
#include "app/ui/forms/dialogs/frmNumberFormat.h"
#include "app/ui/forms/dialogs/frmScreeningCalculationOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using StatisticDialogs = FormsFixture;

struct Choice {
    qint32 current;
    qint32 newCode;
    bool canceled;
};

// Shows the dialog with a stored code; act answers it once it is up.
template <class Dialog>
Choice Show(qint32 current, bool detectionField, std::function<void(Dialog*)> act)
{
    Dialog dialog;
    FormsFixture::WhenShown<Dialog>(act);
    Choice c{current, 0, false};
    dialog.ShowStatisticalOptions(c.current, c.newCode, detectionField, c.canceled);
    return c;
}

TEST_F(StatisticDialogs, WithoutADetectionFieldTheDetectedStatisticsAreNotOffered)
{
    std::vector<bool> enabled;
    const Choice c = Show<frmExposureCalculationOptions>(20, false, [&](frmExposureCalculationOptions* d) {
        EXPECT_EQ(d->windowTitle(), "Exposure Calculation Options");
        for (int code : StatisticalOptionsDialog::Codes)
            enabled.push_back(d->optStatisticalOptions(code)->isEnabled());
        EXPECT_TRUE(d->optStatisticalOptions(6)->isChecked());
        Keep(d, "exposure-calculation-options");
        QTest::mouseClick(d->cmdCancel(), Qt::LeftButton);
    });
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false, true})) << "6, 16, 18, 20, 17";
    EXPECT_TRUE(c.canceled);
    EXPECT_EQ(c.current, 6);
    EXPECT_EQ(c.newCode, 6) << "even when cancelled; the caller keeps its code";
}

TEST_F(StatisticDialogs, OkReturnsTheSelectedCodeAndCancelNothing)
{
    const struct {
        qint32 current;
        int click;  // the option clicked, 0 none
        bool ok;
        Choice expected;
    } cases[] = {
        {17, 0, true, {17, 17, false}},
        {17, 18, false, {17, 0, true}},
        {16, 20, true, {16, 20, false}},
        {99, 0, true, {99, 99, false}},  // a code without an option comes back as it was
    };
    for (const auto& t : cases) {
        const Choice c = Show<frmScreeningCalculationOptions>(t.current, true, [&](frmScreeningCalculationOptions* d) {
            if (QRadioButton* stored = d->optStatisticalOptions(t.current))
                EXPECT_TRUE(stored->isChecked());
            if (t.click)
                QTest::mouseClick(d->optStatisticalOptions(t.click), Qt::LeftButton);
            QTest::mouseClick(t.ok ? d->cmdOK() : d->cmdCancel(), Qt::LeftButton);
        });
        EXPECT_EQ(c.current, t.expected.current) << t.current << " " << t.click;
        EXPECT_EQ(c.newCode, t.expected.newCode) << t.current << " " << t.click;
        EXPECT_EQ(c.canceled, t.expected.canceled) << t.current << " " << t.click;
    }
    const Choice closed = Show<frmScreeningCalculationOptions>(18, true, [](frmScreeningCalculationOptions* d) {
        EXPECT_EQ(d->windowTitle(), "Screening Calculation Options");
        d->close();
    });
    EXPECT_TRUE(closed.canceled) << "the close box is Cancel";
}

TEST_F(StatisticDialogs, NumberFormatTakesWhatIsTyped)
{
    frmNumberFormat dialog;
    QString format = "#.##E-###";
    WhenShown<frmNumberFormat>([](frmNumberFormat* d) {
        EXPECT_EQ(d->Combo1()->currentText(), "#.##E-###");
        EXPECT_EQ(d->Combo1()->count(), 10);
        EXPECT_EQ(d->Combo1()->itemText(0), "General Number");
        d->Combo1()->lineEdit()->selectAll();
        QTest::keyClicks(d->Combo1()->lineEdit(), "0.000");
        Keep(d, "number-format");
        QTest::mouseClick(d->cmdOK(), Qt::LeftButton);
    });
    dialog.ShowNumberFormat(format);
    EXPECT_EQ(format, "0.000");

    for (bool closeBox : {false, true}) {
        WhenShown<frmNumberFormat>([closeBox](frmNumberFormat* d) {
            d->Combo1()->setEditText("Percent");
            if (closeBox)
                d->close();
            else
                QTest::mouseClick(d->cmdCancel(), Qt::LeftButton);
        });
        dialog.ShowNumberFormat(format);
        EXPECT_EQ(format, "0.000") << (closeBox ? "close box" : "Cancel");
    }
    dialog.UnloadThisForm();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
