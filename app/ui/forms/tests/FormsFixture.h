#pragma once

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/testsupport/WindowAnswers.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using testsupport::Keep;

// A started program in a fresh program folder, with every question answered from a script.
struct FormsFixture : ::testing::Test, testsupport::WindowAnswers {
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
        EndPolls();
        main.reset();
        Flush();
    }

    // Lets windows unloaded with deleteLater go.
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The control panel set to nearest neighbour on square blocks of `size`: every block takes
    // a sample's value.
    void EstimateByNearestNeighbourOnBlocksOf(const QString& size)
    {
        frmControlPanel* panel = main->ControlPanel();
        auto* method = panel->findChild<QComboBox*>("cmbInterpolationMethod");
        ASSERT_NE(method, nullptr);
        method->setCurrentIndex(method->findText("Nearest Neighbor"));
        emit method->activated(method->currentIndex());
        panel->Model().SetText("SizeBox(0)", size);
        panel->Model().SetText("SizeBox(1)", size);
    }

    // Workspace creation shows the imported rows in the data editor: the next one shown is
    // submitted as it stands.
    static void SubmitTheDataEditorWhenShown()
    {
        WhenShown<frmDataEditor>([](frmDataEditor* editor) { editor->Command1()->click(); });
    }

    // Creates the workspace site.pxa from a comma-delimited source of nine columns, taken in
    // their own order (or by the column of each role given), and opens it through the main
    // window. What went wrong; empty when it is open.
    QString CreateAndOpenWorkspace(const QString& csv, const std::vector<long>& primary = {1, 2, 3, 4, 5, 6, 7, 8, 9})
    {
        ProgramState& s = State();
        s.WorkspaceFileName = folder.file("site.pxa");
        if (!modImportValidation::CheckNumberOfImportColumns(csv, 3, {}, s.TotalNumberOfImportColumns,
                                                             s.ImportColumnNames)
                 .ok)
            return "the columns of " + csv + " were not taken";
        s.PrimaryDataColumns = runtime::Array1<long>::FromVector(primary, 0);
        modWorkspaceCreation::CreationRequest request;
        request.ImportPath = csv;
        request.OpenWorkspace = [this](ProgramState&) { return main->OpenTheWorkspace(); };
        const modWorkspaceCreation::CreationResult created = modWorkspaceCreation::CreateWorkspaceFromData(request);
        return created.Succeeded ? QString() : "not created: " + created.Messages.join('\n');
    }

    // The shares of the gridding that the status bar's first panel showed, in order, while
    // `press` ran a map command with every pulse due at once: each text must read as
    // "Calculating . . . 45% (0:0:7)", and pulses after the command must write none.
    static std::vector<int> GriddingSharesShownWhile(const std::function<void()>& press)
    {
        const auto shown = std::make_shared<runtime::RecordingProgressSink>();
        {
            const runtime::ScopedProgressSink sink(shown);
            const runtime::ScopedPulseOnEveryClockReading due;
            press();
            const qsizetype atTheEnd = shown->StatusTextsOf(1).size();
            runtime::RunWhilePulsing([] {});
            EXPECT_EQ(shown->StatusTextsOf(1).size(), atTheEnd) << "written after the command";
        }
        const QRegularExpression form(R"(^Calculating \. \. \. (\d+)% \(\d+:\d+:\d+\)$)");
        std::vector<int> shares;
        for (const QString& text : shown->StatusTextsOf(1)) {
            const QRegularExpressionMatch match = form.match(text);
            EXPECT_TRUE(match.hasMatch()) << text.toStdString();
            if (match.hasMatch())
                shares.push_back(match.captured(1).toInt());
        }
        return shares;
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
