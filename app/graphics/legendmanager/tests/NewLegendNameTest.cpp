/*
 * Plays the user of the New Legend Name dialog inside its real modal loop and checks what each
 * answer leaves behind in the legend set. Run posts a callback that fires once exec is running, so
 * the checks inside it see the dialog on screen and those after Run see its final outcome. An
 * answer to a message box must be queued before the step that raises the box. Legends are numbered
 * from 1, and a new one is expected at the end, after the four the set starts with.
 */
#include "ManagerFixture.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

struct NewLegendName : ManagerFixture {
    // Shows the dialog modally and lets `act` answer it; returns whether it is still shown
    // once act has run (then it is cancelled so the run ends).
    bool Run(frmNewLegendName& dialog, int type, std::function<void(frmNewLegendName&)> act)
    {
        dialog.setTypeOfLegend(type);
        bool stillShown = false;
        // A zero timer cannot fire before an event loop runs, so act starts only once exec below
        // has begun. Capturing the locals by reference is sound because exec blocks this frame
        // until the dialog ends.
        QTimer::singleShot(0, &dialog, [&] {
            act(dialog);
            stillShown = dialog.isVisible();
            // Without this, an act that leaves the dialog up would keep exec from returning and
            // hang the test. Such a run therefore ends as a cancelled one.
            if (stillShown)
                dialog.cmdCancel_Click();
        });
        dialog.exec();
        return stillShown;
    }
};

} // namespace

TEST_F(NewLegendName, OffersTheLegendsOfTheKindFirstSelected)
{
    frmNewLegendName dialog(legends, graphics::CheckLegendName);
    QStringList offered;
    int selected = -1;
    Run(dialog, 2, [&](frmNewLegendName& d) {
        for (int i = 0; i < d.cmbLegends()->count(); ++i)
            offered << d.cmbLegends()->itemText(i);
        selected = d.cmbLegends()->currentIndex();
        EXPECT_TRUE(d.txtNewLegendName()->text().isEmpty());
    });
    // Kind 2 offers three of the four legends; the one left out belongs to kind 1.
    EXPECT_EQ(offered, (QStringList{"Default Categorical", "Risk Scale", "Professional Judgment Scale"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(dialog.windowTitle(), "New Legend Name");
}

TEST_F(NewLegendName, RefusedNamesKeepTheDialogAndTheSet)
{
    // The lower-case "risk scale" is refused against the stored "Risk Scale", so the rule passed
    // in here ignores letter case.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"", "You must enter a legend name."},
        {"risk scale", "A legend with that name already exists.  Please try another."},
        {"Risk Scale", "A legend with that name already exists.  Please try another."},
        {"tableindexer", "The name tableindexer is reserved.  Please try another."},
    };
    for (const auto& c : cases) {
        // Queued first, because the click below raises the message box and waits on it before
        // returning.
        answers->AnswerMessage(ui::MsgResult::Ok, QString::fromLatin1(c.message));
        frmNewLegendName dialog(legends, graphics::CheckLegendName);
        const bool stayed = Run(dialog, 2, [&](frmNewLegendName& d) {
            d.txtNewLegendName()->setText(QString::fromLatin1(c.name));
            d.Command1()->click();
        });
        EXPECT_TRUE(stayed) << c.name;
        EXPECT_EQ(legends.Count(), 4) << c.name;
        EXPECT_TRUE(dialog.mbCanceled) << c.name;
        // The list of questions outlives one case, so only its last entry belongs to this one.
        EXPECT_EQ(answers->Questions().back().text, QString::fromLatin1(c.message));
    }
}

TEST_F(NewLegendName, OkCopiesTheChosenLegendAndEachShowingReportsItsOwnOutcome)
{
    frmNewLegendName dialog(legends, graphics::CheckLegendName);
    Run(dialog, 2, [](frmNewLegendName& d) {
        d.txtNewLegendName()->setText("Site risk");
        d.cmbLegends()->setCurrentIndex(1);  // "Risk Scale"
        d.Command1()->click();
    });
    EXPECT_FALSE(dialog.mbCanceled);
    // ASSERT rather than EXPECT: the checks below read item 5 and make no sense without it.
    ASSERT_EQ(legends.Count(), 5);
    const auto made = legends.Item(5);
    const auto risk = legends.Item("Risk Scale");
    EXPECT_EQ(made->Key(), "Site risk");
    EXPECT_EQ(made->NumberOfCategories(), 6);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(made->CategoryThreshold(i), risk->CategoryThreshold(i));
        EXPECT_EQ(made->CategoryColor(i), risk->CategoryColor(i));
    }
    EXPECT_TRUE(made->EvenSpacing());
    EXPECT_EQ(made->VirtualCategoryTop(), risk->VirtualCategoryTop());
    EXPECT_EQ(made->VirtualCategoryBottom(), risk->VirtualCategoryBottom());
    EXPECT_TRUE(made->HasPalette());

    // Cancel after an OK, then OK after a Cancel: a fresh showing each time.
    Run(dialog, 1, [](frmNewLegendName& d) {
        // The first showing left "Site risk" in the box, so an empty text proves that the field is
        // reset for each showing.
        EXPECT_TRUE(d.txtNewLegendName()->text().isEmpty());
        EXPECT_EQ(d.cmbLegends()->count(), 1);
        d.txtNewLegendName()->setText("Never");
        d.cmdCancel()->click();
    });
    EXPECT_TRUE(dialog.mbCanceled);
    EXPECT_EQ(legends.Count(), 5);
    Run(dialog, 1, [](frmNewLegendName& d) {
        d.txtNewLegendName()->setText("Spectrum");
        d.Command1()->click();
    });
    EXPECT_FALSE(dialog.mbCanceled);
    // Position 6 also shows that the cancelled "Never" took no place. No source was picked here,
    // so the style comes from the entry selected at the start.
    EXPECT_EQ(legends.Item(6)->Key(), "Spectrum");
    EXPECT_EQ(legends.Item(6)->Style(), graphics::LS_CONTINUOUS);
}

TEST_F(NewLegendName, TheCloseBoxActsAsOk)
{
    frmNewLegendName dialog(legends, graphics::CheckLegendName);
    answers->AnswerMessage(ui::MsgResult::Ok, "You must enter a legend name.");
    bool stayedWithoutName = false;
    Run(dialog, 1, [&](frmNewLegendName& d) {
        d.close();
        // Must be read between the two closes, as the second one has a name and does end the
        // dialog.
        stayedWithoutName = d.isVisible();
        d.txtNewLegendName()->setText("Closed");
        d.close();
    });
    EXPECT_TRUE(stayedWithoutName);
    EXPECT_FALSE(dialog.mbCanceled);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(legends.Item(5)->Key(), "Closed");
}

TEST_F(NewLegendName, WithoutCancelEscapeDoesNothingAndTheRuleIsTheHosts)
{
    // A host whose rule counts letter case.
    const graphics::LegendNameRule exact = [](const graphics::colLegends& set, const QString& name) {
        for (const auto& legend : set)
            if (legend->Key() == name)
                return QStringLiteral("A legend with that name already exists.  Please try another.");
        // An empty string is the rule's way of accepting a name; any other text is the refusal
        // shown to the user.
        return QString();
    };
    frmNewLegendName dialog(legends, exact, false, false);
    EXPECT_EQ(dialog.cmdCancel(), nullptr);
    answers->AnswerMessage(ui::MsgResult::Ok, "already exists");
    dialog.setTypeOfLegend(1);
    // Posted by hand and not through Run, so no cancel comes to the rescue: exec returns only if
    // the last name is accepted.
    QTimer::singleShot(0, &dialog, [&] {
        // QDialog routes the Escape key to reject, so the call stands for the key press.
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());
        dialog.txtNewLegendName()->setText("Default Continuous");
        dialog.Command1()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.txtNewLegendName()->setText("Viewer colours");
        dialog.Command1()->click();
    });
    dialog.exec();
    EXPECT_EQ(legends.Item(5)->Key(), "Viewer colours");
}
