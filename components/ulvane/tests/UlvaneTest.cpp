#include "components/ulvane/Ulvane.h"
#include "components/ulvane/frmUlvane.h"

#include "platform/com/ComRegistry.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using ulvane::frmUlvane;
using ulvane::Ulvane;

struct Row {
    dao::Value key, name, cas;
};

// A reference database with the table "Toxicity" (Name 0, CAS 1, TableIndexer 2).
QString MakeReference(const testsupport::TempFolder& folder, const std::vector<Row>& rows, bool withIndex = true)
{
    const QString path = folder.file("reference.sqlite");
    dao::Database db = dao::DbEngine::CreateDatabase(path);
    dao::TableDef t("Toxicity");
    t.AppendField(dao::Field("Name", dao::FieldType::Text).SetAllowZeroLength(true));
    t.AppendField(dao::Field("CAS", dao::FieldType::Text).SetAllowZeroLength(true));
    t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
    if (withIndex)
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).SetUnique(true).AppendField("TableIndexer"));
    db.TableDefs().Append(t);
    for (const Row& row : rows)
        db.Execute("INSERT INTO [Toxicity] ([TableIndexer], [Name], [CAS]) VALUES (?, ?, ?)",
                   {row.key, row.name, row.cas});
    db.Close();
    return path;
}

const std::vector<Row> kMixed{{1, "Benzene", "71-43-2"},
                              {2, "Lead", dao::Value::Null()},
                              {5, dao::Value::Null(), "7439-92-1"},
                              {6, "Toluene", ""}};

QStringList Items(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Runs ShowMatchupOptions, acting on the dialog once it shows; a dialog left open is cancelled
// so a failing test never hangs. Returns whether a dialog was shown.
bool RunDialog(Ulvane& matcher, const std::function<void(frmUlvane&)>& act)
{
    bool shown = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<frmUlvane*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer.stop();
        shown = true;
        act(*dialog);
        if (dialog->isVisible())
            dialog->CancelButton()->click();
    });
    timer.start();
    matcher.ShowMatchupOptions();
    return shown;
}

TEST(Ulvane, ANewObjectHoldsNothing)
{
    Ulvane matcher;
    EXPECT_FALSE(matcher.ThereIsACasNumberColumn());
    EXPECT_FALSE(matcher.ReplacementWasSelected());
    EXPECT_EQ(matcher.FieldWhereMatchingCASMayBeFound(), 0);
    EXPECT_EQ(matcher.FieldWhereMatchingNameMayBeFound(), 0);
    EXPECT_EQ(matcher.ReplacementIndex(), 0);
    for (const QString& text : {matcher.CaptionForMatchupForm(), matcher.ReplacementName(),
                                matcher.ReplacementCasNumber(), matcher.ChemicalName(), matcher.CasNumber(),
                                matcher.SourceRecordSetName(), matcher.SourceDatabaseName()})
        EXPECT_TRUE(text.isEmpty());
    ulvane::RegisterUlvaneClasses();
    EXPECT_NE(com::CreateObject<Ulvane>("Ulvane.Ulvane"), nullptr);
}

TEST(Ulvane, ASourceThatDoesNotOpenIsToldAndNoDialogShown)
{
    testsupport::TempFolder folder;
    const QString reference = MakeReference(folder, kMixed);
    for (auto [database, table] : {std::pair{folder.file("missing.sqlite"), QString("Toxicity")},
                                   std::pair{reference, QString("No Such Table")},
                                   std::pair{reference, QString("Toxicity]; DROP TABLE [Toxicity")}}) {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, "Plexa could not open the recordset within the database.");
        Ulvane matcher;
        matcher.setSourceDatabaseName(database);
        matcher.setSourceRecordSetName(table);
        EXPECT_FALSE(RunDialog(matcher, [](frmUlvane&) {}));
        EXPECT_FALSE(matcher.ReplacementWasSelected());
    }
    EXPECT_EQ(dao::DbEngine::OpenDatabase(reference, true).OpenRecordset("SELECT Count(*) FROM [Toxicity]").Fields(0).Value().toLong(), 4);
}

TEST(Ulvane, TheChosenRecordIsReturnedByItsOwnKey)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    Ulvane matcher;
    matcher.setSourceDatabaseName(MakeReference(folder, kMixed));
    matcher.setSourceRecordSetName("Toxicity");
    matcher.setThereIsACasNumberColumn(true);
    matcher.setFieldWhereMatchingCASMayBeFound(1);
    matcher.setFieldWhereMatchingNameMayBeFound(0);
    matcher.setChemicalName("lead");
    matcher.setCaptionForMatchupForm("Relink");
    QStringList items;
    QString title, typed;
    EXPECT_TRUE(RunDialog(matcher, [&](frmUlvane& dialog) {
        items = Items(*dialog.List1());
        title = dialog.windowTitle();
        typed = dialog.Text1()->text();
        EXPECT_EQ(dialog.List1()->currentRow(), 1); // "Lead" equals the name but for case
        dialog.List1()->setCurrentRow(2);
        dialog.SelectButton()->click();
    }));
    EXPECT_EQ(items, (QStringList{"Benzene   -   71-43-2", "Lead", "   -   7439-92-1", "Toluene   -   "}));
    EXPECT_EQ(title, "Chemicals from " + matcher.SourceDatabaseName() + ".");
    EXPECT_EQ(typed, "lead");
    EXPECT_TRUE(matcher.ReplacementWasSelected());
    EXPECT_EQ(matcher.ReplacementIndex(), 5);
    EXPECT_EQ(matcher.ReplacementName(), "");
    EXPECT_EQ(matcher.ReplacementCasNumber(), "7439-92-1");

    // A later cancel says nothing was chosen and keeps the other results.
    EXPECT_TRUE(RunDialog(matcher, [](frmUlvane& dialog) { dialog.CancelButton()->click(); }));
    EXPECT_FALSE(matcher.ReplacementWasSelected());
    EXPECT_EQ(matcher.ReplacementIndex(), 5);
}

TEST(Ulvane, WithoutACasColumnOnlyNamesAreListedAndTheCasPositionBecomesNone)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    Ulvane matcher;
    matcher.setSourceDatabaseName(MakeReference(folder, kMixed));
    matcher.setSourceRecordSetName("Toxicity");
    matcher.setFieldWhereMatchingCASMayBeFound(1);
    matcher.setChemicalName("Tol");
    QStringList items;
    EXPECT_TRUE(RunDialog(matcher, [&](frmUlvane& dialog) {
        items = Items(*dialog.List1());
        EXPECT_EQ(dialog.List1()->currentRow(), 3);
        dialog.List1()->setCurrentRow(0); // the first click of a double-click
        emit dialog.List1()->itemDoubleClicked(dialog.List1()->item(0));
    }));
    EXPECT_EQ(items, (QStringList{"Benzene", "Lead", "", "Toluene"}));
    EXPECT_EQ(matcher.FieldWhereMatchingCASMayBeFound(), -1);
    EXPECT_TRUE(matcher.ReplacementWasSelected());
    EXPECT_EQ(matcher.ReplacementIndex(), 1);
    EXPECT_EQ(matcher.ReplacementCasNumber(), "");
}

TEST(Ulvane, ATableWithoutItsKeyIndexIsToldAndNoDialogShown)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "Plexa could not set the index for the toxicological table.");
    Ulvane matcher;
    matcher.setSourceDatabaseName(MakeReference(folder, kMixed, false));
    matcher.setSourceRecordSetName("Toxicity");
    EXPECT_FALSE(RunDialog(matcher, [](frmUlvane&) {}));
    EXPECT_FALSE(matcher.ReplacementWasSelected());
}

// The dialog itself, filled but not shown.
struct TypeAhead : ::testing::Test {
    testsupport::TempFolder folder;
    frmUlvane dialog;
    void Fill(const QString& chemical)
    {
        dialog.SourceDatabaseName = MakeReference(
            folder, {{1, "Benzene hexachloride", ""}, {2, "BENZENE", ""}, {3, "Lead", ""}, {4, "  Zinc", ""}});
        dialog.SourceRecordSetName = "Toxicity";
        dialog.FieldWhereMatchingNamesMayBeFound = 0;
        dialog.FieldWhereMatchingCasNumberMayBeFound = -1;
        dialog.ChemicalName = chemical;
        ASSERT_TRUE(dialog.FillList());
    }
    int Selected() const
    {
        const auto items = dialog.List1()->selectedItems();
        return items.isEmpty() ? -1 : dialog.List1()->row(items.first());
    }
};

TEST_F(TypeAhead, TypingSelectsTheFirstItemBeginningWithTheTextAndKeepsTheText)
{
    Fill("benzene");
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(dialog.Text1()->text(), "benzene");
    struct Step {
        QString typed;
        int selected;
    };
    const Step steps[] = {{"le", 2}, {"xyz", -1}, {"", -1}, {"BENZ", 0}, {"", 0}, {"  z", 3}};
    for (const Step& step : steps) {
        dialog.Text1()->setText(step.typed);
        EXPECT_EQ(Selected(), step.selected) << step.typed.toStdString();
        EXPECT_EQ(dialog.Text1()->text(), step.typed);
    }
}

TEST_F(TypeAhead, ClickingAnItemShowsItsWholeTextAndSelectNeedsAnItem)
{
    Fill("nothing like it");
    EXPECT_EQ(Selected(), -1);
    dialog.Select();
    EXPECT_FALSE(dialog.ReplacementWasSelected);
    dialog.List1()->setCurrentRow(3);
    EXPECT_EQ(dialog.Text1()->text(), "  Zinc");
    EXPECT_EQ(Selected(), 3);
    dialog.Select();
    EXPECT_TRUE(dialog.ReplacementWasSelected);
    EXPECT_EQ(dialog.ReplacementIndex, 4);
    EXPECT_EQ(dialog.ReplacementName, "  Zinc");
}

TEST_F(TypeAhead, ClosingTheWindowActsAsCancel)
{
    Fill("Lead");
    dialog.show();
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.ReplacementWasSelected);
    EXPECT_EQ(dialog.ReplacementIndex, 0);
}

} // namespace
