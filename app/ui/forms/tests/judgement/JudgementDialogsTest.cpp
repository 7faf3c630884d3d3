/*
 * Tests two dialogs that tie professional-judgement data to a measured contaminant: one creates a
 * data set, the other changes its hard data and threshold. HardDataFixture builds a small
 * workspace in memory, and Choices() hands it to both dialogs. Entries are checked first through
 * Fill, then through the Show calls, which block until the dialog closes; a zero timer queued
 * beforehand plays the user inside that call. Results come back through the arguments, so the
 * tests compare those before and after.
 */
#include "FormsFixture.h"

#include "app/ui/forms/judgement/frmChangeSoftModel.h"
#include "app/ui/forms/judgement/frmProfessionalProbabilisticData.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

using ui::MsgResult;
using namespace modProfessionalJudgmentData;

// Soil (medium 1): Lead, excluded Zinc, Arsenic; groundwater (2): Copper; one judgement item (8).
struct HardDataFixture : FormsFixture {
    clsMediaData media;
    // The lower bound is 0 but ids start at 1, so element 0 is a filler here and in the flags
    // below. Id 3, for example, is Arsenic.
    runtime::Array1<QString> names = runtime::Array1<QString>::FromVector({"", "Lead", "Zinc", "Arsenic", "Copper", "Prior"}, 0);
    runtime::Array1<bool> included = runtime::Array1<bool>::FromVector({false, true, false, true, true, true}, 0);
    runtime::Array1<long> counts = runtime::Array1<long>(0, 9);
    MediaContaminantArray lists;

    void SetUp() override
    {
        lists.ReDim(5);
        // Each entry is the position within the medium, the medium, and the contaminant's id: {3,
        // 1, 3} puts Arsenic third in soil.
        const long entries[][3] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {1, 2, 4}, {1, 8, 5}};
        for (const auto& e : entries) {
            lists(e[0], e[1]) = qint32(e[2]);
            // The highest position seen becomes the medium's count: 3 for soil, 1 for groundwater
            // and 1 for medium 8.
            counts(e[1]) = std::max(counts(e[1]), e[0]);
        }
        for (qint32 m : {1, 2, 8})
            media.setMediaIsAvailable(m, true);
    }
    HardDataChoices Choices()
    {
        // These are pointers to the fixture's own members, so the result must not outlive the
        // fixture.
        return {&media, &names, &lists, &counts, &included};
    }
    static QStringList Items(QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    static void Choose(QComboBox* box, int index)
    {
        // Setting the index from code does not emit activated, which Qt keeps for the user's
        // choices, so it is emitted by hand.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

TEST_F(HardDataFixture, NewDataSetDialogOffersMeasuredMediaAndChecksTheEntries)
{
    frmProfessionalProbabilisticData dialog;
    NewDataSetEntries entries;
    entries.Name = "Prior 2";
    entries.Extent.setEastingMinimum(0);
    entries.Extent.setEastingMaximum(100);
    entries.Extent.setNorthingMinimum(0);
    entries.Extent.setNorthingMaximum(100);
    dialog.Fill(entries, Choices());
    EXPECT_EQ(Items(dialog.cmbMediaType()),
              QStringList({"None Yet", media.FullMediaName(1), media.FullMediaName(2)}));
    EXPECT_EQ(Items(dialog.cmbChemicalName()), QStringList({"Not Used"}));
    EXPECT_FALSE(dialog.cmbChemicalName()->isEnabled());
    EXPECT_EQ(dialog.Box("txtEastingResolution")->text(), "50");

    Choose(dialog.cmbMediaType(), 1);
    EXPECT_EQ(Items(dialog.cmbChemicalName()), QStringList({"Lead", "Arsenic"}));  // Zinc is excluded
    EXPECT_TRUE(dialog.cmbChemicalName()->isEnabled());
    dialog.cmbChemicalName()->setCurrentIndex(1);

    // A resolution of 1.5 is refused and the dialog stays.
    dialog.Box("txtEastingResolution")->setText("1.5");
    answers->AnswerMessage(MsgResult::Ok, "Invalid number for easting resolution.");
    dialog.Command1_Click();
    EXPECT_TRUE(dialog.Canceled());

    Choose(dialog.cmbMediaType(), 0);  // back to "None Yet": no hard data
    EXPECT_EQ(Items(dialog.cmbChemicalName()), QStringList({"Not Used"}));
    EXPECT_FALSE(dialog.cmbChemicalName()->isEnabled());

    dialog.Box("txtEastingResolution")->setText("4");
    // Queued before the blocking call, so it runs once the dialog's loop does. The medium is
    // chosen in here because the call fills the form again and would discard an earlier choice.
    QTimer::singleShot(0, &dialog, [&] {
        Choose(dialog.cmbMediaType(), 2);
        // An unexpected question must fail the test, not unwind through Qt's event loop.
        try {
            dialog.Command1_Click();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            dialog.reject();
        }
    });
    ASSERT_TRUE(dialog.ShowNewProbabilisticDataForm(entries, Choices()));
    // Copper, the one contaminant of medium 2, has id 4; the result is the workspace id, not the
    // position in the list.
    EXPECT_EQ(entries.HardDataChemicalId, 4);
    EXPECT_EQ(entries.Name, "Prior 2");
    EXPECT_EQ(entries.EastingResolution, 50);  // the form was filled again from the entries

    // Only professional-judgement data in the workspace: nothing to choose.
    clsMediaData only8;
    only8.setMediaIsAvailable(8, true);
    HardDataChoices c = Choices();
    // Only the media pointer is swapped in this copy; names, lists and counts still describe the
    // full workspace.
    c.Media = &only8;
    dialog.Fill(entries, c);
    EXPECT_EQ(Items(dialog.cmbMediaType()), QStringList({"None Yet"}));
    EXPECT_FALSE(dialog.cmbChemicalName()->isEnabled());
}

TEST_F(HardDataFixture, HardDataDialogKeepsTheLinkUntilAcceptedWithANumber)
{
    frmChangeSoftModel dialog;
    dialog.Fill(0.5, 3, Choices());
    // "None Yet" takes index 0, so soil, the medium of contaminant 3, is at 1.
    EXPECT_EQ(dialog.cmbMediaType()->currentIndex(), 1);
    EXPECT_EQ(dialog.cmbChemicalName()->currentText(), "Arsenic");
    EXPECT_EQ(dialog.HardDataChemicalId(), 3);

    double threshold = 0.5;
    long link = 0;
    // Cancel leaves both as they were.
    QTimer::singleShot(0, &dialog, [&] { dialog.Cancel_Click(); });
    EXPECT_FALSE(dialog.ShowChangeSoftModelForm(threshold, link, Choices()));
    EXPECT_EQ(threshold, 0.5);
    EXPECT_EQ(link, 0);

    // An empty threshold is refused; exponent notation is a number.
    answers->AnswerMessage(MsgResult::Ok, "You must enter a valid threshold value.");
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.cmbChemicalName()->currentText(), "Not Used");  // no link: "None Yet"
        Choose(dialog.cmbMediaType(), 1);
        EXPECT_EQ(dialog.HardDataChemicalId(), 1);  // the first included contaminant at once
        dialog.txtThreshold()->setText("");
        dialog.OK_Click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.txtThreshold()->setText("1E-3");
        dialog.OK_Click();
    });
    ASSERT_TRUE(dialog.ShowChangeSoftModelForm(threshold, link, Choices()));
    EXPECT_EQ(threshold, 1E-3);
    EXPECT_EQ(link, 1);
}

} // namespace
