#include "FormsFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/reports/frmDocumentationOptions.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/dialogs/frmNewSampleDesignName.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/testsupport/TempFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <utility>

namespace {

// A site of twelve lead samples, 10 m apart on a 30 m square whose north-east corner was not
// sampled, with values rising to the north-east; opened in the main window with the map and
// the panel shown, 5 m blocks and three new samples asked for.
struct NewSampleDesigns : FormsFixture {
    frmControlPanel* panel = nullptr;

    void OpenSite()
    {
        Start();
        QByteArray csv = "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                if (i < 2 || j < 2)
                    csv += QStringLiteral("Lead,7439-92-1,%1,%2,0,%3,1,SO,1/5/2003\n")
                               .arg(100 + 10 * i)
                               .arg(200 + 10 * j)
                               .arg(5 + 3 * i + 2 * j + (i * j) % 3)
                               .toUtf8();
        csv += "Zinc,7440-66-6,110,220,0,40,1,SO,12/31/2002\n";
        SubmitTheDataEditorWhenShown();
        ASSERT_EQ(CreateAndOpenWorkspace(folder.write("site.csv", csv)), QString());
        main->resize(1400, 1000);
        main->show();
        main->ShowMapWindow();
        main->ShowControlPanel();
        panel = main->ControlPanel();
        Flush();
        Type("SizeBox(0)", "5");
        Type("SizeBox(1)", "5");
        Type("NumberOfNewSamplesTextBox", "3");
    }

    // Ordinary kriging with a spherical model of range 30, sill 10 and no nugget, entered
    // on the "Geo" and "Cov" tabs.
    void ChooseOrdinaryKriging()
    {
        panel->SSTab1()->setCurrentIndex(3);
        Pick("cmbInterpolationMethod", "Ordinary Kriging");
        panel->SSTab1()->setCurrentIndex(2);
        Pick("cmbFirstCorrelationModel", "Spherical");
        auto& cells = panel->Model().CorrelationModelGrid();
        for (auto [row, text] : {std::pair{0, "30"}, {1, "30"}, {2, "0"}, {3, "10"}})
            EXPECT_TRUE(cells.EditCell(row, 1, text)) << row;
        Type("txtNugget", "0");
        panel->ShowEntries();
    }

    template <class W>
    W* Find(const QString& name) const
    {
        W* widget = panel->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Types into an entry of the panel as a user would.
    void Type(const QString& entry, const QString& text)
    {
        auto* box = Find<QLineEdit>(entry);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    void Pick(const QString& list, const QString& item)
    {
        auto* box = Find<QComboBox>(list);
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    void Click(QAbstractButton* button)
    {
        panel->SSTab1()->setCurrentIndex(5);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ChooseDesign(int design) { Click(Find<QRadioButton>(QStringLiteral("NewSamplesOption(%1)").arg(design))); }

    void PressNewSamples()
    {
        main->ToolbarKey("NewSampleTool")->trigger();
        Flush();
    }

    QAction* AddToReport() const { return main->ToolbarKey("AddToReport"); }

    // An empty report of the site, open for pictures; its working copy's path.
    QString OpenReport()
    {
        QDir().mkpath(folder.file("report"));
        folder.write("report/site.html", "<html><body><p>site</p>\n");
        ProgramState& s = State();
        if (!s.OpenReportList)
            s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>();
        bool ok = false;
        modOpenReportList::AddReportToList(folder.file("report"), "site.html", *s.OpenReportList, ok);
        EXPECT_TRUE(ok);
        return s.OpenReportList->asTemporaryHTMLFiles(1);
    }

    // The colour the map picture shows at a place of the site, as "#rrggbb".
    std::string PictureColourAt(double easting, double northing) const
    {
        draw::ImageSurface& surface = main->MapWindow()->GraphicsPictureBox()->Surface();
        const QPoint at = surface.ToDevice(QPointF(easting, northing)).toPoint();
        return surface.Image().pixelColor(at).name().toStdString();
    }
};

TEST_F(NewSampleDesigns, EachAutomaticDesignDrawsTheLocationsItFound)
{
    OpenSite();
    ChooseOrdinaryKriging();
    const ProgramState& s = State();
    const std::string newSample = QColor(100, 100, 100).name().toStdString();
    struct Case {
        int design;
        const char* title;
        const char* shot;
    };
    for (const Case& c : {Case{5, "New Lead Samples (Adaptive Fill)", "new-samples-adaptive-fill"},
                          Case{1, "New Lead Samples (Estimate Rank)", "new-samples-estimate-rank"},
                          Case{4, "New Lead Samples (Variance Rank)", "new-samples-variance-rank"}}) {
        SCOPED_TRACE(c.title);
        ChooseDesign(c.design);
        PressNewSamples();
        ASSERT_EQ(s.PictureContent, 13);
        ASSERT_FALSE(s.ANullPictureIsPresent);
        EXPECT_EQ(main->MapWindow()->windowTitle(), c.title);
        ASSERT_EQ(s.NewSamples.Identified, 3);
        EXPECT_EQ(graphics::CurrentMapStructure()->NumberOfNewSamples(), 3);
        for (long k = 1; k <= 3; ++k)
            EXPECT_EQ(PictureColourAt(s.NewSamples.Easting(k), s.NewSamples.Northing(k)), newSample)
                << "new sample " << k << " at " << s.NewSamples.Easting(k) << ", " << s.NewSamples.Northing(k);
        // No sample was taken in the north-east corner: the gap is filled first.
        if (c.design == 5) {
            EXPECT_EQ(s.NewSamples.Easting(1), 127.5);
            EXPECT_EQ(s.NewSamples.Northing(1), 227.5);
        }
        Keep(main.get(), c.shot);
    }
}

TEST_F(NewSampleDesigns, SavingTheWorkspaceKeepsTheLocationsThePictureShowsAndTheReportLists)
{
    OpenSite();
    const ProgramState& s = State();
    const QString report = OpenReport();
    ChooseDesign(5);
    PressNewSamples();
    ASSERT_EQ(s.NewSamples.Identified, 3);
    main->SaveWorkspace_Click();
    main->RedrawPicture(true);
    EXPECT_EQ(graphics::CurrentMapStructure()->NumberOfNewSamples(), 3);
    ASSERT_TRUE(AddToReport()->isEnabled());

    // "Add to Report" lists the locations under the picture, the gap's first.
    WhenShown<frmDocumentationOptions>([](frmDocumentationOptions* dialog) {
        Keep(dialog, "new-samples-report-options");
        dialog->cmdAddToReport()->click();
    });
    main->TheMainToolBar_ButtonClick("AddToReport");
    const QByteArray written = testsupport::FileBytes(report);
    const qsizetype listed = written.indexOf("<b>New Sample Locations</b>");
    ASSERT_GE(listed, 0) << written.toStdString();
    EXPECT_EQ(written.mid(listed).count("<tr>"), 4) << "a heading and three locations";
    EXPECT_TRUE(written.mid(listed).contains("<td>127.5</td>\r\n<td>227.5</td>")) << written.mid(listed).toStdString();

    // Another design chosen: the locations found by the one before are dropped at the next store.
    ChooseDesign(1);
    main->SaveWorkspace_Click();
    EXPECT_EQ(s.NewSamples.Identified, 0);
}

TEST_F(NewSampleDesigns, ChangingTheDesignOrItsSeparationWithdrawsTheNewSamplePictureFromReports)
{
    OpenSite();
    ChooseDesign(5);
    PressNewSamples();
    ASSERT_EQ(State().PictureContent, 13);
    ASSERT_TRUE(AddToReport()->isEnabled());

    // Another design: the picture shown no longer documents the panel's choice.
    ChooseDesign(1);
    EXPECT_FALSE(main->mbEnableTheAddToReportButton);
    EXPECT_FALSE(AddToReport()->isEnabled());

    ChooseDesign(5);
    PressNewSamples();
    ASSERT_TRUE(AddToReport()->isEnabled());
    panel->SSTab1()->setCurrentIndex(5);
    Type("NewSampleSeparationDistanceTextBox", "3");
    EXPECT_FALSE(AddToReport()->isEnabled()) << "a separation distance typed";

    PressNewSamples();
    ASSERT_TRUE(AddToReport()->isEnabled());
    Click(Find<QCheckBox>("NewSampleSeparationCheckbox"));
    EXPECT_FALSE(main->mbEnableTheAddToReportButton);
    EXPECT_FALSE(AddToReport()->isEnabled()) << "separation ticked";

    // The design drawn with the separation may be reported again.
    PressNewSamples();
    EXPECT_TRUE(AddToReport()->isEnabled());
    Keep(main.get(), "new-samples-separated");

    // The decision scale does not touch the picture; its click runs the rules, which put a
    // key set out of step with them right.
    main->mbEnableTheAddToReportButton = false;
    panel->SSTab1()->setCurrentIndex(4);
    QTest::mouseClick(Find<QRadioButton>("DecisionFrameworkOption(1)"), Qt::LeftButton);
    EXPECT_EQ(panel->Model().SelectedOption("DecisionFrameworkOption"), 1);
    EXPECT_FALSE(AddToReport()->isEnabled());
}

TEST_F(NewSampleDesigns, AnInterpolationChangeWithdrawsARankedDesignButNotAnAdaptiveFill)
{
    OpenSite();
    ChooseOrdinaryKriging();
    ChooseDesign(4);
    PressNewSamples();
    ASSERT_TRUE(AddToReport()->isEnabled());
    panel->SSTab1()->setCurrentIndex(3);
    Pick("cmbInterpolationMethod", "Inverse Distance");
    EXPECT_FALSE(main->mbEnableTheAddToReportButton);
    EXPECT_FALSE(AddToReport()->isEnabled()) << "the variances ranked came from kriging";

    // Adaptive Fill places its samples without any estimate.
    ChooseDesign(5);
    PressNewSamples();
    ASSERT_TRUE(AddToReport()->isEnabled());
    panel->SSTab1()->setCurrentIndex(3);
    Pick("cmbInterpolationMethod", "Ordinary Kriging");
    EXPECT_TRUE(AddToReport()->isEnabled());
}

TEST_F(NewSampleDesigns, ShowSampleDepthValueIsTheChoiceOfTheDrawing)
{
    OpenSite();
    Click(Find<QCheckBox>("chkPrintLayerWithNewSampleLocation"));
    EXPECT_TRUE(State().ShowSampleDepthValue);
    ChooseDesign(5);
    PressNewSamples();
    EXPECT_TRUE(graphics::CurrentMapStructure()->PrintLayerWithNewSampleLocation);
    Keep(main.get(), "new-samples-with-depths");
    Click(Find<QCheckBox>("chkPrintLayerWithNewSampleLocation"));
    EXPECT_FALSE(State().ShowSampleDepthValue);
}

TEST_F(NewSampleDesigns, ADesignNamedOnTheMapIsChosenOnThePanelAndContinuedByTheNextStart)
{
    OpenSite();
    ProgramState& s = State();
    frmMap* map = main->MapWindow();
    auto* designs = Find<QComboBox>("cmbJudgementalDesign");
    ASSERT_EQ(designs->currentText(), "(New)");
    ChooseDesign(6);
    PressNewSamples();
    ASSERT_EQ(s.PictureContent, 13);
    ASSERT_TRUE(map->cmdRememberUserDefined()->isVisible());
    EXPECT_EQ(map->NumberOfJudgementalVertices(), 0);

    // Two points placed by hand, then "Refresh" names the design.
    QTest::mouseClick(map->GraphicsPictureBox(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(map->GraphicsPictureBox(), Qt::LeftButton, {}, QPoint(260, 150));
    ASSERT_EQ(map->NumberOfJudgementalVertices(), 2);
    EXPECT_FALSE(s.JudgementalDesignIsSaved);
    WhenShown<frmNewSampleDesignName>([](frmNewSampleDesignName* dialog) {
        dialog->Text1()->setText("Pit A");
        dialog->cmdOK()->click();
    });
    map->cmdRememberUserDefined()->click();
    ASSERT_TRUE(s.JudgementalDesignIsSaved);

    // The panel lists the new design and has it chosen.
    QStringList listed;
    for (int i = 0; i < designs->count(); ++i)
        listed << designs->itemText(i);
    EXPECT_EQ(listed, (QStringList{"(New)", "Pit A"}));
    EXPECT_EQ(designs->currentText(), "Pit A");
    EXPECT_EQ(panel->Model().ListText("cmbJudgementalDesign"), "Pit A");
    Keep(main.get(), "judgemental-design-named");

    // The next start from the map reads the stored design back instead of a new, empty one.
    PressNewSamples();
    EXPECT_EQ(s.JudgmentalDesignName, "Pit A");
    EXPECT_EQ(map->NumberOfJudgementalVertices(), 2);
    EXPECT_EQ(s.NewSamples.Identified, 2);
}

} // namespace
