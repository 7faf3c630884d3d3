// The export writers over the program state: the date line from their clock, the variography
// handed over by the export's dispatch, and failures told in a message box.

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/ui/forms/mainwindow/StateExportWriters.h"
#include "app/workspace/ProgramState.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest.h>

namespace {

TEST(StateExportWriters, VariographyOfTheSetShownWithTheClocksDate)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    ProgramStateScope scope;
    ProgramState& s = State();
    s.PictureProperties = std::make_shared<clsPictureProperties>();
    s.PictureProperties->CurrentMainTitle = "Variogram of Lead";
    s.NumberOfContaminants = 1;
    s.CurrentContaminantIndex = 1;
    s.ContaminantNames.ReDim(0, 10);
    s.ContaminantNames(1) = "Lead";
    s.PictureContent = 5;

    StateExportWriters writers([] { return QDateTime(QDate(2024, 12, 15), QTime(16, 48, 12)); });
    uilogic::VariographyExport v;
    v.CutoffCounter = 1;
    v.Threshold = 12.5;
    v.Model = std::make_shared<clsBasicCorrelationModel>();
    auto parameters = std::make_shared<clsVariographyParameters>();
    parameters->setMajorDirectionParameterized(true);
    parameters->setMajorDirectionCaption("N0E");
    parameters->setMajorDirectionZAngle(-999);
    parameters->setMajorDirectionZAngleTolerance(-999);
    parameters->setMajorDirectionZBandwidth(-999);
    v.Parameters = parameters;
    s.VariogramTables.ReDimPreserve(2);
    s.VariogramTables.VariogramLagCount[1][1] = 2;
    s.VariogramTables.VariogramLagDistance(1, 1, 1) = 10;
    s.VariogramTables.VariogramValue(1, 1, 1) = 0.5;
    s.VariogramTables.VariogramLagDistance(2, 1, 1) = 20;
    s.VariogramTables.VariogramValue(2, 1, 1) = 0.75;
    v.Experimental = &s.VariogramTables;
    v.ModelCurveDistances = &s.ModelLagDistances;
    v.ModelCurveValues = &s.ModelValues;
    v.NumberOfModelCurveDirections = 0;

    const QString path = folder.file("variogram.csv");
    writers.WriteVariographyToFile(v, path);
    const QByteArray written = testsupport::FileBytes(path);
    EXPECT_TRUE(written.startsWith("Variogram of Lead\r\n12/15/2024 4:48:12 PM\r\nIk Cutoff threshold = 12.5\r\n"
                                   "Major Direction\r\nCaption, N0E\r\n"))
        << written.toStdString();
    EXPECT_TRUE(written.contains("Lag, LagValue\r\n10,0.5\r\n20,0.75\r\nNugget Effect, -999\r\n"));
    EXPECT_TRUE(written.endsWith("Model Values\r\nMajor Direction\r\n"));

    // A file that cannot be opened is told in a message box.
    answers->AnswerMessage(ui::MsgResult::Ok, ") occured while opening your output file.  Terminating export.");
    writers.WriteDataPlotToFile(folder.file("missing/plot.csv"));
}

} // namespace
