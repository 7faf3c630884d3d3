/*
 * Builds small workspaces from CSV text and checks, cell by cell, what the information, statistics
 * and analyte windows show and hand out. The tests share the program state: they choose a picture
 * and a contaminant, have the data arrays read again, set inclusion flags, and only then let a
 * window fill its grid. The grid is then compared with its copy, CSV file, workbook, printout and
 * report. Windows that open during a call are met by handlers set beforehand, and file and message
 * dialogs by answers queued before the click that raises them.
 */
#include "FormsFixture.h"

#include "app/ui/forms/dataentry/frmAnalyteInformationForm.h"
#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/dataentry/frmStatisticsDisplay.h"
#include "app/reports/frmDocumentationOptions.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "app/ui/forms/dataentry/frmShowDuplicateData.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/query/modDataQuery.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/EditableGrid.h"
#include "platform/xlsx/Workbook.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

using ui::MsgResult;

// Returning the whole row as a list lets one comparison cover the number of columns as well as
// their texts; row 0 gives the captions.
QStringList Row(const ui::EditableGrid& grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(row, c);
    return cells;
}

// Soil: Lead with a duplicate group at (100, 200, 0) and one sample at (150, 250, 1); Zinc.
struct InformationWindow : FormsFixture {
    // Index of Lead, counted from 1 as the contaminant arrays are; 0 means it was not found.
    long lead = 0;

    void SetUp() override
    {
        Start();
        ProgramState& s = State();
        const QString csv = folder.write("samples.csv", "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                                        "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                                        "Lead,7439-92-1,100,200,0,10,1,SO,2/5/2003\n"
                                                        "Lead,7439-92-1,150,250,1,8,1,SO,3/1/2003\n"
                                                        "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n");
        // The call returns an error text, so an empty one means success. A fatal failure here also
        // keeps the test body from running.
        ASSERT_EQ(CreateAndOpenWorkspace(csv).toStdString(), "");
        // Lead is looked up by name, so the tests do not depend on the order in which the
        // workspace numbers its contaminants.
        for (long i = 1; i <= s.NumberOfContaminants; ++i)
            if (s.ContaminantNames(i) == "Lead")
                lead = i;
        s.CurrentContaminantIndex = lead;
        s.MediaData->setMediaID(qint32(s.MediaTypeOfContaminant(lead)));
        modDataQuery::RetrieveDataArraysForAnalysis(s);
        // Three Lead lines give two data: the samples of 12.5 and 10 share the location (100, 200,
        // 0) and become one group, while the sample of 8 stands alone.
        ASSERT_EQ(s.NumberOfData, 2);
    }
};

TEST_F(InformationWindow, DataPicturesListTheIncludedSamplesWithTheGroupsMarked)
{
    ProgramState& s = State();
    s.PictureContent = 1;
    // A table indexer of 0 or less marks a duplicate group, while a single sample carries the key
    // of its stored record. The order of the two data is left open, and since row 0 holds the
    // captions, datum 1 is listed in row 1.
    const bool group = s.DataTableIndexer(1) <= 0;  // which of the two data is the group's
    const int groupRow = group ? 1 : 2, plainRow = group ? 2 : 1;
    for (bool threeD : {true, false}) {
        SCOPED_TRACE(threeD);
        s.DataIsThreeDimensional = threeD;
        frmInfoGrid window;
        window.InformationRetrieval();
        ui::EditableGrid& grid = *window.Grid();
        EXPECT_EQ(window.windowTitle(), "Information Retrieval");
        EXPECT_EQ(Row(grid, 0), (QStringList{"Chemical", "CAS", "X", "Y", "Depth", "Result", "Detected", "Medium",
                                             "SampleDate"}));
        ASSERT_EQ(grid.Rows(), 4);  // captions, the two samples and the empty row that ends the list
        EXPECT_EQ(Row(grid, 3).join(""), "");
        EXPECT_EQ(Row(grid, plainRow).mid(0, 6), (QStringList{"Lead", "7439-92-1", "150", "250", "1", "8"}));
        // A group has no single record to show, so the cells that cannot speak for all its samples
        // read "*****". The depth is one of them only when the data are flat: the same group shows
        // "0" in three dimensions.
        const QStringList marked = Row(grid, groupRow);
        EXPECT_EQ(marked[0], "Lead");
        EXPECT_EQ(marked[2], "100");
        EXPECT_EQ(marked[3], "200");
        EXPECT_EQ(marked[4], threeD ? "0" : "*****");
        EXPECT_EQ(marked[5], "12.5");  // the group's maximum under the default options
        // CAS and medium are equal in both samples and are starred all the same, so the stars go
        // by column and not by comparing the samples' values.
        for (int c : {1, 6, 7, 8})
            EXPECT_EQ(marked[c], "*****") << c;
        for (int c = 0; c < grid.Cols(); ++c)
            EXPECT_EQ(grid.CellForeColor(groupRow, c), QColor(0, 0, 255)) << c;
        // The arrays beside the grid count listed rows from 0 and have no entry for the captions,
        // hence the minus 1. A duplicate ID of 0 means the row is a plain sample.
        EXPECT_GT(window.RowDuplicates()->DuplicateID(groupRow - 1), 0);
        EXPECT_EQ(window.RowDuplicates()->DuplicateID(plainRow - 1), 0);
        EXPECT_EQ(window.RowChemicalIds()(0), lead);
    }

    // Clicks on a plain row or the captions open nothing; on the group's row its samples.
    frmInfoGrid window;
    window.InformationRetrieval();
    window.Grid_Click(plainRow, 0);
    window.Grid_Click(0, 0);
    int opened = 0;
    // The handler has to be in place before the click, because the window opens and is closed
    // again inside Grid_Click; that is why the count can be checked on the very next line.
    WhenShown<frmShowDuplicateData>([&](frmShowDuplicateData* d) {
        ++opened;
        Keep(d, "duplicate-data-from-information");
        d->close();
    });
    window.Grid_Click(groupRow, 3);
    EXPECT_EQ(opened, 1);

    // A pooled item lists every included contaminant of the medium at each location.
    const long pooled = s.NumberOfContaminants + s.MediaTypeOfContaminant(lead);
    for (long i = 1; i <= s.NumberOfContaminants; ++i)
        s.ContaminantIsIncluded(i) = true;
    // Choosing another item does not refill the data arrays by itself, so each change of the index
    // is followed by a retrieval.
    s.CurrentContaminantIndex = pooled;
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    frmInfoGrid pool;
    pool.InformationRetrieval();
    QStringList names;
    for (int row = 1; row < pool.Grid()->Rows(); ++row)
        names << pool.Grid()->TextMatrix(row, 0);
    // The empty row is taken off before sorting, since an empty text would otherwise move to the
    // front of the names.
    EXPECT_EQ(names.takeLast(), "") << "the list ends with one empty row";
    // Sorting leaves the order of the contaminants open. Lead appears twice, once for the
    // duplicate group and once for the single sample.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Lead", "Lead", "Zinc"}));
    // The single contaminant is put back so that the arrays again hold exactly the two data whose
    // flags are cleared next.
    s.CurrentContaminantIndex = lead;
    modDataQuery::RetrieveDataArraysForAnalysis(s);

    // Nothing flagged: the captions and one empty row.
    s.DataIsIncluded(1) = s.DataIsIncluded(2) = false;
    frmInfoGrid empty;
    empty.InformationRetrieval();
    EXPECT_EQ(empty.Grid()->Rows(), 2);
    // The nine captions come from the table's columns and not from the samples, so they are there
    // even when no sample is listed.
    EXPECT_EQ(empty.Grid()->Cols(), 9);
}

TEST_F(InformationWindow, BlockPicturesListTheIncludedBlocksWithTheirCentres)
{
    ProgramState& s = State();
    s.PictureContent = 9;
    auto grid = s.GeospatialParameters->Item(QString::number(lead));
    // Two by two by one makes four blocks, numbered from 1 with the column running fastest: block
    // 2 is row 1, column 2, and block 3 is row 2, column 1.
    grid->setNumberOfX(2), grid->setNumberOfY(2), grid->setNumberOfZ(1);
    grid->setXBegin(0), grid->setyBegin(100), grid->setZBegin(0);
    grid->setXSize(10), grid->setYSize(20), grid->setZSize(2);
    // The arrays start at index 0 while blocks start at 1, so the first element belongs to no
    // block. Here blocks 2 and 3 are flagged, with the values 6 and -1E+20, and the latter is
    // listed as "Not Estimated".
    s.IncludeFlags = runtime::Array1<bool>::FromVector({false, false, true, true, false}, 0);
    s.ResultValues = runtime::Array1<double>::FromVector({0, 5, 6, -1E+20, 0.0}, 0);
    frmInfoGrid window;
    window.InformationRetrieval();
    const ui::EditableGrid& g = *window.Grid();
    EXPECT_EQ(Row(g, 0), (QStringList{"Row", "Column", "Layer", "Easting", "Northing", "Vertical", "Value"}));
    ASSERT_EQ(g.Rows(), 4);
    // Coordinates are block centres, the beginning plus (number - 0.5) times the size. Block 2
    // lies at 0 + 1.5 * 10 = 15, 100 + 0.5 * 20 = 110 and 0 + 0.5 * 2 = 1; block 3 at 5, 100 + 1.5
    // * 20 = 130 and 1.
    EXPECT_EQ(Row(g, 1), (QStringList{"1", "2", "1", "15", "110", "1", "6"}));
    EXPECT_EQ(Row(g, 2), (QStringList{"2", "1", "1", "5", "130", "1", "Not Estimated"}));

    // A value of 0 is a number; nothing flagged leaves the captions and two empty rows.
    s.IncludeFlags = runtime::Array1<bool>::FromVector({false, false, false, false, true}, 0);
    // The same window is filled again, so a retrieval has to replace the earlier list and not add
    // to it.
    window.InformationRetrieval();
    EXPECT_EQ(Row(*window.Grid(), 1).last(), "0");
    s.IncludeFlags = runtime::Array1<bool>::FromVector({false, false, false, false, false}, 0);
    window.InformationRetrieval();
    EXPECT_EQ(window.Grid()->Rows(), 3);

    // Professional-judgement data take the blocks of their own definition.
    s.WorkspaceDatabase.Execute("INSERT INTO [Professional Judgment Manager] ([Name], [Threshold], [EastingMinimum], "
                                "[EastingMaximum], [NorthingMinimum], [NorthingMaximum], [VerticalMinimum], "
                                "[VerticalMaximum], [EastingBlockResolution], [NorthingBlockResolution], "
                                "[VerticalBlockResolution]) VALUES (?, 1, 1000, 1100, 0, 100, 0, 10, 1, 1, 1)",
                                {dao::Value(s.ContaminantNames(lead))});
    // With this medium the geometry set above no longer counts; the blocks come from the row just
    // inserted, found by the contaminant's name. Its resolution of 1 gives one block across the
    // whole extent, so the centre is (1000 + 1100) / 2 = 1050, then 50 and 5.
    s.MediaData->setMediaID(8);
    s.IncludeFlags = runtime::Array1<bool>::FromVector({false, true}, 0);
    window.InformationRetrieval();
    EXPECT_EQ(Row(*window.Grid(), 1).mid(0, 6), (QStringList{"1", "1", "1", "1050", "50", "5"}));
    s.MediaData->setMediaID(qint32(s.MediaTypeOfContaminant(lead)));
    Keep(&window, "information-blocks");

    // Block pictures take no clicks.
    window.Grid_Click(1, 0);
}

// The printout follows the columns' widths, which the list takes from its longest texts while
// it is filled: every value goes on paper whole and inside its column, whatever its digits, its
// sign or its zeros (on the grid's default widths the value column lost a digit at each end).
TEST_F(InformationWindow, ThePrintoutShowsEveryValueWholeInsideItsColumn)
{
    ProgramState& s = State();
    s.PictureContent = 9;
    // The values cover fifteen significant digits, a minus sign, zeros after the point and a bare
    // whole number, so the widest text of the column is not simply its first or last.
    const std::vector<double> values{2.86530288196357, -0.133784367277514, 0.0123456789012345, 6, 12.3456789012345};
    const QStringList shown{"2.86530288196357", "-0.133784367277514", "0.0123456789012345", "6", "12.3456789012345"};
    const long n = long(values.size());
    auto blocks = s.GeospatialParameters->Item(QString::number(lead));
    blocks->setNumberOfX(n), blocks->setNumberOfY(1), blocks->setNumberOfZ(1);
    blocks->setXBegin(512345.125), blocks->setyBegin(4123456.5), blocks->setZBegin(0);
    blocks->setXSize(2.5), blocks->setYSize(2.5), blocks->setZSize(1);
    // A leading 0 fills the element that belongs to no block, which puts values[0] at block 1.
    std::vector<double> result{0};
    result.insert(result.end(), values.begin(), values.end());
    s.ResultValues = runtime::Array1<double>::FromVector(result, 0);
    // Element 0 is flagged as well, yet it adds no row, because the listing begins at block 1.
    s.IncludeFlags = runtime::Array1<bool>::FromVector(std::vector<bool>(std::size_t(n) + 1, true), 0);
    frmInfoGrid window;
    window.InformationRetrieval();
    const ui::EditableGrid& grid = *window.Grid();
    for (long r = 1; r <= n; ++r)
        ASSERT_EQ(grid.TextMatrix(int(r), 6), shown[int(r - 1)]);

    // The printable part of a letter page at 96 pixels an inch.
    draw::RecordingSurface page(768, 1008, true);
    modMiscellaneousCode::PrintGridContents(grid, page);
    // Running sums of the column widths: column c reaches from edges[c] to edges[c + 1], so seven
    // columns need eight edges. This holds only while the printout starts at 0 and keeps the
    // grid's own widths.
    std::vector<double> edges{0};
    for (int c = 0; c < grid.Cols(); ++c)
        edges.push_back(edges.back() + grid.ColWidth(c));
    const std::vector<draw::Record> texts = page.RecordsOf(draw::Event::Text);
    // Seven columns times six rows make 42 texts. The empty row that ends the list on screen draws
    // none, which the index arithmetic below relies on.
    ASSERT_EQ(texts.size(), std::size_t(grid.Cols() * (n + 1)));  // the captions, then every cell
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
            // Texts are recorded row by row, so row 2, column 3 is text 2 * 7 + 3 = 17.
            const draw::Record& printed = texts[std::size_t(r * grid.Cols() + c)];
            EXPECT_EQ(printed.text.toStdString(), grid.TextMatrix(r, c).toStdString());
            // Without this check a value could fit its column merely because it was printed in a
            // smaller font.
            EXPECT_EQ(printed.fontSize, page.FontSize()) << "set smaller for want of room";
            // The width is measured in the weight the text was printed in, because bold text is
            // usually wider than plain text of the same size.
            page.setFontBold(printed.fontBold);
            EXPECT_GE(printed.x1, edges[std::size_t(c)]);
            EXPECT_LE(printed.x1 + page.TextWidth(printed.text), edges[std::size_t(c) + 1]);
        }
    Keep(&window, "information-values");
    // Only for looking at the page by eye: with the variable set, the printout is also drawn as an
    // image into that directory, and nothing is checked on it.
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS")) {
        draw::ImageSurface look(850, 1100);
        look.Cls();
        modMiscellaneousCode::PrintGridContents(grid, look);
        look.Image().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/information-values-page.png");
    }
}

// A long list says at the pulses which block it is at, and "Ready." once it is listed.
TEST_F(InformationWindow, AListOfBlocksSaysWhichBlockItIsAtThenReady)
{
    ProgramState& s = State();
    s.PictureContent = 9;
    auto grid = s.GeospatialParameters->Item(QString::number(lead));
    // 40 * 31 = 1,240 blocks, enough for the position to pass 1,000 and need its thousands
    // separator.
    grid->setNumberOfX(40), grid->setNumberOfY(31), grid->setNumberOfZ(1);
    std::vector<bool> flags(1 + 40 * 31, true);
    flags[0] = false;
    flags[7] = false;  // one block outside: 1,239 listed
    s.IncludeFlags = runtime::Array1<bool>::FromVector(flags, 0);
    s.ResultValues = runtime::Array1<double>::FromVector(std::vector<double>(flags.size(), 1.5), 0);
    // Progress is told at timed pulses, and a fast run might never reach one. Treating every
    // reading of the clock as a pulse makes the messages come whatever the speed; it must be in
    // force before the listing starts.
    const runtime::ScopedPulseOnEveryClockReading everyReading;
    const auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink installed(sink);
    frmInfoGrid window;
    window.InformationRetrieval();
    ASSERT_EQ(window.Grid()->Rows(), 1 + 1239 + 1);
    const QStringList said = sink->StatusTexts();
    // At least two positions and the closing text are needed, or the check for rising positions
    // would have nothing to compare.
    ASSERT_GE(said.size(), 3) << said.join('|').toStdString();
    EXPECT_EQ(said.last(), "Ready.");
    // Positions count the 1,239 blocks listed and not the 1,240 of the grid. Numbers below 1,000
    // have up to three digits, and larger ones must carry the comma.
    const QRegularExpression shape(R"(^Listing block (\d{1,3}|1,\d{3}) of 1,239 \. \. \.$)");
    // Starting from 0 demands a first position of at least 1; after that each message must name a
    // later block than the one before, so repeats fail too.
    int before = 0;
    for (const QString& text : said.mid(0, said.size() - 1)) {
        const QRegularExpressionMatch m = shape.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        // The separator has to go before the conversion, so that "1,024" is read as 1024.
        const int at = QString(m.captured(1)).remove(',').toInt();
        EXPECT_GT(at, before);
        EXPECT_LE(at, 1239);
        before = at;
    }
}

// Each listing on screen ends with its empty row (two for blocks with none inside), which its
// copy, file, workbook and report leave out: the captions, then one line per sample or block
// listed, and no line after them.
TEST_F(InformationWindow, TheOutputsHoldTheListedRowsAndNotTheEmptyRowsThatEndTheList)
{
    ProgramState& s = State();
    auto blocks = s.GeospatialParameters->Item(QString::number(lead));
    blocks->setNumberOfX(2), blocks->setNumberOfY(2), blocks->setNumberOfZ(1);
    blocks->setXSize(10), blocks->setYSize(20), blocks->setZSize(2);
    s.ResultValues = runtime::Array1<double>::FromVector({0, 5, 6, 7, 8}, 0);
    // Pooled items are numbered after the contaminants, one for each medium: with two
    // contaminants, medium m is item 2 + m.
    const long pooled = s.NumberOfContaminants + s.MediaTypeOfContaminant(lead);
    // Returns the set-up step instead of running it, so that each case changes the shared state
    // only when its turn comes. The item and the flag are captured by value because these
    // parameters are gone by then.
    auto samplesOf = [&](long item, bool included) {
        return [&s, item, included] {
            s.PictureContent = 1;
            for (long i = 1; i <= s.NumberOfContaminants; ++i)
                s.ContaminantIsIncluded(i) = true;
            s.CurrentContaminantIndex = item;
            modDataQuery::RetrieveDataArraysForAnalysis(s);
            // The number of data is known only after the retrieval, so the flags are set last.
            for (long i = 1; i <= s.NumberOfData; ++i)
                s.DataIsIncluded(i) = included;
        };
    };
    // Copying lead under its own name captures the value; naming the member alone would need the
    // fixture's this pointer in the lambda.
    auto blocksFlagged = [&](std::vector<bool> flags) {
        return [&s, flags, lead = lead] {
            s.PictureContent = 9;
            s.CurrentContaminantIndex = lead;
            s.IncludeFlags = runtime::Array1<bool>::FromVector(flags, 0);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> pick;
        int listed;
        int empty;  // rows that end the list on screen
    };
    // For samples, the pooled item lists three rows, two of Lead and one of Zinc. For blocks the
    // first flag belongs to no block, so flags at 1, 3 and 4 list three rows. The cases with
    // nothing listed matter most, as their outputs must shrink to the captions alone.
    const Case cases[] = {
        {"samples", samplesOf(lead, true), 2, 1},
        {"no sample inside", samplesOf(lead, false), 0, 1},
        {"pooled item", samplesOf(pooled, true), 3, 1},
        {"blocks", blocksFlagged({false, true, false, true, true}), 3, 1},
        {"one block", blocksFlagged({false, false, false, false, true}), 1, 1},
        {"no block inside", blocksFlagged({false, false, false, false, false}), 0, 2},
    };
    // No grid has -1 rows, so the first case cannot pass unless the handler was really called.
    int reported = -1;
    // The handler is set on the class and not on one window, so it serves the new window of each
    // case.
    frmInfoGrid::SetAddToReport([&](ui::EditableGrid& grid) { reported = grid.Rows(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.pick();
        frmInfoGrid window;
        window.InformationRetrieval();
        ui::EditableGrid& grid = *window.Grid();
        ASSERT_EQ(grid.Rows(), 1 + c.listed + c.empty);
        for (int row = 1 + c.listed; row < grid.Rows(); ++row)
            EXPECT_EQ(Row(grid, row).join(""), "") << row;

        window.Toolbar1_ButtonClick("copy");
        const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
        // Splitting at the breaks leaves an empty piece after the last one: two listed samples
        // give three lines and therefore four pieces.
        ASSERT_EQ(copied.size(), 1 + c.listed + 1) << copied.join('|').toStdString();  // each line ends in a break
        EXPECT_EQ(copied.last(), "");
        // A row of empty cells would still hold its tabs, so they are removed before the line is
        // judged.
        for (int line = 1; line <= c.listed; ++line)
            EXPECT_NE(QString(copied[line]).remove('\t'), "") << line;

        const QString path = folder.file(QString("listed %1.csv").arg(c.what));
        // The answer must be waiting before the click, since the file name is asked for while the
        // click is handled.
        answers->AnswerSaveFile(path);
        window.Toolbar1_ButtonClick("CopyToFloppyTool");
        EXPECT_EQ(testsupport::FileBytes(path).count("\r\n"), 1 + c.listed);

        const QString workbook = folder.file(QString("listed %1.xlsx").arg(c.what));
        answers->AnswerSaveFile(workbook);
        answers->AnswerOpenDocument(false);
        answers->AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as");
        window.Toolbar1_ButtonClick("excel");
        // A workbook is a zip archive, and the -p option writes the sheet's XML to standard output
        // without unpacking files. The test therefore needs the unzip program on the path.
        QProcess unzip;
        unzip.start("unzip", {"-p", workbook, "xl/worksheets/sheet1.xml"});
        ASSERT_TRUE(unzip.waitForFinished(30000));
        // The blank after the tag's name keeps longer names that begin with "row" out of the
        // count.
        EXPECT_EQ(QString::fromUtf8(unzip.readAllStandardOutput()).count("<row "), 1 + c.listed);

        window.Toolbar1_ButtonClick("AddToReport");
        // The report is handed a grid without the empty rows, while the grid on screen must keep
        // them, as checked next.
        EXPECT_EQ(reported, 1 + c.listed);
        // The screen keeps its empty rows after each output.
        EXPECT_EQ(grid.Rows(), 1 + c.listed + c.empty);
    }
    // The handler writes to a local variable of this test and is held by the class, so it must be
    // taken away before the test ends.
    frmInfoGrid::SetAddToReport({});
}

// Derives straight from FormsFixture, so no soil workspace is made beforehand; the test calls
// Start itself and brings its own file without a depth column.
struct InformationWindowWithoutDepth : FormsFixture {};

// Samples stored out of the retrieval's order and some left out: each listed row holds its own
// stored record, read in one pass; the depth column the workspace added is headed "Depth", on
// screen and in the workbook.
TEST_F(InformationWindowWithoutDepth, EachRowHoldsItsOwnRecordUnderTheUsersHeadings)
{
    Start();
    // The file has eight columns, so the 9 in the column list below stands for the depth column
    // that the workspace adds after them. That is why "Depth" comes last in the expected captions.
    const QString csv = folder.write("nodepth.csv", "Chemical,CAS,X,Y,Result,Detected,Medium,SampleDate\n"
                                                    "Lead,7439-92-1,500,200,9,1,SO,1/5/2003\n"
                                                    "Zinc,7440-66-6,160,260,35,1,SO,4/1/2003\n"
                                                    "Lead,7439-92-1,100,900,12.5,1,SO,2/5/2003\n"
                                                    "Lead,7439-92-1,300,100,4,0,SO,3/1/2003\n"
                                                    "Lead,7439-92-1,200,400,7,1,SO,3/2/2003\n"
                                                    "Lead,7439-92-1,400,300,6,1,SO,3/3/2003\n");
    // name, CAS, easting, northing, (no depth), value, detect, media, date
    ASSERT_EQ(CreateAndOpenWorkspace(csv, {1, 2, 3, 4, 9, 5, 6, 7, 8}).toStdString(), "");
    ProgramState& s = State();
    for (long i = 1; i <= s.NumberOfContaminants; ++i)
        if (s.ContaminantNames(i) == "Lead")
            s.CurrentContaminantIndex = i;
    s.MediaData->setMediaID(qint32(s.MediaTypeOfContaminant(s.CurrentContaminantIndex)));
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    // All five Lead samples lie at different places, so none are grouped and each datum has a
    // stored record. The undetected one counts as well.
    ASSERT_EQ(s.NumberOfData, 5);
    // Leaving out the second and fourth makes the listed rows differ from the data's numbers: rows
    // 1, 2 and 3 hold data 1, 3 and 5. A listing that confused the two would show a wrong record.
    s.DataIsIncluded(2) = s.DataIsIncluded(4) = false;
    s.PictureContent = 1;

    // Each included sample's record as its key finds it, in the retrieval's order.
    QList<QStringList> expected;
    for (long i = 1; i <= s.NumberOfData; ++i) {
        if (!s.DataIsIncluded(i))
            continue;
        // One query for each key is slow but independent of the way the window reads the table, so
        // both can only agree if every row found its own record.
        dao::Recordset record = s.WorkspaceDatabase.OpenRecordset(
            "SELECT * FROM [Selected Data] WHERE [TableIndexer] = ?", dao::RecordsetType::Snapshot,
            {dao::Value(qint32(s.DataTableIndexer(i)))});
        ASSERT_FALSE(record.IsEOF());
        QStringList cells;
        // The table's last four fields are not part of the listing; the nine before them match the
        // nine captions.
        for (int f = 0; f < record.FieldCount() - 4; ++f)
            cells << record.Fields(f).Value().toString();
        expected << cells;
    }

    frmInfoGrid window;
    window.InformationRetrieval();
    const ui::EditableGrid& grid = *window.Grid();
    EXPECT_EQ(Row(grid, 0), (QStringList{"Chemical", "CAS", "X", "Y", "Result", "Detected", "Medium", "SampleDate",
                                         "Depth"}));
    ASSERT_EQ(grid.Rows(), 1 + 3 + 1);
    for (int r = 0; r < expected.size(); ++r)
        EXPECT_EQ(Row(grid, 1 + r), expected[r]) << r;

    const QString workbook = folder.file("listed.xlsx");
    answers->AnswerSaveFile(workbook);
    answers->AnswerOpenDocument(false);
    answers->AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as");
    window.Toolbar1_ButtonClick("excel");
    QProcess unzip;
    // Texts of a workbook may be kept in the shared strings instead of the sheet, so both entries
    // are written out and searched together.
    unzip.start("unzip", {"-p", workbook, "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    // The angle brackets make the match a whole cell text, so "Depth" inside a longer word does
    // not count.
    EXPECT_TRUE(sheet.contains(">Depth<")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("PlexaDepth"));
}

TEST_F(InformationWindow, OtherPicturesLeaveTheGridUnfilledAndTheToolbarWorks)
{
    ProgramState& s = State();
    for (long content : {2, 5, 6, 11, 12, 13, 32, 33}) {
        s.PictureContent = content;
        // A new window for each picture, so that an unfilled grid cannot be hidden behind rows
        // left from another one.
        frmInfoGrid window;
        window.InformationRetrieval();
        EXPECT_EQ(window.windowTitle(), "Information Retrieval");
        EXPECT_EQ(window.Grid()->Rows(), 1) << content;
        EXPECT_EQ(window.Grid()->Cols(), 0) << content;
    }

    // The key's road: the map window first, the window shown, the panel refreshed on closing.
    s.PictureContent = 1;
    QStringList road;
    WhenShown<frmInfoGrid>([&](frmInfoGrid* w) {
        road << "shown " + QString::number(w->Grid()->Rows());
        w->close();
    });
    ShowInformationWindow(main.get(), [&] { road << "map"; }, [&] { road << "panel"; });
    // The order is the point: the panel is refreshed only after the window has closed. The 4 rows
    // are the captions, two samples and the empty row.
    EXPECT_EQ(road, (QStringList{"map", "shown 4", "panel"}));

    frmInfoGrid window;
    // No report is open: "Add to Report" is there but off.
    WhenShown<frmInfoGrid>([](frmInfoGrid* w) {
        EXPECT_FALSE(w->ToolbarButton("AddToReport")->isEnabled());
        EXPECT_TRUE(w->ToolbarButton("AddToReport")->isVisible());
        Keep(w, "information-samples");
        w->close();
    });
    // The call comes back once the handler has closed the window; the object and its filled grid
    // stay usable, and the outputs below are taken from them.
    window.ShowInformation();

    window.Toolbar1_ButtonClick("copy");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Chemical\tCAS\tX\t")) << copied.toStdString();
    // Three breaks stand for the captions and two samples.
    EXPECT_EQ(copied.count('\n'), 3);

    // The file: the first cell always quoted, a later cell only with a comma or a quote, whose
    // quotes are doubled.
    window.Grid()->SetTextMatrix(1, 1, "a,b");
    window.Grid()->SetTextMatrix(1, 2, "say \"x\"");
    const QString path = folder.file("grid.csv");
    answers->AnswerSaveFile(path);
    window.Toolbar1_ButtonClick("CopyToFloppyTool");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The split is at the line feed alone, so each line keeps its carriage return, and a fourth,
    // empty piece follows the last break.
    ASSERT_EQ(lines.size(), 4);  // three lines, each ending in CR LF
    // The captions are written bare, their first cell too; the quoted first cell belongs to the
    // rows below them.
    EXPECT_EQ(lines[0], "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\r");
    EXPECT_TRUE(lines[1].startsWith("\"Lead\",\"a,b\",\"say \"\"x\"\"\",")) << lines[1].toStdString();
    answers->CancelSaveFile();
    window.Toolbar1_ButtonClick("CopyToFloppyTool");

    // With the reports registered and one open, the button is there and hands the grid over.
    int handed = 0;
    frmInfoGrid::SetAddToReport([&](ui::EditableGrid& grid) { handed = grid.Rows(); });
    s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>();
    // Setting the count by hand is enough to make a report count as open, as the handler here only
    // reads the number of rows.
    s.OpenReportList->alNumberOfReports = 1;
    frmInfoGrid reported;
    WhenShown<frmInfoGrid>([](frmInfoGrid* w) {
        EXPECT_TRUE(w->ToolbarButton("AddToReport")->isEnabled());
        // Triggering the action itself also shows that the button is connected to the handler,
        // which a direct call of Toolbar1_ButtonClick would not.
        w->ToolbarButton("AddToReport")->trigger();
        w->close();
    });
    reported.ShowInformation();
    EXPECT_EQ(handed, 3);
    frmInfoGrid::SetAddToReport({});
}

// The toxicological classes of one row, as a risk component would read them.
struct ClassesOfOneRow final : RiskBridge {
    // Set by the test before each call; every list in it has one element, for the single
    // contaminant asked about.
    ToxicologicalClasses classes;
    // Being set up is what lets the form ask for classes. The calculations below merely refuse,
    // since the form is tested on the classes alone.
    bool IsSetUp() const override { return true; }
    bool CalculateRiskValuesForOneContaminant(qint32, bool, const runtime::Array1<double>&, runtime::Array1<double>&,
                                              QString&) override { return false; }
    bool CalculateSingleRiskValue(qint32, bool, double, double&, QString&) override { return false; }
    double CalculatePRGValue(qint32) override { return 0; }
    void SelectHumanHealthScenario(qint32, clsErrorReport&) override {}
    bool RetrieveEcologicalDecisionValue(const QString&, double&) override { return false; }
    bool RetrieveCustomCriterionValue(qint32, qint32&, double&, QString&) override { return false; }
    bool RetrieveBenchmarkRatioValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                      QString&) override { return false; }
    bool RetrieveDailyDoseValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                 QString&) override { return false; }
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>&, std::vector<bool>& rad,
                                                std::vector<bool>& carc, std::vector<bool>& noncarc,
                                                QString&) override
    {
        rad = classes.Radionuclide, carc = classes.Carcinogen, noncarc = classes.Noncarcinogen;
        return true;
    }
    bool ReadToxicologicalClasses(const std::vector<qint32>&, ToxicologicalClasses& out, QString&) override
    {
        out = classes;
        return true;
    }
};

TEST(AnalyteInformation, ShowsTheClassesOnlyForARegisteredContaminantUnderHumanHealth)
{
    ProgramStateScope scope;
    struct Case {
        const char* what;
        bool registered;
        long analysis;
        // radionuclide, carcinogen, noncarcinogen, volatile organic, inorganic
        std::array<bool, 5> flags;
        QStringList values;  // rows 2 to 6
    };
    // The first two cases have flags set as well, so their blanks must come from the missing
    // registration or the other analysis. In the remaining four, row 6 follows the volatile flag,
    // and row 5 reads "Yes" where neither the radionuclide nor the inorganic flag is set.
    const Case cases[] = {
        {"not registered", false, 2, {true, true, true, true, false}, {"(None)", "", "", "", ""}},
        {"another analysis", true, 1, {true, true, true, true, false}, {"7439-92-1", "", "", "", ""}},
        {"both, volatile", true, 2, {false, true, true, true, false}, {"7439-92-1", "Nonrad", "Both", "Yes", "Yes"}},
        {"carcinogen only", true, 2, {false, true, false, false, false}, {"7439-92-1", "Nonrad", "Carc", "Yes", "No"}},
        {"noncarcinogen, inorganic", true, 2, {false, false, true, false, true}, {"7439-92-1", "Nonrad", "Noncarc", "No", "No"}},
        {"neither, radionuclide", true, 2, {true, false, false, false, false}, {"7439-92-1", "Rad", "", "No", "No"}},
    };
    ClassesOfOneRow risk;
    dao::Database db;
    // One window serves all cases, so each set-up must also clear what the last one left: the
    // final case expects an empty row 4 after "Noncarc".
    frmAnalyteInformationForm* window = AnalyteInformationForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        risk.classes = {{c.flags[0]}, {c.flags[1]}, {c.flags[2]}, {c.flags[3]}, {c.flags[4]}};
        window->SetupAnalyteInformationForm(c.registered, "7439-92-1", "Lead", c.analysis, 3, db, risk);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "General Information");
        EXPECT_EQ(window->Value(1), "Lead");
        QStringList values;
        for (int row = 2; row <= 6; ++row)
            values << window->Value(row);
        EXPECT_EQ(values, c.values);
    }
    EXPECT_EQ(window->PropertiesGrid()->TextMatrix(4, 0), "Carc/Noncarc");
    Keep(window, "analyte-information");
    // Without a risk component the classes stay empty.
    RiskBridgeNotSetUp none;
    // Registered and under analysis 2, this call would fill row 3 with "Rad" or "Nonrad"; only the
    // risk component differs.
    window->SetupAnalyteInformationForm(true, "7439-92-1", "Lead", 2, 3, db, none);
    EXPECT_EQ(window->Value(3), "");

    // Closing only hides; the workspace reset hides it too.
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The same pointer comes back after closing, so callers may keep it while the window is
    // hidden.
    EXPECT_EQ(AnalyteInformationForm(), window);
    window->show();
    modMiscellaneousCode::ResetWorkspaceState();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(AnalyteInformationForm(), window);
    delete window;
}

// The statistics window over the pooled soil: one row for each included contaminant of the
// medium, of its samples at the locations shown; "Add To Report" puts the grid into the open
// report as a table.
TEST_F(InformationWindow, StatisticsOfEveryIncludedContaminantGoIntoTheReport)
{
    ProgramState& s = State();
    // With this format the statistics are written as plain numbers, which the expected "35" and
    // "0" rely on.
    for (long i = 1; i <= uilogic::StatisticCount; ++i)
        s.StatisticalFormats(i) = "General Number";
    for (long i = 1; i <= s.NumberOfContaminants; ++i)
        s.ContaminantIsIncluded(i) = true;
    s.CurrentContaminantIndex = s.NumberOfContaminants + s.MediaTypeOfContaminant(lead);
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    s.PictureContent = 1;

    // The folder and the HTML file are made first, because a report is added to the list from an
    // existing file.
    QDir().mkpath(folder.file("site"));
    const QString report = folder.write("site/site.html", "<html><body><p>site</p>\n");
    s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>();
    bool ok = false;
    modOpenReportList::AddReportToList(folder.file("site"), "site.html", *s.OpenReportList, ok);
    ASSERT_TRUE(ok);

    QList<QStringList> rows;
    bool offered = false;
    QString clipboard;
    int workbooks = 0;
    WhenShown<frmStatisticsDisplay>([&](frmStatisticsDisplay* window) {
        // The rows are copied out while the window is open, since it is closed at the end of this
        // handler and the checks come later.
        for (int r = 0; r < window->Grid()->Rows(); ++r)
            rows << Row(*window->Grid(), r);
        Keep(window, "statistics-pooled");
        // This inner handler must be set before the button is triggered, because the options
        // dialog opens during that call and is answered there.
        WhenShown<frmDocumentationOptions>([&](frmDocumentationOptions* dialog) {
            offered = true;
            dialog->cmdAddToReport()->click();
        });
        EXPECT_TRUE(window->ToolbarButton("AddToReport")->isEnabled());
        window->ToolbarButton("AddToReport")->trigger();
        // The other outputs take the same rows.
        window->ToolbarButton("copy")->trigger();
        clipboard = QGuiApplication::clipboard()->text();
        answers->AnswerSaveFile(folder.file("site/statistics.xlsx"));
        answers->AnswerOpenDocument(true);
        answers->AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as");
        window->ToolbarButton("ExportToExcel")->trigger();
        workbooks = int(QDir(folder.file("site")).entryList({"*.xlsx"}).size());
        window->close();
    });
    main->TheMainToolBar_ButtonClick("StatisticsTool");
    // Fatal, because the checks below index these rows directly.
    ASSERT_EQ(rows.size(), 3) << "the captions and Lead and Zinc";
    EXPECT_EQ(rows[0], (QStringList{"Name", "CAS Number", "Mean", "Variance", "Number of Data"}));
    EXPECT_EQ(rows[1].at(0), "Lead");
    EXPECT_EQ(rows[1].at(1), "7439-92-1");
    EXPECT_EQ(rows[1].at(4), "2") << "the duplicate group counts once";
    // A single sample has itself as its mean, and its variance is given as 0.
    EXPECT_EQ(rows[2], (QStringList{"Zinc", "7440-66-6", "35", "0", "1"}));
    ASSERT_TRUE(offered);
    // The table is looked for in the open report's temporary copy, not in the file on disk.
    const QByteArray copy = testsupport::FileBytes(s.OpenReportList->asTemporaryHTMLFiles(1));
    EXPECT_TRUE(copy.contains("Number of Data")) << copy.toStdString();
    EXPECT_TRUE(copy.contains("Zinc"));
    EXPECT_TRUE(clipboard.contains("Zinc\t7440-66-6\t35\t0\t1\n")) << clipboard.toStdString();
    EXPECT_EQ(workbooks, 1);

    // Zinc left out of the pooled work: Lead alone.
    const long zinc = lead == 1 ? 2 : 1;
    // No retrieval follows this change, so the statistics have to heed the inclusion flags
    // themselves each time the tool is used.
    s.ContaminantIsIncluded(zinc) = false;
    rows.clear();
    WhenShown<frmStatisticsDisplay>([&](frmStatisticsDisplay* window) {
        for (int r = 0; r < window->Grid()->Rows(); ++r)
            rows << Row(*window->Grid(), r);
        window->close();
    });
    main->TheMainToolBar_ButtonClick("StatisticsTool");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].at(0), "Lead");
    EXPECT_TRUE(QFile::exists(report));
}

} // namespace
