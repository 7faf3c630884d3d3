#include "FormsFixture.h"

#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/dataentry/frmRecordsetSelection.h"
#include "app/ui/forms/newworkspace/frmColumnDefinitionsForm.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"
#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"
#include "platform/dao/AccessSource.h"
#include "platform/testsupport/Fixtures.h"
#include "platform/ui/EditableGrid.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace {

using ui::MsgResult;

struct AccessImport : FormsFixture {
    void SetUp() override
    {
        Start();
        QFile::copy(testsupport::AccessFixturePath(), source);
    }

    frmWorkspaceFileChoiceForm* ToFileStep()
    {
        main->NewMenu_Click();
        auto* start = Shown<frmWorkspaceCreationStartupScreen>();
        EXPECT_NE(start, nullptr);
        if (!start)
            return nullptr;
        Keep(start, "access-1-start");
        start->Command1(1)->click();
        return Shown<frmWorkspaceFileChoiceForm>();
    }

    static void PickWhenShown(const QString& table)
    {
        WhenShown<frmRecordsetSelection>([table](frmRecordsetSelection* picker) {
            const auto found = picker->TableList()->findItems(table, Qt::MatchExactly);
            if (!found.isEmpty())
                picker->TableList()->setCurrentItem(found.first());
            picker->OK_Click();
        });
    }

    const QString source = folder.file("nwind.mdb");
};

// The Access file is chosen with Browse under its own filter, its Orders table is picked and
// previewed, five of its columns are given roles, and the wizard makes the workspace of it.
TEST_F(AccessImport, AnAccessTableBecomesAWorkspaceThroughTheWizard)
{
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
    PickWhenShown("Orders");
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
    auto count = State().WorkspaceDatabase.OpenRecordset("SELECT Count(*) FROM [Selected Data]",
                                                         dao::RecordsetType::Snapshot);
    EXPECT_EQ(count.Fields(0).Value().toLong(), 830);
    Keep(main.get(), "access-6-workspace");
}

// Cancel in the table picker ends the wizard as a source that cannot be read does.
TEST_F(AccessImport, CancellingTheTablePickerMakesNoWorkspace)
{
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
TEST_F(AccessImport, AProtectedAccessFileIsRefusedOnTheFileStep)
{
    QFile file(source);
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

}  // namespace
