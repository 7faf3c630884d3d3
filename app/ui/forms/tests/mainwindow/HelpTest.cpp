#include "FormsFixture.h"

#include "app/graphics/legendmanager/frmLegendManager.h"
#include "app/ui/forms/controlpanel/frmControlPanelLayout.h"
#include "app/ui/forms/dialogs/frmNewSampleDesignName.h"
#include "app/ui/forms/judgement/frmProfessionalJudgementDataEntry.h"
#include "app/ui/forms/mainwindow/frmAbout.h"
#include "app/ui/forms/mainwindow/frmHelpViewer.h"
#include "app/ui/forms/mainwindow/modLegendManagerHost.h"
#include "app/ui/forms/mainwindow/modProgramSettings.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/mapwindow/FormatDialogModel.h"
#include "app/ui/logic/mainwindow/ToolbarKeys.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

using ui::MsgResult;

const QString kHelpFolder = QStringLiteral(PLEXA_HELP_FOLDER);

struct Help : FormsFixture {
    // The help's pages by file name, as HTML.
    static std::map<QString, QString> Pages()
    {
        std::map<QString, QString> pages;
        for (const QFileInfo& file : QDir(kHelpFolder).entryInfoList({"*.html"}, QDir::Files)) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly))
                pages[file.fileName()] = QString::fromUtf8(f.readAll());
        }
        return pages;
    }

    // A page as the reader sees it, one line of text.
    static QString ReadableText(const QString& html)
    {
        QTextDocument page;
        page.setHtml(html);
        return page.toPlainText().simplified();
    }
    // Every page so.
    static QString ReadableText()
    {
        QString all;
        for (const auto& [name, html] : Pages())
            all += ReadableText(html) + QLatin1Char(' ');
        return all.simplified();
    }
    static QString Caption(QAction* item) { return QString(item->text()).remove(QLatin1Char('&')); }

    // The captions of every item of every menu of the main window, pop-ups included, by the
    // path a user takes to it.
    static void CollectItems(QMenu* menu, const QString& path, std::vector<std::pair<QString, QString>>& items)
    {
        for (QAction* item : menu->actions()) {
            const QString caption = QString(item->text()).remove(QLatin1Char('&'));
            if (item->isSeparator() || caption.isEmpty())
                continue;  // the recent workspaces and the open reports are named as they come
            items.emplace_back(path + " > " + caption, caption);
            if (item->menu())
                CollectItems(item->menu(), path + " > " + caption, items);
        }
    }
};

TEST_F(Help, NamesEveryMenuItemToolbarKeyPanelTabAndSetting)
{
    ASSERT_FALSE(Pages().empty()) << kHelpFolder.toStdString();
    Start();
    const QString text = ReadableText();
    std::vector<std::pair<QString, QString>> items;
    for (QAction* title : main->menuBar()->actions()) {
        const QString caption = QString(title->text()).remove(QLatin1Char('&'));
        items.emplace_back(caption, caption);
        CollectItems(title->menu(), caption, items);
    }
    ASSERT_GT(items.size(), 100u);
    for (const auto& [path, caption] : items)
        EXPECT_TRUE(text.contains(caption)) << "menu item " << path.toStdString();
    for (const uilogic::ToolbarKey& key : uilogic::ToolbarKeyTable())
        if (!key.ToolTip.isEmpty())
            EXPECT_TRUE(text.contains(key.ToolTip)) << "toolbar key " << key.ToolTip.toStdString();
    for (const char* tab : panellayout::Tabs)
        EXPECT_TRUE(text.contains(QStringLiteral("%1 tab").arg(tab))) << "panel tab " << tab;
    for (const char* setting : {"[Help]", "HelpFile", "WebSite", "ProblemReport", "[Tools]", "ShowBayesianTools",
                                "[Display]", "IconTheme", "plexa.ini", "PLEXA_PROGRAM_FOLDER"})
        EXPECT_TRUE(text.contains(QLatin1String(setting))) << "setting " << setting;
    // The import's own message sends the user to this topic.
    EXPECT_TRUE(text.contains("Data Requirements"));
}

TEST_F(Help, TheMenusItsPagesDescribeAreThereAndAFirstRiskAssessmentIsWalked)
{
    const std::map<QString, QString> pages = Pages();
    // Nothing the program offers is described as missing.
    for (const auto& [name, html] : pages)
        EXPECT_FALSE(html.contains("not in this version")) << name.toStdString();
    EXPECT_FALSE(pages.at("data-requirements.html").contains("files are not read"));
    ASSERT_TRUE(pages.count("first-risk-assessment.html"));
    const QString walk = pages.at("first-risk-assessment.html");
    for (const char* step : {"Setup &gt; Human Health Risk", "Scenario Parameters", "PRG Table", "Maps &gt; Risk",
                             "Setup &gt; Ecological Risk", "Setup &gt; Custom", "reference-data.html",
                             "adult", "early-life"})
        EXPECT_TRUE(walk.contains(QLatin1String(step))) << step;
    EXPECT_TRUE(pages.at("index.html").contains("first-risk-assessment.html"));
}

// Each window the pages describe is reached the way they say, under the captions the program
// shows.
TEST_F(Help, ThePagesSayHowEachWindowIsReachedInTheProgramsOwnWords)
{
    Start();
    const std::map<QString, QString> pages = Pages();
    const frmProfessionalJudgementDataEntry painting;
    const frmNewSampleDesignName designName;
    const frmLegendManager legends(modLegendManagerHost::ProgramSettings({}));
    const QString file = Caption(main->MenuItem("FileMenu"));
    ASSERT_TRUE(State().Legends->Contains("Risk Scale"));
    ASSERT_TRUE(uilogic::FormatDialogModel::NumberFormats().contains("Scientific"));
    const struct {
        const char* page;
        QStringList phrases;
    } cases[] = {
        // The painting window opens from the data set chosen in the selectors; the switch is
        // read when a workspace is closed or created, not when one is opened.
        {"judgement.html",
         {Caption(main->MenuItem("ToolsMenu")) + " > " + Caption(main->MenuItem("mnuEditData")),
          '"' + painting.windowTitle() + '"', file + " > " + Caption(main->MenuItem("CloseMenu")),
          file + " > " + Caption(main->MenuItem("NewMenu"))}},
        {"settings.html",
         {file + " > " + Caption(main->MenuItem("CloseMenu")),
          file + " > " + Caption(main->MenuItem("NewMenu"))}},
        {"menu-tools.html", {'"' + painting.windowTitle() + '"'}},
        // A judgmental design is placed until the map's Refresh key stores it under a name.
        {"control-panel.html",
         {main->MapWindow()->cmdRememberUserDefined()->text(), '"' + designName.windowTitle() + '"',
          "every menu but " + Caption(main->MenuItem("mnuSetup")) + " and " + Caption(main->MenuItem("HelpMenu"))}},
        {"getting-started.html", {main->MapWindow()->cmdRememberUserDefined()->text()}},
        // Small values on the legend: the legend manager's scale and the picture's number format.
        {"menu-view.html",
         {'"' + legends.windowTitle() + '"', legends.Command2()->text(), "\"Risk Scale\"",
          Caption(main->MenuItem("PictureFormat")),
          uilogic::FormatDialogModel::ObjectCaption(uilogic::kLegendObject), "\"Scientific\""}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(pages.count(c.page)) << c.page;
        const QString text = ReadableText(pages.at(c.page));
        for (const QString& phrase : c.phrases)
            EXPECT_TRUE(text.contains(phrase)) << c.page << " names " << phrase.toStdString();
    }
}

TEST_F(Help, EveryLinkBetweenPagesLeadsToAPageThatIsThere)
{
    const QRegularExpression link(R"(href="([^"#:]+)(#[^"]*)?")");
    for (const auto& [name, html] : Pages()) {
        for (auto m = link.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(QFileInfo(QDir(kHelpFolder).filePath(target)).isFile())
                << name.toStdString() << " links to " << target.toStdString();
        }
    }
}

TEST_F(Help, ContentsOpensTheHelpBesideTheProgramOrNamesTheFileItLacks)
{
    Start();
    EXPECT_EQ(modProgramSettings::HelpFilePath(),
              QDir(QCoreApplication::applicationDirPath()).filePath("help/index.html"));

    // No help where plexa.ini says: the message names that file and its folder.
    const QString missing = QDir(folder.path()).filePath("nohelp/index.html");
    modProgramSettings::SetHelpFilePath(missing);
    QAction* contentsItem = main->MenuItem("ContentsandIndexMenu");
    ASSERT_TRUE(contentsItem->isEnabled());
    answers->AnswerMessage(MsgResult::Ok, "An error has occured accessing the help file (" +
                                              QDir::toNativeSeparators(missing) +
                                              ").  Make sure that the file exists and is in the application "
                                              "directory (" +
                                              QDir::toNativeSeparators(QFileInfo(missing).absolutePath()) + ").");
    contentsItem->trigger();
    EXPECT_EQ(main->HelpViewer(), nullptr);

    // The desktop's browser takes the contents page.
    const QString contents = QDir(kHelpFolder).filePath("index.html");
    modProgramSettings::SetHelpFilePath(contents);
    answers->AnswerOpenDocument(true);
    contentsItem->trigger();
    EXPECT_EQ(answers->Questions().back().text, QUrl::fromLocalFile(contents).toString());
    EXPECT_EQ(main->HelpViewer(), nullptr);

    // No browser: the user is told so and where the pages are, and the program's help window
    // opens, whose links, Back and Contents keys work.
    answers->AnswerOpenDocument(false);
    answers->AnswerMessage(MsgResult::Ok, "No web browser could be started to show the help.  Its contents page is " +
                                              QDir::toNativeSeparators(contents) + ";");
    contentsItem->trigger();
    frmHelpViewer* viewer = main->HelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    QTextBrowser* browser = viewer->Browser();
    EXPECT_EQ(browser->documentTitle(), "Plexa Help");
    EXPECT_FALSE(viewer->BackButton()->isEnabled());
    emit browser->anchorClicked(QUrl("menu-file.html"));
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(QDir(kHelpFolder).filePath("menu-file.html")));
    EXPECT_TRUE(browser->toPlainText().contains("Save As . . ."));
    Keep(viewer, "help-file-menu");
    emit browser->anchorClicked(QUrl("getting-started.html"));
    Keep(viewer, "help-getting-started");
    emit browser->anchorClicked(QUrl("first-risk-assessment.html"));
    EXPECT_EQ(browser->documentTitle(), "A first risk assessment");
    Keep(viewer, "help-first-risk-assessment");
    viewer->BackButton()->click();
    viewer->BackButton()->click();
    viewer->BackButton()->click();
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(contents));
    emit browser->anchorClicked(QUrl("settings.html"));
    viewer->ContentsButton()->click();
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(contents));
    // A web address goes to the desktop.
    answers->AnswerOpenDocument(true);
    emit browser->anchorClicked(QUrl("https://plexa.example.org/"));
    EXPECT_EQ(answers->Questions().back().text, "https://plexa.example.org/");
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(contents));

    // The web site item goes to the desktop as well.
    answers->AnswerOpenDocument(true);
    main->MenuItem("mnuPlexaWebSite")->trigger();
    EXPECT_EQ(answers->Questions().back().text, modProgramSettings::WebSiteAddress());
}

// Without a browser each web page of the Help menu and the About box's link says so and gives
// the page's address, which plexa.ini may have changed.
TEST_F(Help, TheWebPagesGiveTheirAddressWhereNoBrowserStarts)
{
    Start();
    modProgramSettings::SetWebSiteAddress("https://site.example.net/plexa/");
    modProgramSettings::SetProblemReportAddress("https://site.example.net/plexa/problems/");
    frmAbout about(main.get());
    auto* link = about.findChild<QLabel*>("Label4");
    ASSERT_NE(link, nullptr);
    const struct {
        const char* command;
        std::function<void()> run;
        QString address;
    } cases[] = {
        {"Help > Plexa Web Site", [this] { main->MenuItem("mnuPlexaWebSite")->trigger(); },
         "https://site.example.net/plexa/"},
        {"Help > Report A Problem", [this] { main->MenuItem("mnuReportAProblem")->trigger(); },
         "https://site.example.net/plexa/problems/"},
        {"the About box's link", [link] { emit link->linkActivated("https://site.example.net/plexa/"); },
         "https://site.example.net/plexa/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        answers->AnswerOpenDocument(false);
        answers->AnswerMessage(MsgResult::Ok, "No web browser could be started to show ");
        c.run();
        ASSERT_GE(answers->Questions().size(), 2u);
        const auto asked = answers->Questions().end() - 2;
        EXPECT_EQ(asked[0].text, c.address);
        EXPECT_TRUE(asked[1].text.contains("Its address is " + c.address + ";")) << asked[1].text.toStdString();

        // With a browser the page opens and nothing is said.
        const std::size_t before = answers->Questions().size();
        answers->AnswerOpenDocument(true);
        c.run();
        ASSERT_EQ(answers->Questions().size(), before + 1);
        EXPECT_EQ(answers->Questions().back().text, c.address);
    }
}

} // namespace
