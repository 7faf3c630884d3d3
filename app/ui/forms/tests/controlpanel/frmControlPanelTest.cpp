/*
 * Drives the control panel inside a started main window and checks what its controls, its model
 * and the shared program state hold afterwards. The base fixture starts the program, fills
 * ProgramState by hand with a small workspace and replaces hooks of the panel, so that toolbar
 * keys are recorded. The panel then sets itself up from that state, through SetupAnalyzeForm or
 * its first paint, so the state has to be filled before either runs. A second fixture builds on
 * this one and opens the cut-off editor on the covariance objects of contaminant 1, feeding its
 * prompts from a queue of values.
 */
#include "FormsFixture.h"

#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/controlpanel/frmIndicatorCutoffEditor.h"
#include "app/ui/logic/controlpanel/CovarianceTab.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "platform/dao/Database.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using ui::MsgResult;

namespace {

struct ControlPanelWindow : FormsFixture {
    // Obtained from main, so it is null until a test has started the program, and it must not be
    // used once TearDown has reset main.
    frmControlPanel* panel = nullptr;
    // The toolbar keys received by the buttonClick hook, in the order they came. Tests clear it
    // when they want to see only what a later step sends.
    QStringList keys;

    // The program started, with a small open workspace as the panel sees it: two contaminants
    // ("Zinc", "Arsenic") of soil, three data columns, contaminant 1 current.
    void StartWithWorkspace(bool setUp = true)
    {
        Start();
        panel = main->ControlPanel();
        // The panel is shown at start-up and painted before any workspace opens.
        main->ShowControlPanel();
        // Painting is delivered through the event loop. A few rounds let the start-up paint happen
        // here, and the check below proves that it did, so that a first-paint set-up cannot slip
        // into a test later on.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_FALSE(State().PanelFirstPaintPending);
        // Set before any set-up runs, so that the key for the first picture is recorded as well.
        panel->Connections().buttonClick = [this](const QString& key) { keys << key; };
        // The panel alone: the main window's selector handling stays out of these cases.
        ControlPanelConnections& hooks = panel->Connections();
        hooks.mediaClick = nullptr;
        hooks.analyteClick = nullptr;
        hooks.labelClick = nullptr;
        hooks.fillAnalysisTypes = nullptr;
        hooks.changeTheMedia = nullptr;
        ProgramState& s = State();
        s.NumberOfContaminants = 2;
        s.CurrentContaminantIndex = 1;
        s.StructuralModels = std::make_shared<colStructuralModels>();
        modContaminantArrays::DimensionContaminantArrays(s);
        // With two contaminants this runs from 1 to 11, and the arrays with upper bound 11 below
        // match it. The keys are the index as decimal text, "1" to "11", which is why the
        // parameters of contaminant 1 are fetched further down with Item("1").
        for (long i = 1; i <= s.NumberOfContaminants + 9; ++i) {
            const QString key = QString::number(i);
            s.IndicatorCutoffs->Add(key, std::make_shared<clsIndicatorCutoffs>());
            s.StructuralModels->Add(key);
            s.VariographyParameterSets->Add(std::make_shared<clsSetOfVariographyParameters>(), key);
            s.GeospatialParameters->Add(key, std::make_shared<clsGeospatialParameters>());
        }
        // A real database file in the test's own folder. The nondetect option table and the
        // "Selected Data" table are put into it before the panel is set up.
        s.WorkspaceFileName = folder.file("site.pxa");
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(s.WorkspaceFileName);
        s.PlexaFileType = 1;
        modDatabaseOperations::CreateNondetectOptionTable(s.WorkspaceDatabase);
        dao::TableDef data("Selected Data");
        // A1 to A3 are the three import columns that TotalNumberOfImportColumns announces below;
        // the two have to agree.
        for (const char* name : {"Name", "Easting", "Value", "A1", "A2", "A3", "TableIndexer"})
            data.AppendField(dao::Field(name, dao::FieldType::Text));
        s.WorkspaceDatabase.TableDefs().Append(data);
        s.TotalNumberOfImportColumns = 3;
        s.PrimaryDataColumns = runtime::Array1<long>(0, 8);
        // All nine roles get column 4, one past the three import columns. The date range test
        // later points role 8 at column 3, and that is how it comes to have a date column.
        for (long role = 0; role <= 8; ++role)
            s.PrimaryDataColumns(role) = 4;
        s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>(0, 11);
        s.SoftDataIndexes = runtime::Array1<long>(0, 11);
        s.ContaminantIsLogTransformed = runtime::Array1<bool>(0, 11);
        // The names are deliberately out of alphabetical order: contaminant 1 is "Zinc" and 2 is
        // "Arsenic", so a list position and a contaminant index cannot be confused without a test
        // noticing.
        s.ContaminantNames(1) = "Zinc";
        s.ContaminantNames(2) = "Arsenic";
        for (long i = 1; i <= 2; ++i) {
            s.MediaTypeOfContaminant(i) = 1;
            s.ContaminantMayBeIncluded(i) = true;
            s.ContaminantIsIncluded(i) = true;
        }
        // Comes after the names, media types and inclusion flags, since the state is all it is
        // given to work from.
        modContaminantArrays::BuildMediaContaminantLists(s);
        s.MediaData->setMediaID(1);
        s.MediaData->setMediaIsAvailable(1, true);
        s.MediaData->setFullMediaName(1, "Soil");
        s.UserDefinedSampleDesignNames = {"(New)"};
        s.JudgmentalDesignName = "(New)";
        // Two levels in each direction; the full set-up test finds the two X levels again as the
        // two rows of the level list.
        s.XDataLevels = runtime::Array1<double>{0, 40};
        s.YDataLevels = runtime::Array1<double>{0, 30};
        s.ZDataLevels = runtime::Array1<double>{0, 10};
        // These values come back as text on the "Geo" tab: scheme 3 is shown as "Ordinary Kriging"
        // and the X size as "10" in SizeBox(0).
        auto& geo = *s.GeospatialParameters->Item("1");
        geo.setChosenInterpolationScheme(3);
        geo.setXSize(10);
        geo.setYSize(10);
        // Asks for a set-up. When setUp is false the function stops with the request still
        // pending, so that a test can change the state first and then start the set-up itself.
        s.ControlPanelNeedsSetup = true;
        if (!setUp)
            return;
        main->ShowControlPanel();
        panel->SetupAnalyzeForm();
        main->ControlMenuAndToolBarPropertiesOfMainForm();
        QCoreApplication::processEvents();
    }

    // Looks a control up by its object name at any depth below the panel. A wrong name or a wrong
    // type fails the test with that name and returns null. It cannot be an ASSERT, because those
    // need a function that returns void.
    template <class W>
    W* Find(const char* name)
    {
        W* widget = panel->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(ControlPanelWindow, HasTheSixTabsAndEveryDesignedControl)
{
    // Start alone is enough here: the controls, captions and places are checked without a
    // workspace, so nothing from a contaminant can have altered them.
    Start();
    panel = main->ControlPanel();
    QTabWidget* tabs = panel->SSTab1();
    EXPECT_EQ(panel->windowTitle(), "Control Panel");
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::East);
    ASSERT_EQ(tabs->count(), 6);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Info", "Data", "Cov", "Geo", "Decision", "Sampling"}));
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Decision");
    // Each control as the panel was designed: caption, tool tip and place in twips (left and
    // top within its tab page or frame, width and height), shown at 15 twips a pixel.
    struct Designed {
        const char* name;
        const char* caption;
        const char* toolTip;
        int left, top, width, height;
    };
    // One row for each control. The number in brackets is part of the object name and need not
    // follow the order on screen: optDuplicate(3) stands above optDuplicate(2).
    const Designed designed[] = {
        {"grdPointInformation", "", "", 120, 120, 3135, 6135},
        {"DateFrame", "Data Query", "", 120, 120, 3015, 1215},
        {"optAllDates", "All", "", 120, 240, 855, 255},
        {"optDateRange", "Interval", "", 120, 480, 855, 255},
        {"cmbRecentDates", "", "", 960, 480, 1935, 315},
        {"Command6", "Add", "", 1320, 840, 735, 255},
        {"Command7", "Delete", "", 2160, 840, 735, 255},
        {"NonDetectFrame", "Non Detects", "", 120, 1320, 3015, 1095},
        {"NonDetectOption(0)", "Use zero", "", 120, 240, 2415, 255},
        {"NonDetectOption(1)", "Use half the detection limit.", "", 120, 480, 2415, 255},
        {"NonDetectOption(2)", "Use the full detection limit.", "", 120, 720, 2415, 255},
        {"Frame3", "Duplicate Data", "", 120, 2400, 3015, 2175},
        {"optDuplicate(0)", "Use all values.", "", 120, 240, 1695, 255},
        {"optDuplicate(1)", "Use only detected values.", "", 120, 480, 2295, 255},
        {"optDuplicate(3)", "Use most recent value.", "", 120, 720, 2535, 255},
        {"optDuplicate(2)", "Use most recent detected value.", "", 120, 960, 2655, 255},
        {"Frame4", "", "", 120, 1320, 1935, 735},
        {"optValue(0)", "Use maximum", "", 0, 0, 1455, 255},
        {"optValue(1)", "Use average", "", 0, 240, 1335, 255},
        {"optValue(2)", "Use minimum", "", 0, 480, 1335, 195},
        {"cmbIntervalType", "", "", 120, 4680, 1335, 315},
        {"IntervaList", "", "", 120, 5040, 3015, 1035},
        {"cmdNewInterval", "New", "", 120, 6120, 735, 255},
        {"cmdEditInterval", "Edit", "", 1200, 6120, 735, 255},
        {"cmdDeleteInterval", "Delete", "", 2280, 6120, 735, 255},
        {"chkIncludeOnlyRegisteredContaminants", "Show only registered contaminants.", "Will show only contaminants that are registered in the current analysis (HH, eco, custom).", 120, 6600, 2895, 255},
        {"Label5", "Type", "", 270, 150, 735, 255},
        {"cmbCutoff", "", "", 1185, 105, 1260, 330},
        {"cmdEditIndicatorCutoffs", "Edit", "", 2475, 105, 585, 315},
        {"Label4", "Variogram", "", 255, 555, 735, 255},
        {"cmbDirection", "", "", 1185, 465, 1905, 330},
        {"grdVariographyParameters", "", "", 240, 840, 2895, 2850},
        {"Label7", "Model", "", 375, 3750, 735, 255},
        {"cmbFirstCorrelationModel", "", "", 1200, 3705, 975, 330},
        {"cmbSecondCorrelationModel", "", "", 2280, 3690, 885, 330},
        {"grdCorrelationModelParameters", "", "", 240, 4035, 2910, 1830},
        {"Label6", "Nugget", "", 1560, 5895, 570, 285},
        {"txtNugget", "", "", 2400, 5880, 840, 285},
        {"cmbInterpolationMethod", "", "", 120, 360, 2850, 315},
        {"GridFrame", "Grid Block Size", "", 120, 810, 2850, 780},
        {"Label1(0)", "Width", "Block Width", 120, 225, 420, 195},
        {"Label1(1)", "Length", "Block Length", 915, 210, 495, 195},
        {"Label1(2)", "Depth", "Block Depth (always positive)", 1740, 225, 510, 195},
        {"SizeBox(0)", "", "", 90, 405, 525, 240},
        {"SizeBox(1)", "", "", 960, 435, 540, 240},
        {"SizeBox(2)", "", "", 1800, 435, 525, 240},
        {"SearchDesignFrame", "Search Neighorhood", "", 135, 1740, 2880, 1860},
        {"MultipleModelGrid", "", "", 120, 240, 2655, 1515},
        {"Label1(6)", "Maj Radius", "Radius in the principle direction (XY Angle)", 120, 240, 1245, 195},
        {"SearchParametersTextBox(0)", "", "", 960, 240, 550, 225},
        {"Label1(12)", "Min Radius", "Radius in the Minor Direction (XY Angle + 90)", 120, 480, 795, 195},
        {"SearchParametersTextBox(1)", "", "", 960, 480, 550, 240},
        {"Label1(14)", "V Radius", "Vertical radius", 120, 720, 645, 195},
        {"SearchParametersTextBox(2)", "", "", 960, 720, 550, 240},
        {"Label1(9)", "XY Angle", "Angle of the search neighborhood in the horizontal plane.", 1560, 240, 660, 195},
        {"SearchParametersTextBox(3)", "", "", 2280, 240, 495, 240},
        {"Label1(10)", "Z Angle", "Angle of the search neighborhood below the plane.", 1545, 480, 555, 195},
        {"SearchParametersTextBox(4)", "", "", 2280, 480, 495, 240},
        {"Label1(11)", "Rotation", "Rotation of the search ellipse about the Z Angle.", 1530, 750, 645, 195},
        {"SearchParametersTextBox(5)", "", "", 2280, 780, 495, 240},
        {"Label1(7)", "Min Data", "Minimum data required in estimating a block value.", 120, 1245, 675, 195},
        {"SearchParametersTextBox(6)", "", "", 855, 1230, 550, 240},
        {"Label1(8)", "Max Data", "Maximum data needed to estimate a block value.", 120, 1515, 690, 195},
        {"SearchParametersTextBox(7)", "", "", 855, 1500, 550, 240},
        {"Label1(13)", "Octant", "Number of data required in each block octant to estimate the block. (0 if not used)", 1605, 1260, 525, 195},
        {"SearchParametersTextBox(8)", "", "", 2190, 1260, 550, 240},
        {"Label1(15)", "Power", "Power parameter for inverse distance method.", 1590, 1530, 540, 195},
        {"PowerTextBox", "", "", 2175, 1500, 550, 240},
        {"chkUseOnlySelectedData", "Use only selected data.", "Option to only use data selected within the polyong boundaries during estimation.", 120, 3720, 1980, 225},
        {"chkStartEstimationAtDepthZero", "Start Estimation at Depth Zero", "", 120, 3960, 2535, 255},
        {"chkAssumeLogNormal", "Assume lognormal", "", 120, 4200, 1695, 255},
        {"Label3", "General Analysis Goal", "", 120, 240, 1815, 255},
        {"CustomCleanupGoalTextBox(1)", "", "", 2040, 240, 660, 285},
        {"DecisionFrameworkFrame", "Decision Scale", "", 120, 720, 2775, 1815},
        {"DecisionFrameworkOption(1)", "Site", "Site Scale:  Clean enough blocks so that the decision criteria is met for the site as a whole.", 120, 360, 585, 195},
        {"Label8", "Post Concentration", "", 120, 600, 1455, 375},
        {"txtPostRemedial", "", "", 1920, 600, 735, 285},
        {"DecisionFrameworkOption(0)", "Block", "Block Scale:  Clean every block that does not pass the decision criteria.", 120, 1080, 705, 195},
        {"labelConfidence", "Block Scale Confidence", "Confidence in block scale remediation (ordinary and indicator kriging only) Blocks exceeding (1 - Confidence are remediated).", 120, 1320, 1770, 195},
        {"RemedialConfidenceTextBox", "", "", 1920, 1320, 780, 285},
        {"Frame1", "Cost ", "", 120, 2640, 2775, 615},
        {"Label2(0)", "Cost per Block", "The total cost to remediate a single block as defined in the Geospatial Tab.", 120, 240, 1140, 195},
        {"CostParameterTextBox(0)", "", "", 1920, 240, 795, 300},
        {"fEcoDecisionFrame", "Eco Decisions", "", 120, 3360, 2775, 1095},
        {"optEcoDecisionBenchmarkBased", "Based on Benchmark", "", 120, 360, 2505, 195},
        {"optEcoDecisionDoseBased", "Based on Dose", "", 120, 720, 1545, 195},
        {"txtDoseCriteria", "", "", 1920, 720, 780, 285},
        {"Options", "Options", "", 240, 5040, 2745, 1230},
        {"chkShowNumberOfPairedPoints", "Show Number Of Pairs", "", 120, 240, 2250, 225},
        {"chkIncludeZeroPairs", "Include Zero Pairs Results", "", 120, 480, 2490, 225},
        {"chkIncludeZeroResults", "Include Zero Results", "", 120, 720, 2250, 225},
        {"Label15(0)", "Number of New Samples", "The number of samples needed.", 120, 255, 1845, 285},
        {"NumberOfNewSamplesTextBox", "", "", 2280, 240, 675, 285},
        {"SamplingDesignFrame", "Sample Design", "", 120, 600, 2940, 3060},
        {"NewSamplesOption(6)", "Judgmental", "", 120, 480, 1320, 210},
        {"cmbJudgementalDesign", "", "", 1440, 480, 1455, 315},
        {"NewSamplesOption(5)", "Adaptive Fill", "Adaptive Fill:  Places samples in largest spatial data gaps first.", 120, 840, 1560, 210},
        {"NewSamplesOption(1)", "Estimate Rank", "Places samples in areas of higher estimated concentrations.", 120, 1200, 1515, 225},
        {"NewSamplesOption(4)", "Variance Rank", "Places samples in areas of highest model uncertainty.", 120, 1560, 1440, 210},
        {"NewSamplesOption(3)", "Uncertainty", "Sample where most uncertain about exceeding the decision criteria on the Decision Tab", 120, 1920, 1110, 210},
        {"NewSamplesOption(2)", "Percentile Rank", "Places samples in areas that could be very high when factoring in the model uncertainty.", 120, 2280, 1455, 225},
        {"PercentileRankParameterTextBox", "", "", 1920, 2280, 750, 240},
        {"NewSampleSeparationCheckbox", "Separate by at least", "Minimum distance to separate new samples from themselves as well as existing samples.", 120, 2670, 1740, 270},
        {"NewSampleSeparationDistanceTextBox", "", "", 1920, 2640, 735, 240},
        {"chkPrintLayerWithNewSampleLocation", "Show sample depth value", "Show the layer value with the new sample locations (3d only)", 240, 3840, 2445, 195},
    };
    for (const Designed& c : designed) {
        QWidget* widget = panel->findChild<QWidget*>(QString::fromLatin1(c.name));
        // Has to stop the test, as the lines below use the pointer.
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(c.toolTip)) << c.name;
        // The divisions are whole-number ones, so a remainder is dropped: a width of 550 twips
        // becomes 36 pixels, not 37. Since geometry() is relative to the parent widget, a control
        // moved into another frame fails here even if it looks the same on screen.
        EXPECT_EQ(widget->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15)) << c.name;
        // Stays empty for a widget that is neither a button, a label nor a group box. Text fields,
        // lists and grids therefore have "" as their caption in the table.
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            caption = label->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            caption = frame->title();
        EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.name;
    }
    // isHidden asks about the widget itself. isVisible would also be false for a control that
    // merely sits on a tab page behind the current one, and so would prove nothing.
    EXPECT_TRUE(Find<QWidget>("Options")->isHidden());
    EXPECT_TRUE(Find<QWidget>("chkStartEstimationAtDepthZero")->isHidden());
    EXPECT_TRUE(Find<QRadioButton>("optAllDates")->isChecked());
}

TEST_F(ControlPanelWindow, TheCloseBoxHidesThePanelAndKeepsItsEntries)
{
    StartWithWorkspace();
    QLineEdit* nugget = Find<QLineEdit>("txtNugget");
    panel->SSTab1()->setCurrentIndex(2);
    nugget->setFocus();
    // With the old text selected the first key replaces it, so the field ends as exactly "0.75"
    // whatever the set-up had put there.
    nugget->selectAll();
    QTest::keyClicks(nugget, "0.75");

    // The focus has not left the field and Return was not pressed: the model follows the typing
    // itself, so closing the panel straight afterwards loses nothing.
    EXPECT_EQ(panel->Model().Text("txtNugget"), "0.75");

    // The frame is closed, not the panel inside it. It is asked again after the event loop has
    // run, so closing has to hide it and must not delete it.
    main->ControlPanelFrame()->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->ControlPanelFrame()->isHidden());
    EXPECT_FALSE(main->ControlPanelMenu()->isChecked());

    main->ControlPanelMenu()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(main->ControlPanelMenu()->isChecked());
    // The field and the model are both asked, because a panel that came back with only one of them
    // kept would show one value and calculate with another.
    EXPECT_EQ(nugget->text(), "0.75");
    EXPECT_EQ(panel->Model().Text("txtNugget"), "0.75");
}

TEST_F(ControlPanelWindow, TheFullSetupShowsTheContaminantAndDrawsTheFirstPicture)
{
    StartWithWorkspace();
    // Exactly one key: the full set-up asks for the data picture once.
    EXPECT_EQ(keys, QStringList{"DataTool"});
    EXPECT_EQ(panel->Connections().LabelCombo().Text(), "(None)");
    // The selector lists the names alphabetically with the pooled entry last, although "Zinc" is
    // contaminant 1. A position in it is therefore not a contaminant index.
    EXPECT_EQ(panel->Connections().AnalyteComboBox().Items, (QStringList{"Arsenic", "Zinc", "Pooled Data"}));
    EXPECT_EQ(Find<QComboBox>("cmbIntervalType")->currentText(), "X Levels");
    EXPECT_EQ(Find<QListWidget>("IntervaList")->count(), 2);
    EXPECT_EQ(Find<QComboBox>("cmbInterpolationMethod")->currentText(), "Ordinary Kriging");
    EXPECT_EQ(Find<QLineEdit>("SizeBox(0)")->text(), "10");
    EXPECT_TRUE(Find<QRadioButton>("NewSamplesOption(6)")->isChecked());
    EXPECT_EQ(Find<QGroupBox>("SearchDesignFrame")->title(), "Geospatial Model Parameters");
    EXPECT_EQ(Find<QComboBox>("cmbCutoff")->currentText(), "OK");
    EXPECT_EQ(Find<ui::EditableGrid>("grdVariographyParameters")->rowCount(), 11);
    EXPECT_EQ(Find<ui::EditableGrid>("grdCorrelationModelParameters")->rowCount(), 7);
    EXPECT_TRUE(panel->Connections().SpaceDefinitionKeyIsACheckButton());

    for (int i = 0; i < panel->SSTab1()->count(); ++i) {
        panel->SSTab1()->setCurrentIndex(i);
        // Lets the page just turned to be laid out and painted before it is handed to Keep.
        QCoreApplication::processEvents();
        Keep(panel, "control-panel-" + panel->SSTab1()->tabText(i));
    }
    Keep(main.get(), "main-window-with-control-panel");
}

// The first paint after creation sets the panel up for the contaminant the analyte selector
// shows, whatever the medium's own order of its contaminants.
TEST_F(ControlPanelWindow, TheFirstPaintSetsUpTheSelectedContaminant)
{
    StartWithWorkspace(false);
    ProgramState& s = State();
    // Leads from a selector position to a contaminant: the first entry, "Arsenic", is contaminant
    // 2 and the second, "Zinc", is contaminant 1. The fixture left contaminant 1 current, so
    // ending on 2 shows that the selector was followed through this table.
    s.TableIndexersCorrespondingToAlphabetizedNames = runtime::Array1<long>{2, 1, 3};
    panel->Connections().AnalyteComboBox().Items = {"Arsenic", "Zinc", "Pooled Data"};
    panel->Connections().AnalyteComboBox().ListIndex = 0;
    // The first paint has to run the set-up even while this flag is up, and has to leave the flag
    // as it found it; both are checked below.
    s.ControlPanelSetupSuppressed = true;
    // The fixture has already used up the real first paint, so the flag is raised again to make
    // the next paint count as the first.
    s.PanelFirstPaintPending = true;
    // update() only schedules a paint; the rounds of event processing below deliver it.
    panel->update();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(s.PanelFirstPaintPending);
    EXPECT_TRUE(s.ControlPanelSetupSuppressed);
    EXPECT_EQ(s.CurrentContaminantIndex, 2) << "Arsenic";
    EXPECT_EQ(keys, QStringList{"DataTool"}) << "the set-up ran";

    // Later paints do nothing.
    keys.clear();
    panel->update();
    QCoreApplication::processEvents();
    EXPECT_TRUE(keys.isEmpty());
}

// With a date column the full set-up lists the recent intervals, takes the whole range and
// drops a date restriction, each change through a new data query.
TEST_F(ControlPanelWindow, TheFullSetupTakesTheWholeDateRange)
{
    StartWithWorkspace(false);
    ProgramState& s = State();
    // Gives the workspace a date column, as role 8 is the sample date.
    s.PrimaryDataColumns(8) = 3;
    // The restriction set below is the second entry's range. Taking the first entry is therefore a
    // real change of range, and cannot pass by having been in force already.
    s.RecentDateQueries = {"2001-01-01 to 2002-12-31 (All)", "2002-01-01 to 2002-06-30"};
    s.QueryParameters->setQueryByDate(true);
    s.QueryParameters->setStartingDate("2002-01-01");
    s.QueryParameters->setEndingDate("2002-06-30");
    int queries = 0;
    // Counts the queries in place of running them, so that each change made by the set-up can be
    // seen as one call.
    panel->Connections().newDataQuery = [&queries] { ++queries; };
    panel->SetupAnalyzeForm();
    auto* recent = Find<QComboBox>("cmbRecentDates");
    EXPECT_EQ(recent->count(), 2);
    EXPECT_EQ(recent->currentIndex(), 0);
    // The query keeps its dates as short-date texts, whatever form the stored entry has.
    EXPECT_EQ(s.QueryParameters->StartingDate(), "1/1/2001");
    EXPECT_EQ(s.QueryParameters->EndingDate(), "12/31/2002");
    EXPECT_FALSE(s.QueryParameters->QueryByDate());
    EXPECT_EQ(queries, 2) << "the new range, then \"All\"";

    // Picking the same interval again queries nothing.
    s.ControlPanelNeedsSetup = true;
    panel->SetupAnalyzeForm();
    EXPECT_EQ(queries, 2);
}

// A cell still being typed into reaches the model before a check reads it.
TEST_F(ControlPanelWindow, ATypedGridCellIsCommittedBeforeTheCheck)
{
    StartWithWorkspace();
    panel->SSTab1()->setCurrentIndex(2);
    auto* grid = Find<ui::EditableGrid>("grdCorrelationModelParameters");
    ASSERT_TRUE(grid->isEnabled());
    const int row = 2;
    const int column = 1;
    // A read-only cell would open no editor, and the test would then say nothing about committing.
    ASSERT_FALSE(panel->Model().CorrelationModelGrid().CellIsReadOnly(row, column));
    grid->setFocus();
    grid->setCurrentCell(row, column);
    grid->edit(grid->model()->index(row, column));
    QCoreApplication::processEvents();
    // An item view makes its cell editors children of its viewport, so the open one is found
    // there.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "42");
    EXPECT_NE(panel->Model().CorrelationModelGrid().CellText(row, column), "42") << "still in the editor";
    // Ends the editing from code. The cell still has its editor open at this point, with no Return
    // pressed and no other cell chosen.
    panel->CommitGridTyping();
    EXPECT_EQ(panel->Model().CorrelationModelGrid().CellText(row, column), "42");
}

TEST_F(ControlPanelWindow, DisableAllClosesEntriesButNotTabsOrLevels)
{
    StartWithWorkspace();
    QAction* help = main->MenuItem("HelpMenu");
    // The value for a window without a Help menu is never compared; the check at the end is
    // skipped in that case.
    const bool helpEnabled = help ? help->isEnabled() : true;
    auto* search = Find<QLineEdit>("SearchParametersTextBox(0)");
    // The field and the model are both emptied, so that any text found in the field later can only
    // have come from the keys typed into it.
    search->setText("");
    panel->Model().SetText("SearchParametersTextBox(0)", "");
    panel->DisableAll();
    // The second call must be harmless: closing a panel that is already closed may not stop the
    // rules at the end of this test from opening it again.
    panel->DisableAll();
    QCoreApplication::processEvents();

    panel->SSTab1()->setCurrentIndex(3);
    QTest::keyClicks(search, "12");
    EXPECT_EQ(search->text(), "");
    panel->SSTab1()->setCurrentIndex(5);
    auto* option = Find<QRadioButton>("NewSamplesOption(3)");
    QTest::mouseClick(option, Qt::LeftButton);
    EXPECT_FALSE(option->isChecked());
    // 6 is "Judgmental", the option the set-up had chosen. The click on option 3 must reach
    // neither the button nor the model.
    EXPECT_EQ(panel->Model().SelectedOption("NewSamplesOption"), 6);
    EXPECT_FALSE(Find<ui::EditableGrid>("grdCorrelationModelParameters")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("cmbInterpolationMethod")->isEnabled());
    EXPECT_EQ(Find<QComboBox>("cmbInterpolationMethod")->currentText(), "Ordinary Kriging") << "values stay";

    // The tabs still turn and the level list still answers.
    QTabBar* bar = panel->SSTab1()->tabBar();
    // A real click on the tab, since setCurrentIndex would turn the page even on a disabled tab
    // widget and so would prove nothing about the user's way there.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(panel->SSTab1()->currentIndex(), 1);
    auto* levels = Find<QListWidget>("IntervaList");
    ASSERT_TRUE(levels->isEnabled());
    // The list's viewport receives the mouse, and visualItemRect gives its rectangle in viewport
    // coordinates, so the two belong together.
    QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(levels->item(1)).center());
    EXPECT_EQ(panel->Model().ListIndex("IntervaList"), 1);
    Keep(panel, "control-panel-disabled");

    // The main window: the analysis commands closed, the medium selector and Help left alone.
    const auto& closed = panel->Connections().MainWindowControls();
    EXPECT_FALSE(closed.IsEnabled("AnalyteComboBox"));
    EXPECT_FALSE(closed.IsEnabled("DataTool"));
    EXPECT_FALSE(main->OpenWorkspaceMenu()->isEnabled());
    // Enabled is optional here. No value means that nobody has set the medium selector either way,
    // which is stricter than finding it enabled.
    EXPECT_FALSE(closed.Of("cmbMedia").Enabled.has_value());
    if (help)
        EXPECT_EQ(help->isEnabled(), helpEnabled);

    // The rules open what the state allows again.
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    panel->ApplyPanelRules();
    EXPECT_TRUE(main->OpenWorkspaceMenu()->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("SearchParametersTextBox(0)")->isEnabled());
    EXPECT_TRUE(Find<ui::EditableGrid>("grdCorrelationModelParameters")->isEnabled());
}

// The cut-off editor over the panel's "Cov" tab: the values asked for are scripted.
struct CutoffEditorWindow : ControlPanelWindow {
    std::unique_ptr<frmIndicatorCutoffEditor> editor;
    // Kept as a member so that the objects handed to the editor are the same ones a test reads
    // after the editor has been unloaded.
    uilogic::ContaminantCovariance covariance;

    void Open()
    {
        StartWithWorkspace();
        // Taken only after the workspace is set up, because it is dereferenced at once and so
        // contaminant 1 must already have its cut-offs, models and variography sets.
        covariance = *uilogic::CovarianceOf(State(), 1);
        editor = std::make_unique<frmIndicatorCutoffEditor>();
    }
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < editor->List1()->count(); ++i)
            lines << editor->List1()->item(i)->text();
        return lines;
    }
    // Shows the editor, runs the steps while it is up, then closes it with the close box.
    void WhileShown(const std::function<void()>& steps)
    {
        // Queued before the editor is shown, because ShowCutoffEditor returns only once the editor
        // is closed; the steps run from its event loop. An ASSERT that fails within steps leaves
        // only steps, so close() is still reached and the test cannot hang there.
        QTimer::singleShot(0, editor.get(), [this, steps] {
            steps();
            editor->close();
        });
        editor->ShowCutoffEditor(covariance.Models->BasicCorrelationModels(), *covariance.Cutoffs,
                                 *covariance.Variography);
    }
    void Answer(std::deque<double> values)
    {
        // The hook keeps its own copy of the values and takes one from the front at each prompt.
        // When none are left it returns false and leaves value untouched. Calling Answer again
        // replaces whatever was left over.
        editor->askValue = [values](double& value) mutable {
            if (values.empty())
                return false;
            value = values.front();
            values.pop_front();
            return true;
        };
    }
};

TEST_F(CutoffEditorWindow, NewEditDeleteAndTheCloseBoxKeepsTheChanges)
{
    Open();
    // Five clicks on New take 5, 1, 3, -999 and 3. The last two are refused, each with one message
    // and no second prompt, which leaves 1, 3, 5. Edit on the first row then takes 4 in place of 1
    // and the list sorts itself to 3, 4, 5. Deleting its first row leaves 4 and 5.
    Answer({5, 1, 3, -999, 3, 4});
    answers->AnswerMessage(MsgResult::Ok, "-999 is not a valid cutoff value.");
    answers->AnswerMessage(MsgResult::Ok, "Cutoff value of 3 already exists.");
    WhileShown([this] {
        EXPECT_EQ(editor->windowTitle(), "Indicator Cutoffs");
        // Nothing is selected yet, so there is nothing to edit.
        EXPECT_FALSE(editor->cmdEdit()->isEnabled());
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(editor->cmdNew(), Qt::LeftButton);
        EXPECT_EQ(Lines(), (QStringList{"1", "3", "5"}));
        editor->List1()->setCurrentRow(0);
        EXPECT_TRUE(editor->cmdEdit()->isEnabled());
        QTest::mouseClick(editor->cmdEdit(), Qt::LeftButton);
        EXPECT_EQ(Lines(), (QStringList{"3", "4", "5"}));
        Keep(editor.get(), "cutoff-editor");
        // Selected anew, because the edit has reordered the list: row 0 now holds 3, no longer the
        // value that was edited.
        editor->List1()->setCurrentRow(0);
        QTest::mouseClick(editor->cmdDelete(), Qt::LeftButton);
        EXPECT_EQ(Lines(), (QStringList{"4", "5"}));
    });
    EXPECT_FALSE(editor->isVisible());
    editor->UnloadTheForm();
    // Read from the objects the fixture handed over, not from the list on screen: leaving by the
    // close box has kept the edits. Cut-off slots count from 1.
    EXPECT_EQ(covariance.Cutoffs->NumberOfCutoffs(), 2);
    EXPECT_DOUBLE_EQ(covariance.Cutoffs->CutoffValue(1), 4);
    // Models are found by the cut-off's value as text. The value 4 came from editing 1, so its
    // model has to be reachable under the new key.
    EXPECT_EQ(covariance.Models->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey("4") != nullptr, true);
}

TEST_F(CutoffEditorWindow, TenCutoffsCloseNew)
{
    Open();
    // Ten values for ten prompts, already in ascending order, so row 9 below is the last one
    // added.
    Answer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    WhileShown([this] {
        for (int i = 0; i < 10; ++i)
            editor->cmdNew_Click();
        // Ten is the most the editor takes. New closes on reaching it, and deleting a single
        // cut-off opens it again.
        EXPECT_FALSE(editor->cmdNew()->isEnabled());
        editor->List1()->setCurrentRow(9);
        editor->cmdDelete_Click();
        EXPECT_TRUE(editor->cmdNew()->isEnabled());
    });
    editor->UnloadTheForm();
}

// "Check CDF" reports through the modelling messages.
TEST_F(CutoffEditorWindow, CheckCdfReportsOnTheRetrievedData)
{
    Open();
    QStringList said;
    // Collects the messages for as long as it lives. It is declared after said, so it is gone
    // before the list it writes to.
    modModellingMessages::ScopedMessageSink sink([&said](const QString& text) { said << text; });
    ProgramState& s = State();
    // Puts the values into the state as a data query would leave them. The data count from 1, so
    // the arrays run from 0 to n and slot 0 is not filled. Each point gets a place of its own, (1,
    // 2), (2, 4) and so on.
    auto retrieve = [&s](std::initializer_list<double> values) {
        const long n = long(values.size());
        s.NumberOfData = n;
        s.DataX = runtime::Array1<double>(0, n);
        s.DataY = runtime::Array1<double>(0, n);
        s.DataZ = runtime::Array1<double>(0, n);
        s.DataValues = runtime::Array1<double>(0, n);
        s.DataIsIncluded = runtime::Array1<bool>(0, n);
        long i = 0;
        for (double v : values) {
            ++i;
            s.DataX(i) = i;
            s.DataY(i) = 2 * i;
            s.DataValues(i) = v;
        }
    };
    // Sets the count first and then fills the slots from 1. An empty list leaves no cut-offs at
    // all, which the check accepts.
    auto cutoffs = [this](std::initializer_list<double> values) {
        covariance.Cutoffs->setNumberOfCutoffs(qint32(values.size()));
        qint32 slot = 0;
        for (double v : values)
            covariance.Cutoffs->setCutoffValue(++slot, v);
    };
    const QString good = "The CDF for the current cutoffs and datapoints is good.";
    struct Case {
        std::initializer_list<double> data, cuts;
        bool good;
    };
    // A set is good when some value lies above each cut-off and not above the next. With 2 and 4
    // the values 3 and 4 do so; between 1.5 and 1.8, or 5 and 6, there is none. Nothing need lie
    // above the last cut-off: 4 is also the highest value in a good case.
    const Case cases[] = {
        {{1, 2, 3, 4}, {}, true},       {{1, 2, 3, 4}, {2}, true},   {{1, 2, 3, 4}, {2, 4}, true},
        {{1, 2, 3, 4}, {1.5, 1.8}, false}, {{1, 2, 3, 4}, {5, 6}, false}, {{1, 2}, {1, 2}, true},
    };
    WhileShown([&] {
        for (const Case& c : cases) {
            said.clear();
            retrieve(c.data);
            cutoffs(c.cuts);
            QTest::mouseClick(editor->Command1(), Qt::LeftButton);
            // One check gives exactly one message, good or bad.
            ASSERT_EQ(said.size(), 1);
            EXPECT_EQ(said.first() == good, c.good) << said.first().toStdString();
        }
        said.clear();
        retrieve({1, 2, 3, 4});
        // The failing pair again, this time for the wording: the message has to name the two
        // neighbouring cut-offs with no data between them, counted from 1.
        cutoffs({1.5, 1.8});
        editor->Command1_Click();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.first().contains("cutoffs 1 and 2") || said.first().contains(" 1 and 2 "))
            << said.first().toStdString();

        said.clear();
        // The data and cut-offs of the step before are still in place and would give the message
        // about cut-offs 1 and 2. Getting this text instead shows that the option is looked at
        // first.
        editor->useOnlySelectedData = true;
        editor->Command1_Click();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.first().startsWith("You currently have the option Use only selected data checked"));
        // Taken back, or the next check would stop at the option and never reach the empty data.
        editor->useOnlySelectedData = false;

        said.clear();
        // No data, while the two cut-offs are still set: the check says so and does not report a
        // gap between them.
        retrieve({});
        editor->Command1_Click();
        EXPECT_EQ(said, QStringList{"There are no data points to check the CDF."});
    });
    editor->UnloadTheForm();
}

} // namespace
