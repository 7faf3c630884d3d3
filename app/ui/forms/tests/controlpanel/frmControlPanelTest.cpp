#include "FormsFixture.h"

#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/controlpanel/frmControlPanelLayout.h"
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
    frmControlPanel* panel = nullptr;
    QStringList keys;

    // The program started, with a small open workspace as the panel sees it: two contaminants
    // ("Zinc", "Arsenic") of soil, three data columns, contaminant 1 current.
    void StartWithWorkspace(bool setUp = true)
    {
        Start();
        panel = main->ControlPanel();
        // The panel is shown at start-up and painted before any workspace opens.
        main->ShowControlPanel();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_FALSE(State().PanelFirstPaintPending);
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
        for (long i = 1; i <= s.NumberOfContaminants + 9; ++i) {
            const QString key = QString::number(i);
            s.IndicatorCutoffs->Add(key, std::make_shared<clsIndicatorCutoffs>());
            s.StructuralModels->Add(key);
            s.VariographyParameterSets->Add(std::make_shared<clsSetOfVariographyParameters>(), key);
            s.GeospatialParameters->Add(key, std::make_shared<clsGeospatialParameters>());
        }
        s.WorkspaceFileName = folder.file("site.pxa");
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(s.WorkspaceFileName);
        s.PlexaFileType = 1;
        modDatabaseOperations::CreateNondetectOptionTable(s.WorkspaceDatabase);
        dao::TableDef data("Selected Data");
        for (const char* name : {"Name", "Easting", "Value", "A1", "A2", "A3", "TableIndexer"})
            data.AppendField(dao::Field(name, dao::FieldType::Text));
        s.WorkspaceDatabase.TableDefs().Append(data);
        s.TotalNumberOfImportColumns = 3;
        s.PrimaryDataColumns = runtime::Array1<long>(0, 8);
        for (long role = 0; role <= 8; ++role)
            s.PrimaryDataColumns(role) = 4;
        s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>(0, 11);
        s.SoftDataIndexes = runtime::Array1<long>(0, 11);
        s.ContaminantIsLogTransformed = runtime::Array1<bool>(0, 11);
        s.ContaminantNames(1) = "Zinc";
        s.ContaminantNames(2) = "Arsenic";
        for (long i = 1; i <= 2; ++i) {
            s.MediaTypeOfContaminant(i) = 1;
            s.ContaminantMayBeIncluded(i) = true;
            s.ContaminantIsIncluded(i) = true;
        }
        modContaminantArrays::BuildMediaContaminantLists(s);
        s.MediaData->setMediaID(1);
        s.MediaData->setMediaIsAvailable(1, true);
        s.MediaData->setFullMediaName(1, "Soil");
        s.UserDefinedSampleDesignNames = {"(New)"};
        s.JudgmentalDesignName = "(New)";
        s.XDataLevels = runtime::Array1<double>{0, 40};
        s.YDataLevels = runtime::Array1<double>{0, 30};
        s.ZDataLevels = runtime::Array1<double>{0, 10};
        auto& geo = *s.GeospatialParameters->Item("1");
        geo.setChosenInterpolationScheme(3);
        geo.setXSize(10);
        geo.setYSize(10);
        s.ControlPanelNeedsSetup = true;
        if (!setUp)
            return;
        main->ShowControlPanel();
        panel->SetupAnalyzeForm();
        main->ControlMenuAndToolBarPropertiesOfMainForm();
        QCoreApplication::processEvents();
    }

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
    for (const panellayout::Control& c : panellayout::Controls) {
        QWidget* widget = panel->findChild<QWidget*>(QString::fromLatin1(c.Name));
        ASSERT_NE(widget, nullptr) << c.Name;
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(c.ToolTip)) << c.Name;
        EXPECT_EQ(widget->geometry(), QRect(c.Left / 15, c.Top / 15, c.Width / 15, c.Height / 15)) << c.Name;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            caption = label->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            caption = frame->title();
        EXPECT_EQ(caption, QString::fromLatin1(c.Caption)) << c.Name;
    }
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
    nugget->selectAll();
    QTest::keyClicks(nugget, "0.75");

    EXPECT_EQ(panel->Model().Text("txtNugget"), "0.75");

    main->ControlPanelFrame()->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->ControlPanelFrame()->isHidden());
    EXPECT_FALSE(main->ControlPanelMenu()->isChecked());

    main->ControlPanelMenu()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(main->ControlPanelMenu()->isChecked());
    EXPECT_EQ(nugget->text(), "0.75");
    EXPECT_EQ(panel->Model().Text("txtNugget"), "0.75");
}

TEST_F(ControlPanelWindow, TheFullSetupShowsTheContaminantAndDrawsTheFirstPicture)
{
    StartWithWorkspace();
    EXPECT_EQ(keys, QStringList{"DataTool"});
    EXPECT_EQ(panel->Connections().LabelCombo().Text(), "(None)");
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
    s.TableIndexersCorrespondingToAlphabetizedNames = runtime::Array1<long>{2, 1, 3};
    panel->Connections().AnalyteComboBox().Items = {"Arsenic", "Zinc", "Pooled Data"};
    panel->Connections().AnalyteComboBox().ListIndex = 0;
    s.ControlPanelSetupSuppressed = true;
    s.PanelFirstPaintPending = true;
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
    s.PrimaryDataColumns(8) = 3;
    s.RecentDateQueries = {"2001-01-01 to 2002-12-31 (All)", "2002-01-01 to 2002-06-30"};
    s.QueryParameters->setQueryByDate(true);
    s.QueryParameters->setStartingDate("2002-01-01");
    s.QueryParameters->setEndingDate("2002-06-30");
    int queries = 0;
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
    ASSERT_FALSE(panel->Model().CorrelationModelGrid().CellIsReadOnly(row, column));
    grid->setFocus();
    grid->setCurrentCell(row, column);
    grid->editItem(grid->item(row, column));
    QCoreApplication::processEvents();
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "42");
    EXPECT_NE(panel->Model().CorrelationModelGrid().CellText(row, column), "42") << "still in the editor";
    panel->CommitGridTyping();
    EXPECT_EQ(panel->Model().CorrelationModelGrid().CellText(row, column), "42");
}

TEST_F(ControlPanelWindow, DisableAllClosesEntriesButNotTabsOrLevels)
{
    StartWithWorkspace();
    QAction* help = main->MenuItem("HelpMenu");
    const bool helpEnabled = help ? help->isEnabled() : true;
    auto* search = Find<QLineEdit>("SearchParametersTextBox(0)");
    search->setText("");
    panel->Model().SetText("SearchParametersTextBox(0)", "");
    panel->DisableAll();
    panel->DisableAll();
    QCoreApplication::processEvents();

    panel->SSTab1()->setCurrentIndex(3);
    QTest::keyClicks(search, "12");
    EXPECT_EQ(search->text(), "");
    panel->SSTab1()->setCurrentIndex(5);
    auto* option = Find<QRadioButton>("NewSamplesOption(3)");
    QTest::mouseClick(option, Qt::LeftButton);
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(panel->Model().SelectedOption("NewSamplesOption"), 6);
    EXPECT_FALSE(Find<ui::EditableGrid>("grdCorrelationModelParameters")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("cmbInterpolationMethod")->isEnabled());
    EXPECT_EQ(Find<QComboBox>("cmbInterpolationMethod")->currentText(), "Ordinary Kriging") << "values stay";

    // The tabs still turn and the level list still answers.
    QTabBar* bar = panel->SSTab1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(panel->SSTab1()->currentIndex(), 1);
    auto* levels = Find<QListWidget>("IntervaList");
    ASSERT_TRUE(levels->isEnabled());
    QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(levels->item(1)).center());
    EXPECT_EQ(panel->Model().ListIndex("IntervaList"), 1);
    Keep(panel, "control-panel-disabled");

    // The main window: the analysis commands closed, the medium selector and Help left alone.
    const auto& closed = panel->Connections().MainWindowControls();
    EXPECT_FALSE(closed.IsEnabled("AnalyteComboBox"));
    EXPECT_FALSE(closed.IsEnabled("DataTool"));
    EXPECT_FALSE(main->OpenWorkspaceMenu()->isEnabled());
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
    uilogic::ContaminantCovariance covariance;

    void Open()
    {
        StartWithWorkspace();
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
        QTimer::singleShot(0, editor.get(), [this, steps] {
            steps();
            editor->close();
        });
        editor->ShowCutoffEditor(covariance.Models->BasicCorrelationModels(), *covariance.Cutoffs,
                                 *covariance.Variography);
    }
    void Answer(std::deque<double> values)
    {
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
    Answer({5, 1, 3, -999, 3, 4});
    answers->AnswerMessage(MsgResult::Ok, "-999 is not a valid cutoff value.");
    answers->AnswerMessage(MsgResult::Ok, "Cutoff value of 3 already exists.");
    WhileShown([this] {
        EXPECT_EQ(editor->windowTitle(), "Indicator Cutoffs");
        EXPECT_FALSE(editor->cmdEdit()->isEnabled());
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(editor->cmdNew(), Qt::LeftButton);
        EXPECT_EQ(Lines(), (QStringList{"1", "3", "5"}));
        editor->List1()->setCurrentRow(0);
        EXPECT_TRUE(editor->cmdEdit()->isEnabled());
        QTest::mouseClick(editor->cmdEdit(), Qt::LeftButton);
        EXPECT_EQ(Lines(), (QStringList{"3", "4", "5"}));
        Keep(editor.get(), "cutoff-editor");
        editor->List1()->setCurrentRow(0);
        QTest::mouseClick(editor->cmdDelete(), Qt::LeftButton);
        EXPECT_EQ(Lines(), (QStringList{"4", "5"}));
    });
    EXPECT_FALSE(editor->isVisible());
    editor->UnloadTheForm();
    EXPECT_EQ(covariance.Cutoffs->NumberOfCutoffs(), 2);
    EXPECT_DOUBLE_EQ(covariance.Cutoffs->CutoffValue(1), 4);
    EXPECT_EQ(covariance.Models->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey("4") != nullptr, true);
}

TEST_F(CutoffEditorWindow, TenCutoffsCloseNew)
{
    Open();
    Answer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    WhileShown([this] {
        for (int i = 0; i < 10; ++i)
            editor->cmdNew_Click();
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
    modModellingMessages::ScopedMessageSink sink([&said](const QString& text) { said << text; });
    ProgramState& s = State();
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
            ASSERT_EQ(said.size(), 1);
            EXPECT_EQ(said.first() == good, c.good) << said.first().toStdString();
        }
        said.clear();
        retrieve({1, 2, 3, 4});
        cutoffs({1.5, 1.8});
        editor->Command1_Click();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.first().contains("cutoffs 1 and 2") || said.first().contains(" 1 and 2 "))
            << said.first().toStdString();

        said.clear();
        editor->useOnlySelectedData = true;
        editor->Command1_Click();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.first().startsWith("You currently have the option Use only selected data checked"));
        editor->useOnlySelectedData = false;

        said.clear();
        retrieve({});
        editor->Command1_Click();
        EXPECT_EQ(said, QStringList{"There are no data points to check the CDF."});
    });
    editor->UnloadTheForm();
}

} // namespace
