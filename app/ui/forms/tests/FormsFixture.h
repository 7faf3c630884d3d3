#pragma once

#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Saves a window's picture as name.png in the folder PLEXA_KEEP_SCREENSHOTS names, when it is
// set, so that a run can be looked at afterwards.
inline void Keep(QWidget* window, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// A started program in a fresh program folder, with every question answered from a script.
struct FormsFixture : ::testing::Test {
    testsupport::TempFolder folder;
    ProgramStateScope stateScope;
    ui::ScriptedAnswererGuard answers;
    std::unique_ptr<frmTheMainForm> main;

    void Start()
    {
        main = modStartup::Main();
        main->SetQuitApplicationOnExit(false);
    }

    void TearDown() override
    {
        // A poll whose window never came would answer a window of a later test.
        for (const QPointer<QTimer>& poll : Polls())
            delete poll.data();
        Polls().clear();
        main.reset();
        Flush();
    }

    // The polls of WhenShown still waiting; they end with the test that started them.
    static std::vector<QPointer<QTimer>>& Polls()
    {
        static std::vector<QPointer<QTimer>> polls;
        return polls;
    }

    // Lets windows unloaded with deleteLater go.
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The visible top-level window of a form class, or null.
    template <class Form>
    static Form* Shown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Form*>(widget); form && form->isVisible())
                return form;
        return nullptr;
    }

    // Answers the next modal window of a form class once it is shown: answer gets the window
    // and must end its modal run (a click or a close). Call before the code that opens it.
    template <class Form>
    static void WhenShown(std::function<void(Form*)> answer)
    {
        auto* poll = new QTimer;
        Polls().emplace_back(poll);
        poll->setInterval(10);
        // Gives up after about ten seconds so that a window never shown leaves no poll behind.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, ticks = 0]() mutable {
            if (++ticks > 1000) {
                poll->stop();
                poll->deleteLater();
                return;
            }
            if (Form* form = Shown<Form>()) {
                poll->stop();
                poll->deleteLater();
                answer(form);
            }
        });
        poll->start();
    }

    // Workspace creation shows the imported rows in the data editor: the next one shown is
    // submitted as it stands.
    static void SubmitTheDataEditorWhenShown()
    {
        WhenShown<frmDataEditor>([](frmDataEditor* editor) { editor->Command1()->click(); });
    }

    // Creates the workspace site.pxa from a comma-delimited source of nine columns, taken in
    // their own order, and opens it through the main window. What went wrong; empty when it
    // is open.
    QString CreateAndOpenWorkspace(const QString& csv)
    {
        ProgramState& s = State();
        s.WorkspaceFileName = folder.file("site.pxa");
        if (!modImportValidation::CheckNumberOfImportColumns(csv, 3, {}, s.TotalNumberOfImportColumns,
                                                             s.ImportColumnNames)
                 .ok)
            return "the columns of " + csv + " were not taken";
        s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
        modWorkspaceCreation::CreationRequest request;
        request.ImportPath = csv;
        request.OpenWorkspace = [this](ProgramState&) { return main->OpenTheWorkspace(); };
        const modWorkspaceCreation::CreationResult created = modWorkspaceCreation::CreateWorkspaceFromData(request);
        return created.Succeeded ? QString() : "not created: " + created.Messages.join('\n');
    }

    // A comma-delimited source of nine columns, the order the column roles start on.
    QString WriteSamples(const QString& name = "samples.csv") const
    {
        return folder.write(name, "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                  "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                  "Lead,7439-92-1,150,250,1,8,1,SO,3/1/2003\n"
                                  "Zinc,7440-66-6,110,220,0,40,1,SO,12/31/2002\n"
                                  "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n");
    }
};
