#include "FormsFixture.h"

#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/dataentry/frmRecordsetSelection.h"
#include "app/ui/forms/newworkspace/frmColumnDefinitionsForm.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationMessageForm.h"
#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"
#include "app/ui/forms/newworkspace/modWizardChecks.h"
#include "app/workspace/import/modImportValidation.h"
#include "platform/dao/AccessSource.h"
#include "platform/testsupport/Fixtures.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/EditableGridView.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <map>
#include <optional>

namespace {

using ui::MsgResult;

enum class Leave { Button, Escape, CloseBox };

struct Wizard : FormsFixture {
    void SetUp() override { Start(); }

    frmWorkspaceFileChoiceForm* ToFileStep()
    {
        main->NewMenu_Click();
        auto* start = Shown<frmWorkspaceCreationStartupScreen>();
        EXPECT_NE(start, nullptr);
        if (!start)
            return nullptr;
        start->Command1(1)->click();
        return Shown<frmWorkspaceFileChoiceForm>();
    }

    // A copy of the Access 97 fixture in the test's folder.
    QString CopyOfAccessFixture()
    {
        const QString copy = folder.file("nwind.mdb");
        QFile::copy(testsupport::AccessFixturePath(), copy);
        return copy;
    }

    static void PickTableWhenShown(const QString& table)
    {
        WhenShown<frmRecordsetSelection>([table](frmRecordsetSelection* picker) {
            const auto found = picker->TableList()->findItems(table, Qt::MatchExactly);
            if (!found.isEmpty())
                picker->TableList()->setCurrentItem(found.first());
            picker->OK_Click();
        });
    }

    frmColumnDefinitionsForm* ToColumnStep(const QString& source)
    {
        frmWorkspaceFileChoiceForm* files = ToFileStep();
        EXPECT_NE(files, nullptr);
        if (!files)
            return nullptr;
        files->Text1(0)->setText(source);
        files->Text1(1)->setText(folder.file("Site.pxa"));
        files->Command2(2)->click();
        return Shown<frmColumnDefinitionsForm>();
    }

    // Escape pressed in a list or a text box of the step (where the focus mostly is), else
    // on the window itself.
    static void PressEscape(QWidget* window)
    {
        QWidget* target = window;
        if (auto* combo = window->findChild<QComboBox*>())
            target = combo;
        else if (auto* box = window->findChild<QLineEdit*>())
            target = box;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    static void LeaveStep(QWidget* window, QPushButton* cancel, Leave how)
    {
        switch (how) {
        case Leave::Button: cancel->click(); break;
        case Leave::Escape: PressEscape(window); break;
        case Leave::CloseBox: window->close(); break;
        }
    }

    // No wizard window left, nothing open, and the commands as at start-up.
    void ExpectNoWorkspaceState()
    {
        Flush();
        EXPECT_EQ(Shown<frmWorkspaceFileChoiceForm>(), nullptr);
        EXPECT_EQ(Shown<frmColumnDefinitionsForm>(), nullptr);
        EXPECT_EQ(Shown<frmWorkspaceCreationStartupScreen>(), nullptr);
        EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
        EXPECT_TRUE(State().ImportFileName.isEmpty());
        EXPECT_EQ(main->windowTitle(), "Plexa");
        EXPECT_FALSE(main->CloseMenu()->isEnabled());
        EXPECT_FALSE(main->SaveAsMenu()->isEnabled());
        EXPECT_TRUE(main->NewMenu()->isEnabled());
    }
};

TEST_F(Wizard, EveryStepCanBeLeftByCancelEscapeOrItsCloseBox)
{
    const QString source = WriteSamples();
    for (Leave how : {Leave::Button, Leave::Escape, Leave::CloseBox}) {
        SCOPED_TRACE(int(how));
        main->NewMenu_Click();
        auto* start = Shown<frmWorkspaceCreationStartupScreen>();
        ASSERT_NE(start, nullptr);
        LeaveStep(start, start->Command1(0), how);
        ExpectNoWorkspaceState();

        frmWorkspaceFileChoiceForm* files = ToFileStep();
        ASSERT_NE(files, nullptr);
        LeaveStep(files, files->Command2(1), how);
        ExpectNoWorkspaceState();

        frmColumnDefinitionsForm* columns = ToColumnStep(source);
        ASSERT_NE(columns, nullptr);
        LeaveStep(columns, columns->Command3(0), how);
        ExpectNoWorkspaceState();
    }
}

// The data editor of the creation left by Escape or its close box: the message says the
// creation was cancelled, no file is made and nothing stays open.
TEST_F(Wizard, LeavingTheDataEditorCancelsTheCreationWithNothingWritten)
{
    const QString source = WriteSamples();
    for (Leave how : {Leave::Escape, Leave::CloseBox, Leave::Button}) {
        SCOPED_TRACE(int(how));
        frmColumnDefinitionsForm* columns = ToColumnStep(source);
        ASSERT_NE(columns, nullptr);
        WhenShown<frmDataEditor>([how](frmDataEditor* editor) {
            editor->Grid()->SetTextMatrix(0, 5, "99");
            if (how == Leave::Escape) {
                // Pressed where the focus is while the rows are checked: in the grid.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(editor->Grid(), &press);
            } else {
                LeaveStep(editor, editor->Command2(), how);
            }
        });
        answers->AnswerMessage(MsgResult::Ok,
                               "The creation of the new workspace was cancelled.  No workspace file was written.");
        columns->Command3(2)->click();
        Flush();
        EXPECT_TRUE(answers->Failures().isEmpty()) << answers->Failures().join("\n").toStdString();
        EXPECT_EQ(Shown<frmDataEditor>(), nullptr);
        EXPECT_FALSE(QFile::exists(folder.file("Site.pxa")));
        EXPECT_TRUE(State().WorkspaceFileName.isEmpty());
        ExpectNoWorkspaceState();
    }
}

TEST_F(Wizard, BackAndNextAnyNumberOfTimesThenCancelOrFinish)
{
    const QString source = WriteSamples();
    frmColumnDefinitionsForm* columns = ToColumnStep(source);
    ASSERT_NE(columns, nullptr);
    // The windows left behind are not flushed in between: each step's reset meets them.
    for (int round = 0; round < 2; ++round) {
        columns->Command3(1)->click();
        auto* files = Shown<frmWorkspaceFileChoiceForm>();
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->Text1(0)->text(), source);
        files->Command2(2)->click();
        columns = Shown<frmColumnDefinitionsForm>();
        ASSERT_NE(columns, nullptr);
    }
    columns->Command3(0)->click();
    ExpectNoWorkspaceState();

    // The wizard runs to its end after all that.
    columns = ToColumnStep(source);
    ASSERT_NE(columns, nullptr);
    Keep(columns, "plexa_wizard_columns");
    SubmitTheDataEditorWhenShown();
    columns->Command3(2)->click();
    Flush();
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(State().WorkspaceFileName, folder.file("Site.pxa"));
    EXPECT_EQ(State().NumberOfContaminants, 2);
}

TEST_F(Wizard, TheNewFilesFolderMustTakeAFileBeforeTheSourceIsExamined)
{
    const QString source = WriteSamples();
    const QString plain = folder.write("plain.txt", "not a folder");
    const QString locked = QDir(folder.path()).filePath("locked");
    QDir(folder.path()).mkdir("locked");
    // Root may write anywhere the permission bits forbid, so a refusing folder is played by a probe.
    modWizardChecks::SetFolderProbe([locked](const QString& f) {
        return f == locked ? QString("you do not have permission to write there") : modWizardChecks::ProbeFolderForNewFile(f);
    });
    struct Restore {
        ~Restore() { modWizardChecks::SetFolderProbe({}); }
    } restore;
    struct Case {
        QString target;
        QString folder;
        QString cause;
    } cases[] = {
        {folder.file("missing/Site.pxa"), folder.file("missing"), "the folder does not exist"},
        {plain + "/Site.pxa", plain, "a part of the path is a file, not a folder"},
        {locked + "/Site.pxa", locked, "you do not have permission to write there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        frmWorkspaceFileChoiceForm* files = ToFileStep();
        ASSERT_NE(files, nullptr);
        files->Text1(0)->setText(source);
        files->Text1(1)->setText(c.target);
        answers->AnswerMessage(MsgResult::Ok, "The new Plexa file cannot be created in the folder \"" + c.folder +
                                                  "\": " + c.cause + ". Choose another folder for it.");
        files->Command2(2)->click();
        Flush();
        EXPECT_TRUE(answers->Failures().isEmpty()) << answers->Failures().join("\n").toStdString();
        // Refused on the file step, before the source was read.
        EXPECT_EQ(Shown<frmWorkspaceFileChoiceForm>(), files);
        EXPECT_EQ(Shown<frmWorkspaceCreationMessageForm>(), nullptr);
        EXPECT_EQ(Shown<frmColumnDefinitionsForm>(), nullptr);
        EXPECT_EQ(State().TotalNumberOfImportColumns, 0);
        EXPECT_FALSE(QFile::exists(c.target));
        files->Command2(1)->click();
        ExpectNoWorkspaceState();
    }

    // A folder that takes files is left as it was.
    EXPECT_EQ(modWizardChecks::ProbeFolderForNewFile(folder.path()), "");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(".plexa"), QStringList{});
}

TEST_F(Wizard, PleaseWaitShowsAllOfItsText)
{
    auto* waiting = new frmWorkspaceCreationMessageForm(main.get());
    QLabel* label = waiting->WorkspaceMessageBox();
    label->setText("Plexa is now scanning you file for proper format and entry values.");
    waiting->show();
    Flush();
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing());
    EXPECT_TRUE(waiting->rect().contains(label->geometry()));
    Keep(waiting, "plexa_please_wait");
    waiting->hide();
    waiting->deleteLater();
}

TEST(WorkspaceFolder, AFolderEvenRootCannotWriteToIsNamedWithItsCause)
{
    // sysfs refuses new files to everybody, root included.
    if (!QFileInfo("/sys").isDir() || modWizardChecks::ProbeFolderForNewFile("/sys").isEmpty())
        GTEST_SKIP() << "no folder here refuses root";
    const QString message = modWizardChecks::WorkspaceFolderProblem("/sys/Site.pxa");
    EXPECT_TRUE(message.startsWith("The new Plexa file cannot be created in the folder \"/sys\": ")) << message.toStdString();
    EXPECT_EQ(modWizardChecks::WorkspaceFolderProblem(QDir::tempPath() + "/Site.pxa"), "");
}

TEST(RoleColumns, OneColumnMayPlayOnlyOneOfTheRequiredRoles)
{
    // Columns 1 to 4; roles in their order: name, CAS, easting, northing, depth, value,
    // detect, media, date. Position 5 is "(None)".
    const auto names = runtime::Array1<QString>::FromVector({"", "Chemical", "X", "Y", "Result"}, 0);
    struct Case {
        std::vector<long> roles;
        const char* message; // empty when the mapping passes
    } cases[] = {
        {{1, 5, 2, 3, 5, 4, 5, 5, 5}, ""},
        // The optional roles may share a column with anything.
        {{1, 2, 2, 3, 5, 4, 2, 3, 4}, ""},
        {{1, 5, 2, 2, 5, 4, 5, 5, 5}, "The column \"X\" cannot be both the Easting and the Northing."},
        {{1, 5, 2, 3, 3, 4, 5, 5, 5}, "The column \"Y\" cannot be both the Northing and the Depth."},
        {{4, 5, 2, 3, 5, 4, 5, 5, 5}, "The column \"Result\" cannot be both the Value and the Name."},
        {{1, 5, 1, 3, 5, 4, 5, 5, 5}, "The column \"Chemical\" cannot be both the Easting and the Name."},
        // A value and a depth both on "(None)" are no clash.
        {{1, 5, 2, 3, 5, 5, 5, 5, 5}, ""},
    };
    for (const Case& c : cases) {
        const auto result = modImportValidation::CheckRequiredRolesUseDistinctColumns(
            runtime::Array1<long>::FromVector(c.roles, 0), names);
        const QString expected = c.message;
        EXPECT_EQ(result.ok, expected.isEmpty()) << c.message;
        if (!expected.isEmpty()) {
            EXPECT_EQ(result.message, expected + " Choose a different column for one of them.");
        }
    }
}

TEST_F(Wizard, AColumnChosenForTwoRequiredRolesIsRefusedOnTheSameStep)
{
    frmColumnDefinitionsForm* columns = ToColumnStep(WriteSamples());
    ASSERT_NE(columns, nullptr);
    columns->Combo1(3)->setCurrentIndex(columns->Combo1(2)->currentIndex()); // northing on the eastings
    answers->AnswerMessage(MsgResult::Ok, "The column \"X\" cannot be both the Easting and the Northing.");
    columns->Command3(2)->click();
    Flush();
    EXPECT_TRUE(answers->Failures().isEmpty()) << answers->Failures().join("\n").toStdString();
    EXPECT_EQ(Shown<frmColumnDefinitionsForm>(), columns);
    EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
    EXPECT_FALSE(QFile::exists(folder.file("Site.pxa")));

    // Corrected on the step, the workspace is made with its own northings.
    columns->Combo1(3)->setCurrentText("Y");
    SubmitTheDataEditorWhenShown();
    columns->Command3(2)->click();
    Flush();
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(State().PrimaryDataColumns(3), 4);
}

// The Access file is chosen with Browse under its own filter, its Orders table is picked and
// previewed, five of its columns are given roles, and the wizard makes the workspace of it.
TEST_F(Wizard, AnAccessTableBecomesAWorkspaceThroughTheWizard)
{
    const QString source = CopyOfAccessFixture();
    frmWorkspaceFileChoiceForm* files = ToFileStep();
    ASSERT_NE(files, nullptr);
    answers->AnswerOpenFile(source, 2);
    files->Command1(0)->click();
    EXPECT_EQ(files->Text1(0)->text(), source);
    files->Text1(1)->setText(folder.file("Orders.pxa"));
    Keep(files, "access-2-files");

    QStringList listed;
    QStringList previewHeading;
    WhenShown<frmRecordsetSelection>([&](frmRecordsetSelection* picker) {
        for (int i = 0; i < picker->TableList()->count(); ++i)
            listed << picker->TableList()->item(i)->text();
        const auto found = picker->TableList()->findItems("Orders", Qt::MatchExactly);
        if (!found.isEmpty())
            picker->TableList()->setCurrentItem(found.first());
        for (int c = 0; c < picker->PreviewGrid()->Cols(); ++c)
            previewHeading << picker->PreviewGrid()->TextMatrix(0, c);
        Keep(picker, "access-3-table");
        picker->OK_Click();
    });
    files->Command2(2)->click();
    EXPECT_EQ(listed, QStringList({"Order Details", "Orders", "Products", "Shippers", "Categories", "Customers",
                                   "Employees", "Suppliers"}));
    ASSERT_GE(previewHeading.size(), 4);
    EXPECT_EQ(previewHeading.mid(0, 4), QStringList({"OrderID", "CustomerID", "EmployeeID", "OrderDate"}));

    auto* columns = Shown<frmColumnDefinitionsForm>();
    ASSERT_NE(columns, nullptr);
    // Back to the files and on again: the table is picked anew.
    columns->Command3(1)->click();
    files = Shown<frmWorkspaceFileChoiceForm>();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->Text1(0)->text(), source);
    PickTableWhenShown("Orders");
    files->Command2(2)->click();
    columns = Shown<frmColumnDefinitionsForm>();
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns->Combo1(0)->count(), 14);
    const auto choose = [&](int role, const QString& text) {
        const int index = columns->Combo1(role)->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        columns->Combo1(role)->setCurrentIndex(index);
    };
    choose(0, "ShipCity");
    choose(1, "(None)");
    choose(2, "EmployeeID");
    choose(3, "ShipVia");
    choose(4, "(None)");
    choose(5, "Freight");
    choose(6, "(None)");
    choose(7, "(None)");
    choose(8, "OrderDate");
    Keep(columns, "access-4-columns");
    answers->AnswerMessage(MsgResult::No, "If you do not select a media identification column");
    WhenShown<frmDataEditor>([](frmDataEditor* editor) {
        Keep(editor, "access-5-data");
        editor->Command1()->click();
    });
    columns->Command3(2)->click();
    Flush();
    EXPECT_TRUE(answers->Failures().isEmpty()) << answers->Failures().join("\n").toStdString();
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(State().WorkspaceFileName, folder.file("Orders.pxa"));
    EXPECT_GT(State().NumberOfContaminants, 60);
    // Every order, in the workspace as mdb-export prints it: the roles' columns typed, the rest
    // as text.
    std::map<QString, std::vector<std::optional<QString>>> exported;  // by OrderID
    for (const auto& row : testsupport::MdbExport(source, "Orders"))
        exported[*row.at(0)] = row;
    ASSERT_EQ(exported.size(), 830u);
    auto rows = State().WorkspaceDatabase.OpenRecordset(
        "SELECT [OrderID], [CustomerID], [EmployeeID], [OrderDate], [ShipVia], [Freight], [ShipCity] "
        "FROM [Selected Data]",
        dao::RecordsetType::Snapshot);
    long count = 0;
    for (; !rows.IsEOF(); rows.MoveNext(), ++count) {
        const auto found = exported.find(rows.Fields("OrderID").Value().toString());
        ASSERT_NE(found, exported.end());
        const auto& want = found->second;
        EXPECT_EQ(rows.Fields("CustomerID").Value().toString(), *want[1]);
        EXPECT_DOUBLE_EQ(rows.Fields("EmployeeID").Value().toDouble(), want[2]->toDouble());
        EXPECT_EQ(rows.Fields("OrderDate").Value().toDate(), QDateTime::fromString(*want[3], "yyyy-MM-dd HH:mm:ss"));
        EXPECT_DOUBLE_EQ(rows.Fields("ShipVia").Value().toDouble(), want[6]->toDouble());
        EXPECT_DOUBLE_EQ(rows.Fields("Freight").Value().toDouble(), want[7]->toDouble());
        EXPECT_EQ(rows.Fields("ShipCity").Value().toString(), *want[10]);
    }
    EXPECT_EQ(count, 830);
    Keep(main.get(), "access-6-workspace");
}

// Cancel in the table picker ends the wizard as a source that cannot be read does.
TEST_F(Wizard, CancellingTheTablePickerMakesNoWorkspace)
{
    const QString source = CopyOfAccessFixture();
    frmWorkspaceFileChoiceForm* files = ToFileStep();
    ASSERT_NE(files, nullptr);
    files->Text1(0)->setText(source);
    files->Text1(1)->setText(folder.file("Orders.pxa"));
    WhenShown<frmRecordsetSelection>([](frmRecordsetSelection* picker) { picker->Cancel_Click(); });
    files->Command2(2)->click();
    Flush();
    EXPECT_EQ(Shown<frmColumnDefinitionsForm>(), nullptr);
    EXPECT_EQ(Shown<frmRecordsetSelection>(), nullptr);
    EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
    EXPECT_FALSE(QFile::exists(folder.file("Orders.pxa")));
}

// A protected copy is refused when the file step is left, with its name, as any source that
// cannot be read: no column step follows and no workspace is made.
TEST_F(Wizard, AProtectedAccessFileIsRefusedOnTheFileStep)
{
    QFile file(CopyOfAccessFixture());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString locked = folder.write("locked.mdb", dao::WithJetPassword(file.readAll(), "secret"));
    frmWorkspaceFileChoiceForm* files = ToFileStep();
    ASSERT_NE(files, nullptr);
    files->Text1(0)->setText(locked);
    files->Text1(1)->setText(folder.file("Locked.pxa"));
    answers->AnswerMessage(MsgResult::Ok, "The Microsoft Access database \"" + locked + "\" is protected by a password");
    files->Command2(2)->click();
    Flush();
    EXPECT_TRUE(answers->Failures().isEmpty()) << answers->Failures().join("\n").toStdString();
    EXPECT_EQ(Shown<frmColumnDefinitionsForm>(), nullptr);
    EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
}

} // namespace
